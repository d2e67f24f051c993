#include "TroopFormationConfig/black_king/black_king.hpp"

namespace bs::levels::black_king {

BlackKingBattle::BlackKingBattle(BlackKingLevel row) : row_(std::move(row)) {
  if (!row_.queued.empty()) define("QueueAssets", &BlackKingBattle::QueueAssets);
  define("onDeployStart", &BlackKingBattle::onDeployStart);
  if (row_.levelStart) define("onLevelStart", &BlackKingBattle::onLevelStart);
  if (row_.countKills || row_.atFight == AtFight::Suspend)
    define("onUnitDestroyed", &BlackKingBattle::onUnitDestroyed);
  define("createStartingTroops", &BlackKingBattle::createStartingTroops);
}

void BlackKingBattle::QueueAssets() {
  for (const char* effect : row_.queued) QueueVFX(effect);
}

void BlackKingBattle::onDeployStart() {
  createStartingTroops(false);
  for (const Group& g : row_.deployAgain) spawn(g);
}

void BlackKingBattle::onLevelStart() {
  if (row_.atFight == AtFight::Winnable) SetWinnable(true);
  if (row_.atFight == AtFight::Suspend) SetWinnable(false);
}

void BlackKingBattle::onUnitDestroyed(UnitHandle unit) {
  if (!unit.defender()) return;
  ++destroyed;
  onKill();
  if (row_.atFight == AtFight::Suspend && destroyed == row_.winnableAt) SetWinnable(true);
}

void BlackKingBattle::createStartingTroops(Value forPlinthInspector) {
  Rank = GetPlayerCastleLevel();
  tiers_ = castleTiers(Rank, row_.table);
  for (const Group& g : row_.start) spawn(g);
  if (!forPlinthInspector.truthy()) return;
  for (const Group& g : row_.start) spawn(g);
  for (const Group& g : row_.preview) spawn(g);
}

namespace {

using enum Tier;

// ---------------------------------------------------------------- chapter 1

// A second host at the 3rd enemy death, without warning, and the guard's line.
class Campaign1_1 final : public BlackKingBattle {
 public:
  using BlackKingBattle::BlackKingBattle;

 private:
  void onKill() override {
    if (destroyed != 3) return;
    spawn({"spawn", Army1});
    spawn({"spawn1", Army2});
    spawn({"titan", Army2});
    guard("TXT_BLACKKING_CAMPAIGN1_1_1");
  }
};

// "trigger1" releases three arrivals over 26 seconds, the titan last and warned.
class Campaign1_4 final : public BlackKingBattle {
 public:
  explicit Campaign1_4(BlackKingLevel row) : BlackKingBattle(std::move(row)) {
    define("onLevelStart", &Campaign1_4::onLevelStart);
    define("trigger1_onTriggerEnter", &Campaign1_4::trigger1_onTriggerEnter);
    define("Spawn2", &Campaign1_4::Spawn2);
    define("SpawnTitan", &Campaign1_4::SpawnTitan);
    define("TitanSpawn", &Campaign1_4::TitanSpawn);
  }

 private:
  void onLevelStart() {
    SetWinnable(true);
    SetTriggerCallbacks("trigger1", &Campaign1_4::trigger1_onTriggerEnter, nil);
  }
  void trigger1_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    guard("TXT_CAMPAIGN_BLACKKING_WEST");
    spawn({"spawn1", Army2});
    AddTimer(12.5, &Campaign1_4::Spawn2);
    AddTimer(25.0, &Campaign1_4::SpawnTitan);
    DisableTrigger("trigger1");
  }
  void Spawn2() { spawn({"spawn2", Army2}); }
  void SpawnTitan() {
    PlayVFX(kWarning, "fx1");
    AddTimer(1.0, &Campaign1_4::TitanSpawn);
  }
  void TitanSpawn() {
    guard("TXT_CAMPAIGN_BLACKKING_SOUTH");
    spawn({"titan", Army2});
  }
};

// The enemy camp and its titan parked until the player's army reaches "front" or "flank".
class Campaign1_6 final : public BlackKingBattle {
 public:
  explicit Campaign1_6(BlackKingLevel row) : BlackKingBattle(std::move(row)) {
    define("onCameraAnimationFinish", &Campaign1_6::onCameraAnimationFinish);
    define("onLevelStart", &Campaign1_6::onLevelStart);
    define("front_onTriggerEnter", &Campaign1_6::front_onTriggerEnter);
    define("flank_onTriggerEnter", &Campaign1_6::flank_onTriggerEnter);
    define("Standstilltitan", &Campaign1_6::Standstilltitan);
    define("awarenesscamp", &Campaign1_6::awarenesscamp);
    define("awarenesstitan", &Campaign1_6::awarenesstitan);
  }

