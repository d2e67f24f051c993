// The ragnar portal stages' arrival by group code: the warning at "Spawn_Effect_<code>" now, and a
// second later the group "unitSpawn_<code>", spawned again (respawn) or for the first time.
#pragma once

#include <string>

#include "scripting/idioms.hpp"
#include "scripting/level.hpp"

namespace bs::levels {

inline void spawnUnitWithEffect(Level& l, const std::string& code, bool respawn, const Value& unitLevel) {
  l.PlayVFX(idioms::kWarningEffect, "Spawn_Effect_" + code);
  if (respawn)
    l.AddTimer(1, l.RespawnUnits, "unitSpawn_" + code, unitLevel);
  else
    l.AddTimer(1, l.SpawnUnits, "unitSpawn_" + code, unitLevel);
}

}  // namespace bs::levels
