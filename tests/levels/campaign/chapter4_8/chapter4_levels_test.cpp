// Chapter 4's hand-scripted one-off battles and the two chapter-5 strays, each driven along its road on
// the simulated host: deploy, intro, Fight, areas, kills and the clock, with the host operations checked
// in order.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sim/trace.hpp"
#include "tests/support/one_off_battles.hpp"
#include "tests/support/param_names.hpp"

namespace bs::testing::one_off {
namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using S = std::vector<std::string>;

// Writes a handle the way the trace does, so orders given unit by unit can be compared as text.
std::string unitText(UnitHandle u) { return sim::traceValue(Value(u)); }

// ---- campaign4a_2 ----------------------------------------------------------------------------------

TEST(Campaign4a_2, GoalReachedPastTheFlankWinsTwoSecondsLater) {
  // Eleven enemies in all, three in the flank and eight in Enemy; the kill-off further down relies
  // on that total.
  sim::Battle b("campaign4a_2", onMap({group({.name = "flank"}), group({.name = "Enemy", .units = 8})}));
  b.deploy();
  EXPECT_THAT(ops(b), ElementsAreArray(cat({{call("QueueVFX", q("ElderStone_EnergyPropStones")),
                                             "SetWinnable(false)", spawn("flank", 5), spawn("Enemy", 5)},
                                            threeButtons(false)})));

  std::size_t mark = b.mark();
  // The camera ends at 2 s and not at 0, so the times below, measured from 2, show that the intro
  // runs from the camera's end and not from deploy.
  b.advance(2);
  b.cameraFinished("CAMERA_INTRO*");
  b.advance(8);
  EXPECT_THAT(timedOps(b, mark, 2),
              ElementsAreArray(cat({{"0 AddTargetCircleWithArrow(\"circle\")", "0.1 FrameCamera(\"camera\")",
                                     "0.1 PlayVFX(\"ElderStone_EnergyPropStones\", \"fx1\")",
                                     "0.1 " + line("TXT_CAMPAIGN4A_2_INTRO"),
                                     "0.1 EnableCameraControl(false)", "5.1 ReturnCamera()"},
                                    {"6.1 " + threeButtons(true)[0], "6.1 " + threeButtons(true)[1],
                                     "6.1 " + threeButtons(true)[2]}})));

  mark = b.mark();
  ASSERT_TRUE(b.fight());
  // Other calls may stand between these two. What matters is the order: clearing after the new
  // circle was added would wipe it out.
  EXPECT_THAT(ops(b, mark), ContainsInOrder(std::vector<std::string>{"ClearTargetCircles()",
                                                                     "AddTargetCircle(\"circle\")"}));

  // An enemy in either area does nothing; the first attacker in the flank's trap sends the flank there.
  mark = b.mark();
  b.enter("trigger2", b.units("Enemy").front());
  b.enter("trigger1", b.units("Enemy").front());
  EXPECT_THAT(ops(b, mark), IsEmpty());
  // The orders are expected once although two attackers enter the trap, so the second entry has to
  // be silent.
  std::vector<std::string> orders;
  for (UnitHandle u : b.units("flank"))
    orders.push_back("GiveUnitMoveOrder(" + unitText(u) + ", \"trigger2\")");
  b.enter("trigger2", attacker(b));
  b.enter("trigger2", b.attackers()[1]);
  EXPECT_THAT(ops(b, mark), ElementsAreArray(cat({{"GetUnits(\"flank\", \"*\", 1)"}, orders})));

  // Every enemy dead: the 8th death brings the arrow back; the battle goes on.
  mark = b.mark();
  // Deploy made the battle unwinnable, so an empty field does not end it. Deaths 9 to 11 add
  // nothing, and the five seconds after them rule out a late step.
  killN(b, "*", 11);
  b.advance(5);
  EXPECT_THAT(ops(b, mark), ElementsAreArray(S{"AddTargetCircleWithArrow(\"circle\")"}));
  EXPECT_FALSE(b.over());

  mark = b.mark();
  // Zero for the pair below: the victory line at the moment of entry, Win two seconds later.
  const double t = b.now();
  b.enter("trigger1", attacker(b));
  b.advance(3);
  EXPECT_THAT(timedOps(b, mark, t), ElementsAreArray(S{"0 " + line("TXT_CAMPAIGN4A_2_VICTORY"), "2 Win()"}));
  ASSERT_TRUE(b.outcome());
  EXPECT_EQ(b.outcome()->reason, "Win");
}

// ---- campaign4b_2 ----------------------------------------------------------------------------------

sim::BattleOptions escapeMap() {
  // Nine enemies, 3 + 2 + 2 + 2, so two are still alive after the seven kills that bring the
  // arrow.
  return onMap({group({.name = "spawn1"}), group({.name = "defend1", .units = 2}),
                group({.name = "defend", .units = 2}), group({.name = "defend2", .units = 2})});
}

TEST(Campaign4b_2, GuardsHeldUntilTheLineThenTheExitWins) {
  sim::Battle b("campaign4b_2", escapeMap());
  b.deploy();
  EXPECT_THAT(
      ops(b),
      ElementsAreArray(
          S{call("QueueVFX", q("ElderStone_EnergyProp")), call("QueueVFX", q("ElderStone_EnergyPropStones")),
            "SetWinnable(false)", line("TXT_CAMPAIGN4B_2_INTRO"), spawn("spawn1", 5), spawn("defend1", 5),
            spawn("defend", 5), spawn("defend2", 6), "PlayVFX(\"ElderStone_EnergyPropStones\", \"stone\")",
            "PlayVFX(\"ElderStone_EnergyPropStones\", \"stone2\")",
            "PlayVFX(\"ElderStone_EnergyProp\", \"stone3\")"}));

  std::size_t mark = b.mark();
  ASSERT_TRUE(b.fight());
  // The list is built from the units on the field after Fight. defend1 and defend are held; spawn1
  // and defend2 get no such call, and spawn1 is checked separately below.
  std::vector<std::string> held = {"SetVictoryBarEnabled(false)", "GetUnits(\"defend1\", \"*\", 1)"};
  for (UnitHandle u : b.units("defend1")) held.push_back("SetUnitStandGuard(" + unitText(u) + ", true)");
  held.push_back("GetUnits(\"defend\", \"*\", 1)");
  for (UnitHandle u : b.units("defend")) held.push_back("SetUnitStandGuard(" + unitText(u) + ", true)");
  EXPECT_THAT(
      ops(b, mark),
      ElementsAreArray(cat({held, {"AddTargetCircle(\"trigger2\")", "SetBattleTimeoutTime(240, 0)"}})));
  for (UnitHandle u : b.units("spawn1")) EXPECT_FALSE(b.host().unit(u)->standGuard);

  mark = b.mark();
  b.enter("trigger1", attacker(b));
  b.enter("trigger1", b.attackers()[1]);
  // The two groups are released differently: defend1 is also ordered to the line just crossed,
  // while defend merely stops standing guard. The second attacker over the line adds nothing.
  std::vector<std::string> released = {"GetUnits(\"defend1\", \"*\", 1)"};
  for (UnitHandle u : b.units("defend1")) {
    released.push_back("SetUnitStandGuard(" + unitText(u) + ", false)");
    released.push_back("GiveUnitMoveOrder(" + unitText(u) + ", \"trigger1\")");
  }
  released.push_back("GetUnits(\"defend\", \"*\", 1)");
  for (UnitHandle u : b.units("defend")) released.push_back("SetUnitStandGuard(" + unitText(u) + ", false)");
  EXPECT_THAT(ops(b, mark), ElementsAreArray(released));

  mark = b.mark();
  // The arrow comes on the seventh death; the first six leave no trace.
  killN(b, "*", 7);
  EXPECT_THAT(ops(b, mark), ElementsAreArray(S{"AddTargetCircleWithArrow(\"trigger2\")"}));

  mark = b.mark();
  const double t = b.now();
  // The exit wins with two enemies alive, so the win does not depend on clearing the field.
  b.enter("trigger2", attacker(b));
  b.advance(3);
  EXPECT_THAT(timedOps(b, mark, t), ElementsAreArray(S{"0 " + line("TXT_CAMPAIGN4B_2_ESCAPE"), "2 Win()"}));
  EXPECT_EQ(b.outcome()->reason, "Win");
}

TEST(Campaign4b_2, ExitWithoutTheLineWinsWithTheGuardsStillHeld) {
  sim::Battle b("campaign4b_2", escapeMap());
  // No wait is needed before Fight, since this level does not switch its buttons off at deploy.
  toFight(b, {.hudWait = 0});
  b.enter("trigger2", attacker(b));
  // Checked before the clock moves: entering the exit area must not release the guards as the line
  // does.
  for (UnitHandle u : b.units("defend1")) EXPECT_TRUE(b.host().unit(u)->standGuard);
  b.advance(3);
  ASSERT_TRUE(b.outcome());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Victory);
}

