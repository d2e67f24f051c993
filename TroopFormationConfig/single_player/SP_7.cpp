// Hold the choke point: enemy groups come at kill counts; every loss of a player unit offers the
// reinforcements button, which brings one blocking group per press, three in all. An enemy getting
// through the gap fails the mission once its line has closed.
#include "TroopFormationConfig/single_player/single_player.hpp"

namespace bs::levels::single_player {
namespace {

constexpr const char* kThroughTheGap = "The enemy has got through the gap! We have failed!";

class SP_7 final : public Level {
 public:
  SP_7() {
    define(handler::onLevelStart, &SP_7::onLevelStart);
    define(handler::onScriptedReinforce, &SP_7::onScriptedReinforce);
    define(handler::onCameraAnimationFinish, &SP_7::onCameraAnimationFinish);
    define(handler::onUnitDestroyed, &SP_7::onUnitDestroyed);
    define(handler::onTalkingHeadFinish, &SP_7::onTalkingHeadFinish);
    define(handler::Tul_MessageBoxFinished, &SP_7::Tul_MessageBoxFinished);
    define("failtrigger_onTriggerEnter", &SP_7::failtrigger_onTriggerEnter);
    define("failmission", &SP_7::failmission);
  }

 private:
  void onLevelStart() {
    SetVictoryBarEnabled(false);
    SetTriggerCallbacks("failtrigger", &SP_7::failtrigger_onTriggerEnter);
  }
  void onCameraAnimationFinish(std::string camera) {
    if (camera == "BATTLE_START")
      ShowDialog(kGuardPortrait,
                 "Keep the enemy from advancing past the choke point! Expect a hard fight with "
                 "casualties.");
  }
  void onUnitDestroyed(UnitHandle unit) {
    if (unit.defender()) {
      ++enemydown;
      if (enemydown == 1)
        SpawnUnits("spawn1");
      else if (enemydown == 3 || enemydown == 4)
        RespawnUnits("spawn1");
    }
    if (unit.attacker()) {
      ++killed;
      SetScriptedReinforcementsEnabled(true);
      ShowUIGuideArrow("ReinforceBtn");
      if (killed <= 2)
        ShowDialog(kGuardPortrait, "Call in the reinforcements to hold back the skeletal hordes!");
    }
  }
  void onScriptedReinforce() {
    if (counter > 3) return;
    RespawnUnits("blocker" + std::to_string(counter));
    ++counter;
    SetScriptedReinforcementsEnabled(false);
    HideUIGuideArrow("ReinforceBtn");
  }
  void failtrigger_onTriggerEnter(UnitHandle unit) {
    if (!unit.defender() || once == 1) return;
    phase = 1;
    once = 1;
    ShowDialog(kGuardPortrait, kThroughTheGap);
  }
  // The defeat follows the failure line's close. The line is a talking head, and the host does not
  // call Tul_MessageBoxFinished when a talking head closes (only a message box's close does), so the
  // defeat comes from the level's own handler for the line's end, onTalkingHeadFinish. This
  // Tul_MessageBoxFinished is kept for a host that reports that close as a box finishing; `lost`
  // makes sure the battle is lost once either way.
  void Tul_MessageBoxFinished() {
    if (phase == 1) failmission();
  }
  void onTalkingHeadFinish(std::string text) {
    if (phase == 1 && text == kThroughTheGap) failmission();
  }
  void failmission() {
    if (lost) return;
    lost = true;
    Lose();
  }

  int counter = 1, enemydown = 0, killed = 0, phase = 0, once = 0;
  bool lost = false;
};

}  // namespace

std::vector<LevelEntry> sp7Levels() { return {level<SP_7>("SP_7")}; }

}  // namespace bs::levels::single_player
