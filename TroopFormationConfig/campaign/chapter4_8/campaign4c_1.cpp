// campaign4c_1, the first capture: the zone taken by any attacker brings a line and a two-wave
// counter-attack; the 7th defender kill wins, taken or not; a 240 s clock and no Lose timer.
#include "TroopFormationConfig/campaign/chapter4_8/capture.hpp"
#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels::ch48 {
namespace {

// Two strands run side by side: the capture sets off a chain of one-shot timers in which each step
// schedules the next, while the kill counter alone decides victory. Neither strand reads the
// other's state.
class Campaign4c_1 final : public CapturePoll {
 public:
  Campaign4c_1() : CapturePoll("trigger1", false) {
    define(handler::QueueAssets, &Campaign4c_1::QueueAssets);
    define(handler::onDeployStart, &Campaign4c_1::onDeployStart);
    define(handler::createStartingTroops, &Campaign4c_1::createStartingTroops);
    define(handler::onLevelStart, &Campaign4c_1::onLevelStart);
    define(handler::onUnitDestroyed, &Campaign4c_1::onUnitDestroyed);
  }

 private:
  void QueueAssets() { QueueVFX(idioms::kWarningEffect); }
  void onDeployStart() {
    createStartingTroops(false);
    ShowDialog(idioms::kGuardPortrait, "TXT_CAMPAIGN4C_1_INTRO");
  }
  // The false passed by onDeployStart stops this after the first group. A preview carries on and
  // shows at once the groups that the battle brings by timer.
  void createStartingTroops(Value forPlinthInspector) {
    SpawnUnits("start", Army);
    if (!previewing(forPlinthInspector)) return;
    SpawnUnits("start", Army);
    SpawnUnits("spawn1", Army1);
    SpawnUnits("spawn2", Army1);
  }
  void onLevelStart() {
    // Victory comes from the explicit Win() at the seventh kill, so beating the starting group
    // early must not end the battle.
    SetWinnable(false);
    SetVictoryBarEnabled(false);
    SetBattleTimeoutTime(240);
    SetTriggerCallbacks("trigger1", nil, nil);
    AddTargetCircle("circle");
    triggercheck();
  }
  void whenTaken() override { wincondition(); }
  void wincondition() {
    // Polling stops before the chain is scheduled, since a second pass through here would start a
    // second pair of waves.
    cancelPolls();
    ShowDialog(idioms::kGuardPortrait, "TXT_CAMPAIGN4C_1_CLAIM");
    AddTimer(1, &Campaign4c_1::warnwave1);
  }
  void warnwave1() {
    idioms::warn(*this, {"fx1", "fx2", "fx2a"});
    AddTimer(1, &Campaign4c_1::spawnwave1);
  }
  // Counted from the capture, the first warning is at 1 s, this wave at 2 s, the second warning at
  // 21 s (2 + 19) and the second wave at 22 s, whether or not this wave is beaten by then.
  void spawnwave1() {
    SpawnUnits("spawn1", Army);
    AddTimer(19, &Campaign4c_1::warnwave2);
  }
  void warnwave2() {
    idioms::warn(*this, {"fx3", "fx4"});
    AddTimer(1, &Campaign4c_1::spawnwave2);
  }
  void spawnwave2() { SpawnUnits("spawn2", Army1); }
  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    ++destroyed;
    // The test is for equality so that an eighth kill does not call Win() again.
    if (destroyed == 7) Win();
  }

  int destroyed = 0;
  int Army = 4;
  int Army1 = 4;
};

}  // namespace

std::vector<LevelEntry> campaign4c_1Levels() { return {level<Campaign4c_1>("campaign4c_1")}; }

}  // namespace bs::levels::ch48
