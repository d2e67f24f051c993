#include "sim/trace.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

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

}  // namespace
