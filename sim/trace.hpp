// The record of a simulated battle: every host operation the scripts called, every event the host
// raised, script errors, the outcome and the host's notes, each at its script time.
#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <span>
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

using FunctionNamer = std::function<std::string(const Function&)>;

// An entry's parts, for a sink that writes them apart (JSON Lines): a call's operation, arguments and
// result; an event's handler and arguments; an error's handler and message; an outcome's kind (name)
// and reason (message). They are made only when the sink asks for them, and live while it writes.
struct TraceParts {
  std::string_view name;
  std::span<const Value> args;
  const Value* result = nullptr;
  std::string_view message;
  const FunctionNamer* namer = nullptr;  // names the functions among the values
  std::string_view callback{};            // an error's: the library-run callback it came out of, if any
};

// Where a trace's entries go as they are made.
class TraceSink {
 public:
  virtual ~TraceSink() = default;
  virtual void write(const TraceEntry& entry, const TraceParts* parts) = 0;
  virtual bool wantsParts() const { return false; }
};

// The lines of `Trace::text()`, written as they come: each entry's text in printable form
// (sim/printable.hpp), so nothing a scenario or a level wrote reaches a terminal raw.
class TextSink final : public TraceSink {
 public:
  explicit TextSink(std::ostream& out) : out_(out) {}
  void write(const TraceEntry& entry, const TraceParts* parts) override;

 private:
  std::ostream& out_;
};

// One JSON object a line, with the entry's parts and its exact text; text that is not UTF-8 has its
// bad bytes replaced by U+FFFD, so every line is valid JSON. The time is the text form's, to the
// millisecond:
//   {"time":12.5,"kind":"call","operation":"GetUnits","arguments":["*","*",1],"result":[{"unit":4}],
//    "text":"GetUnits(\"*\", \"*\", 1) -> [unit#4]"}
// Events have "handler" and "arguments", errors "handler", "message" and, when the error came out of a
// callback the library ran (a timer's, an area's), "callback"; outcomes "outcome" and
// "reason", notes only the text. Units are {"unit":N}, functions {"function":NAME}, nil is null.
// Defined apart, in the library bs_trace_json (sim/json_lines.cpp): only what links it needs the JSON
// package.
class JsonLinesSink final : public TraceSink {
 public:
  explicit JsonLinesSink(std::ostream& out) : out_(out) {}
  void write(const TraceEntry& entry, const TraceParts* parts) override;
  bool wantsParts() const override { return true; }
  static std::string line(const TraceEntry& entry, const TraceParts* parts);

 private:
  std::ostream& out_;
};

// Kept in memory (the default), for tests and the tools that read the lines back; or streamed to a
// sink, so a long run's memory does not grow with its trace. The counts cover every entry either way.
class Trace {
 public:
  void add(double time, TraceEntry::Kind kind, std::string text, const TraceParts* parts = nullptr);
  // From now on entries go to `sink` as they are made and are not kept; nullptr keeps them again.
  void streamTo(TraceSink* sink) { sink_ = sink; }
  bool wantsParts() const { return sink_ && sink_->wantsParts(); }

  const std::vector<TraceEntry>& entries() const { return entries_; }
  std::size_t size() const { return count_; }  // every entry made, kept or streamed
  std::size_t mark() const { return entries_.size(); }
  int errors() const { return errors_; }

  // The kept entries' texts (without times) from `from` on, and of host operations only when `callsOnly`.
  std::vector<std::string> lines(std::size_t from = 0, bool callsOnly = false) const;
  std::vector<std::string> calls(std::size_t from = 0) const { return lines(from, true); }
  // "12.500 SetWinnable(false)" lines, one per kept entry, each as `line` writes it.
  std::string text() const;
  // The entry's time to the millisecond, a blank and its text in printable form.
  static std::string line(const TraceEntry& e);

 private:
  std::vector<TraceEntry> entries_;
  TraceSink* sink_ = nullptr;
  std::size_t count_ = 0;
  int errors_ = 0;
};

// A FunctionNamer gives a function the name it is known by in the trace (the name a level defined it
// under).

// The trace's forms of values: texts quoted with escapes, units as unit#N, functions as fn:NAME
// (named by `namer` when given, else by the function's own name; "anonymous" when it has none).
void appendQuoted(std::string& out, std::string_view text);
void appendTraceValue(std::string& out, const Value& v, const FunctionNamer* namer = nullptr);
std::string traceValue(const Value& v, const FunctionNamer* namer = nullptr);
std::string traceFunctionName(const Function& fn, const FunctionNamer* namer = nullptr);

// A time as every form of the trace shows it: seconds to the millisecond, "12.500".
std::string traceTime(double t);

}  // namespace bs::sim
