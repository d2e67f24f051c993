// Shared pieces of the plinth and PvP map tests: the level's host operations read from the trace with
// their times, results left out, and the spawn requests of a preview as short texts.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "sim/battle.hpp"
#include "tests/support/trace_matchers.hpp"

namespace bs::testing::plinth {

inline bool isBookkeeping(const std::string& text) {
  for (const char* p : {"ScriptGetTime(", "ScriptSetNextTimer(", "ScriptPrint(", "GetUnit"})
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

// The level's host operations from `mark` on; with `timed`, each prefixed by its time after `zero`.
inline std::vector<std::string> ops(const sim::Battle& b, std::size_t mark, bool timed = false,
                                    double zero = 0) {
  std::vector<std::string> out;
  const auto& entries = b.trace().entries();
  for (std::size_t i = mark; i < entries.size(); ++i) {
    const sim::TraceEntry& e = entries[i];
    if (e.kind != sim::TraceEntry::Kind::Call || isBookkeeping(e.text)) continue;
    out.push_back(timed ? secondsText(e.time - zero) + " " + withoutResult(e.text) : withoutResult(e.text));
  }
  return out;
}

inline std::string spawn(const std::string& group, int level) {
  return "SpawnUnitsInternal(\"" + group + "\", false, " + std::to_string(level) + ", 0, true)";
}
inline std::string respawn(const std::string& group) {
  return "SpawnUnitsInternal(\"" + group + "\", true, -1, -1, true)";
}
inline std::string warning(const std::string& at) {
  return "PlayVFX(\"PA_SpawnReinforcement\", \"" + at + "\")";
}

// The spawn requests among `calls` as "group@level", with " (nothing)" where one spawned no unit and
// " again" for a respawn.
inline std::vector<std::string> spawnsIn(const std::vector<std::string>& calls) {
  std::vector<std::string> out;
  const std::string prefix = "SpawnUnitsInternal(\"";
  for (const std::string& op : calls) {
    if (op.rfind(prefix, 0) != 0) continue;
    const std::size_t close = op.find('"', prefix.size());
    const std::size_t again = op.find(", ", close) + 2;
    const std::size_t from = op.find(", ", again) + 2;
    std::string text =
        op.substr(prefix.size(), close - prefix.size()) + "@" + op.substr(from, op.find(", ", from) - from);
    if (op.compare(again, 4, "true") == 0) text += " again";
    if (op.size() > 5 && op.compare(op.size() - 5, 5, " -> 0") == 0) text += " (nothing)";
    out.push_back(text);
  }
  return out;
}

inline std::vector<std::string> spawnsOf(const sim::Battle& b, std::size_t mark) {
  return spawnsIn(b.trace().calls(mark));
}

// The requests of the plinth inspector's preview, in order.
inline std::vector<std::string> previewOf(const std::string& level, sim::SimSettings settings = {}) {
  sim::Trace trace;
  sim::preview(level, settings, &trace);
  return spawnsIn(trace.calls());
}

inline sim::BattleOptions withPlinth(double plinthLevel, double castleLevel = 10) {
  sim::BattleOptions o;
  o.host.plinthLevel = plinthLevel;
  o.host.castleLevel = castleLevel;
  return o;
}

}  // namespace bs::testing::plinth
