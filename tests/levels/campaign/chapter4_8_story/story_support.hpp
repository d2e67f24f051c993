// Shared pieces of the chapter 4-8 story level tests: maps made of declared groups, the way to Fight,
// and the trace read as the level's own host operations (clock requests, unit reads and the library's
// log left out), with or without their times.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "sim/battle.hpp"
#include "tests/support/trace_matchers.hpp"

namespace bs::testing::story {

inline sim::GroupDecl group(const std::string& name, int count = 3, int side = 1,
                            const std::string& type = "") {
  sim::GroupDecl g;
  g.name = name;
  g.side = side;
  g.units = {{type.empty() ? name : type, count}};
  g.titan = name.find("itan") != std::string::npos;
  return g;
}

inline sim::BattleOptions onMap(std::vector<sim::GroupDecl> groups = {}) {
  sim::BattleOptions o;
  o.host.groups = std::move(groups);
  o.end = 1200;
  return o;
}

// Deploy, end the intro camera, wait `wait` seconds for the HUD and press Fight.
inline void toFight(sim::Battle& b, double wait = 16) {
  b.deploy();
  b.cameraFinished("CAMERA_INTRO*");
  b.advance(wait);
  ASSERT_TRUE(b.fight()) << b.trace().text();
}

inline bool isBookkeeping(const std::string& text) {
  for (const char* p : {"ScriptGetTime(", "ScriptSetNextTimer(", "ScriptPrint(", "GetUnitId(", "GetUnitSide(",
                        "GetUnitSpawnId(", "GetUnitHealth(", "GetPlayerCastleLevel("})
    if (text.rfind(p, 0) == 0) return true;
  return false;
}

inline std::string withoutResult(const std::string& text) {
  const std::size_t arrow = text.find(" -> ");
  return arrow == std::string::npos ? text : text.substr(0, arrow);
}

inline std::string secondsText(double t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", std::round(t * 1000) / 1000);
  return buf;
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

// As ops, each prefixed by its time after `zero`: "1.5 FrameCamera(\"camera\")". With `only`, just
// the operations whose names it lists.
inline std::vector<std::string> timedOps(const sim::Battle& b, std::size_t mark, double zero,
                                         const std::vector<std::string>& only = {}) {
  std::vector<std::string> out;
  const auto& entries = b.trace().entries();
  for (std::size_t i = mark; i < entries.size(); ++i) {
    const sim::TraceEntry& e = entries[i];
    if (e.kind != sim::TraceEntry::Kind::Call || isBookkeeping(e.text)) continue;
    if (!only.empty()) {
      bool wanted = false;
      for (const std::string& name : only) wanted = wanted || e.text.rfind(name + "(", 0) == 0;
      if (!wanted) continue;
    }
    out.push_back(secondsText(e.time - zero) + " " + withoutResult(e.text));
  }
  return out;
}

inline std::string num(double n) {
  std::string s;
  appendNumber(s, n);
  return s;
}
inline std::string spawn(const std::string& g, double level) {
  return "SpawnUnitsInternal(\"" + g + "\", false, " + num(level) + ", 0, true)";
}
inline std::string respawn(const std::string& g, double level) {
  return "SpawnUnitsInternal(\"" + g + "\", true, " + num(level) + ", -1, true)";
}
inline std::string warning(const std::string& at) {
  return "PlayVFX(\"PA_SpawnReinforcement\", \"" + at + "\")";
}
inline std::string line(const std::string& key, const std::string& portrait = "talkingheads/full/guard") {
  return "ShowDialog(\"" + portrait + "\", \"" + key + "\")";
}
inline std::string call(const std::string& op, const std::string& args = "") { return op + "(" + args + ")"; }
inline std::string q(const std::string& text) { return "\"" + text + "\""; }

inline std::vector<std::string> threeButtons(bool on) {
  const std::string f = on ? "true" : "false";
  return {"SetAutoOrdersButtonEnabled(" + f + ")", "SetFightButtonEnabled(" + f + ")",
          "SetMultipleUnitSelectionButtonEnabled(" + f + ")"};
}

inline std::vector<std::string> cat(std::vector<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Kills the first living defender of `groupPattern`.
inline void killOne(sim::Battle& b, const std::string& groupPattern) {
  for (UnitHandle u : b.units(groupPattern)) {
    if (b.host().unit(u)->side != 1) continue;
    b.kill(u);
    return;
  }
  FAIL() << "no living defender of " << groupPattern;
}
inline void killN(sim::Battle& b, const std::string& groupPattern, int n) {
  for (int i = 0; i < n; ++i) killOne(b, groupPattern);
}

inline UnitHandle attacker(sim::Battle& b) {
  auto units = b.attackers();
  return units.empty() ? UnitHandle() : units.front();
}

inline int count(const std::vector<std::string>& lines, const std::string& line) {
  int n = 0;
  for (const std::string& l : lines) n += l == line;
  return n;
}

}  // namespace bs::testing::story
