// What the tests of these levels read from a battle: the host operations that act, without the
// queries, the log and the timer requests, and expected lines written with "@" for one unit.
#pragma once

#include <string>
#include <vector>

#include "sim/battle.hpp"
#include "tests/levels/campaign/campaign_support.hpp"

namespace bs::followups_test {

using campaign_test::Lines;

// The operations from `mark` on that change the battle (no Get... query, no Script... call).
inline Lines actions(const sim::Battle& b, std::size_t mark = 0) {
  Lines out;
  for (std::string& l : campaign_test::ops(b, mark))
    if (!l.starts_with("Get") && !l.starts_with("Script")) out.push_back(std::move(l));
  return out;
}

inline std::string ref(UnitHandle u) { return sim::traceValue(Value(u)); }

// The lines with every "@" replaced by the unit's trace form.
inline Lines with(const Lines& lines, UnitHandle u) {
  Lines out;
  for (std::string l : lines) {
    for (auto at = l.find('@'); at != std::string::npos; at = l.find('@')) l.replace(at, 1, ref(u));
    out.push_back(std::move(l));
  }
  return out;
}

// The times of the calls that begin with `prefix`.
inline std::vector<double> timesOf(const sim::Battle& b, const std::string& prefix) {
  std::vector<double> out;
  for (const sim::TraceEntry& e : b.trace().entries())
    if (e.kind == sim::TraceEntry::Kind::Call && e.text.starts_with(prefix)) out.push_back(e.time);
  return out;
}

inline sim::GroupDecl group(const char* name, int side, const char* type, int count, bool titan = false) {
  return {.name = name, .side = side, .units = {{type, count}}, .titan = titan, .area = ""};
}

}  // namespace bs::followups_test
