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

// The spawn requests among `calls` as "group@level", with " (nothing)" where one spawned no unit and
// " again" for a respawn.
inline std::vector<std::string> spawnsIn(const std::vector<std::string>& calls) {
  std::vector<std::string> out;
  const std::string prefix = "SpawnUnitsInternal(\"";
  for (const std::string& op : calls) {
    if (op.rfind(prefix, 0) != 0) continue;
    const std::size_t close = op.find('"', prefix.size());
    const std::size_t again = op.find(", ", close) + 2;
    const std::size_t from = op.find(", ", again) + 2;
    std::string text =
        op.substr(prefix.size(), close - prefix.size()) + "@" + op.substr(from, op.find(", ", from) - from);
    if (op.compare(again, 4, "true") == 0) text += " again";
    if (op.size() > 5 && op.compare(op.size() - 5, 5, " -> 0") == 0) text += " (nothing)";
    out.push_back(text);
  }
  return out;
}

inline std::vector<std::string> spawnsOf(const sim::Battle& b, std::size_t mark) {
  return spawnsIn(b.trace().calls(mark));
}

// The spawn calls the level makes while the plinth inspector previews it, as spawnsIn lists them: unlike
// the inspector's requests (previewOf), these include a spawn of a group that already stands.
inline std::vector<std::string> previewSpawnCalls(const std::string& level,
                                                  const sim::SimSettings& settings = {}) {
  sim::Trace trace;
  sim::preview(level, settings, &trace);
  return spawnsIn(trace.calls());
}

}  // namespace bs::testing::plinth
