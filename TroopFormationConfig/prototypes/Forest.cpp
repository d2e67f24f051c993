// A test bed: the map's own groups, a briefing box when the intro camera ends and a 360 s clock.
#include "TroopFormationConfig/prototypes/example_and_test_levels.hpp"

namespace bs::levels::prototypes {
namespace {

class Forest final : public Level {
 public:
  Forest() {
    define(handler::onDeployStart, &Forest::onDeployStart);
    define(handler::onLevelStart, &Forest::onLevelStart);
    define(handler::onCameraAnimationFinish, &Forest::onCameraAnimationFinish);
  }

 private:
  void onDeployStart() {}
  void onLevelStart() { SetBattleTimeoutTime(360); }
  void onCameraAnimationFinish(std::string cameraName) {
    if (cameraName == "CAMERA_INTRO*") ShowMessageBox("TXT_WINDINGROAD2_1", "TXT_FOREST_1");
  }
};

}  // namespace

std::vector<LevelEntry> ForestLevels() { return {level<Forest>("Forest")}; }

}  // namespace bs::levels::prototypes
