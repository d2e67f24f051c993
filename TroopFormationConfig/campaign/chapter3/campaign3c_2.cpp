// Chapter 3 filler with one warned trap, "spawn", that brings two groups a second after the warning.
// The preview shows "start" at the level table's 2 while the battle spawns it at 1.
#include "TroopFormationConfig/campaign/idioms.hpp"
#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels::ch3 {
namespace {

class Campaign3c_2 final : public Level {
 public:
  Campaign3c_2() {
    define(handler::QueueAssets, &Campaign3c_2::QueueAssets);
    define(handler::onDeployStart, &Campaign3c_2::onDeployStart);
    define(handler::createStartingTroops, &Campaign3c_2::createStartingTroops);
    define("spawn_onTriggerEnter", &Campaign3c_2::spawn_onTriggerEnter);
  }

 private:
  void QueueAssets() { QueueVFX("PA_SpawnReinforcement"); }
  void onDeployStart() {
    SpawnUnits("start", Army1);
    createStartingTroops(false);
    SetTriggerCallbacks("spawn", &Campaign3c_2::spawn_onTriggerEnter);
  }
  void createStartingTroops(bool forPlinthInspector) {
    Army = 2;
    Army1 = 1;
    if (forPlinthInspector) {
      SpawnUnits("start", Army);
      SpawnUnits("Spawn1", Army);
    }
  }
  void spawn_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    idioms::warn(*this, {"spawnFX1", "spawnFX2"});
    AddTimer(1, &Campaign3c_2::spawnenemies);
    DisableTrigger("spawn");
  }
  void spawnenemies() {
    SpawnUnits("Spawn1", Army);
    SpawnUnits("Spawn2", Army);
  }

  int Army = 2, Army1 = 1;
};

}  // namespace

std::vector<LevelEntry> campaign3c_2Levels() { return {level<Campaign3c_2>("campaign3c_2")}; }

}  // namespace bs::levels::ch3
