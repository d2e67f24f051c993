/*
 * Checks scenario text from parsing through to its effect on a running battle. The first half
 * compares what parseScenario() gives back: whole error messages for bad text, options and actions
 * for good text. The second half gives the options to a Battle, or queues the actions on one with
 * schedule(), and reads the result from the battle's trace. An action leaves nothing to read until
 * its time is reached, so those tests schedule first, move the clock next and look at the trace
 * last.
 */
#include "sim/scenario.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/sim/example_level.hpp"
#include "tests/support/param_names.hpp"
#include "tests/support/scratch_dir.hpp"
#include "tests/support/trace_matchers.hpp"

using namespace bs;
using namespace bs::sim;
using bs::testing::ContainsInOrder;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

const LevelFactory& exampleFactory() {
  return bs::testing::exampleLevels().find(bs::testing::kExampleLevel)->make;
}

// Turns the thrown error into a string so that a table row can compare the whole message. Only
// ScenarioError is caught; another exception type escapes and GoogleTest reports it as a failure.
std::string parseError(const std::string& text) {
  try {
    parseScenario(text, "bad.scn");
  } catch (const ScenarioError& e) {
    return e.what();
  }
  // Reached when the text parses. No row expects this string, so a bad line that is accepted shows
  // up as a mismatch.
  return "(no error)";
}

// The text is the input and, through testName() in the instantiation, also the source of the
// test's name. GoogleTest wants unique names within an instantiation, so no two rows should hold
// the same text.
struct ErrorRow {
  std::string text;  // the lines after a comment line and a blank line
  std::string expected;
};

// GoogleTest registers the table's tests as EveryDirective/ScenarioErrors. The plain TEST()s named
// ScenarioErrors further down therefore form a suite of their own and do not collide with this
// fixture class.
class ScenarioErrors : public ::testing::TestWithParam<ErrorRow> {};

TEST_P(ScenarioErrors, NameTheFileAndLine) {
  EXPECT_EQ(parseError("# a scenario\n\n" + GetParam().text), GetParam().expected);
}

