// A stub: the host's victory is suspended at the battle's start and nothing gives it back.
#include "TroopFormationConfig/prototypes/example_and_test_levels.hpp"

namespace bs::levels::prototypes {
namespace {

class EmptyLevel final : public Level {
 public:
  EmptyLevel() { define(handler::onLevelStart, &EmptyLevel::onLevelStart); }

 private:
  void onLevelStart() { SetWinnable(false); }
};

}  // namespace

std::vector<LevelEntry> EmptyLevelLevels() { return {level<EmptyLevel>("EmptyLevel")}; }

}  // namespace bs::levels::prototypes
