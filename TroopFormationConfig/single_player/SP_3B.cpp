// Choose the route past an enemy that stands still: the bad route sets it on the player at once, the
// correct one surprises it and lets it react only 30 s later. Only the first route entered counts.
#include "TroopFormationConfig/single_player/single_player.hpp"

namespace bs::levels::single_player {
namespace {

// Both routes end in the same release of the stand-guard order and differ in when it comes.
// onLevelStart() puts the enemy on guard, a route area is entered, and SetEnemyStandGuard(false)
// follows either directly or through ArmyReactTimer(). DisableEverything() closes both areas
// whichever was entered, so one choice excludes the other.
class SP_3B final : public Level {
 public:
  SP_3B() {
    define(handler::onDeployStart, &SP_3B::onDeployStart);
    define(handler::onLevelStart, &SP_3B::onLevelStart);
    define(handler::onCameraAnimationFinish, &SP_3B::onCameraAnimationFinish);
    define("TriggerEnter_TriggerBadRoute", &SP_3B::TriggerEnter_TriggerBadRoute);
    define("TriggerEnter_TriggerCorrectRoute", &SP_3B::TriggerEnter_TriggerCorrectRoute);
    define("SetEnemyStandGuard", &SP_3B::SetEnemyStandGuard);
    define("ArmyReactTimer", &SP_3B::ArmyReactTimer);
    define("DisableEverything", &SP_3B::DisableEverything);
  }

 private:
  void onDeployStart() {
    SetTriggerCallbacks("Trigger_BadRoute", &SP_3B::TriggerEnter_TriggerBadRoute);
    SetTriggerCallbacks("Trigger_CorrectRoute", &SP_3B::TriggerEnter_TriggerCorrectRoute);
  }
  void onCameraAnimationFinish(std::string camera) {
    // The star is compared literally: == needs the whole string to match, so it is no wildcard
    // here.
    if (camera == "CAMERA_INTRO*") {
      ShowDialogDismiss(kGuardPortrait,
                        "The enemy has not noticed our army yet.\nAttack their archers from behind!");
    } else if (camera == "BATTLE_START") {
      AddTargetCircle("Trigger_CorrectRoute");
      ShowGuideArrowForTrigger("Trigger_CorrectRoute");
    }
  }
  void onLevelStart() {
    SetBattleTimeoutTime(180);
    SetEnemyStandGuard(true);
  }
  void SetEnemyStandGuard(bool on) {
    // The units are looked up afresh on each call, so a release goes to those GetUnits() returns
    // at that moment, not to a list kept from level start.
    for (UnitHandle u : GetUnits("*", "*", 1)) SetUnitStandGuard(u, on);
  }
  void TriggerEnter_TriggerBadRoute(UnitHandle unit) {
    if (!unit.attacker()) return;
    ShowDialog(kGuardPortrait, "They've seen us!");
    SetEnemyStandGuard(false);
    DisableEverything();
  }
  void TriggerEnter_TriggerCorrectRoute(UnitHandle unit) {
    if (!unit.attacker()) return;
    ShowDialog(kGuardPortrait, "We have taken the enemy by surprise! Attack the archers first!");
    // Entered 40 s into the battle, this route frees the enemy at 70 s; entered after 150 s, the
    // release would fall past the 180 s limit set in onLevelStart().
    AddTimer(30, &SP_3B::ArmyReactTimer);
    DisableEverything();
  }
  void ArmyReactTimer() { SetEnemyStandGuard(false); }
  void DisableEverything() {
    DisableTrigger("Trigger_BadRoute");
    DisableTrigger("Trigger_CorrectRoute");
    ClearTargetCircles();
  }
};

}  // namespace

std::vector<LevelEntry> sp3BLevels() { return {level<SP_3B>("SP_3B")}; }

}  // namespace bs::levels::single_player
