// What the trap-filler rows of chapters 4 to 8 share: one unit level for every group of a row, the
// usual groups and traps, and a row of groups and traps without elder stones.
#pragma once

#include <optional>
#include <vector>

#include "TroopFormationConfig/shared/trap_filler.hpp"

namespace bs::levels::ch48::trap_rows {

using campaign::TrapFillerRow;
using campaign::TrapFillerTrap;
using idioms::LevelGlobal;
using idioms::Spawn;

inline constexpr idioms::LevelGlobals<double> all(double level) {
  return {.Army = level, .Army1 = level, .Army2 = level};
}

inline const std::vector<Spawn> kThreeGroups = {
    {"start", LevelGlobal::Army}, {"start1", LevelGlobal::Army1}, {"start2", LevelGlobal::Army2}};
inline const std::vector<Spawn> kStartOnly = {{"start", LevelGlobal::Army}};
// "trap" brings "start1", "trap1" brings "start2".
inline const std::vector<TrapFillerTrap> kTwoTraps = {
    {.spawn = {"start1", LevelGlobal::Army1}},
    {.area = "trap1", .callback = "trap1_onTriggerEnter", .spawn = {"start2", LevelGlobal::Army2}}};

// Groups and traps without elder stones.
inline TrapFillerRow noStones(double level, std::vector<Spawn> starting, std::vector<TrapFillerTrap> traps) {
  return {.levels = all(level),
          .queued = {},
          .effects = {},
          .starting = std::move(starting),
          .flagged = kThreeGroups,
          .traps = std::move(traps),
          .panningCamera = std::nullopt};
}

}  // namespace bs::levels::ch48::trap_rows
