/*
 * Builds level entries and merges the tables that hold them. Tables are called in list order, and
 * their entries are moved into one vector.
 */
#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels {

LevelEntry levelEntry(LevelName name, std::unique_ptr<Level> (*make)()) {
  return LevelEntry{std::move(name.name), {}, make, name.file};
}

std::vector<LevelEntry> joined(std::initializer_list<std::vector<LevelEntry> (*)()> tables) {
  std::vector<LevelEntry> all;
  for (auto table : tables)
    for (LevelEntry& e : table()) all.push_back(std::move(e));
  return all;
}

std::vector<LevelEntry> kindTable(const char* kind, std::initializer_list<LevelTable> tables) {
  std::vector<LevelEntry> all;
  for (LevelTable table : tables)
    for (LevelEntry& e : table()) {
      // The kind is stamped at the join, so a file's own table need not know it.
      e.kind = kind;
      all.push_back(std::move(e));
    }
  return all;
}

}  // namespace bs::levels
