// A spell-drop test: a target circle leads the player to "trigger1", and 7 s after the first attacker
// arrives four groups come from a shuffled list under a 45 s clock. Pick-ups follow a fixed sequence,
// one more after each cast at a growing delay; casting Lightning or PoisonCloud loses at once, and the
// ninth enemy death makes victory possible.
#include "TroopFormationConfig/prototypes/example_and_test_levels.hpp"
#include "TroopFormationConfig/shared/shuffled_batches.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels::prototypes {
namespace {

struct PickUp {
  const char* spell;
  const char* place;
};
// The pick-ups that casts lay, in order; the first two of the battle come with its cameras.
constexpr PickUp kCastPickUps[] = {
    {"PoisonCloud", "place1"}, {"Fireball", "place3"},    {"Fireball", "place2"}, {"Lightning", "place4"},
    {"Fireball", "place1"},    {"PoisonCloud", "place3"}, {"Fireball", "place2"}};

class TUL_7808 final : public Level {
 public:
  TUL_7808() {
    define(handler::onDeployStart, &TUL_7808::onDeployStart);
    define(handler::onLevelStart, &TUL_7808::onLevelStart);
    define(handler::onCameraAnimationFinish, &TUL_7808::onCameraAnimationFinish);
    define(handler::onSpellCast, &TUL_7808::onSpellCast);
    define(handler::onUnitDestroyed, &TUL_7808::onUnitDestroyed);
    define("trigger1_onTriggerEnter", &TUL_7808::trigger1_onTriggerEnter);
    define("kickoff", &TUL_7808::kickoff);
    define("onSpoilSpawned", &TUL_7808::onSpoilSpawned);
    define("SetupVictoryBar", &TUL_7808::SetupVictoryBar);
  }

 private:
  // No enemy stands on the field until the player reaches the area.
  void onDeployStart() {
    SetWinnable(false);
    AddTargetCircleWithArrow("trigger1");
  }
  void onLevelStart() {
    single_player::makeShuffledGroups(*this, {"spawn1", "spawn2", "spawn3", "spawn4"});
    SetVictoryBarEnabled(false);
  }
  void onCameraAnimationFinish(std::string cameraName) {
    if (cameraName == "CAMERA_INTRO*") {
      ShowDialogDismiss(kGuardPortrait, "TXT_SP3_1B");
      DropSpell("Lightning", 2, "place2");
    } else if (cameraName == "BATTLE_START") {
      SetTriggerCallbacks("trigger1", &TUL_7808::trigger1_onTriggerEnter);
      DropSpell("Fireball", 2, "place4");
    }
  }
  void trigger1_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    ShowDialogDismiss(kGuardPortrait, "TXT_SP3_3");
    AddTimer(7, &TUL_7808::kickoff);
    DisableTrigger("trigger1");
    ClearTargetCircles();
    ShowUIGuideArrow("StandGuardBtn");
  }
  void kickoff() {
    idioms::losingClock(*this, 45);
    SetVictoryBarEnabled(false);
    SetupVictoryBar();
    ShowDialog(kGuardPortrait, "TXT_SP3_4");
    single_player::respawnDrawn(*this, 4);
    HideUIGuideArrow("StandGuardBtn");
  }
  // The bar is set up but never shown again.
  void SetupVictoryBar() {
    SetVictoryBarType("WAVES");
    for (double marker : {3.0 / 12, 6.0 / 12, 9.0 / 12, 1.0}) AddVictoryBarMarker(marker);
  }

  // The delay is read at the cast; casts in quick succession lay the next pick-ups in turn.
  void onSpellCast(std::string spellName) {
    if (spellName == "Lightning" || spellName == "PoisonCloud") Lose();
    AddTimer(2 * dropped + 1, &TUL_7808::onSpoilSpawned);
  }
  void onSpoilSpawned() {
    if (dropped >= static_cast<int>(std::size(kCastPickUps))) return;
    const PickUp& p = kCastPickUps[dropped];
    DropSpell(p.spell, 2, p.place);
    ++dropped;
  }

  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    ++destroyed;
    if (destroyed == 3 || destroyed == 6) {
      single_player::respawnDrawn(*this, 3);
    } else if (destroyed == 9) {
      single_player::respawnDrawn(*this, 3);
      ShowDialog(kGuardPortrait, "This is the last of their army");
      SetWinnable(true);
    }
  }

  int dropped = 0;
  int destroyed = 0;
};

}  // namespace

std::vector<LevelEntry> TUL_7808Levels() { return {level<TUL_7808>("TUL_7808")}; }

}  // namespace bs::levels::prototypes
