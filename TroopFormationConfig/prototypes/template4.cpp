// The first form of the trap-filler template: no starting groups, no effects, a one-shot "trap"
// armed from the start of the deploy phase, and its group named where a level built on it puts its own.
#include "TroopFormationConfig/prototypes/example_and_test_levels.hpp"
#include "TroopFormationConfig/shared/trap_filler.hpp"

namespace bs::levels::prototypes {

namespace {
using idioms::LevelGlobal;

campaign::TrapFillerRow template4Row() {
  return {.queued = {},
          .effects = {},
          .starting = {},
          .flagged = {{"unitIDgoes here", LevelGlobal::Army}},
          .traps = {{.spawn = {"unitIDgoes here", LevelGlobal::Army}}},
          .panningCamera = std::nullopt};
}
}  // namespace

std::vector<LevelEntry> template4Levels() {
  return {level<campaign::TrapFiller>("template4", template4Row())};
}

}  // namespace bs::levels::prototypes
