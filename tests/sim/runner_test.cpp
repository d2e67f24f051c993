/*
 * Runs the battlescript command line inside the test process and checks its exit code, its
 * standard output and its standard error, mostly to the byte. Most tests pass words to runner(),
 * which goes through runOn() to runBattlescript() with string streams and a registry of levels;
 * tests of output failures call runOn() with streams of their own. The registries hold an example
 * level that plays through and small levels that throw, loop or tick on purpose. Exit code 0
 * stands for success, 1 for a run, check or write that failed, and 2 for a command that was
 * refused. The last part plays the scenarios under examples/ against the game's own levels.
 */
#include "app/runner.hpp"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "TroopFormationConfig/kinds.hpp"
#include "TroopFormationConfig/shared/table_refs.hpp"
#include "app/output.hpp"
#include "scripting/level.hpp"
#include "tests/sim/example_level.hpp"
#include "tests/support/param_names.hpp"
#include "tests/support/scratch_dir.hpp"
#include "tests/support/trace_matchers.hpp"

using namespace bs;
using bs::testing::ContainsInOrder;
using bs::testing::ScratchDir;

namespace {

// The macro has to expand to a string literal, because the compiler joins it to the text after it.
// The closing slash matters: file names are appended directly, and one row of the exit table
// passes the bare directory as a scenario.
const std::string kScenarios = BS_TEST_DATA_DIR "/sim/scenarios/";

// Levels that go wrong, for the runner's exit codes.
class Crashing final : public Level {
 public:
  // Throwing from the constructor means that no level object ever exists, so the failure comes
  // before any handler could run. It is reported as a crash with this text, unlike an exception in
  // a handler, which is a script error.
  Crashing() { throw std::runtime_error("the outpost is missing"); }
};
class Runaway final : public Level {
 public:
  // The first timer lets one second pass, and from then on again() re-arms itself with no delay.
  // Time therefore stands still while work goes on, which is why check reports this level as
  // having no outcome at 1.000.
  Runaway() {
    define("onDeployStart", [this] { AddTimer(1, &Runaway::again); });
  }
  void again() { AddTimer(0, &Runaway::again); }
};

class Faulty final : public Level {
 public:
  // The order inside the handler matters: the battle timeout is set before the throw, so the run
  // goes on after the script error and still ends by the clock. Under automatic play the fight
  // starts at 4.000, and 4 + 60 gives the 64.000 that the check test expects.
  Faulty() {
    define("onDeployStart", [this] {
      SetWinnable(false);
      SetBattleTimeoutTime(60);
      throw std::runtime_error("no gate here");
    });
  }
};

// Ticks once a second for the whole run, 1800 ticks by default, counting them where a test reads them.
int gTicks = 0;
class Ticking final : public Level {
 public:
  // No win and no battle timeout is set up here, so that the run goes on to its time limit unless
  // something else stops it.
  Ticking() {
    define("onDeployStart", [this] {
      SetWinnable(false);
      AddTimer(1, &Ticking::tick);
    });
  }
  // Re-arms with a delay of one second, so time moves on with each tick and the runaway guard has
  // no cause to step in, as it does for a delay of 0.
  void tick() {
    // The counter is a global because the level object is created through the registry, out of the
    // test's reach. It is not reset here, so a test must set it to 0 before each run it measures.
    ++gTicks;
    AddTimer(1, &Ticking::tick);
  }
};
// Kept apart from testLevels(), whose exact contents the list and check tests spell out line by
// line.
const LevelRegistry& tickingLevels() {
  // A function-local static is built on the first call and then shared, so the returned reference
  // stays valid for the rest of the tests.
  static const LevelRegistry registry = [] {
    LevelRegistry r;
    r.add(levels::kindTable("test",
                            {[] { return std::vector<LevelEntry>{levels::level<Ticking>("Ticking")}; }}));
    return r;
  }();
  return registry;
}

// The order of registration is visible: list and check print the levels in this order, and their
// expected texts depend on it. A level added here changes those texts and the totals of a plain
// check.
const LevelRegistry& testLevels() {
  static const LevelRegistry registry = [] {
    LevelRegistry r;
    r.add(bs::testing::exampleLevels().all());
    // The first argument is the kind that list prints and that --kind selects, so these three rows
    // appear under "test" and the example level under "example".
    r.add(levels::kindTable("test", {[] {
      return std::vector<LevelEntry>{levels::level<Crashing>("Crashing"), levels::level<Runaway>("Runaway"),
                                     levels::level<Faulty>("Faulty")};
    }}));
    return r;
  }();
  return registry;
}

// Filled by position in runner(), so the order of the fields is part of its use.
struct Result {
  int code;
  std::string out, err;
};

// The runner on streams of the test's own.
int runOn(std::vector<std::string> args, std::ostream& out, std::ostream& err,
          const LevelRegistry& levels = testLevels(), bool progress = false) {
  // Takes the place of the program name, which a real argv holds at index 0. The list arrives by
  // value, so the caller's words are not changed.
  args.insert(args.begin(), "battlescript");
  std::vector<const char*> argv;
  // The pointers refer to the characters inside args, so the loop has to bind by reference; a copy
  // would be gone after each round. For the same reason args must not change or be destroyed until
  // the runner returns.
  for (const std::string& a : args) argv.push_back(a.c_str());
  // The vector has no closing null pointer, as main's argv would, so the count is what marks its
  // end.
  return runBattlescript(static_cast<int>(argv.size()), argv.data(), levels, out, err, progress);
}

// Collects both streams in memory for tests that compare whole texts. Use runOn() directly when a
// test needs a stream that fails or one that is shared.
Result runner(std::vector<std::string> args, const LevelRegistry& levels = testLevels(),
              bool progress = false) {
  std::ostringstream out, err;
  const int code = runOn(std::move(args), out, err, levels, progress);
  return {code, out.str(), err.str()};
}

// Splits at newlines only. A final newline adds no empty element: "a\nb\n" gives "a" and "b",
// while "a\n\n" gives "a" and "". Empty text gives an empty vector, and a carriage return stays
// inside its line.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

// The last handler calls and the outcome share the time 12.000, so the outcome is checked as the
// last line of the trace as well.
TEST(Runner, PlaysAScenarioEndToEnd) {
  const Result r = runner({"run", "ExampleOutpost", "--scenario", kScenarios + "outpost.scn"});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const auto l = lines(r.out);
  EXPECT_THAT(
      l,
      ContainsInOrder(std::vector<std::string>{
          "0.000 GetPlayerCastleLevel() -> 4", "0.000 SpawnUnitsInternal(\"guards\", false, 4, 0, true) -> 3",
          "0.500 # Fight refused: the Fight button is disabled", "1.000 SetFightButtonEnabled(true)",
          "3.000 > onCameraAnimationFinish(\"CAMERA_INTRO*\") (no handler)", "4.000 # Fight",
          "4.000 > onLevelStart()", "6.000 > Tul_OnTriggerEnter(\"gate\", unit#13)",
          "6.000 SpawnUnitsInternal(\"reserve\", false, 5, 0, true) -> 3",
          "6.000 > Tul_OnTriggerEnter(\"keep\", unit#18)", "8.000 > onUnitDestroyed(unit#18)",
          "8.000 > onUnitDestroyed(unit#19)", "8.000 # kill group:nowhere: no unit matches",
          "9.000 > onTalkingHeadFinish(\"TEXT_RESERVE\") (no handler)", "12.000 > onUnitDestroyed(unit#7)",
          "12.000 > onUnitDestroyed(unit#20)", "12.000 > onDefenderDestroyed() (no handler)"}));
  // Calling back() on an empty vector is undefined, so the test has to stop here if nothing was
  // printed.
  ASSERT_FALSE(l.empty());
  EXPECT_EQ(l.back(), "12.000 = victory (rule)");
}

TEST(Runner, CommandLineValuesOverrideTheScenario) {
  // The same scenario without options, kept to show below that another seed changes the roll.
  const Result base = runner({"run", "ExampleOutpost", "--scenario", kScenarios + "outpost.scn"});
  // Each option leaves its own trace: castle 8 in the level query, plinth 2 in the level of the
  // sentries, seed 9 in the roll, and the end at 5 in the last line.
  const Result r = runner({"run", "ExampleOutpost", "--scenario", kScenarios + "outpost.scn", "--castle", "8",
                           "--plinth", "2", "--seed", "9", "--until", "5"});
  EXPECT_EQ(r.code, 0) << r.err;
  const auto l = lines(r.out);
  EXPECT_THAT(l, ContainsInOrder(std::vector<std::string>{
                     "0.000 GetPlayerCastleLevel() -> 8",
                     "0.000 SpawnUnitsInternal(\"sentries\", true, 2, -1, true) -> 3", "4.000 # Fight"}));
  // With the scenario's own settings this battle ends in victory at 12.000, so an end at 5.000 can
  // only come from --until.
  EXPECT_EQ(l.back(), "5.000 # end of run");
  // Index 4 is the fifth trace line. If the example level gains a traced call before its roll, the
  // index has to move with it.
  EXPECT_NE(lines(base.out)[4], l[4]);  // the seeded roll
  // Makes sure the line that differed is the roll itself. Without this, a shifted trace could
  // satisfy the comparison with some other line that depends on the castle level.
  EXPECT_EQ(l[4].rfind("0.000 ScriptPrint(\"roll ", 0), 0u);
}

TEST(Runner, TheScenarioDecidesTheBattleClocksOutcome) {
  // The fight starts at 2.000 and the clock runs out at 122.000, 120 seconds later.
  const Result r = runner({"run", "ExampleOutpost", "--scenario", kScenarios + "timeout.scn"});
  EXPECT_EQ(r.code, 0) << r.err;
  const auto l = lines(r.out);
  EXPECT_THAT(
      l, ContainsInOrder(std::vector<std::string>{"2.000 # Fight", "122.000 # the battle clock ran out"}));
  // Here the end of the clock counts as a victory. In the check test, where no scenario is given,
  // the same event is a defeat for the Faulty level.
  EXPECT_EQ(l.back(), "122.000 = victory (battle clock)");
}

TEST(Runner, WithoutAScenarioPlaysAutomatically) {
  // With no scenario the runner presses Fight itself, at 4.000, and the gate trigger follows ten
  // seconds later at 14.000.
  const Result r = runner({"run", "ExampleOutpost"});
  EXPECT_EQ(r.code, 0) << r.err;
  const auto l = lines(r.out);
  EXPECT_THAT(l, ContainsInOrder(std::vector<std::string>{
                     "3.000 > onCameraAnimationFinish(\"CAMERA_INTRO*\") (no handler)", "4.000 # Fight",
                     "14.000 > Tul_OnTriggerEnter(\"gate\", unit#13)"}));
  // Compares from the first space on, which leaves the time open: "22.000 = victory (rule)" is
  // reduced to " = victory (rule)".
  EXPECT_EQ(l.back().substr(l.back().find(' ')), " = victory (rule)");
}

TEST(Runner, SameScenarioAndSeedGiveTheSameTraceByteForByte) {
  for (const char* file : {"outpost.scn", "timeout.scn"}) {
    const std::vector<std::string> args = {"run", "ExampleOutpost", "--scenario", kScenarios + file, "--seed",
                                           "3"};
    // A copy with one more word, so that the text and JSON runs differ in their output format and
    // in nothing else.
    std::vector<std::string> json = args;
    json.push_back("--json");
    // Every call builds new streams and plays the level again, so equal outputs mean that the run
    // itself repeats, not that a result was kept.
    const Result a = runner(args), b = runner(args), ja = runner(json), jb = runner(json);
    EXPECT_EQ(a.out, b.out) << file;
    EXPECT_EQ(ja.out, jb.out) << file;
    // Both formats write one line for each trace entry, so the counts must agree although the
    // lines differ.
    EXPECT_EQ(lines(a.out).size(), lines(ja.out).size()) << file;
  }
}

TEST(Runner, JsonWritesOneObjectPerEntry) {
  const Result r = runner({"run", "ExampleOutpost", "--scenario", kScenarios + "outpost.scn", "--json"});
  EXPECT_EQ(r.code, 0) << r.err;
  // The raw strings need the delimiter j because the JSON contains a parenthesis followed by a
  // quote, as in "> QueueAssets()", which would close a plain raw string early. A unit is written
  // as an object such as {"unit":13}, while the text field repeats the text trace without its
  // time.
  EXPECT_THAT(
      lines(r.out),
      ContainsInOrder(std::vector<std::string>{
          R"j({"time":0.0,"kind":"call","operation":"GetPlayerCastleLevel","arguments":[],"result":4,"text":"GetPlayerCastleLevel() -> 4"})j",
          R"j({"time":0.0,"kind":"event","handler":"QueueAssets","arguments":[],"text":"> QueueAssets()"})j",
          R"j({"time":0.5,"kind":"note","text":"# Fight refused: the Fight button is disabled"})j",
          R"j({"time":6.0,"kind":"event","handler":"Tul_OnTriggerEnter","arguments":["gate",{"unit":13}],"text":"> Tul_OnTriggerEnter(\"gate\", unit#13)"})j",
          R"j({"time":6.0,"kind":"call","operation":"ShowDialog","arguments":["Captain","TEXT_RESERVE"],"text":"ShowDialog(\"Captain\", \"TEXT_RESERVE\")"})j",
          R"j({"time":12.0,"kind":"outcome","outcome":"victory","reason":"rule","text":"= victory (rule)"})j"}));
}

