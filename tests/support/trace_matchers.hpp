// Matchers for traces: a level's test checks the host operations it called, in order, with arguments.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace bs::testing {

// The lines appear in this order (other lines may stand between them).
MATCHER_P(ContainsInOrder, expected, "contains, in this order, " + ::testing::PrintToString(expected)) {
  const std::vector<std::string>& lines = arg;
  std::size_t next = 0;
  for (const std::string& line : lines) {
    if (next < expected.size() && line == expected[next]) ++next;
  }
  if (next == expected.size()) return true;
  *result_listener << "first missing (in order): " << ::testing::PrintToString(expected[next]);
  return false;
}

// No line equals `line`.
MATCHER_P(LacksLine, line, "has no line " + ::testing::PrintToString(line)) {
  for (const std::string& l : arg)
    if (l == line) return false;
  return true;
}

// The lines start with these, in order (a prefix stands for a drawn group or a call's remaining arguments).
inline ::testing::AssertionResult startsInOrder(const std::vector<std::string>& lines,
                                                const std::vector<std::string>& prefixes) {
  std::size_t next = 0;
  for (const std::string& l : lines)
    if (next < prefixes.size() && l.starts_with(prefixes[next])) ++next;
  if (next == prefixes.size()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "first missing: " << prefixes[next] << "\n"
                                       << ::testing::PrintToString(lines);
}

}  // namespace bs::testing
