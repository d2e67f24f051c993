// The level tables of each kind of level, one function per table; levels.cpp joins them into the
// game's registry. Registration is explicit: a level is in the game because a table lists it.
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "scripting/level.hpp"
#include "scripting/registry.hpp"

namespace bs::levels {

std::vector<LevelEntry> tutorialLevels();
// The story campaign, one table per chapter folder.
std::vector<LevelEntry> campaignChapter2Levels();
std::vector<LevelEntry> campaignChapter3Levels();
std::vector<LevelEntry> campaignChapter4To8Levels();
std::vector<LevelEntry> campaignChapter9To11Levels();
std::vector<LevelEntry> adventureLevels();
std::vector<LevelEntry> epicRaidLevels();
std::vector<LevelEntry> raidBossLevels();
std::vector<LevelEntry> survivalLevels();
std::vector<LevelEntry> factionCampaignLevels();
std::vector<LevelEntry> blackKingLevels();
std::vector<LevelEntry> skirmishLevels();
std::vector<LevelEntry> plinthPvpLevels();
std::vector<LevelEntry> singlePlayerLevels();
std::vector<LevelEntry> prototypeLevels();

// The entries of `tables`, table after table, in their order.
inline std::vector<LevelEntry> joined(std::initializer_list<std::vector<LevelEntry> (*)()> tables) {
  std::vector<LevelEntry> all;
  for (auto table : tables)
    for (LevelEntry& e : table()) all.push_back(std::move(e));
  return all;
}

// One registration: the level name, its kind, and the level made by `make`.
template <class L, class... A>
LevelEntry level(std::string name, std::string kind, const A&... args) {
  return LevelEntry{std::move(name), std::move(kind), [=] { return std::unique_ptr<Level>(new L(args...)); }};
}

}  // namespace bs::levels