TEST(Campaign4b_2, ClockRunsOutAsADefeatWithEnemiesLeft) {
  sim::Battle b("campaign4b_2", escapeMap());
  toFight(b, {.hudWait = 0});
  const double start = b.now();
  // One second short of the 240 s set at Fight; the next two seconds cross it.
  b.advance(239);
  EXPECT_FALSE(b.over());
  b.advance(2);
  ASSERT_TRUE(b.outcome());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Defeat);
  // The last trace entry carries the time of the defeat, which places it exactly at 240 s and not
  // just somewhere in the final step.
  EXPECT_DOUBLE_EQ(b.trace().entries().back().time, start + 240);
}

// ---- campaign4c_2 ----------------------------------------------------------------------------------

sim::BattleOptions wavesMap() {
  // Twelve in start, so seven single kills can all come from that group without touching a wave.
  // The buddies are on side 0, the attackers' side, and do not count among the enemies.
  return onMap({group({.name = "start", .units = 12}), group({.name = "wave1"}), group({.name = "wave2"}),
                group({.name = "buddy", .units = 2, .side = 0})});
}

TEST(Campaign4c_2, KillsReleaseWarnedWavesAndTheLastMakesItWinnable) {
  sim::Battle b("campaign4c_2", wavesMap());
  b.deploy();
  EXPECT_THAT(ops(b), ElementsAreArray(S{call("QueueVFX", q("PA_SpawnReinforcement")), "SetWinnable(false)",
                                         spawn("start", 5), line("TXT_CAMPAIGN4C_2_INTRO")}));
  std::size_t mark = b.mark();
  ASSERT_TRUE(b.fight());
  EXPECT_THAT(ops(b, mark), ElementsAreArray(S{"SetVictoryBarEnabled(false)"}));

  // One kill every 2 s: the warnings (and line) at the kill, the wave 1 s later.
  mark = b.mark();
  const double t0 = b.now();
  // Kill k falls at (k - 1) * 2 seconds, and the 2 s gap lets the step of one count, due after 1
  // s, finish before the next kill. The final advance does the same for the seventh.
  for (int k = 1; k <= 7; ++k) {
    killOne(b, "start");
    b.advance(2);
  }
  // Turns a kill number and a delay into the text of a trace time: at(3, 1, ...) gives (3 - 1) * 2
  // + 1 = 5, so wave1 is expected at 5 s, and at(7, 1, ...) gives 13.
  auto at = [&](int kill, double after, const std::string& text) {
    return secondsText((kill - 1) * 2 + after) + " " + text;
  };
  std::vector<std::string> expected = {
      at(3, 0, warning("fx1")),      at(3, 0, warning("fx2")),
      at(3, 1, respawn("wave1", 5)), at(5, 0, line("TXT_CAMPAIGN_CAMPAIGN4C_2_WAVE")),
      at(5, 0, warning("fx6")),      at(5, 0, warning("fx7")),
      at(5, 1, respawn("wave2", 5)), at(6, 0, line("TXT_CAMPAIGN_CAMPAIGN4C_2_REINFORCE"))};
  for (const char* re : {"re1", "re2", "re4", "re5"}) expected.push_back(at(6, 0, warning(re)));
  // The reinforcements come after the sixth kill, behind their four warnings.
  expected.push_back(at(6, 1, spawn("buddy", -1)));
  expected.push_back(at(7, 0, line("TXT_CAMPAIGN_CAMPAIGN4C_2_WAVE2")));
  for (int k = 1; k <= 7; ++k) expected.push_back(at(7, 0, warning("fx" + std::to_string(k))));
  for (const std::string& s : {std::string("SetVictoryBarEnabled(true)"), std::string("SetWinnable(true)"),
                               respawn("start", 5), respawn("wave1", 5), respawn("wave2", 5)})
    expected.push_back(at(7, 1, s));
  EXPECT_THAT(timedOps(b, mark, t0), ElementsAreArray(expected));

  // wave1 and wave2 are on the field twice over; once all are dead the host's rule wins.
  EXPECT_EQ(b.units("wave1").size(), 6u);
  // The count is taken first and covers the refilled start group as well as both waves. The battle
  // became winnable in the seventh kill's step, so the last death ends it.
  killN(b, "*", static_cast<int>(b.defenders().size()));
  ASSERT_TRUE(b.outcome());
  EXPECT_EQ(b.outcome()->reason, "rule");
}

