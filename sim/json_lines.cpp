// The JSON Lines form of the trace (JsonLinesSink, declared in sim/trace.hpp). Apart from the rest of
// the trace, in its own library, so that only what writes JSON (the runner, its tests) needs the JSON
// package: the simulated host and the battle driver build without it.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "sim/printable.hpp"
#include "sim/trace.hpp"

namespace bs::sim {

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
    // A byte that starts no sequence is ASCII: the line holds nothing that is not UTF-8, and of the
    // ASCII the rule escapes only DEL is left in it.
    char32_t c = static_cast<unsigned char>(line[i]);
    const std::size_t n = std::max<std::size_t>(1, decodeUtf8(std::string_view(line).substr(i), c));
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
  const std::string t = traceTime(e.time);
  double shown = 0;
  std::from_chars(t.data(), t.data() + t.size(), shown);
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
        if (!p->callback.empty()) j["callback"] = p->callback;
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
