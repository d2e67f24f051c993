// An early first-battle walk-through: select, move, attack, free the hero at the Staff of Power and
// cast the Apocalypse. A phase number and the closing of message boxes drive it; the level replaces
// the library's Tul_MessageBoxFinished with its own, which takes no argument.
#include "TroopFormationConfig/kinds.hpp"
#include "TroopFormationConfig/tutorials/registry.hpp"

namespace bs::levels::tutorials {

namespace {

// Handlers advance a scripted battle by sharing a few integers: `phase` picks the order to prompt,
// `destroyed` counts defender deaths, and the remaining flags gate the camera box and the ending.
// The phase moves from 0 to 4 through a closed message box, the Trigger1 area, the first counted
// kill and the staff's trigger, and it never goes back. Selecting a unit repeats the prompt of the
// current phase. Entering Endgame in phase 4 then arms the spell cast that wins.
constexpr const char* kHeroPortrait = "Portraits/PaladdinHero";

class Tutorial final : public Level {
 public:
  Tutorial() {
    define(handler::onDeployStart, &Tutorial::onDeployStart);
    define(handler::onLevelStart, &Tutorial::onLevelStart);
    define(handler::Tul_MessageBoxFinished, &Tutorial::Tul_MessageBoxFinished);
    define(handler::onUnitSelected, &Tutorial::onUnitSelected);
    define(handler::onUnitDeselected, &Tutorial::onUnitDeselected);
    define(handler::onUnitDestroyed, &Tutorial::onUnitDestroyed);
    define(handler::onSpellCast, &Tutorial::onSpellCast);
  }

 private:
  void onDeployStart() {
    ShowMessageBox(
        "Many years ago...",
        "An Epic battle was fought, a battle that would change the landscape forever... \n\n\n\n Please "
        "press FIGHT to continue");
  }

  // Any box closing in phase 0 starts the walk-through; later boxes change nothing.
  void Tul_MessageBoxFinished() {
    if (phase != 0) return;
    // Set before the selection is forced, so an `onUnitSelected` that follows finds phase 1 and
    // prompts the move to Trigger1.
    phase = 1;
    ForceSelectAlly(GetUnits("*", "*", 0).first());
  }

  void onLevelStart() {
    SetMinimalUI();
    ShowMessageBox(
        "Intro",
        "One Hero held the key to bringing peace across the land. \n\n A peace that would unite the "
        "clans and put an end to Rediruzu the Fallen's brutal reign...");
    PlayCameraAnimation("TUTORIAL_CAM");
    // Nothing in this class turns this back on; the win comes from `WinSilently` in `onSpellCast`.
    SetWinnable(false);
    SetCinematicTimeout(-1);
    SetTriggerCallbacks("Endgame", &Tutorial::Endgame_onTriggerEnter);
    SetTriggerCallbacks("Trigger1", &Tutorial::Trigger1_onTriggerEnter);
    SetTriggerCallbacks("StaffofPower", &Tutorial::StaffofPower_onTriggerEnter);
    SetTriggerCallbacks("Camerabox", &Tutorial::Camerabox_onTriggerEnter);
    // The two armies of the battle in the valley stand frozen until the hero is freed.
    for (UnitHandle u : GetUnits("*", "*", 2)) SetUnitStandGuard(u, true);
    for (UnitHandle u : GetUnits("*", "*", 3)) SetUnitStandGuard(u, true);
  }

  // Keeps a unit selected through phases 0 and 1; from phase 2 on the player may deselect freely.
  void onUnitDeselected() {
    if (phase < 2) ForceSelectAlly(GetUnits("*", "*", 0).first());
  }

  void onUnitSelected(UnitHandle) { prompt(); }

  // The prompt of the current phase.
  void prompt() {
    switch (phase) {
      case 1:
        ForceGiveMoveOrder("Trigger1");
        break;
      case 2:
        ForceGiveAttack();
        break;
      case 3:
        ForceGiveMoveOrder("StaffofPower");
        break;
      case 4:
        ForceGiveMoveOrder("Endgame");
        break;
      default:
        break;
    }
  }

  void caption(double delay, const char* text, const char* note) { AddTimer(delay, SetTutorial, text, note); }