// A kill in the second between a count's warning and its wave step must not lose that wave: the step
// is handed the count that scheduled it, whether the next kill lands before or after it runs.
struct RaceCase {
  // The death whose step is tested: 3 brings a wave, 7 the last and largest refill.
  int count;
  // Seconds from that death to the next one; the step itself is due at 1 s.
  double nextKillAfter;
  // The expected calls without times; the test puts "1 " in front of each.
  std::vector<std::string> step;
};
void PrintTo(const RaceCase& c, std::ostream* os) {
  *os << "count " << c.count << ", next kill +" << c.nextKillAfter;
}

class Campaign4c_2Race : public ::testing::TestWithParam<RaceCase> {};

// If the step read the running kill count when it ran, a kill at 0.5 s would make it see 4 in
// place of 3 and the wave would be lost. Both timings of the next kill must give the same calls at
// the same second.
TEST_P(Campaign4c_2Race, TheWaveStepRunsForTheCountThatScheduledIt) {
  const RaceCase& c = GetParam();
  sim::Battle b("campaign4c_2", wavesMap());
  toFight(b, {.hudWait = 0});
  killN(b, "start", c.count - 1);
  // Lets the steps of the earlier counts run out before the mark; for count 7 those are the waves
  // and buddies of kills 3, 5 and 6.
  b.advance(2);
  const std::size_t mark = b.mark();
  const double t = b.now();
  killOne(b, "start");
  b.advance(c.nextKillAfter);
  // Death number 4 or 8, neither of which has a step of its own, so any extra spawn below would be
  // an error.
  killOne(b, "start");
  b.advance(3);
  std::vector<std::string> expected;
  for (const std::string& s : c.step) expected.push_back("1 " + s);
  // Warnings, lines and the victory bar are filtered out; spawns and winnability are what the race
  // could lose.
  EXPECT_THAT(timedOps(b, mark, t, {"SpawnUnitsInternal", "SetWinnable"}), ElementsAreArray(expected));
}

