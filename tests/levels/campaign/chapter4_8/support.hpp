// What the chapter 4 to 8 template level tests have of their own: the calls their trace leaves out, their
// map groups, the preview as short texts, how long their intros keep the HUD, and a short notation of
// expected calls for tables over many members.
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

namespace bs::testing::ch48 {

using ::testing::ElementsAreArray;
using Calls = Lines;

// The level's host operations from `mark` on, results left out.
inline const Prefixes kSkipped = {"ScriptGetTime(", "ScriptSetNextTimer(", "ScriptPrint(", "GetUnit",
                                  "CountSpawnUnits("};
inline Lines ops(const sim::Battle& b, std::size_t mark) { return levelOps(b, mark, kSkipped); }

// As ops, each prefixed by its time after `zero`: "1.5 FrameCamera(\"camera\")".
inline Lines timedOps(const sim::Battle& b, std::size_t mark, double zero) {
  return timedLevelOps(b, mark, zero, kSkipped);
}

// Every intro has unlocked the HUD 25 s after its camera ends.
inline constexpr FightSteps kToFight = {.hudWait = 25};

}  // namespace bs::testing::ch48

namespace bs::testing::ch48 {

// Expected calls in a short notation, for tables over many members: "+g" spawns g at `army`, "~g"
// respawns it, "+g@28" gives the level, "!at" is the arrival warning at a locator, "W-" and "W+" are
// SetWinnable(false) and (true), "L:KEY" a ShowDialog line; anything else stands as written.
inline std::string expand(const std::string& code, double army) {
  if (code == "W-") return winnable(false);
  if (code == "W+") return winnable(true);
  if (code.rfind("L:", 0) == 0) return line(code.substr(2));
  if (code[0] == '!') return warning(code.substr(1));
  if (code[0] == '+' || code[0] == '~') {
    std::string g = code.substr(1);
    double level = army;
    if (const std::size_t at = g.find('@'); at != std::string::npos) {
      level = std::stod(g.substr(at + 1));
      g = g.substr(0, at);
    }
    return code[0] == '+' ? spawn(g, level) : respawn(g, level);
  }
  return code;
}

inline std::vector<std::string> expand(const std::vector<std::string>& codes, double army) {
  std::vector<std::string> out;
  for (const std::string& c : codes) out.push_back(expand(c, army));
  return out;
}

}  // namespace bs::testing::ch48
