#include "TroopFormationConfig/campaign/chapter4_8/staged_battle.hpp"

#include "TroopFormationConfig/kinds.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels::ch48 {

void StagedBattle::stage(const std::string& pattern, int side) {
  for (UnitHandle unit : GetUnits(pattern, "*", side)) {
    DisableAttackDamage(unit);
    EnableInvincibility(unit);
  }
}

void StagedBattle::SetAI1() {
  for (const StagedParties& p : parties_) stage(p.side2, 2);
}

void StagedBattle::SetAI2() {
  for (const StagedParties& p : parties_) stage(p.side3, 3);
}

void StagedBattle::release(const std::string& pattern, int from, int to, bool logEach) {
  for (UnitHandle unit : GetUnits(pattern, "*", from)) {
    if (logEach) print(unit);
    SwitchSide(unit, to);
    EnableAttackDamage(unit);
    DisableInvincibility(unit);
  }
}

void StagedBattle::switchParties(const StagedParties& p, bool logEach) {
  release(p.side2, 2, 0, logEach);
  release(p.side3, 3, 1, logEach);
}

void StagedBattle::endgame() {
  HideDialog();
  SetWinnable(true);
}

namespace {

using idioms::Hud;
using idioms::setHud;

// The template: the titan and five mossmane groups arrive one after another while the HUD is locked;
// the titan's death switches the parties; the hero is an assassination target; winnable 6 s after
// the 16th kill, lost at 300 s.
// Locked while the arrival chain runs; selection change is left alone.
constexpr std::initializer_list<Hud> kArrivalHud = {Hud::MultipleSelection, Hud::StandGuard, Hud::AutoOrders,
                                                    Hud::Fight};

class Campaign6b_4 final : public StagedBattle {
 public:
  Campaign6b_4() {
    define("QueueAssets", &Campaign6b_4::QueueAssets);
    define("onDeployStart", &Campaign6b_4::onDeployStart);
    define("createStartingTroops", &Campaign6b_4::createStartingTroops);
    define("onLevelStart", &Campaign6b_4::onLevelStart);
    define("onUnitDestroyed", &Campaign6b_4::onUnitDestroyed);
  }

 private:
  void QueueAssets() { QueueVFX(kWarning); }
  void onDeployStart() {
    SetWinnable(false);
    createStartingTroops(false);
    setHud(*this, kArrivalHud, false);
    AddTimer(5, &Campaign6b_4::titanfx);
    for (UnitHandle hero : GetUnits("*", "UnakHero*", 1)) {
      IntroCamFrameUnit(hero);
      AddAssassinationTarget(hero);
    }
    ShowDialog(kPortrait, "TXT_CAMPAIGN6B_4_1");
  }
  void createStartingTroops(Value forPlinthInspector) {
    SpawnUnits("start", Army);
    if (!previewing(forPlinthInspector)) return;
    SpawnUnits("start", Army);
    SpawnUnits("start1", Army);
    SpawnUnits("startTitan", Titan);
    for (int k = 0; k <= 4; ++k) SpawnUnits(moss(k), Army);
  }
  // The arrival chain, each step scheduled by the one before.
  void titanfx() {
    PlayVFX(kWarning, "titan");
    AddTimer(1, &Campaign6b_4::spawntitan);
  }
  void spawntitan() {
    SpawnUnits("startTitan", Titan);
    AddTimer(5, &Campaign6b_4::mossfx, 0);
  }
  void mossfx(int k) {
    PlayVFX(kWarning, "moss" + std::to_string(k));
    AddTimer(1, &Campaign6b_4::spawnmoss, k);
  }
  void spawnmoss(int k) {
    SpawnUnits(moss(k), Army);
    if (k < 4)
      AddTimer(0.2, &Campaign6b_4::mossfx, k + 1);
    else
      AddTimer(4.3, &Campaign6b_4::startgame);
  }
  void startgame() { setHud(*this, kArrivalHud, true); }
  static std::string moss(int k) { return "startMoss" + std::to_string(k); }

  void onLevelStart() {
    SetTriggerCallbacks("rescue", nil, nil);
    SetVictoryBarType("ASSASSINATION");
    for (UnitHandle hero : GetUnits("*", "UnakHero*", 1)) AddAssassinationTarget(hero);
    SetAI1();
    SetAI2();
    SetBattleTimeoutTime(300, 0);
    AddTimer(300, Lose);
  }
  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    ++destroyed;
    if (unit.spawnId() == "startTitan") switchParties(parties_[0]);
    if (destroyed == 5) SpawnUnits("start1", Army);
    if (destroyed == 16) AddTimer(6, &Campaign6b_4::endgame);
  }

  int Army = 7;
  int Titan = 14;
};