// The step is due at 1 s, so 0.5 puts the next kill before it and 1.5 after it.
INSTANTIATE_TEST_SUITE_P(
    BothOrders, Campaign4c_2Race,
    ::testing::Values(
        RaceCase{3, 0.5, {respawn("wave1", 5)}}, RaceCase{3, 1.5, {respawn("wave1", 5)}},
        RaceCase{
            7, 0.5, {"SetWinnable(true)", respawn("start", 5), respawn("wave1", 5), respawn("wave2", 5)}},
        RaceCase{
            7, 1.5, {"SetWinnable(true)", respawn("start", 5), respawn("wave1", 5), respawn("wave2", 5)}}),
    [](const auto& info) {
      // The decimal point of the delay is not allowed in a GoogleTest parameter name, so the text
      // goes through testName.
      return testName("Count" + std::to_string(info.param.count) + "_NextKillAfter" +
                      secondsText(info.param.nextKillAfter));
    });

// ---- campaign4d_3 and campaign4d_6 -----------------------------------------------------------------

TEST(Campaign4d_3, DropsAndTwoFramingsFromTheIntroCameraThenTheTrap) {
  sim::Battle b("campaign4d_3", onMap({group({.name = "Enemy"}), group({.name = "deadwave"})}));
  b.deploy();
  EXPECT_THAT(ops(b), ElementsAreArray(cat({{call("QueueVFX", q("ElderStone_EnergyProp")), spawn("Enemy", 5),
                                             "PlayVFX(\"ElderStone_EnergyProp\", \"fx1\")"},
                                            threeButtons(false)})));
  std::size_t mark = b.mark();
  // One second passes before the camera ends, which is why the expected times are counted from 1.
  b.advance(1);
  b.cameraFinished("CAMERA_INTRO*");
  EXPECT_FALSE(b.fight());  // still locked
  // The second framing ends at 12 s and the buttons return at 13, so Fight, refused just above, is
  // accepted after this.
  b.advance(14);
  EXPECT_THAT(
      timedOps(b, mark, 1),
      ElementsAreArray(cat(
          {{"0 DropSpell(\"Fireball\", 4, \"drop4\")", "0 DropSpell(\"Lightning\", 4, \"drop3\")",
            "0 DropSpell(\"Freeze\", 4, \"drop2\")", "0 DropSpell(\"PoisonCloud\", 4, \"drop1\")",
            "0 FrameCamera(\"camera\")", "0 EnableCameraControl(false)", "1 " + line("TXT_CAMPAIGN4D_3_1"),
            "6.5 ReturnCamera()", "7 FrameCamera(\"camera1\")", "7 " + line("TXT_CAMPAIGN_4D_3_2"),
            "7 EnableCameraControl(false)", "12 ReturnCamera()"},
           {"13 " + threeButtons(true)[0], "13 " + threeButtons(true)[1], "13 " + threeButtons(true)[2]}})));
  ASSERT_TRUE(b.fight());
  mark = b.mark();
  // An enemy in the trap does nothing, the first attacker brings deadwave, and the second finds
  // the trap already used.
  b.enter("trap", b.units("Enemy").front());
  b.enter("trap", attacker(b));
  b.enter("trap", b.attackers()[1]);
  EXPECT_THAT(ops(b, mark), ElementsAreArray(S{spawn("deadwave", 4)}));
}

