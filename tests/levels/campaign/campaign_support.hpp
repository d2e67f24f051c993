// What the campaign levels' tests read from a battle: the host operations without their results.
#pragma once

#include <string>
#include <vector>

#include "sim/battle.hpp"
#include "tests/support/trace_matchers.hpp"

namespace bs::campaign_test {

using Lines = std::vector<std::string>;

// The host operations from `mark` on, each without its " -> result".
inline Lines ops(const sim::Battle& b, std::size_t mark = 0) {
  Lines out;
  for (std::string l : b.trace().calls(mark)) {
    if (auto at = l.find(") -> "); at != std::string::npos) l.resize(at + 1);
    out.push_back(std::move(l));
  }
  return out;
}

inline Lines opsStarting(const sim::Battle& b, std::string_view prefix, std::size_t mark = 0) {
  Lines out;
  for (std::string& l : ops(b, mark))
    if (l.starts_with(prefix)) out.push_back(std::move(l));
  return out;
}

inline Lines previewGroups(const char* level, const sim::SimSettings& settings = {}) {
  Lines out;
  for (const sim::SpawnRequest& r : sim::preview(level, settings)) out.push_back(r.spawnId);
  return out;
}

}  // namespace bs::campaign_test
