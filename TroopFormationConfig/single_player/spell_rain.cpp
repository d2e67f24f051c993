// Battles under an endless rain of spells cast by a side of their own, so that they hurt both armies:
// from deploy on, a spell at a randomly chosen strike locator, then a random pause of whole seconds.
// The members differ in the spell, the locators, the pause and the groups; one takes its levels from
// the castle level and has no preview.
#include "TroopFormationConfig/single_player/single_player.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels::single_player {
namespace {

struct SpellRainRow {
  const char* spell = "Lightning";
  double spellLevel = 16, army = 20;
  bool castleTable = false;  // SpellLevel and Army from the castle level, read at deploy
  const char* strikePrefix = "strikes";
  int strikes = 7;
  int longestPause = 4;
  std::vector<const char*> groups = {"1"};
  const char* openingKey = "TXT_C5M1_1";  // none: the intro camera's end shows nothing
  bool preview = true;                    // the level defines createStartingTroops
};

class SpellRain final : public Level {
 public:
  explicit SpellRain(SpellRainRow row) : row_(std::move(row)), SpellLevel(row_.spellLevel), Army(row_.army) {
    define(handler::onDeployStart, &SpellRain::onDeployStart);
    if (row_.preview) define(handler::createStartingTroops, &SpellRain::createStartingTroops);
    define(handler::onCameraAnimationFinish, &SpellRain::onCameraAnimationFinish);
    define(handler::onLevelStart, &SpellRain::onLevelStart);
    define(handler::onUnitDestroyed, &SpellRain::onUnitDestroyed);
    define("raininghell", &SpellRain::raininghell);
  }

 private:
  void onDeployStart() {
    if (row_.castleTable) {
      Rank = GetPlayerCastleLevel();
      SpellLevel = Army = idioms::usualLevel(Rank);
    }
    if (row_.preview)
      createStartingTroops(false);
    else
      spawnGroups();
    raininghell();
  }
  // The same groups with the flag set or not: nothing arrives later.
  void createStartingTroops(bool /*forPlinthInspector*/) { spawnGroups(); }
  void spawnGroups() {
    for (const char* g : row_.groups) SpawnUnits(g, Army);
  }
  void raininghell() {
    idioms::rainOnce(*this, {row_.spell, row_.strikePrefix, row_.strikes, 3, row_.longestPause}, SpellLevel,
                     &SpellRain::raininghell);
  }
  void onCameraAnimationFinish(std::string camera) {
    if (row_.openingKey && camera == "CAMERA_INTRO*") ShowDialogDismiss(kGuardPortrait, row_.openingKey);
  }
  void onLevelStart() {}
  void onUnitDestroyed(UnitHandle unit) {
    if (unit.defender()) ++destroyed;
  }

  const SpellRainRow row_;
  double SpellLevel, Army, Rank = 0;
  int destroyed = 0;
};

}  // namespace

std::vector<LevelEntry> spellRainLevels() {
  return {
      level<SpellRain>("SP_5_1", SpellRainRow{}),
      level<SpellRain>("SP_5_2", SpellRainRow{.spell = "PoisonCloud",
                                              .army = 21,
                                              .strikePrefix = "strike",
                                              .strikes = 6,
                                              .longestPause = 10,
                                              .openingKey = "TXT_C5M2_2"}),
      level<SpellRain>("SP_5_3", SpellRainRow{.spell = "Fireball",
                                              .spellLevel = 0,
                                              .army = 0,
                                              .castleTable = true,
                                              .strikePrefix = "strike",
                                              .strikes = 8,
                                              .longestPause = 10,
                                              .groups = {"spawn1", "spawn2", "spawn3"},
                                              .openingKey = nullptr,
                                              .preview = false}),
  };
}

}  // namespace bs::levels::single_player
