// Two ambush areas on the way to an objective under a 300 s clock: the victory bar is filled by hand
// at counts of enemy deaths, and the objective opens a portal, brings the last group and restores the
// host's victory rule 1 s later.
#include "TroopFormationConfig/campaign/chapter9_11/common.hpp"
#include "TroopFormationConfig/campaign/chapter9_11/one_offs.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels::ch911 {
namespace {

class Campaign9b_1 final : public Level {
 public:
  Campaign9b_1() {
    define(handler::QueueAssets, &Campaign9b_1::QueueAssets);
    define(handler::onDeployStart, &Campaign9b_1::onDeployStart);
    define(handler::onLevelStart, &Campaign9b_1::onLevelStart);
    define(handler::onUnitDestroyed, &Campaign9b_1::onUnitDestroyed);
    define(handler::createStartingTroops, &Campaign9b_1::createStartingTroops);
    define("ambush1_onTriggerEnter", &Campaign9b_1::ambush1_onTriggerEnter);
    define("ambush2_onTriggerEnter", &Campaign9b_1::ambush2_onTriggerEnter);
    define("objective_onTriggerEnter", &Campaign9b_1::objective_onTriggerEnter);
    define("spawnme", &Campaign9b_1::spawnme);
  }

 private:
  // The queued and the played portal effect differ in one letter's case; both are kept as written.
  void QueueAssets() {
    QueueVFX(idioms::kWarningEffect);
    QueueVFX("Elderstone_EnergyPropStones");
  }

  void onDeployStart() { createStartingTroops(false); }

  void onLevelStart() {
    SetBattleTimeoutTime(300, 0);
    SetTriggerCallbacks("ambush1", &Campaign9b_1::ambush1_onTriggerEnter, nil);
    SetTriggerCallbacks("ambush2", &Campaign9b_1::ambush2_onTriggerEnter, nil);
    SetTriggerCallbacks("objective", &Campaign9b_1::objective_onTriggerEnter, nil);
    SetWinnable(false);
    SetVictoryBarEnabled(true);
    SetVictoryBarFill(0);
  }

  void ambush1_onTriggerEnter(UnitHandle unit) {
    if (!idioms::firstAttackerIn(*this, "ambush1", unit)) return;
    SpawnUnits("spawn1", Army);
  }

  void ambush2_onTriggerEnter(UnitHandle unit) {
    if (!idioms::firstAttackerIn(*this, "ambush2", unit)) return;
    SpawnUnits("spawn2", Army);
    ClearTargetCircles();
  }

  void objective_onTriggerEnter(UnitHandle unit) {
    if (!idioms::firstAttackerIn(*this, "objective", unit)) return;
    idioms::warn(*this, {"impact1", "impact2", "impact3"});
    PlayVFX("Elderstone_EnergypropStones", "portal");
    AddTimer(1, &Campaign9b_1::spawnme);
    ClearTargetCircles();
  }

  void spawnme() {
    SpawnUnits("spawn3", Army);
    StopVFX("Elderstone_EnergypropStones", "portal");
    SetWinnable(true);
  }

  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    ++destroyed;
    if (destroyed == 6) {
      AddTargetCircleWithArrow("circle1");
      SetVictoryBarFill(0.3);
      ShowDialog(idioms::kGuardPortrait, "TXT_SP13_1");
    } else if (destroyed == 11) {
      AddTargetCircleWithArrow("circle2");
      SetVictoryBarFill(0.6);
    } else if (destroyed == 15) {
      SetVictoryBarFill(1);
    }
  }

  void createStartingTroops(Value forPlinthInspector) {
    if (!previewing(forPlinthInspector)) return;
    SpawnUnits("spawn1", Army);
    SpawnUnits("spawn2", Army);
    SpawnUnits("spawn3", Army);
  }

  int Army = 21;
  int destroyed = 0;
};

}  // namespace

std::vector<LevelEntry> campaign9b_1Levels() { return {level<Campaign9b_1>("campaign9b_1")}; }

}  // namespace bs::levels::ch911
