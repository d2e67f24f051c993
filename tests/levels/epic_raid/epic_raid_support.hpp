// Helpers for the epic raid tests: the host calls of a stretch of battle as "+delay call" lines, and
// the expected forms of those calls.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "sim/battle.hpp"
#include "tests/support/trace_matchers.hpp"

namespace bs::testing::epic_raid {

inline bool waveCall(const std::string& text) {
  for (const char* op : {"PlayVFX(", "SpawnUnitsInternal(", "GiveDefenderSpoil(", "SetWinnable("})
    if (text.rfind(op, 0) == 0) return true;
  return false;
}

// The wave-related calls from `mark` on, each as "+<seconds after t0> <call>" without its answer.
inline std::vector<std::string> waveLines(const sim::Battle& b, std::size_t mark, double t0) {
  std::vector<std::string> out;
  const auto& entries = b.trace().entries();
  for (std::size_t i = mark; i < entries.size(); ++i) {
    const sim::TraceEntry& e = entries[i];
    if (e.kind != sim::TraceEntry::Kind::Call || !waveCall(e.text)) continue;
    std::string text = e.text.substr(0, e.text.find(" -> "));
    char when[32];
    std::snprintf(when, sizeof when, "+%.1f ", e.time - t0);
    out.push_back(when + text);
  }
  return out;
}

inline std::string respawn(const std::string& id, int level) {
  return "SpawnUnitsInternal(\"" + id + "\", true, " + std::to_string(level) + ", -1, true)";
}
inline std::string spawnOnce(const std::string& id, int level) {
  return "SpawnUnitsInternal(\"" + id + "\", false, " + std::to_string(level) + ", 0, true)";
}
inline std::string vfx(const std::string& locator) {
  return "PlayVFX(\"PA_SpawnReinforcement\", \"" + locator + "\")";
}
inline std::string spoil(const std::string& id) { return "GiveDefenderSpoil(\"" + id + "\")"; }

// "+<delay> " before each line.
inline std::vector<std::string> after(double delay, const std::vector<std::string>& lines) {
  char when[32];
  std::snprintf(when, sizeof when, "+%.1f ", delay);
  std::vector<std::string> out;
  for (const std::string& l : lines) out.push_back(when + l);
  return out;
}
inline std::vector<std::string> concat(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}
inline std::vector<std::string> respawnAll(int level, std::initializer_list<const char*> ids) {
  std::vector<std::string> out;
  for (const char* id : ids) out.push_back(respawn(id, level));
  return out;
}
inline std::vector<std::string> vfxRange(const std::string& prefix, int first, int last) {
  std::vector<std::string> out;
  for (int i = first; i <= last; ++i) out.push_back(vfx(prefix + std::to_string(i)));
  return out;
}

// A group of the battle map: `units` units of one type on `side`.
inline sim::GroupDecl mapGroup(const std::string& name, int units, int side = 1,
                               const std::string& type = "Troop") {
  sim::GroupDecl g;
  g.name = name;
  g.side = side;
  g.units = {{type, units}};
  return g;
}

// Kills one living defender (none: nothing).
inline bool killOne(sim::Battle& b) {
  auto d = b.defenders();
  if (d.empty()) return false;
  b.kill(d.front());
  return true;
}

// Options for a battle whose map groups are large enough that the field never runs dry.
inline sim::BattleOptions crowded(std::int64_t wallclock = 1700000000) {
  sim::BattleOptions o;
  o.host.madeUpGroupUnits = 40;
  o.wallclock = wallclock;
  return o;
}

// Deploy, wait for the HUD, press Fight.
inline void start(sim::Battle& b) {
  b.deploy();
  b.runUntil(3);
  b.fight();
}

}  // namespace bs::testing::epic_raid