TEST(Campaign4d_6, DropsFramingAndATitanAtTheEighthKill) {
  // Nine enemies, 3 + 6: after eight kills one is still standing while the titan waits out its
  // one-second warning.
  sim::Battle b("campaign4d_6", onMap({group({.name = "Enemy"}), group({.name = "Enemy1", .units = 6}),
                                       group({.name = "titan", .units = 1, .titan = true})}));
  b.deploy();
  EXPECT_THAT(ops(b),
              ElementsAreArray(cat({{call("QueueVFX", q("ElderStone_EnergyProp")),
                                     call("QueueVFX", q("PA_SpawnReinforcement")), spawn("Enemy", 6),
                                     spawn("Enemy1", 6), "PlayVFX(\"ElderStone_EnergyProp\", \"fx1\")"},
                                    threeButtons(false)})));
  std::size_t mark = b.mark();
  // The drops come with the camera's end; the framing and the line follow a tenth of a second
  // later.
  b.cameraFinished("CAMERA_INTRO*");
  b.advance(7);
  EXPECT_THAT(timedOps(b, mark, 0),
              ElementsAreArray(
                  cat({{"0 DropSpell(\"Fireball\", 5, \"drop4\")", "0 DropSpell(\"Lightning\", 5, \"drop3\")",
                        "0.1 FrameCamera(\"camera\")", "0.1 " + line("TXT_CAMPAIGN_4D_6_1"),
                        "0.1 EnableCameraControl(false)", "5.1 ReturnCamera()"},
                       {"6.1 " + threeButtons(true)[0], "6.1 " + threeButtons(true)[1],
                        "6.1 " + threeButtons(true)[2]}})));
  ASSERT_TRUE(b.fight());
  killN(b, "*", 7);
  // Marked after the seventh kill, so the calls below belong to the eighth alone.
  mark = b.mark();
  const double t = b.now();
  killOne(b, "*");
  b.advance(2);
  EXPECT_THAT(timedOps(b, mark, t), ElementsAreArray(S{"0 " + warning("titan"), "1 " + spawn("titan", 9)}));
}

// ---- campaign4f_1 ----------------------------------------------------------------------------------

enum class Route { Direct, LeftSide, Bypass };

struct RouteCase {
  // Decides which area, if any, an attacker enters before the first kill.
  Route route;
  // The victory bar, lines, charge orders and Win, in order, over the route choice and eight kills.
  std::vector<std::string> steps;
};
void PrintTo(const RouteCase& c, std::ostream* os) { *os << "route " << static_cast<int>(c.route); }

// Takes the number as text, so the expected string has the same digits as the trace: "1", not
// "1.0".
std::string fill(const std::string& f) { return "SetVictoryBarFill(" + f + ")"; }
// Expected exactly once on each route, just before the bar drops back to 0.2.
const std::string kAwake = line("TXT_CAMPAIGN_4F_1_3");

class Campaign4f_1Routes : public ::testing::TestWithParam<RouteCase> {};

