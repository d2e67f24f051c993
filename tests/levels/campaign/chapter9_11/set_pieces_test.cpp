// The hand-scripted one-off battles of chapters 9 to 11 along their main roads: host operations in order and,
// where the clock is the point, with their times.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/one_off_battles.hpp"

namespace bs::testing::one_off {
namespace {

using ::testing::Contains;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::Not;
using S = std::vector<std::string>;
using K = sim::Outcome::Kind;

// Matches on the start of the whole line and keeps the line intact, so "Set" selects SetWinnable
// and SetVictoryBarFill alike. It needs lines from ops: those from timedOps begin with their time
// and would not match an operation name.
S opsStarting(const S& lines, const std::string& prefix) {
  S out;
  for (const std::string& l : lines)
    if (l.starts_with(prefix)) out.push_back(l);
  return out;
}

// Looks the group up again on each call, so repeated kills through it work down the group. An
// empty group gives a default handle instead of reading the front of an empty vector.
UnitHandle firstOf(sim::Battle& b, const std::string& group) {
  auto units = b.units(group);
  return units.empty() ? UnitHandle() : units.front();
}

// ---- campaign10c_4: the wave steps run by the clock -------------------------------------------------

TEST(Campaign10c_4, SixWaveStepsTwentySecondsApartAndTheSixthRestoresTheVictoryRule) {
  sim::Battle b("campaign10c_4", onMap());
  toFight(b, {.hudWait = 0});
  const double zero = b.now();
  const std::size_t mark = b.mark();
  // The sixth step falls at 6 * 20 = 120 s. Running on to 200 s also shows that no seventh step
  // follows, because the expected list ends at 120.
  b.advance(200);
  EXPECT_THAT(
      timedOps(b, mark, zero, {"SpawnUnitsInternal", "ShowDialog", "SetWinnable", "SetVictoryBarEnabled"}),
      ElementsAreArray(S{"20 SetVictoryBarEnabled(true)", "20 " + respawn("spawnR", 24),
                         "20 " + line("TXT_CAMPAIGN_10C4_MORERIGHT"), "40 " + respawn("spawnL", 24),
                         "60 " + respawn("spawnL", 24), "60 " + respawn("spawnR", 24),
                         "80 " + respawn("spawnR", 24), "100 " + respawn("spawnL", 24),
                         "120 " + line("TXT_CAMPAIGN_10C4_FINAL"), "120 SetWinnable(true)",
                         "120 " + respawn("spawnL", 24), "120 " + respawn("spawnR", 24)}));
}

// Only a defender's entry sets the fire off: the attacker's entry before it leaves the operations
// empty. The shot is shared by both flanks, so the later entry on the right brings nothing.
TEST(Campaign10c_4, TheFirstDefenderInAFlankSpendsBothAndABreachLosesFourSecondsLater) {
  sim::Battle b("campaign10c_4", onMap());
  toFight(b, {.hudWait = 0});
  std::size_t mark = b.mark();
  b.enter("AreaLeft", b.attackers().front());
  EXPECT_THAT(ops(b, mark), IsEmpty());
  b.enter("AreaLeft", firstOf(b, "spawn1L"));
  // The six casts differ only in their target, fbl1 to fbl6, and must come in that order.
  S volley;
  for (int i = 1; i <= 6; ++i)
    volley.push_back("CastSpell(\"Fireball\", 1, \"fbl" + std::to_string(i) + "\", 0.1)");
  EXPECT_THAT(ops(b, mark), ElementsAreArray(volley));
  mark = b.mark();
  b.enter("AreaRight", firstOf(b, "spawn1R"));
  EXPECT_THAT(ops(b, mark), IsEmpty());
  // Deaths of the starting groups leave the bar alone.
  b.kill(firstOf(b, "spawn2L"));
  EXPECT_THAT(ops(b, mark), IsEmpty());
  b.enter("lose_zone", firstOf(b, "spawn2R"));
  const double breach = b.now();
  // A second defender in the zone at the same moment must not start a second countdown. The list
  // allows one dialog at 0 and one Lose() at 4, and the 5 s advance leaves room for a repeat to
  // show.
  b.enter("lose_zone", firstOf(b, "spawn1R"));
  b.advance(5);
  EXPECT_THAT(timedOps(b, mark, breach, {"ShowDialog", "Lose"}),
              ElementsAreArray(S{"0 " + line("TXT_CAMPAIGN_10C4_LOSE"), "4 Lose()"}));
}

// ---- campaign11_10: the entrances -----------------------------------------------------------------

TEST(Campaign11_10, TheSecondEntranceStaggersItsEscortsAfterTheLeader) {
  sim::BattleOptions o = onMap();
  // Ten units per group leave enough of "start*" for the 7 + 5 = 12 kills that trigger the two
  // entrances.
  o.host.madeUpGroupUnits = 10;
  sim::Battle b("campaign11_10", o);
  toFight(b, {.hudWait = 9});
  killN(b, "start*", 7);
  const double seventh = b.now();
  std::size_t mark = b.mark();
  // Nine seconds let the first entrance finish, its last spawn being at 8, before the next five
  // kills. The two sequences therefore stay apart in their own lists.
  b.advance(9);
  EXPECT_THAT(
      timedOps(b, mark, seventh, {"ShowDialog", "PlayVFX", "SpawnUnitsInternal"}),
      ElementsAreArray(S{"1 " + line("TXT_11_10_3", "talkingheads/full/generictitan"),
                         "7 " + warning("heroFX"), "7 " + warning("mossFX1"), "7 " + warning("mossFX2"),
                         "8 " + spawn("hero1", 40), "8 " + spawn("heroA", 15)}));
  killN(b, "start*", 5);
  const double twelfth = b.now();
  mark = b.mark();
  // Each escort spawns one second after its own warning: ragnarB1 is warned at 10 and comes at 11,
  // ragnarB3 at 11.75 and 12.75, ragnarB4 at 11.95 and 12.95. Warnings and spawns therefore
  // interleave, and 14 s covers the last of them.
  b.advance(14);
  EXPECT_THAT(
      timedOps(b, mark, twelfth, {"ShowDialog", "PlayVFX", "SpawnUnitsInternal"}),
      ElementsAreArray(
          S{"2 " + line("TXT_11_10_4", "talkingheads/full/rediruzu"), "8 " + warning("ragnarFX"),
            "8 " + warning("ragnarFX1"), "8 " + warning("ragnarFX2"), "8 " + warning("ragnarFX3"),
            "9 " + spawn("ragnar2", 50), "9 " + spawn("ragnarA", 20), "9 " + spawn("ragnarB", 20),
            "10 " + warning("ragnarB1FX"), "11 " + warning("ragnarB2FX"), "11 " + spawn("ragnarB1", 20),
            "11.75 " + warning("ragnarB3FX"), "11.95 " + warning("ragnarB4FX"), "12 " + spawn("ragnarB2", 20),
            "12.75 " + spawn("ragnarB3", 20), "12.95 " + spawn("ragnarB4", 20)}));
}

TEST(Campaign11_10, TheLastLeaderIsFramedAndHisFirstDeathWinsAtOnce) {
  sim::BattleOptions o = onMap();
  // The leader's entrance is set off by the 27 + 1 = 28th kill among "start*", which groups of
  // twenty units can supply.
  o.host.madeUpGroupUnits = 20;
  sim::Battle b("campaign11_10", o);
  toFight(b, {.hudWait = 9});
  killN(b, "start*", 27);
  // The entrance set off by the twelfth kill takes almost 13 s. Waiting 20 s lets the earlier ones
  // run out, so that the times below belong to the last kill alone.
  b.advance(20);
  killOne(b, "start*");
  const double last = b.now();
  const std::size_t mark = b.mark();
  b.advance(9);
  EXPECT_THAT(timedOps(b, mark, last,
                       {"FrameCamera", "ShowDialog", "EnableCameraControl", "ReturnCamera", "PlayVFX",
                        "SpawnUnitsInternal"}),
              ElementsAreArray(S{"2 FrameCamera(\"camRediruzu\")", "2 " + line("TXT_11_10_5"),
                                 "2 EnableCameraControl(false)", "4 " + warning("rediruzuFX1"),
                                 "4.2 " + warning("rediruzuFX2"), "4.4 " + warning("rediruzuFX3"),
                                 "4.6 " + warning("rediruzuFX4"), "5.25 " + warning("rediruzuFX5"),
                                 "6.25 " + spawn("rediruzu", 60), "8.5 ReturnCamera()"}));
  // The entrance by itself decides nothing. The single kill that follows must end the battle
  // without the clock moving on.
  EXPECT_FALSE(b.outcome().has_value());
  b.kill(firstOf(b, "rediruzu"));
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->kind, K::Victory);
  EXPECT_EQ(b.outcome()->reason, "Win");
}

// ---- campaign11_1: the race to "finish" -----------------------------------------------------------

TEST(Campaign11_1, AReinforceUnitAtFinishLosesAtOnceEvenAfterTwoOfItsGroupFell) {
  sim::Battle b("campaign11_1", onMap());
  toFight(b, {.hudWait = 0});
  std::size_t mark = b.mark();
  b.advance(30);
  // The parentheses choose the vector's count constructor, which makes three equal strings: the
  // group is expected to get the same marching order three times within 30 s.
  EXPECT_THAT(opsStarting(ops(b, mark), "GiveNamedUnitMoveOrder"),
              ElementsAreArray(S(3, "GiveNamedUnitMoveOrder(\"reinforce\", \"finish\")")));
  b.kill(firstOf(b, "reinforce"));
  // Moved past the first death, so the list shows what the second one alone brings.
  mark = b.mark();
  b.kill(firstOf(b, "reinforce"));
  EXPECT_THAT(
      ops(b, mark),
      ElementsAreArray(S{"SetWinnable(true)", line("TXT_CAMPAIGN11_1_DEFEND", "talkingheads/full/soldier")}));
  // The battle is already winnable here, yet a surviving unit of the group at "finish" still loses
  // it.
  b.enter("finish", firstOf(b, "reinforce"));
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->kind, K::Defeat);
}