struct ExitRow {
  std::vector<std::string> args;
  int code;
  std::string err;  // the exact error output, or "*" for any non-empty one
};

class RunnerExit : public ::testing::TestWithParam<ExitRow> {};

// Checks the row's exact values first, and then the rules that hold for every refusal, so that a
// new row with code 2 gets them without further work.
TEST_P(RunnerExit, CodeAndMessage) {
  const Result r = runner(GetParam().args);
  EXPECT_EQ(r.code, GetParam().code) << r.err;
  // For messages whose wording is not fixed here, such as that of "--until -4".
  if (GetParam().err == "*") {
    EXPECT_NE(r.err, "");
  } else {
    EXPECT_EQ(r.err, GetParam().err);
  }
  // Code 2 means that the command was turned down before any level was played, so standard output
  // must be untouched.
  if (r.code == 2) {
    EXPECT_EQ(r.out, "");  // nothing is run
    // One line, which says who is speaking.
    EXPECT_EQ(r.err.rfind("battlescript: ", 0), 0u) << r.err;
    // Exactly one newline, which the next check finds at the very end, together mean one complete
    // line.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_EQ(r.err.back(), '\n');
  }
}

// The command line as a name, each path by its last part: "run_ExampleOutpost_until_30".
std::string exitRowName(const ::testing::TestParamInfo<ExitRow>& info) {
  // GoogleTest needs a different, non-empty name for each row and stops if two are equal, so every
  // word of the command goes into the name.
  std::string words;
  // An empty word and a path that ends in a slash get names of their own, since nothing would be
  // left of them otherwise. For a word without a slash find_last_of gives npos, and npos + 1 wraps
  // to 0, so the whole word is kept; "a/b/bad.scn" becomes "bad.scn".
  for (const std::string& a : info.param.args)
    words += " " + (a.empty()         ? std::string("empty")
                    : a.back() == '/' ? std::string("directory")
                                      : a.substr(a.find_last_of('/') + 1));
  // No words at all would leave nothing to build a name from, so the empty command line has a
  // fixed one.
  return info.param.args.empty() ? std::string("NoCommand") : bs::testing::testName(words);
}

