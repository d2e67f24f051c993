// What the plinth and PvP map tests have of their own: the level's host operations with or without their
// times, a respawn at the group's own level, and the spawn requests of a preview as short texts.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/battle.hpp"
#include "tests/support/expected_calls.hpp"
#include "tests/support/test_maps.hpp"
#include "tests/support/trace_lines.hpp"
#include "tests/support/trace_matchers.hpp"
#include "tests/support/trace_select.hpp"

namespace bs::testing::plinth {

// The level's host operations from `mark` on; with `timed`, each prefixed by its time after `zero`.
inline Lines ops(const sim::Battle& b, std::size_t mark, bool timed = false, double zero = 0) {
  return timed ? timedLevelOps(b, mark, zero, kClockLogAndUnitReads)
               : levelOps(b, mark, kClockLogAndUnitReads);
}

// RespawnUnits of a group at its own level.
using bs::testing::respawn;
inline std::string respawn(const std::string& group) { return respawn(group, -1); }

}  // namespace bs::testing::plinth
