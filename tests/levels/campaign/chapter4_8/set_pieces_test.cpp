// The chapter 6-8 set pieces, each driven along its road on the simulated host, with the host
// operations checked in order and, where timing is the point, with their times.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sim/trace.hpp"
#include "tests/support/one_off_battles.hpp"

namespace bs::testing::one_off {
namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using S = std::vector<std::string>;

// Sends each battle down a scripted road of kills, area entries and clock advances, and compares
// the logged host calls in order. Each section builds a map whose group sizes suit the level's
// kill counts, marks the log, acts, and reads the calls since the mark, either plain or stamped
// with seconds from a chosen zero. Kills and entries take no battle time, so every stamp follows
// from the advances between them. Where a script draws at random, only the fixed part of its calls
// is matched.
std::string unitText(UnitHandle u) { return sim::traceValue(Value(u)); }
// Writes one expected line per unit in the order given, so the script must switch units in the
// same order in which b.units returned them.
std::vector<std::string> switches(const std::vector<UnitHandle>& units, int side) {
  std::vector<std::string> out;
  for (UnitHandle u : units) out.push_back("SwitchSide(" + unitText(u) + ", " + std::to_string(side) + ")");
  return out;
}

// ---- campaign6c_2 ----------------------------------------------------------------------------------

sim::BattleOptions traitorMap() {
  return onMap({group({.name = "traitor", .side = 0}), group({.name = "loyal", .units = 2, .side = 3}),
                group({.name = "Enemy[START]"})});
}

TEST(Campaign6c_2, ATraitorInItsOwnAreaTurnsEveryTraitor) {
  sim::Battle b("campaign6c_2", traitorMap());
  b.deploy();
  EXPECT_THAT(ops(b), ElementsAreArray(S{spawn("traitor", 6), spawn("loyal", 6)}));
  std::size_t mark = b.mark();
  b.cameraFinished("CAMERA_INTRO*");
  EXPECT_THAT(ops(b, mark), ElementsAreArray(S{line("TXT_CAMPAIGN6C_2_1")}));
  ASSERT_TRUE(b.fight());
  const std::vector<UnitHandle> traitors = b.units("traitor");
  mark = b.mark();
  // The unit that walks in is itself a traitor, not an attacker, and that is enough to turn its
  // whole group from side 0 to side 1.
  b.enter("switchsides1", traitors.front());
  EXPECT_THAT(ops(b, mark),
              ElementsAreArray(cat({{line("TXT_CAMPAIGN6C_2_3"), "GetUnits(\"traitor*\", \"*\", 0)"},
                                    switches(traitors, 1)})));
  for (UnitHandle u : traitors) EXPECT_EQ(b.host().unit(u)->side, 1);
  mark = b.mark();
  // The area was used up by the traitor, so an attacker arriving later gets neither the spoken
  // line nor another switch.
  b.enter("switchsides1", b.units("PlayerArmy").front());
  EXPECT_THAT(ops(b, mark), IsEmpty());
}

TEST(Campaign6c_2, ANonAttackerSwitchesTheLoyalistsWithoutTheLineAndLeavesTheAreaArmed) {
  sim::Battle b("campaign6c_2", traitorMap());
  toFight(b, {.hudWait = 0});
  const std::vector<UnitHandle> loyal = b.units("loyal");
  std::size_t mark = b.mark();
  // An entry by a non-attacker turns the loyalists from side 3 to side 0 silently and does not use
  // up the area.
  b.enter("switchsides", b.units("Enemy*").front());
  EXPECT_THAT(ops(b, mark), ElementsAreArray(cat({{"GetUnits(\"*\", \"*\", 3)"}, switches(loyal, 0)})));
  for (UnitHandle u : loyal) EXPECT_EQ(b.host().unit(u)->side, 0);
  mark = b.mark();
  // The first attacker still gets the line and another search of side 3. That search finds nobody,
  // as the loyalists are on side 0 by now, so no SwitchSide follows. The second attacker logs
  // nothing: the area is spent.
  b.enter("switchsides", b.units("PlayerArmy").front());
  b.enter("switchsides", b.units("PlayerArmy")[1]);
  EXPECT_THAT(ops(b, mark), ElementsAreArray(S{line("TXT_CAMPAIGN6C_2_2", "talkingheads/full/Kobar"),
                                               "GetUnits(\"*\", \"*\", 3)"}));
}

// ---- campaign6d_3 ----------------------------------------------------------------------------------

TEST(Campaign6d_3, FourWavesThenTheLeaderAndVictoryThreeSecondsAfterTheFourteenthKill) {
  // Twenty starting enemies, so that all fourteen kills can come from "start" and the waves stay
  // untouched.
  sim::Battle b("campaign6d_3",
                onMap({group({.name = "start", .units = 20}), group({.name = "Leader", .units = 1})}));
  b.deploy();
  EXPECT_THAT(ops(b), ElementsAreArray(S{call("QueueVFX", q("PA_SpawnReinforcement")), spawn("start", 7)}));
  std::size_t mark = b.mark();
  ASSERT_TRUE(b.fight());
  EXPECT_THAT(ops(b, mark), ElementsAreArray(S{"SetBattleTimeoutTime(240, 0)", "SetWinnable(false)"}));

  // One kill every 5 s, so each count's steps stand apart.
  mark = b.mark();
  const double t0 = b.now();
  for (int k = 1; k <= 14; ++k) {
    killOne(b, "start");
    // The last kill is not followed by the five-second gap; the four seconds after the loop are
    // enough to see the win three seconds later.
    if (k < 14) b.advance(5);
  }
  b.advance(4);
  // Turns a kill number and a delay into a time stamp. Kill k falls at (k - 1) * 5 s, so at(3, 1,
  // ...) is 11 s, at(13, 0.5, ...) is 60.5 s and at(14, 3, ...) is 68 s.
  auto at = [](int kill, double after, const std::string& text) {
    return secondsText((kill - 1) * 5 + after) + " " + text;
  };
  // Limited to three kinds of call, so other host calls do not disturb the comparison. Each
  // warning effect comes one second before its spawn.
  EXPECT_THAT(timedOps(b, mark, t0, {"PlayVFX", "SpawnUnitsInternal", "Win"}),
              ElementsAreArray(S{
                  at(3, 1, warning("point1")), at(3, 2, spawn("wave1", 7)), at(4, 1, warning("point2")),
                  at(4, 2, spawn("wave2", 7)), at(7, 1, warning("point3")), at(7, 2, spawn("wave3", 7)),
                  at(10, 1, warning("point4")), at(10, 2, spawn("wave4", 7)),
                  at(13, 0.5, warning("TitanSpawn")), at(13, 1.5, spawn("Leader", 18)), at(14, 3, "Win()")}));
  EXPECT_FALSE(b.units("Leader").empty());  // the leader need not die
  EXPECT_EQ(b.outcome()->reason, "Win");
}

// ---- campaign7c_1 ----------------------------------------------------------------------------------

TEST(Campaign7c_1, AnAdvanceBringsAFlankEarlyAndTwentySecondsBringTheRestWithoutASecondLine) {
  sim::Battle b("campaign7c_1",
                onMap({group({.name = "Enemy[START]"}), group({.name = "Reinforcement_Right1"}),
                       group({.name = "Reinforcement_Right2"}), group({.name = "Reinforcement_Left1"}),
                       group({.name = "Reinforcement_Left2"})}));
  b.deploy();
  EXPECT_THAT(ops(b), IsEmpty());
  ASSERT_TRUE(b.fight());
  const std::size_t mark = b.mark();
  const double t0 = b.now();
  b.advance(5);
  b.enter("Trigger_Reinforcement_Right", b.units("Enemy*").front());  // not the player's: nothing
  // At 5 s this brings the first right group and the spoken line, and the second right group four
  // seconds later. The 20 s timer asks for both flanks again, and the entry at 25 s repeats the
  // left one, but the line is not spoken twice.
  b.enter("Trigger_Reinforcement_Right", attacker(b));
  b.advance(20);
  b.enter("Trigger_Reinforcement_Left", attacker(b));  // the left flank came at 20 s; asks again
  b.advance(5);
  const std::string right1 = spawn("Reinforcement_Right1", 16), right2 = spawn("Reinforcement_Right2", 16);
  const std::string left1 = spawn("Reinforcement_Left1", 16), left2 = spawn("Reinforcement_Left2", 16);
  EXPECT_THAT(
      timedOps(b, mark, t0),
      ElementsAreArray(S{"5 " + right1, "5 " + line("TXT_CAMPAIGN7C_1_1"), "9 " + right2, "20 " + right1,
                         "20 " + left1, "24 " + right2, "24 " + left2, "25 " + left1, "29 " + left2}));
  // Groups were asked for two times over, yet each still has its three units: a repeated request
  // for a group that stands on the field adds nobody.
  for (const char* g :
       {"Reinforcement_Right1", "Reinforcement_Right2", "Reinforcement_Left1", "Reinforcement_Left2"})
    EXPECT_EQ(b.units(g).size(), 3u) << g;
}

// ---- campaign7c_2 ----------------------------------------------------------------------------------

sim::BattleOptions dwindlingMap() {
  return onMap({group({.name = "Enemy[START]"}), group({.name = "Reinforcement_1"}),
                group({.name = "Reinforcement_2"}), group({.name = "Reinforcement_3"})});
}

TEST(Campaign7c_2, TheSecondOfThreeStartingEnemiesToDieCallsTheChainAndFortySecondsBringNothingNew) {
  sim::Battle b("campaign7c_2", dwindlingMap());
  toFight(b, {.hudWait = 0});
  std::size_t mark = b.mark();
  b.cameraFinished("BATTLE_START");
  EXPECT_THAT(ops(b, mark), ElementsAreArray(S{line("TXT_CAMPAIGN7C_2_1")}));
  mark = b.mark();
  const double t0 = b.now();
  b.advance(10);
  killOne(b, "Enemy*");
  b.advance(2);
  // The second starting enemy dies at 12 s, so the chain runs at 12, 16 and 20 s. The 40 s timer
  // starts it once more, at 40, 44 and 48 s.
  killOne(b, "Enemy*");
  b.advance(10);
  killOne(b, "Reinforcement_1");  // not on the field at the start: not looked up
  b.advance(40);
  const std::string r1 = spawn("Reinforcement_1", 17), r2 = spawn("Reinforcement_2", 17),
                    r3 = spawn("Reinforcement_3", 17);
  EXPECT_THAT(timedOps(b, mark, t0, {"SpawnUnitsInternal"}),
              ElementsAreArray(S{"12 " + r1, "16 " + r2, "20 " + r3, "40 " + r1, "44 " + r2, "48 " + r3}));
  // The kill at 22 s left two of three, and the repeated request at 40 s did not fill the gap.
  EXPECT_EQ(b.units("Reinforcement_1").size(), 2u);  // one killed, none added at 40 s
}

TEST(Campaign7c_2, WithoutLossesTheChainComesAtFortySeconds) {
  sim::Battle b("campaign7c_2", dwindlingMap());
  toFight(b, {.hudWait = 0});
  const std::size_t mark = b.mark();
  const double t0 = b.now();
  // With nobody killed, the timer alone starts the chain, with the same four-second steps between
  // groups.
  b.advance(50);
  EXPECT_THAT(timedOps(b, mark, t0, {"SpawnUnitsInternal"}),
              ElementsAreArray(S{"40 " + spawn("Reinforcement_1", 17), "44 " + spawn("Reinforcement_2", 17),
                                 "48 " + spawn("Reinforcement_3", 17)}));
}

// ---- campaign8a_6 ----------------------------------------------------------------------------------

TEST(Campaign8a_6, FourButtonsBackAtNineSecondsTrapAndWinnableSixSecondsAfterTheTenthKill) {
  sim::Battle b("campaign8a_6",
                onMap({group({.name = "Titan", .units = 1, .titan = true}), group({.name = "Enemy"}),
                       group({.name = "start"}), group({.name = "startTrap"})}));
  b.deploy();
  // Builds the four button calls in one fixed order, used for both locking and unlocking; a script
  // that changed the order on one side would fail.
  auto four = [](bool on) {
    const std::string f = on ? "true" : "false";
    return S{"SetMultipleUnitSelectionButtonEnabled(" + f + ")", "SetStandGuardButtonEnabled(" + f + ")",
             "SetAutoOrdersButtonEnabled(" + f + ")", "SetFightButtonEnabled(" + f + ")"};
  };
  EXPECT_THAT(ops(b), ElementsAreArray(cat({{spawn("Titan", 28), spawn("Enemy", 18), "SetWinnable(false)",
                                             spawn("start", 18), "AddTargetCircle(\"capture\")"},
                                            four(false)})));
  std::size_t mark = b.mark();
  b.cameraFinished("CAMERA_INTRO*");
  // At 8.5 s Fight is still refused; one more second passes the unlock at 9 s. The stamps are
  // counted from 0 because the intro camera was ended right after deploy.
  b.advance(8.5);
  EXPECT_FALSE(b.fight());
  b.advance(1);
  S unlocked;
  for (const std::string& s : four(true)) unlocked.push_back("9 " + s);
  EXPECT_THAT(timedOps(b, mark, 0), ElementsAreArray(unlocked));
  ASSERT_TRUE(b.fight());

  mark = b.mark();
  // Entering "capture" logs nothing, so the one spawn comes from the trap, and the second attacker
  // in the trap adds none.
  b.enter("capture", attacker(b));
  b.enter("trap", attacker(b));
  b.enter("trap", b.attackers()[1]);
  EXPECT_THAT(ops(b, mark), ElementsAreArray(S{spawn("startTrap", 18)}));

  // Ten defenders in all: the last death does not win until the battle is made winnable.
  mark = b.mark();
  // One titan plus three units each in "Enemy", "start" and "startTrap" make ten, so the tenth
  // kill clears the field. At 5.5 s the battle must still be open; at 6 s it becomes winnable and
  // the host's rule ends it.
  killN(b, "*", 9);
  const double t = b.now();
  killOne(b, "*");
  b.advance(5.5);
  EXPECT_FALSE(b.over());
  b.advance(1);
  EXPECT_THAT(timedOps(b, mark, t), ElementsAreArray(S{"6 HideDialog()", "6 SetWinnable(true)"}));
  ASSERT_TRUE(b.outcome());
  EXPECT_EQ(b.outcome()->reason, "rule");
}

// ---- campaign8b_4 ----------------------------------------------------------------------------------

TEST(Campaign8b_4, SpawnAtFourVolstanFramedAtNineWinnableAtTen) {
  sim::Battle b("campaign8b_4", onMap({group({.name = "Enemy", .units = 12}), group({.name = "spawn1"}),
                                       group({.name = "volstan", .units = 1})}));
  b.deploy();
  EXPECT_THAT(ops(b), ElementsAreArray(S{call("QueueVFX", q("PA_SpawnReinforcement")), "SetWinnable(false)",
                                         spawn("Enemy", 19)}));
  std::size_t mark = b.mark();
  b.cameraFinished("CAMERA_INTRO*");
  EXPECT_THAT(ops(b, mark), ElementsAreArray(S{line("TXT_CAMPAIGN8B_4_1")}));
  ASSERT_TRUE(b.fight());
  mark = b.mark();
  const double t0 = b.now();
  for (int k = 1; k <= 10; ++k) {
    killOne(b, "Enemy");
    // Kills come one second apart, so kill 4 falls at 3 s and kill 9 at 8 s. The longer pause
    // after the ninth lets the camera sequence finish at 13 s, before the tenth kill at 14 s makes
    // the battle winnable.
    b.advance(k == 9 ? 6 : 1);
  }
  auto at = [](double t, const std::string& s) { return secondsText(t) + " " + s; };
  EXPECT_THAT(timedOps(b, mark, t0),
              ElementsAreArray(S{at(3, spawn("spawn1", 19)), at(3, line("TXT_CAMPAIGN8B_4_2")),
                                 at(8, warning("volstanfx")), at(8, "FrameCamera(\"camvolstan\")"),
                                 at(8, "EnableCameraControl(false)"), at(10, spawn("volstan", 24)),
                                 at(13, "ReturnCamera()"), at(14, "SetWinnable(true)")}));
}

// ---- campaign8c_6 ----------------------------------------------------------------------------------

sim::BattleOptions finaleMap() {
  // Four, five and one: the waves empty at 4, 9 and 10 deaths, the points at which the next test
  // expects the script to move on.
  return onMap({group({.name = "start", .units = 4}), group({.name = "start1", .units = 5}),
                group({.name = "startTitan", .units = 1, .titan = true})});
}

TEST(Campaign8c_6, NothingComesUntilTheMarkedAreaIsEntered) {
  sim::Battle b("campaign8c_6", finaleMap());
  b.deploy();
  EXPECT_THAT(ops(b), ElementsAreArray(S{call("QueueVFX", q("PA_SpawnReinforcement")), "SetWinnable(false)",
                                         "AddTargetCircle(\"capture\")"}));
  const std::size_t mark = b.mark();
  ASSERT_TRUE(b.fight());
  // Two minutes with no enemy on the field and no victory, because winning was switched off at
  // deploy.
  b.advance(120);
  EXPECT_THAT(ops(b, mark), ElementsAreArray(S{"SetVictoryBarEnabled(false)", "SetVictoryBarFill(0)"}));
  EXPECT_FALSE(b.over());
}

TEST(Campaign8c_6, ThreeWavesOnTheWavesBarThenTheBarrageBeforeTheBattleCanBeWon) {
  sim::Battle b("campaign8c_6", finaleMap());
  toFight(b, {.hudWait = 0});
  std::size_t mark = b.mark();
  double t = b.now();
  // The second attacker's entry must not start the sequence again. Warnings show at 6 s, and the
  // first wave and the victory bar come at 7 s.
  b.enter("capture", attacker(b));
  b.enter("capture", b.attackers()[1]);
  b.advance(8);
  EXPECT_THAT(timedOps(b, mark, t),
              ElementsAreArray(S{"6 " + warning("teleLeft1"), "6 " + warning("teleLeft2"),
                                 "6 " + warning("teleRight1"), "6 " + warning("teleRight2"),
                                 "7 " + spawn("start", 20), "7 SetVictoryBarEnabled(true)",
                                 "7 SetVictoryBarType(\"WAVES\")", "7 AddVictoryBarMarker(0.3)",
                                 "7 AddVictoryBarMarker(0.6)", "7 AddVictoryBarMarker(1)"}));

  mark = b.mark();
  t = b.now();
  // Killing the whole first wave fills the bar to its first marker at once, with the warnings; the
  // next wave spawns one second later.
  killN(b, "start", 4);
  b.advance(2);
  EXPECT_THAT(
      timedOps(b, mark, t),
      ElementsAreArray(S{"0 SetVictoryBarFill(0.3)", "0 " + warning("teleLeft"), "0 " + warning("teleLeft1"),
                         "0 " + warning("teleRight"), "0 " + warning("teleRight2"), "0 " + warning("tele"),
                         "1 " + spawn("start1", 20)}));
  mark = b.mark();
  t = b.now();
  killN(b, "start1", 5);
  b.advance(2);
  EXPECT_THAT(timedOps(b, mark, t),
              ElementsAreArray(S{"0 SetVictoryBarFill(0.6)", "0 " + warning("teleTitan"),
                                 "1 " + spawn("startTitan", 30)}));

  // The 10th death leaves no enemy, but the battle is won only once the barrage has made it winnable.
  mark = b.mark();
  t = b.now();
  killOne(b, "startTitan");
  b.advance(22.8);
  // The battle becomes winnable at 22.9 s, so 22.8 s is still open and 0.2 s more is past it.
  EXPECT_FALSE(b.over());
  b.advance(0.2);
  S barrage = {"0 SetVictoryBarFill(1)", "9 CastSpell(\"Fireball\", 5, \"fireball1\", 1)",
               "10 CastSpell(\"Fireball\", 5, \"fireball2\", 1)",
               "10.8 CastSpell(\"Fireball\", 5, \"fireball3\", 1)",
               "11.4 CastSpell(\"Fireball\", 5, \"fireball4\", 1)"};
  // From the fifth cast on, the fireballs come every half second: number 5 at 11.9 s and number 13
  // at 11.9 + 0.5 * 8 = 15.9 s.
  for (int n = 5; n <= 13; ++n)
    barrage.push_back(secondsText(11.9 + 0.5 * (n - 5)) + " CastSpell(\"Fireball\", 5, \"fireball" +
                      std::to_string(n) + "\", 1)");
  barrage.push_back("16.9 CastSpell(\"Terror\", 5, \"spirit\", 0)");
  barrage.push_back("22.9 SetWinnable(true)");
  EXPECT_THAT(timedOps(b, mark, t), ElementsAreArray(barrage));
  ASSERT_TRUE(b.outcome());
  EXPECT_EQ(b.outcome()->reason, "rule");
}

// ---- campaign8d_2 ----------------------------------------------------------------------------------

sim::BattleOptions runMap() {
  return onMap({group({.name = "Enemy[START]"}), group({.name = "wave1"}), group({.name = "wave2"}),
                group({.name = "wave3"})});
}

TEST(Campaign8d_2, GoalShownAtDeployEachWaypointItsWaveOnceAndTheLastWins) {
  sim::Battle b("campaign8d_2", runMap());
  b.deploy();
  b.advance(8);
  // Read from the very start of the log, so deploy is included. The auto-orders button is locked
  // with the others but is not among those unlocked at 7.5 s.
  EXPECT_THAT(timedOps(b, 0, 0),
              ElementsAreArray(S{"0 SetMultipleUnitSelectionButtonEnabled(false)",
                                 "0 SetAutoOrdersButtonEnabled(false)", "0 SetFightButtonEnabled(false)",
                                 "0 SetStandGuardButtonEnabled(false)", "0 AddTargetCircle(\"waypoint_1c\")",
                                 "4.5 FrameCamera(\"waypoint_1c\")", "7.5 ReturnCamera()",
                                 "7.5 SetMultipleUnitSelectionButtonEnabled(true)",
                                 "7.5 SetFightButtonEnabled(true)", "7.5 SetStandGuardButtonEnabled(true)"}));
  std::size_t mark = b.mark();
  ASSERT_TRUE(b.fight());
  EXPECT_THAT(ops(b, mark), ElementsAreArray(S{"SetWinnable(false)"}));

  mark = b.mark();
  const double t0 = b.now();
  b.enter("start_zone", attacker(b));
  // Second entries into "start_zone" and "waypoint_1b" must add nothing, so each wave appears once
  // in the list below.
  b.enter("start_zone", b.attackers()[1]);
  b.advance(10);
  b.enter("waypoint_1b", attacker(b));
  b.enter("waypoint_1b", b.attackers()[1]);
  b.advance(10);
  b.enter("waypoint_1a", attacker(b));
  b.advance(10);
  b.enter("waypoint_1c", attacker(b));
  b.advance(4);
  // The entries come at 0, 10, 20 and 30 s and have different delays: "wave1" after 1 s, "wave3"
  // after 1 s, "wave2" after 5 s, and the win 3 s after the last waypoint.
  EXPECT_THAT(timedOps(b, mark, t0),
              ElementsAreArray(S{"1 " + line("TXT_CAMPAIGN8D_2_3"), "1 " + spawn("wave1", 20),
                                 "3 HideDialog()", "11 " + spawn("wave3", 20), "25 " + spawn("wave2", 20),
                                 "30 ClearTargetCircles()", "33 Win()"}));
}

TEST(Campaign8d_2, TheLastWaypointFirstWinsWithNoWaveEverSpawned) {
  sim::Battle b("campaign8d_2", runMap());
  // Eight seconds carry the battle past the button unlock at 7.5 s, before which Fight is locked.
  toFight(b, {.hudWait = 8});
  const std::size_t mark = b.mark();
  b.enter("waypoint_1c", attacker(b));
  b.advance(3);
  EXPECT_THAT(ops(b, mark), ElementsAreArray(S{"ClearTargetCircles()", "Win()"}));
}

// ---- campaign8d_5 ----------------------------------------------------------------------------------

int castsAt(const std::vector<std::string>& lines, const std::string& prefix) {
  int n = 0;
  // The comparison adds 0 or 1. An empty prefix matches every level 5 Lightning cast, which the
  // last check of the next test uses to cover both rains at once.
  for (const std::string& l : lines) n += l.starts_with("CastSpell(\"Lightning\", 5, \"" + prefix);
  return n;
}

TEST(Campaign8d_5, EachWizardsDeathStopsOnlyItsOwnRainAndBothBringTheLeader) {
  sim::Battle b("campaign8d_5",
                onMap({group({.name = "firewizard", .units = 1}), group({.name = "lightwizard", .units = 1}),
                       group({.name = "start"}), group({.name = "Leader", .units = 1})}));
  b.deploy();
  const S deploy = ops(b);
  EXPECT_THAT(deploy, ElementsAreArray(S{
                          call("QueueVFX", q("PA_SpawnReinforcement")),
                          call("QueueVFX", q("ElderStone_EnergyPropStones")), spawn("firewizard", 19),
                          spawn("lightwizard", 19), spawn("start", 19),
                          "PlayVFX(\"ElderStone_EnergyPropStones\", \"vfx1\")",
                          "PlayVFX(\"ElderStone_EnergyPropStones\", \"vfx2\")", line("TXT_CAMPAIGN8D_5_1")}));
  std::size_t mark = b.mark();
  b.advance(1);
  const S first = ops(b, mark);
  // Exactly one cast from each rain in the first second, and the "strikes" one is logged first.
  // The locator numbers are random, so only the prefixes are compared.
  ASSERT_EQ(first.size(), 2u);
  EXPECT_TRUE(first[0].starts_with("CastSpell(\"Lightning\", 5, \"strikes"))
      << first[0];  // the fire wizard's first
  EXPECT_TRUE(first[1].starts_with("CastSpell(\"Lightning\", 5, \"ice")) << first[1];
  mark = b.mark();
  ASSERT_TRUE(b.fight());
  EXPECT_THAT(ops(b, mark), ElementsAreArray(S{line("TXT_CAMPAIGN8D_5_2")}));

  mark = b.mark();
  killOne(b, "firewizard");
  EXPECT_THAT(ops(b, mark), ElementsAreArray(S{line("TXT_CAMPAIGN8D_5_3")}));
  mark = b.mark();
  b.advance(30);
  // The thirty seconds are far longer than a rain's longest wait of 4 s, so silence means stopped,
  // and the surviving rain must give at least seven casts.
  EXPECT_EQ(castsAt(ops(b, mark), "strikes"), 0);
  EXPECT_GT(castsAt(ops(b, mark), "ice"), 5);

  mark = b.mark();
  // With the other wizard already dead, this kill stops the last rain and brings the leader in the
  // same moment.
  killOne(b, "lightwizard");
  EXPECT_THAT(ops(b, mark),
              ElementsAreArray(S{warning("newshape"), spawn("Leader", 30), line("TXT_CAMPAIGN8D_5_4")}));
  mark = b.mark();
  b.advance(30);
  EXPECT_EQ(castsAt(ops(b, mark), ""), 0);
}

// ---- campaign8d_6 ----------------------------------------------------------------------------------

TEST(Campaign8d_6, LeaderOnTheFieldFromDeployRainFromFightChargeAtTheSixthKill) {
  sim::Battle b("campaign8d_6",
                onMap({group({.name = "titangroup", .titan = true}), group({.name = "Leader", .units = 1}),
                       group({.name = "start", .units = 8})}));
  b.deploy();
  EXPECT_THAT(ops(b), ElementsAreArray(S{spawn("titangroup", 20), spawn("Leader", 30), spawn("start", 20)}));
  std::size_t mark = b.mark();
  b.cameraFinished("CAMERA_INTRO*");
  EXPECT_THAT(ops(b, mark), ElementsAreArray(S{line("TXT_CAMPAIGN8D_6_1"), line("TXT_CAMPAIGN8D_6_2")}));
  EXPECT_EQ(ops(b, mark).size(), 2u);  // no cast before the battle starts
  b.advance(10);
  mark = b.mark();
  ASSERT_TRUE(b.fight());
  // The first fireball falls as the battle starts, with no wait before it, so it is the one call
  // logged by Fight.
  const S start = ops(b, mark);
  ASSERT_EQ(start.size(), 1u);
  EXPECT_TRUE(start[0].starts_with("CastSpell(\"Fireball\", 3, \"strikes")) << start[0];

  // The rain goes on during the kills and its casts are random, so they are filtered out to leave
  // the script's other calls for an exact comparison.
  auto nonCasts = [&](std::size_t from) {
    S out;
    for (const std::string& s : ops(b, from))
      if (!s.starts_with("CastSpell(")) out.push_back(s);
    return out;
  };
  mark = b.mark();
  // Six of the eight die at once. The second kill asks for the leader again, and the sixth sends
  // the titans and the leader to "point1".
  killN(b, "start", 6);
  EXPECT_THAT(nonCasts(mark),
              ElementsAreArray(S{spawn("Leader", 30), "GiveNamedUnitMoveOrder(\"titangroup\", \"point1\")",
                                 "GiveNamedUnitMoveOrder(\"Leader\", \"point1\")"}));
  EXPECT_EQ(b.units("Leader").size(), 1u);  // asked for again at the 2nd kill: nothing new
}

}  // namespace
}  // namespace bs::testing::one_off