// Many rows stand on either side of a limit. Castle 9007199254740992 (2^53) passes and the next
// number is refused. Seed 2^64-1 works with --fuzz 1, but --fuzz 5 would need four seeds beyond
// it. An `at` line at 50 is refused with an end of 40 and accepted with --until 60. The check rows
// with code 1 expect an empty error text, because check reports failed levels on standard output.
INSTANTIATE_TEST_SUITE_P(
    Commands, RunnerExit,
    ::testing::Values(
        ExitRow{{"run", "ExampleOutpost", "--until", "30"}, 0, ""},
        ExitRow{{"run", "Media/GameData/TroopFormationConfig/ExampleOutpost", "--until", "1"}, 0, ""},
        ExitRow{{"run", "Nope"}, 2, "battlescript: unknown level 'Nope'\n"},
        ExitRow{{"run", "../../etc/passwd"}, 2, "battlescript: unknown level '../../etc/passwd'\n"},
        ExitRow{{"run", "ExampleOutpost", "--scenario", kScenarios + "bad.scn"},
                2,
                "battlescript: " + kScenarios +
                    "bad.scn:4: kill: 'sid:1' is not a selector (unit#N, side:S, group:PATTERN or "
                    "type:PATTERN)\n"},
        ExitRow{{"run", "ExampleOutpost", "--scenario", kScenarios + "none.scn"},
                2,
                "battlescript: " + kScenarios +
                    "none.scn: cannot read the scenario file: No such file or directory\n"},
        ExitRow{{"run", "ExampleOutpost", "--scenario", kScenarios},
                2,
                "battlescript: " + kScenarios + ": cannot read the scenario file: Is a directory\n"},
        ExitRow{{"run", "ExampleOutpost", "--scenario", ""},
                2,
                "battlescript: --scenario: '' is not a file name\n"},
        // The command line's end replaces the scenario's, for the `at` lines too.
        ExitRow{{"run", "ExampleOutpost", "--scenario", kScenarios + "late.scn"},
                2,
                "battlescript: " + kScenarios + "late.scn:3: at: 50 is after the end of the run (40)\n"},
        ExitRow{{"run", "ExampleOutpost", "--scenario", kScenarios + "late.scn", "--until", "60"}, 0, ""},
        ExitRow{{"run", "ExampleOutpost", "--castle", "9007199254740993"},
                2,
                "battlescript: --castle: '9007199254740993' is above 9007199254740992 (2^53), the largest "
                "whole number a level sees exactly\n"},
        ExitRow{{"run", "ExampleOutpost", "--castle", "9007199254740992", "--until", "1"}, 0, ""},
        // Words that are not text come back escaped, never raw.
        ExitRow{
            {"run", "Bad\x1b[2J\xff\xc3\xa9"}, 2, "battlescript: unknown level 'Bad\\x1B[2J\\xFF\xc3\xa9'\n"},
        ExitRow{{}, 2, "battlescript: a command is required: run, preview, list or check\n"},
        ExitRow{{"fly"},
                2,
                "battlescript: unknown command 'fly'; the commands are run, preview, list and check\n"},
        ExitRow{{"--version"},
                2,
                "battlescript: unknown option '--version'; the commands are run, preview, list and check\n"},
        ExitRow{{"run"}, 2, "battlescript: run: LEVEL is required\n"},
        ExitRow{
            {"run", "ExampleOutpost", "--castle"}, 2, "battlescript: run: --castle: 1 required N missing\n"},
        ExitRow{{"run", "ExampleOutpost", "extra"},
                2,
                "battlescript: run: The following argument was not expected: extra\n"},
        ExitRow{{"check", "--save", "/tmp"}, 2, "battlescript: check: --save requires --fuzz\n"},
        ExitRow{{"check", "--fuzz", "1", "--save", "/nonexistent/dir", "ExampleOutpost"},
                2,
                "battlescript: --save: '/nonexistent/dir': No such file or directory\n"},
        ExitRow{{"check", "--fuzz", "1", "--save", kScenarios + "outpost.scn", "ExampleOutpost"},
                2,
                "battlescript: --save: '" + kScenarios + "outpost.scn': Not a directory\n"},
        ExitRow{{"check", "--fuzz", "1", "--save", kScenarios + "outpost.scn/", "ExampleOutpost"},
                2,
                "battlescript: --save: '" + kScenarios + "outpost.scn/': Not a directory\n"},
        ExitRow{{"check", "--fuzz", "5", "--seed", "18446744073709551615", "ExampleOutpost"},
                2,
                "battlescript: --seed: 18446744073709551615 with --fuzz 5 would run past the last seed, "
                "18446744073709551615 (2^64-1)\n"},
        ExitRow{{"check", "--fuzz", "1", "--seed", "18446744073709551615", "ExampleOutpost"}, 0, ""},
        ExitRow{{"run", "ExampleOutpost", "--castle", "-1"},
                2,
                "battlescript: --castle: '-1' is not a whole number\n"},
        ExitRow{{"run", "ExampleOutpost", "--castle", ""},
                2,
                "battlescript: --castle: '' is not a whole number\n"},
        ExitRow{{"run", "ExampleOutpost", "--plinth", ""},
                2,
                "battlescript: --plinth: '' is not a whole number\n"},
        ExitRow{{"preview", "ExampleOutpost", "--plinth", "2.5"},
                2,
                "battlescript: --plinth: '2.5' is not a whole number\n"},
        ExitRow{{"run", "ExampleOutpost", "--seed", "-5"},
                2,
                "battlescript: --seed: '-5' is not a whole number\n"},
        ExitRow{{"run", "ExampleOutpost", "--seed", "18446744073709551616"},
                2,
                "battlescript: --seed: '18446744073709551616' is not a whole number\n"},
        ExitRow{{"run", "ExampleOutpost", "--seed", "18446744073709551615", "--until", "1"}, 0, ""},
        ExitRow{{"run", "ExampleOutpost", "--until", "nan"},
                2,
                "battlescript: --until: 'nan' is not a time (seconds, 0 to 86400)\n"},
        ExitRow{{"run", "ExampleOutpost", "--until", "1e300"},
                2,
                "battlescript: --until: '1e300' is not a time (seconds, 0 to 86400)\n"},
        ExitRow{{"run", "ExampleOutpost", "--until", "-inf"},
                2,
                "battlescript: --until: '-inf' is not a time (seconds, 0 to 86400)\n"},
        ExitRow{{"run", "ExampleOutpost", "--until", "-4"}, 2, "*"},
        ExitRow{{"run", "Crashing"}, 1, "battlescript: the run crashed: the outpost is missing\n"},
        ExitRow{{"run", "Runaway"}, 1, "battlescript: the run was stopped by the runaway guard\n"},
        ExitRow{{"preview", "Nope"}, 2, "battlescript: unknown level 'Nope'\n"},
        ExitRow{{"list", "--kind", "nope"},
                2,
                "battlescript: no level of kind 'nope'; the kinds are: example test\n"},
        ExitRow{{"check", "ExampleOutpost", "Nope"}, 2, "battlescript: unknown level 'Nope'\n"},
        ExitRow{{"check", "ExampleOutpost"}, 0, ""}, ExitRow{{"check", "Runaway"}, 1, ""},
        ExitRow{{"check", "Crashing", "ExampleOutpost"}, 1, ""}),
    exitRowName);

