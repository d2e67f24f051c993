// What the tests of these levels read from a battle: the host operations that act, without the
// queries, the log and the timer requests, and expected lines written with "@" for one unit.
#pragma once

#include <string>
#include <vector>

#include "sim/battle.hpp"
#include "tests/levels/campaign/campaign_support.hpp"

namespace bs::followups_test {

using campaign_test::Lines;
using testing::ref;
using testing::timesOf;

// The operations from `mark` on that change the battle (no Get... query, no Script... call).
inline Lines actions(const sim::Battle& b, std::size_t mark = 0) {
  return testing::levelOps(b, mark, {"Get", "Script"});
}

// The lines with every "@" replaced by the unit's trace form.
inline Lines with(const Lines& lines, UnitHandle u) {
  Lines out;
  for (std::string l : lines) {
    for (auto at = l.find('@'); at != std::string::npos; at = l.find('@')) l.replace(at, 1, ref(u));
    out.push_back(std::move(l));
  }
  return out;
}

inline sim::GroupDecl group(const char* name, int side, const char* type, int count, bool titan = false) {
  return {.name = name, .side = side, .units = {{type, count}}, .titan = titan, .area = ""};
}

}  // namespace bs::followups_test
