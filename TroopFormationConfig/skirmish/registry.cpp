// The repeatable skirmishes: grind levels, the daily battle order, the titan arena trials, the compact
// titan shard trials and the titan ladder.
#include "TroopFormationConfig/skirmish/skirmish.hpp"

namespace bs::levels {

std::vector<LevelEntry> skirmishLevels() {
  using namespace skirmish;
  return kindTable(
      "skirmish",
      {grindLevels,        grind23Levels,      grind35Levels,      dailyGrindLevels,   titanArena1Levels,
       titanArena2Levels,  titanArena3Levels,  titanArena4Levels,  titanArena5Levels,  titanArena6Levels,
       titanArena7Levels,  titanShard1Levels,  titanShard2Levels,  titanShard3Levels,  titanShard4Levels,
       titanShard5Levels,  titanShard5bLevels, shardVariantLevels, titanLadderLevels,  titanGrind5aLevels,
       titanGrind5bLevels, titanGrind5cLevels, titanGrind6aLevels, titanGrind6bLevels, titanGrind6cLevels,
       titanGrind7bLevels, titanGrind7cLevels});
}

}  // namespace bs::levels