// Two halves, each switched by the third death in its own starting group; every switched unit is
// logged. A titan at the 7th kill, the last group and the end at the 14th; lost at 300 s.
class Campaign6c_4 final : public StagedBattle {
 public:
  Campaign6c_4() : StagedBattle({{"left2", "left3"}, {"right2", "right3"}}) {
    define("QueueAssets", &Campaign6c_4::QueueAssets);
    define("onDeployStart", &Campaign6c_4::onDeployStart);
    define("createStartingTroops", &Campaign6c_4::createStartingTroops);
    define("onLevelStart", &Campaign6c_4::onLevelStart);
    define("onUnitDestroyed", &Campaign6c_4::onUnitDestroyed);
  }

 private:
  void QueueAssets() { QueueVFX(kWarning); }
  void onDeployStart() {
    SetWinnable(false);
    createStartingTroops(false);
    ShowDialog(kPortrait, "TXT_CAMPAIGN6C_4_1");
  }
  void createStartingTroops(Value forPlinthInspector) {
    for (const char* group : {"startLeft", "startRight", "left2", "left3", "right2", "right3"})
      SpawnUnits(group, Army);
    if (!previewing(forPlinthInspector)) return;
    SpawnUnits("start", Army);
    SpawnUnits("start1", Army);
    SpawnUnits("startTitan", Titan);
    SpawnUnits("ragnar", Army);
    for (int i = 0; i < 3; ++i) RespawnUnits("ragnar", Army);
    SpawnUnits("startEnd", Army);
  }
  void onLevelStart() {
    SetTriggerCallbacks("left", nil, nil);
    SetTriggerCallbacks("right", nil, nil);
    SetAI1();
    SetAI2();
    SetBattleTimeoutTime(300, 0);
    AddTimer(300, Lose);
  }
  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    ++destroyed;
    const std::string group = unit.spawnId();
    if (group == "startLeft" && ++leftdestroyed == 3) switchParties(parties_[0], true);
    if (group == "startRight" && ++rightdestroyed == 3) switchParties(parties_[1], true);
    if (destroyed == 7) {
      SpawnUnits("start1", nil);
      PlayVFX(kWarning, "titan");
      AddTimer(1, SpawnUnits, "startTitan", Titan);
    }
    if (destroyed == 14) {
      SpawnUnits("startEnd", Army);
      AddTimer(12, &Campaign6c_4::endgame);
    }
  }

  int leftdestroyed = 0;
  int rightdestroyed = 0;
  int Army = 7;
  int Titan = 15;
};

// The members switched by the first attacker that reaches "NEW_SHAPE" (live from deploy).
class NewShapeStagedBattle : public StagedBattle {
 protected:
  explicit NewShapeStagedBattle(StagedParties parties) : StagedBattle({std::move(parties)}) {
    define("onTriggerEnter_trigger_NEW_SHAPE", &NewShapeStagedBattle::onTriggerEnter_trigger_NEW_SHAPE);
  }
  void armNewShape() {
    SetTriggerCallbacks("NEW_SHAPE", &NewShapeStagedBattle::onTriggerEnter_trigger_NEW_SHAPE, nil);
  }
  virtual void onTriggerEnter_trigger_NEW_SHAPE(UnitHandle unit) {
    if (!idioms::firstAttackerIn(*this, "NEW_SHAPE", unit)) return;
    switchParties(parties_[0]);
  }
};

// Allies and their attackers by group name; a "kill" area that brings and kills dummies whoever enters
// it; Win 3 s after the 15th kill; a 480 s clock.
class Campaign6d_4 final : public NewShapeStagedBattle {
 public:
  Campaign6d_4() : NewShapeStagedBattle({"allies", "enemy2"}) {
    define("onDeployStart", &Campaign6d_4::onDeployStart);
    define("createStartingTroops", &Campaign6d_4::createStartingTroops);
    define("onLevelStart", &Campaign6d_4::onLevelStart);
    define("onUnitDestroyed", &Campaign6d_4::onUnitDestroyed);
    define("onTriggerEnter_trigger_kill", &Campaign6d_4::onTriggerEnter_trigger_kill);
  }

 private:
  void onDeployStart() {
    SpawnUnits("Enemy", Army);
    SpawnUnits("enemy2", Army1);
    SpawnUnits("allies", Army1);
    SetWinnable(false);
    armNewShape();
    SetTriggerCallbacks("kill", &Campaign6d_4::onTriggerEnter_trigger_kill, nil);
    ShowDialog(kPortrait, "TXT_CAMPAIGN6D_4_1");
  }
  void createStartingTroops(Value forPlinthInspector) {
    if (!previewing(forPlinthInspector)) return;
    SpawnUnits("Enemy", Army);
    SpawnUnits("enemy2", Army1);
    SpawnUnits("dummies", Army1);
  }
  void onLevelStart() {
    SetBattleTimeoutTime(480);
    SetAI1();
    SetAI2();
    HideDialog();
  }
  void onTriggerEnter_trigger_kill(UnitHandle) {
    SpawnUnits("dummies", Army1);
    for (UnitHandle dummy : GetUnits("dummies", "*", 1)) KillUnit(dummy);
  }
  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    ++destroyed;
    if (destroyed == 15) AddTimer(3, &Campaign6d_4::YouWin);
  }
  void YouWin() {
    SetWinnable(true);
    Win();
  }

  int Army = 8;
  int Army1 = 8;
};

