// What the epic raid tests have of their own: the wave calls of a stretch of battle as "+delay call"
// lines, runs of warnings, their battle maps and the way they start.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "sim/battle.hpp"
#include "tests/support/battle_steps.hpp"
#include "tests/support/expected_calls.hpp"
#include "tests/support/test_maps.hpp"
#include "tests/support/trace_lines.hpp"
#include "tests/support/trace_matchers.hpp"

namespace bs::testing::epic_raid {

inline bool waveCall(const std::string& text) {
  return startsWithAny(text, {"PlayVFX(", "SpawnUnitsInternal(", "GiveDefenderSpoil(", "SetWinnable("});
}

// The wave-related calls from `mark` on, each as "+<seconds after t0> <call>" without its answer.
inline std::vector<std::string> waveLines(const sim::Battle& b, std::size_t mark, double t0) {
  std::vector<std::string> out;
  const auto& entries = b.trace().entries();
  for (std::size_t i = mark; i < entries.size(); ++i) {
    const sim::TraceEntry& e = entries[i];
    if (e.kind != sim::TraceEntry::Kind::Call || !waveCall(e.text)) continue;
    const std::string text = withoutResult(e.text);
    char when[32];
    std::snprintf(when, sizeof when, "+%.1f ", e.time - t0);
    out.push_back(when + text);
  }
  return out;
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
inline std::vector<std::string> vfxRange(const std::string& prefix, int first, int last) {
  std::vector<std::string> out;
  for (int i = first; i <= last; ++i) out.push_back(warning(prefix + std::to_string(i)));
  return out;
}

// Options for a battle whose map groups are large enough that the field never runs dry.
inline sim::BattleOptions crowded(std::int64_t wallclock = 1700000000) {
  sim::BattleOptions o;
  o.host.madeUpGroupUnits = 40;
  o.wallclock = wallclock;
  return o;
}

// The HUD is back 3 s into deploy; the intro camera is left to end by itself.
inline constexpr FightSteps kToFight = {.hudWait = 3, .endIntroCamera = false};

}  // namespace bs::testing::epic_raid
