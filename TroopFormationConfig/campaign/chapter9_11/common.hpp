// What the chapter 9 to 11 levels share: a group spawn as a row states it (spawned or respawned, at
// which unit-level global), and the preview flag.
#pragma once

#include <vector>

#include "TroopFormationConfig/campaign/idioms.hpp"
#include "TroopFormationConfig/kinds.hpp"
#include "scripting/level.hpp"

namespace bs::levels::ch911 {

using campaign::LevelGlobals;
using idioms::LevelGlobal;

struct GroupRequest {
  const char* group;
  LevelGlobal tier = LevelGlobal::Army;
  bool respawn = false;  // RespawnUnits: the group comes again at every call
};

inline void request(Level& l, const LevelGlobals& g, const GroupRequest& s) {
  if (s.respawn)
    l.RespawnUnits(s.group, g.of(s.tier));
  else
    l.SpawnUnits(s.group, g.of(s.tier));
}

inline void requestAll(Level& l, const LevelGlobals& g, const std::vector<GroupRequest>& groups) {
  for (const GroupRequest& s : groups) request(l, g, s);
}

// createStartingTroops' flag as a script tests it.
inline bool previewing(const Value& forPlinthInspector) { return forPlinthInspector.truthy(); }

}  // namespace bs::levels::ch911
