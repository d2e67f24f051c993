// How the tests of hand-scripted one-off battles (of the campaign, the single-player missions, the
// prototypes and some plinth maps) play and read them: maps made of declared groups, how long their intros
// keep the HUD, the calls their trace leaves out, the three buttons the levels lock together, and kills
// within a group.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/battle.hpp"
#include "tests/support/battle_steps.hpp"
#include "tests/support/expected_calls.hpp"
#include "tests/support/test_maps.hpp"
#include "tests/support/trace_lines.hpp"
#include "tests/support/trace_matchers.hpp"
#include "tests/support/trace_select.hpp"

namespace bs::testing::one_off {

inline sim::BattleOptions onMap(std::vector<sim::GroupDecl> groups = {}) {
  sim::BattleOptions o = bs::testing::onMap(std::move(groups));
  o.end = 1200;
  return o;
}

// Every intro has handed the HUD back 16 s after its camera ends.
inline constexpr FightSteps kToFight = {.hudWait = 16};

inline const Prefixes kSkipped = {"ScriptGetTime(", "ScriptSetNextTimer(",  "ScriptPrint(",
                                  "GetUnitId(",     "GetUnitSide(",         "GetUnitSpawnId(",
                                  "GetUnitHealth(", "GetPlayerCastleLevel("};

// The level's host operations from `mark` on, results left out.
inline Lines ops(const sim::Battle& b, std::size_t mark = 0) { return levelOps(b, mark, kSkipped); }

// As ops, each prefixed by its time after `zero`: "1.5 FrameCamera(\"camera\")". With `only`, just
// the operations whose names it lists.
inline Lines timedOps(const sim::Battle& b, std::size_t mark, double zero,
                      const std::vector<std::string>& only = {}) {
  return timedLevelOps(b, mark, zero, kSkipped, only);
}

inline Lines threeButtons(bool on) {
  const std::string f = on ? "true" : "false";
  return {"SetAutoOrdersButtonEnabled(" + f + ")", "SetFightButtonEnabled(" + f + ")",
          "SetMultipleUnitSelectionButtonEnabled(" + f + ")"};
}

// Kills the first living defender of `groupPattern`.
inline void killOne(sim::Battle& b, const std::string& groupPattern) {
  for (UnitHandle u : b.units(groupPattern)) {
    if (b.host().unit(u)->side != 1) continue;
    b.kill(u);
    return;
  }
  FAIL() << "no living defender of " << groupPattern;
}
inline void killN(sim::Battle& b, const std::string& groupPattern, int n) {
  for (int i = 0; i < n; ++i) killOne(b, groupPattern);
}

}  // namespace bs::testing::one_off
