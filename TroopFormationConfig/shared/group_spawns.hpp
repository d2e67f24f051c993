// A group spawn as a template's row states it: which group, and at which of the level's unit-level
// globals. The story campaign's templates, and the shared templates whose members are among them, write
// it in two forms: `Spawn` spawns at a level read from globals held as numbers; `GroupSpawn` may also
// respawn, and reads the level from globals held as script values (nil: the map's own level applies).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "scripting/idioms.hpp"
#include "scripting/level.hpp"

namespace bs::campaign {

// The unit-level globals a template's rows refer to by name, and their values: the runtime's shared idiom.
using idioms::LevelGlobal;
using LevelGlobals = idioms::LevelGlobals<double>;

// A group and the global whose level it spawns at.
struct Spawn {
  const char* group;
  LevelGlobal tier = LevelGlobal::Army;
};

inline void spawnAll(Level& l, const LevelGlobals& g, const std::vector<Spawn>& spawns) {
  for (const Spawn& s : spawns) l.SpawnUnits(s.group, g.of(s.tier));
}

}  // namespace bs::campaign

namespace bs::levels::ch48 {

// The level a group is spawned at: the level's `Army`, its `Titan`, or none given (the library then
// passes -1 and the map's own level for the group applies).
using idioms::LevelGlobal;

struct GroupSpawn {
  std::string group;
  bool respawn = false;  // RespawnUnits: the group comes again at every call
  LevelGlobal at = LevelGlobal::Army;
};

inline GroupSpawn spawn(std::string group, LevelGlobal at = LevelGlobal::Army) {
  return {std::move(group), false, at};
}
inline GroupSpawn respawn(std::string group, LevelGlobal at = LevelGlobal::Army) {
  return {std::move(group), true, at};
}

// Requests `s` at the level it names among the level's `globals`.
inline void request(Level& l, const GroupSpawn& s, const idioms::LevelGlobals<Value>& globals) {
  const Value level = globals.of(s.at);
  if (s.respawn)
    l.RespawnUnits(s.group, level);
  else
    l.SpawnUnits(s.group, level);
}

// createStartingTroops' flag as a script tests it.
inline bool previewing(const Value& forPlinthInspector) { return forPlinthInspector.truthy(); }

}  // namespace bs::levels::ch48
