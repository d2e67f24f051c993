// What the black king levels' tests have of their own: the campaign tests' trace readers with the
// log, clock requests and unit reads left out, and a castle of a given level.
#pragma once

#include <string>

#include "tests/support/battle_steps.hpp"
#include "tests/support/call_readers.hpp"
#include "tests/support/expected_calls.hpp"

namespace bs::black_king_test {

using testing::killDefenders;
using testing::line;
using testing::respawn;
using testing::spawn;
using testing::calls::at;
using testing::calls::Lines;
using testing::calls::ops;
using testing::calls::opsStarting;

// What the level did from `mark` on: its host operations without the library's log lines, the timer
// queue's clock requests and the queries of units and areas.
inline bool bookkeeping(std::string l) {
  if (auto blank = l.find(' '); blank != std::string::npos && l[0] >= '0' && l[0] <= '9')
    l.erase(0, blank + 1);
  return testing::startsWithAny(l, testing::kClockLogAndUnitReads);
}
inline Lines acts(const sim::Battle& b, std::size_t mark = 0) {
  return testing::levelOps(b, mark, testing::kClockLogAndUnitReads);
}
// As acts, each line led by its script time (see testing::calls::at).
inline Lines timedActs(const sim::Battle& b, std::size_t mark = 0) {
  Lines out;
  for (std::string& l : testing::calls::timedOps(b, mark))
    if (!bookkeeping(l)) out.push_back(std::move(l));
  return out;
}

inline sim::BattleOptions castle(double level, int groupUnits = 3) {
  sim::BattleOptions o = testing::groupsOf(groupUnits);
  o.host.castleLevel = level;
  return o;
}

}  // namespace bs::black_king_test
