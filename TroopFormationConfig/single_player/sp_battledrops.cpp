// A guided spell lesson: until the first enemy dies the camera is held on the skeletons, every cast
// brings a fresh Fireball and every pick-up starts the lesson again; the first death lays pick-ups,
// marks circles and brings a second wave behind a warning; the sixth makes the battle winnable.
#include "TroopFormationConfig/single_player/single_player.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels::single_player {
namespace {

// Runs a spell lesson as timers and events steered by four counters and flags. Level start drops a
// Fireball and sets cast, which lets onSpellCollected open the lesson; a cast leads through
// newspell to another Fireball while destroyed is 0. The first defender's death sets spellonce,
// which shuts the lesson, and starts the chain framecamera1, revealGroup, spawnEnemies. The last
// of these sets enemymove, without which the Charge trigger gives no order.
constexpr const char* kSpellMovie = "Media/UI/Tutorial_SpellCommands.swf";

class sp_battledrops final : public Level {
 public:
  sp_battledrops() {
    define(handler::QueueAssets, &sp_battledrops::QueueAssets);
    define(handler::onDeployStart, &sp_battledrops::onDeployStart);
    define(handler::onLevelStart, &sp_battledrops::onLevelStart);
    define(handler::onCameraAnimationFinish, &sp_battledrops::onCameraAnimationFinish);
    define(handler::createStartingTroops, &sp_battledrops::createStartingTroops);
    define(handler::onSpellCollected, &sp_battledrops::onSpellCollected);
    define(handler::onSpellCast, &sp_battledrops::onSpellCast);
    define(handler::onUnitDestroyed, &sp_battledrops::onUnitDestroyed);
    define(handler::onTalkingHeadFinish, &sp_battledrops::nothing);
    define("Standstill", &sp_battledrops::Standstill);
    define("playhandswipe", &sp_battledrops::playhandswipe);
    define("talkinghead", &sp_battledrops::talkinghead);
    define("removeText", &sp_battledrops::removeText);
    define("framecamera", &sp_battledrops::framecamera);
    define("removehighlight", &sp_battledrops::removehighlight);
    define("newspell", &sp_battledrops::newspell);
    define("framecamera1", &sp_battledrops::framecamera1);
    define("showguide", &sp_battledrops::showguide);
    define("revealGroup", &sp_battledrops::revealGroup);
    define("spawnEnemies", &sp_battledrops::spawnEnemies);
    define("enter_onTriggerEnter", &sp_battledrops::enter_onTriggerEnter);
  }

