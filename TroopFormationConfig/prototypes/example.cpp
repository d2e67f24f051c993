// A castle-level table, an endless random fireball rain that hurts both sides, and a one-shot trap.
#include "TroopFormationConfig/prototypes/example_and_test_levels.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels::prototypes {
namespace {

// Scales a small battle to the player's castle level and keeps a fireball rain going from
// deployment on. The rain hands its own method to rainOnce as the one to call next, so each round
// leads to another. The levels must be set before the first round, which reads SpellLevel.
constexpr idioms::SpellRain kFireballs = {
    .spell = "Fireball", .prefix = "strikes", .locators = 7, .longestDelay = 8};

class example final : public Level {
 public:
  example() {
    define(handler::onDeployStart, &example::onDeployStart);
    define(handler::onLevelStart, &example::onLevelStart);
    define(handler::onCameraAnimationFinish, &example::onCameraAnimationFinish);
    define("trigger1_onTriggerEnter", &example::trigger1_onTriggerEnter);
    define("raininghell", &example::raininghell);
  }

 private:
  void onDeployStart() {
    Rank = GetPlayerCastleLevel();
    if (Rank <= 3) {
      Army = 1;
      SpellLevel = 1;
    } else {
      // Castle level 4 gives Army 1 and SpellLevel 2, level 10 gives 7 and 8; the branch above
      // keeps both from falling below 1.
      Army = Rank - 3;
      SpellLevel = Rank - 2;
    }
    SpawnUnits("start", Army);
    raininghell();
    SetTriggerCallbacks("trigger1", &example::trigger1_onTriggerEnter);
  }
  void onLevelStart() {}
  void raininghell() { idioms::rainOnce(*this, kFireballs, SpellLevel, &example::raininghell); }
  void onCameraAnimationFinish(std::string cameraName) {
    if (cameraName == "CAMERA_INTRO*") ShowDialog(kGuardPortrait, "generic text will go here");
  }
  void trigger1_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    DisableTrigger("trigger1");
    SpawnUnits("spawn2", Army);
    ShowDialog(kGuardPortrait, "TXT_C51_2");
  }

  double SpellLevel = 0, Army = 0, Rank = 0;
};

}  // namespace

std::vector<LevelEntry> exampleLevels() { return {level<example>("example")}; }

}  // namespace bs::levels::prototypes