TEST(Runner, HelpExitsCleanly) {
  // Asking for help is no refusal: the text goes to standard output and the code is 0, unlike for
  // an empty command line, which gives 2.
  const Result r = runner({"--help"});
  EXPECT_EQ(r.code, 0);
  EXPECT_THAT(r.out, ::testing::HasSubstr("check"));
}

TEST(Runner, PreviewListsTheSpawnRequests) {
  // The guards take their level from --castle and the sentries theirs from --plinth, so 6 and 2
  // show up in one row each.
  EXPECT_EQ(runner({"preview", "ExampleOutpost", "--castle", "6", "--plinth", "2"}).out,
            "GROUP     LEVEL  RESPAWN\n"
            "guards    6      false\n"
            "sentries  2      true\n");
  // Without options the levels 10 and 1 appear, which pins the defaults that preview uses.
  EXPECT_EQ(runner({"preview", "ExampleOutpost"}).out,
            "GROUP     LEVEL  RESPAWN\n"
            "guards    10     false\n"
            "sentries  1      true\n");
}

TEST(Runner, ListShowsKindAndLocation) {
  // The columns fit the longest entry shown, plus two spaces. Here that is ExampleOutpost with 14
  // characters, so the kind starts after 16.
  EXPECT_EQ(runner({"list"}).out,
            "ExampleOutpost  example  Media/GameData/TroopFormationConfig/ExampleOutpost\n"
            "Crashing        test     Media/GameData/TroopFormationConfig/Crashing\n"
            "Runaway         test     Media/GameData/TroopFormationConfig/Runaway\n"
            "Faulty          test     Media/GameData/TroopFormationConfig/Faulty\n");
  // Only the chosen rows count for the width: the longest name is now Crashing with 8 characters,
  // so the kind starts after 10.
  EXPECT_EQ(runner({"list", "--kind", "test"}).out,
            "Crashing  test  Media/GameData/TroopFormationConfig/Crashing\n"
            "Runaway   test  Media/GameData/TroopFormationConfig/Runaway\n"
            "Faulty    test  Media/GameData/TroopFormationConfig/Faulty\n");
}

TEST(Runner, CheckPlaysEveryLevelAndSumsUp) {
  // Without level names check plays the whole registry, and a single failing level is enough for
  // code 1.
  const Result r = runner({"check"});
  EXPECT_EQ(r.code, 1);
  // In the totals the outcomes and the crash add up to the levels: 1 + 1 + 1 + 1 = 4. Script
  // errors and guard stops are counted on top of that, so Faulty is both a defeat and a script
  // error, and Runaway is both without outcome and stopped.
  EXPECT_EQ(r.out,
            "ExampleOutpost: victory (rule) at 22.000, 0 script errors\n"
            "Crashing: crashed: the outpost is missing\n"
            "Runaway: no outcome at 1.000, 0 script errors, stopped by the runaway guard\n"
            "Faulty: defeat (battle clock) at 64.000, 1 script error\n"
            "4 levels: 1 victory, 1 defeat, 1 without outcome; 1 with script errors; 1 crashed; "
            "1 stopped by the runaway guard\n");
  // A script error alone fails, as under random play; a level that plays clean passes.
  EXPECT_EQ(runner({"check", "Faulty"}).code, 1);
  // A level that passes does not make up for one that fails, even when it is played last.
  EXPECT_EQ(runner({"check", "Faulty", "ExampleOutpost"}).code, 1);
  EXPECT_EQ(runner({"check", "ExampleOutpost"}).code, 0);
}