// The order of the two entries is the point: with the attacker first, the reinforce unit's arrival
// no longer loses. Here the dialog comes before SetWinnable, the reverse of the road through two
// deaths.
TEST(Campaign11_1, AnAttackerReachingFinishFirstDisarmsItAndMakesTheBattleWinnable) {
  sim::Battle b("campaign11_1", onMap());
  toFight(b, {.hudWait = 0});
  const std::size_t mark = b.mark();
  b.enter("finish", b.attackers().front());
  b.enter("finish", firstOf(b, "reinforce"));
  EXPECT_THAT(ops(b, mark), ElementsAreArray(S{line("TXT_CAMPAIGN11_1_DEFEND", "talkingheads/full/soldier"),
                                               "SetWinnable(true)"}));
  EXPECT_FALSE(b.outcome().has_value());
}

// ---- campaign10_5: the column's escape ------------------------------------------------------------

TEST(Campaign10_5, AnEarlyEntryLosesAtOnceAndAnEscapeBeforeNineDeathsLosesLater) {
  {
    sim::Battle b("campaign10_5", onMap());
    toFight(b, {.hudWait = 0});
    b.enter("early", b.attackers().front());
    ASSERT_TRUE(b.outcome().has_value());
    EXPECT_EQ(b.outcome()->kind, K::Defeat);
  }
  // A new battle is needed because the early entry has already decided the first one.
  sim::Battle b("campaign10_5", onMap());
  toFight(b, {.hudWait = 0});
  b.enter("startpat", b.attackers().front());
  const std::size_t mark = b.mark();
  b.enter("point3", firstOf(b, "scout"));
  // The loss comes a moment after the scout reaches "point3", not within the entry itself:
  // undecided at 0.05 s, lost by 0.15 s.
  b.advance(0.05);
  EXPECT_FALSE(b.outcome().has_value());
  b.advance(0.1);
  EXPECT_THAT(ops(b, mark), Contains(line("TXT_CAMPAIGN10_5_5")));
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->kind, K::Defeat);
}

