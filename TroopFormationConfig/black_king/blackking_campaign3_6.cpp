// Hold "trigger1": from 20 s the level checks every second whether defenders outnumber attackers in
// it and loses 2 s after the first check that finds so. Eight waves arrive 12 s apart from 40 s, every
// enemy unit sent towards "trigger2" after each; the battle is won 12 s after the eighth wave's warning.
#include "TroopFormationConfig/black_king/black_king.hpp"

namespace bs::levels::black_king {
namespace {

// One row of the wave table: where to warn, what the guard says and which groups to request a
// second later.
struct Wave {
  std::vector<const char*> warnAt;
  const char* line;  // the guard's line, if any
  std::vector<Group> groups;
};

// Built on the first call and shared afterwards. Row order is arrival order, and wave_count is
// one-based, so wave 1 is row 0. The bar's eight markers and the battle timeout are set elsewhere
// and do not follow the table's size.
const std::vector<Wave>& waves() {
  using enum LevelGlobal;
  static const std::vector<Wave> table = {
      {{"fx1"}, nullptr, {{"spawn1a", Army2, true}}},
      {{"fx4", "fx5"},
       "TXT_CAMPAIGN_BLACKKING_3_6_WAVE1",
       {{"spawn2", Army1, true}, {"spawn2a", Army2, true}}},
      {{"fx6"}, nullptr, {{"spawn3a", Army2, true}}},
      {{"fx8", "fx9"}, nullptr, {{"spawn4", Army1, true}, {"spawn4a", Army2, true}}},
      {{"fx8"}, nullptr, {{"spawn4a", Army2, true}}},
      {{"fx6", "fx7"},
       "TXT_CAMPAIGN_BLACKKING_3_6_WAVE2",
       {{"spawn3", Army1, true}, {"spawn3a", Army2, true}}},
      {{"fx4"}, nullptr, {{"spawn2a", Army2, true}}},
      {{"fx1", "fx2", "fx3"},
       "TXT_CAMPAIGN_BLACKKING_3_6_WAVE3",
       {{"spawn1", Army1, true}, {"spawn1a", Army2, true}, {"titan", Army2, false}}},
  };
  return table;
}

class Campaign3_6 final : public Level {
 public:
  Campaign3_6() {
    define(handler::QueueAssets, &Campaign3_6::QueueAssets);
    define(handler::onDeployStart, &Campaign3_6::onDeployStart);
    define(handler::onLevelStart, &Campaign3_6::onLevelStart);
    define(handler::onUnitDestroyed, &Campaign3_6::onUnitDestroyed);
    define(handler::createStartingTroops, &Campaign3_6::createStartingTroops);
    define("SetupVictoryBar", &Campaign3_6::SetupVictoryBar);
    define("trigger1_onTriggerEnter", &Campaign3_6::trigger1_onTriggerEnter);
    define("triggercheck", &Campaign3_6::triggercheck);
    define("Success", &Campaign3_6::Success);
    define("Fail", &Campaign3_6::Fail);
    define("Move1", &Campaign3_6::Move1);
    define("Mission1", &Campaign3_6::Mission1);
    define("SpawnDudes", &Campaign3_6::SpawnDudes);
    define("Victory", &Campaign3_6::Victory);
  }

