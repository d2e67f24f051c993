#include "sim/trace.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <nlohmann/json.hpp>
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

void Trace::add(double time, TraceEntry::Kind kind, std::string text, const TraceParts* parts) {
  ++count_;
  errors_ += kind == TraceEntry::Kind::Error;
  if (sink_) {
    sink_->write({time, kind, std::move(text)}, parts);
    return;
  }
  entries_.push_back({time, kind, std::move(text)});
}

std::vector<std::string> Trace::lines(std::size_t from, bool callsOnly) const {
  std::vector<std::string> out;
  for (std::size_t i = from; i < entries_.size(); ++i)
    if (!callsOnly || entries_[i].kind == TraceEntry::Kind::Call) out.push_back(entries_[i].text);
  return out;
}

namespace {

// A time as the trace shows it, to the millisecond: "12.500". Returns the text's length.
std::size_t timeText(char (&buf)[32], double t) {
  const int n = std::snprintf(buf, sizeof buf, "%.3f", t);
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

namespace {

using Json = nlohmann::ordered_json;

Json jsonValue(const Value& v, const FunctionNamer* namer) {
  switch (v.kind()) {
    case Value::Kind::Nil:
      return nullptr;
    case Value::Kind::Bool:
      return v.asBool();
    case Value::Kind::Number: {
      const double n = v.asNumber();
      // Whole numbers are written as integers where a double holds them exactly.
      if (std::isfinite(n) && n == std::trunc(n) && std::fabs(n) <= 9007199254740992.0)
        return static_cast<std::int64_t>(n);
      return n;  // NaN and the infinities, which JSON lacks, are written as null
    }
    case Value::Kind::Text:
      return v.asText();
    case Value::Kind::Unit:
      if (!v.asUnit().valid()) return nullptr;
      return Json{{"unit", v.asUnit().hostId()}};
    case Value::Kind::Function:
      return Json{{"function", traceFunctionName(v.asFunction(), namer)}};
    case Value::Kind::List: {
      Json list = Json::array();
      for (const Value& e : v.asList()) list.push_back(jsonValue(e, namer));
      return list;
    }
  }
  return nullptr;
}

Json jsonValues(std::span<const Value> values, const FunctionNamer* namer) {
  Json list = Json::array();
  for (const Value& v : values) list.push_back(jsonValue(v, namer));
  return list;
}

// The characters the printable rule escapes, written as JSON escapes of their UTF-16 code units (a
// surrogate pair past U+FFFF), in a line the JSON library made: it escapes the ASCII controls itself
// but writes DEL, the C1 controls and the other hidden characters raw. The line is UTF-8 throughout
// (the library replaced what was not), and only its strings hold DEL or bytes past ASCII, so each such
// character is inside a string, and the string still decodes to the exact text.
std::string escapeHidden(std::string line) {
  const auto first = std::find_if(line.begin(), line.end(), [](char c) { return (c & 0x80) || c == 0x7F; });
  if (first == line.end()) return line;
  std::string out(line.begin(), first);
  out.reserve(line.size() + 16);
  const auto escape = [&](char32_t unit) {  // one UTF-16 code unit
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(unit >> shift) & 0xF];
  };
  for (std::size_t i = static_cast<std::size_t>(first - line.begin()); i < line.size();) {
    char32_t c = 0;
    const std::size_t n = decodeUtf8(std::string_view(line).substr(i), c);
    if (n == 0) {  // ASCII: the line holds nothing that is not UTF-8
      if (line[i] == 0x7F)
        escape(0x7F);
      else
        out += line[i];
      ++i;
      continue;
    }
    if (!escapedCharacter(c)) {
      out.append(line, i, n);
    } else if (c > 0xFFFF) {
      escape(0xD800 + ((c - 0x10000) >> 10));
      escape(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      escape(c);
    }
    i += n;
  }
  return out;
}

}  // namespace

std::string JsonLinesSink::line(const TraceEntry& e, const TraceParts* p) {
  static const char* const kKinds[] = {"call", "event", "error", "outcome", "note"};
  Json j;
  // The time the text form shows, read back, so the two forms of an entry never disagree.
  char t[32];
  const std::size_t n = timeText(t, e.time);
  double shown = 0;
  std::from_chars(t, t + n, shown);
  j["time"] = shown;
  j["kind"] = kKinds[static_cast<int>(e.kind)];
  if (p) {
    switch (e.kind) {
      case TraceEntry::Kind::Call:
        j["operation"] = p->name;
        j["arguments"] = jsonValues(p->args, p->namer);
        if (p->result) j["result"] = jsonValue(*p->result, p->namer);
        break;
      case TraceEntry::Kind::Event:
        j["handler"] = p->name;
        j["arguments"] = jsonValues(p->args, p->namer);
        break;
      case TraceEntry::Kind::Error:
        j["handler"] = p->name;
        j["message"] = p->message;
        break;
      case TraceEntry::Kind::Outcome:
        j["outcome"] = p->name;
        j["reason"] = p->message;
        break;
      case TraceEntry::Kind::Note:
        break;
    }
  }
  j["text"] = e.text;
  return escapeHidden(j.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void JsonLinesSink::write(const TraceEntry& entry, const TraceParts* parts) {
  out_ << line(entry, parts) << '\n';
}

}  // namespace bs::sim
