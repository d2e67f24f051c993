// The registration tables of the chapter 4-8 assassinations, one per source file; the assassination
// registry joins them.
#pragma once

#include <vector>

#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels::chapter4_8_assassination {

std::vector<LevelEntry> leaderAssassinationLevels();
std::vector<LevelEntry> campaign4f_3Levels();

}  // namespace bs::levels::chapter4_8_assassination
