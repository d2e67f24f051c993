// Levels by name. A level is created by its level name or by its script location; names never become
// paths, so an unknown name is an error and nothing is opened.
#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "scripting/script_state.hpp"

namespace bs {

// Copied and destroyed out of line: every level file builds a table of these.
struct LevelEntry {
  LevelEntry() = default;
  LevelEntry(std::string name, std::string kind, LevelFactory make, std::string source);
  LevelEntry(const LevelEntry&);
  LevelEntry(LevelEntry&&) noexcept;
  LevelEntry& operator=(const LevelEntry&);
  LevelEntry& operator=(LevelEntry&&) noexcept;
  ~LevelEntry();

  std::string name;  // the level name; "119_PvP_Maps/<name>" for the maps of that subfolder
  std::string kind;  // the folder that sorts it: tutorials, campaign, adventure, ...
  LevelFactory make;
  std::string source;  // the source file whose table registers the level, where known
};

// Why the registry cannot be built, as one line: a level name registered twice, or a template's row that
// refers past another table (TroopFormationConfig/shared/table_refs.hpp).
class RegistryError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// A second registration of a level name: the registry refuses it, naming the level and the source files
// of both registrations, as the build named them ("level 'Forest' is registered twice: in
// .../TroopFormationConfig/prototypes/Forest.cpp and in .../TroopFormationConfig/prototypes/Bridge.cpp").
class DuplicateLevel : public RegistryError {
 public:
  using RegistryError::RegistryError;
};

inline constexpr std::string_view kLevelRoot = "Media/GameData/TroopFormationConfig/";

class LevelRegistry {
 public:
  // Throws DuplicateLevel for a name already registered.
  void add(LevelEntry entry);
  void add(std::span<const LevelEntry> entries);
  // By level name, by "119_PvP_Maps/<name>", or by the full script location of either. Where a bare
  // name stands both at the top level and in the subfolder, the top-level level is found.
  const LevelEntry* find(std::string_view nameOrLocation) const;
  const std::vector<LevelEntry>& all() const { return entries_; }
  static std::string location(const LevelEntry& e) { return std::string(kLevelRoot) + e.name; }

 private:
  std::vector<LevelEntry> entries_;
};

// Every level of the game, kind by kind, built on first use. Throws a RegistryError when two tables
// register one name (DuplicateLevel) or a template's row refers to nothing; the next call tries again.
const LevelRegistry& gameLevels();

}  // namespace bs