// The bad line is line 3 unless the row holds two lines.
INSTANTIATE_TEST_SUITE_P(
    EveryDirective, ScenarioErrors,
    ::testing::Values(
        ErrorRow{"frobnicate 3", "bad.scn:3: unknown directive 'frobnicate'"},
        ErrorRow{"castle", "bad.scn:3: castle: missing level"},
        ErrorRow{"castle seven", "bad.scn:3: castle: 'seven' is not a whole number"},
        ErrorRow{"castle -1", "bad.scn:3: castle: '-1' is not a whole number"},
        ErrorRow{"castle 7.5", "bad.scn:3: castle: '7.5' is not a whole number"},
        ErrorRow{"castle 7 8", "bad.scn:3: castle: unexpected '8'"},
        ErrorRow{"plinth 9007199254740993",
                 "bad.scn:3: plinth: '9007199254740993' is above 9007199254740992 (2^53), the largest whole "
                 "number a "
                 "level sees exactly"},
        ErrorRow{"castle 7\ncastle 8", "bad.scn:4: castle: already set on line 3"},
        ErrorRow{"plinth", "bad.scn:3: plinth: missing level"},
        ErrorRow{"plinth high", "bad.scn:3: plinth: 'high' is not a whole number"},
        ErrorRow{"restarted yes", "bad.scn:3: restarted: unexpected 'yes'"},
        ErrorRow{"seed", "bad.scn:3: seed: missing seed"},
        ErrorRow{"seed 1e3", "bad.scn:3: seed: '1e3' is not a whole number"},
        ErrorRow{"seed 99999999999999999999",
                 "bad.scn:3: seed: '99999999999999999999' is not a whole number"},
        ErrorRow{"wallclock", "bad.scn:3: wallclock: missing seconds"},
        ErrorRow{"wallclock 12:00",
                 "bad.scn:3: wallclock: '12:00' is not a whole number (seconds, 0 to 2^63-1)"},
        ErrorRow{"wallclock 9223372036854775808",
                 "bad.scn:3: wallclock: '9223372036854775808' is not a whole number (seconds, 0 to 2^63-1)"},
        ErrorRow{"group", "bad.scn:3: group: missing name"},
        ErrorRow{"group g", "bad.scn:3: group: missing 'side'"},
        ErrorRow{"group g units A", "bad.scn:3: group: expected 'side', found 'units'"},
        ErrorRow{"group g side", "bad.scn:3: group: missing side"},
        ErrorRow{"group g side 4 units A", "bad.scn:3: group: '4' is not a side (0 to 3)"},
        ErrorRow{"group g side 1", "bad.scn:3: group: missing 'units'"},
        ErrorRow{"group g side 1 A", "bad.scn:3: group: expected 'units', found 'A'"},
        ErrorRow{"group g side 1 units", "bad.scn:3: group: missing unit types"},
        ErrorRow{"group g side 1 units titan", "bad.scn:3: group: missing unit types"},
        ErrorRow{"group g side 1 units Ax0", "bad.scn:3: group: 'Ax0' has a bad count (x1 to x100000)"},
        ErrorRow{"group g side 1 units x3", "bad.scn:3: group: 'x3' has no unit type"},
        ErrorRow{"group g side 1 units A in", "bad.scn:3: group: missing area"},
        ErrorRow{"group g side 1 units A in keep yard", "bad.scn:3: group: unexpected 'yard'"},
        ErrorRow{"group g side 1 units A titan titan", "bad.scn:3: group: unexpected 'titan'"},
        ErrorRow{"group g side 1 units A\ngroup g side 0 units B",
                 "bad.scn:4: group: 'g' already declared on line 3"},
        ErrorRow{"army", "bad.scn:3: army: missing unit types"},
        ErrorRow{"army Soldierx0", "bad.scn:3: army: 'Soldierx0' has a bad count (x1 to x100000)"},
        ErrorRow{"army A\narmy B", "bad.scn:4: army: already set on line 3"},
        ErrorRow{"timeout", "bad.scn:3: timeout: missing outcome (victory or defeat)"},
        ErrorRow{"timeout draw", "bad.scn:3: timeout: 'draw' is not victory or defeat"},
        ErrorRow{"auto", "bad.scn:3: auto: missing setting (off)"},
        ErrorRow{"auto maybe", "bad.scn:3: auto: 'maybe' is not on or off"},
        ErrorRow{"end", "bad.scn:3: end: missing time"},
        ErrorRow{"end soon", "bad.scn:3: end: 'soon' is not a time (seconds, 0 to 86400)"},
        ErrorRow{"end -5", "bad.scn:3: end: '-5' is not a time (seconds, 0 to 86400)"},
        ErrorRow{"end 10 20", "bad.scn:3: end: unexpected '20'"},
        ErrorRow{"end 1e300", "bad.scn:3: end: '1e300' is not a time (seconds, 0 to 86400)"},
        ErrorRow{"end 86400.5", "bad.scn:3: end: '86400.5' is not a time (seconds, 0 to 86400)"},
        ErrorRow{"end inf", "bad.scn:3: end: 'inf' is not a time (seconds, 0 to 86400)"},
        ErrorRow{"at 1e300 fight", "bad.scn:3: at: '1e300' is not a time (seconds, 0 to 86400)"},
        ErrorRow{"end 86400\nat 86400.001 fight",
                 "bad.scn:4: at: '86400.001' is not a time (seconds, 0 to 86400)"},
        ErrorRow{"at", "bad.scn:3: at: missing time"},
        ErrorRow{"at x fight", "bad.scn:3: at: 'x' is not a time (seconds, 0 to 86400)"},
        ErrorRow{"at nan fight", "bad.scn:3: at: 'nan' is not a time (seconds, 0 to 86400)"},
        ErrorRow{"at 5", "bad.scn:3: at: missing action"},
        ErrorRow{"at 5 dance", "bad.scn:3: at: unknown action 'dance'"},
        ErrorRow{"end 100\nat 200 fight", "bad.scn:4: at: 200 is after the end of the run (100)"},
        ErrorRow{"at 200 fight\nend 100", "bad.scn:3: at: 200 is after the end of the run (100)"},
        ErrorRow{"at 5 camera", "bad.scn:3: camera: missing camera name"},
        ErrorRow{"at 5 camera \"CAMERA", "bad.scn:3: unterminated quote"},
        ErrorRow{"at 5 camera \"A\"B", "bad.scn:3: a quoted word must be followed by a space"},
        ErrorRow{"at 5 kill", "bad.scn:3: kill: missing selector"},
        ErrorRow{"at 5 kill bob",
                 "bad.scn:3: kill: 'bob' is not a selector (unit#N, side:S, group:PATTERN or type:PATTERN)"},
        ErrorRow{"at 5 kill unit#0", "bad.scn:3: kill: 'unit#0' is not a unit (unit#N)"},
        ErrorRow{"at 5 kill unit#x", "bad.scn:3: kill: 'unit#x' is not a unit (unit#N)"},
        ErrorRow{"at 5 kill all unit#2", "bad.scn:3: kill: a count does not go with 'unit#2'"},
        ErrorRow{"at 5 kill side:4", "bad.scn:3: kill: 'side:4' is not a side (side:0 to side:3)"},
        ErrorRow{"at 5 kill 0 side:1", "bad.scn:3: kill: the count must be 1 to 1000000, not '0'"},
        ErrorRow{"at 5 kill all", "bad.scn:3: kill: missing selector after 'all'"},
        ErrorRow{"at 5 kill group:", "bad.scn:3: kill: 'group:' has no pattern"},
        ErrorRow{"at 5 kill type:", "bad.scn:3: kill: 'type:' has no pattern"},
        ErrorRow{"at 5 kill side:1 side:0", "bad.scn:3: kill: unexpected 'side:0'"},
        ErrorRow{"at 5 enter", "bad.scn:3: enter: missing area"},
        ErrorRow{"at 5 enter gate", "bad.scn:3: enter: missing selector"},
        ErrorRow{"at 5 leave gate", "bad.scn:3: leave: missing selector"},
        ErrorRow{"at 5 select", "bad.scn:3: select: missing selector"},
        ErrorRow{"at 5 order side:0", "bad.scn:3: order: missing order type"},
        ErrorRow{"at 5 order side:0 move now", "bad.scn:3: order: unexpected 'now'"},
        ErrorRow{"at 5 cast Fireball", "bad.scn:3: cast: missing level"},
        ErrorRow{"at 5 cast Fireball high", "bad.scn:3: cast: 'high' is not a number"},
        ErrorRow{"at 5 collect Heal", "bad.scn:3: collect: missing level"},
        ErrorRow{"at 5 drop", "bad.scn:3: drop: missing drop id"},
        ErrorRow{"at 5 movie-end", "bad.scn:3: movie-end: missing movie path"},
        ErrorRow{"at 5 key", "bad.scn:3: key: missing key"},
        ErrorRow{"at 5 health side:1", "bad.scn:3: health: missing percent"},
        ErrorRow{"at 5 health side:1 150", "bad.scn:3: health: '150' is not a percent (0 to 100)"},
        ErrorRow{"at 5 engaged", "bad.scn:3: engaged: missing selector"}),
    [](const auto& info) { return bs::testing::testName(info.param.text); });

