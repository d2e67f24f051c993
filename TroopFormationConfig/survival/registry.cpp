// The survival battles (a one-off and the maps of the wave machine) and the spell-defence contests.
#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels {

std::vector<LevelEntry> survivalLevel1Levels();
std::vector<LevelEntry> survivalMapLevels();
std::vector<LevelEntry> spellDefenceLevels();

std::vector<LevelEntry> survivalLevels() {
  return kindTable("survival", {survivalLevel1Levels, survivalMapLevels, spellDefenceLevels});
}

}  // namespace bs::levels