 private:
  void onCameraAnimationFinish(std::string cameraName) {
    if (cameraName == "CAMERA_INTRO*") guard("TXT_EVENT_BLACKKING1_6_1");
  }
  void onLevelStart() {
    SetTriggerCallbacks("front", &Campaign1_6::front_onTriggerEnter, nil);
    SetTriggerCallbacks("flank", &Campaign1_6::flank_onTriggerEnter, nil);
    AddTimer(0, &Campaign1_6::Standstilltitan);
    DisableAiSpells();
  }
  void park(const char* group, bool parked) {
    for (UnitHandle u : living(group)) {
      SetUnitStandGuard(u, parked);
      SetCanGrowAwareness(group, !parked);
    }
  }
  void Standstilltitan() {
    for (const char* g : {"titan", "start", "start1"}) park(g, true);
  }
  void release() {
    DisableTrigger("front");
    DisableTrigger("flank");
    EnableAiSpells();
    AddTimer(2.0, &Campaign1_6::awarenesscamp);
    AddTimer(7.0, &Campaign1_6::awarenesstitan);
  }
  void front_onTriggerEnter(UnitHandle unit) {
    if (unit.attacker()) release();
  }
  void flank_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    guard("TXT_EVENT_BLACKKING1_6_2");
    release();
  }
  void awarenesscamp() {
    park("start", false);
    park("start1", false);
  }
  void awarenesstitan() { park("titan", false); }
};

// Three trap ambushes, each once, without warning.
class Campaign1_7 final : public BlackKingBattle {
 public:
  explicit Campaign1_7(BlackKingLevel row) : BlackKingBattle(std::move(row)) {
    define("onLevelStart", &Campaign1_7::onLevelStart);
    define("trap_onTriggerEnter", &Campaign1_7::trap_onTriggerEnter);
    define("trap1_onTriggerEnter", &Campaign1_7::trap1_onTriggerEnter);
    define("trap2_onTriggerEnter", &Campaign1_7::trap2_onTriggerEnter);
  }

 private:
  void onLevelStart() {
    SetTriggerCallbacks("trap", &Campaign1_7::trap_onTriggerEnter, nil);
    SetTriggerCallbacks("trap1", &Campaign1_7::trap1_onTriggerEnter, nil);
    SetTriggerCallbacks("trap2", &Campaign1_7::trap2_onTriggerEnter, nil);
    SetWinnable(false);
  }
  void ambush(UnitHandle unit, const char* area, const char* group) {
    if (!unit.attacker()) return;
    spawn({group, Army1});
    DisableTrigger(area);
  }
  void trap_onTriggerEnter(UnitHandle unit) { ambush(unit, "trap", "spawn"); }
  void trap1_onTriggerEnter(UnitHandle unit) { ambush(unit, "trap1", "spawn1"); }
  void trap2_onTriggerEnter(UnitHandle unit) { ambush(unit, "trap2", "spawn2"); }
};

// "trigger1": a group at once and the titan one second after its warning; with `westLine` the guard's
// line comes first.
class WarnedTitanAmbush final : public BlackKingBattle {
 public:
  WarnedTitanAmbush(BlackKingLevel row, bool westLine)
      : BlackKingBattle(std::move(row)), westLine_(westLine) {
    define("onLevelStart", &WarnedTitanAmbush::onLevelStart);
    define("trigger1_onTriggerEnter", &WarnedTitanAmbush::trigger1_onTriggerEnter);
    define("SpawnTitan", &WarnedTitanAmbush::SpawnTitan);
  }