// The example level's name registered a second time, by another file: the registry cannot be built,
// as bs::gameLevels() cannot when two of the game's tables register one name.
const LevelRegistry& registeredTwice() {
  // When the initializer of a local static leaves by an exception, the static stays unbuilt and
  // the next call tries again. That is how every command of the test below meets the same failure,
  // and not just the first.
  static const LevelRegistry registry = [] {
    LevelRegistry r;
    r.add(bs::testing::exampleLevels().all());
    // This entry registers the example level's name from this source file, which is why the
    // expected message names runner_test.cpp as the second place.
    r.add(levels::kindTable(
        "test", {[] { return std::vector<LevelEntry>{levels::level<Faulty>(bs::testing::kExampleLevel)}; }}));
    return r;
  }();
  return registry;
}

// Every command, the ones that run no level too, is refused as one line that names the level and the
// files of both registrations; a registry that builds runs the command as given by reference.
TEST(RunnerRegistry, ANameRegisteredTwiceIsRefusedByEveryCommand) {
  // Includes list and --help, which play nothing, and check without names, so that the refusal
  // cannot depend on a level being looked up.
  const std::vector<std::vector<std::string>> commands = {
      {"list"}, {"run", "ExampleOutpost"}, {"preview", "ExampleOutpost"}, {"check"}, {"--help"}};
  // Takes a copy of each command, because the program name is inserted in front of it. After that
  // args[1] is the command, which the failure messages print.
  for (std::vector<std::string> args : commands) {
    args.insert(args.begin(), "battlescript");
    std::vector<const char*> argv;
    for (const std::string& a : args) argv.push_back(a.c_str());
    std::ostringstream out, err;
    // Hands over the function and not its result, so the registry is built inside the runner,
    // where the exception can become a message and a code. Through runOn() the call would be
    // evaluated before the runner starts, and the exception would end the test.
    EXPECT_EQ(runBattlescript(static_cast<int>(argv.size()), argv.data(), registeredTwice, out, err), 2)
        << args[1];
    EXPECT_EQ(out.str(), "") << args[1];
    // MatchesRegex has to match the whole text, so this also rules out a second line. The [^ ]*
    // parts leave room for the directories in front of each path, which depend on where the
    // sources lie.
    EXPECT_THAT(err.str(),
                ::testing::MatchesRegex("battlescript: level 'ExampleOutpost' is registered twice: "
                                        "in [^ ]*tests/sim/example_level\\.cpp and in "
                                        "[^ ]*tests/sim/runner_test\\.cpp\n"))
        << args[1];
  }
  const char* const list[] = {"battlescript", "list"};
  // A template row that refers past another table stops the build of the registry the same way.
  const auto rowPastItsTable = []() -> const LevelRegistry& {
    throw levels::TableError("AdventureElithen5: level 14 is no row of adventureTable(), which has 12 rows");
  };
  std::ostringstream refusedOut, refusedErr;
  // The unary plus turns the lambda, which captures nothing, into a plain function pointer, the
  // same kind of argument that registeredTwice becomes above.
  EXPECT_EQ(runBattlescript(2, list, +rowPastItsTable, refusedOut, refusedErr), 2);
  EXPECT_EQ(refusedOut.str(), "");
  EXPECT_EQ(refusedErr.str(),
            "battlescript: AdventureElithen5: level 14 is no row of adventureTable(), which has 12 rows\n");
  std::ostringstream out, err;
  // The function form again, this time with a registry that can be built; the output must equal
  // that of the form that takes a reference.
  EXPECT_EQ(runBattlescript(2, list, testLevels, out, err), 0);
  EXPECT_EQ(out.str(), runner({"list"}).out);
  EXPECT_EQ(err.str(), "");
}

TEST(Runner, CheckShowsProgressOnlyWhenAsked) {
  // The registry with only the example level keeps the expected progress text short, with a count
  // of [1/1].
  const Result quiet = runner({"check"}, bs::testing::exampleLevels());
  EXPECT_EQ(quiet.err, "");
  const Result shown = runner({"check"}, bs::testing::exampleLevels(), true);
  // A carriage return goes back to the start of the line and \x1b[K erases from there to its end.
  // The line is drawn, cleared for the level's result, drawn again and cleared for the summary,
  // which makes two drawings and two clearings.
  EXPECT_EQ(shown.err, "\r[1/1] ExampleOutpost\x1b[K\r\x1b[K\r[1/1] ExampleOutpost\x1b[K\r\x1b[K");
  EXPECT_EQ(shown.out, quiet.out);
  EXPECT_EQ(shown.code, 0);
}

// Random play: reproducible, and a failed run names its level and seed and saves a scenario that
// replays it.
TEST(RunnerFuzz, FailedRunsNameLevelAndSeedAndReplay) {
  const ScratchDir scratch;
  const std::string& dir = scratch.path();
  // Three runs from seed 5 use the seeds 5, 6 and 7 on each level, which gives 6 runs. Faulty
  // throws in every one of its three, and the example level in none, so 3 fail.
  const Result a = runner({"check", "--fuzz", "3", "--seed", "5", "Faulty", "ExampleOutpost", "--save", dir});
  EXPECT_EQ(a.code, 1);
  // The saved file is named after the level and the seed, and the test relies on this to find it.
  const std::string saved = dir + "/Faulty-5.scn";
  EXPECT_THAT(
      lines(a.out),
      ContainsInOrder(std::vector<std::string>{
          "Faulty seed 5: script error: ! error in onDeployStart: no gate here (scenario: " + saved + ")",
          "Faulty seed 6: script error: ! error in onDeployStart: no gate here (scenario: " + dir +
              "/Faulty-6.scn)",
          "6 random runs on 2 levels: 3 failed (0 crashed, 0 stopped by the runaway guard, 3 with "
          "script errors, 0 past the trace bound)"}));
  // Runs into the same directory, where the files of the first call already exist, and must still
  // print the same paths.
  EXPECT_EQ(runner({"check", "--fuzz", "3", "--seed", "5", "Faulty", "ExampleOutpost", "--save", dir}).out,
            a.out);
  // The saved file alone has to be enough: no seed is given on this command line.
  const Result replay = runner({"run", "Faulty", "--scenario", saved});
  EXPECT_THAT(replay.out, ::testing::HasSubstr("! error in onDeployStart: no gate here"));
  EXPECT_EQ(runner({"run", "Faulty", "--scenario", saved}).out, replay.out);

  const Result clean = runner({"check", "--fuzz", "20", "ExampleOutpost"});
  EXPECT_EQ(clean.code, 0) << clean.out;
  EXPECT_EQ(clean.out,
            "20 random runs on 1 level: 0 failed (0 crashed, 0 stopped by the runaway guard, 0 with "
            "script errors, 0 past the trace bound)\n");
  // One run on one level checks the singular wording of the summary.
  EXPECT_EQ(runner({"check", "--fuzz", "1", "ExampleOutpost"}).out,
            "1 random run on 1 level: 0 failed (0 crashed, 0 stopped by the runaway guard, 0 with "
            "script errors, 0 past the trace bound)\n");
}