TEST(ScenarioErrors, ActionsWithoutArgumentsTakeNone) {
  for (const char* action :
       {"fight", "deselect", "multiselect", "talk-end", "box-close", "skip", "reinforce", "cinematic-end"})
    EXPECT_EQ(parseError(std::string("at 5 ") + action + " now"),
              std::string("bad.scn:1: ") + action + ": unexpected 'now'");
}

TEST(ScenarioErrors, AnUnreadableFileIsNamed) {
  try {
    loadScenario("/nonexistent/outpost.scn");
    // Without this, a load that succeeded would leave the try block quietly and the test would
    // pass having checked nothing.
    FAIL() << "no error";
  } catch (const ScenarioError& e) {
    // The part after the last colon is the system's own text for a missing file, so this
    // comparison depends on the platform's wording.
    EXPECT_STREQ(e.what(),
                 "/nonexistent/outpost.scn: cannot read the scenario file: No such file or directory");
  }
}

// A file is read a piece at a time: lines that run across the pieces read as the whole text does.
TEST(ScenarioParse, AFileReadsAsItsWholeText) {
  std::string text = "# keys of every length\n";
  // The key length is 1 + (i * 7) % 250, as % binds tighter than +: 1 for i = 0, 246 for i = 35,
  // then 3 for i = 36. The changing lengths keep shifting where the line ends fall, so the
  // boundaries between pieces cut lines at varied places.
  for (int i = 0; i < 400; ++i)
    text += "at " + std::to_string(i) + " key " + std::string(1 + i * 7 % 250, 'k') + "\n";
  text += "at 400 key last";  // no newline at the end
  const bs::testing::ScratchDir dir;
  const std::string path = dir.write("pieces.scn", text);
  const Scenario loaded = loadScenario(path);
  const Scenario parsed = parseScenario(text, path);
  // 400 keys from the loop and the last one. ASSERT is needed because the loop below indexes both
  // vectors by the size of one.
  ASSERT_EQ(loaded.actions.size(), 401u);
  ASSERT_EQ(parsed.actions.size(), 401u);
  for (std::size_t i = 0; i < loaded.actions.size(); ++i) {
    EXPECT_EQ(loaded.actions[i].line, parsed.actions[i].line);
    EXPECT_EQ(loaded.actions[i].word, parsed.actions[i].word);
  }
  EXPECT_EQ(loaded.actions.back().word, "last");
  // One comment line, 400 loop lines and the last line.
  EXPECT_EQ(loaded.actions.back().line, 402);
}