 private:
  void onLevelStart() {
    SetWinnable(true);
    SetTriggerCallbacks("trigger1", &WarnedTitanAmbush::trigger1_onTriggerEnter, nil);
  }
  void trigger1_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    if (westLine_) guard("TXT_CAMPAIGN_BLACKKING_WEST");
    PlayVFX(kWarning, "fx1");
    AddTimer(1.0, &WarnedTitanAmbush::SpawnTitan);
    spawn({"spawn", Army2});
    DisableTrigger("trigger1");
  }
  void SpawnTitan() { spawn({"titan", Army2}); }

  bool westLine_;
};

// ---------------------------------------------------------------- chapter 2

// The "WAVES" bar with its markers, then the fill at 0.
void setupVictoryBar(Level& l, std::initializer_list<double> markers) {
  l.SetVictoryBarType("WAVES");
  for (double m : markers) l.AddVictoryBarMarker(m);
}

// Kill-released waves through the portal under a "WAVES" bar, the titan last.
class Campaign2_3 final : public BlackKingBattle {
 public:
  explicit Campaign2_3(BlackKingLevel row) : BlackKingBattle(std::move(row)) {
    define("onLevelStart", &Campaign2_3::onLevelStart);
    define("SetupVictoryBar", &Campaign2_3::SetupVictoryBar);
    define("spawnenemy", &Campaign2_3::spawnenemy);
    define("spawnenemy1", &Campaign2_3::spawnenemy1);
    define("spawntitan", &Campaign2_3::spawntitan);
  }

 private:
  void onLevelStart() {
    SetWinnable(false);
    SetupVictoryBar();
    SetVictoryBarFill(0);
  }
  void SetupVictoryBar() { setupVictoryBar(*this, {0.1, 0.3, 0.5, 0.7, 0.9, 1}); }
  void portal() {
    PlayVFX(kWarning, "portal");
    PlayVFX(kGlow, "glow");
  }
  void onKill() override {
    switch (destroyed) {
      case 1:
        portal();
        spawn({"spawn", Army2, true});
        AddTimer(1, &Campaign2_3::spawnenemy);
        SetVictoryBarFill(0.1);
        break;
      case 4:
        portal();
        spawn({"spawn1", Army2, true});
        AddTimer(1, &Campaign2_3::spawnenemy1);
        SetVictoryBarFill(0.3);
        break;
      case 7:
        spawn({"spawn2", Army2, true});
        SetVictoryBarFill(0.5);
        break;
      case 9:
        spawn({"spawn3", Army2, true});
        SetVictoryBarFill(0.7);
        break;
      case 12:
        portal();
        AddTimer(1, &Campaign2_3::spawntitan);
        SetVictoryBarFill(0.9);
        break;
      case 14:
        SetWinnable(true);
        SetVictoryBarFill(1);
        break;
      default:
        break;
    }
  }
  void spawnenemy() {
    spawn({"spawn4", Army2});
    StopVFX(kGlow, "glow");
  }
  void spawnenemy1() {
    spawn({"spawn5", Army2});
    StopVFX(kGlow, "glow");
  }
  void spawntitan() {
    spawn({"titan", Army2});
    StopVFX(kGlow, "glow");
  }
};

// The titan between two glows at the 4th death with a group behind it, another group at the 7th.
class Campaign2_4 final : public BlackKingBattle {
 public:
  explicit Campaign2_4(BlackKingLevel row) : BlackKingBattle(std::move(row)) {
    define("spawntitan", &Campaign2_4::spawntitan);
    define("skeletonspawn", &Campaign2_4::skeletonspawn);
  }

 private:
  void onKill() override {
    if (destroyed == 4) {
      PlayVFX(kGlow, "glowleft");
      PlayVFX(kGlow, "glowright");
      PlayVFX(kWarning, "titanspawn");
      AddTimer(1, &Campaign2_4::spawntitan);
    }
    if (destroyed == 7) spawn({"spawn1", Army2, true});
  }
  void spawntitan() {
    spawn({"titan", Army2});
    AddTimer(2, &Campaign2_4::skeletonspawn);
    StopVFX(kGlow, "glowleft");
    StopVFX(kGlow, "glowright");
  }
  void skeletonspawn() { spawn({"spawn", Army2, true}); }
};

