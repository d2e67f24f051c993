// The tables of this folder, gathered by the chapter 9 to 11 registry.
#pragma once

#include <vector>

#include "scripting/registry.hpp"

namespace bs::levels::ch911 {

std::vector<LevelEntry> killCountWinLevels();
std::vector<LevelEntry> killCountWaveLevels();
std::vector<LevelEntry> volleyWaveLevels();

}  // namespace bs::levels::ch911
