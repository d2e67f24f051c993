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

}  // namespace bs::testing