// The rescue: captives ("attacker", side 3) and their guards ("defender", side 2) stand apart until
// the player reaches "trigger1"; a guard's death brings the counter-attack and, 13 s later, the
// victory; no guard dead by 60 s loses the battle.
class Campaign2_5 final : public BlackKingBattle {
 public:
  explicit Campaign2_5(BlackKingLevel row) : BlackKingBattle(std::move(row)) {
    define("onDeployStart", &Campaign2_5::onDeployStart);
    define("onLevelStart", &Campaign2_5::onLevelStart);
    define("onUnitDestroyed", &Campaign2_5::onUnitDestroyed);
    define("framecamera1", &Campaign2_5::framecamera1);
    define("SetAI", &Campaign2_5::SetAI);
    define("trigger1_onTriggerEnter", &Campaign2_5::trigger1_onTriggerEnter);
    define("RescueCheck", &Campaign2_5::RescueCheck);
    define("Fail", &Campaign2_5::Fail);
    define("SpawnFX", &Campaign2_5::SpawnFX);
    define("Attack", &Campaign2_5::Attack);
    define("AllowVictory", &Campaign2_5::AllowVictory);
  }

 private:
  void onDeployStart() {
    AddTimer(2.0, &Campaign2_5::framecamera1);
    createStartingTroops(false);
  }
  void framecamera1() {
    guard("TXT_BLACKKING_CAMPAIGN2_5_INTRO");
    FrameCamera("trigger1");
    AddTimer(4.0, ReturnCamera);
  }
  void onLevelStart() {
    SetWinnable(false);
    SetVictoryBarEnabled(false);
    // Park the captives and guards before "trigger1" is armed: a unit already standing inside is
    // replayed at registration, and a rescue run before the parking would free nobody, disable the
    // area and leave the captives parked until the 60 s check kills them.
    SetAI();
    SetTriggerCallbacks("trigger1", &Campaign2_5::trigger1_onTriggerEnter, nil);
    // The effect locators are registered with callbacks the level never defines: nothing is stored.
    for (const char* area :
         {"fx1", "fx2", "fx3", "fx4", "fx5", "fx6", "elder1", "elder2", "elder3", "elder4"})
      SetTriggerCallbacks(area, nil, nil);
    AddTimer(60.0, &Campaign2_5::RescueCheck);
  }
  void SetAI() {
    for (UnitHandle u : living("defender", 1)) {
      DisableAttackDamage(u);
      SwitchSide(u, 2);
    }
    for (UnitHandle u : living("attacker", 0)) {
      DisableAttackDamage(u);
      SwitchSide(u, 3);
    }
  }
  void trigger1_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    ShowDialogEternal(kSoldier, "TXT_BLACKKING_CAMPAIGN2_5_RESCUE");
    AddTimer(6, HideDialog);
    DisableTrigger("trigger1");
    for (UnitHandle u : living("defender", 2)) {
      SwitchSide(u, 1);
      EnableAttackDamage(u);
    }
    for (UnitHandle u : living("attacker", 3)) {
      SwitchSide(u, 0);
      EnableAttackDamage(u);
    }
  }
  void onUnitDestroyed(UnitHandle unit) {
    if (unit.spawnId() != "defender") return;
    rescue = true;
    AddTimer(10.0, &Campaign2_5::SpawnFX);
    guard("TXT_BLACKKING_CAMPAIGN2_5_PREP");
    for (const char* at : {"elder1", "elder2", "elder3", "elder4"}) PlayVFX(kGlow, at);
  }
  void SpawnFX() {
    for (const char* at : {"fx1", "fx2", "fx3", "fx4", "fx5", "fx6"}) PlayVFX(kWarning, at);
    AddTimer(1.0, &Campaign2_5::Attack);
  }
  void Attack() {
    ShowDialogEternal(kRediruzu, "TXT_BLACKKING_CAMPAIGN2_5_ATTACK");
    AddTimer(6, HideDialog);
    spawn({"titan", Army2});
    spawn({"spawn", Army});
    spawn({"spawn1", Army1});
    spawn({"spawn2", Army2});
    AddTimer(2.0, &Campaign2_5::AllowVictory);
    for (const char* at : {"elder1", "elder2", "elder3", "elder4"}) StopVFX(kGlow, at);
  }
  void AllowVictory() {
    SetVictoryBarEnabled(true);
    SetWinnable(true);
  }
  void RescueCheck() {
    if (rescue) return;
    guard("TXT_BLACKKING_CAMPAIGN2_5_LOSE");
    for (UnitHandle u : living("attacker", 3)) KillUnit(u);
    AddTimer(3.0, &Campaign2_5::Fail);
  }
  void Fail() { Lose(); }

  bool rescue = false;
};

