// Battle maps for level tests: declared groups, or made-up groups large enough for a level's thresholds.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "sim/battle.hpp"

namespace bs::testing {

// Options whose made-up map groups have `units` units each, so that a level's thresholds are reachable.
inline sim::BattleOptions groupsOf(int units) {
  sim::BattleOptions o;
  o.host.madeUpGroupUnits = units;
  return o;
}

// Made-up groups of eight defenders: the starting groups alone outlast the early thresholds.
inline sim::BattleOptions bigGroups() { return groupsOf(8); }

// A map of these groups (others a level asks for are made up).
inline sim::BattleOptions onMap(std::vector<sim::GroupDecl> groups) {
  sim::BattleOptions o;
  o.host.groups = std::move(groups);
  return o;
}

// A castle (and plinth) level for the player.
inline sim::BattleOptions withPlinth(double plinthLevel, double castleLevel = 10) {
  sim::BattleOptions o;
  o.host.plinthLevel = plinthLevel;
  o.host.castleLevel = castleLevel;
  return o;
}

}  // namespace bs::testing