// Pins what a scenario without directives means. Seed and wall clock are compared with a fresh
// BattleOptions, so they follow a change made there; the other values are written out, and
// changing one of them breaks this test.
TEST(ScenarioParse, EmptyScenarioKeepsTheDefaultsWithAutomaticPlay) {
  const Scenario s = parseScenario("# nothing\n\n", "empty.scn");
  const BattleOptions defaults;
  EXPECT_TRUE(s.options.autoPlay);
  EXPECT_EQ(s.options.host.castleLevel, 10);
  EXPECT_EQ(s.options.host.plinthLevel, 1);
  EXPECT_FALSE(s.options.host.restarted);
  EXPECT_EQ(s.options.seed, defaults.seed);
  EXPECT_EQ(s.options.wallclock, defaults.wallclock);
  EXPECT_EQ(s.options.end, 1800);
  EXPECT_EQ(s.options.timeoutOutcome, Outcome::Kind::Defeat);
  ASSERT_EQ(s.options.host.army.size(), 1u);
  EXPECT_EQ(s.options.host.army[0].type, "Soldier");
  EXPECT_EQ(s.options.host.army[0].count, 6);
  EXPECT_THAT(s.actions, IsEmpty());
}

TEST(ScenarioParse, EveryDirectiveReachesTheBattleOptions) {
  const Scenario s = parseScenario(R"(castle 7   # a comment after the words
plinth 3
restarted
seed 42
wallclock 1600000000
timeout victory
auto off
end 600
group "[START]Gate Guards" side 1 units Spearmanx4 Archer titan in gate
group helpers side 0 units Scout
army Soldierx3 Archerx2
at 9 cast Fireball 2
at 5 kill 2 group:[START]*
at 5 kill unit#3   # unit#3 is a word, a comment starts a word
at 6.5 health all type:Spear* 40
at 7 enter gate side:0
at 8 order side:0 charge
at 10 movie-end "Movies/Intro \"Cut\".swf"
)",
                                   "full.scn");
  const BattleOptions& o = s.options;
  EXPECT_EQ(o.host.castleLevel, 7);
  EXPECT_EQ(o.host.plinthLevel, 3);
  EXPECT_TRUE(o.host.restarted);
  EXPECT_EQ(o.seed, 42u);
  EXPECT_EQ(o.wallclock, 1600000000);
  EXPECT_EQ(o.timeoutOutcome, Outcome::Kind::Victory);
  EXPECT_FALSE(o.autoPlay);
  EXPECT_EQ(o.end, 600);

  ASSERT_EQ(o.host.groups.size(), 2u);
  const GroupDecl& g = o.host.groups[0];
  EXPECT_EQ(g.name, "[START]Gate Guards");
  EXPECT_EQ(g.side, 1);
  ASSERT_EQ(g.units.size(), 2u);
  EXPECT_EQ(g.units[0].type, "Spearman");
  EXPECT_EQ(g.units[0].count, 4);
  EXPECT_EQ(g.units[1].type, "Archer");
  EXPECT_EQ(g.units[1].count, 1);
  // After the unit types, titan is read as a flag and not as a third type, which is why units has
  // size 2.
  EXPECT_TRUE(g.titan);
  EXPECT_EQ(g.area, "gate");
  EXPECT_EQ(o.host.groups[1].side, 0);
  EXPECT_FALSE(o.host.groups[1].titan);
  EXPECT_EQ(o.host.groups[1].area, "");
  ASSERT_EQ(o.host.army.size(), 2u);
  EXPECT_EQ(o.host.army[1].type, "Archer");
  EXPECT_EQ(o.host.army[1].count, 2);

  using V = ScenarioAction::Verb;
  ASSERT_EQ(s.actions.size(), 7u);  // file order, not time order
  const auto& a = s.actions;
  EXPECT_EQ(a[0].verb, V::Cast);
  EXPECT_EQ(a[0].word, "Fireball");
  // What number holds depends on the verb: the spell level here, the health percent for a[3]. word
  // is shared in the same way by spell, area, order and movie path.
  EXPECT_EQ(a[0].number, 2);
  EXPECT_EQ(a[0].line, 12);
  EXPECT_EQ(a[1].verb, V::Kill);
  EXPECT_EQ(a[1].selector->by, Selector::By::Group);
  EXPECT_EQ(a[1].selector->pattern, "[START]*");
  EXPECT_EQ(a[1].selector->count, 2);
  // A selector has either a count or all: "2 group:..." leaves all false, while "all type:..." in
  // a[3] sets it.
  EXPECT_FALSE(a[1].selector->all);
  EXPECT_EQ(a[2].selector->by, Selector::By::Unit);
  EXPECT_EQ(a[2].selector->unitId, 3u);
  EXPECT_EQ(a[3].time, 6.5);
  EXPECT_EQ(a[3].selector->by, Selector::By::Type);
  EXPECT_TRUE(a[3].selector->all);
  EXPECT_EQ(a[3].number, 40);
  EXPECT_EQ(a[4].verb, V::Enter);
  EXPECT_EQ(a[4].word, "gate");
  EXPECT_EQ(a[4].selector->by, Selector::By::Side);
  EXPECT_EQ(a[4].selector->side, 0);
  EXPECT_EQ(a[5].verb, V::Order);
  EXPECT_EQ(a[5].word, "charge");
  EXPECT_EQ(a[6].word, "Movies/Intro \"Cut\".swf");
}