// An attacker in the left or bypass area picks that route; with neither, the first kill settles on
// the direct one. Eight kills then lead to Win on all three, with a different bar and different
// lines on the way.
TEST_P(Campaign4f_1Routes, EachRouteCountsItsOwnKillsToVictory) {
  const RouteCase& c = GetParam();
  sim::Battle b("campaign4f_1",
                onMap({group({.name = "leftb", .units = 6}), group({.name = "leftf", .units = 6})}));
  toFight(b, kToFight);
  const std::size_t mark = b.mark();
  if (c.route == Route::LeftSide) b.enter("leftside", attacker(b));
  if (c.route == Route::Bypass) b.enter("bypass", attacker(b));
  // The pattern takes in both leftb and leftf, twelve units together, so eight kills never run out
  // of targets.
  killOne(b, "left*");
  // Once the route is fixed, the other areas do nothing.
  b.enter("bypass", b.attackers()[1]);
  b.enter("leftside", b.attackers()[2]);
  for (int k = 2; k <= 8; ++k) {
    // The pause before each kill lets delayed steps of the previous one reach the trace first,
    // which keeps the order of the list stable.
    b.advance(2);
    killOne(b, "left*");
  }
  b.advance(1);
  // The sizes are compared first, so a missing or extra step shows up as a plain count before the
  // lists are compared.
  EXPECT_THAT(
      timedOps(b, mark, 0, {"SetVictoryBarFill", "ShowDialog", "GiveNamedUnitMoveOrder", "Win"}).size(),
      c.steps.size());
  // Cuts each entry after its first space, dropping the time: this test is about the order of the
  // steps, not when they come.
  std::vector<std::string> got;
  for (const std::string& s :
       timedOps(b, mark, 0, {"SetVictoryBarFill", "ShowDialog", "GiveNamedUnitMoveOrder", "Win"}))
    got.push_back(s.substr(s.find(' ') + 1));
  EXPECT_THAT(got, ElementsAreArray(c.steps));
  ASSERT_TRUE(b.outcome());
  EXPECT_EQ(b.outcome()->reason, "Win");
}

std::string routeName(const ::testing::TestParamInfo<RouteCase>& info) {
  // Indexed by the enum's value, so the names must stay in the order of Route; reordering one
  // without the other would label the cases wrongly.
  const char* const names[] = {"Direct", "LeftSide", "Bypass"};
  return names[static_cast<int>(info.param.route)];
}

// The routes part before the awakening line: direct sets the bar to 0.45, the left side to 0.5,
// and the bypass shows a line of its own and leaves the bar alone. After it, only the bypass sends
// both left groups to charge.
INSTANTIATE_TEST_SUITE_P(
    Routes, Campaign4f_1Routes,
    ::testing::Values(
        RouteCase{Route::Direct, {fill("0.45"), kAwake, fill("0.2"), fill("0.7"), fill("1"), "Win()"}},
        RouteCase{Route::LeftSide, {fill("0.5"), kAwake, fill("0.2"), fill("0.7"), fill("1"), "Win()"}},
        RouteCase{Route::Bypass,
                  {line("TXT_CAMPAIGN_4F_3_5"), kAwake, fill("0.2"),
                   "GiveNamedUnitMoveOrder(\"leftb\", \"chargeb\")",
                   "GiveNamedUnitMoveOrder(\"leftf\", \"chargef\")", line("TXT_CAMPAIGN_4F_3_6"), fill("0.5"),
                   fill("0.7"), fill("1"), "Win()"}}),
    routeName);

