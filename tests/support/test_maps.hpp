// Battle maps for level tests: declared groups, or made-up groups large enough for a level's thresholds.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "sim/battle.hpp"

namespace bs::testing {

// A group of a battle map, as a test writes it: `units` units of one type (the group's own name unless
// `type` names another) on `side`, a titan group only when `titan` says so, placed in `area` if named.
struct Group {
  std::string name;
  int units = 3;
  int side = 1;
  std::string type = {};
  bool titan = false;
  std::string area = {};
};

inline sim::GroupDecl group(Group g) {
  std::string type = g.type.empty() ? g.name : std::move(g.type);
  return {.name = std::move(g.name),
          .side = g.side,
          .units = {{std::move(type), g.units}},
          .titan = g.titan,
          .area = std::move(g.area)};
}

// Options whose made-up map groups have `units` units each, so that a level's thresholds are reachable.
inline sim::BattleOptions groupsOf(int units) {
  sim::BattleOptions o;
  o.host.madeUpGroupUnits = units;
  return o;
}

// Made-up groups of eight defenders: the starting groups alone outlast the early thresholds.
inline sim::BattleOptions bigGroups() { return groupsOf(8); }

// A map of these groups (others a level asks for are made up), at this castle level.
inline sim::BattleOptions onMap(std::vector<sim::GroupDecl> groups, double castleLevel = 10) {
  sim::BattleOptions o;
  o.host.groups = std::move(groups);
  o.host.castleLevel = castleLevel;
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
