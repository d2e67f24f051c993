#include "sim/trace.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "sim/battle.hpp"
#include "sim/printable.hpp"
#include "sim/scenario.hpp"

using namespace bs;
using sim::TraceEntry;

namespace {

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

// Both forms of one trace, from the same entries.
class BothForms final : public sim::TraceSink {
 public:
  void write(const TraceEntry& entry, const sim::TraceParts* parts) override {
    textSink_.write(entry, parts);
    jsonSink_.write(entry, parts);
  }
  bool wantsParts() const override { return true; }
  std::ostringstream text, json;

 private:
  sim::TextSink textSink_{text};
  sim::JsonLinesSink jsonSink_{json};
};

// The text form shows what an entry's text holds in printable form, notes as much as calls; a quoted
// value keeps the escapes it had, and JSON Lines keep the exact text.
TEST(TraceForms, TextIsPrintableAndJsonIsExact) {
  BothForms forms;
  sim::Trace trace;
  trace.streamTo(&forms);
  std::string call = "ScriptPrint(";
  sim::appendQuoted(call,
                    "a\nb\x1b"
                    "c");
  call += ")";
  trace.add(1, TraceEntry::Kind::Call, call);
  trace.add(2, TraceEntry::Kind::Note, "# kill group:x\r20.000 = victory (Win): no unit matches");
  trace.add(3, TraceEntry::Kind::Note, "# select type:\x1b[31m\xE2\x80\xAE\xC3\xA9");
  EXPECT_EQ(forms.text.str(),
            "1.000 ScriptPrint(\"a\\nb\\x1bc\")\n"
            "2.000 # kill group:x\\x0D20.000 = victory (Win): no unit matches\n"
            "3.000 # select type:\\x1B[31m\\xE2\\x80\\xAE\xC3\xA9\n");
  const auto json = lines(forms.json.str());
  ASSERT_EQ(json.size(), 3u);
  EXPECT_EQ(nlohmann::json::parse(json[0])["text"], call);
  EXPECT_EQ(nlohmann::json::parse(json[1])["text"],
            "# kill group:x\r20.000 = victory (Win): no unit matches");
  EXPECT_EQ(nlohmann::json::parse(json[2])["text"], "# select type:\x1b[31m\xE2\x80\xAE\xC3\xA9");
}

// JSON Lines write what the printable rule escapes as JSON escapes, so a line shown on a terminal
// holds no control, and keep the rest as it is: the decoded text is the exact text either way.
TEST(TraceForms, JsonEscapesWhatThePrintableRuleEscapes) {
  struct Row {
    const char* what;
    std::string text, written;  // the entry's text; its JSON string as written, without the quotes
  };
  const Row rows[] = {
      {"ASCII controls", "\x1b[2J\r\n\t", R"(\u001b[2J\r\n\t)"},
      {"DEL", "a\x7f", R"(a\u007f)"},
      {"C1 controls",
       "\xC2\x80|\xC2\x9B"
       "2J",
       R"(\u0080|\u009b2J)"},
      {"direction overrides and isolates", "\xE2\x80\xAEllik|\xE2\x81\xA6", R"(\u202ellik|\u2066)"},
      {"blanks, format characters and fillers",
       "\xC2\xA0|\xE2\x80\x8B|\xEF\xBB\xBF|\xE3\x85\xA4|\xEF\xB8\x8F",
       R"(\u00a0|\u200b|\ufeff|\u3164|\ufe0f)"},
      {"past U+FFFF as surrogate pairs", "\xF3\xA0\x80\x81|\xF3\xA0\x84\x80", R"(\udb40\udc01|\udb40\udd00)"},
      {"visible text as it is", "caf\xC3\xA9 \xE4\xB8\xAD \xF0\x9F\x98\x80 \xEF\xBF\xBD",
       "caf\xC3\xA9 \xE4\xB8\xAD \xF0\x9F\x98\x80 \xEF\xBF\xBD"},
      {"not UTF-8, replaced", "a\xFF\xE2\x80", "a\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"quotes, backslashes and an escape's spelling", "\"\\u202e", R"(\"\\u202e)"},
  };
  for (const Row& row : rows) {
    const std::string line = sim::JsonLinesSink::line({1, TraceEntry::Kind::Note, row.text}, nullptr);
    EXPECT_EQ(line, R"({"time":1.0,"kind":"note","text":")" + row.written + R"("})") << row.what;
  }
}

// Whatever the text, its JSON line is valid JSON that decodes to the text (bytes that are not UTF-8
// aside) and that the printable rule leaves as it is: nothing in it is hidden or a control.
TEST(TraceForms, AnyTextMakesAJsonLineThatShowsNoControl) {
  const std::string pieces[] = {"a",
                                " ",
                                "\"",
                                "\\",
                                "\x1b",
                                "\x7f",
                                "\xC2\x9B",
                                "\xC3\xA9",
                                "\xE2\x80\xAE",
                                "\xE3\x85\xA4",
                                "\xEF\xBB\xBF",
                                "\xE4\xB8\xAD",
                                "\xF0\x9F\x98\x80",
                                "\xF3\xA0\x80\x81",
                                std::string(1, '\0'),
                                "\xE2\x81\xA5",
                                "\xEF\xBF\xBD"};
  std::mt19937 random(3);
  std::uniform_int_distribution<std::size_t> piece(0, std::size(pieces) - 1), length(0, 12);
  for (int k = 0; k < 2000; ++k) {
    std::string text;
    for (std::size_t n = length(random); n > 0; --n) text += pieces[piece(random)];
    const std::string line = sim::JsonLinesSink::line({0, TraceEntry::Kind::Note, text}, nullptr);
    ASSERT_EQ(sim::printable(line), line) << ::testing::PrintToString(text);
    ASSERT_EQ(nlohmann::json::parse(line)["text"].get<std::string>(), text) << line;
  }
}

// A random scenario whose actions fall at fractional times, halves of a millisecond among them.
std::string fractionalScenario(std::mt19937& random) {
  static const char* const kActions[] = {"key B",         "fight",    "camera CAMERA_INTRO*",  "kill side:1",
                                         "select side:0", "deselect", "kill all group:*",      "skip",
                                         "box-close",     "talk-end", "enter trigger1 side:0", "reinforce"};
  std::uniform_int_distribution<int> ms(0, 60000), digits(0, 9999), action(0, std::size(kActions) - 1);
  std::string text = "seed " + std::to_string(random() % 1000) + "\nend 70\nat 1.0005 key B\n";
  for (int k = 0; k < 40; ++k) {
    char at[64];
    const int m = ms(random);
    // Four more digits past the millisecond; "5000" makes a tie the two roundings once settled apart.
    const int past = k % 4 == 0 ? 5000 : digits(random);
    std::snprintf(at, sizeof at, "at %d.%03d%04d ", m / 1000, m % 1000, past);
    text += at + std::string(kActions[action(random)]) + "\n";
  }
  return text;
}

// Every entry's JSON time is the time its text line shows.
TEST(TraceForms, JsonTimeIsTheTextsTimeOverRandomScenarios) {
  std::mt19937 random(11);
  for (int run = 0; run < 12; ++run) {
    const std::string text = fractionalScenario(random);
    SCOPED_TRACE(text);
    const sim::Scenario scenario = sim::parseScenario(text, "random.scn");
    BothForms forms;
    sim::BattleOptions options = scenario.options;
    options.traceSink = &forms;
    sim::Battle battle("AdventureElithen1", options);
    sim::schedule(battle, scenario);
    battle.deploy();
    battle.run();
    const auto textLines = lines(forms.text.str()), jsonLines = lines(forms.json.str());
    ASSERT_EQ(textLines.size(), jsonLines.size());
    ASSERT_GT(textLines.size(), 40u);
    for (std::size_t i = 0; i < textLines.size(); ++i) {
      const std::string& line = textLines[i];
      const std::size_t blank = line.find(' ');
      double shown = -1;
      std::from_chars(line.data(), line.data() + blank, shown);
      const auto entry = nlohmann::json::parse(jsonLines[i]);
      ASSERT_EQ(entry["time"].get<double>(), shown) << line << "\n" << jsonLines[i];
      ASSERT_EQ(entry["text"].get<std::string>(), line.substr(blank + 1)) << jsonLines[i];
    }
  }
}

// An error's JSON line names the callback the library was running when the error came out of it, and
// an error the handler raised itself has no such field.
TEST(TraceForms, JsonErrorsNameTheFailedCallback) {
  const sim::TraceParts inCallback{"Tul_Timer", {}, nullptr, "boom", nullptr, "spawnwave1"};
  EXPECT_EQ(sim::JsonLinesSink::line(
                {3, TraceEntry::Kind::Error, "! error in Tul_Timer (fn:spawnwave1): boom"}, &inCallback),
            R"({"time":3.0,"kind":"error","handler":"Tul_Timer","message":"boom","callback":"spawnwave1",)"
            R"("text":"! error in Tul_Timer (fn:spawnwave1): boom"})");
  const sim::TraceParts inHandler{"onLevelStart", {}, nullptr, "boom", nullptr};
  EXPECT_EQ(
      sim::JsonLinesSink::line({3, TraceEntry::Kind::Error, "! error in onLevelStart: boom"}, &inHandler),
      R"({"time":3.0,"kind":"error","handler":"onLevelStart","message":"boom",)"
      R"("text":"! error in onLevelStart: boom"})");
}

}  // namespace
