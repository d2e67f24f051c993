// How levels are registered. Every file that defines levels ends with a function returning the table of
// its levels (`level`); a kind's registry joins its files' tables (`kindTable`), and levels.cpp joins
// the kinds into the game's registry. Registration is explicit: a level is in the game because a table
// lists it.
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

// A level's name as its table writes it, with the file that writes it: the registry keeps the file so
// a test can hold every level to its kind's folder.
struct LevelName {
  LevelName(const char* n, const char* f = __builtin_FILE()) : name(n), file(f) {}
  LevelName(std::string n, const char* f = __builtin_FILE()) : name(std::move(n)), file(f) {}
  std::string name;
  const char* file;
};

// One registration: the level's name and the level made by `make` from `args`. Every file that defines
// levels ends with a function returning the table of its levels, made of these; the kind is set when
// the kind's registry joins the tables (`kindTable`).
template <class L, class... A>
LevelEntry level(LevelName name, const A&... args) {
  return LevelEntry{std::move(name.name), {}, [=] { return std::unique_ptr<Level>(new L(args...)); },
                    name.file};
}

using LevelTable = std::vector<LevelEntry> (*)();

// A kind's registry: the tables of the kind's files, table after table, each level marked with `kind`.
inline std::vector<LevelEntry> kindTable(const char* kind, std::initializer_list<LevelTable> tables) {
  std::vector<LevelEntry> all;
  for (LevelTable table : tables)
    for (LevelEntry& e : table()) {
      e.kind = kind;
      all.push_back(std::move(e));
    }
  return all;
}

}  // namespace bs::levels
