// Shared pieces of the adventure level tests: the battle map they play on, the way to Fight, and the
// trace read as the level's own host operations (queries, clock requests and the library's log left out).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "sim/battle.hpp"

namespace bs::testing::adventure {

inline const std::vector<std::string> kFactions = {"Elithen", "Human",  "Mossmane", "Ragnar",
                                                   "Unak",    "Viking", "Void"};

inline std::string levelName(const std::string& faction, int number) {
  return "Adventure" + faction + std::to_string(number);
}

inline sim::GroupDecl group(const std::string& name, int side, const std::string& type, int count) {
  sim::GroupDecl g;
  g.name = name;
  g.side = side;
  g.units = {{type, count}};
  g.titan = name == "Titan";
  return g;
}

// "start" and "wave1" to "wave20" of `perGroup` defenders each, and a titan.
inline std::vector<sim::GroupDecl> adventureMap(int perGroup) {
  std::vector<sim::GroupDecl> groups = {group("start", 1, "Guard", perGroup)};
  for (int k = 1; k <= 20; ++k) groups.push_back(group("wave" + std::to_string(k), 1, "Raider", perGroup));
  groups.push_back(group("Titan", 1, "Titan", 1));
  return groups;
}

inline sim::BattleOptions onMap(int perGroup) {
  sim::BattleOptions o;
  o.host.groups = adventureMap(perGroup);
  return o;
}

// Deploy, the intro camera's end, and Fight once every intro form has unlocked the HUD.
inline void toFight(sim::Battle& b) {
  b.deploy();
  b.cameraFinished("CAMERA_INTRO*");
  b.advance(14);
  ASSERT_TRUE(b.fight()) << b.trace().text();
}

inline bool isBookkeeping(const std::string& text) {
  for (const char* p :
       {"ScriptGetTime(", "ScriptSetNextTimer(", "ScriptPrint(", "GetUnit", "GetPlayerCastleLevel("})
    if (text.rfind(p, 0) == 0) return true;
  return false;
}

inline std::string withoutResult(const std::string& text) {
  const std::size_t arrow = text.find(") -> ");
  return arrow == std::string::npos ? text : text.substr(0, arrow + 1);
}

inline std::string secondsText(double t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", std::round(t * 1000) / 1000);
  return buf;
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

// As ops, each prefixed by its time in seconds after `zero`: "1.5 FrameCamera(\"camera\")". With
// `only`, just the operations whose names it lists.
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

inline std::string spawn(const std::string& group, int level) {
  return "SpawnUnitsInternal(\"" + group + "\", false, " + std::to_string(level) + ", 0, true)";
}
inline std::string warning(const std::string& at) {
  return "PlayVFX(\"PA_SpawnReinforcement\", \"" + at + "\")";
}
inline std::string line(const std::string& key) {
  return "ShowDialogEternalInPosition(\"talkingheads/full/guard\", \"" + key + "\", \"BOTTOM_LEFT\")";
}

}  // namespace bs::testing::adventure
