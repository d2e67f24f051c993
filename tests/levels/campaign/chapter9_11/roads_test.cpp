// More of the hand-scripted one-off battles of chapters 9 to 11 along their roads: the patrols, the
// fire-trap run, the camp rush and the titan wave, the leader's march, the stone run, the march and
// retreat, and the waypoint waves.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/one_off_battles.hpp"

namespace bs::testing::one_off {
namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using S = std::vector<std::string>;
using K = sim::Outcome::Kind;

// Reads the group afresh on every call and gives a default handle when it holds no unit, since
// front() on an empty vector is undefined. After a kill, a further call may therefore give a
// different unit.
UnitHandle firstOf(sim::Battle& b, const std::string& group) {
  auto units = b.units(group);
  return units.empty() ? UnitHandle() : units.front();
}
std::string order(const std::string& g, const std::string& to) {
  return "GiveNamedUnitMoveOrder(\"" + g + "\", \"" + to + "\")";
}
// Passed to timedOps as its list of operation names, so dialogs, effects and spawns stay out of
// the timed march orders.
const S kMoves = {"GiveNamedUnitMoveOrder"};

// The names of the level's host operations from `mark` on that `names` lists, with their move orders
// in full.
S opsStarting(const sim::Battle& b, std::size_t mark, const S& names) {
  // The result keeps the order in which the host ran the operations, not the order of the list
  // passed in. Expectations can therefore check sequence across different operations.
  S out;
  for (const std::string& op : ops(b, mark)) {
    // The name is the text before the first parenthesis. Comparing whole names keeps "SetWinnable"
    // from matching a longer name that merely begins the same way.
    const std::string name = op.substr(0, op.find('('));
    for (const std::string& n : names)
      if (name == n) out.push_back(name == "GiveNamedUnitMoveOrder" ? op : name);
  }
  return out;
}

// The beat comes 1 s after the entry and then every 15 s, at 1, 16, 31, 46 and 61. Only the first
// beat moves all four groups: walk is not ordered again, walk1 gets one more order at 16, and
// start and start1 keep swinging between walkc and walkd, and walke and walkf.
TEST(Campaign10_2, AnAttackerAtStartSetsTheBeatSwingingEveryFifteenSeconds) {
  sim::Battle b("campaign10_2", onMap());
  toFight(b, {.hudWait = 8});
  b.enter("start", b.attackers().front());
  const double zero = b.now();
  const std::size_t mark = b.mark();
  // 61.5 s takes in the fifth beat, at 1 + 4 * 15 = 61, and stops well short of a sixth at 76.
  b.advance(61.5);
  EXPECT_THAT(
      timedOps(b, mark, zero, kMoves),
      ElementsAreArray(S{
          "1 " + order("walk", "walka"), "1 " + order("walk1", "walkb"), "1 " + order("start", "walkc"),
          "1 " + order("start1", "walke"), "16 " + order("walk1", "walka"), "16 " + order("start", "walkd"),
          "16 " + order("start1", "walkf"), "31 " + order("start", "walkc"), "31 " + order("start1", "walke"),
          "46 " + order("start", "walkd"), "46 " + order("start1", "walkf"), "61 " + order("start", "walkc"),
          "61 " + order("start1", "walke")}));
}

TEST(Campaign10_2, KillsBringTheAmbushesAndTheNinthMakesItWinnableEightSecondsLater) {
  sim::BattleOptions o = onMap();
  // With three units to a made-up group, "walk*" covers walk and walk1, 2 * 3 = 6 units. Three
  // more from "start*" then make the ninth kill.
  o.host.madeUpGroupUnits = 3;
  sim::Battle b("campaign10_2", o);
  toFight(b, {.hudWait = 8});
  const std::size_t mark = b.mark();
  killN(b, "walk*", 6);
  killN(b, "start*", 3);
  const double ninth = b.now();
  b.advance(9);
  // Times count from the ninth kill, yet the mark lies before the first. The clock does not move
  // between the kills, so both ambushes show at 0 whichever kill brought them.
  EXPECT_THAT(timedOps(b, mark, ninth, {"ShowDialog", "SpawnUnitsInternal", "SetWinnable"}),
              ElementsAreArray(S{"0 " + line("TXT_CAMPAIGN_10_2_2"), "0 " + spawn("ambush", 23),
                                 "0 " + line("TXT_CAMPAIGN_10_2_3"), "0 " + spawn("ambush1", 23),
                                 "0 " + spawn("friend", 23), "8 SetWinnable(true)"}));
}

// With two units in each patrol, the expected list holds two guard orders followed by two marching
// orders, all the marches for leftpat. The attacker's entry into the same area adds nothing to it.
TEST(Campaign10_9, APatrolAtTheMiddleStandsAndWalksOnTwoSecondsLaterOncePerUnit) {
  sim::BattleOptions o = onMap();
  o.host.madeUpGroupUnits = 2;
  sim::Battle b("campaign10_9", o);
  toFight(b, {.hudWait = 0});
  b.advance(0.1);
  const std::size_t mark = b.mark();
  b.enter("midpat", firstOf(b, "leftpat"));
  b.enter("midpat", b.attackers().front());
  b.advance(2.1);
  EXPECT_THAT(opsStarting(b, mark, {"SetUnitStandGuard", "GiveNamedUnitMoveOrder"}),
              ElementsAreArray(S{"SetUnitStandGuard", "SetUnitStandGuard", order("leftpat", "leftpat1"),
                                 order("leftpat", "leftpat1")}));
}

TEST(Campaign10c_6, AFireTrapBringsItsWaveAndTheThirteenthKillArmsTheEndArea) {
  sim::BattleOptions o = onMap();
  // Fourteen units per group leave enough of "start*" alive for the thirteen deaths that this road
  // needs.
  o.host.madeUpGroupUnits = 14;
  sim::Battle b("campaign10c_6", o);
  toFight(b, {.hudWait = 8});
  std::size_t mark = b.mark();
  b.enter("firetrap1", b.attackers().front());
  // The second entry must not set the trap off again: the list below holds a single pair of
  // warnings and a single spawn of start1.
  b.enter("firetrap1", b.attackers().front());
  b.advance(1.1);
  EXPECT_THAT(ops(b, mark),
              ElementsAreArray(S{warning("entry"), warning("entry2"), line("TXT_CAMPAIGN10C_6_2"),
                                 "ClearTargetCircles()", spawn("start1", 25)}));
  // The attacker steps into the area before the thirteenth kill and never enters again. Standing
  // there already has to be enough for the later win condition.
  b.enter("circletrap", b.attackers().front());
  killN(b, "start*", 12);
  mark = b.mark();
  killOne(b, "start*");
  EXPECT_THAT(ops(b, mark), ElementsAreArray(S{line("TXT_CAMPAIGN10C_6_5"),
                                               "PlayVFX(\"ElderStone_EnergyPropStones\", \"glow\")",
                                               "AddTargetCircle(\"circlearea\")", "SetVictoryBarFill(1)"}));
  // 4.9 s and then 5.1 s after the thirteenth kill bracket a delay of five seconds: not yet
  // winnable at the first, winnable at the second.
  b.advance(4.9);
  EXPECT_THAT(opsStarting(b, mark, {"SetWinnable"}), IsEmpty());
  b.advance(0.2);
  EXPECT_THAT(opsStarting(b, mark, {"SetWinnable"}), ElementsAreArray(S{"SetWinnable"}));
}

TEST(Campaign10a_4, AFourthCampDeathDropsTheSpellsAndTheRushSendsBothCamps) {
  sim::BattleOptions o = onMap();
  o.host.madeUpGroupUnits = 5;
  sim::Battle b("campaign10a_4", o);
  toFight(b, {.hudWait = 0});
  std::size_t mark = b.mark();
  // All five units of camp1 die after one mark, but each spell is expected just once, so the
  // deaths around the fourth must not drop them again.
  killN(b, "camp1", 5);
  EXPECT_THAT(ops(b, mark), ElementsAreArray(S{"DropSpell(\"Fireball\", 8, \"drop1\")",
                                               "DropSpell(\"Lightning\", 8, \"drop2\")"}));
  mark = b.mark();
  // One defender and two attackers enter, and a single rush is expected. Both the wrong side and a
  // repeated entry are thus covered by the same list.
  b.enter("rush", firstOf(b, "camp2"));
  b.enter("rush", b.attackers().front());
  b.enter("rush", b.attackers().front());
  EXPECT_THAT(ops(b, mark),
              ElementsAreArray(S{spawn("camp1", 24), order("camp1", "rush1"), spawn("camp2", 24),
                                 order("camp2", "rush2"), "SetWinnable(true)"}));
}

// A second death and an entry into "waves" follow the first death at the same clock time, and
// neither may start another wave. From that death the warning comes at 0, the titan and spawn1 at
// 1, and spawn2 with the winnable flag ten seconds later at 11.
TEST(Campaign10a_5, TheFirstDefenderDeathStartsTheWaveOnce) {
  sim::BattleOptions o = onMap();
  o.host.madeUpGroupUnits = 4;
  sim::Battle b("campaign10a_5", o);
  toFight(b, {.hudWait = 0});
  const std::size_t mark = b.mark();
  killOne(b, "Enemy");
  const double first = b.now();
  killOne(b, "Enemy");
  b.enter("waves", b.attackers().front());
  b.advance(12);
  EXPECT_THAT(
      timedOps(b, mark, first, {"PlayVFX", "SpawnUnitsInternal", "SetWinnable"}),
      ElementsAreArray(S{"0 " + warning("titan"), "1 " + spawn("titanspawn", 32), "1 " + spawn("spawn1", 23),
                         "11 " + spawn("spawn2", 23), "11 SetWinnable(true)"}));
}

TEST(Campaign10b_5, TheLeaderMarchesWhenTheFirstAttackerLeavesAndDiesAtTitandie) {
  // The leader's group is given explicitly with one unit, so that his single KillUnit at
  // "titandie" leaves the group empty for the last check.
  sim::Battle b("campaign10b_5", onMap({group({.name = "Leader", .units = 1})}));
  toFight(b, {.hudWait = 0});
  const std::size_t mark = b.mark();
  b.enter("trigger1", b.attackers().front());
  b.leave("trigger1", b.attackers().front());
  b.advance(3);
  b.enter("trigger2", firstOf(b, "Leader"));
  b.leave("trigger2", firstOf(b, "Leader"));
  b.enter("titandie", firstOf(b, "Leader"));
  b.advance(1.1);
  // Spawns and effects are compared by name alone, while the march order is kept in full because
  // its target is the point here.
  EXPECT_THAT(
      opsStarting(b, mark,
                  {"GiveNamedUnitMoveOrder", "SpawnUnitsInternal", "PlayVFX", "KillUnit", "HideDeadUnit"}),
      ElementsAreArray(S{order("Leader", "titandie"), "SpawnUnitsInternal", "SpawnUnitsInternal",
                         "SpawnUnitsInternal", "PlayVFX", "KillUnit", "HideDeadUnit"}));
  EXPECT_TRUE(b.units("Leader").empty());
}

// The two endings need a battle each, since the first is already decided by the win. An entry by a
// defender comes first to show that "escape" answers to attackers only.
TEST(Campaign11_3, AnAttackerAtEscapeWinsAtOnceAndThreeHundredSecondsLose) {
  {
    sim::Battle b("campaign11_3", onMap());
    toFight(b, {.hudWait = 0});
    b.enter("escape", firstOf(b, "Enemy"));
    EXPECT_FALSE(b.outcome().has_value());
    b.enter("escape", b.attackers().front());
    ASSERT_TRUE(b.outcome().has_value());
    EXPECT_EQ(b.outcome()->reason, "Win");
  }
  sim::BattleOptions o = onMap();
  // The run's end lies beyond the 300.1 s played below, so the defeat comes from the level's own
  // clock. The checks at 299.9 and 300.1 bracket it.
  o.end = 400;
  sim::Battle b("campaign11_3", o);
  toFight(b, {.hudWait = 0});
  b.advance(299.9);
  EXPECT_FALSE(b.outcome().has_value());
  b.advance(0.2);
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->kind, K::Defeat);
}

