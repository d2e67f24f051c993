// A bare test mission: two lines, a fixed panning camera that every camera animation resets, the
// multiple-selection and auto-orders buttons off for good, and a 240 s clock.
#include "TroopFormationConfig/prototypes/example_and_test_levels.hpp"

namespace bs::levels::prototypes {
namespace {

class T_1 final : public Level {
 public:
  T_1() {
    define(handler::onDeployStart, &T_1::onDeployStart);
    define(handler::onLevelStart, &T_1::onLevelStart);
    define(handler::onCameraAnimationFinish, &T_1::onCameraAnimationFinish);
  }

 private:
  void camera() { SetPanningCamera(-0.6, -108.2, 45.2, -0.68, -0.24); }
  void onDeployStart() {
    SetMultipleUnitSelectionButtonEnabled(false);
    SetAutoOrdersButtonEnabled(false);
    ShowDialog(kGuardPortrait, "TXT_T1_1");
    camera();
  }
  void onLevelStart() {
    camera();
    SetBattleTimeoutTime(240);
  }
  void onCameraAnimationFinish(std::string cameraName) {
    if (cameraName == "BATTLE_START") ShowDialog(kGuardPortrait, "TXT_T1_2");
    camera();
  }
};

}  // namespace

std::vector<LevelEntry> T_1Levels() { return {level<T_1>("T_1")}; }

}  // namespace bs::levels::prototypes
