// The record of a simulated battle: every host operation the scripts called, every event the host
// raised, script errors, the outcome and the host's notes, each at its script time.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "scripting/value.hpp"

namespace bs::sim {

struct TraceEntry {
  enum class Kind { Call, Event, Error, Outcome, Note };
  double time = 0;
  Kind kind = Kind::Call;
  std::string text;  // the line after the time, e.g. `SetWinnable(false)` or `> onLevelStart()`
};

class Trace {
 public:
  void add(double time, TraceEntry::Kind kind, std::string text) {
    entries_.push_back({time, kind, std::move(text)});
  }
  const std::vector<TraceEntry>& entries() const { return entries_; }
  std::size_t size() const { return entries_.size(); }
  std::size_t mark() const { return entries_.size(); }

  // The entries' texts (without times) from `from` on, and of host operations only when `callsOnly`.
  std::vector<std::string> lines(std::size_t from = 0, bool callsOnly = false) const;
  std::vector<std::string> calls(std::size_t from = 0) const { return lines(from, true); }
  // "12.500 SetWinnable(false)" lines, one per entry.
  std::string text() const;
  // One JSON object per line: {"time":12.5,"kind":"call","text":"SetWinnable(false)"}.
  std::string jsonLines() const;
  static std::string line(const TraceEntry& e);

 private:
  std::vector<TraceEntry> entries_;
};

// Gives a function the name it is known by in the trace (the name a level defined it under).
using FunctionNamer = std::function<std::string(const Function&)>;

// The trace's forms of values: texts quoted with escapes, units as unit#N, functions as fn:NAME
// (named by `namer` when given, else by the function's own name; "anonymous" when it has none).
void appendQuoted(std::string& out, std::string_view text);
void appendTraceValue(std::string& out, const Value& v, const FunctionNamer* namer = nullptr);
std::string traceValue(const Value& v, const FunctionNamer* namer = nullptr);
std::string traceFunctionName(const Function& fn, const FunctionNamer* namer = nullptr);

}  // namespace bs::sim
