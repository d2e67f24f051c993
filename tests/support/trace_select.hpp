// Picking out parts of a battle's record: the calls of chosen host operations (results left out), the
// scripts' log lines, the script errors, and what the plinth inspector's preview asks for.
#pragma once

#include <string>
#include <vector>

#include "scripting/value.hpp"
#include "sim/battle.hpp"
#include "sim/trace.hpp"
#include "tests/support/trace_lines.hpp"

namespace bs::testing {

// The calls of the operations named in `names`, from `mark` on, in order: `SetWinnable(false)`.
inline Lines callsOf(const sim::Battle& b, std::size_t mark, const std::vector<std::string>& names) {
  Lines out;
  const auto& entries = b.trace().entries();
  for (std::size_t i = mark; i < entries.size(); ++i) {
    const sim::TraceEntry& e = entries[i];
    if (e.kind != sim::TraceEntry::Kind::Call) continue;
    for (const std::string& n : names)
      if (e.text.starts_with(n + "(")) out.push_back(withoutResult(e.text));
  }
  return out;
}

// The lines the scripts logged, from the `from`-th on.
inline Lines logSince(sim::Battle& b, std::size_t from = 0) {
  const auto& log = b.host().log();
  return Lines(log.begin() + static_cast<std::ptrdiff_t>(from), log.end());
}

// Every script error of the battle, as the trace shows it: "! error in HANDLER: MESSAGE".
inline Lines scriptErrorLines(const sim::Battle& b) {
  Lines out;
  for (const sim::TraceEntry& e : b.trace().entries())
    if (e.kind == sim::TraceEntry::Kind::Error) out.push_back(e.text);
  return out;
}

// What the plinth inspector's preview of `level` asks for, in order: each spawn request as "group@level",
// with " again" after a respawn and " (nothing)" where the request brought no unit.
inline Lines previewOf(const std::string& level, const sim::SimSettings& settings = {}) {
  Lines out;
  for (const sim::SpawnRequest& r : sim::preview(level, settings)) {
    std::string shown = r.spawnId + "@";
    appendNumber(shown, r.level);
    if (r.respawn) shown += " again";
    if (r.units == 0) shown += " (nothing)";
    out.push_back(std::move(shown));
  }
  return out;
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

// The spawn calls the level makes while the plinth inspector previews it, as spawnsIn lists them: unlike
// the inspector's requests (previewOf), these include a spawn of a group that already stands.
inline std::vector<std::string> previewSpawnCalls(const std::string& level,
                                                  const sim::SimSettings& settings = {}) {
  sim::Trace trace;
  sim::preview(level, settings, &trace);
  return spawnsIn(trace.calls());
}

}  // namespace bs::testing
