// The repeatable skirmishes' tables, one per source file; registry.cpp joins them.
#pragma once

#include <vector>

#include "TroopFormationConfig/kinds.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels::skirmish {

using idioms::kGuardPortrait;

std::vector<LevelEntry> grindLevels();  // the fixed-level grinds and their kill-count cousins
std::vector<LevelEntry> grind23Levels();
std::vector<LevelEntry> grind35Levels();
std::vector<LevelEntry> dailyGrindLevels();  // the daily battle order
std::vector<LevelEntry> titanArena1Levels();
std::vector<LevelEntry> titanArena2Levels();
std::vector<LevelEntry> titanArena3Levels();
std::vector<LevelEntry> titanArena4Levels();
std::vector<LevelEntry> titanArena5Levels();
std::vector<LevelEntry> titanArena6Levels();
std::vector<LevelEntry> titanArena7Levels();
std::vector<LevelEntry> titanShard1Levels();
std::vector<LevelEntry> titanShard2Levels();
std::vector<LevelEntry> titanShard3Levels();
std::vector<LevelEntry> titanShard4Levels();
std::vector<LevelEntry> titanShard5Levels();
std::vector<LevelEntry> titanShard5bLevels();
std::vector<LevelEntry> shardVariantLevels();  // the compact titan shard trials
std::vector<LevelEntry> titanLadderLevels();   // the titan ladder's plain levels and simpler variants
// The titan ladder's set pieces, one file each.
std::vector<LevelEntry> titanGrind5aLevels();
std::vector<LevelEntry> titanGrind5bLevels();
std::vector<LevelEntry> titanGrind5cLevels();
std::vector<LevelEntry> titanGrind6aLevels();
std::vector<LevelEntry> titanGrind6bLevels();
std::vector<LevelEntry> titanGrind6cLevels();
std::vector<LevelEntry> titanGrind7bLevels();
std::vector<LevelEntry> titanGrind7cLevels();

}  // namespace bs::levels::skirmish
