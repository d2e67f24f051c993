// A stub for moving heroes about: the host's victory is suspended from deploy on, for good.
#include "TroopFormationConfig/prototypes/example_and_test_levels.hpp"

namespace bs::levels::prototypes {
namespace {

class HeroMoveTest final : public Level {
 public:
  HeroMoveTest() { define(handler::onDeployStart, &HeroMoveTest::onDeployStart); }

 private:
  void onDeployStart() { SetWinnable(false); }
};

}  // namespace

std::vector<LevelEntry> HeroMoveTestLevels() { return {level<HeroMoveTest>("HeroMoveTest")}; }

}  // namespace bs::levels::prototypes
