// The battle map as the simulated host knows it: spawn groups (side, unit types, titan flag, the area
// they stand in) and trigger areas. What a scenario does not declare is made up on first request.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bs::sim {

struct UnitKind {
  std::string type = {};
  int count = 1;
};

struct GroupDecl {
  std::string name = {};
  int side = 1;
  std::vector<UnitKind> units = {};
  bool titan = false;
  std::string area = {};  // units spawned from the group stand in this trigger area
};

// `*` matches any run of characters; nothing else is special (spawn ids hold "[START]").
bool matchPattern(std::string_view pattern, std::string_view text);

// A spawn id that the map does not declare: `units` units (three unless a scenario says otherwise) of
// side 1 whose type is the group name, or one titan for a name like "*Titan*".
GroupDecl synthesiseGroup(std::string_view name, int units = 3);

// A group that the map places itself when the deploy phase begins.
bool isStartGroup(std::string_view name);

}  // namespace bs::sim
