// A test bed: an area that answers any unit with a roar; the first entry brings a hydra.
#include "TroopFormationConfig/prototypes/example_and_test_levels.hpp"

namespace bs::levels::prototypes {
namespace {

class XoScriptTest final : public Level {
 public:
  XoScriptTest() {
    define(handler::onDeployStart, &XoScriptTest::onDeployStart);
    define(handler::onLevelStart, &XoScriptTest::onLevelStart);
    define("onHydraTrigger", &XoScriptTest::onHydraTrigger);
    define("actualHydraSpawn", &XoScriptTest::actualHydraSpawn);
  }

 private:
  void onDeployStart() { ShowDialog("Portraits/Hero", "Here be monsters...... and bugs."); }
  void onLevelStart() { SetTriggerCallbacks("HydraTrigger", &XoScriptTest::onHydraTrigger); }
  // Never disabled: every entry, of any side, roars again; the group spawns only once.
  void onHydraTrigger(UnitHandle) {
    ShowDialog("Portraits/Hydra", "Rawr!");
    actualHydraSpawn();
  }
  void actualHydraSpawn() { SpawnUnits("HydraSpawn"); }
};

}  // namespace

std::vector<LevelEntry> XoScriptTestLevels() { return {level<XoScriptTest>("XoScriptTest")}; }

}  // namespace bs::levels::prototypes
