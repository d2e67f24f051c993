// Chapter 3 filler won by its own call at the fifth enemy death; the first death brings one group.
// "start" fights at the load level 3 because the level table runs after it has spawned.
#include "TroopFormationConfig/campaign/idioms.hpp"
#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels::ch3 {
namespace {

class Campaign3e_1 final : public Level {
 public:
  Campaign3e_1() {
    define(handler::QueueAssets, &Campaign3e_1::QueueAssets);
    define(handler::onDeployStart, &Campaign3e_1::onDeployStart);
    define(handler::createStartingTroops, &Campaign3e_1::createStartingTroops);
    define(handler::onUnitDestroyed, &Campaign3e_1::onUnitDestroyed);
  }

 private:
  void QueueAssets() { QueueVFX("PA_SpawnReinforcement"); }
  void onDeployStart() {
    SpawnUnits("start", Army);
    createStartingTroops(false);
  }
  void createStartingTroops(bool forPlinthInspector) {
    Army = 1;
    if (forPlinthInspector) {
      SpawnUnits("spawn1", Army);
      SpawnUnits("start", Army);
    }
  }
  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    ++destroyed;
    if (destroyed == 1) {
      idioms::warn(*this, {"spawnFX1", "spawnFX2"});
      AddTimer(1, SpawnUnits, "spawn1", Army);
    }
    if (destroyed == 5) Win();
  }

  int Army = 3;
  int destroyed = 0;
};

}  // namespace

std::vector<LevelEntry> campaign3e_1Levels() { return {level<Campaign3e_1>("campaign3e_1")}; }

}  // namespace bs::levels::ch3
