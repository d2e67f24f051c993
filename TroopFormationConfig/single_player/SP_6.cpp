// Win over the archers: four neutral archer posts stand around a cornered force of pikemen; a player
// unit reaching a post brings its archer over. Guidance lines and target circles lead the player from
// post to post, and three warnings each show at most once. The host's own rules end the battle.
#include <algorithm>

#include "TroopFormationConfig/single_player/single_player.hpp"

namespace bs::levels::single_player {
namespace {

// triggerList holds the posts still to be won and feeds the guidance, while a set of flags decides
// which lines may still be shown. Each of the four post areas ends in activateArcherUnit(), which
// hands over the archer, strikes the post off the list and redraws the circles. The first post won
// unlocks the advice about using archers; selecting one of them then leads on to the remaining
// posts. enemyUnits is a separate tally that serves only the line about the weakened enemy.
class SP_6 final : public Level {
 public:
  SP_6() {
    define(handler::onDeployStart, &SP_6::onDeployStart);
    define(handler::onLevelStart, &SP_6::onLevelStart);
    define(handler::onCameraAnimationFinish, &SP_6::onCameraAnimationFinish);
    define(handler::onCinematicCameraEnd, &SP_6::onCinematicCameraEnd);
    define(handler::onUnitSelected, &SP_6::onUnitSelected);
    define(handler::onUnitDestroyed, &SP_6::onUnitDestroyed);
    define("onTriggerEnter_trigger_front_left", &SP_6::onTriggerEnter_trigger_front_left);
    define("onTriggerEnter_trigger_back_left", &SP_6::onTriggerEnter_trigger_back_left);
    define("onTriggerEnter_trigger_back_right", &SP_6::onTriggerEnter_trigger_back_right);
    define("onTriggerEnter_trigger_front_right", &SP_6::onTriggerEnter_trigger_front_right);
    define("onTriggerLeave_trigger_pikemen_moving", &SP_6::onTriggerLeave_trigger_pikemen_moving);
    define("onTriggerEnter_trigger_militia_attack", &SP_6::onTriggerEnter_trigger_militia_attack);
    define("activateArcherUnit", &SP_6::activateArcherUnit);
    define("removeTriggerFromTriggerList", &SP_6::removeTriggerFromTriggerList);
    define("callApproachArcherMessage", &SP_6::callApproachArcherMessage);
    define("getOtherArchersMessage", &SP_6::getOtherArchersMessage);
  }

 private:
  void say(const char* line) { ShowDialog(kGuardPortrait, line); }

  void onDeployStart() {
    SetTriggerCallbacks("trigger_front_left", &SP_6::onTriggerEnter_trigger_front_left);
    SetTriggerCallbacks("trigger_back_left", &SP_6::onTriggerEnter_trigger_back_left);
    SetTriggerCallbacks("trigger_back_right", &SP_6::onTriggerEnter_trigger_back_right);
    SetTriggerCallbacks("trigger_front_right", &SP_6::onTriggerEnter_trigger_front_right);
    // The empty Function fills the enter slot, because this area matters only when a unit leaves
    // it.
    SetTriggerCallbacks("trigger_pikemen_moving", Function(), &SP_6::onTriggerLeave_trigger_pikemen_moving);
    SetTriggerCallbacks("trigger_militia_attack", &SP_6::onTriggerEnter_trigger_militia_attack);
  }
  void onLevelStart() {
    // The list is taken once, so enemies that appear later never enter the tally in
    // onUnitDestroyed().
    enemyUnits = GetUnits("*", "*", 1).units();
    SetAlliedPlayers(0, 2);
  }
  void onCameraAnimationFinish(std::string camera) {
    if (camera == "BATTLE_START")
      say("The enemy pikemen are cornered! The archers nearby can thin their ranks from afar.");
  }
  void onCinematicCameraEnd() {
    // Later cinematic cameras are ignored, so the approach hint is queued once, 1 s after the
    // first.
    if (firstCinematicCameraShown) return;
    firstCinematicCameraShown = true;
    AddTimer(1, &SP_6::callApproachArcherMessage);
  }
  void callApproachArcherMessage() {
    say("Approach the archers and they will join our cause!");
    if (triggerList.empty()) return;  // every post already won over: nothing left to point at
    // The front is the first post not yet won, in the list's order: if front_left has already been
    // reached, the arrow points at back_left.
    ShowGuideArrowForTrigger(triggerList.front());
    AddTargetCircle(triggerList.front());
  }

  void onTriggerEnter_trigger_front_left(UnitHandle unit) { activateArcherUnit(unit, "front_left"); }
  void onTriggerEnter_trigger_back_left(UnitHandle unit) { activateArcherUnit(unit, "back_left"); }
  void onTriggerEnter_trigger_back_right(UnitHandle unit) { activateArcherUnit(unit, "back_right"); }
  void onTriggerEnter_trigger_front_right(UnitHandle unit) { activateArcherUnit(unit, "front_right"); }