// The column has to be walked through in order: an attacker at "startpat", the scout at "follow",
// then patrol and patrol1 each entering and leaving "spawnpatrol".
TEST(Campaign10_5, TheSecondPatrolSettingOutMakesTheBattleWinnable) {
  sim::Battle b("campaign10_5", onMap());
  toFight(b, {.hudWait = 0});
  b.enter("startpat", b.attackers().front());
  b.enter("follow", firstOf(b, "scout"));
  b.enter("spawnpatrol", firstOf(b, "patrol"));
  b.leave("spawnpatrol", firstOf(b, "patrol"));
  b.enter("spawnpatrol", firstOf(b, "patrol1"));
  // Marked between patrol1's entry and its leaving, so the spawn of patrol2, its order and the
  // winnable flag are tied to the leaving.
  const std::size_t mark = b.mark();
  b.leave("spawnpatrol", firstOf(b, "patrol1"));
  EXPECT_THAT(ops(b, mark),
              ElementsAreArray(S{spawn("patrol2", 23), "GiveNamedUnitMoveOrder(\"patrol2\", \"point5\")",
                                 "SetWinnable(true)"}));
}

// ---- campaign10a_6: the village ---------------------------------------------------------------------

// The death that clears the village also looks for defenders, so clearing the last of them brings the
// reinforcements instead of leaving the battle without an end.
TEST(Campaign10a_6, ClearingTheLastDefendersBringsTheReinforcementsAndTheirEndWins) {
  sim::Battle b("campaign10a_6", onMap({group({.name = "first_force_[START]", .units = 2}),
                                        group({.name = "titan", .units = 1, .titan = true})}));
  toFight(b, {.hudWait = 0});
  // The titan and one of the two first_force units die before the mark. The next death is then the
  // one that leaves no defender of the given groups, and the spawns are read from there.
  killN(b, "titan", 1);
  killOne(b, "first_force*");
  const std::size_t mark = b.mark();
  killOne(b, "first_force*");
  b.advance(2.5);
  EXPECT_THAT(opsStarting(ops(b, mark), "SpawnUnitsInternal"),
              ElementsAreArray(S{spawn("reinforcementTitan", 32), spawn("reinforcement_left", 24),
                                 spawn("reinforcement_right", 24)}));
  for (UnitHandle u : b.defenders()) b.kill(u);
  b.advance(1.5);
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->reason, "Win");
}

