// What the skirmish level tests have of their own: made-up battle maps, the calls their trace leaves
// out, and how long their intros keep the HUD.
#pragma once

#include <gmock/gmock.h>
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

namespace bs::testing::skirmish {

inline sim::BattleOptions withGroups(std::vector<sim::GroupDecl> groups, double castleLevel = 10) {
  sim::BattleOptions o = onMap(std::move(groups));
  o.host.castleLevel = castleLevel;
  return o;
}

// The level's host operations from `mark` on, results left out.
inline Lines ops(const sim::Battle& b, std::size_t mark = 0) {
  return levelOps(
      b, mark, {"ScriptGetTime(", "ScriptSetNextTimer(", "ScriptPrint(", "GetUnit", "GetPlayerCastleLevel("});
}

// The intro camera's end, then a few seconds for any unlock.
inline constexpr FightSteps kToFight = {.hudWait = 5};

}  // namespace bs::testing::skirmish