// A saved scenario is judged once its file is closed: a write the system refuses only when the file is
// flushed (here a full device) is named with its reason, never reported as saved.
TEST(RunnerFuzz, AScenarioThatCannotBeSavedSaysWhy) {
  const ScratchDir dir;
  const std::string saved = dir.file("Faulty-5.scn");
  // The link has to carry exactly the name the runner will choose for seed 5. Opening /dev/full
  // works and a short text waits in the buffer, so the error appears only when the buffer is
  // written out.
  std::filesystem::create_symlink("/dev/full", saved);
  const Result r = runner({"check", "--fuzz", "1", "--seed", "5", "Faulty", "--save", dir.path()});
  EXPECT_EQ(r.code, 1);
  // The script error is still reported when its scenario cannot be saved; only the part in
  // parentheses changes from the path to the reason.
  EXPECT_EQ(lines(r.out).front(),
            "Faulty seed 5: script error: ! error in onDeployStart: no gate here (cannot write " + saved +
                ": No space left on device)");
}

TEST(RunnerFuzz, CrashesAndRunawaysFail) {
  // With no --seed the runs start from seed 1, as the two Runaway lines show.
  const Result r = runner({"check", "--fuzz", "2", "Crashing", "Runaway"});
  EXPECT_EQ(r.code, 1);
  // Crashing fails in the survey that comes before its random runs, so it gets one line without a
  // seed and adds no runs. The 2 runs are both Runaway's, while the failures are 1 + 2 = 3, so
  // there can be more failures than runs.
  EXPECT_EQ(r.out,
            "Crashing: the survey crashed: the outpost is missing\n"
            "Runaway seed 1: stopped by the runaway guard\n"
            "Runaway seed 2: stopped by the runaway guard\n"
            "2 random runs on 2 levels: 3 failed (1 crashed, 2 stopped by the runaway guard, 0 with "
            "script errors, 0 past the trace bound)\n");
  EXPECT_EQ(runner({"check", "--fuzz", "x"}).err, "battlescript: --fuzz: 'x' is not a whole number\n");
}

// What a terminal would be shown of both streams: every result line comes whole, after the progress
// line is cleared; with the progress line off, the same lines without any of its codes.
TEST(RunnerProgress, ResultLinesAreWholeOnAScreenSharedWithTheProgressLine) {
  const std::vector<std::vector<std::string>> commands = {
      {"check", "ExampleOutpost", "Faulty", "Crashing"},
      {"check", "--fuzz", "2", "Faulty", "ExampleOutpost", "Crashing"}};
  for (const auto& command : commands) {
    const Result quiet = runner(command);
    // One buffer behind both streams keeps all writes in the order they were made, as a terminal
    // would receive them. Two string streams would lose that order.
    std::stringbuf screen;
    std::ostream out(&screen), err(&screen);
    EXPECT_EQ(runOn(command, out, err, testLevels(), true), quiet.code);
    const auto expected = lines(quiet.out);
    // Guards against a test that proves little: there must be several result lines besides the
    // summary for the interleaving to show.
    ASSERT_GT(expected.size(), 2u);
    const auto shown = lines(screen.str());
    // The progress line must not write a newline of its own, as one would add a line here.
    ASSERT_EQ(shown.size(), expected.size()) << screen.str();
    for (std::size_t i = 0; i < expected.size(); ++i) {
      // Looks for the last clearing, because one line can hold several drawings and clearings
      // before its result.
      const std::size_t cleared = shown[i].rfind("\r\x1b[K");
      ASSERT_NE(cleared, std::string::npos) << shown[i];
      // The clearing is four bytes long: the carriage return, the escape byte, [ and K. What
      // follows it must be the result line and nothing else.
      EXPECT_EQ(shown[i].substr(cleared + 4), expected[i]);
    }
    EXPECT_EQ(screen.str().back(), '\n');  // the summary comes after the progress line's last clearing
    EXPECT_EQ(quiet.err, "");
    // Looks for either of the two bytes, not for the pair, so a single stray control byte is
    // enough to fail.
    EXPECT_EQ(quiet.out.find_first_of("\r\x1b"), std::string::npos);
  }
}

// The progress line is drawn only on a terminal, and not while the results go into a pipe: there its
// reader (`check | tee log`) shows them on the same screen at its own pace, in the middle of the
// progress line. Results on the terminal itself or into a file come between its drawings.
TEST(RunnerProgress, IsDrawnOnlyWhereItCannotTangle) {
  // A pseudo-terminal gives the test a real terminal device even when it runs without one.
  // O_NOCTTY keeps it from becoming the controlling terminal of the test process.
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  // Access has to be granted and the pair unlocked before the other side can be opened by its
  // name.
  ASSERT_EQ(grantpt(master), 0);
  ASSERT_EQ(unlockpt(master), 0);
  const int terminal = open(ptsname(master), O_RDWR | O_NOCTTY);
  ASSERT_GE(terminal, 0);
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  std::FILE* log = std::tmpfile();
  ASSERT_NE(log, nullptr);
  // This descriptor still belongs to log, so fclose() below closes it and it must not be closed a
  // second time.
  const int file = fileno(log);
  struct Row {
    const char* what;
    int out, err;
    bool drawn;
  };
  // The rows show two conditions that must both hold: standard error is a terminal, and standard
  // output is not a pipe. A regular file for the results does no harm.
  const Row rows[] = {{"both on the terminal", terminal, terminal, true},
                      {"results into a file", file, terminal, true},
                      {"results into a pipe", ends[1], terminal, false},
                      {"standard error into a file", terminal, file, false},
                      {"standard error into a pipe", terminal, ends[1], false}};
  for (const Row& row : rows) EXPECT_EQ(progressFits(row.out, row.err), row.drawn) << row.what;
  std::fclose(log);
  close(ends[0]);
  close(ends[1]);
  close(terminal);
  close(master);
}

// Words that show as nothing, as a blank, or not at all reach a refusal escaped, and the refusal is
// never cut short.
struct HostileRow {
  const char* what;
  std::string scenario;  // the file's bytes
  std::string refusal;   // after "battlescript: FILE:"
};