// The same attacker enters "escape" twice after the ninth kill. The first entry falls before the
// last force's delay has run and decides nothing; the one made 1.1 s later wins at once.
TEST(Campaign11_6, TheEscapeWinsOnlyOnceTheLastForceHasCome) {
  sim::BattleOptions o = onMap();
  o.host.madeUpGroupUnits = 2;
  sim::Battle b("campaign11_6", o);
  toFight(b, {.hudWait = 0});
  killN(b, "*", 9);
  b.enter("escape", b.attackers().front());
  EXPECT_FALSE(b.outcome().has_value());
  b.leave("escape", b.attackers().front());
  b.advance(1.1);
  b.enter("escape", b.attackers().front());
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->reason, "Win");
}

TEST(Campaign11_9, TheTitansDeathFillsTheBarAndMakesTheBattleWinnableThreeSecondsLater) {
  sim::BattleOptions o = onMap();
  o.host.madeUpGroupUnits = 8;
  sim::Battle b("campaign11_9", o);
  toFight(b, {.hudWait = 0});
  killN(b, "wave1", 8);
  b.advance(1.1);
  // Marked after wave1's eight deaths and the pause that follows them, so that whatever they did
  // to the bar stays out of the titan's list.
  const std::size_t mark = b.mark();
  killOne(b, "titan");
  b.advance(3.1);
  EXPECT_THAT(opsStarting(b, mark, {"SetVictoryBarFill", "SetWinnable"}),
              ElementsAreArray(S{"SetVictoryBarFill", "SetWinnable"}));
}

}  // namespace
}  // namespace bs::testing::one_off
