// The repeatable skirmishes' tables, one per family; registry.cpp joins them.
#pragma once

#include <vector>

#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels::skirmish {

constexpr const char* kKind = "skirmish";
constexpr const char* kGuard = "talkingheads/full/guard";

std::vector<LevelEntry> grindLevels();  // the fixed-level grinds and their kill-count cousins
LevelEntry grind23Level();
LevelEntry grind35Level();
std::vector<LevelEntry> dailyGrindLevels();    // the daily battle order
std::vector<LevelEntry> shardVariantLevels();  // the compact titan shard trials
LevelEntry titanShard1Level();
LevelEntry titanShard2Level();
LevelEntry titanShard3Level();
LevelEntry titanShard4Level();
LevelEntry titanShard5Level();
LevelEntry titanShard5bLevel();
LevelEntry titanArena1Level();
LevelEntry titanArena2Level();
LevelEntry titanArena3Level();
LevelEntry titanArena4Level();
LevelEntry titanArena5Level();
LevelEntry titanArena6Level();
LevelEntry titanArena7Level();

}  // namespace bs::levels::skirmish
