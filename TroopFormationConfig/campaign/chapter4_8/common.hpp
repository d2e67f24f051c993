// What the template levels of chapters 4 to 8 share: the one portrait their lines use, the arrival
// warning's effect, and a group spawn as a table row states it (which group, spawned or respawned, at
// which of the level's unit levels).
#pragma once

#include <string>
#include <vector>

#include "scripting/idioms.hpp"
#include "scripting/level.hpp"
#include "scripting/registry.hpp"

namespace bs::levels::ch48 {

inline constexpr const char* kPortrait = "talkingheads/full/guard";
inline constexpr const char* kWarning = "PA_SpawnReinforcement";

// The level a group is spawned at: the level's `Army`, its `Titan`, or none given (the library then
// passes -1 and the map's own level for the group applies).
enum class At { Army, Titan, None };

struct GroupSpawn {
  std::string group;
  bool respawn = false;  // RespawnUnits: the group comes again at every call
  At at = At::Army;
};

inline GroupSpawn spawn(std::string group, At at = At::Army) { return {std::move(group), false, at}; }
inline GroupSpawn respawn(std::string group, At at = At::Army) { return {std::move(group), true, at}; }

// Requests `s` at the level it names.
inline void request(Level& l, const GroupSpawn& s, const Value& army, const Value& titan) {
  const Value level = s.at == At::Army ? army : s.at == At::Titan ? titan : Value();
  if (s.respawn)
    l.RespawnUnits(s.group, level);
  else
    l.SpawnUnits(s.group, level);
}

struct EffectAt {
  std::string effect;
  std::string locator;
};

// The HUD buttons most chapter 4 intros lock at deploy and unlock after the intro, in that order.
inline void setIntroHud(Level& l, bool on) {
  idioms::setHud(l, {idioms::Hud::AutoOrders, idioms::Hud::Fight, idioms::Hud::MultipleSelection}, on);
}

// createStartingTroops' flag as a script tests it.
inline bool previewing(const Value& forPlinthInspector) { return forPlinthInspector.truthy(); }

}  // namespace bs::levels::ch48
