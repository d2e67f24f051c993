// The registration tables of chapters 4 to 8, one per template (with the one-off levels that stand
// beside it) and one per file of rows of a campaign-wide template; the chapters' registry joins them.
#pragma once

#include <vector>

#include "scripting/registry.hpp"

namespace bs::levels::ch48 {

std::vector<LevelEntry> killCountFillerLevels();
std::vector<LevelEntry> stagedBattleLevels();
std::vector<LevelEntry> patrolRunLevels();
std::vector<LevelEntry> captureLevels();
std::vector<LevelEntry> killCountWinLevels();
std::vector<LevelEntry> oneOffFillerLevels();
std::vector<LevelEntry> wavesBarLevels();
// Rows of the campaign's trap-filler and assassination templates.
std::vector<LevelEntry> trapFillerLevels();
std::vector<LevelEntry> leaderAssassinationLevels();
std::vector<LevelEntry> campaign4f_3Levels();

}  // namespace bs::levels::ch48