  // Only the first living archer of the post changes side. A post whose archers have all fallen is
  // still counted as reached, but there is nobody to hand over.
  void activateArcherUnit(UnitHandle unit, std::string post) {
    if (unit.side() != 0) return;
    const std::string area = "trigger_" + post;
    // The post name builds both ids: "front_left" gives the area "trigger_front_left" and the
    // group "archer_front_left_[start]". Switching the area off first means a post is handled
    // once.
    DisableTrigger(area);
    const UnitHandle archer = GetUnits("archer_" + post + "_[start]").first();
    if (archer) {
      SwitchSideToPlayer(archer);
      SetUnitStandGuard(archer, true);
    }
    // The post has to leave the list before markPostsLeft() runs, or its circle would be drawn
    // again straight after the clearing.
    removeTriggerFromTriggerList(area);
    ClearTargetCircles();
    // After the first post no circles are redrawn; the others get theirs 4 s after an archer is
    // selected, or when a second post is reached.
    if (!archerUnitUnlocked) {
      say("Command the archers to attack the pikemen from range!");
      archerUnitUnlocked = true;
    } else {
      markPostsLeft();
    }
  }
  void removeTriggerFromTriggerList(std::string area) {
    auto it = std::find(triggerList.begin(), triggerList.end(), area);
    // erase() on end() is undefined, so an area that is not in the list must be left alone.
    if (it != triggerList.end()) triggerList.erase(it);
  }
  void markPostsLeft() {
    for (const std::string& area : triggerList) AddTargetCircle(area);
  }

  void onUnitSelected(UnitHandle unit) {
    if (!archerUnitUnlocked || archerUnitSelected) return;
    // The test looks for the suffix that the archer groups carry in activateArcherUnit(), in the
    // same lower case. Selections before the first post is won do not count.
    if (unit.spawnId().find("[start]") == std::string::npos) return;
    archerUnitSelected = true;
    AddTimer(4, &SP_6::getOtherArchersMessage);
  }
  void getOtherArchersMessage() {
    say("Send troops to the other archers to win them over as well!");
    markPostsLeft();
  }

  // Only the enemies on the field at level start are counted.
  void onUnitDestroyed(UnitHandle unit) {
    if (unit.side() != 1) return;
    auto it = std::find(enemyUnits.begin(), enemyUnits.end(), unit);
    if (it != enemyUnits.end()) enemyUnits.erase(it);
    // With ten enemies at level start the line comes at the seventh death, when three are left.
    // The flag is needed because the size stays at 3 or below from then on.
    if (enemyUnits.size() <= 3 && !shownFinishThemOffDialogue) {
      shownFinishThemOffDialogue = true;
      say("The enemy is weakened! Attack their exposed flanks!");
    }
  }
  void onTriggerLeave_trigger_pikemen_moving(UnitHandle unit) {
    // Leaving before an archer has been won is ignored without disabling the area, so a later move
    // can still raise the warning.
    if (unit.side() != 1 || !archerUnitUnlocked || shownPikemenMovingDialogue) return;
    shownPikemenMovingDialogue = true;
    DisableTrigger("trigger_pikemen_moving");
    say("The pikemen are moving to attack! Put the militia in front of the archers!");
  }
  void onTriggerEnter_trigger_militia_attack(UnitHandle unit) {
    // Once an archer has been selected the player has taken the advice, and the warning is no
    // longer shown.
    if (unit.side() != 0 || archerUnitSelected || shownPlayMilitiaWarningDialogue) return;
    shownPlayMilitiaWarningDialogue = true;
    DisableTrigger("trigger_militia_attack");
    say("Up close the pikemen will tear our men apart! Use the archers from afar!");
  }

  std::vector<UnitHandle> enemyUnits;
  // These names must match the "trigger_" plus post names built in activateArcherUnit(); a
  // different spelling would not be found there, and the post would keep getting a circle.
  std::vector<std::string> triggerList = {"trigger_front_left", "trigger_back_left", "trigger_back_right",
                                          "trigger_front_right"};
  // Each flag goes from false to true once and is never set back.
  bool archerUnitUnlocked = false, archerUnitSelected = false, shownFinishThemOffDialogue = false,
       shownPikemenMovingDialogue = false, shownPlayMilitiaWarningDialogue = false,
       firstCinematicCameraShown = false;
};

}  // namespace

std::vector<LevelEntry> sp6Levels() { return {level<SP_6>("SP_6")}; }

}  // namespace bs::levels::single_player
