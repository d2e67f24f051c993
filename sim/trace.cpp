/*
 * Builds the trace's text forms and stores or forwards its entries. Values are rendered into a
 * caller's string by appending, with lists handled by recursion. Trace::add counts each entry,
 * then either hands it to the sink or keeps it in memory. Trace::line makes the timed, printable
 * form that both Trace::text and TextSink write, so kept and streamed text agree.
 */
#include "sim/trace.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ostream>

#include "sim/printable.hpp"

namespace bs::sim {

void appendQuoted(std::string& out, std::string_view text) {
  out += '"';
  for (char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative, pass
        // this test and be escaped. With it, 0xC3 is copied as is and 0x1B becomes \x1b.
        if (static_cast<unsigned char>(c) < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\x%02x", static_cast<unsigned>(static_cast<unsigned char>(c)));
          out += buf;
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

std::string traceFunctionName(const Function& fn, const FunctionNamer* namer) {
  // Both checks are needed: the pointer may be null, and calling an empty std::function throws.
  std::string name = namer && *namer ? (*namer)(fn) : std::string(fn.name());
  if (name.empty() || name == "?") name = "anonymous";
  return name;
}

void appendTraceValue(std::string& out, const Value& v, const FunctionNamer* namer) {
  switch (v.kind()) {
    case Value::Kind::Text:
      appendQuoted(out, v.asText());
      break;
    case Value::Kind::Unit:
      if (v.asUnit().valid()) {
        out += "unit#";
        out += std::to_string(v.asUnit().hostId());
      } else {
        out += "nil";
      }
      break;
    case Value::Kind::Function:
      out += "fn:";
      out += traceFunctionName(v.asFunction(), namer);
      break;
    case Value::Kind::List: {
      out += '[';
      bool first = true;
      for (const Value& e : v.asList()) {
        if (!first) out += ", ";
        first = false;
        appendTraceValue(out, e, namer);
      }
      out += ']';
      break;
    }
    default:
      v.appendTo(out);
  }
}

std::string traceValue(const Value& v, const FunctionNamer* namer) {
  std::string s;
  appendTraceValue(s, v, namer);
  return s;
}

void Trace::add(double time, TraceEntry::Kind kind, std::string text, const TraceParts* parts) {
  ++count_;
  errors_ += kind == TraceEntry::Kind::Error;
  // A streamed entry is not kept, so count_ can exceed entries_.size(); the parts go only to a
  // sink and are dropped for kept entries.
  if (sink_) {
    sink_->write({time, kind, std::move(text)}, parts);
    return;
  }
  entries_.push_back({time, kind, std::move(text)});
}

std::vector<std::string> Trace::lines(std::size_t from, bool callsOnly) const {
  std::vector<std::string> out;
  // Positions index the kept entries, as mark() gives them; a start past the end yields an empty
  // list.
  for (std::size_t i = from; i < entries_.size(); ++i)
    if (!callsOnly || entries_[i].kind == TraceEntry::Kind::Call) out.push_back(entries_[i].text);
  return out;
}

namespace {

// A time as the trace shows it, to the millisecond: "12.500". Returns the text's length.
std::size_t timeText(char (&buf)[32], double t) {
  const int n = std::snprintf(buf, sizeof buf, "%.3f", t);
  // snprintf returns the length the full text needs, not what fitted: 1e40 needs 45 characters, so
  // the result is cut to the 31 in the buffer.
  return n < 0 ? 0 : std::min(static_cast<std::size_t>(n), sizeof buf - 1);
}

}  // namespace

std::string traceTime(double t) {
  char buf[32];
  return std::string(buf, timeText(buf, t));
}

std::string Trace::line(const TraceEntry& e) {
  char t[32];
  const std::size_t n = timeText(t, e.time);
  std::string out;
  out.reserve(n + 1 + e.text.size());
  out.append(t, n);
  out += ' ';
  appendPrintable(out, e.text);
  return out;
}

std::string Trace::text() const {
  std::string out;
  for (const TraceEntry& e : entries_) {
    out += line(e);
    out += '\n';
  }
  return out;
}

void TextSink::write(const TraceEntry& entry, const TraceParts*) { out_ << Trace::line(entry) << '\n'; }

}  // namespace bs::sim
