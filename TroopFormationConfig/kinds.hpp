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
std::vector<LevelEntry> joined(std::initializer_list<std::vector<LevelEntry> (*)()> tables);

// A level's name as its table writes it, with the file that writes it: the registry keeps the file so
// a test can hold every level to its kind's folder.
struct LevelName {
  LevelName(const char* n, const char* f = __builtin_FILE()) : name(n), file(f) {}
  LevelName(std::string n, const char* f = __builtin_FILE()) : name(std::move(n)), file(f) {}
  std::string name;
  const char* file;
};

// A level that takes nothing to make, made by a plain function.
template <class L>
std::unique_ptr<Level> makeLevel() {
  return std::unique_ptr<Level>(new L());
}
// The registration of a level made by `make`: out of line, so the wrapper that holds the maker is
// built once for all such levels, not in every level's file.
LevelEntry levelEntry(LevelName name, std::unique_ptr<Level> (*make)());

// One registration: the level's name and the level made by `make` from `args`. Every file that defines
// levels ends with a function returning the table of its levels, made of these; the kind is set when
// the kind's registry joins the tables (`kindTable`).
template <class L, class... A>
LevelEntry level(LevelName name, const A&... args) {
  if constexpr (sizeof...(A) == 0)
    return levelEntry(std::move(name), &makeLevel<L>);
  else
    return LevelEntry{std::move(name.name), {}, [=] { return std::unique_ptr<Level>(new L(args...)); },
                      name.file};
}

using LevelTable = std::vector<LevelEntry> (*)();

// A kind's registry: the tables of the kind's files, table after table, each level marked with `kind`.
std::vector<LevelEntry> kindTable(const char* kind, std::initializer_list<LevelTable> tables);

}  // namespace bs::levels
