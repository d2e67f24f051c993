// Shared pieces of the survival tests: the maps they play on, killing the enemy one unit at a time,
// and the trace read as the level's own host operations, timed from a moment.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "sim/battle.hpp"

namespace bs::testing::survival {

inline sim::GroupDecl group(const std::string& name, int units) {
  sim::GroupDecl g;
  g.name = name;
  g.side = 1;
  g.units = {{name, units}};
  g.titan = name.rfind("Titan", 0) == 0;
  return g;
}

// One-unit spawn points and titans everywhere, a starting group of two.
inline sim::BattleOptions pointMap(const std::string& start = "enemy") {
  sim::BattleOptions o;
  o.host.madeUpGroupUnits = 1;
  o.host.groups = {group(start, 2)};
  return o;
}

// The map of whole spawn groups: each wave's groups hold as many units as its kill gap.
inline sim::BattleOptions groupMap() {
  sim::BattleOptions o = pointMap("wave1");
  const int gaps[] = {2, 3, 4, 3, 5, 5, 5, 4, 6, 7, 7, 7, 8, 7, 10, 4, 6, 7, 6, 9};  // waves 2 to 21
  const int titanWaves[] = {5, 10, 15, 20};
  for (int w = 2; w <= 21; ++w) {
    int units = gaps[w - 2];
    for (int t : titanWaves)
      if (t == w) --units;
    o.host.groups.push_back(group("wave" + std::to_string(w), units));
  }
  o.host.groups.push_back(group("wave22", 4));
  o.host.groups.push_back(group("wave22a", 5));
  o.host.groups.push_back(group("wave23", 7));
  for (int w = 25; w <= 31; ++w) o.host.groups.push_back(group("wave" + std::to_string(w), 5));
  o.host.groups.push_back(group("wave37", 5));
  return o;
}

inline sim::BattleOptions mapFor(const std::string& level) {
  return level == "Survival_Level4" ? groupMap() : pointMap();
}

inline void toFight(sim::Battle& b) {
  b.deploy();
  ASSERT_TRUE(b.fight()) << b.trace().text();
}

// Kills defenders one at a time until `kills` have died, waiting for the next wave whenever the field
// is empty; stops early (returning the count reached) when no wave comes within a minute.
inline int killDefenders(sim::Battle& b, int kills, int done = 0) {
  while (done < kills && !b.over()) {
    double waited = 0;
    while (b.defenders().empty() && waited < 60 && !b.over()) {
      b.advance(0.5);
      waited += 0.5;
    }
    if (b.defenders().empty() || b.over()) break;
    b.kill(b.defenders().front());
    ++done;
  }
  return done;
}

inline bool isBookkeeping(const std::string& text) {
  for (const char* p : {"ScriptGetTime(", "ScriptSetNextTimer(", "ScriptPrint(", "GetUnit"})
    if (text.rfind(p, 0) == 0) return true;
  return false;
}

inline std::string withoutResult(const std::string& text) {
  const std::size_t arrow = text.find(") -> ");
  return arrow == std::string::npos ? text : text.substr(0, arrow + 1);
}

// The level's host operations from `mark` on, results left out.
inline std::vector<std::string> ops(const sim::Battle& b, std::size_t mark = 0) {
  std::vector<std::string> out;
  const auto& entries = b.trace().entries();
  for (std::size_t i = mark; i < entries.size(); ++i)
    if (entries[i].kind == sim::TraceEntry::Kind::Call && !isBookkeeping(entries[i].text))
      out.push_back(withoutResult(entries[i].text));
  return out;
}

// The same, each line led by its time after `from`: "+2.5 SpawnUnitsInternal(...)".
inline std::vector<std::string> timedOps(const sim::Battle& b, std::size_t mark, double from) {
  std::vector<std::string> out;
  const auto& entries = b.trace().entries();
  for (std::size_t i = mark; i < entries.size(); ++i)
    if (entries[i].kind == sim::TraceEntry::Kind::Call && !isBookkeeping(entries[i].text)) {
      char buf[32];
      std::snprintf(buf, sizeof buf, "+%g ", std::round((entries[i].time - from) * 1000) / 1000);
      out.push_back(buf + withoutResult(entries[i].text));
    }
  return out;
}

// The lines start with these, in order (a prefix stands for a drawn group or a call's remaining arguments).
inline ::testing::AssertionResult startsInOrder(const std::vector<std::string>& lines,
                                                const std::vector<std::string>& prefixes) {
  std::size_t next = 0;
  for (const std::string& l : lines)
    if (next < prefixes.size() && l.rfind(prefixes[next], 0) == 0) ++next;
  if (next == prefixes.size()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "first missing: " << prefixes[next] << "\n"
                                       << ::testing::PrintToString(lines);
}

inline int countStarting(const std::vector<std::string>& lines, const std::string& prefix) {
  int n = 0;
  for (const std::string& l : lines) n += l.rfind(prefix, 0) == 0 ? 1 : 0;
  return n;
}

}  // namespace bs::testing::survival