// Switched by the 4th kill; lost at once at the 3rd death of an "Ally" unit, on whatever side it
// stands; winnable 4 s after the 10th kill.
class Campaign6e_4 final : public StagedBattle {
 public:
  Campaign6e_4() {
    define("QueueAssets", &Campaign6e_4::QueueAssets);
    define("onDeployStart", &Campaign6e_4::onDeployStart);
    define("createStartingTroops", &Campaign6e_4::createStartingTroops);
    define("onCameraAnimationFinish", &Campaign6e_4::onCameraAnimationFinish);
    define("onLevelStart", &Campaign6e_4::onLevelStart);
    define("onUnitDestroyed", &Campaign6e_4::onUnitDestroyed);
  }

 private:
  void QueueAssets() { QueueVFX(kWarning); }
  void onDeployStart() {
    createStartingTroops(false);
    SetWinnable(false);
    hud(false);
    SetTriggerCallbacks("opening", nil, nil);
    SpawnUnits("Ally", Army4);
    SpawnUnits("skeleton", Army);
  }
  void hud(bool on) {
    setHud(*this, {Hud::AutoOrders, Hud::Fight, Hud::MultipleSelection, Hud::StandGuard}, on);
  }
  void createStartingTroops(Value forPlinthInspector) {
    if (!previewing(forPlinthInspector)) return;
    SpawnUnits("start1", Army);
    SpawnUnits("start2", Army1);
    SpawnUnits("skeleton", Army);
  }
  void onCameraAnimationFinish(std::string cameraName) {
    if (cameraName == "CAMERA_INTRO*") AddTimer(5, &Campaign6e_4::startgame);
  }
  void startgame() {
    HideDialog();
    for (const char* at : {"lefttrap", "righttrap", "middletrap", "backtrap"}) PlayVFX(kWarning, at);
    AddTimer(1, SpawnUnits, "start1", Army);
    AddTimer(2, &Campaign6e_4::unlock);
  }
  void unlock() { hud(true); }
  void onLevelStart() {
    SetAI1();
    SetAI2();
  }
  void onUnitDestroyed(UnitHandle unit) {
    if (unit.defender()) {
      ++destroyed;
      if (destroyed == 4) {
        AddTimer(1, SpawnUnits, "start2", Army);
        switchParties(parties_[0]);
      }
      if (destroyed == 10) AddTimer(4, &Campaign6e_4::endgame);
    }
    if (unit.spawnId() == "Ally" && ++armyDestroyed == 3) Lose();
  }

  int armyDestroyed = 0;
  int Army = 8;
  int Army1 = 8;
  int Army4 = 8;
};

// Switched by the first attacker in "NEW_SHAPE"; any unit entering it makes the battle winnable, so a
// defender or a staged unit walking in does so without the switch. A 480 s clock.
class Campaign8a_4 final : public NewShapeStagedBattle {
 public:
  Campaign8a_4() : NewShapeStagedBattle({}) {
    define("onDeployStart", &Campaign8a_4::onDeployStart);
    define("createStartingTroops", &Campaign8a_4::createStartingTroops);
    define("onLevelStart", &Campaign8a_4::onLevelStart);
    define("onUnitDestroyed", &Campaign8a_4::onUnitDestroyed);
  }

 private:
  void onDeployStart() {
    SpawnUnits("Enemy", Army);
    SpawnUnits("Enemy1", Army1);
    armNewShape();
    ShowDialogDismiss(kPortrait, "TXT_CAMPAIGN6D_4_1");
  }
  void createStartingTroops(Value forPlinthInspector) {
    if (!previewing(forPlinthInspector)) return;
    SpawnUnits("Enemy", Army);
    SpawnUnits("Enemy1", Army1);
    SpawnUnits("extra", Army1);
  }
  void onLevelStart() {
    SetBattleTimeoutTime(480);
    SetAI1();
    SetAI2();
    HideDialog();
    SetWinnable(false);
  }
  void onTriggerEnter_trigger_NEW_SHAPE(UnitHandle unit) override {
    NewShapeStagedBattle::onTriggerEnter_trigger_NEW_SHAPE(unit);
    SetWinnable(true);
  }
  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    ++destroyed;
    if (destroyed == 5) {
      AddTargetCircleWithArrow("highlight1");
      AddTimer(15, ClearTargetCircles);
    }
  }

  int Army = 18;
  int Army1 = 18;
};

}  // namespace

std::vector<LevelEntry> stagedBattleLevels() {
  return {level<Campaign6b_4>("campaign6b_4"), level<Campaign6c_4>("campaign6c_4"),
          level<Campaign6d_4>("campaign6d_4"), level<Campaign6e_4>("campaign6e_4"),
          level<Campaign8a_4>("campaign8a_4")};
}

}  // namespace bs::levels::ch48
