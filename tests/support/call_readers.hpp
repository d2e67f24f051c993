// Reading a battle as the story, black king and faction campaign tests do: every host operation without its
// result, with or without the script time it was called at; the operations that act (queries, the log and the
// timer requests left out), and expected lines written with "@" for one unit.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "sim/battle.hpp"
#include "tests/support/test_maps.hpp"
#include "tests/support/trace_lines.hpp"
#include "tests/support/trace_matchers.hpp"
#include "tests/support/trace_select.hpp"

namespace bs::testing::calls {

using testing::groupsOf;
using testing::Lines;

// The host operations from `mark` on, each without its " -> result".
inline Lines ops(const sim::Battle& b, std::size_t mark = 0) { return testing::callsWithoutResults(b, mark); }

inline Lines opsStarting(const sim::Battle& b, std::string_view prefix, std::size_t mark = 0) {
  return testing::startingWith(ops(b, mark), prefix);
}

// The host operations from `mark` on as "12.500 SetWinnable(false)" (the script time, then the call
// without its result), leaving out the timer queue's own clock requests.
inline Lines timedOps(const sim::Battle& b, std::size_t mark = 0) {
  Lines out;
  const auto& entries = b.trace().entries();
  for (std::size_t i = mark; i < entries.size(); ++i) {
    const sim::TraceEntry& e = entries[i];
    if (e.kind != sim::TraceEntry::Kind::Call) continue;
    if (testing::startsWithAny(e.text, {"ScriptGetTime(", "ScriptSetNextTimer("})) continue;
    out.push_back(testing::withoutResult(sim::Trace::line(e)));
  }
  return out;
}

// "12.500 call", as timedOps lists it.
inline std::string at(double t, const std::string& call) {
  char time[32];
  std::snprintf(time, sizeof time, "%.3f ", t);
  return time + call;
}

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

}  // namespace bs::testing::calls
