// What the campaign levels' tests read from a battle: the host operations without their results.
#pragma once

#include <cstdio>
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

// The host operations from `mark` on as "12.500 SetWinnable(false)" (the script time, then the call
// without its result), leaving out the timer queue's own clock requests.
inline Lines timedOps(const sim::Battle& b, std::size_t mark = 0) {
  Lines out;
  const auto& entries = b.trace().entries();
  for (std::size_t i = mark; i < entries.size(); ++i) {
    const sim::TraceEntry& e = entries[i];
    if (e.kind != sim::TraceEntry::Kind::Call) continue;
    if (e.text.starts_with("ScriptGetTime(") || e.text.starts_with("ScriptSetNextTimer(")) continue;
    std::string l = sim::Trace::line(e);
    if (auto at = l.find(") -> "); at != std::string::npos) l.resize(at + 1);
    out.push_back(std::move(l));
  }
  return out;
}

// "12.500 call", as timedOps lists it.
inline std::string at(double t, const std::string& call) {
  char time[32];
  std::snprintf(time, sizeof time, "%.3f ", t);
  return time + call;
}

// Options whose made-up map groups have `units` units each, so that a level's thresholds are reachable.
inline sim::BattleOptions groupsOf(int units) {
  sim::BattleOptions o;
  o.host.madeUpGroupUnits = units;
  return o;
}

inline Lines previewGroups(const char* level, const sim::SimSettings& settings = {}) {
  Lines out;
  for (const sim::SpawnRequest& r : sim::preview(level, settings)) out.push_back(r.spawnId);
  return out;
}

}  // namespace bs::campaign_test