// ---- campaign11_4: the captives -----------------------------------------------------------------------

TEST(Campaign11_4, ACaptiveDeathKillsTheOtherCaptivesAndLosesThreeSecondsLater) {
  // The group named "attacker" holds the captives and starts on side 3, apart from the units that
  // b.attackers() supplies. Its captors in "defender" are expected on side 2 once the fight is on.
  sim::Battle b("campaign11_4", onMap({group({.name = "attacker", .side = 3}), group({.name = "defender"})}));
  toFight(b, {.hudWait = 10});
  for (UnitHandle u : b.units("defender")) EXPECT_EQ(b.host().unit(u)->side, 2);
  const double zero = b.now();
  b.kill(firstOf(b, "attacker"));
  // One kill empties the whole group before the clock moves; only the defeat waits, and 2.9 s and
  // 3.1 s bracket its three seconds.
  EXPECT_TRUE(b.units("attacker").empty());
  b.advance(2.9);
  EXPECT_FALSE(b.outcome().has_value());
  b.advance(0.2);
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->kind, K::Defeat);
  EXPECT_NEAR(b.now() - zero, 3, 0.2);
}

// Entering "trigger1" changes sides at once, with no advance between: the captors go to side 1,
// the enemy's, and the captives to side 0, the player's.
TEST(Campaign11_4, TheRescueHandsTheCaptivesToThePlayerAndTheCaptorsToTheEnemy) {
  sim::Battle b("campaign11_4", onMap({group({.name = "attacker", .units = 2, .side = 3}),
                                       group({.name = "defender", .units = 2})}));
  toFight(b, {.hudWait = 10});
  b.enter("trigger1", b.attackers().front());
  for (UnitHandle u : b.units("defender")) EXPECT_EQ(b.host().unit(u)->side, 1);
  for (UnitHandle u : b.units("attacker")) EXPECT_EQ(b.host().unit(u)->side, 0);
}