TEST(RunnerHostileInput, RefusalsShowEveryByteAndEndWhole) {
  // NUL needs the constructor with a length, since the one from a plain literal would stop after
  // "fi"; the 7 counts f, i, NUL, g, h, t and the newline. Some literals are split because a hex
  // escape takes in every hex digit after it: written together, \xBF and the f of fight would be
  // read as one number. The number before each refusal is the scenario's line, so the row that
  // starts with a valid castle line expects 2.
  const HostileRow rows[] = {
      {"NUL", std::string("fi\0ght\n", 7), "1: unknown directive 'fi\\x00ght'"},
      {"byte-order mark past the start",
       "castle 5\n\xEF\xBB\xBF"
       "fight\n",
       "2: unknown directive '\\xEF\\xBB\\xBFfight'"},
      {"no-break space",
       "castle\xC2\xA0"
       "5\n",
       "1: unknown directive 'castle\\xC2\\xA05'"},
      {"zero-width space", "at 1 kill\xE2\x80\x8B side:1\n", "1: at: unknown action 'kill\\xE2\\x80\\x8B'"},
      {"right-to-left override", "at 1 \xE2\x80\xAEllik side:1\n",
       "1: at: unknown action '\\xE2\\x80\\xAEllik'"},
      {"carriage return", "\"fi\rght\" 5\n", "1: unknown directive 'fi\\x0Dght'"},
      {"escape sequence", "\x1b[31mfight\n", "1: unknown directive '\\x1B[31mfight'"},
  };
  const ScratchDir dir;
  for (const HostileRow& row : rows) {
    const std::string path = dir.write("hostile.scn", row.scenario);
    const Result r = runner({"run", "ExampleOutpost", "--scenario", path});
    EXPECT_EQ(r.code, 2) << row.what;
    EXPECT_EQ(r.out, "") << row.what;
    // Comparing the whole text also shows that a NUL does not end the message early.
    EXPECT_EQ(r.err, "battlescript: " + path + ":" + row.refusal + "\n") << row.what;
  }
}

