// What the template levels of chapters 4 to 8 share: a group spawn as a table row states it (which
// group, spawned or respawned, at which of the level's unit levels).
#pragma once

#include <string>
#include <vector>

#include "scripting/idioms.hpp"
#include "scripting/level.hpp"
#include "scripting/registry.hpp"

namespace bs::levels::ch48 {

// The level a group is spawned at: the level's `Army`, its `Titan`, or none given (the library then
// passes -1 and the map's own level for the group applies). A group spawn, its request and the
// preview flag's test are the runtime's shared idioms.
using idioms::GroupSpawn;
using idioms::LevelGlobal;
using idioms::previewing;
using idioms::request;

inline GroupSpawn spawn(std::string group, LevelGlobal at = LevelGlobal::Army) {
  return {std::move(group), false, at};
}
inline GroupSpawn respawn(std::string group, LevelGlobal at = LevelGlobal::Army) {
  return {std::move(group), true, at};
}

struct EffectAt {
  std::string effect;
  std::string locator;
};

// The HUD buttons most chapter 4 intros lock at deploy and unlock after the intro, in that order.
inline void setIntroHud(Level& l, bool on) {
  idioms::setHud(l, {idioms::Hud::AutoOrders, idioms::Hud::Fight, idioms::Hud::MultipleSelection}, on);
}

}  // namespace bs::levels::ch48
