// An endless enemy lightning rain over a standing force with its titan, from the deploy phase on; a
// ritual raises a zombie group 60 s into the battle or at the first attacker in "raise_dead".
#include "TroopFormationConfig/campaign/chapter9_11/common.hpp"
#include "TroopFormationConfig/campaign/chapter9_11/one_offs.hpp"

namespace bs::levels::ch911 {
namespace {

// Cast by the defenders' side.
constexpr idioms::SpellRain kLightning = {
    .spell = "Lightning", .prefix = "lightning", .locators = 6, .side = 1, .longestDelay = 5};

class Campaign9a_4 final : public Level {
 public:
  Campaign9a_4() {
    define(handler::QueueAssets, &Campaign9a_4::QueueAssets);
    define(handler::onDeployStart, &Campaign9a_4::onDeployStart);
    define(handler::onLevelStart, &Campaign9a_4::onLevelStart);
    define(handler::createStartingTroops, &Campaign9a_4::createStartingTroops);
    define("raise_dead_onTriggerEnter", &Campaign9a_4::raise_dead_onTriggerEnter);
    define("raise_dead", &Campaign9a_4::raise_dead);
    define("raininghell", &Campaign9a_4::raininghell);
  }

 private:
  void QueueAssets() {
    QueueVFX("ElderStone_EnergyProp");
    QueueVFX("ElderStone_EnergyPropStones");
  }

  void onDeployStart() {
    SpawnUnits("Enemy", Army);
    SpawnUnits("Titan", Titan);
    SetTriggerCallbacks("raise_dead", &Campaign9a_4::raise_dead_onTriggerEnter, nil);
    raininghell();
  }

  void onLevelStart() { AddTimer(60, &Campaign9a_4::raise_dead); }

  void raise_dead_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    raise_dead();
    DisableTrigger("raise_dead");
  }

  // Once per battle, whichever of the clock and the area comes first.
  void raise_dead() {
    if (raise_happen) return;
    PlayVFX("ElderStone_EnergyProp", "vfx_zone1");
    for (const char* at : {"vfx_zone2", "vfx_zone3", "vfx_zone4", "vfx_zone5"})
      PlayVFX("ElderStone_EnergyPropStones", at);
    SpawnUnits("zombie", Army1);
    raise_happen = true;
  }

  void raininghell() { idioms::rainOnce(*this, kLightning, 1, &Campaign9a_4::raininghell); }

  void createStartingTroops(Value forPlinthInspector) {
    if (!previewing(forPlinthInspector)) return;
    SpawnUnits("Enemy", Army);
    SpawnUnits("Titan", Titan);
    SpawnUnits("zombie", Army1);
  }

  bool raise_happen = false;
  int Army = 21;
  int Army1 = 21;
  int Titan = 28;
};

}  // namespace

std::vector<LevelEntry> campaign9a_4Levels() { return {level<Campaign9a_4>("campaign9a_4")}; }

}  // namespace bs::levels::ch911