// A note copies the scenario's words; the text trace shows them escaped, JSON Lines exactly.
TEST(RunnerHostileInput, NotesCannotForgeATraceLine) {
  const ScratchDir dir;
  // Shown raw, the carriage return would move the cursor back to the start of the line, and the
  // rest would cover the note with what looks like a victory at 20.000, although the run ends at
  // 2.
  const std::string path = dir.write("forged.scn",
                                     "auto off\nend 2\nat 1 kill \"group:x\r20.000 = victory (Win)\"\n"
                                     "at 1 select \"type:\x1b[2J\"\n");
  const Result text = runner({"run", "ExampleOutpost", "--scenario", path});
  EXPECT_EQ(text.code, 0) << text.err;
  EXPECT_THAT(lines(text.out), ContainsInOrder(std::vector<std::string>{
                                   "1.000 # kill group:x\\x0D20.000 = victory (Win): no unit matches",
                                   "1.000 # select type:\\x1B[2J: no unit matches"}));
  // Needed besides the check above, because lines() splits at newlines only and would let a raw
  // carriage return through elsewhere in the trace.
  EXPECT_EQ(text.out.find_first_of("\r\x1b"), std::string::npos);
  const Result json = runner({"run", "ExampleOutpost", "--scenario", path, "--json"});
  EXPECT_THAT(json.out,
              ::testing::HasSubstr(R"("text":"# kill group:x\r20.000 = victory (Win): no unit matches")"));
  EXPECT_THAT(json.out, ::testing::HasSubstr(R"("text":"# select type:\u001b[2J: no unit matches")"));
}

// Standard output that cannot be written: the system's reason as one line and exit 1, for every
// command that writes there.
TEST(RunnerOutput, AFailedWriteIsOneLineAndExitOne) {
  const std::vector<std::vector<std::string>> commands = {{"run", "ExampleOutpost"},
                                                          {"run", "ExampleOutpost", "--json"},
                                                          {"list"},
                                                          {"check", "ExampleOutpost"},
                                                          {"check", "--fuzz", "1", "ExampleOutpost"},
                                                          {"preview", "ExampleOutpost"},
                                                          {"--help"}};
  struct Target {
    const char* path;
    const char* mode;
    std::string reason;
  };
  // /dev/full opens normally and refuses the data with "No space left on device". A stream opened
  // for reading cannot be written at all and gives another reason, which shows that the message
  // follows the system's error.
  const Target targets[] = {{"/dev/full", "w", "No space left on device"},
                            {"/dev/null", "r", "Bad file descriptor"}};  // a stream that cannot write
  for (const Target& target : targets) {
    for (const auto& command : commands) {
      // Each command gets a newly opened file, so an error left over from the previous one cannot
      // be taken for its own.
      std::FILE* file = std::fopen(target.path, target.mode);
      ASSERT_NE(file, nullptr);
      CheckedOutput buf(file);
      std::ostream out(&buf);
      std::ostringstream err;
      // Some of these outputs are short enough to wait in a buffer, so the error is found only if
      // the runner flushes before it returns. Closing the file afterwards would be too late for
      // the code and the message.
      const int code = runOn(command, out, err);
      std::fclose(file);
      EXPECT_EQ(code, 1) << command[0] << " " << target.path;
      EXPECT_EQ(err.str(), "battlescript: standard output: " + target.reason + "\n") << command[0];
    }
  }
}

// Any other stream that fails is named by the general reason; a refusal still says only its own.
TEST(RunnerOutput, AnyFailingStreamIsCaught) {
  // The buffer has no space of its own, so the first character already goes to overflow(), whose
  // end-of-file value makes the stream fail. There is no system error behind it, hence the general
  // message.
  struct Refusing final : std::streambuf {
    int_type overflow(int_type) override { return traits_type::eof(); }
  } refusing;
  std::ostream out(&refusing);
  std::ostringstream err;
  EXPECT_EQ(runOn({"list"}, out, err), 1);
  EXPECT_EQ(err.str(), "battlescript: standard output: Input/output error\n");
  // The first stream keeps its failed state, so the second case needs a new one on the same
  // buffer.
  std::ostream again(&refusing);
  std::ostringstream refusal;
  // An output stream that would fail changes nothing about a refusal, which keeps code 2 and its
  // single message.
  EXPECT_EQ(runOn({"run", "Nope"}, again, refusal), 2);
  EXPECT_EQ(refusal.str(), "battlescript: unknown level 'Nope'\n");
}

// After the first failed write nothing more is played or formatted: a run ends at its next trace
// entry, long before the 1800 ticks of its whole, on a full device and on a pipe whose reader is gone
// (SIGPIPE ignored, as `| head -1` would leave it), with the message and exit status of any failed
// write.
TEST(RunnerOutput, AFailedWriteEndsTheRun) {
  struct Target {
    const char* what;
    // A function and not an open file, because each target is used twice, for text and for JSON,
    // and its stream is closed after each run.
    std::function<std::FILE*()> open;
    std::string err;
  };
  const Target targets[] = {{"a full device", [] { return std::fopen("/dev/full", "w"); },
                             "battlescript: standard output: No space left on device\n"},
                            {"a pipe without a reader",
                             [] {
                               int ends[2];
                               // Both returns of the lambda must have the same type, so the null
                               // pointer is cast.
                               if (pipe(ends) != 0) return static_cast<std::FILE*>(nullptr);
                               // Closed before anything is written, so that the first write that
                               // reaches the pipe fails.
                               close(ends[0]);
                               // The stream takes over the descriptor, and the fclose() after the
                               // run closes it.
                               return fdopen(ends[1], "w");
                             },
                             ""}};
  // By default, writing to a pipe that has no reader would end the whole test program by signal.
  // Ignored, it becomes an ordinary write error that the runner can handle.
  const auto previous = std::signal(SIGPIPE, SIG_IGN);
  for (const Target& target : targets) {
    for (const bool json : {false, true}) {
      std::FILE* file = target.open();
      ASSERT_NE(file, nullptr) << target.what;
      CheckedOutput buf(file);
      std::ostream out(&buf);
      std::ostringstream err;
      gTicks = 0;
      std::vector<std::string> command = {"run", "Ticking"};
      if (json) command.push_back("--json");
      const int code = runOn(command, out, err, tickingLevels());
      std::fclose(file);
      EXPECT_EQ(code, 1) << target.what;
      // A reader that went away is no error worth a message, so the text is empty for the pipe,
      // although the exit code is still 1.
      EXPECT_EQ(err.str(), target.err) << target.what;
      // A block of stdio's buffer holds a few dozen ticks' entries.
      EXPECT_LT(gTicks, 200) << target.what << (json ? " --json" : "");
    }
  }
  // Comes after the last fclose(), which may still try to write out buffered data to the broken
  // pipe.
  std::signal(SIGPIPE, previous);
}

// Random play stops before its next run once standard output failed, and saves no more scenarios.
TEST(RunnerOutput, AFailedWriteEndsRandomPlayBeforeItsNextRun) {
  struct Refusing final : std::streambuf {
    int_type overflow(int_type) override { return traits_type::eof(); }
  } refusing;
  const ScratchDir dir;
  std::ostream out(&refusing);
  std::ostringstream err;
  // Seeds 5, 6 and 7 are asked for. The first run fails and its scenario is saved, then its report
  // cannot be written, and the runner stops before seed 6.
  EXPECT_EQ(runOn({"check", "--fuzz", "3", "--seed", "5", "Faulty", "--save", dir.path()}, out, err), 1);
  EXPECT_EQ(err.str(), "battlescript: standard output: Input/output error\n");
  EXPECT_TRUE(std::filesystem::exists(dir.file("Faulty-5.scn")));
  // The missing second file is the proof that play stopped, since Faulty would fail and be saved
  // for seed 6 as well.
  EXPECT_FALSE(std::filesystem::exists(dir.file("Faulty-6.scn")));
}

// A reader that closed the pipe early ends the runner quietly, where SIGPIPE does not end it first.
TEST(RunnerOutput, AClosedPipeEndsQuietly) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  // With the only reading end gone before the runner starts, the result does not depend on timing.
  close(ends[0]);
  const auto previous = std::signal(SIGPIPE, SIG_IGN);
  std::FILE* file = fdopen(ends[1], "w");
  ASSERT_NE(file, nullptr);
  CheckedOutput buf(file);
  std::ostream out(&buf);
  std::ostringstream err;
  const int code = runOn({"run", "ExampleOutpost"}, out, err);
  // Has to come before the signal's old handling is restored: closing flushes what is left, and
  // that write could otherwise end the test program.
  std::fclose(file);
  std::signal(SIGPIPE, previous);
  EXPECT_EQ(code, 1);
  EXPECT_EQ(err.str(), "");
}

}  // namespace

namespace {

// The scenarios shipped in examples/: each plays, by the command its first lines give, to the end its
// comment states, and by the level's own rule, well before the battle clock.
struct ExampleRow {
  // The name is relative to examples/; it also forms the path, the word looked for in the file's
  // comment, and the name of the test.
  std::string file;
  std::string lastLine;
};

class Examples : public ::testing::TestWithParam<ExampleRow> {};

TEST_P(Examples, PlayToTheirStatedEnds) {
  const std::string path = std::string(BS_SOURCE_DIR) + "/examples/" + GetParam().file;
  std::ifstream in(path);
  ASSERT_TRUE(in) << path;
  // The command as the file's comment writes it: "#   ./build/battlescript run LEVEL --scenario FILE".
  std::vector<std::string> args;
  // Stops once a command has been found, so only the first matching line of the file counts.
  for (std::string line; std::getline(in, line) && args.empty();) {
    const std::string prefix = "#   ./build/battlescript ";
    // rfind with position 0 only tries the start of the line, so this means "does not begin with
    // the prefix".
    if (line.rfind(prefix, 0) != 0) continue;
    std::istringstream words(line.substr(prefix.size()));
    // The comment gives the path relative to the source directory. It is replaced by the full
    // path, so the test does not depend on the directory it is started from.
    for (std::string w; words >> w;) args.push_back(w == "examples/" + GetParam().file ? path : w);
  }
  // Exactly four words, with the level left open. If the file has no such comment line, args is
  // empty and the test stops here.
  ASSERT_THAT(args, ::testing::ElementsAre("run", ::testing::_, "--scenario", path));
  // Uses the registry of the real game, so a change to a shipped level can move the ends listed
  // below.
  const Result r = runner(args, gameLevels());
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const auto l = lines(r.out);
  ASSERT_FALSE(l.empty());
  EXPECT_EQ(l.back(), GetParam().lastLine);
  // An exception in a handler does not stop a run, so the expected last line alone would not
  // reveal a script error on the way.
  EXPECT_THAT(r.out, ::testing::Not(::testing::HasSubstr("! error")));
}

// Each row repeats the last trace line that the example's comment promises, so a changed ending
// has to be updated in both places. The test names come from the file names, which therefore have
// to differ.
INSTANTIATE_TEST_SUITE_P(Shipped, Examples,
                         ::testing::Values(ExampleRow{"first_battle.scn", "40.000 = victory (rule)"},
                                           ExampleRow{"by_hand.scn", "65.000 = victory (rule)"},
                                           ExampleRow{"out_of_time.scn", "314.000 = defeat (Lose)"}),
                         [](const auto& info) { return bs::testing::testName(info.param.file); });

}  // namespace