 private:
  void QueueAssets() { QueueVFX(kWarningEffect); }
  void onDeployStart() {
    ShowDialog(kGuardPortrait, "TXT_CAMPAIGN_BLACKKING_3_6_INTRO");
    createStartingTroops(false);
    AddTargetCircle("trigger2");
  }
  void SetupVictoryBar() {
    SetVictoryBarType("WAVES");
    // The divisor has to be a floating one: 3 / 8.0 gives 0.375, while integer division would put
    // all seven markers at 0.
    for (int i = 1; i <= 7; ++i) AddVictoryBarMarker(i / 8.0);
    AddVictoryBarMarker(1.0);
  }
  void onLevelStart() {
    SetupVictoryBar();
    SetVictoryBarFill(0);
    SetTriggerCallbacks("trigger1", &Campaign3_6::trigger1_onTriggerEnter, nil);
    SetWinnable(false);
    // The first 20 s are free of the check, which gives the attackers time to reach the zone.
    AddTimer(20, &Campaign3_6::triggercheck);
    // Leaves room for the whole schedule: the eighth warning falls at 40 + 7 * 12 = 124 s and the
    // win at 136 s. A ninth row would push the win to 148 s, past this limit.
    SetBattleTimeoutTime(145);
    // Also raises wave_count from 0 to 1, without which Mission1 would return at 40 s and no wave
    // would come.
    AddTimer(1, &Campaign3_6::Move1);
    AddTimer(40, &Campaign3_6::Mission1);
  }
  void trigger1_onTriggerEnter(UnitHandle unit) {
    if (unit.attacker()) ClearTargetCircles();
  }
  // captured follows the last strict majority: 2 defenders to 1 attacker sets it, 1 to 2 clears
  // it, and equal numbers keep it. A zone empty on both sides at 20 s is therefore not lost.
  void triggercheck() {
    const int defenders = CountDefendersInTrigger("trigger1");
    const int attackers = CountAttackersInTrigger("trigger1");
    if (defenders > attackers) captured = true;
    if (attackers > defenders) captured = false;
    AddTimer(1, &Campaign3_6::triggercheck);
    Success();
  }
  // Despite the name this is the losing branch: it acts when the defenders hold the zone and leads
  // to Lose 2 s later.
  void Success() {
    if (!captured) return;
    ShowDialog(kGuardPortrait, "TXT_CAMPAIGN_BLACKKING_3_6_FAIL");
    AddTimer(2, &Campaign3_6::Fail);
  }
  void Fail() { Lose(); }
  // Does two jobs: it advances to the next row and sends all enemy units on the field, old and
  // new, to the goal. Calling it an extra time would skip a wave.
  void Move1() {
    ++wave_count;
    for (UnitHandle u : GetUnits("*", "*", 1)) GiveUnitMoveOrder(u, "trigger2");
  }
  void Mission1() {
    // Returning here ends the chain for good, since the next Mission1 is queued further down; no
    // further wave and no victory follow a captured zone.
    if (captured || wave_count < 1 || wave_count > static_cast<int>(waves().size())) return;
    const Wave& w = waves()[wave_count - 1];
    // Must stay shorter than the 12 s to the next Mission1, because SpawnDudes advances the row.
    // Wave 1 warns at 40 s, spawns at 41 s and leaves wave_count at 2 for the call at 52 s.
    AddTimer(1, &Campaign3_6::SpawnDudes);
    // The last wave's warnings come after its line; the others' before it.
    const bool last = wave_count == static_cast<int>(waves().size());
    if (!last) idioms::warn(*this, w.warnAt);
    if (w.line) ShowDialog(kGuardPortrait, w.line);
    if (last) {
      idioms::warn(*this, w.warnAt);
      AddTimer(12, &Campaign3_6::Victory);
    } else {
      AddTimer(12, &Campaign3_6::Mission1);
    }
  }
  void SpawnDudes() {
    if (wave_count >= 1 && wave_count <= static_cast<int>(waves().size()))
      for (const Group& g : waves()[wave_count - 1].groups) request(*this, t_, g);
    // After the groups are requested, so that the row just used is not skipped and the new units
    // are included in the move order.
    Move1();
  }
  void Victory() {
    ShowDialog(kGuardPortrait, "TXT_CAMPAIGN_BLACKKING_3_6_VICTORY");
    Win();
  }
  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    ++destroyed;
    // Moves the bar only; the win comes from the wave timer. Deaths between two thresholds leave
    // it still: the seventh keeps the 0.375 set by the sixth.
    switch (destroyed) {
      case 3:
        SetVictoryBarFill(0.12);
        break;
      case 5:
        SetVictoryBarFill(0.25);
        break;
      case 6:
        SetVictoryBarFill(0.375);
        break;
      case 8:
        SetVictoryBarFill(0.5);
        break;
      case 9:
        SetVictoryBarFill(0.625);
        break;
      case 11:
        SetVictoryBarFill(0.75);
        break;
      case 13:
        SetVictoryBarFill(0.875);
        break;
      case 15:
        SetVictoryBarFill(1.0);
        break;
      default:
        break;
    }
  }
  void createStartingTroops(Value forPlinthInspector) {
    Rank = GetPlayerCastleLevel();
    t_ = castleTiers(Rank, {.floor = 14});
    SpawnUnits("start", t_.Army2);
    if (!forPlinthInspector.truthy()) return;
    SpawnUnits("titan", t_.Army2);
    for (const char* n : {"1", "2", "3", "4"}) {
      RespawnUnits(std::string("spawn") + n, t_.Army1);
      RespawnUnits(std::string("spawn") + n + "a", t_.Army2);
      // Requested twice because each "a" group appears in two rows of the wave table, while the
      // plain groups and the titan appear in one.
      RespawnUnits(std::string("spawn") + n + "a", t_.Army2);
    }
  }

  double Rank = 0;
  Tiers t_;
  int destroyed = 0;
  bool captured = false;
  int wave_count = 0;
};

}  // namespace

std::vector<LevelEntry> blackking_campaign3_6Levels() {
  return {level<Campaign3_6>("blackking_campaign3_6")};
}

}  // namespace bs::levels::black_king
