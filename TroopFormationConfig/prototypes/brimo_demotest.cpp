// The small spell show: six spells in the player's hand, the enemy casting none, one area that brings
// the skeletons, and the host's victory back from the fifteenth enemy death.
#include "TroopFormationConfig/prototypes/wave_prototypes.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels::prototypes {

namespace {

using idioms::Hud;

class brimo_demotest final : public Level {
 public:
  brimo_demotest() {
    define(handler::onDeployStart, &brimo_demotest::onDeployStart);
    define(handler::createStartingTroops, &brimo_demotest::createStartingTroops);
    define(handler::onLevelStart, &brimo_demotest::onLevelStart);
    define(handler::onUnitDestroyed, &brimo_demotest::onUnitDestroyed);
    define("attack_onTriggerEnter", &brimo_demotest::attack_onTriggerEnter);
  }

 private:
  void onDeployStart() {
    createStartingTroops(false);
    SetWinnable(false);
    idioms::setHud(*this, {Hud::AutoOrders, Hud::Fight, Hud::MultipleSelection}, true);
  }
  // The skeletons come at the map's own level, in the battle as in the preview.
  void createStartingTroops(Value forPlinthInspector) {
    if (forPlinthInspector.truthy()) SpawnUnits("skelspawn");
  }

  void onLevelStart() {
    DisableAiSpells();
    for (const char* spell : {"Fireball", "Freeze", "Lightning"})
      for (int k = 0; k < 2; ++k) GiveSpellImmediate(spell, 25);
    SetTriggerCallbacks("TriggerSpawns", &brimo_demotest::attack_onTriggerEnter);
  }

  void attack_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    DisableTrigger("TriggerSpawns");
    SpawnUnits("skelspawn");
  }

  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    if (++destroyed == 15) SetWinnable(true);
  }

  int destroyed = 0;
};

}  // namespace

std::vector<LevelEntry> brimo_demotestLevels() { return {level<brimo_demotest>("brimo_demotest")}; }

}  // namespace bs::levels::prototypes
