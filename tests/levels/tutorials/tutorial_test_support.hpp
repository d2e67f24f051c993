// Small readers over a tutorial battle's trace.
#pragma once

#include <string>
#include <vector>

#include "sim/battle.hpp"
#include "tests/support/trace_matchers.hpp"

namespace bs::testing::tutorials {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Lines = std::vector<std::string>;

// How the trace writes a unit handle.
inline std::string ref(UnitHandle u) { return "unit#" + std::to_string(u.hostId()); }

// The milestone names logged (category "ftue" checked) since `mark`, in order.
inline Lines milestones(const sim::Battle& b, std::size_t mark = 0) {
  Lines out;
  const std::string prefix = R"(LogMetricsMilestoneEvent("ftue", ")";
  for (const std::string& l : b.trace().calls(mark))
    if (l.starts_with("LogMetricsMilestoneEvent(")) {
      EXPECT_TRUE(l.starts_with(prefix)) << l;
      out.push_back(l.substr(prefix.size(), l.size() - prefix.size() - 2));
    }
  return out;
}

// The calls since `mark` without the answers of the operations that return one.
inline Lines callsWithoutResults(const sim::Battle& b, std::size_t mark = 0) {
  Lines out = b.trace().calls(mark);
  for (std::string& l : out)
    if (auto at = l.find(") -> "); at != std::string::npos) l.resize(at + 1);
  return out;
}

// The calls since `mark` but the log lines.
inline Lines callsExceptLog(const sim::Battle& b, std::size_t mark = 0) {
  Lines out;
  for (const std::string& l : b.trace().calls(mark))
    if (!l.starts_with("ScriptPrint(")) out.push_back(l);
  return out;
}

// The calls since `mark` that begin with `prefix`.
inline Lines callsStarting(const sim::Battle& b, const std::string& prefix, std::size_t mark = 0) {
  Lines out;
  for (const std::string& l : b.trace().calls(mark))
    if (l.starts_with(prefix)) out.push_back(l);
  return out;
}

// The times of the calls that begin with `prefix`.
inline std::vector<double> timesOf(const sim::Battle& b, const std::string& prefix) {
  std::vector<double> out;
  for (const sim::TraceEntry& e : b.trace().entries())
    if (e.kind == sim::TraceEntry::Kind::Call && e.text.starts_with(prefix)) out.push_back(e.time);
  return out;
}

}  // namespace bs::testing::tutorials
