// The registration tables of the story campaign's chapter 3, one per source file; the chapter's
// registry joins them.
#pragma once

#include <vector>

#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels::ch3 {

std::vector<LevelEntry> assassinationLevels();
std::vector<LevelEntry> campaign3a_3Levels();
std::vector<LevelEntry> campaign3b_2Levels();
std::vector<LevelEntry> campaign3c_2Levels();
std::vector<LevelEntry> campaign3d_6Levels();
std::vector<LevelEntry> campaign3e_1Levels();
std::vector<LevelEntry> campaign3e_2Levels();
std::vector<LevelEntry> campaign3e_4Levels();
std::vector<LevelEntry> campaign3e_5Levels();
std::vector<LevelEntry> campaign3e_6Levels();
std::vector<LevelEntry> lossZoneDefenceLevels();
std::vector<LevelEntry> trapFillerLevels();
std::vector<LevelEntry> waveBarDefenceLevels();

}  // namespace bs::levels::ch3
