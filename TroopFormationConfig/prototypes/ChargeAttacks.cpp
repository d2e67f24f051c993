// A charge prototype: a militia group, and four more groups respawned at the first, third and fifth
// enemy deaths; the host's own rules decide the battle.
#include "TroopFormationConfig/prototypes/example_and_test_levels.hpp"

namespace bs::levels::prototypes {
namespace {

class ChargeAttacks final : public Level {
 public:
  ChargeAttacks() {
    define(handler::onDeployStart, &ChargeAttacks::onDeployStart);
    define(handler::onUnitDestroyed, &ChargeAttacks::onUnitDestroyed);
    define(handler::createStartingTroops, &ChargeAttacks::createStartingTroops);
  }

 private:
  void onDeployStart() { createStartingTroops(false); }
  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    ++destroyed;
    if (destroyed == 1) {
      RespawnUnits("rand1", Army1);
      RespawnUnits("rand4", Army1);
    } else if (destroyed == 3) {
      RespawnUnits("rand3", Army1);
    } else if (destroyed == 5) {
      RespawnUnits("rand2", Army1);
    }
  }
  void createStartingTroops(bool forPlinthInspector) {
    Army = 6;
    SpawnUnits("militia1", Army);
    if (!forPlinthInspector) return;
    SpawnUnits("militia1", Army);
    for (const char* g : {"rand1", "rand4", "rand3", "rand2"}) RespawnUnits(g, Army1);
  }

  double Army = 5;
  double Army1 = 5;
  int destroyed = 0;
};

}  // namespace

std::vector<LevelEntry> ChargeAttacksLevels() { return {level<ChargeAttacks>("ChargeAttacks")}; }

}  // namespace bs::levels::prototypes
