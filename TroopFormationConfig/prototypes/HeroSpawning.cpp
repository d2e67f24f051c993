// An enemy hero's entrance under an endless lightning rain on both sides: the enemies stand held
// until a unit walks into "trigger1", the third enemy death brings the hero and its army group by
// group while it lives, and 3 s after it falls a blast strikes every enemy still standing.
#include "TroopFormationConfig/prototypes/example_and_test_levels.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels::prototypes {
namespace {

constexpr const char* kBrendon = "talkingheads/full/brendon";
constexpr idioms::SpellRain kLightning = {
    .spell = "Lightning", .prefix = "strikes", .locators = 7, .longestDelay = 8};

class HeroSpawning final : public Level {
 public:
  HeroSpawning() {
    define(handler::onDeployStart, &HeroSpawning::onDeployStart);
    define(handler::onLevelStart, &HeroSpawning::onLevelStart);
    define(handler::onUnitDestroyed, &HeroSpawning::onUnitDestroyed);
    define(handler::createStartingTroops, &HeroSpawning::createStartingTroops);
    define("raininghell", &HeroSpawning::raininghell);
    define("stopdefender", &HeroSpawning::stopdefender);
    define("startdefender", &HeroSpawning::startdefender);
    define("trigger1_onTriggerEnter", &HeroSpawning::trigger1_onTriggerEnter);
    define("makearmy", &HeroSpawning::makearmy);
    define("makearmy2", &HeroSpawning::makearmy2);
    define("makearmy3", &HeroSpawning::makearmy3);
    define("makearmy4", &HeroSpawning::makearmy4);
    define("WinConditionMet", &HeroSpawning::WinConditionMet);
    define("removeText", &HeroSpawning::removeText);
  }

 private:
  void onDeployStart() {
    createStartingTroops(false);
    raininghell();
    SetFightButtonEnabled(true);
  }
  void raininghell() { idioms::rainOnce(*this, kLightning, SpellLevel, &HeroSpawning::raininghell); }

  void onLevelStart() {
    stopdefender();
    SetTriggerCallbacks("trigger1", &HeroSpawning::trigger1_onTriggerEnter);
  }
  void holdDefenders(bool on) {
    for (UnitHandle u : GetUnits("*", "*", 1)) SetUnitStandGuard(u, on);
  }
  void stopdefender() { holdDefenders(true); }
  void startdefender() { holdDefenders(false); }
  // The first unit of either side releases every enemy then on the field.
  void trigger1_onTriggerEnter(UnitHandle) {
    startdefender();
    DisableTrigger("trigger1");
  }

  void onUnitDestroyed(UnitHandle unit) {
    if (unit.defender()) {
      ++destroyed;
      if (destroyed == 3) {
        SpawnUnits("EvilHero", Titan);
        spawned = true;
        ShowDialog(kBrendon, "TXT_HEROSPAWNING_2");
        AddTimer(4, &HeroSpawning::removeText);
        AddTimer(3, &HeroSpawning::makearmy);
      }
    }
    if (unit.spawnId() == "EvilHero" && spawned) {
      notdead = true;
      AddTimer(3, &HeroSpawning::WinConditionMet);
      ShowDialog(kBrendon, "TXT_HEROSPAWNING_3");
      AddTimer(4, &HeroSpawning::removeText);
    }
  }

  // The hero's army, one group every 5 s while the hero lives; a step that finds it fallen ends the
  // chain.
  void makearmy() {
    if (notdead) return;
    SpawnUnits("rand1", Army);
    AddTimer(5, &HeroSpawning::makearmy2);
  }
  void makearmy2() {
    if (notdead) return;
    SpawnUnits("rand2", Army);
    AddTimer(5, &HeroSpawning::makearmy3);
  }
  void makearmy3() {
    if (notdead) return;
    SpawnUnits("rand3", Army);
    AddTimer(5, &HeroSpawning::makearmy4);
  }
  void makearmy4() {
    if (notdead) return;
    RespawnUnits("rand4", Army);
  }

  void WinConditionMet() {
    for (UnitHandle u : GetUnits("*", "*", 1)) RadialDamageUnit(u, 100, 100, 4);
  }
  void removeText() { HideDialog(); }

  void createStartingTroops(bool forPlinthInspector) {
    SpawnUnits("start", Army);
    if (!forPlinthInspector) return;
    SpawnUnits("start", Army);
    SpawnUnits("EvilHero", Titan);
    for (const char* g : {"rand1", "rand2", "rand3", "rand4"}) SpawnUnits(g, Army);
  }

  double Army = 17;
  double Titan = 25;
  double SpellLevel = 13;
  int destroyed = 0;
  bool spawned = false;
  bool notdead = false;  // despite its name: true once the hero has died
};

}  // namespace

std::vector<LevelEntry> HeroSpawningLevels() { return {level<HeroSpawning>("HeroSpawning")}; }

}  // namespace bs::levels::prototypes