// Two warned waves at the 4th and 8th deaths and enemy groups sent to two positions.
class Campaign2_7 final : public BlackKingBattle {
 public:
  explicit Campaign2_7(BlackKingLevel row) : BlackKingBattle(std::move(row)) {
    define("onDeployStart", &Campaign2_7::onDeployStart);
    define("onLevelStart", &Campaign2_7::onLevelStart);
    define("SetupVictoryBar", &Campaign2_7::SetupVictoryBar);
    define("MoveArcher1", &Campaign2_7::MoveArcher1);
    define("MoveArcher2", &Campaign2_7::MoveArcher2);
    define("wave1", &Campaign2_7::wave1);
    define("wave2", &Campaign2_7::wave2);
  }

 private:
  void onDeployStart() {
    createStartingTroops(false);
    guard("TXT_BLACKKING_CAMPAIGN2_7_INTRO");
  }
  void onLevelStart() {
    SetWinnable(false);
    SetupVictoryBar();
    SetVictoryBarFill(0);
    // Move targets only: the callbacks named here are never defined, so crossing them does nothing.
    SetTriggerCallbacks("trigger1", nil, nil);
    SetTriggerCallbacks("trigger2", nil, nil);
    AddTimer(3.0, &Campaign2_7::MoveArcher1);
  }
  void SetupVictoryBar() { setupVictoryBar(*this, {4.0 / 12, 8.0 / 12, 1.0}); }
  void MoveArcher1() {
    for (UnitHandle u : living("start1")) GiveUnitMoveOrder(u, "trigger1");
  }
  void MoveArcher2() {
    for (UnitHandle u : living("spawn1a")) GiveUnitMoveOrder(u, "trigger2");
  }
  void onKill() override {
    if (destroyed == 4) {
      for (const char* at : {"fx2", "fx3", "fx4", "fx5"}) PlayVFX(kWarning, at);
      AddTimer(1.0, &Campaign2_7::wave1);
      guard("TXT_BLACKKING_CAMPAIGN2_7_WAVE1");
      SetVictoryBarFill(0.33);
    }
    if (destroyed == 8) {
      PlayVFX(kWarning, "fx1");
      AddTimer(1.0, &Campaign2_7::wave2);
      guard("TXT_BLACKKING_CAMPAIGN2_7_WAVE2");
      SetVictoryBarFill(0.66);
    }
    if (destroyed == 12) SetVictoryBarFill(1.0);
  }
  void wave1() {
    spawn({"spawn1", Army2});
    spawn({"spawn1a", Army2});
    AddTimer(1.0, &Campaign2_7::MoveArcher2);
  }
  void wave2() {
    spawn({"titan", Army2});
    spawn({"spawn2", Army2});
    spawn({"spawn2a", Army2});
    SetWinnable(true);
  }
};

const std::vector<Group> kTwoStarts = {{"start"}, {"start1"}};

// A row's chapter: its castle-level table (a row's default is chapter 1's).
BlackKingLevel chapter1(BlackKingLevel row) { return row; }
BlackKingLevel chapter2(BlackKingLevel row) {
  row.table = kChapter2Table;
  return row;
}

}  // namespace