TEST(Campaign4f_1, IntroLinesAtTheTopLeftAndTheAwakeningsGroups) {
  sim::Battle b("campaign4f_1",
                onMap({group({.name = "leftb", .units = 6}), group({.name = "leftf", .units = 6})}));
  b.deploy();
  EXPECT_THAT(ops(b), ElementsAreArray(cat({{"SetWinnable(false)", spawn("leftb", 5), spawn("leftf", 5)},
                                            threeButtons(false)})));
  std::size_t mark = b.mark();
  b.cameraFinished("CAMERA_INTRO*");
  // Three lines five seconds apart, from 0.1 to 10.1 s, and the buttons at 15.1 s, so 16 s covers
  // the intro.
  b.advance(16);
  auto topLeft = [](const std::string& key) {
    return "ShowDialogInPosition(\"talkingheads/full/guard\", \"" + key + "\", \"TOP_LEFT\")";
  };
  EXPECT_THAT(timedOps(b, mark, 0),
              ElementsAreArray(S{"0.1 " + topLeft("TXT_CAMPAIGN_4F_1_1"), "0.1 EnableCameraControl(false)",
                                 "5.1 " + topLeft("TXT_CAMPAIGN_4F_1_2"),
                                 "10.1 " + topLeft("TXT_CAMPAIGN_4F_3_4"), "15.1 " + threeButtons(true)[0],
                                 "15.1 " + threeButtons(true)[1], "15.1 " + threeButtons(true)[2]}));
  mark = b.mark();
  ASSERT_TRUE(b.fight());
  EXPECT_THAT(ops(b, mark), ElementsAreArray(S{fill("0.4"), "ClearTargetCircles()"}));
  mark = b.mark();
  const double t = b.now();
  // Entering the bypass is enough to start the awakening; no kill is needed. Its four groups come
  // 2.5 s apart, from 1 s to 8.5 s. The map declares none of them, but the requests are still
  // traced.
  b.enter("bypass", attacker(b));
  b.advance(9);
  EXPECT_THAT(timedOps(b, mark, t, {"SpawnUnitsInternal"}),
              ElementsAreArray(S{"1 " + spawn("pikeman", 5), "3.5 " + spawn("archer", 5),
                                 "6 " + spawn("pikeman1", 5), "8.5 " + spawn("archer1", 5)}));
}

// ---- campaign51 ------------------------------------------------------------------------------------

TEST(Campaign51, RainFromTheDeployPhaseTrapBringsThreeGroupsAndTheClockLoses) {
  sim::Battle b("campaign51", onMap({group({.name = "start"})}));
  b.deploy();
  const std::vector<std::string> deploy = ops(b);
  // Guards the fixed positions used below: four leading entries and eight shape effects make
  // twelve, and a shorter trace would be read past its end.
  ASSERT_GE(deploy.size(), 12u);
  EXPECT_EQ(deploy[2], spawn("start", 15));
  // Compared by its beginning alone, which leaves open which of the strikes points was hit.
  EXPECT_TRUE(deploy[3].starts_with("CastSpell(\"Fireball\", 5, \"strikes")) << deploy[3];
  std::vector<std::string> shapes = {"PlayVFX(\"ElderStone_EnergyProp\", \"shape1\")"};
  // shape1 has its own effect; shapes 2 to 8 share the other one. Nothing may follow the eighth.
  for (int k = 2; k <= 8; ++k)
    shapes.push_back("PlayVFX(\"ElderStone_EnergyPropStones\", \"shape" + std::to_string(k) + "\")");
  EXPECT_THAT(std::vector<std::string>(deploy.begin() + 4, deploy.end()), ElementsAreArray(shapes));

  b.cameraFinished("CAMERA_INTRO*");
  std::size_t mark = b.mark();
  const double start = b.now();
  ASSERT_TRUE(b.fight());
  b.advance(31);
  // Fight plays the first shape's effect again and stops it after 30 s; the 31 s wait includes the
  // stop.
  EXPECT_THAT(timedOps(b, mark, start, {"PlayVFX", "StopVFX"}),
              ElementsAreArray(S{"0 PlayVFX(\"ElderStone_EnergyProp\", \"shape1\")",
                                 "30 StopVFX(\"ElderStone_EnergyProp\")"}));

  mark = b.mark();
  b.enter("trigger1", attacker(b));
  b.enter("trigger1", b.attackers()[1]);
  // All three groups come at the moment of entry, and once only, although two attackers walked in.
  EXPECT_THAT(
      timedOps(b, mark, b.now(), {"SpawnUnitsInternal"}),
      ElementsAreArray(S{"0 " + spawn("spawn2", 15), "0 " + spawn("spawn1", 15), "0 " + spawn("titan", 22)}));

  // Half a second short of 360 s the battle must still be open. It then ends through the level's
  // own Lose, as the reason below shows.
  b.runUntil(start + 359.5);
  EXPECT_FALSE(b.over());
  b.runUntil(start + 361);
  ASSERT_TRUE(b.outcome());
  EXPECT_EQ(b.outcome()->reason, "Lose");
}

// ---- campaign59 ------------------------------------------------------------------------------------

