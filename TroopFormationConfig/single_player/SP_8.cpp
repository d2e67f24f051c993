// Survive until help comes: after 40 s, or as soon as the starting army is down to two units, the
// reinforcements button is offered once; pressing it brings a group behind the enemy. The host's own
// rules end the battle.
#include <algorithm>

#include "TroopFormationConfig/single_player/single_player.hpp"

namespace bs::levels::single_player {
namespace {

class SP_8 final : public Level {
 public:
  SP_8() {
    define(handler::onLevelStart, &SP_8::onLevelStart);
    define(handler::onCameraAnimationFinish, &SP_8::onCameraAnimationFinish);
    define(handler::onUnitDestroyed, &SP_8::onUnitDestroyed);
    define(handler::onScriptedReinforce, &SP_8::onScriptedReinforce);
    define("reinforcementCountdown", &SP_8::reinforcementCountdown);
    define("activateReinforcementButton", &SP_8::activateReinforcementButton);
    define("ReinforcementDialogFinished", &SP_8::ReinforcementDialogFinished);
    define("ReinforcementsDeployedDialogFinished", &SP_8::ReinforcementsDeployedDialogFinished);
  }

 private:
  void onLevelStart() {
    playerUnits = GetUnits("*", "*", 0).units();
    AddTimer(40, &SP_8::reinforcementCountdown);
    SetScriptedReinforcementsEnabled(false);
  }
  void onCameraAnimationFinish(std::string camera) {
    if (camera == "BATTLE_START")
      ShowDialog(kGuardPortrait,
                 "Reinforcements are on the way! Our army only needs to survive until they arrive.");
  }
  // Only the units of the starting army count towards the two-unit rule.
  void onUnitDestroyed(UnitHandle unit) {
    if (unit.side() != 0) return;
    auto it = std::find(playerUnits.begin(), playerUnits.end(), unit);
    if (it != playerUnits.end()) playerUnits.erase(it);
    if (playerUnits.size() <= 2) activateReinforcementButton();
  }
  void reinforcementCountdown() { activateReinforcementButton(); }
  void activateReinforcementButton() {
    if (reinforcementsButtonShown) return;
    reinforcementsButtonShown = true;
    ShowDialog(kGuardPortrait, "The reinforcements have arrived! Call them in when you are ready.");
    ReinforcementDialogFinished();
  }
  void ReinforcementDialogFinished() {
    SetScriptedReinforcementsEnabled(true);
    ShowUIGuideArrow("ReinforceBtn");
  }
  void onScriptedReinforce() {
    if (reinforcementsButtonActivated) return;
    reinforcementsButtonActivated = true;
    SpawnUnits("reinforcements");
    SetScriptedReinforcementsEnabled(false);
    HideUIGuideArrow("ReinforceBtn");
    ShowDialog(kGuardPortrait,
               "Our reinforcements are coming out of the trees behind the enemy, ready to attack their rear "
               "on your command!",
               toValue(&SP_8::ReinforcementsDeployedDialogFinished));
  }
  void ReinforcementsDeployedDialogFinished() { ShowGuideArrowForTrigger("ReinforcementMarkerTrigger"); }

  std::vector<UnitHandle> playerUnits;
  bool reinforcementsButtonShown = false, reinforcementsButtonActivated = false;
};

}  // namespace

std::vector<LevelEntry> sp8Levels() { return {level<SP_8>("SP_8")}; }

}  // namespace bs::levels::single_player