// ---- on a battle --------------------------------------------------------------------------------------

// The example level after Fight: deploy units 1-6 are recreated as 7-9 (guards: Spearman, Spearman,
// Archer) and 10-12 (made-up "sentries"), then the army 13-18 (Soldier).
class ScenarioOnBattle : public ::testing::Test {
 protected:
  // options() is called while battle is still being initialised, which works because it is static
  // and touches no member. The order of the steps matters: deploy() places units 1-6, and fight()
  // replaces them with the ids the tests name. Fight comes at 1 s, before the earliest action a
  // test schedules (2 s).
  ScenarioOnBattle() : battle(exampleFactory(), options()) {
    battle.deploy();
    battle.advance(1);
    // ASSERT_TRUE would not compile in a constructor, because it returns from the function with a
    // void expression.
    EXPECT_TRUE(battle.fight());
  }
  // Only the guards are declared; the sentries are left for the host to make up. No side is set,
  // so the side:1 selectors below rely on GroupDecl's default.
  static BattleOptions options() {
    BattleOptions o;
    GroupDecl guards;
    guards.name = "guards";
    guards.units = {{"Spearman", 2}, {"Archer", 1}};
    o.host.groups = {guards};
    return o;
  }
  // Parses the selector as part of a kill line but never schedules that action, so nobody is
  // killed. The argument may include a count or all: "2 side:1" becomes "at 0 kill 2 side:1".
  std::vector<std::uint32_t> ids(const std::string& selector) {
    const Scenario s = parseScenario("at 0 kill " + selector, "sel.scn");
    std::vector<std::uint32_t> out;
    for (UnitHandle u : resolve(battle, *s.actions.at(0).selector)) out.push_back(u.hostId());
    return out;
  }
  Battle battle;
};

TEST_F(ScenarioOnBattle, SelectorsPickLivingUnitsByAscendingId) {
  // Killing the middle guard leaves a gap, so the results show that the dead are passed over and
  // the next id is taken.
  battle.kill(battle.host().handle(8));
  EXPECT_THAT(ids("side:1"), ElementsAre(7));
  EXPECT_THAT(ids("2 side:1"), ElementsAre(7, 9));
  EXPECT_THAT(ids("all group:guards"), ElementsAre(7, 9));
  EXPECT_THAT(ids("3 type:sent*"), ElementsAre(10, 11, 12));
  EXPECT_THAT(ids("all type:S*"), ElementsAre(7, 13, 14, 15, 16, 17, 18));  // letter case counts
  // Asking for more units than there are is not an error: 20 wanted, the six Soldiers returned.
  EXPECT_THAT(ids("20 side:0"), ElementsAre(13, 14, 15, 16, 17, 18));
  EXPECT_THAT(ids("group:nowhere"), IsEmpty());
  // unit#N names the unit whether it lives or not, once it exists.
  EXPECT_THAT(ids("unit#8"), ElementsAre(8));
  // Unit 2 was replaced at Fight, yet its id still resolves. 19 was never given out, so it yields
  // nothing.
  EXPECT_THAT(ids("unit#2"), ElementsAre(2));
  EXPECT_THAT(ids("unit#19"), IsEmpty());
}

