// What the tutorial tests read from a battle's trace of their own: the milestones logged, and the calls
// as they stand (with their results) or without the log lines.
#pragma once

#include <string>
#include <vector>

#include "sim/battle.hpp"
#include "tests/support/trace_lines.hpp"
#include "tests/support/trace_matchers.hpp"

namespace bs::testing::tutorials {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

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

// The calls since `mark` but the log lines.
inline Lines callsExceptLog(const sim::Battle& b, std::size_t mark = 0) {
  Lines out;
  for (const std::string& l : b.trace().calls(mark))
    if (!l.starts_with("ScriptPrint(")) out.push_back(l);
  return out;
}

// The calls since `mark` that begin with `prefix`, results kept.
inline Lines callsStarting(const sim::Battle& b, const std::string& prefix, std::size_t mark = 0) {
  return startingWith(b.trace().calls(mark), prefix);
}

}  // namespace bs::testing::tutorials