// ---- campaign10_1: the staged opening ---------------------------------------------------------------

TEST(Campaign10_1, TheOpeningRunsOnItsClockAndTheCircleIsArmedAtTheTenthKill) {
  sim::BattleOptions o = onMap();
  o.host.madeUpGroupUnits = 4;
  sim::Battle b("campaign10_1", o);
  // Deploys directly instead of going through toFight, because the opening plays before the fight.
  // The fight button is off from 0 and comes back at 12.2 s, so 13 s must pass before fight() is
  // asked for.
  b.deploy();
  b.advance(13);
  EXPECT_THAT(
      timedOps(b, 0, 0, {"ShowDialog", "PlayVFX", "StopVFX", "SpawnUnitsInternal", "SetFightButtonEnabled"}),
      ElementsAreArray(
          S{"0 SetFightButtonEnabled(false)", "0 PlayVFX(\"ElderStone_EnergyPropStones\", \"glow\")",
            "0.2 " + line("TXT_CAMPAIGN10_1_1"), "5.2 " + warning("arrival"), "6.2 " + spawn("easyarmy", 23),
            "6.2 StopVFX(\"ElderStone_EnergyPropStones\", \"glow\")",
            "8.2 PlayVFX(\"ElderStone_EnergyPropStones\", \"glow\")", "8.2 " + line("TXT_CAMPAIGN10_1_2"),
            "9.2 " + warning("arrival2"), "9.2 " + warning("arrival3"), "10.2 " + spawn("ambush1", 23),
            "10.2 StopVFX(\"ElderStone_EnergyPropStones\", \"glow\")", "12.2 SetFightButtonEnabled(true)"}));
  ASSERT_TRUE(b.fight());
  b.enter("trap1", b.attackers().front());
  b.advance(1);
  // With four units to a group, ten kills need at least three ambush groups. The opening brings
  // only ambush1, so the entry into "trap1" and the second after it must supply the others.
  killN(b, "ambush*", 10);
  std::size_t mark = b.mark();
  b.advance(0.5);
  EXPECT_THAT(ops(b, mark), ElementsAreArray(S{"AddTargetCircle(\"circle\")", line("TXT_CAMPAIGN10_1_4")}));
  for (UnitHandle u : b.defenders()) b.kill(u);
  // An empty field is not yet a victory: the circle has still to be taken, and only that makes the
  // battle winnable.
  EXPECT_FALSE(b.outcome().has_value());
  mark = b.mark();
  b.enter("circletrap", b.attackers().front());
  // With no defender left, the victory follows within these 3.5 s, once the entry has filled the
  // bar and set the battle winnable in that order.
  b.advance(3.5);
  EXPECT_THAT(opsStarting(ops(b, mark), "Set"),
              ElementsAreArray(S{"SetVictoryBarFill(1)", "SetWinnable(true)"}));
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->kind, K::Victory);
}

}  // namespace
}  // namespace bs::testing::one_off
