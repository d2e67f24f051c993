/*
 * Turns scenario text into a Scenario and plays it against a Battle. ScenarioReader cuts the
 * incoming bytes into lines and looks up each line's first word in kDirectives; the function found
 * there pulls the other words from a LineReader into the shared ParseState, and an `at` line goes
 * on to `action`, which follows the argument table in actionShapes. Text that breaks the format is
 * thrown as a ScenarioError carrying the file and, where there is one, the line, so the caller
 * gets a complete scenario or none. Playing is a separate step: `schedule` registers the actions
 * with the battle, and `perform` resolves a selector when its action runs, not when it is parsed.
 */
#include "sim/scenario.hpp"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <limits>
#include <map>
#include <memory>

namespace bs::sim {

namespace {

// What some editors write at the start of a UTF-8 file.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A line of 0 or less means the error concerns the file as a whole: "f: message" instead of "f:12:
// message".
std::string errorText(const std::string& file, int line, const std::string& message) {
  if (line <= 0) return file + ": " + message;
  return file + ":" + std::to_string(line) + ": " + message;
}

// The whole word must be used up, so "12s" is refused. from_chars also reads "inf" and "nan",
// which is why the result is tested for being finite.
std::optional<double> toNumber(std::string_view s) {
  double v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<std::uint64_t> toWhole(std::string_view s) { return parseWhole(s); }

// Goes through traceValue, so numbers in error messages look the way they do in the trace.
std::string numberText(double v) { return traceValue(Value(v)); }

// "4096 bytes, the limit of a line": how every refusal for a limit names it.
std::string theLimit(std::size_t limit, const char* unit, const char* of) {
  return std::to_string(limit) + " " + unit + ", the limit of " + of;
}

// One line's words, with the helpers every directive shares for its errors.
class LineReader {
 public:
  // The whole line is split here, so a bad quote or an overlong word is reported before the
  // directive is even looked up.
  LineReader(const std::string& file, int line, std::string_view text) : file_(file), line_(line) {
    split(text);
  }

  [[noreturn]] void fail(const std::string& message) const { throw ScenarioError(file_, line_, message); }
  bool empty() const { return words_.empty(); }
  bool more() const { return pos_ < words_.size(); }
  // Needs a word to be left; callers test more() first.
  const std::string& peek() const { return words_[pos_]; }
  // `what` is the directive or action the error is prefixed with, `noun` the thing that is
  // missing. Callers that have already tested more() pass an empty noun.
  std::string take(const std::string& what, const std::string& noun) {
    if (!more()) fail(what + ": missing " + noun);
    return words_[pos_++];
  }
  void keyword(const std::string& what, const std::string& kw) {
    if (!more()) fail(what + ": missing '" + kw + "'");
    if (peek() != kw) fail(what + ": expected '" + kw + "', found '" + peek() + "'");
    ++pos_;
  }
  // Refuses leftover words: `at 5 fight now` ends in "fight: unexpected 'now'".
  void finish(const std::string& what) const {
    if (more()) fail(what + ": unexpected '" + peek() + "'");
  }
  double time(const std::string& what) {
    const std::string w = take(what, "time");
    auto v = parseTime(w);
    if (!v) fail(what + ": " + notATime(w));
    return *v;
  }
  std::uint64_t whole(const std::string& what, const std::string& noun) {
    const std::string w = take(what, noun);
    auto v = parseWhole(w);
    if (!v) fail(what + ": " + notAWholeNumber(w));
    return *v;
  }
  double levelNumber(const std::string& what) {
    const std::string w = take(what, "level");
    auto v = parseLevelNumber(w);
    if (!v) fail(what + ": " + notALevelNumber(w));
    return *v;
  }
  int line() const { return line_; }

 private:
  // Words are separated by blanks, and a quote is special only where a word starts: `enter "north
  // gate" all` gives enter, north gate and all, while the quote in `a"b` is an ordinary character.
  void split(std::string_view text) {
    std::string word;
    // A word is refused once it passes the limit, shown by its start.
    const auto keep = [&](char c) {
      // Tested before the character is added, so a word of exactly the limit still passes and the
      // next byte is the one refused.
      if (word.size() == kMaxWordBytes)
        fail((words_.empty() ? "" : words_.front() + ": ") + quotedWord(word.substr(0, 32) + "...") +
             " is longer than " + theLimit(kMaxWordBytes, "bytes", "a word"));
      word += c;
    };
    std::size_t i = 0;
    while (i < text.size()) {
      const char c = text[i];
      // CR counts as a blank, which keeps the CR of a CRLF line out of its last word.
      if (c == ' ' || c == '\t' || c == '\r') {
        ++i;
        continue;
      }
      // Tested only where a word would begin, so the hash in `unit#3` stays part of the word.
      if (c == '#') return;  // a comment runs to the end of the line
      word.clear();
      if (c == '"') {
        ++i;
        bool closed = false;
        while (i < text.size()) {
          char d = text[i++];
          if (d == '"') {
            closed = true;
            break;
          }
          if (d == '\\' && i < text.size() && (text[i] == '"' || text[i] == '\\')) d = text[i++];
          keep(d);
        }
        if (!closed) fail("unterminated quote");
        // Without this, `"a"b` would be read as two separate words.
        if (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\r')
          fail("a quoted word must be followed by a space");
      } else {
        while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\r') keep(text[i++]);
      }
      // A quoted word may be empty: `""` still takes a place in the list and counts as given.
      words_.push_back(std::move(word));  // cleared before the next word is read into it
    }
  }

  // A reference, so the name must outlive the reader.
  const std::string& file_;
  int line_;
  std::vector<std::string> words_;
  std::size_t pos_ = 0;
};

// TYPE or TYPExN.
UnitKind unitKind(const LineReader& r, const std::string& what, const std::string& word) {
  // The last x decides, and only when nothing but digits follows it: `foxx3` is three of `fox`,
  // while `box` and `axe` are whole type names with a count of 1.
  const std::size_t x = word.rfind('x');
  if (x != std::string::npos && x + 1 < word.size() &&
      word.find_first_not_of("0123456789", x + 1) == std::string::npos) {
    // The text is known to be digits here, so an empty result means the number does not fit 64
    // bits; it is refused below as a bad count.
    auto n = toWhole(std::string_view(word).substr(x + 1));
    if (x == 0) r.fail(what + ": '" + word + "' has no unit type");
    if (!n || *n < 1 || *n > kMaxUnitsInWord)
      r.fail(what + ": " + quotedWord(word) + " has a bad count (x1 to x" + std::to_string(kMaxUnitsInWord) +
             ")");
    return {word.substr(0, x), static_cast<int>(*n)};
  }
  return {word, 1};
}

// Reads an optional `all` or count and then the selector word, so `2 side:1` takes two words from
// the line and `side:1` takes one.
Selector selector(LineReader& r, const std::string& what) {
  Selector s;
  std::string w = r.take(what, "selector");
  std::string count;
  // A word of digits alone is a count, however large.
  if (w == "all" || (!w.empty() && w.find_first_not_of("0123456789") == std::string::npos)) {
    count = w;
    if (w == "all")
      s.all = true;
    else {
      auto n = toWhole(w);
      if (!n || *n < 1 || *n > kMaxSelectorCount)
        r.fail(what + ": the count must be 1 to " + std::to_string(kMaxSelectorCount) + ", not " +
               quotedWord(w));
      s.count = static_cast<int>(*n);
    }
    w = r.take(what, "selector after '" + count + "'");
  }
  auto startsWith = [&](std::string_view p) { return w.compare(0, p.size(), p) == 0; };
  if (startsWith("unit#")) {
    // The upper bound is what makes the narrowing cast to 32 bits below exact.
    auto id = toWhole(std::string_view(w).substr(5));
    if (!id || *id < 1 || *id > std::numeric_limits<std::uint32_t>::max())
      r.fail(what + ": '" + w + "' is not a unit (unit#N)");
    // An id names a single unit, so `2 unit#5` and `all unit#5` are refused.
    if (!count.empty()) r.fail(what + ": a count does not go with '" + w + "'");
    s.by = Selector::By::Unit;
    s.unitId = static_cast<std::uint32_t>(*id);
  } else if (startsWith("side:")) {
    // Exactly one digit is accepted; `side:01` is an error.
    const std::string v = w.substr(5);
    if (v.size() != 1 || v[0] < '0' || v[0] > '3')
      r.fail(what + ": '" + w + "' is not a side (side:0 to side:3)");
    s.by = Selector::By::Side;
    s.side = v[0] - '0';
  } else if (startsWith("group:") || startsWith("type:")) {
    s.by = startsWith("group:") ? Selector::By::Group : Selector::By::Type;
    // Everything after the first colon is the pattern, so a pattern may contain colons itself:
    // `type:a:b` looks for `a:b`.
    s.pattern = w.substr(w.find(':') + 1);
    if (s.pattern.empty()) r.fail(what + ": '" + w + "' has no pattern");
  } else {
    r.fail(what + ": '" + w + "' is not a selector (unit#N, side:S, group:PATTERN or type:PATTERN)");
  }
  // Rebuilt from the words with single spaces; `perform` shows it when nothing matches.
  s.text = count.empty() ? w : count + " " + w;
  return s;
}

using Verb = ScenarioAction::Verb;
// The kind decides which field of the action is filled: Word sets `word`, Sel sets `selector`, and
// Number and Percent both set `number`. A shape can therefore have at most one argument for each
// field, since a second would overwrite the first.
enum class Arg { Word, Sel, Number, Percent };
struct ActionShape {
  const char* name;
  Verb verb;
  std::vector<std::pair<Arg, const char*>> args;  // kind and the noun its errors use
};

// Arguments are listed in the order they are written on the line. The table is built on the first
// call and lives until the program ends, so pointers to its rows stay valid.
const std::vector<ActionShape>& actionShapes() {
  static const std::vector<ActionShape> shapes = {
      {"camera", Verb::Camera, {{Arg::Word, "camera name"}}},
      {"fight", Verb::Fight, {}},
      {"kill", Verb::Kill, {{Arg::Sel, "selector"}}},
      {"enter", Verb::Enter, {{Arg::Word, "area"}, {Arg::Sel, "selector"}}},
      {"leave", Verb::Leave, {{Arg::Word, "area"}, {Arg::Sel, "selector"}}},
      {"select", Verb::Select, {{Arg::Sel, "selector"}}},
      {"deselect", Verb::Deselect, {}},
      {"multiselect", Verb::Multiselect, {}},
      {"order", Verb::Order, {{Arg::Sel, "selector"}, {Arg::Word, "order type"}}},
      {"cast", Verb::Cast, {{Arg::Word, "spell"}, {Arg::Number, "level"}}},
      {"collect", Verb::Collect, {{Arg::Word, "spell"}, {Arg::Number, "level"}}},
      {"drop", Verb::Drop, {{Arg::Word, "drop id"}}},
      {"talk-end", Verb::TalkEnd, {}},
      {"box-close", Verb::BoxClose, {}},
      {"movie-end", Verb::MovieEnd, {{Arg::Word, "movie path"}}},
      {"skip", Verb::Skip, {}},
      {"reinforce", Verb::Reinforce, {}},
      {"key", Verb::Key, {{Arg::Word, "key"}}},
      {"health", Verb::Health, {{Arg::Sel, "selector"}, {Arg::Percent, "percent"}}},
      {"engaged", Verb::Engaged, {{Arg::Sel, "selector"}}},
      {"cinematic-end", Verb::CinematicEnd, {}},
  };
  return shapes;
}

// The reverse lookup in the same table, so a note names an action by the word the scenario used.
const char* verbName(Verb v) {
  for (const ActionShape& s : actionShapes())
    if (s.verb == v) return s.name;
  return "?";
}

// Reads what follows the time of an `at` line. For `at 12 cast fire 3` the name is cast, its shape
// asks for a Word and a Number, and the action ends up with word "fire" and number 3.
ScenarioAction action(LineReader& r, double time) {
  ScenarioAction a;
  a.time = time;
  a.line = r.line();
  const std::string name = r.take("at", "action");
  const ActionShape* shape = nullptr;
  for (const ActionShape& s : actionShapes())
    if (name == s.name) shape = &s;
  if (!shape) r.fail("at: unknown action '" + name + "'");
  a.verb = shape->verb;
  for (const auto& [kind, noun] : shape->args) {
    switch (kind) {
      case Arg::Word:
        a.word = r.take(name, noun);
        break;
      case Arg::Sel:
        a.selector = selector(r, name);
        break;
      case Arg::Number: {
        // Any finite number passes here, fractions and negative ones included; only Percent has a
        // range.
        const std::string w = r.take(name, noun);
        auto v = toNumber(w);
        if (!v) r.fail(name + ": '" + w + "' is not a number");
        a.number = *v;
        break;
      }
      case Arg::Percent: {
        const std::string w = r.take(name, noun);
        auto v = toNumber(w);
        if (!v || *v < 0 || *v > 100) r.fail(name + ": '" + w + "' is not a percent (0 to 100)");
        a.number = *v;
        break;
      }
    }
  }
  // Extra words are reported under the action's name here, before the check for the whole
  // directive would report them under `at`.
  r.finish(name);
  return a;
}

}  // namespace

std::optional<double> parseTime(std::string_view word) {
  auto v = toNumber(word);
  // -0.0 is not less than 0, so "-0" gets past this test and the addition below turns it into
  // plain 0.
  if (!v || *v < 0 || *v > BattleOptions::kMaxEnd) return std::nullopt;
  return *v + 0.0;  // -0 is 0
}

// An unsigned from_chars takes no sign, so "-1" and "+1" are refused, as is 18446744073709551616,
// which is one more than 64 bits can hold.
std::optional<std::uint64_t> parseWhole(std::string_view word) {
  std::uint64_t v = 0;
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
  if (word.empty() || ec != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return v;
}

// Built by appending: GCC 12 at -O3 sees a false overlap in `"'" + std::string(word)`.
std::string quotedWord(std::string_view word) {
  std::string out = "'";
  out.append(word);
  out += '\'';
  return out;
}

std::string notATime(std::string_view word) {
  return quotedWord(word) + " is not a time (seconds, 0 to " + numberText(BattleOptions::kMaxEnd) + ")";
}

std::string notAWholeNumber(std::string_view word) { return quotedWord(word) + " is not a whole number"; }

// Above 2^53 a double can no longer tell neighbouring whole numbers apart: 9007199254740993 would
// become 9007199254740992. The limit keeps the conversion exact.
std::optional<double> parseLevelNumber(std::string_view word) {
  auto v = parseWhole(word);
  if (!v || *v > kLargestExactWhole) return std::nullopt;
  return static_cast<double>(*v);
}

// For a word parseLevelNumber has refused. Once the word is known to be a whole number, being too
// large is the only reason left, so any other word would get a false message.
std::string notALevelNumber(std::string_view word) {
  if (!parseWhole(word)) return notAWholeNumber(word);
  return quotedWord(word) + " is above " + std::to_string(kLargestExactWhole) +
         " (2^53), the largest whole number a level sees exactly";
}

// `file` has been moved from by the time text_ is built, so text_ uses the members instead. That
// requires text_ to be declared after file_, line_ and message_, because members are initialized
// in order of declaration.
ScenarioError::ScenarioError(std::string file, int line, const std::string& message)
    : std::runtime_error(errorText(file, line, message)),
      file_(std::move(file)),
      line_(line),
      message_(message),
      text_(errorText(file_, line_, message_)) {}

namespace {

// What the lines read so far have given: the scenario, the line of each setting and group name, and
// the units declared.
struct ParseState {
  Scenario sc;
  // Settings are stored under their own name and groups as "group NAME". No setting's name has a
  // space, so a group called army does not clash with the `army` setting.
  std::map<std::string, int> seenOn;
  std::int64_t units = 0;
};

// TYPE[xN] words up to the end of the line or a word of `stops`, counted against the scenario's units.
std::vector<UnitKind> unitKinds(LineReader& r, ParseState& st, const std::string& d,
                                std::initializer_list<std::string_view> stops = {}) {
  std::vector<UnitKind> out;
  // Quotes are gone by this point, so on a group line `titan` and `in` end the list even when
  // quoted. A type with such a name needs a count: `titanx1`.
  while (r.more() && std::find(stops.begin(), stops.end(), r.peek()) == stops.end()) {
    const std::string word = r.take(d, "");
    out.push_back(unitKind(r, d, word));
    // The total runs over the whole scenario, not one line: an army of 10 and a group of 5 make
    // 15.
    st.units += out.back().count;
    if (st.units > kMaxUnits)
      r.fail(d + ": " + quotedWord(word) + " makes " + std::to_string(st.units) + " units, more than " +
             theLimit(kMaxUnits, "units", "a scenario's groups and army together"));
  }
  if (out.empty()) r.fail(d + ": missing unit types");
  return out;
}

// A group line: `group NAME side S units TYPE[xN]... [titan] [in AREA]`.
GroupDecl groupLine(LineReader& r, ParseState& st, const std::string& d) {
  // The optional parts have a fixed order. `group wolves side 1 units wolfx3 bear titan in forest`
  // gives three of wolf and one of bear, titan set and the area forest; with `in forest titan` the
  // last word is left over and refused.
  GroupDecl g;
  g.name = r.take(d, "name");
  // emplace leaves an existing entry alone, so the error names the line of the first declaration.
  auto [it, fresh] = st.seenOn.emplace("group " + g.name, r.line());
  if (!fresh) r.fail("group: '" + g.name + "' already declared on line " + std::to_string(it->second));
  r.keyword(d, "side");
  const std::string side = r.take(d, "side");
  // Sides 2 and 3 are the further parties (allies, captives, neutral units).
  if (side.size() != 1 || side[0] < '0' || side[0] > '3')
    r.fail("group: '" + side + "' is not a side (0 to 3)");
  g.side = side[0] - '0';
  r.keyword(d, "units");
  g.units = unitKinds(r, st, d, {"titan", "in"});
  if (r.more() && r.peek() == "titan") {
    r.take(d, "");
    g.titan = true;
  }
  if (r.more() && r.peek() == "in") {
    r.take(d, "");
    g.area = r.take(d, "area");
  }
  return g;
}

// One directive: its name, whether it is a setting (given at most once), and how it reads the rest
// of its line into the scenario (`d` is the directive's name, for the errors).
struct DirectiveShape {
  const char* name;
  bool setting;
  // Takes only the words it wants; the caller checks that none are left. The lambdas below capture
  // nothing, which lets them convert to this plain pointer in a constexpr table.
  void (*read)(LineReader& r, ParseState& st, const std::string& d);
};

constexpr DirectiveShape kDirectives[] = {
    {"castle", true,
     [](LineReader& r, ParseState& st, const std::string& d) {
       st.sc.options.host.castleLevel = r.levelNumber(d);
     }},
    {"plinth", true,
     [](LineReader& r, ParseState& st, const std::string& d) {
       st.sc.options.host.plinthLevel = r.levelNumber(d);
     }},
    {"restarted", true,
     [](LineReader&, ParseState& st, const std::string&) { st.sc.options.host.restarted = true; }},
    {"seed", true,
     [](LineReader& r, ParseState& st, const std::string& d) { st.sc.options.seed = r.whole(d, "seed"); }},
    {"wallclock", true,
     [](LineReader& r, ParseState& st, const std::string& d) {
       const std::string w = r.take(d, "seconds");
       auto v = toWhole(w);
       // Read as unsigned, then held to the signed maximum, so the cast below cannot change the
       // value.
       if (!v || *v > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
         r.fail(d + ": " + quotedWord(w) + " is not a whole number (seconds, 0 to 2^63-1)");
       st.sc.options.wallclock = static_cast<std::int64_t>(*v);
     }},
    {"timeout", true,
     [](LineReader& r, ParseState& st, const std::string& d) {
       const std::string w = r.take(d, "outcome (victory or defeat)");
       if (w != "victory" && w != "defeat") r.fail(d + ": '" + w + "' is not victory or defeat");
       st.sc.options.timeoutOutcome = w == "victory" ? Outcome::Kind::Victory : Outcome::Kind::Defeat;
     }},
    {"auto", true,
     [](LineReader& r, ParseState& st, const std::string& d) {
       const std::string w = r.take(d, "setting (off)");
       if (w != "off" && w != "on") r.fail(d + ": '" + w + "' is not on or off");
       st.sc.options.autoPlay = w == "on";
     }},
    {"end", true, [](LineReader& r, ParseState& st, const std::string& d) { st.sc.options.end = r.time(d); }},
    {"army", true,
     [](LineReader& r, ParseState& st, const std::string& d) {
       st.sc.options.host.army = unitKinds(r, st, d);
     }},
    {"group", false,
     [](LineReader& r, ParseState& st, const std::string& d) {
       st.sc.options.host.groups.push_back(groupLine(r, st, d));
     }},
    {"at", false,
     [](LineReader& r, ParseState& st, const std::string& d) {
       // Only the general range of a time is checked here; whether it lies past the end of the run
       // has to wait for `finish`. Actions are kept in file order, not sorted by time.
       const double t = r.time(d);
       st.sc.actions.push_back(action(r, t));
     }},
};

// Reads a scenario as its bytes come: a line is parsed once it is whole, and the file and each line are
// refused as soon as they pass their limits, so no more than the limits is ever held.
class ScenarioReader {
 public:
  // Keeps a reference to `file` for its errors, so the name must outlive the reader, and a copy in
  // the scenario.
  explicit ScenarioReader(const std::string& file) : file_(file) { st_.sc.file = file; }

  // May be called repeatedly, with the text cut at any byte. With "x" left from the previous
  // piece, "ab\ncd" parses the line "xab" and leaves "cd" for the next call.
  void feed(std::string_view bytes) {
    // Counted before any line of the piece is parsed, so going over the file's limit is reported
    // ahead of errors in those lines.
    bytes_ += bytes.size();
    if (bytes_ > kMaxScenarioBytes)
      throw ScenarioError(
          file_, 0,
          "the scenario file is larger than " + theLimit(kMaxScenarioBytes, "bytes", "a scenario file"));
    for (std::size_t stop; (stop = bytes.find('\n')) != std::string_view::npos;
         bytes.remove_prefix(stop + 1)) {
      const std::string_view piece = bytes.substr(0, stop);
      if (partial_.empty()) {
        line(piece, true);
      } else {
        partial_.append(piece);
        line(partial_, true);
        partial_.clear();
      }
    }
    keep(bytes);
  }

  // Call once, after the last piece, as it moves the scenario out. `runEnd` only switches off the
  // check below; it is not written into the options.
  Scenario finish(std::optional<double> runEnd) {
    // Text that ended in a newline leaves an empty last line, which is skipped like any blank one.
    line(partial_, false);
    const BattleOptions& o = st_.sc.options;
    // The command line's end replaces the scenario's: the run stops there, and an `at` past it is not
    // reached. Without it, an `at` past the scenario's own end contradicts the scenario.
    if (!runEnd) {
      // Done only now because `end` may stand below the `at` lines it limits. An action exactly at
      // the end is allowed.
      for (const ScenarioAction& a : st_.sc.actions) {
        if (a.time <= o.end) continue;
        throw ScenarioError(
            file_, a.line,
            "at: " + numberText(a.time) + " is after the end of the run (" + numberText(o.end) + ")");
      }
    }
    return std::move(st_.sc);
  }

 private:
  // The start of a line that has not ended yet. A CR it ends in may be the first half of a CRLF, so
  // it is not counted yet.
  void keep(std::string_view piece) {
    partial_.append(piece);
    // The unfinished line has not been numbered yet, hence the + 1.
    if (counted(partial_, lineNo_ + 1, true) > kMaxLineBytes) tooLong(lineNo_ + 1);
  }
  // A line's length as the limit counts it: without its newline, LF or CRLF, and without the
  // byte-order mark before the first line.
  static std::size_t counted(std::string_view text, int lineNo, bool newline) {
    // "ab\r" counts as 2 bytes when a newline followed it, and as 3 at the end of a file without
    // one.
    std::size_t n = text.size();
    if (newline && text.ends_with('\r')) --n;
    if (lineNo == 1 && text.starts_with(kByteOrderMark)) n -= kByteOrderMark.size();
    return n;
  }
  [[noreturn]] void tooLong(int lineNo) const {
    throw ScenarioError(file_, lineNo,
                        "the line is longer than " + theLimit(kMaxLineBytes, "bytes", "a line"));
  }

  // One line, without its LF; `newline` when it had one (the last line of a file may have none).
  void line(std::string_view text, bool newline) {
    // Comes first, so lines count from 1 in the errors, in the recorded lines and in the
    // byte-order mark test.
    ++lineNo_;
    if (counted(text, lineNo_, newline) > kMaxLineBytes) tooLong(lineNo_);
    // Left in place, the mark would become part of the first word and make that directive unknown.
    if (lineNo_ == 1 && text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    LineReader r(file_, lineNo_, text);
    // Blank lines and lines with only a comment stop here, so the take below always finds a word.
    if (r.empty()) return;

    const std::string d = r.take("", "directive");
    const DirectiveShape* shape = nullptr;
    for (const DirectiveShape& s : kDirectives)
      if (d == s.name) shape = &s;
    if (!shape) r.fail("unknown directive '" + d + "'");
    if (shape->setting) {
      auto [it, fresh] = st_.seenOn.emplace(d, lineNo_);
      if (!fresh) r.fail(d + ": already set on line " + std::to_string(it->second));
    }
    // `finish` then catches what the directive did not read: `restarted yes` fails because
    // `restarted` takes no words.
    shape->read(r, st_, d);
    r.finish(d);
  }

  const std::string& file_;
  ParseState st_;
  std::string partial_;  // the line read so far, when a piece of the file ended inside it
  std::size_t bytes_ = 0;
  int lineNo_ = 0;
};

}  // namespace

// The whole text goes in as one piece, under the same limits as a file. `file` is not opened; it
// serves as the name in errors and in the scenario.
Scenario parseScenario(std::string_view text, const std::string& file, std::optional<double> runEnd) {
  ScenarioReader reader(file);
  reader.feed(text);
  return reader.finish(runEnd);
}

Scenario loadScenario(const std::string& path, std::optional<double> runEnd) {
  const auto cannotRead = [&](int error) {
    return ScenarioError(path, 0, std::string("cannot read the scenario file: ") + std::strerror(error));
  };
  // A directory opens as a stream that reads nothing; it would play as an empty scenario.
  std::error_code ec;
  // With `ec` given, a path that cannot be examined does not throw but counts as no directory, and
  // fopen below then reports the reason.
  if (std::filesystem::is_directory(path, ec)) throw cannotRead(EISDIR);
  struct Close {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  // Closes the file on every way out, including a ScenarioError thrown while a piece is being
  // parsed.
  const std::unique_ptr<std::FILE, Close> f(std::fopen(path.c_str(), "rb"));
  if (!f) throw cannotRead(errno);
  ScenarioReader reader(path);
  // A piece ends at the byte past the size limit, which is enough to refuse the file by.
  char buf[kMaxLineBytes];
  // `feed` throws once it has been given limit + 1 bytes, so `read` is at most the limit when this
  // is evaluated: the subtraction cannot wrap, and fread is never asked for 0 bytes, which would
  // look like the end of the file.
  for (std::size_t read = 0, n;
       (n = std::fread(buf, 1, std::min(sizeof buf, kMaxScenarioBytes + 1 - read), f.get())) > 0; read += n)
    reader.feed({buf, n});
  // fread returns 0 both at the end and on an error. Without this test, a file that failed halfway
  // would be parsed as if it were complete.
  if (std::ferror(f.get())) throw cannotRead(errno);
  return reader.finish(runEnd);
}

std::vector<UnitHandle> resolve(Battle& battle, const Selector& s) {
  SimHost& host = battle.host();
  std::vector<UnitHandle> out;
  if (s.by == Selector::By::Unit) {
    // Only checks that the id is in the range of units made so far. Unlike the other selectors, it
    // does not go through the list of living units.
    if (s.unitId >= 1 && s.unitId <= host.unitCount()) out.push_back(host.handle(s.unitId));
    return out;
  }
  for (UnitHandle u : host.living()) {
    const SimHost::UnitRec& r = *host.unit(u);
    bool match = false;
    switch (s.by) {
      case Selector::By::Side:
        match = r.side == s.side;
        break;
      case Selector::By::Group:
        match = matchPattern(s.pattern, r.spawnId);
        break;
      case Selector::By::Type:
        match = matchPattern(s.pattern, r.type);
        break;
      case Selector::By::Unit:
        break;
    }
    if (!match) continue;
    out.push_back(u);
    // Tested after adding, so `2 side:1` takes the first two matches in the order of living().
    // Finding fewer than asked for is not an error.
    if (!s.all && static_cast<int>(out.size()) == s.count) break;
  }
  return out;
}

// The units are chosen once, before the first of them is acted on, so units that appear or die
// during the action do not change the list.
void perform(Battle& b, const ScenarioAction& a) {
  std::vector<UnitHandle> units;
  if (a.selector) {
    units = resolve(b, *a.selector);
    // A selector that finds nothing does not stop the run: the action is skipped and the trace
    // gets a line such as "# kill 2 side:1: no unit matches".
    if (units.empty()) {
      b.host().trace().add(
          b.now(), TraceEntry::Kind::Note,
          std::string("# ") + verbName(a.verb) + " " + a.selector->text + ": no unit matches");
      return;
    }
  }
  auto each = [&](auto&& act) {
    for (UnitHandle u : units) {
      // Acting on one unit can end the battle; the units after it are then left alone.
      if (b.over()) return;
      act(u);
    }
  };
  // A new verb needs a case here as well as a row in actionShapes; without the row it cannot be
  // written in a scenario.
  switch (a.verb) {
    case Verb::Camera:
      b.cameraFinished(a.word);
      break;
    case Verb::Fight:
      b.fight();
      break;
    case Verb::Kill:
      each([&](UnitHandle u) { b.kill(u); });
      break;
    case Verb::Enter:
      each([&](UnitHandle u) { b.enter(a.word, u); });
      break;
    case Verb::Leave:
      each([&](UnitHandle u) { b.leave(a.word, u); });
      break;
    case Verb::Select:
      each([&](UnitHandle u) { b.select(u); });
      break;
    case Verb::Deselect:
      b.deselect();
      break;
    case Verb::Multiselect:
      b.multiselect();
      break;
    case Verb::Order:
      each([&](UnitHandle u) { b.order(u, a.word); });
      break;
    case Verb::Cast:
      b.cast(a.word, a.number);
      break;
    case Verb::Collect:
      b.collect(a.word, a.number);
      break;
    case Verb::Drop:
      b.drop(a.word);
      break;
    case Verb::TalkEnd:
      b.talkEnd();
      break;
    case Verb::BoxClose:
      b.boxClose();
      break;
    case Verb::MovieEnd:
      b.movieEnd(a.word);
      break;
    case Verb::Skip:
      b.skip();
      break;
    case Verb::Reinforce:
      b.reinforce();
      break;
    case Verb::Key:
      b.key(a.word);
      break;
    case Verb::Health:
      // The percent is passed as written, 0 to 100, not as a fraction.
      each([&](UnitHandle u) { b.health(u, a.number); });
      break;
    case Verb::Engaged:
      each([&](UnitHandle u) { b.engaged(u); });
      break;
    case Verb::CinematicEnd:
      b.cinematicEnd();
      break;
  }
}

void schedule(Battle& battle, const Scenario& scenario) {
  // Each callback holds its own copy of the action, so the scenario may be gone before the battle
  // runs. The battle is held by reference and must still exist when the callback is called.
  for (const ScenarioAction& a : scenario.actions) battle.at(a.time, [&battle, a] { perform(battle, a); });
}

}  // namespace bs::sim
