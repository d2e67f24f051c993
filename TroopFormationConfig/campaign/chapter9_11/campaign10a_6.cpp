// campaign10a_6: the village and the advance positions. The second force stands guard and the enemy
// casts no spells until any unit reaches an advance position. Once the village counts as cleared and
// no defender is left, a reinforcement titan and two groups come; once they are gone too, the level
// wins.
#include "TroopFormationConfig/campaign/chapter9_11/one_offs.hpp"

namespace bs::levels::ch911 {

namespace {

class Campaign10a_6 final : public Level {
 public:
  Campaign10a_6() {
    define(handler::QueueAssets, &Campaign10a_6::QueueAssets);
    define(handler::onDeployStart, &Campaign10a_6::onDeployStart);
    define(handler::onLevelStart, &Campaign10a_6::onLevelStart);
    define(handler::onCameraAnimationFinish, &Campaign10a_6::onCameraAnimationFinish);
    define(handler::onUnitDestroyed, &Campaign10a_6::onUnitDestroyed);
    define(handler::createStartingTroops, &Campaign10a_6::createStartingTroops);
    define("onTriggerEnter_Left", &Campaign10a_6::onTriggerEnter_Left);
    define("onTriggerEnter_Middle", &Campaign10a_6::onTriggerEnter_Middle);
    define("onTriggerEnter_Right", &Campaign10a_6::onTriggerEnter_Right);
  }

 private:
  void QueueAssets() { QueueVFX("PA_SpawnReinforcement"); }

  void onDeployStart() {
    SpawnUnits("titan", Titan);
    SetWinnable(false);
    SetTriggerCallbacks("Advance_Position_Left", &Campaign10a_6::onTriggerEnter_Left);
    SetTriggerCallbacks("Advance_Position_Middle", &Campaign10a_6::onTriggerEnter_Middle);
    SetTriggerCallbacks("Advance_Position_Right", &Campaign10a_6::onTriggerEnter_Right);
  }

  void createStartingTroops(bool forPlinthInspector) {
    if (forPlinthInspector) SpawnUnits("titan", Titan);
  }

  void onLevelStart() {
    DisableAiSpells();
    for (UnitHandle u : GetUnits("second_force_[START]", "*")) SetUnitStandGuard(u, true);
  }

  void onCameraAnimationFinish(const std::string& name) {
    if (name == "BATTLE_START") ShowGuideArrowForTrigger("Village_Area");
  }

  // The death that clears the village also looks for defenders: when it is the last one's, no further
  // death would follow to bring the reinforcements, and the battle could never end.
  void onUnitDestroyed(UnitHandle) {
    if (!villageCleared) {
      if (!GetUnits("first_force_[START]", "*").empty()) return;
      villageCleared = true;
    }
    if (!GetUnits("*", "*", 1).empty()) return;
    if (reinforcementsNotSpawned) {
      SpawnUnits("reinforcementTitan", Titan);
      AddTimer(2, SpawnUnits, "reinforcement_left", Army);
      AddTimer(2, SpawnUnits, "reinforcement_right", Army);
      reinforcementsNotSpawned = false;
    } else {
      AddTimer(1, Win);
    }
  }

  void onTriggerEnter_Left(UnitHandle unit) { AdvancePositionTriggered(unit); }
  void onTriggerEnter_Middle(UnitHandle unit) { AdvancePositionTriggered(unit); }
  void onTriggerEnter_Right(UnitHandle unit) { AdvancePositionTriggered(unit); }

  void AdvancePositionTriggered(UnitHandle) {
    DisableTrigger("Advance_Position_Left");
    DisableTrigger("Advance_Position_Middle");
    DisableTrigger("Advance_Position_Right");
    villageCleared = true;
    EnableAiSpells();
    for (UnitHandle u : GetUnits("second_force_[START]", "*")) SetUnitStandGuard(u, false);
  }

  bool villageCleared = false;
  bool reinforcementsNotSpawned = true;
  double Army = 24, Titan = 32;
};

}  // namespace

std::vector<LevelEntry> campaign10a_6Levels() { return {level<Campaign10a_6>("campaign10a_6")}; }

}  // namespace bs::levels::ch911
