// Shuffled batches of spawn groups: the runtime's unnamed randomised list holds the groups, and each
// batch respawns the next few drawn from it, so every group comes once per cycle of the list before
// any comes again. Other maps bring their waves the same way, so it lives here for every folder.
#pragma once

#include <initializer_list>
#include <string>

#include "scripting/level.hpp"

namespace bs::levels::single_player {

// Makes the unnamed list of `groups` (in that order, then shuffled).
inline void makeShuffledGroups(Level& l, std::initializer_list<const char*> groups) {
  std::vector<Value> items;
  for (const char* g : groups) items.emplace_back(g);
  l.library().CreateRandomisedListOfThings(Args(items));
}

// Respawns the next `count` groups of the unnamed list, at the map's default level.
inline void respawnDrawn(Level& l, int count) {
  for (int i = 0; i < count; ++i) l.RespawnUnits(l.GetRandomisedRandomThing().asText());
}

}  // namespace bs::levels::single_player
