// An effect started at deploy and stopped by its id when the player's units reach it.
#include "TroopFormationConfig/prototypes/example_and_test_levels.hpp"

namespace bs::levels::prototypes {
namespace {

class vfxexample final : public Level {
 public:
  vfxexample() {
    define(handler::QueueAssets, &vfxexample::QueueAssets);
    define(handler::onDeployStart, &vfxexample::onDeployStart);
    define(handler::onLevelStart, &vfxexample::onLevelStart);
    define("NEW_SHAPEonTriggerEnter", &vfxexample::NEW_SHAPEonTriggerEnter);
  }

 private:
  void QueueAssets() { QueueVFX("ElderStone_EnergyProp"); }
  void onDeployStart() { effectID = PlayVFX("ElderStone_EnergyProp", "NEW_SHAPE"); }
  void onLevelStart() { SetTriggerCallbacks("NEW_SHAPE", &vfxexample::NEW_SHAPEonTriggerEnter); }
  // The area stays armed: every attacker that enters asks again to stop the same effect.
  void NEW_SHAPEonTriggerEnter(UnitHandle unit) {
    if (unit.attacker()) StopVFXId(effectID);
  }

  double effectID = 0;
};

}  // namespace

std::vector<LevelEntry> vfxexampleLevels() { return {level<vfxexample>("vfxexample")}; }

}  // namespace bs::levels::prototypes
