// A large battle under a fixed camera: three enemy groups held at the start and released 3, 5 and
// 10 s into the battle; the first death of either side brings one more group, the third a warned one.
#include "TroopFormationConfig/prototypes/example_and_test_levels.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels::prototypes {
namespace {

class LargeScaleBattle_2 final : public Level {
 public:
  LargeScaleBattle_2() {
    define(handler::QueueAssets, &LargeScaleBattle_2::QueueAssets);
    define(handler::onDeployStart, &LargeScaleBattle_2::onDeployStart);
    define(handler::onLevelStart, &LargeScaleBattle_2::onLevelStart);
    define(handler::onUnitDestroyed, &LargeScaleBattle_2::onUnitDestroyed);
    define("stopdefender1", &LargeScaleBattle_2::stopdefender1);
    define("stopdefender2", &LargeScaleBattle_2::stopdefender2);
    define("stopdefender3", &LargeScaleBattle_2::stopdefender3);
    define("startdefender1", &LargeScaleBattle_2::startdefender1);
    define("startdefender2", &LargeScaleBattle_2::startdefender2);
    define("startdefender3", &LargeScaleBattle_2::startdefender3);
    define("spawnme", &LargeScaleBattle_2::spawnme);
  }

 private:
  void QueueAssets() { QueueVFX(idioms::kWarningEffect); }
  void camera() { SetPanningCamera(25.6, -112.2, 72.0, -0.01, -0.40); }
  void onDeployStart() {
    camera();
    SpawnUnits("spawn3", 25);
    SpawnUnits("spawn4", 25);
    SpawnUnits("spawn5", 5);
  }
  void onLevelStart() {
    stopdefender1();
    stopdefender2();
    stopdefender3();
    camera();
  }

  // Each held unit schedules its group's release; the releases fall due together and do the same.
  void hold(const char* group, double seconds, void (LargeScaleBattle_2::*release)()) {
    for (UnitHandle u : GetUnits(group, "*", 1)) {
      SetUnitStandGuard(u, true);
      AddTimer(seconds, release);
    }
  }
  void release(const char* group) {
    for (UnitHandle u : GetUnits(group, "*", 1)) SetUnitStandGuard(u, false);
  }
  void stopdefender1() { hold("spawn3", 3, &LargeScaleBattle_2::startdefender1); }
  void stopdefender2() { hold("spawn4", 5, &LargeScaleBattle_2::startdefender2); }
  void stopdefender3() { hold("spawn5", 10, &LargeScaleBattle_2::startdefender3); }
  void startdefender1() { release("spawn3"); }
  void startdefender2() { release("spawn4"); }
  void startdefender3() { release("spawn5"); }

  // Deaths of either side count.
  void onUnitDestroyed(UnitHandle) {
    ++killed;
    if (killed == 1) {
      SpawnUnits("spawn2");
    } else if (killed == 3) {
      idioms::warn(*this, {"impact1", "impact2", "impact3"});
      AddTimer(2, &LargeScaleBattle_2::spawnme);
    }
  }
  void spawnme() { RespawnUnits("spawn1", 25); }

  int killed = 0;
};

}  // namespace

std::vector<LevelEntry> LargeScaleBattle_2Levels() {
  return {level<LargeScaleBattle_2>("LargeScaleBattle_2")};
}

}  // namespace bs::levels::prototypes
