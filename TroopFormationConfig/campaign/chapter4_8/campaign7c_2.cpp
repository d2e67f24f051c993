// campaign7c_2: three reinforcement groups, 4 s apart, at 40 s or as soon as the enemy that stood on
// the field at the battle start is down to one unit. The 40 s chain is never cancelled; whichever
// chain comes second requests the same groups again and brings nothing new.
#include <algorithm>

#include "TroopFormationConfig/campaign/chapter4_8/one_offs.hpp"

namespace bs::levels::ch48 {

namespace {

class Campaign7c_2 final : public OneOffBattle {
 public:
  Campaign7c_2() {
    define(handler::onDeployStart, &Campaign7c_2::onDeployStart);
    define(handler::createStartingTroops, &Campaign7c_2::createStartingTroops);
    define(handler::onLevelStart, &Campaign7c_2::onLevelStart);
    define(handler::onCameraAnimationFinish, &Campaign7c_2::onCameraAnimationFinish);
    define(handler::onUnitDestroyed, &Campaign7c_2::onUnitDestroyed);
  }

 private:
  void onDeployStart() {}

  void createStartingTroops(bool forPlinthInspector) {
    if (!forPlinthInspector) return;
    for (const char* group : {"Reinforcement_1", "Reinforcement_2", "Reinforcement_3"})
      SpawnUnits(group, Army1);
  }

  void onLevelStart() {
    const UnitList units = GetUnits("*", "*", 1);
    enemyUnits.assign(units.begin(), units.end());
    AddTimer(40, &Campaign7c_2::SpawnReinforcement_1);
  }

  void onCameraAnimationFinish(std::string cameraName) {
    if (cameraName == "BATTLE_START") line("TXT_CAMPAIGN7C_2_1");
  }

  void SpawnReinforcement_1() {
    SpawnUnits("Reinforcement_1", Army1);
    AddTimer(4, &Campaign7c_2::SpawnReinforcement_2);
  }
  void SpawnReinforcement_2() {
    SpawnUnits("Reinforcement_2", Army1);
    AddTimer(4, &Campaign7c_2::SpawnReinforcement_3);
  }
  void SpawnReinforcement_3() { SpawnUnits("Reinforcement_3", Army1); }

  void onUnitDestroyed(UnitHandle unit) {
    if (reinforcementsSpawned || unit.side() != 1) return;
    auto it = std::find(enemyUnits.begin(), enemyUnits.end(), unit);
    if (it == enemyUnits.end()) return;
    enemyUnits.erase(it);
    if (enemyUnits.size() > 1) return;
    reinforcementsSpawned = true;
    SpawnReinforcement_1();
  }

  int Army1 = 17;
  std::vector<UnitHandle> enemyUnits;
  bool reinforcementsSpawned = false;
};

}  // namespace

std::vector<LevelEntry> campaign7c_2Levels() { return {level<Campaign7c_2>("campaign7c_2")}; }

}  // namespace bs::levels::ch48
