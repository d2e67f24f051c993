// Shared pieces of the chapter 4 to 8 template level tests: the trace read as the level's own host
// operations, the spellings of the calls they check, and the way to Fight.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "sim/battle.hpp"
#include "tests/support/trace_matchers.hpp"

namespace bs::testing::ch48 {

using ::testing::ElementsAreArray;
using Calls = std::vector<std::string>;

inline bool isBookkeeping(const std::string& text) {
  for (const char* p :
       {"ScriptGetTime(", "ScriptSetNextTimer(", "ScriptPrint(", "GetUnit", "CountSpawnUnits("})
    if (text.rfind(p, 0) == 0) return true;
  return false;
}

inline std::string withoutResult(const std::string& text) {
  const std::size_t arrow = text.find(") -> ");
  return arrow == std::string::npos ? text : text.substr(0, arrow + 1);
}

// The level's host operations from `mark` on, results left out.
inline std::vector<std::string> ops(const sim::Battle& b, std::size_t mark) {
  std::vector<std::string> out;
  const auto& entries = b.trace().entries();
  for (std::size_t i = mark; i < entries.size(); ++i)
    if (entries[i].kind == sim::TraceEntry::Kind::Call && !isBookkeeping(entries[i].text))
      out.push_back(withoutResult(entries[i].text));
  return out;
}

inline std::string secondsText(double t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", std::round(t * 1000) / 1000);
  return buf;
}

// As ops, each prefixed by its time after `zero`: "1.5 FrameCamera(\"camera\")".
inline std::vector<std::string> timedOps(const sim::Battle& b, std::size_t mark, double zero) {
  std::vector<std::string> out;
  const auto& entries = b.trace().entries();
  for (std::size_t i = mark; i < entries.size(); ++i) {
    const sim::TraceEntry& e = entries[i];
    if (e.kind == sim::TraceEntry::Kind::Call && !isBookkeeping(e.text))
      out.push_back(secondsText(e.time - zero) + " " + withoutResult(e.text));
  }
  return out;
}

inline std::string num(double n) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.14g", n);
  return buf;
}
inline std::string q(const std::string& s) { return "\"" + s + "\""; }

inline std::string spawn(const std::string& group, double level) {
  return "SpawnUnitsInternal(" + q(group) + ", false, " + num(level) + ", 0, true)";
}
inline std::string respawn(const std::string& group, double level) {
  return "SpawnUnitsInternal(" + q(group) + ", true, " + num(level) + ", -1, true)";
}
inline std::string warning(const std::string& at) {
  return "PlayVFX(\"PA_SpawnReinforcement\", " + q(at) + ")";
}
inline std::string vfx(const std::string& effect, const std::string& at) {
  return "PlayVFX(" + q(effect) + ", " + q(at) + ")";
}
inline std::string line(const std::string& key) {
  return "ShowDialog(\"talkingheads/full/guard\", " + q(key) + ")";
}
inline std::string winnable(bool on) { return std::string("SetWinnable(") + (on ? "true" : "false") + ")"; }

// A map group of `count` units of one type.
inline sim::GroupDecl group(const std::string& name, int side, int count, const std::string& area = "") {
  sim::GroupDecl g;
  g.name = name;
  g.side = side;
  g.units = {{name + "Unit", count}};
  g.area = area;
  return g;
}

inline sim::BattleOptions onMap(std::vector<sim::GroupDecl> groups) {
  sim::BattleOptions o;
  o.host.groups = std::move(groups);
  return o;
}

// The preview's spawn requests as "group@level" (a respawn marked "again").
inline std::vector<std::string> previewOf(const std::string& level) {
  std::vector<std::string> out;
  for (const sim::SpawnRequest& r : sim::preview(level, {}))
    out.push_back(r.spawnId + "@" + num(r.level) + (r.respawn ? " again" : ""));
  return out;
}

inline void toFight(sim::Battle& b) {
  b.deploy();
  b.cameraFinished("CAMERA_INTRO*");
  b.advance(25);  // every intro of these levels has unlocked the HUD by now
  ASSERT_TRUE(b.fight()) << b.trace().text();
}

inline UnitHandle firstOf(const sim::Battle& b, const std::string& group) {
  std::vector<UnitHandle> us = b.units(group);
  return us.empty() ? UnitHandle() : us.front();
}

}  // namespace bs::testing::ch48

namespace bs::testing::ch48 {

// Expected calls in a short notation, for tables over many members: "+g" spawns g at `army`, "~g"
// respawns it, "+g@28" gives the level, "!at" is the arrival warning at a locator, "W-" and "W+" are
// SetWinnable(false) and (true), "L:KEY" a ShowDialog line; anything else stands as written.
inline std::string expand(const std::string& code, double army) {
  if (code == "W-") return winnable(false);
  if (code == "W+") return winnable(true);
  if (code.rfind("L:", 0) == 0) return line(code.substr(2));
  if (code[0] == '!') return warning(code.substr(1));
  if (code[0] == '+' || code[0] == '~') {
    std::string g = code.substr(1);
    double level = army;
    if (const std::size_t at = g.find('@'); at != std::string::npos) {
      level = std::stod(g.substr(at + 1));
      g = g.substr(0, at);
    }
    return code[0] == '+' ? spawn(g, level) : respawn(g, level);
  }
  return code;
}

inline std::vector<std::string> expand(const std::vector<std::string>& codes, double army) {
  std::vector<std::string> out;
  for (const std::string& c : codes) out.push_back(expand(c, army));
  return out;
}

}  // namespace bs::testing::ch48
