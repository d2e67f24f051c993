// Helpers for the raid boss tests: a battle taken to its start, and its host calls with their battle
// times ("7.8575 PlayVFX(...)"), the timer bookkeeping and unit reads left out.
#pragma once

#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "sim/battle.hpp"
#include "tests/support/battle_steps.hpp"
#include "tests/support/trace_lines.hpp"

namespace bs::testing::raid_boss {

inline constexpr const char* kWarning = "PA_SpawnReinforcement";

inline bool bookkeeping(const std::string& call) {
  return startsWithAny(call, {"ScriptGetTime(", "ScriptSetNextTimer(", "GetUnitId(", "GetUnitSide(",
                              "GetUnitSpawnId(", "GetPlayerCastleLevel("});
}

inline std::string at(double t, const std::string& text) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.4f ", std::abs(t) < 5e-5 ? 0.0 : t);
  return buf + text;
}

// A timed line "<time> CastSpell("<spell>", <level>, "spell<n>", 1)" or
// "<time> SpawnUnitsInternal("SM<n>", true, <level>, -1, true)", taken apart.
struct StreamCall {
  std::string time;  // as the timed line writes it
  std::string name;  // the spell, or the troop group
  int level = 0;
  int target = 0;  // n of "spell<n>"
};
inline std::optional<StreamCall> parseCast(const std::string& line) {
  char time[32], spell[64];
  int level = 0, target = 0, n = 0;
  if (std::sscanf(line.c_str(), "%31s CastSpell(\"%63[^\"]\", %d, \"spell%d\", 1)%n", time, spell, &level,
                  &target, &n) != 4 ||
      static_cast<std::size_t>(n) != line.size())
    return std::nullopt;
  return StreamCall{time, spell, level, target};
}
inline std::optional<StreamCall> parseTroop(const std::string& line) {
  char time[32], group[64];
  int level = 0, n = 0;
  if (std::sscanf(line.c_str(), "%31s SpawnUnitsInternal(\"%63[^\"]\", true, %d, -1, true)%n", time, group,
                  &level, &n) != 3 ||
      static_cast<std::size_t>(n) != line.size())
    return std::nullopt;
  return StreamCall{time, group, level, 0};
}

inline sim::BattleOptions options(std::vector<sim::GroupDecl> groups = {}) {
  sim::BattleOptions o;
  o.seed = 7;
  o.wallclock = 1650000000;
  o.end = 600;
  o.host.groups = std::move(groups);
  return o;
}

struct Raid {
  explicit Raid(const std::string& level, sim::BattleOptions o = options()) : b(level, std::move(o)) {}

  // Deploy, end the intro camera, wait for the HUD to come back and press Fight.
  void start() {
    toFight(b, {.hudWait = 5}, &fightMark);
    started = b.host().phase() == sim::Phase::Battle;
    t0 = b.now();
  }
  // Runs to `t` seconds after the battle start.
  void runTo(double t) { b.runUntil(t0 + t); }

  // Host calls (results dropped unless `results`) and outcomes from `from` on, each with its time
  // counted from `origin`, up to `until` seconds after it.
  std::vector<std::string> timed(std::size_t from, double origin, bool results = false,
                                 double until = std::numeric_limits<double>::infinity()) const {
    std::vector<std::string> out;
    const auto& entries = b.trace().entries();
    for (std::size_t i = from; i < entries.size(); ++i) {
      const sim::TraceEntry& e = entries[i];
      if (e.time - origin > until + 1e-9) break;
      if (e.kind == sim::TraceEntry::Kind::Outcome || e.kind == sim::TraceEntry::Kind::Error) {
        out.push_back(at(e.time - origin, e.text));
      } else if (e.kind == sim::TraceEntry::Kind::Call && !bookkeeping(e.text)) {
        out.push_back(at(e.time - origin, results ? e.text : withoutResult(e.text)));
      }
    }
    return out;
  }
  // The host calls of the battle phase, timed from its start.
  std::vector<std::string> battleCalls(bool results = false) const { return timed(fightMark, t0, results); }

  sim::Battle b;
  double t0 = 0;
  bool started = false;
  std::size_t fightMark = 0;
};

}  // namespace bs::testing::raid_boss