std::vector<LevelEntry> shapeLevels() {
  const BlackKingLevel c1_2 = chapter1({.start = {{"start", Army1}, {"start1", Army1}, {"start2"}, {"titan"}},
                                        .atFight = AtFight::Suspend,
                                        .winnableAt = 8});
  BlackKingLevel c1_3 = c1_2;
  c1_3.winnableAt = 7;
  const BlackKingLevel c1_8 =
      chapter1({.start = kTwoStarts, .preview = {{"titan"}, {"spawn"}}, .queued = {kWarning}});
  const BlackKingLevel c2_1 = chapter2(
      {.start = {{"start"}, {"start1", Army1}, {"titan"}}, .atFight = AtFight::Suspend, .winnableAt = 9});
  BlackKingLevel c2_2 = c2_1;
  c2_2.winnableAt = 8;
  const std::vector<const char*> portalFx = {kWarning, kGlow};

  return {
      entry<BlackKingBattle>(
          "BlackKing_Grind1_Example",
          BlackKingLevel{.table = kTemplateTable,
                         .start = {{"start", Army}, {"start1", Army1}, {"start2"}, {"titan"}},
                         .preview = {{"spawn", Army}, {"spawn1", Army1}}}),
      entry<Campaign1_1>("blackking_campaign1_1", chapter1({.start = kTwoStarts,
                                                            .preview = {{"titan"}, {"spawn"}, {"spawn1"}},
                                                            .atFight = AtFight::Suspend,
                                                            .winnableAt = 8})),
      entry<BlackKingBattle>("blackking_campaign1_2", c1_2),
      entry<BlackKingBattle>("blackking_campaign1_3", c1_3),
      entry<Campaign1_4>("blackking_campaign1_4", chapter1({.start = kTwoStarts,
                                                            .preview = {{"titan"}, {"spawn1"}, {"spawn2"}},
                                                            .queued = {kWarning}})),
      entry<BlackKingBattle>("blackking_campaign1_5",
                             chapter1({.start = {{"start1"}, {"start3", Army1}, {"start2"}, {"titan"}},
                                       .atFight = AtFight::Winnable})),
      entry<Campaign1_6>("blackking_campaign1_6",
                         chapter1({.start = {{"start", Army1}, {"start1"}, {"titan"}},
                                   .deployAgain = {{"titan"}, {"start", Army1}, {"start1"}}})),
      entry<Campaign1_7>("blackking_campaign1_7",
                         chapter1({.start = {{"start", Army1}, {"titan"}},
                                   .preview = {{"spawn", Army1}, {"spawn1", Army1}, {"spawn2", Army1}},
                                   .atFight = AtFight::Suspend,
                                   .winnableAt = 9})),
      entry<WarnedTitanAmbush>("blackking_campaign1_8", c1_8, false),
      entry<WarnedTitanAmbush>("blackking_campaign1_9", c1_8, true),
      entry<BlackKingBattle>("blackking_campaign2_1", c2_1),
      entry<BlackKingBattle>("blackking_campaign2_2", c2_2),
      entry<Campaign2_3>("blackking_campaign2_3", chapter2({.start = {{"start", Army1}},
                                                            .preview = {{"titan"},
                                                                        {"spawn", Army2, true},
                                                                        {"spawn1", Army2, true},
                                                                        {"spawn2", Army2, true},
                                                                        {"spawn3", Army2, true},
                                                                        {"spawn4"},
                                                                        {"spawn5"}},
                                                            .queued = portalFx,
                                                            .countKills = true})),
      entry<Campaign2_4>("blackking_campaign2_4",
                         chapter2({.start = {{"start"}},
                                   .preview = {{"titan"}, {"spawn", Army2, true}, {"spawn1", Army2, true}},
                                   .queued = portalFx,
                                   .atFight = AtFight::Suspend,
                                   .winnableAt = 11})),
      entry<Campaign2_5>("blackking_campaign2_5",
                         chapter2({.start = {{"attacker"}, {"defender"}, {"start"}},
                                   .preview = {{"titan"}, {"spawn"}, {"spawn1", Army1}, {"spawn2"}},
                                   .queued = portalFx})),
      entry<BlackKingBattle>("blackking_campaign2_6",
                             chapter2({.start = {{"start"}, {"start1"}, {"titan"}},
                                       .deployAgain = {{"titan"}, {"start"}, {"start1"}},
                                       .levelStart = false})),
      entry<Campaign2_7>(
          "blackking_campaign2_7",
          chapter2({.start = kTwoStarts,
                    .preview = {{"titan"}, {"spawn"}, {"spawn1"}, {"spawn1a"}, {"spawn2"}, {"spawn2a"}},
                    .queued = {kWarning},
                    .countKills = true})),
      entry<BlackKingBattle>(
          "blackking_campaign2_8",
          chapter2({.start = {{"start", Army1}, {"start1", Army1}, {"start2"}, {"titan"}}})),
  };
}

}  // namespace bs::levels::black_king
