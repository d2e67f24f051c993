// The registrations of the prototype, test and example levels.
#include "TroopFormationConfig/kinds.hpp"
#include "TroopFormationConfig/prototypes/example_and_test_levels.hpp"

namespace bs::levels {

std::vector<LevelEntry> prototypeLevels() {
  std::vector<LevelEntry> all;
  auto add = [&all](std::vector<LevelEntry> part) {
    all.insert(all.end(), std::make_move_iterator(part.begin()), std::make_move_iterator(part.end()));
  };
  add(prototypes::exampleAndTestLevels());
  return all;
}

}  // namespace bs::levels