 private:
  void nothing() {}
  void QueueAssets() { QueueVFX(idioms::kWarningEffect); }
  void onDeployStart() {
    SetWinnable(false);
    EnableSelectionChange(false);
    SpawnUnits("Skeleton_Spell", Army);
    SetMultipleUnitSelectionButtonEnabled(false);
    SetAutoOrdersButtonEnabled(false);
    // Spawns nothing: with false the method returns at once, so the skeletons come from the direct
    // call above.
    createStartingTroops(false);
    // Stays off until onCameraAnimationFinish sees the intro camera end, so Fight waits for the
    // guard's line.
    SetFightButtonEnabled(false);
    TriggerLesson("BATTLE_START_CONFIRM");
  }
  void createStartingTroops(bool forPlinthInspector) {
    if (!forPlinthInspector) return;
    for (const char* g : {"Skeleton_Spell", "EnemyGroup", "EnemyGroup2"}) SpawnUnits(g, Army);
  }
  void onCameraAnimationFinish(std::string camera) {
    // An exact comparison: the asterisk is an ordinary character here, not a wildcard.
    if (camera != "CAMERA_INTRO*") return;
    ShowDialog(kGuardPortrait, "TXT_FTUE_CAMPAIGN2A_SPELL1", "BOTTOM_LEFT");
    SetFightButtonEnabled(true);
  }
  void onLevelStart() {
    idioms::losingClock(*this, 330);
    SetMultipleUnitSelectionButtonEnabled(false);
    SetWinnable(false);
    Standstill();
    EnableSelectionChange(false);
    DropSpell("Fireball", 5, "drop4");
    // Must be set before the timer below fires; with cast at 0, onSpellCollected would start
    // nothing.
    cast = 1;
    // Opens the lesson without waiting for a pick-up: movie 2 s after Fight, dialog at 2.5 s,
    // camera on pos3 at 3 s, text gone at 6.5 s.
    AddTimer(2, &sp_battledrops::onSpellCollected);
    SetTriggerCallbacks("Charge", &sp_battledrops::enter_onTriggerEnter);
  }
  void Standstill() { idioms::standstill(*this, "Skeleton_Spell", "*", 1); }
  // Run once by the level's own timer and then at every pick-up; what was picked up is not read.
  void onSpellCollected() {
    if (spellonce == 0 && cast == 1) {
      AddTimer(1, &sp_battledrops::framecamera);
      playhandswipe();
    }
    if (spellonce == 1) AddTimer(2, &sp_battledrops::removehighlight);
  }
  void playhandswipe() {
    TriggerLesson("BATTLE_SPELL_USE");
    AddTimer(0.5, &sp_battledrops::talkinghead);
    PlayTutorialMovie(kSpellMovie);
  }
  void talkinghead() {
    ShowDialogInPosition(kGuardPortrait, "TXT_SP2A_5", "TOP_LEFT");
    AddTimer(4, &sp_battledrops::removeText);
  }
  void removeText() { HideDialog(); }
  void framecamera() {
    FrameCamera("pos3");
    AddTargetCircleWithArrow("pos2");
    EnableCameraControl(false);
    EnableSelectionChange(false);
  }
  void removehighlight() { ClearTargetCircles(); }
  void onSpellCast() { AddTimer(3.5, &sp_battledrops::newspell); }
  void newspell() {
    // Read when the timer fires, not at the cast: with a cast at 10 s and the first death at 12 s,
    // the call at 13.5 s gives nothing.
    if (destroyed != 0) return;
    Standstill();
    GiveSpellImmediate("Fireball", 5);
  }
  void onUnitDestroyed(UnitHandle unit) {
    // The player's own losses bring neither the second wave nor the win any closer.
    if (!unit.defender()) return;
    ++destroyed;
    // The count grows by one a death, so testing for equality runs each branch once. With the
    // first death at t, the pick-ups come at t+1 s, circles and warning at t+3 s, the second wave
    // at t+4 s and ReturnCamera at t+5.5 s.
    if (destroyed == 1) {
      CloseTutorialMovie(kSpellMovie);
      ClearTargetCircles();
      AddTimer(1, &sp_battledrops::framecamera1);
      spellonce = 1;
      SetMultipleUnitSelectionButtonEnabled(true);
    } else if (destroyed == 6) {
      SetWinnable(true);
    }
  }
  void framecamera1() {
    for (const char* at : {"drop1", "drop2", "drop3", "drop5"}) DropSpell("Fireball", 5, at);
    AddTimer(2, &sp_battledrops::showguide);
    EnableSelectionChange(true);
    EnableCameraControl(false);
    AddTimer(2, &sp_battledrops::revealGroup);
  }
  void showguide() {
    AddTargetCircle("circle1");
    AddTargetCircle("circle2");
    AddTimer(2.5, ReturnCamera);
  }
  void revealGroup() {
    idioms::warn(*this, {"vfx1", "vfx2", "vfx3", "vfx4", "vfx5"});
    AddTimer(1, &sp_battledrops::spawnEnemies);
  }
  void spawnEnemies() {
    // An attacker's entry before this point is not stored; the charge order waits for the next
    // entry.
    enemymove = 1;
    SpawnUnits("EnemyGroup", Army);
    SpawnUnits("EnemyGroup2", Army);
  }
  // Never disabled: every attacker that enters repeats the charge order.
  void enter_onTriggerEnter(UnitHandle unit) {
    if (unit.attacker() && enemymove == 1) GiveNamedUnitMoveOrder("EnemyGroup", "pos3");
  }

  double Army = 1;
  int destroyed = 0, cast = 0, spellonce = 0, enemymove = 0;
};

}  // namespace

std::vector<LevelEntry> spBattledropsLevels() { return {level<sp_battledrops>("sp_battledrops")}; }

}  // namespace bs::levels::single_player
