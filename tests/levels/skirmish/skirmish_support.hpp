// Shared pieces of the skirmish level tests: made-up battle maps, and the trace read as the level's own
// host operations (queries, clock requests and the library's log left out).
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/battle.hpp"
#include "tests/support/trace_matchers.hpp"

namespace bs::testing::skirmish {

inline sim::GroupDecl group(const std::string& name, int count, int side = 1) {
  sim::GroupDecl g;
  g.name = name;
  g.side = side;
  g.units = {{"Raider", count}};
  return g;
}

inline sim::BattleOptions withGroups(std::vector<sim::GroupDecl> groups, double castleLevel = 10) {
  sim::BattleOptions o;
  o.host.groups = std::move(groups);
  o.host.castleLevel = castleLevel;
  return o;
}

inline bool isBookkeeping(const std::string& text) {
  for (const char* p :
       {"ScriptGetTime(", "ScriptSetNextTimer(", "ScriptPrint(", "GetUnit", "GetPlayerCastleLevel("})
    if (text.rfind(p, 0) == 0) return true;
  return false;
}

// The level's host operations from `mark` on, results left out.
inline std::vector<std::string> ops(const sim::Battle& b, std::size_t mark = 0) {
  std::vector<std::string> out;
  const auto& entries = b.trace().entries();
  for (std::size_t i = mark; i < entries.size(); ++i) {
    if (entries[i].kind != sim::TraceEntry::Kind::Call || isBookkeeping(entries[i].text)) continue;
    const std::string& t = entries[i].text;
    const std::size_t arrow = t.find(") -> ");
    out.push_back(arrow == std::string::npos ? t : t.substr(0, arrow + 1));
  }
  return out;
}

// The spawn line of SpawnUnits(group, level) and of RespawnUnits(group, level).
inline std::string spawn(const std::string& group, double level) {
  return "SpawnUnitsInternal(\"" + group + "\", false, " + ::testing::PrintToString(level) + ", 0, true)";
}
inline std::string respawn(const std::string& group, double level) {
  return "SpawnUnitsInternal(\"" + group + "\", true, " + ::testing::PrintToString(level) + ", -1, true)";
}

// Deploy, the intro camera's end, a few seconds for any unlock, then Fight.
inline void toFight(sim::Battle& b, double unlock = 5) {
  b.deploy();
  b.cameraFinished("CAMERA_INTRO*");
  b.advance(unlock);
  ASSERT_TRUE(b.fight()) << b.trace().text();
}

inline int count(const std::vector<std::string>& lines, const std::string& line) {
  int n = 0;
  for (const std::string& l : lines) n += l == line;
  return n;
}

}  // namespace bs::testing::skirmish
