// The repeatable skirmishes: grind levels, the daily battle order, the titan arena trials, the compact
// titan shard trials and the titan ladder.
#include "TroopFormationConfig/skirmish/skirmish.hpp"
#include "TroopFormationConfig/skirmish/titan_ladder.hpp"

namespace bs::levels {

std::vector<LevelEntry> skirmishLevels() {
  std::vector<LevelEntry> out = skirmish::grindLevels();
  out.push_back(skirmish::grind23Level());
  out.push_back(skirmish::grind35Level());
  for (LevelEntry& e : skirmish::dailyGrindLevels()) out.push_back(std::move(e));
  for (auto arena : {skirmish::titanArena1Level, skirmish::titanArena2Level, skirmish::titanArena3Level,
                     skirmish::titanArena4Level, skirmish::titanArena5Level, skirmish::titanArena6Level,
                     skirmish::titanArena7Level, skirmish::titanShard1Level, skirmish::titanShard2Level,
                     skirmish::titanShard3Level, skirmish::titanShard4Level, skirmish::titanShard5Level,
                     skirmish::titanShard5bLevel})
    out.push_back(arena());
  for (LevelEntry& e : skirmish::shardVariantLevels()) out.push_back(std::move(e));
  for (LevelEntry& e : skirmish::titanLadderLevels()) out.push_back(std::move(e));
  for (LevelEntry& e : skirmish::titanLadderSetPieceLevels()) out.push_back(std::move(e));
  return out;
}

}  // namespace bs::levels
