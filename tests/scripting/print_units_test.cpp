// The log line of print, the unit handle's properties and string form, and the default death log.
#include <cstdio>
#include <string>
#include <vector>

#include "tests/scripting/probe_level.hpp"
#include "tests/support/param_names.hpp"

using namespace bs;
using namespace bs::testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A number and the exact text that print must write for it.
struct NumberForm {
  double n;
  const char* text;
};

class PrintNumbers : public ::testing::TestWithParam<NumberForm> {};

TEST_P(PrintNumbers, AreWrittenInTheirShortestFormOfAtMost14Digits) {
  ProbeBattle t;
  Probe& p = t.probe;
  const double n = GetParam().n;
  p.on("onDeployStart", [&p, n] { p.print(n); });
  t.battle.deploy();
  EXPECT_THAT(t.log(), ElementsAre(GetParam().text));
  // Checks the table itself against the C format, so a wrong row fails here even if print agrees
  // with it. The longest output of this format is far below 64 characters.
  char g[64];
  std::snprintf(g, sizeof g, "%.14g", n);
  EXPECT_EQ(std::string(g), GetParam().text);
}

// The rows sit on both sides of each switch of notation. 99999999999999 has 14 digits and is
// written out, while one more makes 15 and gives 1e+14; 0.0001 stays a plain decimal, but 1e-5
// becomes 1e-05.
INSTANTIATE_TEST_SUITE_P(
    Print, PrintNumbers,
    ::testing::Values(NumberForm{12, "12"}, NumberForm{0, "0"}, NumberForm{-3, "-3"}, NumberForm{0.5, "0.5"},
                      NumberForm{0.1, "0.1"}, NumberForm{-2.75, "-2.75"},
                      NumberForm{1.0 / 3, "0.33333333333333"},
                      NumberForm{3.14159265358979, "3.1415926535898"}, NumberForm{123456.789, "123456.789"},
                      NumberForm{99999999999999, "99999999999999"}, NumberForm{100000000000000, "1e+14"},
                      NumberForm{1e15, "1e+15"}, NumberForm{123456789012345678.0, "1.2345678901235e+17"},
                      NumberForm{2.5e-7, "2.5e-07"}, NumberForm{1e-5, "1e-05"}, NumberForm{0.0001, "0.0001"}),
    [](const auto& info) { return bs::testing::testName(info.param.text); });

TEST(Print, JoinsTheStringFormsWithSingleBlanksAndNothingElse) {
  ProbeBattle t(onMap({group({.name = "g1", .units = 1, .type = "Militia"})}));
  Probe& p = t.probe;
  // The separator is added between arguments whatever they contain. "Unit: " brings its own blank
  // and so ends up with two before the unit, and the empty string between "a" and "b" leaves two
  // blanks as well.
  p.on("onDeployStart", [&p] {
    p.SpawnUnits("g1");
    UnitHandle u = p.GetUnits("g1").first();
    p.print("text", 1, true);
    p.print(false, 2.5, "end");
    p.print(u);
    p.print("Unit: ", u);
    p.print("");
    p.print("a", "", "b");
  });
  t.battle.deploy();
  EXPECT_THAT(t.log(), ElementsAre("text 1 true", "false 2.5 end", "[Unit 'Militia' side:1 spawnId:'g1']",
                                   "Unit:  [Unit 'Militia' side:1 spawnId:'g1']", "", "a  b"));
}

TEST(Print, TheDefaultDeathLogHasTwoBlanksBeforeTheUnit) {
  ProbeBattle t(onMap({group({.name = "[START]guards", .units = 1, .type = "Archer"}),
                       group({.name = "friends", .units = 1, .side = 2, .type = "Soldier"})}));
  t.battle.deploy();
  // Serves as a hook to run script code after deploy. The select call below passes an empty
  // handle, since the handler ignores which unit was selected.
  t.probe.on("onUnitSelected", [&t] { t.probe.SpawnUnits("friends"); });
  t.battle.select(UnitHandle());
  for (UnitHandle u : t.battle.host().living()) t.battle.kill(u);
  EXPECT_THAT(t.log(), ElementsAre("Unit Destroyed:  [Unit 'Archer' side:1 spawnId:'[START]guards']",
                                   "Unit Destroyed:  [Unit 'Soldier' side:2 spawnId:'friends']"));
}