sim::BattleOptions heroMap(double castle = 10) {
  // The hero's type begins with AIHERO because the level looks it up by the pattern "AIHERO*". The
  // archers come in pairs, so one death is enough to break a side's "all alive" condition.
  sim::BattleOptions o =
      onMap({group({.name = "blocker1"}), group({.name = "skel"}), group({.name = "blocker2"}),
             group({.name = "archer1", .units = 2}), group({.name = "archer2", .units = 2}),
             group({.name = "evilhero", .units = 1, .type = "AIHERO_Evil"}),
             group({.name = "blocker3", .units = 2}), group({.name = "blocker4", .units = 2})});
  // The unit levels follow from this one number; the default of 10 gives the level 8 seen in the
  // blocker respawns.
  o.host.castleLevel = castle;
  return o;
}

class Campaign59Levels : public ::testing::TestWithParam<std::pair<double, double>> {};

// The four pairs fit castle level minus two, but no lower than 1: castle 1 and 3 both give 1, 4
// gives 2 and 12 gives 10. The six groups must be requested in this order, though other calls may
// stand between them.
TEST_P(Campaign59Levels, UnitLevelsFollowTheCastleLevel) {
  const auto [castle, army] = GetParam();
  sim::Battle b("campaign59", heroMap(castle));
  b.deploy();
  std::vector<std::string> spawns;
  for (const char* g : {"blocker1", "skel", "blocker2", "archer1", "archer2", "evilhero"})
    spawns.push_back(spawn(g, army));
  EXPECT_THAT(ops(b), ContainsInOrder(spawns));
}

INSTANTIATE_TEST_SUITE_P(Chain, Campaign59Levels,
                         ::testing::Values(std::pair{1.0, 1.0}, std::pair{3.0, 1.0}, std::pair{4.0, 2.0},
                                           std::pair{12.0, 10.0}),
                         [](const auto& info) {
                           return testName("Castle" + num(info.param.first) + "_Army" +
                                           num(info.param.second));
                         });

TEST(Campaign59, BlockersReturnWhileTheirArchersLiveAndTheHeroWins) {
  sim::Battle b("campaign59", heroMap());
  b.deploy();
  // This handle serves the deploy-phase checks; the hero is looked up again after Fight and that
  // handle is used from then on.
  const UnitHandle deployHero = b.units("evilhero").front();
  EXPECT_THAT(ops(b),
              ContainsInOrder(std::vector<std::string>{
                  "GetUnits(\"*\", \"AIHERO*\", 1)", "IntroCamFrameUnit(" + unitText(deployHero) + ")",
                  "AddAssassinationTarget(" + unitText(deployHero) + ")"}));
  std::size_t mark = b.mark();
  b.cameraFinished("CAMERA_INTRO*");
  // The end of the camera brings the message box and nothing else.
  EXPECT_THAT(ops(b, mark),
              ElementsAreArray(S{"ScriptShowMessageBox(\"TXT_WINDINGROAD2_1\", \"TXT_SP22_1\")"}));
  mark = b.mark();
  ASSERT_TRUE(b.fight());
  const UnitHandle hero = b.units("evilhero").front();
  EXPECT_THAT(ops(b, mark),
              ElementsAreArray(S{"SetBattleTimeoutTime(240, 0)", "SetWinnable(false)",
                                 "SetVictoryBarType(\"ASSASSINATION\")", "GetUnits(\"*\", \"AIHERO*\", 1)",
                                 "AddAssassinationTarget(" + unitText(hero) + ")"}));

  // Six kills make three requests. The two sides are judged separately, so the death of a left
  // archer ends the left respawns while the right ones go on.
  mark = b.mark();
  killOne(b, "blocker1");  // left archers all alive: a new blocker3
  killOne(b, "blocker2");  // right: a new blocker4
  killOne(b, "blocker3");  // brings nothing
  killOne(b, "archer1");
  killOne(b, "blocker1");  // a left archer has died: nothing more
  killOne(b, "blocker2");  // right archers still all alive
  EXPECT_THAT(ops(b, mark),
              ElementsAreArray(S{respawn("blocker3", 8), respawn("blocker4", 8), respawn("blocker4", 8)}));

  mark = b.mark();
  // The hero's death wins by itself, with other enemies still alive; SetWinnable(false) at Fight
  // does not stand in the way of the level's own Win.
  b.kill(hero);
  b.advance(0.5);
  EXPECT_THAT(ops(b, mark), ElementsAreArray(S{"Win()"}));
  EXPECT_EQ(b.outcome()->reason, "Win");
}

}  // namespace
}  // namespace bs::testing::one_off