  // The phase check makes this act once, since the phase leaves 1 here and never returns to it.
  void Trigger1_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker() || phase != 1) return;
    caption(0, "Enemy forces have appeared ahead!", "this popup at 0 second");
    caption(4, "Drag from a unit to the enemy to attack them.", "this popup at 3 second");
    SpawnUnits("killsingle");
    phase = 2;
    ForceGiveAttack();
  }

  // Counts defenders only, in every phase. The first kill in phase 2 brings the next group and
  // moves to phase 3, so that block cannot run twice.
  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    ++destroyed;
    if (phase == 2) {
      caption(0, "More units are approaching!", "this popup at 0 second");
      caption(4, "Command your unit to attack them!", "this popup at 3 second");
      SpawnUnits("killmultiple");
      ForceGiveAttack();
      phase = 3;
    }
    // The count includes the kill that ended phase 2: if that was the first, two more reach 3.
    // Equality with a count that rises by one makes this step and the one at 13 fire once each,
    // whatever the phase.
    if (destroyed == 3) {
      caption(0, "Grab the Staff or Power before the skeletons do!", "this popup at 3 second");
      SpawnUnits("spawn4");
      ForceGiveMoveOrder("StaffofPower");
    }
    if (destroyed == 13) {
      caption(0, "Get to the battle and destroy Rediruzu!", "this popup at 0 second");
      ForceGiveMoveOrder("Endgame");
    }
  }

  // Serves two visits. Before the hero is freed, the first attacker to enter gets the plea and
  // later ones are ignored, but the trigger stays enabled. Once `freyaspawned` is 1, the next
  // entry releases both armies and disables the trigger.
  void Camerabox_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    if (freyaspawned == 0) {
      if (playonce != 0) return;
      ShowDialog("Freya", "Free me from these bonds! Rediruzu will destroy you if you go alone!");
      ShowGuideArrowForTrigger("StaffofPower");
      RespawnUnits("spawn4");
      playonce = 1;
      return;
    }
    RespawnUnits("spawn5");
    RespawnUnits("spawn6");
    ShowDialog(
        "Tutorial",
        "You can rotate the camera to get a better view of the canyon \n\n Use two fingers and turn them "
        "clockwise or anti-clockwise to rotate your view");
    DisableTrigger("Camerabox");
    for (UnitHandle u : GetUnits("*", "*", 2)) SetUnitStandGuard(u, false);
    for (UnitHandle u : GetUnits("*", "*", 3)) SetUnitStandGuard(u, false);
    ShowGuideArrowForTrigger("Endgame");
  }

  // Has no phase check, so an attacker arriving early jumps straight to phase 4, after which the
  // Trigger1 and first-kill steps no longer act.
  void StaffofPower_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    ShowDialog(kHeroPortrait, "FREE! Free at last...\nI sense a battle raging across this land...");
    ShowDialog(kHeroPortrait,
               "We must use the Staff of Power to defeat Rediruzu and put a stop to all this bloodshed");
    DisableTrigger("StaffofPower");
    SpawnUnits("Hero");
    DropSpell("Apocalypse", 1, "StaffofPower");
    phase = 4;
    freyaspawned = 1;
  }

  // Ignored until the staff has been reached. Setting `finish` here is what lets the spell count,
  // so an Apocalypse cast earlier wins nothing.
  void Endgame_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker() || phase != 4) return;
    SetTroopAndSpellSelectorEnabled(true);
    finish = 1;
  }

  // The only way this battle is won.
  void onSpellCast(const std::string& spellName, double) {
    if (spellName != "Apocalypse" || finish != 1) return;
    PlaySwfMovie("Media/UI/IntroCinematic.swf");
    WinSilently();
  }

  // 0 waits for a message box to close, 1 is the move to Trigger1, 2 the attack, 3 the walk to the
  // staff and 4 the walk to Endgame.
  int phase = 0;
  int destroyed = 0;
  int freyaspawned = 0;
  int playonce = 0;
  int finish = 0;
};

}  // namespace

std::vector<LevelEntry> tutorialLevels() { return {level<Tutorial>("Tutorial")}; }

}  // namespace bs::levels::tutorials
