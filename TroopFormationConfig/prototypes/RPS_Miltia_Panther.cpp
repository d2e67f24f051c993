// A stub: nothing spawned and the host's victory suspended for good. The map's intro camera
// "CAMERA_INTRO" locks the camera, selection and Fight; left locked the battle could never begin, so
// the controls come back 4 s later, as the grind sites give them back after the same camera.
#include "TroopFormationConfig/prototypes/example_and_test_levels.hpp"

namespace bs::levels::prototypes {
namespace {

class RPS_Miltia_Panther final : public Level {
 public:
  RPS_Miltia_Panther() {
    define(handler::QueueAssets, &RPS_Miltia_Panther::QueueAssets);
    define(handler::onDeployStart, &RPS_Miltia_Panther::onDeployStart);
    define(handler::onLevelStart, &RPS_Miltia_Panther::onLevelStart);
    define(handler::createStartingTroops, &RPS_Miltia_Panther::createStartingTroops);
    define(handler::onCameraAnimationFinish, &RPS_Miltia_Panther::onCameraAnimationFinish);
    define("enableControls", &RPS_Miltia_Panther::enableControls);
  }

 private:
  void QueueAssets() { QueueVFX(idioms::kWarningEffect); }
  void onDeployStart() { SetWinnable(false); }
  void onLevelStart() {}
  void createStartingTroops(bool) {}
  void onCameraAnimationFinish(std::string cameraName) {
    if (cameraName != "CAMERA_INTRO") return;
    EnableCameraControl(false);
    EnableSelectionChange(false);
    SetFightButtonEnabled(false);
    AddTimer(4, &RPS_Miltia_Panther::enableControls);
  }
  void enableControls() {
    SetFightButtonEnabled(true);
    SetMultipleUnitSelectionButtonEnabled(true);
    EnableCameraControl(true);
    EnableSelectionChange(true);
  }
};

}  // namespace

std::vector<LevelEntry> RPS_Miltia_PantherLevels() {
  return {level<RPS_Miltia_Panther>("RPS_Miltia_Panther")};
}

}  // namespace bs::levels::prototypes
