// The prototype, test and example levels: the tables of every source file of this folder.
#include "TroopFormationConfig/kinds.hpp"
#include "TroopFormationConfig/prototypes/example_and_test_levels.hpp"
#include "TroopFormationConfig/prototypes/wave_prototypes.hpp"

namespace bs::levels {

std::vector<LevelEntry> prototypeLevels() {
  std::vector<LevelEntry> all;
  for (auto table : {prototypes::fortWavePrototypeLevels, prototypes::killGatedWaveLevels,
                     prototypes::demoBattleLevels, prototypes::exampleAndTestLevels}) {
    auto part = table();
    all.insert(all.end(), std::make_move_iterator(part.begin()), std::make_move_iterator(part.end()));
  }
  return all;
}

}  // namespace bs::levels
