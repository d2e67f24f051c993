// The registration tables of the story campaign's chapter 2, one per source file; the chapter's
// registry joins them.
#pragma once

#include <vector>

#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels::ch2 {

std::vector<LevelEntry> campaign2_1Levels();
// The lesson form of the first chapter 2 battle, listed by campaign2_1Levels.
LevelEntry campaign2_1_variantLevel();
std::vector<LevelEntry> campaign2_2Levels();
std::vector<LevelEntry> campaign2_2_aLevels();
std::vector<LevelEntry> campaign2_3Levels();
std::vector<LevelEntry> campaign2a_1Levels();
std::vector<LevelEntry> campaign2a_1_aLevels();
std::vector<LevelEntry> campaign2a_2Levels();
std::vector<LevelEntry> campaign2a_3Levels();
std::vector<LevelEntry> campaign2a_4Levels();
std::vector<LevelEntry> campaign2b_1Levels();
std::vector<LevelEntry> campaign2b_2Levels();
std::vector<LevelEntry> campaign2b_3Levels();
std::vector<LevelEntry> campaign2b_4Levels();

}  // namespace bs::levels::ch2