TEST(UnitHandle, PropertiesAreReadAfreshFromTheHostAtEveryRead) {
  ProbeBattle t(onMap({group({.name = "[START]g", .units = 1, .type = "Militia"})}));
  Probe& p = t.probe;
  p.on("onDeployStart", [&p] {
    UnitHandle u = p.GetUnits("*").first();
    // Prints side 1 as defender. After SwitchSide the same handle must report side 0 as attacker,
    // without being fetched again.
    p.print(u.id(), u.side(), u.defender(), u.attacker(), u.health(), u.alive(), u.hidden(), u.spawnId(),
            u.isTitan());
    p.SwitchSide(u, 0);
    p.print(u.side(), u.get("side"), u.get("defender"), u.get("attacker"));
  });
  // Taken before deploy so that the reads made inside the handler are counted.
  const std::size_t mark = t.battle.mark();
  t.battle.deploy();
  EXPECT_THAT(t.log(), ElementsAre("Militia 1 true false 1 true false [START]g false", "0 0 false true"));
  // Nothing is cached: every read of `side` asks the host again.
  int sideReads = 0;
  // Each match adds 1. The first print asks for the side three times, through side, defender and
  // attacker, and the second four times, by method and by key: 3 + 4 = 7.
  for (const std::string& c : t.battle.trace().calls(mark)) sideReads += c.rfind("GetUnitSide(", 0) == 0;
  EXPECT_EQ(sideReads, 7);
}

TEST(UnitHandle, ADeadUnitStillReads) {
  ProbeBattle t(onMap({group({.name = "[START]g", .units = 1, .type = "Militia"})}));
  Probe& p = t.probe;
  // Runs when the unit is already dead: health is 0 and alive is false, but its id, side and spawn
  // id can still be read. The unit is gone from the GetUnits list by then, so the size is 0 and
  // first() of that empty list does not equal u.
  p.on("onUnitDestroyed", [&p](UnitHandle u) {
    p.print(u.get("health"), u.get("alive"), u.get("spawnId"), u.get("side"), u.get("id"), u.get("isTitan"),
            u.get("hidden"));
    // Handles of one unit compare equal, whichever call handed them out.
    p.print(u == p.GetUnits("*", "*", 1).first(), p.GetUnits("*", "*", 1).size());
  });
  t.battle.deploy();
  const UnitHandle u = t.battle.defenders().front();
  t.battle.kill(u);
  EXPECT_THAT(t.log(), ElementsAre("0 false [START]g 1 Militia false false", "false 0"));
}

// One forbidden access: write chooses between set and get, and message is the text expected after
// the error prefix.
struct BadUnitAccess {
  const char* what;
  bool write;
  const char* key;
  const char* message;
};

class UnitHandleErrors : public ::testing::TestWithParam<BadUnitAccess> {};

TEST_P(UnitHandleErrors, EndTheHandlerWithTheFixedMessage) {
  ProbeBattle t(onMap({group({.name = "[START]g", .units = 1, .type = "Militia"})}));
  Probe& p = t.probe;
  const BadUnitAccess& row = GetParam();
  p.on("onDeployStart", [&p, &row] {
    UnitHandle u = p.GetUnits("*").first();
    p.print("before");
    // Writing 0 to "side" would turn the defender into an attacker if it took effect, which is
    // what the final check on the unit's side would notice.
    if (row.write)
      u.set(row.key, Value(0));
    else
      p.print(u.get(row.key));
    // Must not be reached: the failed access ends the handler, so "before" stays the sole log
    // line.
    p.print("after");
  });
  t.battle.deploy();
  EXPECT_THAT(t.log(), ElementsAre("before"));
  EXPECT_THAT(t.errors(), ElementsAre(std::string("! error in onDeployStart: ") + row.message));
  // Writes change nothing: the unit keeps its side.
  EXPECT_EQ(t.battle.host().unit(t.battle.defenders().front())->side, 1);
}

// Keys have to match exactly, so "Side" is as unknown as "name". Writes give one message whether
// or not the key exists.
INSTANTIATE_TEST_SUITE_P(
    UnitHandle, UnitHandleErrors,
    ::testing::Values(BadUnitAccess{"ReadUnknown", false, "name", "Key name not defined for Units"},
                      BadUnitAccess{"ReadWrongCase", false, "Side", "Key Side not defined for Units"},
                      BadUnitAccess{"ReadHealthPercent", false, "healthPercent",
                                    "Key healthPercent not defined for Units"},
                      BadUnitAccess{"WriteKnown", true, "side", "Cannot assign to units"},
                      BadUnitAccess{"WriteUnknown", true, "target", "Cannot assign to units"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(UnitHandle, HandlesAreKeysOfOneUnit) {
  ProbeBattle t(onMap({group({.name = "[START]g", .units = 2, .type = "Militia"})}));
  t.battle.deploy();
  // The same two units are listed in two ways, and the comparison below needs equal handles in the
  // same order.
  const std::vector<UnitHandle> a = t.battle.defenders();
  const std::vector<UnitHandle> b = t.battle.units("[START]g");
  // Stops the test here if a unit is missing, because the lines below index both elements.
  ASSERT_EQ(a.size(), 2u);
  EXPECT_EQ(a, b);
  // Sharing group, type and side does not make two units equal.
  EXPECT_FALSE(a[0] == a[1]);
  // Equal handles must have equal hashes, or a lookup in an unordered container could miss a unit
  // that is in it.
  EXPECT_EQ(std::hash<UnitHandle>()(a[0]), std::hash<UnitHandle>()(b[0]));
  EXPECT_THAT(t.errors(), IsEmpty());
}
