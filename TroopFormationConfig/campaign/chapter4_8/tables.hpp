// The registration tables of the chapter 4 to 8 template levels, one per template (with the one-off
// levels that stand beside it); the chapter's registry joins them.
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

}  // namespace bs::levels::ch48
