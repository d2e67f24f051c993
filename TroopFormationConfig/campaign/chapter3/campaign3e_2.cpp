// Chapter 3 filler whose second and fourth enemy deaths each bring one group, two seconds after the
// warning. The host's own rules end the battle.
#include "TroopFormationConfig/campaign/idioms.hpp"
#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels::ch3 {
namespace {

class Campaign3e_2 final : public Level {
 public:
  Campaign3e_2() {
    define(handler::QueueAssets, &Campaign3e_2::QueueAssets);
    define(handler::onDeployStart, &Campaign3e_2::onDeployStart);
    define(handler::createStartingTroops, &Campaign3e_2::createStartingTroops);
    define(handler::onUnitDestroyed, &Campaign3e_2::onUnitDestroyed);
  }

 private:
  void QueueAssets() { QueueVFX("PA_SpawnReinforcement"); }
  void onDeployStart() {
    createStartingTroops(false);
    SpawnUnits("start", Army1);
  }
  void createStartingTroops(bool forPlinthInspector) {
    Army = 4;
    Army1 = 3;
    if (forPlinthInspector) SpawnUnits("spawn1", Army);
  }
  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    ++destroyed;
    if (destroyed == 2) {
      PlayVFX("PA_SpawnReinforcement", "vfxzone");
      AddTimer(2, SpawnUnits, "spawn1", Army1);
    }
    if (destroyed == 4) {
      PlayVFX("PA_SpawnReinforcement", "vfxzone2");
      AddTimer(2, SpawnUnits, "spawn2", Army1);
    }
  }

  int Army = 4, Army1 = 2;
  int destroyed = 0;
};

}  // namespace

std::vector<LevelEntry> campaign3e_2Levels() { return {level<Campaign3e_2>("campaign3e_2")}; }

}  // namespace bs::levels::ch3
