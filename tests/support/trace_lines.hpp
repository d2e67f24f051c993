// Reading a battle's trace as level tests do: the host operations a level called, in order, without
// their results, with or without their times, and the bookkeeping calls a kind's tests leave out.
#pragma once

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "sim/battle.hpp"

namespace bs::testing {

using Lines = std::vector<std::string>;
using Prefixes = std::vector<std::string_view>;

inline bool startsWithAny(std::string_view text, const Prefixes& prefixes) {
  for (std::string_view p : prefixes)
    if (text.starts_with(p)) return true;
  return false;
}

// The calls a level test reads past: the timer queue's clock requests and the library's log...
inline const Prefixes kClockAndLog = {"ScriptGetTime(", "ScriptSetNextTimer(", "ScriptPrint("};
// ... and, for most kinds, the reads of units as well.
inline const Prefixes kClockLogAndUnitReads = {"ScriptGetTime(", "ScriptSetNextTimer(", "ScriptPrint(",
                                               "GetUnit"};

// A traced call without its " -> result".
inline std::string withoutResult(const std::string& text) {
  const std::size_t arrow = text.find(") -> ");
  return arrow == std::string::npos ? text : text.substr(0, arrow + 1);
}

// Seconds as a short text: "1.5", "12", "0.333".
inline std::string secondsText(double t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", std::round(t * 1000) / 1000);
  return buf;
}

// The host operations from `mark` on, results left out, but those that start with one of `skipped`.
inline Lines levelOps(const sim::Battle& b, std::size_t mark, const Prefixes& skipped) {
  Lines out;
  const auto& entries = b.trace().entries();
  for (std::size_t i = mark; i < entries.size(); ++i)
    if (entries[i].kind == sim::TraceEntry::Kind::Call && !startsWithAny(entries[i].text, skipped))
      out.push_back(withoutResult(entries[i].text));
  return out;
}

// As levelOps, each prefixed by its time after `zero`: "1.5 FrameCamera(\"camera\")". With `only`, just
// the operations whose names it lists.
inline Lines timedLevelOps(const sim::Battle& b, std::size_t mark, double zero, const Prefixes& skipped,
                           const std::vector<std::string>& only = {}) {
  Lines out;
  const auto& entries = b.trace().entries();
  for (std::size_t i = mark; i < entries.size(); ++i) {
    const sim::TraceEntry& e = entries[i];
    if (e.kind != sim::TraceEntry::Kind::Call || startsWithAny(e.text, skipped)) continue;
    if (!only.empty()) {
      bool wanted = false;
      for (const std::string& name : only) wanted = wanted || e.text.starts_with(name + "(");
      if (!wanted) continue;
    }
    out.push_back(secondsText(e.time - zero) + " " + withoutResult(e.text));
  }
  return out;
}

// Every host operation from `mark` on, results left out.
inline Lines callsWithoutResults(const sim::Battle& b, std::size_t mark = 0) { return levelOps(b, mark, {}); }

// Every trace line with its time, "12.000 SetWinnable(false)", from `from` on.
inline Lines timedLines(const sim::Trace& trace, std::size_t from = 0) {
  Lines out;
  for (std::size_t i = from; i < trace.entries().size(); ++i)
    out.push_back(sim::Trace::line(trace.entries()[i]));
  return out;
}

// The lines that start with `prefix`.
inline Lines startingWith(const Lines& lines, std::string_view prefix) {
  Lines out;
  for (const std::string& l : lines)
    if (l.starts_with(prefix)) out.push_back(l);
  return out;
}

// The times of the calls that begin with `prefix`.
inline std::vector<double> timesOf(const sim::Battle& b, std::string_view prefix) {
  std::vector<double> out;
  for (const sim::TraceEntry& e : b.trace().entries())
    if (e.kind == sim::TraceEntry::Kind::Call && e.text.starts_with(prefix)) out.push_back(e.time);
  return out;
}

inline int count(const Lines& lines, const std::string& line) {
  int n = 0;
  for (const std::string& l : lines) n += l == line;
  return n;
}

inline int countStarting(const Lines& lines, std::string_view prefix) {
  int n = 0;
  for (const std::string& l : lines) n += l.starts_with(prefix) ? 1 : 0;
  return n;
}

// The parts one after the other.
inline Lines cat(std::initializer_list<Lines> parts) {
  Lines out;
  for (const Lines& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// How the trace writes a unit handle.
inline std::string ref(UnitHandle u) { return sim::traceValue(Value(u)); }

}  // namespace bs::testing
