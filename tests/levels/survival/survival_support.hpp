// What the survival tests have of their own: the maps they play on, killing the enemy one unit at a time
// across waves, and the trace's host operations timed from a moment as "+2.5 call".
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

namespace bs::testing::survival {

// One-unit spawn points and titans everywhere, a starting group of two.
inline sim::BattleOptions pointMap(const std::string& start = "enemy") {
  sim::BattleOptions o;
  o.host.madeUpGroupUnits = 1;
  o.host.groups = {group({.name = start, .units = 2})};
  return o;
}

// The map of whole spawn groups: each wave's groups hold as many units as its kill gap.
inline sim::BattleOptions groupMap() {
  sim::BattleOptions o = pointMap("wave1");
  const int gaps[] = {2, 3, 4, 3, 5, 5, 5, 4, 6, 7, 7, 7, 8, 7, 10, 4, 6, 7, 6, 9};  // waves 2 to 21
  const int titanWaves[] = {5, 10, 15, 20};
  for (int w = 2; w <= 21; ++w) {
    int units = gaps[w - 2];
    for (int t : titanWaves)
      if (t == w) --units;
    o.host.groups.push_back(group({.name = "wave" + std::to_string(w), .units = units}));
  }
  o.host.groups.push_back(group({.name = "wave22", .units = 4}));
  o.host.groups.push_back(group({.name = "wave22a", .units = 5}));
  o.host.groups.push_back(group({.name = "wave23", .units = 7}));
  for (int w = 25; w <= 31; ++w)
    o.host.groups.push_back(group({.name = "wave" + std::to_string(w), .units = 5}));
  o.host.groups.push_back(group({.name = "wave37", .units = 5}));
  return o;
}

inline sim::BattleOptions mapFor(const std::string& level) {
  return level == "Survival_Level4" ? groupMap() : pointMap();
}

// No intro holds Fight back.
inline constexpr FightSteps kToFight = {.hudWait = 0, .endIntroCamera = false};

// Kills defenders one at a time until `kills` have died, waiting for the next wave whenever the field
// is empty; stops early (returning the count reached) when no wave comes within a minute.
inline int killDefenders(sim::Battle& b, int kills, int done = 0) {
  while (done < kills && !b.over()) {
    double waited = 0;
    while (b.defenders().empty() && waited < 60 && !b.over()) {
      b.advance(0.5);
      waited += 0.5;
    }
    if (b.defenders().empty() || b.over()) break;
    b.kill(b.defenders().front());
    ++done;
  }
  return done;
}

// The level's host operations from `mark` on, results left out.
inline Lines ops(const sim::Battle& b, std::size_t mark = 0) {
  return levelOps(b, mark, kClockLogAndUnitReads);
}

// The same, each line led by its time after `from`: "+2.5 SpawnUnitsInternal(...)".
inline Lines timedOps(const sim::Battle& b, std::size_t mark, double from) {
  Lines out = timedLevelOps(b, mark, from, kClockLogAndUnitReads);
  for (std::string& l : out) l.insert(0, "+");
  return out;
}

}  // namespace bs::testing::survival