// If schedule() resolved the selectors, both kill lines would name unit 7. Resolved when they run,
// the first takes 7 and the second, with 7 dead, takes 8.
TEST_F(ScenarioOnBattle, SelectorsResolveWhenTheActionRuns) {
  const Scenario s = parseScenario(
      "auto off\nat 5 kill side:1\nat 5 kill side:1\nat 6 kill all group:nowhere\n", "late.scn");
  schedule(battle, s);
  const std::size_t mark = battle.mark();
  battle.runUntil(6);
  EXPECT_THAT(battle.trace().lines(mark), ContainsInOrder(std::vector<std::string>{
                                              "> onUnitDestroyed(unit#7)", "> onUnitDestroyed(unit#8)",
                                              "# kill all group:nowhere: no unit matches"}));
}

// The file has B, A, C, D. A runs first because of its time, and the three actions at 5 s must
// keep their order among themselves, so ties may not be reordered.
TEST_F(ScenarioOnBattle, EqualTimesRunInFileOrder) {
  const Scenario s = parseScenario("at 5 key B\nat 2 key A\nat 5 key C\nat 5 key D\n", "keys.scn");
  schedule(battle, s);
  battle.runUntil(10);
  std::vector<std::string> keys;
  for (const TraceEntry& e : battle.trace().entries())
    if (e.text.rfind("> onKeyDown", 0) == 0) keys.push_back(Trace::line(e));
  EXPECT_THAT(keys,
              ElementsAre("2.000 > onKeyDown(\"A\") (no handler)", "5.000 > onKeyDown(\"B\") (no handler)",
                          "5.000 > onKeyDown(\"C\") (no handler)", "5.000 > onKeyDown(\"D\") (no handler)"));
}

// The first line reaches units 7 and 8, the two Spearmen. The second selects units 7 to 18 in id
// order, but its sixth kill, unit 12, removes the last defender and the victory rule ends the
// battle.
TEST_F(ScenarioOnBattle, ActionsOnManyUnitsActOnEachUntilTheBattleEnds) {
  const Scenario s = parseScenario("at 5 health 2 type:Spearman 40\nat 6 kill all type:*\n", "many.scn");
  schedule(battle, s);
  const std::size_t mark = battle.mark();
  battle.run();
  const std::vector<std::string> lines = battle.trace().lines(mark);
  EXPECT_THAT(lines,
              ContainsInOrder(std::vector<std::string>{
                  "> onHealthChanged(unit#7, 40) (no handler)", "> onHealthChanged(unit#8, 40) (no handler)",
                  "> onUnitDestroyed(unit#7)", "> onUnitDestroyed(unit#12)", "= victory (rule)"}));
  // The battle is over once the last defender falls: the army's kills never run.
  for (const std::string& l : lines) EXPECT_NE(l, "> onUnitDestroyed(unit#13)");
}

TEST(ScenarioRun, WallClockAndSeedReachTheLevel) {
  // Builds a separate battle for each text and returns the ScriptPrint calls made during deploy.
  // Only the options of the parsed scenario are used.
  auto rolls = [](const std::string& text) {
    Battle b(exampleFactory(), parseScenario(text, "rolls.scn").options);
    b.deploy();
    std::vector<std::string> out;
    for (const std::string& l : b.trace().calls())
      if (l.rfind("ScriptPrint(", 0) == 0) out.push_back(l);
    return out;
  };
  // Running the same text twice shows that the rolls can be reproduced; without that, the
  // inequalities below would prove nothing.
  const auto base = rolls("seed 1\nwallclock 1000\n");
  EXPECT_EQ(base, rolls("seed 1\nwallclock 1000\n"));
  const auto otherSeed = rolls("seed 2\nwallclock 1000\n");
  const auto otherClock = rolls("seed 1\nwallclock 2000\n");
  ASSERT_EQ(base.size(), 2u);
  EXPECT_NE(base[0], otherSeed[0]);  // the first roll comes from the seed
  EXPECT_EQ(base[1], otherSeed[1]);
  EXPECT_EQ(base[0], otherClock[0]);  // the second from the wall clock the level seeds from
  EXPECT_NE(base[1], otherClock[1]);
}

}  // namespace
