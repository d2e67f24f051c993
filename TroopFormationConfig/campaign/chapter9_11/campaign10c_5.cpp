// Take "capture" (won 3 s after a poll finds a player unit inside), or set off the last group at
// "finalspawn" and beat everything. The zone is polled every 3 s for the whole battle.
#include "TroopFormationConfig/campaign/chapter9_11/common.hpp"
#include "TroopFormationConfig/campaign/chapter9_11/one_offs.hpp"

namespace bs::levels::ch911 {
namespace {

class Campaign10c_5 final : public Level {
 public:
  Campaign10c_5() {
    define(handler::QueueAssets, &Campaign10c_5::QueueAssets);
    define(handler::onDeployStart, &Campaign10c_5::onDeployStart);
    define(handler::onLevelStart, &Campaign10c_5::onLevelStart);
    define(handler::onUnitDestroyed, &Campaign10c_5::onUnitDestroyed);
    define(handler::createStartingTroops, &Campaign10c_5::createStartingTroops);
    define("triggercheck", &Campaign10c_5::triggercheck);
    define("Success", &Campaign10c_5::Success);
    define("FinalSpeach", &Campaign10c_5::FinalSpeach);
    define("endgame", &Campaign10c_5::endgame);
    define("finalspawn", &Campaign10c_5::finalspawn);
    define("finalspawn_onTriggerEnter", &Campaign10c_5::finalspawn_onTriggerEnter);
  }

 private:
  void QueueAssets() { QueueVFX(idioms::kWarningEffect); }

  void onDeployStart() {
    SpawnUnits("Enemy", Army1);
    SetWinnable(false);
    createStartingTroops(false);
  }

  void onLevelStart() {
    SetBattleTimeoutTime(300, 0);
    SetVictoryBarEnabled(true);
    SetVictoryBarFill(0);
    SetTriggerCallbacks("finalspawn", &Campaign10c_5::finalspawn_onTriggerEnter, nil);
    triggercheck();
  }

  void triggercheck() {
    AttackersZone = CountAttackersInTrigger("capture") > 0;
    Success();
  }

  // Every poll that finds a player unit inside schedules one more endgame; the first Win ends it.
  void Success() {
    AddTimer(3, &Campaign10c_5::triggercheck);
    Captured = AttackersZone;
    if (Captured) FinalSpeach();
  }

  void FinalSpeach() { AddTimer(3, &Campaign10c_5::endgame); }
  void endgame() { Win(); }

  void finalspawn_onTriggerEnter(UnitHandle unit) {
    if (unit.side() != 0) return;
    DisableTrigger("finalspawn");
    ClearTargetCircles();
    PlayVFX(idioms::kWarningEffect, "fx2");
    AddTimer(1, &Campaign10c_5::finalspawn);
  }

  void finalspawn() {
    SpawnUnits("final", Army);
    SetWinnable(true);
  }

  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    ++destroyed;
    if (destroyed == 8) {
      AddTargetCircleWithArrow("capture");
      SetVictoryBarFill(0.6);
    } else if (destroyed == 11) {
      SetVictoryBarFill(1);
    }
  }

  void createStartingTroops(Value forPlinthInspector) {
    if (!previewing(forPlinthInspector)) return;
    SpawnUnits("Enemy", Army1);
    SpawnUnits("final", Army);
  }

  int Army1 = 24;
  int Army = 24;
  bool AttackersZone = false;
  bool Captured = false;
  int destroyed = 0;
};

}  // namespace

std::vector<LevelEntry> campaign10c_5Levels() { return {level<Campaign10c_5>("campaign10c_5")}; }

}  // namespace bs::levels::ch911
