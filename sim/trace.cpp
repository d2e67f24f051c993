#include "sim/trace.hpp"

#include <cstdio>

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

std::vector<std::string> Trace::lines(std::size_t from, bool callsOnly) const {
  std::vector<std::string> out;
  for (std::size_t i = from; i < entries_.size(); ++i)
    if (!callsOnly || entries_[i].kind == TraceEntry::Kind::Call) out.push_back(entries_[i].text);
  return out;
}

std::string Trace::line(const TraceEntry& e) {
  char t[32];
  std::snprintf(t, sizeof t, "%.3f ", e.time);
  return t + e.text;
}

std::string Trace::text() const {
  std::string out;
  for (const TraceEntry& e : entries_) {
    out += line(e);
    out += '\n';
  }
  return out;
}

std::string Trace::jsonLines() const {
  static const char* const kKinds[] = {"call", "event", "error", "outcome", "note"};
  std::string out;
  for (const TraceEntry& e : entries_) {
    char t[32];
    std::snprintf(t, sizeof t, "%.3f", e.time);
    out += "{\"time\":";
    out += t;
    out += ",\"kind\":\"";
    out += kKinds[static_cast<int>(e.kind)];
    out += "\",\"text\":";
    // JSON strings share the trace's escapes but for control characters, written as \u00XX.
    std::string quoted;
    quoted += '"';
    for (char c : e.text) {
      if (c == '"')
        quoted += "\\\"";
      else if (c == '\\')
        quoted += "\\\\";
      else if (static_cast<unsigned char>(c) < 0x20) {
        char buf[8];
        std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
        quoted += buf;
      } else
        quoted += c;
    }
    quoted += '"';
    out += quoted;
    out += "}\n";
  }
  return out;
}

}  // namespace bs::sim
