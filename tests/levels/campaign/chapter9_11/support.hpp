// Shared pieces of the chapter 9 to 11 level tests: the chapter 4 to 8 test spellings (the level's own
// host operations, the short notation of expected calls) and a map with a camp of defenders of its own.
#pragma once

#include "tests/levels/campaign/chapter4_8/support.hpp"

namespace bs::testing::ch911 {

using namespace bs::testing::ch48;
using Kind = sim::Outcome::Kind;

// A map whose own camp of `camp` defenders stands from the deploy phase, every group a level spawns
// holding `units` units.
inline sim::BattleOptions withCamp(int camp, int units = 6) {
  sim::BattleOptions o;
  o.host.madeUpGroupUnits = units;
  if (camp > 0)
    o.host.groups.push_back(group({.name = "[START]camp", .units = camp, .type = "[START]campUnit"}));
  return o;
}

// Kills `n` units of side `side` one by one; the host operations of all but the last kill are returned
// through `between`, those of the last kill are the result.
inline std::vector<std::string> killSome(sim::Battle& b, int n, int side, std::vector<std::string>& between) {
  std::vector<std::string> last;
  for (int i = 0; i < n; ++i) {
    const std::vector<UnitHandle> living = side == 1 ? b.defenders() : b.attackers();
    if (living.empty()) {
      ADD_FAILURE() << "no unit of side " << side << " left to kill";
      return last;
    }
    const std::size_t mark = b.mark();
    b.kill(living.front());
    std::vector<std::string> calls = ops(b, mark);
    if (i + 1 < n)
      between.insert(between.end(), calls.begin(), calls.end());
    else
      last = calls;
  }
  return last;
}

// `kills` deaths of side `side`: none but the last calls anything, the last calls `now`; `wait` seconds
// later (and not before) the level has called `later`. A step of no kills only waits.
struct Step {
  int kills;
  Calls now = {};
  double wait = 0;
  Calls later = {};
  int side = 1;
};

inline void playSteps(sim::Battle& b, const std::vector<Step>& steps) {
  int counted = 0;
  for (const Step& s : steps) {
    counted += s.kills;
    if (s.kills > 0) {
      Calls between;
      Calls last = killSome(b, s.kills, s.side, between);
      EXPECT_THAT(between, ::testing::IsEmpty()) << "before death " << counted;
      EXPECT_THAT(last, ElementsAreArray(s.now)) << "at death " << counted;
    }
    if (s.wait > 0) {
      std::size_t mark = b.mark();
      b.advance(s.wait - 0.05);
      EXPECT_THAT(ops(b, mark), ::testing::IsEmpty()) << "early after death " << counted;
      mark = b.mark();
      b.advance(0.1);
      EXPECT_THAT(ops(b, mark), ElementsAreArray(s.later)) << "after death " << counted;
    }
  }
}

}  // namespace bs::testing::ch911
