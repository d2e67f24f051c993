// The mossmane and ragnar missions beyond the plain rows: the side-3 allies, the titan called once, the
// titan assassination, the two-zone capture, the ragnar finale and reinforcement battles, the alarm
// runner, the portal stages and the skeleton portals.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "tests/levels/faction_campaigns/faction_campaign_support.hpp"
#include "tests/support/trace_matchers.hpp"

namespace bs {
namespace {

using namespace faction_test;
using bs::testing::ContainsInOrder;
using bs::testing::LacksLine;
using testing::countStarting;
using testing::group;
using testing::line;
using testing::calls::at;
using testing::calls::timedOps;

// Defined ahead of kPreviews, whose campaign_ragnar_2_10 row builds a string from it:
// namespace-scope objects of one source file that are initialized at run time are initialized in
// the order of their definitions.
const std::string kStone = "ElderStone_EnergyPropStones";

// The fatal assertion leaves this helper and not the calling test. It guards the dereference below
// it and prints the trace when the battle has not ended.
void expectOutcome(const sim::Battle& b, sim::Outcome::Kind kind) {
  ASSERT_TRUE(b.outcome().has_value()) << b.trace().text();
  EXPECT_EQ(b.outcome()->kind, kind);
}

// Unit numbers follow the order of spawning. In campaign_mossmane_2_6 "Titan" is spawned first and
// holds unit#1; in campaign_ragnar_3_3 "titan" comes after the three units of "start" and holds
// unit#4 to unit#6. Another spawn order or group size shifts them. The empty list of
// campaign_ragnar_2_5_alt is an expectation too: its preview requests no spawn.
const PreviewCase kPreviews[] = {
    {"campaign_mossmane_1_6",
     {spawn("start", 8)},
     {"start@8", "spawn2@8", "spawn3@8", "spawn4@8 again", "spawn4@8 again"}},
    {"campaign_mossmane_1_9",
     {R"(QueueVFX("PA_SpawnReinforcement"))", R"(QueueVFX("ElderStone_EnergyPropStones"))",
      spawn("start", -1), spawn("spawn1", 8), "SetAutoOrdersButtonEnabled(false)",
      "SetFightButtonEnabled(false)", "SetMultipleUnitSelectionButtonEnabled(false)", "SetWinnable(false)"},
     {"start@-1", "spawn1@8", "titan1@14"}},
    {"campaign_mossmane_2_6",
     {spawn("Titan", 18), spawn("Leader1", 9), spawn("start", 9), "GetUnits(\"*\", \"Titan\", 1)",
      "IntroCamFrameUnit(unit#1)", "AddAssassinationTarget(unit#1)"},
     {"Titan@18", "Leader1@9", "start@9"}},
    {"campaign_mossmane_1_10",
     {R"(QueueVFX("ElderStone_EnergyPropStones"))",
      R"(ShowDialog("talkingheads/full/guard", "TXT_CAMP_MOSS_1_10_INTRO"))", "SetWinnable(false)",
      R"(AddTargetCircle("capturezone_1"))", R"(CastSpell("Lightning", 25, "storm1", 3))", spawn("start", 9),
      spawn("start1", 9), spawn("start2", 9), spawn("start3", -1), spawn("titan", 14)},
     {"start@9", "start1@9", "start2@9", "start3@-1", "titan@14"}},
    {"campaign_ragnar_10",
     {R"(QueueVFX("PA_SpawnReinforcement"))", spawn("start", 13), "SetWinnable(false)",
      R"(GetUnits("*", "RagnarHeroVerB*", 1))", "SetMultipleUnitSelectionButtonEnabled(false)",
      "SetStandGuardButtonEnabled(false)", "SetAutoOrdersButtonEnabled(false)",
      "SetFightButtonEnabled(false)"},
     {"start@13", "start1@13", "start2@13", "startTitan@14"}},
    {"campaign_ragnar_2_1",
     {"SetWinnable(false)", spawn("start", -1), spawn("start1", 12)},
     {"start@-1", "start1@12", "ragnar_reinforcement_r@-1"}},
    {"campaign_ragnar_2_2",
     {R"(QueueVFX("firedamage"))", R"(QueueVFX("fireUnak"))", spawn("start", 13), spawn("ragnar", 13),
      R"(PlayVFX("firedamage", "Big_Fire_Effect_1"))", R"(PlayVFX("firedamage", "Big_Fire_Effect_2"))",
      R"(PlayVFX("firedamage", "Big_Fire_Effect_3"))", R"(PlayVFX("fireUnak", "Fire_Effect_1"))",
      R"(PlayVFX("fireUnak", "Fire_Effect_2"))", R"(PlayVFX("fireUnak", "Fire_Effect_3"))"},
     {"start@13", "ragnar@13", "reinforcement_1@13", "reinforcement_2@13", "reinforcement_3@13"}},
    {"campaign_ragnar_2_7",
     {"QueueVFX(\"PA_SpawnReinforcement\")", "SetWinnable(false)", spawn("start", 14),
      spawn("startAlert", 14)},
     {"start@14", "startAlert@14", "start1@14", "start2@14"}},
    {"campaign_ragnar_2_10",
     {"QueueVFX(\"PA_SpawnReinforcement\")", "QueueVFX(\"" + kStone + "\")",
      "SetAutoOrdersButtonEnabled(false)"},
     {"unitSpawn_1A@14", "unitSpawn_1B@14", "unitSpawn_1C@14", "unitSpawn_1D@14", "unitSpawn_2A@14",
      "unitSpawn_2B@14", "unitSpawn_2C@14", "unitSpawn_2D@14", "unitSpawn_Boss@18"}},
    {"campaign_ragnar_2_5_alt",
     {R"(QueueVFX("PA_SpawnReinforcement"))",
      R"(ShowDialog("talkingheads/full/guard", "We need to stop this fighting, we have always been allies!"))",
      R"(ShowDialog("talkingheads/full/Kobar", "The Ragnar are under attack from within, your help is not required."))"},
     {}},
    {"campaign_ragnar_3_3",
     {"SetWinnable(false)", spawn("start", 15), spawn("titan", 22), R"(GetUnits("*", "titan", 1))",
      "IntroCamFrameUnit(unit#4)", "AddAssassinationTarget(unit#4)", "IntroCamFrameUnit(unit#5)",
      "AddAssassinationTarget(unit#5)", "IntroCamFrameUnit(unit#6)", "AddAssassinationTarget(unit#6)",
      "SetMultipleUnitSelectionButtonEnabled(false)", "SetStandGuardButtonEnabled(false)",
      "SetAutoOrdersButtonEnabled(false)", "SetFightButtonEnabled(false)"},
     {"start@15", "titan@22", "start1@15", "start2@15"}},
    {"campaign_ragnar_3_5",
     {"SetWinnable(false)", spawn("start", 14), spawn("hero1", -1), spawn("hero2", -1), spawn("enemy", 14)},
     {"start@14", "hero1@-1", "hero2@-1", "start1@14", "start2@14", "start3@14", "enemy@14"}},
};

class MossmaneRagnarSetPieceRows : public ::testing::TestWithParam<PreviewCase> {};
TEST_P(MossmaneRagnarSetPieceRows, DeploysItsStartingGroupsAndPreviewsItsLaterOnes) {
  checkDeployAndPreview(GetParam());
}
INSTANTIATE_TEST_SUITE_P(SetPieces, MossmaneRagnarSetPieceRows, ::testing::ValuesIn(kPreviews),
                         [](const auto& info) { return std::string(info.param.level); });

// Waits of stages with the same count add up. In campaign_mossmane_1_6 the second death brings
// "mossmane" at once, "spawn2" within 4 s and "spawn3" within 4 + 1.5 = 5.5 s. In
// campaign_ragnar_3_5 the third death lists two GetUnits calls and no change of side, as the row's
// battle has no units for them to find; a test of its own below supplies them.
const ThresholdCase kThresholds[] = {
    {"campaign_mossmane_1_6",
     {{2, {spawn("mossmane", -1), "SetAlliedPlayers(0, 3)"}},
      {2, {spawn("spawn2", 8)}, 4},
      {2, {spawn("spawn3", 8)}, 1.5},
      {5, {"SetWinnable(true)", respawn("spawn4", 8)}}}},
    {"campaign_ragnar_3_3",
     {{6, {spawn("hero1", 15), spawn("hero2", 15)}, 2},
      {6, {spawn("start2", 15)}, 2},
      {10, {"SetWinnable(true)"}, 6.1}}},
    {"campaign_ragnar_3_5",
     {{3, {"GetUnits(\"*\", \"ally\", 2)", "GetUnits(\"*\", \"*\", 3)"}},
      {3, {spawn("start2", 14)}, 4},
      {5, {spawn("start1", 14), spawn("start3", 14)}},
      {12, {"SetWinnable(true)"}, 6.1}}},
};

class MossmaneRagnarSetPieceThresholds : public ::testing::TestWithParam<ThresholdCase> {};
TEST_P(MossmaneRagnarSetPieceThresholds, EachFiresOnceAtTheDeathThatReachesIt) { playStages(GetParam()); }
INSTANTIATE_TEST_SUITE_P(SetPieces, MossmaneRagnarSetPieceThresholds, ::testing::ValuesIn(kThresholds),
                         [](const auto& info) { return std::string(info.param.level); });

// ---- campaign_mossmane_1_6 ----

TEST(MossmaneSetPieces, ChapterOneSixHandsSideThreeToThePlayerAtEveryEntryUntilASideThreeUnitEnters) {
  sim::BattleOptions o = bigGroups();
  // Fixes "mossmane" at two units of side 3, so that the test can follow them by handle when they
  // change sides.
  o.host.groups = {group({.name = "mossmane", .units = 2, .side = 3, .type = "Unit"})};
  sim::Battle b("campaign_mossmane_1_6", o);
  toFight(b, kToFight);
  EXPECT_THAT(ops(b), ContainsInOrder(Lines{"SetWinnable(false)"}));
  killDefenders(b, 2);  // "mossmane" arrives on side 3
  std::vector<UnitHandle> allies = b.units("mossmane");
  ASSERT_EQ(allies.size(), 2u);
  std::size_t m = b.mark();
  b.enter("switchsides", b.attackers().front());
  // The handles were taken before the entry and read the unit's present side, so they show the
  // switch without being fetched again.
  for (UnitHandle u : allies) EXPECT_TRUE(u.attacker());
  EXPECT_THAT(ops(b, m), LacksLine(respawn("spawn4", 8)));
  // The area stays armed: a side-3 unit later releases "spawn4" and disarms it.
  UnitHandle late = b.units("mossmane").front();
  // The entry above made this unit an attacker. The host is called directly to put it back on side
  // 3, as the area tells the two sides apart: an attacker hands over the allies, a side-3 unit
  // releases "spawn4".
  b.host().SwitchSide(late, 3);
  m = b.mark();
  b.enter("switchsides", late);
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{respawn("spawn4", 8),
                                               "SwitchSide(unit#" + std::to_string(late.hostId()) + ", 0)"}));
  // The same unit goes back to side 3 and enters once more. The mark is still the one before its
  // first entry, so a count of one shows that the area was disarmed.
  b.host().SwitchSide(late, 3);
  b.enter("switchsides", late);
  EXPECT_EQ(countStarting(ops(b, m), respawn("spawn4", 8)), 1);
  m = b.mark();
  // 2 + 3 = 5 deaths reach the last threshold, which brings "spawn4" again by itself, whether or
  // not the area has released it before.
  killDefenders(b, 3);
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{"SetWinnable(true)", respawn("spawn4", 8)}));
}

// ---- campaign_mossmane_1_9 ----

TEST(MossmaneSetPieces, ChapterOneNineFramesItsCircleAndUnlocksTheHudEightSecondsLater) {
  sim::Battle b("campaign_mossmane_1_9", bigGroups());
  b.deploy();
  // No time passes between here and the end of the camera, so t is the zero of the offsets below.
  const double t = b.now();
  std::size_t m = b.mark();
  b.cameraFinished("CAMERA_INTRO*");
  // The fight button comes on at t + 8.1. At 8.0 s fight() is still refused; 0.2 s later the same
  // call must succeed.
  b.advance(8.0);
  EXPECT_FALSE(b.fight());
  b.advance(0.2);
  // Order matters at t + 8.1: the circles are cleared before the plain one is added, which
  // replaces the circle with the arrow. Cleared afterwards, no circle would be left.
  EXPECT_THAT(
      timedOps(b, m),
      ContainsInOrder(Lines{
          at(t + 0.1, "FrameCamera(\"circle\")"),
          at(t + 0.1, "ShowDialogEternal(\"talkingheads/full/guard\", \"TXT_CAMPAIGN_MOSSMANE_1_9_1\")"),
          at(t + 0.1, "AddTargetCircleWithArrow(\"circle\")"), at(t + 0.1, "EnableCameraControl(false)"),
          at(t + 7.1, "ReturnCamera()"), at(t + 8.1, "HideDialog()"),
          at(t + 8.1, "SetAutoOrdersButtonEnabled(true)"), at(t + 8.1, "SetFightButtonEnabled(true)"),
          at(t + 8.1, "SetMultipleUnitSelectionButtonEnabled(true)"), at(t + 8.1, "ClearTargetCircles()"),
          at(t + 8.1, "AddTargetCircle(\"circle\")")}));
  EXPECT_TRUE(b.fight());
}

// The titan comes once, from whichever comes first; the fourth death of "spawn1" (of any side) still
// brings "mossmane" and moves the circle.
TEST(MossmaneSetPieces, ChapterOneNineCallsItsTitanOnceFromTheTrapOrTheFourthSkeletonDeath) {
  sim::BattleOptions o;
  o.host.groups = {group({.name = "spawn1", .units = 4, .type = "Unit"})};
  // Both orders are played. With the trap first, the later fourth death must not call a second
  // titan; with the deaths first, the later entry into the trap must not.
  for (bool trapFirst : {true, false}) {
    sim::Battle b("campaign_mossmane_1_9", o);
    toFight(b, kToFight);
    std::vector<UnitHandle> skeletons = b.units("spawn1");
    b.host().SwitchSide(skeletons[3], 2);  // a skeleton on another side still counts
    std::size_t m = b.mark();
    if (trapFirst) b.enter("titanspawn", b.attackers().front());
    // Three deaths are one short. The unit moved to side 2 is kept for the fourth, so the
    // threshold is reached only if a death on another side counts.
    for (int k = 0; k < 3; ++k) b.kill(skeletons[k]);
    EXPECT_THAT(ops(b, m), LacksLine(spawn("mossmane", -1)));
    b.kill(skeletons[3]);
    if (!trapFirst) b.enter("titanspawn", b.attackers().front());
    // The titan follows its effect with a delay; 1.1 s is enough for it to land.
    b.advance(1.1);
    Lines calls = ops(b, m);
    EXPECT_THAT(calls, ContainsInOrder(Lines{spawn("mossmane", -1), "ClearTargetCircles()",
                                             "AddTargetCircleWithArrow(\"circle2\")"}))
        << trapFirst;
    EXPECT_EQ(countStarting(calls, "PlayVFX(\"PA_SpawnReinforcement\", \"spawnfx\")"), 1) << trapFirst;
    // The prefix ends after the group's name, so a second titan would be counted at whatever level
    // it came.
    EXPECT_EQ(countStarting(calls, "SpawnUnitsInternal(\"titan1\""), 1) << trapFirst;
    EXPECT_THAT(calls, ContainsInOrder(Lines{spawn("titan1", 14), "SetWinnable(true)"})) << trapFirst;
    m = b.mark();
    // The circle with the arrow lasts for a while only: within these 15 s it is cleared and drawn
    // again without the arrow.
    b.advance(15);
    EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{"ClearTargetCircles()", "AddTargetCircle(\"circle2\")"}));
  }
}

// ---- campaign_mossmane_2_6 ----

TEST(MossmaneSetPieces, ChapterTwoSixIsWonHalfASecondAfterTheEnemyTitanFalls) {
  sim::BattleOptions o = bigGroups();
  // "Titan" and "Leader1" get one unit each, so that killing front() removes the whole group and
  // the two deaths can be told apart.
  o.host.groups = {group({.name = "Titan", .units = 1, .type = "Unit"}),
                   group({.name = "Leader1", .units = 1, .type = "Unit"})};
  sim::Battle b("campaign_mossmane_2_6", o);
  toFight(b, kToFight);
  EXPECT_THAT(ops(b), ContainsInOrder(Lines{"SetVictoryBarType(\"ASSASSINATION\")", "DisableAiSpells()",
                                            "GetUnits(\"*\", \"Titan\", 1)"}));
  EXPECT_THAT(ops(b), LacksLine("SetWinnable(false)"));
  std::size_t m = b.mark();
  b.enter("camptrigger", b.attackers().front());
  // The river is entered after the camp and must give the titan no second order: the first of the
  // two areas decides where it goes.
  b.enter("rivertrigger", b.attackers().front());
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{"GiveNamedUnitMoveOrder(\"Titan\", \"campmove\")",
                                               "GiveNamedUnitMoveOrder(\"Leader1\", \"campmove\")"}));
  EXPECT_THAT(ops(b, m), LacksLine("GiveNamedUnitMoveOrder(\"Titan\", \"rivermove\")"));
  // The leader's death must not win; a full second is waited, twice the delay that the titan's
  // death needs.
  b.kill(b.units("Leader1").front());
  b.advance(1);
  EXPECT_FALSE(b.outcome().has_value());
  b.kill(b.units("Titan").front());
  // 0.4 s is short of the half second and 0.4 + 0.2 = 0.6 s is past it.
  b.advance(0.4);
  EXPECT_FALSE(b.outcome().has_value());
  b.advance(0.2);
  expectOutcome(b, sim::Outcome::Kind::Victory);
  // No unit of "start" was killed, so the battle did not end through an empty field. The reason
  // tells the level's own win from an end by another route.
  EXPECT_EQ(b.outcome()->reason, "Win");
}

// ---- campaign_mossmane_1_10 ----

class MossmaneFinale : public ::testing::Test {
 protected:
  MossmaneFinale() : b("campaign_mossmane_1_10", bigGroups()) {}
  // Runs in SetUp and not in the constructor: a fatal failure in SetUp makes googletest skip the
  // test body.
  void SetUp() override { toFight(b, kToFight); }
  // Zone 1 armed: an attacker through "timerA" and 15 s.
  void armZone1() {
    // The last attacker is sent, which leaves those at the front of the list free for the zone
    // entries of the tests.
    b.enter("timerA", b.attackers().back());
    b.advance(15);
  }
  // The tests recognize a capture by its dialog call. Counting the calls since m tells none from
  // one and would also show a zone taken twice.
  int capturesOf(const std::string& key, std::size_t m) {
    return static_cast<int>(countStarting(ops(b, m), line(key)));
  }
  sim::Battle b;
};

TEST_F(MossmaneFinale, OneAttackerTakesAZoneFiveSecondsAfterItsEntry) {
  armZone1();
  std::size_t m = b.mark();
  const double t = b.now();
  b.enter("capturezone_1", b.attackers().front());
  // A lone attacker earns one point a second and the zone takes five: 4 points at 4.9 s, the fifth
  // at 5 s.
  b.advance(4.9);
  EXPECT_EQ(capturesOf("TXT_CAMP_MOSS_1_10_CAPTURE1", m), 0);
  b.advance(0.2);
  EXPECT_THAT(timedOps(b, m), ContainsInOrder(Lines{at(t + 5, "PlayVFX(\"" + kStone + "\", \"fx_1\")"),
                                                    at(t + 5, line("TXT_CAMP_MOSS_1_10_CAPTURE1")),
                                                    at(t + 5, "ClearTargetCircles()")}));
  // The circle of the second zone waits another five seconds, until the capture dialog is hidden
  // at t + 10.
  b.advance(5);
  EXPECT_THAT(timedOps(b, m), ContainsInOrder(Lines{at(t + 10, "HideDialog()"),
                                                    at(t + 10, "AddTargetCircle(\"capturezone_2\")")}));
}

TEST_F(MossmaneFinale, FiveAttackersEnteringTogetherTakeAZoneInOneSecond) {
  armZone1();
  std::size_t m = b.mark();
  std::vector<UnitHandle> army = b.attackers();
  // Five entries start five polls, so the first second brings the five points at once. The extra
  // 0.05 s puts the check just behind the polls' run.
  for (int k = 0; k < 5; ++k) b.enter("capturezone_1", army[k]);
  b.advance(1.05);
  EXPECT_EQ(capturesOf("TXT_CAMP_MOSS_1_10_CAPTURE1", m), 1);
}

TEST_F(MossmaneFinale, AZoneEarnsNothingBeforeItIsArmedAndKeepsItsPointsWhenTheAttackersLeave) {
  UnitHandle u = b.attackers().front();
  b.enter("timerA", u);
  std::size_t m = b.mark();
  // Zone 1 is armed at 15 s. Entering at 14.9 s places the unit inside just before, and the 0.2 s
  // that follow carry the clock over the arming to 15.1 s.
  b.advance(14.9);
  b.enter("capturezone_1", u);  // not armed yet: no poll
  b.advance(0.2);               // armed, and the unit already inside starts a poll
  b.advance(3);                 // 3 points
  b.leave("capturezone_1", u);
  // The stay earned points at 16, 17 and 18 s. The unit left at 18.1 s, and ten empty runs of its
  // poll must neither add to the three points nor take them away.
  b.advance(10);  // the poll goes on, scoring nothing
  EXPECT_EQ(capturesOf("TXT_CAMP_MOSS_1_10_CAPTURE1", m), 0);
  b.enter("capturezone_1", b.attackers().back());  // a second poll: two points a second
  // The old poll runs at 29.0 s and the new one at 29.1 s, both with an attacker inside: 3 + 1 + 1
  // = 5. Had the points been lost on leaving, two would not be enough.
  b.advance(1.05);
  EXPECT_EQ(capturesOf("TXT_CAMP_MOSS_1_10_CAPTURE1", m), 1);
}

// An attacker already inside starts a poll when zone 1 is armed; a second entry into "timerA" a
// second later arms it again and starts a second poll for it: the zone falls at 3 s, not 5 s.
TEST_F(MossmaneFinale, EveryEntryIntoTimerAArmsTheZoneAgainWithAPollPerAttackerInside) {
  std::vector<UnitHandle> army = b.attackers();
  b.enter("capturezone_1", army[0]);  // not armed: nothing
  const double t = b.now();
  std::size_t m = b.mark();
  b.enter("timerA", army[1]);
  b.advance(1);
  b.enter("timerA", army[2]);
  // The zone is armed at 15 s and again at 16 s after t. The first poll scores at 16, 17 and 18 s,
  // the second at 17 and 18 s: 1 + 2 + 2 = 5 points at t + 18. The clock stands at 17.9 s here and
  // at 18.1 s after the next step.
  b.advance(16.9);
  EXPECT_EQ(capturesOf("TXT_CAMP_MOSS_1_10_CAPTURE1", m), 0);
  b.advance(0.2);
  EXPECT_THAT(timedOps(b, m), ContainsInOrder(Lines{at(t + 18, line("TXT_CAMP_MOSS_1_10_CAPTURE1"))}));
}

TEST_F(MossmaneFinale, ZoneTwoFirstThenZoneOneMakesTheBattleWinnableAndEndsTheStorm) {
  std::vector<UnitHandle> army = b.attackers();
  std::size_t m = b.mark();
  b.enter("unblock", army[0]);
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{"GetUnits(\"start2\", \"*\", 1)"}));
  // The second zone needs no wait such as "timerA" asks for the first; it starts to score with
  // this entry and falls after the usual five seconds.
  b.enter("capturezone_2", army[0]);
  b.advance(5.05);
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{"PlayVFX(\"" + kStone + "\", \"fx_4\")",
                                               line("TXT_CAMP_MOSS_1_10_CAPTURE2"), "ClearTargetCircles()",
                                               "EnableAiSpells()"}));
  // One zone is not enough, whichever is taken first: victory stays suspended until the other has
  // fallen too.
  EXPECT_THAT(ops(b, m), LacksLine("SetWinnable(true)"));
  armZone1();
  b.enter("capturezone_1", army[1]);
  b.advance(5.05);
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{line("TXT_CAMP_MOSS_1_10_CAPTURE1"), "SetWinnable(true)"}));
  // Storm runs are at most 5 s apart, so 6 s contain the last one. The mark comes after them, and
  // from there on not a single strike is allowed.
  b.advance(6);  // the storm's next run finds both zones taken
  m = b.mark();
  b.advance(30);
  EXPECT_EQ(countStarting(ops(b, m), "CastSpell("), 0);
  // Taking both zones allows victory but does not give it: while defenders live there is no
  // outcome, and it comes with the death of the last.
  EXPECT_FALSE(b.defenders().empty());  // "start" and "start1" still stand guard
  EXPECT_FALSE(b.outcome().has_value());
  while (!b.defenders().empty()) b.kill(b.defenders().front());
  expectOutcome(b, sim::Outcome::Kind::Victory);
}

TEST(MossmaneSetPieces, ChapterOneTenStormStrikesBothSidesFromDeployOneToFiveSecondsApart) {
  sim::Battle b("campaign_mossmane_1_10", bigGroups());
  // Marked before deploy, since the first strike is made during deploy at time 0.
  std::size_t m = b.mark();
  b.deploy();
  b.advance(60);
  std::vector<double> times;
  for (const std::string& l : timedOps(b, m)) {
    // The searched text stops after "storm", because the number of the target point changes from
    // strike to strike.
    if (l.find("CastSpell(\"Lightning\", 25, \"storm") == std::string::npos) continue;
    EXPECT_TRUE(l.ends_with("\", 3)")) << l;
    // Timed lines begin with their time; std::stod reads the number and stops at the first
    // character that does not belong to it.
    times.push_back(std::stod(l));
  }
  // Strikes at most 5 s apart over 60 s give at least 60 / 5 = 12. The minimum also keeps the loop
  // below from passing on an empty list.
  ASSERT_GE(times.size(), 12u);
  EXPECT_EQ(times.front(), 0);
  for (std::size_t k = 1; k < times.size(); ++k) {
    // The limits of 1 and 5 s are widened by 0.001 s, as the times are read back from text.
    EXPECT_GE(times[k] - times[k - 1], 0.999);
    EXPECT_LE(times[k] - times[k - 1], 5.001);
  }
}

// ---- campaign_ragnar_10 ----

TEST(RagnarSetPieces, ChapterOneTenLandsItsTitanDuringTheIntroAndLocksFightUntilItEnds) {
  sim::Battle b("campaign_ragnar_10", bigGroups());
  b.deploy();
  const double t = b.now();
  std::size_t m = b.mark();
  b.cameraFinished("CAMERA_INTRO*");
  // The fight button comes on at t + 15.1, after both camera trips: 15.0 s is too early, 15.2 s is
  // late enough.
  b.advance(15.0);
  EXPECT_FALSE(b.fight());
  b.advance(0.2);
  // The titan's warning is given at t + 6.1, as the camera reaches its place, and the titan lands
  // one second later, well before the camera returns at t + 13.1.
  EXPECT_THAT(
      timedOps(b, m),
      ContainsInOrder(Lines{at(t + 0.1, "FrameCamera(\"cam1\")"), at(t + 0.1, "EnableCameraControl(false)"),
                            at(t + 5.1, "ReturnCamera()"), at(t + 6.1, "FrameCamera(\"titan\")"),
                            at(t + 6.1, "EnableCameraControl(false)"), at(t + 6.1, warning("titan")),
                            at(t + 7.1, spawn("startTitan", 14)), at(t + 13.1, "ReturnCamera()"),
                            at(t + 15.1, "HideDialog()"), at(t + 15.1, "SetFightButtonEnabled(true)")}));
  m = b.mark();
  ASSERT_TRUE(b.fight());
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{"GetUnits(\"*\", \"*\", 2)", "SetBattleTimeoutTime(360, 0)",
                                               "SetVictoryBarType(\"ASSASSINATION\")",
                                               "GetUnits(\"*\", \"RagnarHeroVerB*\", 1)"}));
}

// The titan's death, at whatever count, hands the harmless side-2 army to the player with its damage
// back; it counts as a kill like any other.
TEST(RagnarSetPieces, ChapterOneTenHandsTheSideTwoArmyToThePlayerWhenTheTitanFalls) {
  sim::BattleOptions o = bigGroups();
  o.host.groups = {group({.name = "[START]_Army", .units = 2, .side = 2, .type = "Unit"})};
  sim::Battle b("campaign_ragnar_10", o);
  b.deploy();
  b.cameraFinished("CAMERA_INTRO*");
  // The HUD lock of this level lasts 15.1 s, longer than the 10 s of kToFight, so the test takes
  // the steps to the fight by hand and waits 16 s.
  b.advance(16);
  ASSERT_TRUE(b.fight());
  const double fight = b.now();
  std::vector<UnitHandle> army = b.units("[START]_Army");
  ASSERT_EQ(army.size(), 2u);
  std::size_t m = b.mark();
  // If this death counted, the titan's would be the tenth instead of the ninth and "start2" would
  // be there too early; the LacksLine below would find it.
  b.kill(army[0]);  // side 2: not counted
  killDefenders(b, 8);
  b.kill(b.units("startTitan").front());  // the 9th
  EXPECT_TRUE(army[1].attacker());
  // The survivor changes sides first, then gets its damage back, and then the victory bar leaves
  // the assassination type. The ninth kill's own release, "start1", comes after all of this.
  EXPECT_THAT(ops(b, m),
              ContainsInOrder(Lines{"SwitchSide(unit#" + std::to_string(army[1].hostId()) + ", 0)",
                                    "EnableAttackDamage(unit#" + std::to_string(army[1].hostId()) + ")",
                                    "SetVictoryBarType(\"NORMAL\")", respawn("start1", 13)}));
  EXPECT_THAT(ops(b, m), LacksLine(respawn("start2", 13)));
  killDefenders(b, 1);
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{respawn("start2", 13)}));
  // 8 + 1 + 1 + 7 = 17 kills start the end delay of four seconds. The others are cleared away at
  // the same moment, so 3.9 s must show no outcome and 4.1 s a victory.
  killDefenders(b, 7);  // the 17th
  while (!b.defenders().empty()) b.kill(b.defenders().front());
  b.advance(3.9);
  EXPECT_FALSE(b.outcome().has_value());
  b.advance(0.2);
  expectOutcome(b, sim::Outcome::Kind::Victory);
  // Shows that the battle ended ahead of the 360 s timeout and so through the kills.
  EXPECT_LT(b.now(), fight + 360);
}

TEST(RagnarSetPieces, ChapterOneTenIsLost360SecondsAfterFight) {
  sim::Battle b("campaign_ragnar_10", bigGroups());
  b.deploy();
  b.cameraFinished("CAMERA_INTRO*");
  b.advance(16);
  ASSERT_TRUE(b.fight());
  const double fight = b.now();
  // runUntil takes an absolute time. The timeout counts from the start of the fight and not from
  // deploy, so the 16 s of the intro are already contained in `fight`.
  b.runUntil(fight + 359.9);
  EXPECT_FALSE(b.outcome().has_value());
  b.runUntil(fight + 360.1);
  expectOutcome(b, sim::Outcome::Kind::Defeat);
}

// ---- campaign_ragnar_2_1 and campaign_ragnar_2_2 ----

// The first death of any side after which two or fewer of the starting groups' defenders are left
// sends one reinforcement, once: exactly one of the two groups.
TEST(RagnarSetPieces, ChapterTwoOneSendsOneReinforcementAtEvenOdds) {
  int right = 0, left = 0;
  // The seeds are fixed, so the outcome is the same on every run. At even odds the chance that 20
  // draws all fall on one side is 2 / 2^20, about two in a million.
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    sim::BattleOptions o;
    o.seed = seed;
    // Two groups of two put four defenders on the field, close enough to the limit of two that
    // single deaths can be checked.
    o.host.groups = {group({.name = "start", .units = 2, .type = "Unit"}),
                     group({.name = "start1", .units = 2, .type = "Unit"})};
    sim::Battle b("campaign_ragnar_2_1", o);
    toFight(b, kToFight);
    std::size_t m = b.mark();
    b.kill(b.attackers().front());  // four left: nothing
    EXPECT_EQ(countStarting(ops(b, m), "SpawnUnitsInternal(\"ragnar_reinforcement"), 0);
    // Three defenders are left, one more than the limit, so nothing may be sent yet.
    b.kill(b.units("start").front());
    EXPECT_EQ(countStarting(ops(b, m), "SpawnUnitsInternal(\"ragnar_reinforcement"), 0);
    // The host is called directly, which adds two units of "start1" without a step of the level: 3
    // + 2 = 5. The three deaths that follow lead down to 4, 3 and 2, and the last of them sends
    // the reinforcement.
    b.host().SpawnUnitsInternal("start1", true, 12, -1, true);  // five again
    for (int k = 0; k < 3; ++k) b.kill(b.units("start1").front());
    // One more death with two or fewer left. The count of exactly one below shows that it does not
    // send a second reinforcement.
    b.kill(b.attackers().front());
    Lines calls = ops(b, m);
    right += countStarting(calls, spawn("ragnar_reinforcement_r", -1));
    left += countStarting(calls, spawn("ragnar_reinforcement_l", -1));
    // The prefix covers both groups, the right and the left, so two groups sent together would
    // fail just like none at all.
    EXPECT_EQ(countStarting(calls, "SpawnUnitsInternal(\"ragnar_reinforcement"), 1) << seed;
  }
  EXPECT_GT(right, 0);
  EXPECT_GT(left, 0);
}

TEST(RagnarSetPieces, ChapterTwoOneIsWinnableAtTheFifthDefenderDeath) {
  sim::Battle b("campaign_ragnar_2_1", bigGroups());
  toFight(b, kToFight);
  EXPECT_THAT(ops(b), ContainsInOrder(Lines{"SetWinnable(false)"}));
  std::size_t m = b.mark();
  // The end of the opening camera hides the dialog. The mark above is kept for the kills too, so
  // SetWinnable(true) is ruled out from here up to the fourth death.
  b.cameraFinished("BATTLE_START");
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{"HideDialog()"}));
  killDefenders(b, 4);
  EXPECT_THAT(ops(b, m), LacksLine("SetWinnable(true)"));
  killDefenders(b, 1);
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{"SetWinnable(true)"}));
}

TEST(RagnarSetPieces, ChapterTwoTwoWinsTwoSecondsAfterTheLastEnemyOnceTheReinforcementCame) {
  sim::BattleOptions o;
  o.host.groups = {group({.name = "start", .type = "Unit"}),
                   group({.name = "ragnar", .units = 1, .side = 2, .type = "Unit"}),
                   group({.name = "reinforcement_1", .units = 1, .type = "Unit"}),
                   group({.name = "reinforcement_2", .units = 1, .type = "Unit"}),
                   group({.name = "reinforcement_3", .units = 1, .type = "Unit"})};
  sim::Battle b("campaign_ragnar_2_2", o);
  b.deploy();
  b.cameraFinished("CAMERA_INTRO*");
  std::size_t m = b.mark();
  ASSERT_TRUE(b.fight());
  // This level suspends victory when the fight starts: its row in kPreviews lists no
  // SetWinnable(false) at deploy.
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{"SetWinnable(false)", "SetVictoryBarEnabled(false)"}));
  b.kill(b.units("start").front());  // two left: the reinforcement
  const double t = b.now();
  // The first two groups come at the moment of the death, with no time advanced; the third follows
  // two seconds later.
  EXPECT_THAT(timedOps(b, m), ContainsInOrder(Lines{at(t, spawn("reinforcement_1", 13)),
                                                    at(t, spawn("reinforcement_2", -1))}));
  b.advance(2);
  EXPECT_THAT(timedOps(b, m), ContainsInOrder(Lines{at(t + 2, spawn("reinforcement_3", -1))}));
  while (!b.defenders().empty()) b.kill(b.defenders().front());
  // The last defender's death schedules the win two seconds ahead: nothing after 1.9 s, victory by
  // 2.1 s.
  b.advance(1.9);
  EXPECT_FALSE(b.outcome().has_value());
  b.advance(0.2);
  expectOutcome(b, sim::Outcome::Kind::Victory);
  EXPECT_EQ(b.outcome()->reason, "Win");
}

// Sent with no defender left, the reinforcement does not schedule the victory; a later death does.
TEST(RagnarSetPieces, ChapterTwoTwoWaitsForALaterDeathWhenTheReinforcementFindsNoEnemy) {
  sim::BattleOptions o;
  o.host.groups = {group({.name = "start", .units = 1, .type = "Unit"}),
                   group({.name = "ragnar", .units = 2, .side = 2, .type = "Unit"}),
                   group({.name = "reinforcement_1", .units = 1, .side = 2, .type = "Unit"}),
                   group({.name = "reinforcement_2", .units = 1, .side = 2, .type = "Unit"}),
                   group({.name = "reinforcement_3", .units = 1, .side = 2, .type = "Unit"})};
  sim::Battle b("campaign_ragnar_2_2", o);
  toFight(b, kToFight);
  b.kill(b.units("start").front());
  // Ten seconds are far more than the two that a scheduled win takes, so the missing outcome means
  // that none was scheduled.
  b.advance(10);
  EXPECT_FALSE(b.outcome().has_value());
  // The death that schedules the win need not be a defender's: this unit is on side 2.
  b.kill(b.units("ragnar").front());
  b.advance(2.1);
  expectOutcome(b, sim::Outcome::Kind::Victory);
}

// ---- campaign_ragnar_2_7 ----

class AlarmRunner : public ::testing::Test {
 protected:
  AlarmRunner() : b("campaign_ragnar_2_7", options()) {}
  // Static because the constructor calls it while initializing `b`, before the fixture is
  // complete.
  static sim::BattleOptions options() {
    sim::BattleOptions o = bigGroups();
    // One unit in "startAlert" makes the runner unambiguous and lets a single kill remove the
    // group.
    o.host.groups = {group({.name = "startAlert", .units = 1, .type = "Unit"})};
    return o;
  }
  void SetUp() override { toFight(b, kToFight); }
  // Looks the unit up afresh at each call, so it is meant for the time while the runner lives.
  UnitHandle runner() { return b.units("startAlert").front(); }
  sim::Battle b;
};

TEST_F(AlarmRunner, KillingTheRunnerFirstBringsBothGroupsASecondLater) {
  std::size_t m = b.mark();
  const double t = b.now();
  b.kill(runner());
  EXPECT_THAT(timedOps(b, m), ContainsInOrder(Lines{at(t, warning("spawn")), at(t, warning("spawn1"))}));
  b.advance(1);
  // Both groups arrive before the charge order and before SetWinnable(true), so there are enemies
  // on the field when victory becomes possible.
  EXPECT_THAT(timedOps(b, m),
              ContainsInOrder(Lines{at(t + 1, spawn("start2", 14)), at(t + 1, spawn("start1", 14)),
                                    at(t + 1, "GiveNamedUnitMoveOrder(\"startAlert\", \"charge\")"),
                                    at(t + 1, "SetWinnable(true)")}));
  // Every area is disarmed.
  m = b.mark();
  // A defender for the alarm and an attacker for the trap: each area gets the kind of unit that
  // sets it off while it is armed. The 2 s exceed the one second between a warning and its group.
  b.enter("alarm1", b.defenders().front());
  b.enter("trap", b.attackers().front());
  b.advance(2);
  EXPECT_THAT(ops(b, m), LacksLine(warning("spawn1")));
  EXPECT_THAT(ops(b, m), LacksLine("GiveNamedUnitMoveOrder(\"startAlert\", \"alert\")"));
}

TEST_F(AlarmRunner, AnyDefenderRaisesTheAlarmsInTurnAndTheRunnerLaterBringsOnlyTheSecond) {
  std::size_t m = b.mark();
  // Taken from "start" and not from "startAlert", which shows that the alarm does not depend on
  // the runner itself.
  UnitHandle guardUnit = b.units("start").front();
  b.enter("alarm1", guardUnit);  // too early: leaves it armed
  // An attacker in the alarm area must set nothing off; the defender who enters next does.
  b.enter("alarm", b.attackers().front());
  EXPECT_THAT(ops(b, m), LacksLine(warning("spawn")));
  b.enter("alarm", guardUnit);
  b.advance(1);
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{warning("spawn"), spawn("start2", 14),
                                               "GiveNamedUnitMoveOrder(\"startAlert\", \"alert1\")"}));
  // The first alarm has brought one of the two groups. Victory is allowed only once the second is
  // there as well.
  EXPECT_THAT(ops(b, m), LacksLine("SetWinnable(true)"));
  m = b.mark();
  // The first group has already come, so the runner's death brings just the other one. The mark
  // before it makes a repeated first warning visible.
  b.kill(runner());
  b.advance(1);
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{warning("spawn1"), spawn("start1", 14), "SetWinnable(true)"}));
  EXPECT_THAT(ops(b, m), LacksLine(warning("spawn")));
}

TEST_F(AlarmRunner, TheThirdPlayerLossBringsTheSecondGroupAtOnceWithoutAWarning) {
  std::size_t m = b.mark();
  b.enter("trap", b.attackers().front());
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{"GiveNamedUnitMoveOrder(\"startAlert\", \"alert\")"}));
  b.kill(b.attackers().front());
  b.kill(b.attackers().front());
  EXPECT_THAT(ops(b, m), LacksLine(spawn("start1", 14)));
  // No time is advanced after this third loss, so the group has to come in the same step; two
  // losses brought nothing.
  b.kill(b.attackers().front());
  EXPECT_THAT(ops(b, m),
              ContainsInOrder(Lines{spawn("start1", 14), "GiveNamedUnitMoveOrder(\"startAlert\", \"charge\")",
                                    "SetWinnable(true)"}));
  EXPECT_THAT(ops(b, m), LacksLine(warning("spawn1")));
}

// ---- campaign_ragnar_3_3 ----

TEST(RagnarSetPieces, ChapterThreeThreeHoldsItsTitanAndArmsItsTrapOnlyFromFight) {
  sim::BattleOptions o = bigGroups();
  // Two scouts on side 0 are on the field from deploy on, so the trap can be entered before the
  // fight starts.
  o.host.groups = {{.name = "[START]_Scout", .side = 0, .units = {{"Scout", 2}}, .titan = false, .area = ""}};
  sim::Battle b("campaign_ragnar_3_3", o);
  b.deploy();
  std::size_t m = b.mark();
  b.enter("trap", b.attackers().front());
  // The camera is not finished by hand in this test. The HUD unlocks at 4.3 s: fight() is refused
  // at 4.2 s, and the checks below read the trace at 4.4 s. The times in them are absolute, as
  // deploy happens at 0.
  b.advance(4.2);
  EXPECT_FALSE(b.fight());
  b.advance(0.2);
  EXPECT_THAT(timedOps(b, m),
              ContainsInOrder(Lines{at(0.5, spawn("Leader", -1)), at(4.3, "SetFightButtonEnabled(true)"),
                                    at(4.3, "GiveNamedUnitMoveOrder(\"titan\", \"move3\")"),
                                    at(4.3, "GetUnits(\"*\", \"titan\", 1)"),
                                    at(4.3, "SetCanGrowAwareness(\"titan\", false)")}));
  // The scout went into the trap before the fight and released nothing, since the area is not
  // registered yet.
  EXPECT_THAT(ops(b, m), LacksLine(spawn("start1", 15)));
  m = b.mark();
  ASSERT_TRUE(b.fight());  // the scout inside releases the trap at its registration
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{spawn("start1", 15), "SetBattleTimeoutTime(240, 0)",
                                               "SetVictoryBarType(\"ASSASSINATION\")",
                                               "GetUnits(\"*\", \"titan*\", 1)"}));
  // Reads the whole trace and not from the mark: at no point up to the start of the fight may the
  // titan's awareness be turned on.
  EXPECT_THAT(ops(b), LacksLine("SetCanGrowAwareness(\"titan\", true)"));
}

// ---- campaign_ragnar_3_5 ----

TEST(RagnarSetPieces, ChapterThreeFiveHandsItsHarmlessSidesToThePlayerAtTheThirdKill) {
  sim::BattleOptions o = bigGroups();
  // Two kinds of unit share the side-2 group, because the level looks for "ally" there by pattern
  // but takes all units of side 3.
  o.host.groups = {{.name = "[START]_Allies",
                    .side = 2,
                    .units = {{"ally", 2}, {"Peasant", 1}},
                    .titan = false,
                    .area = ""},
                   group({.name = "[START]_Rebels", .side = 3, .type = "Unit"})};
  sim::Battle b("campaign_ragnar_3_5", o);
  toFight(b, kToFight);
  std::vector<UnitHandle> allies = b.units("[START]_Allies"), rebels = b.units("[START]_Rebels");
  std::size_t m = b.mark();
  // This death also leaves two living rebels out of three, which matters for the count of calls at
  // the end.
  b.kill(rebels[0]);  // side 3: not counted
  killDefenders(b, 3);
  int peasants = 0;
  for (UnitHandle u : allies) {
    if (u.id() == "ally")
      EXPECT_TRUE(u.attacker());
    else
      peasants += u.side() == 2;
  }
  EXPECT_EQ(peasants, 1);  // not found by the pattern "ally": stays harmless on side 2
  EXPECT_TRUE(rebels[1].attacker());
  EXPECT_TRUE(rebels[2].attacker());
  // Two allies and two living rebels make four. The peasant and the dead rebel get their damage
  // back from no call.
  EXPECT_EQ(countStarting(ops(b, m), "EnableAttackDamage("), 4);
}

// ---- campaign_ragnar_2_10 ----

// The opening camera's end starts the first stage: three stones in shuffled order between 3.5 and 5.25 s
// after it, the boss at the titan's level 2 s after the last stone, its escort one group of each code.
TEST(RagnarSetPieces, ChapterTwoTenOpensEachStageWithThreeStonesAndABossWithItsEscort) {
  sim::Battle b("campaign_ragnar_2_10", bigGroups());
  toFight(b, kToFight);
  EXPECT_THAT(ops(b),
              ContainsInOrder(Lines{"SetAutoOrdersButtonEnabled(false)", "SetWinnable(false)",
                                    "SetAutoOrdersButtonEnabled(true)", "SetVictoryBarEnabled(false)"}));
  std::size_t m = b.mark();
  const double t = b.now();
  b.cameraFinished("BATTLE_START");
  // The last stone comes by 5.25 s and the boss 3 s after it, so by 8.25 s; 12 s leave room for
  // the escort.
  b.advance(12);
  std::vector<double> stones;
  std::set<std::string> places, codes;
  // A time that cannot occur, so a boss that never comes fails the comparison below.
  double boss = -1;
  for (const std::string& l : timedOps(b, m)) {
    const double when = std::stod(l);
    if (l.find("PlayVFX(\"" + kStone + "\", \"Portal_Stone_") != l.npos) {
      stones.push_back(when - t);
      // The text from the stone's name to the end of the line. Three different entries in the set
      // mean that no place was used twice.
      places.insert(l.substr(l.find("Portal_Stone_")));
    }
    if (l.find("SpawnUnitsInternal(\"unitSpawn_Boss\", true, 18,") != l.npos) boss = when - t;
    // The prefix has 31 characters up to the "1"; the 32nd is the letter of the group. The set
    // therefore keeps the letters A to D apart and ignores level and position.
    if (auto at = l.find("SpawnUnitsInternal(\"unitSpawn_1"); at != l.npos) codes.insert(l.substr(at, 32));
  }
  ASSERT_EQ(stones.size(), 3u);
  EXPECT_EQ(places.size(), 3u);
  EXPECT_GE(stones[0], 3.5 - 1e-9);
  EXPECT_LE(stones[2], 5.25 + 1e-9);
  EXPECT_NEAR(boss, stones[2] + 3, 1e-6);
  EXPECT_EQ(codes.size(), 4u);
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{"StopVFX(\"" + kStone + "\")"}));
}

// A death that leaves no defender alive clears the stage even with groups of it still due; they come
// during the next. In stage 2 each such death schedules one more Win, the first due ending the battle,
// also before the second stage's groups have come.
TEST(RagnarSetPieces, ChapterTwoTenClearsAStageAtTheFirstDeathThatLeavesNoEnemy) {
  sim::BattleOptions o;
  o.host.groups = {group({.name = "unitSpawn_Boss", .units = 1, .type = "Unit"}),
                   group({.name = "[START]_Army", .side = 2, .type = "Unit"})};
  sim::Battle b("campaign_ragnar_2_10", o);
  toFight(b, kToFight);
  b.cameraFinished("BATTLE_START");
  // The stones are drawn at random times, so the test goes forward in steps of 0.1 s until the
  // boss appears, for at most 100 * 0.1 = 10 s.
  for (int k = 0; k < 100 && b.units("unitSpawn_Boss").empty(); ++k) b.advance(0.1);
  ASSERT_EQ(b.units("unitSpawn_Boss").size(), 1u);
  UnitHandle boss = b.units("unitSpawn_Boss").front();
  std::size_t m = b.mark();
  const double t = b.now();
  b.kill(boss);  // before its escort: the first stage is cleared
  b.advance(2);
  EXPECT_EQ(countStarting(ops(b, m), "SpawnUnitsInternal(\"unitSpawn_1"),
            4);  // the escort comes all the same
  // Read after the escort has come and before anything else dies, so the differences below are due
  // to the Wins alone.
  std::size_t pending = b.state().library().pendingTimers();
  while (!b.defenders().empty()) b.kill(b.defenders().front());  // in stage 2 now: a Win due 4 s later
  const double cleared = b.now();
  EXPECT_EQ(b.state().library().pendingTimers(), pending + 1);
  b.advance(1);
  // Not a defender's death, yet it leaves the field without one again, and that is what schedules
  // the second Win.
  b.kill(b.units("[START]_Army").front());  // no defender again: one more Win
  EXPECT_EQ(b.state().library().pendingTimers(), pending + 2);
  // 1 + 2.9 = 3.9 s after the clearing, and 4.1 s after the next step. The first Win is due at 4
  // s, the second not before 5 s, so the end must come from the first.
  b.advance(2.9);
  EXPECT_FALSE(b.outcome().has_value());
  b.advance(0.2);
  expectOutcome(b, sim::Outcome::Kind::Victory);
  EXPECT_NEAR(b.now(), cleared + 4, 0.11);
  Lines calls = timedOps(b, m);
  // The boss's body is hidden 4.5 s after its death, during the second stage; the 2 + 1 + 2.9 +
  // 0.2 = 6.1 s played since then contain that moment.
  EXPECT_THAT(
      calls, ContainsInOrder(Lines{at(t + 4.5, "HideDeadUnit(unit#" + std::to_string(boss.hostId()) + ")")}));
  // The battle was won before the second stage had brought a group, so winning does not depend on
  // their arrival.
  EXPECT_EQ(countStarting(ops(b, m), "SpawnUnitsInternal(\"unitSpawn_2"), 0);
}

// The second boss comes at `Army`, right after the third stone of the second stage.
TEST(RagnarSetPieces, ChapterTwoTenBringsTheSecondBossAtTheArmysLevel) {
  sim::Battle b("campaign_ragnar_2_10", bigGroups());
  toFight(b, kToFight);
  b.cameraFinished("BATTLE_START");
  // By now the first stage has brought its boss and escort, so the kills that follow clear it with
  // nothing of it still due.
  b.advance(12);
  std::size_t m = b.mark();
  while (!b.defenders().empty()) b.kill(b.defenders().front());
  b.advance(12);
  Lines calls = ops(b, m);
  // The same group comes a second time, now at level 14 instead of the 18 of the first stage, and
  // right behind its effect.
  EXPECT_THAT(calls, ContainsInOrder(Lines{"PlayVFX(\"PA_SpawnReinforcement\", \"Spawn_Effect_Boss\")",
                                           respawn("unitSpawn_Boss", 14)}));
  EXPECT_EQ(countStarting(calls, "SpawnUnitsInternal(\"unitSpawn_2"), 4);
  // The mark lies after the first stage, so these three stones are all from the second.
  EXPECT_EQ(countStarting(calls, "PlayVFX(\"" + kStone + "\", \"Portal_Stone_"), 3);
}

// ---- campaign_ragnar_2_5_alt ----

TEST(RagnarSetPieces, ChapterTwoFiveAltSendsTheChargeWhereTheFirstSkeletonsComeAndThenThePlayersSide) {
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    sim::BattleOptions o;
    o.seed = seed;
    sim::Battle b("campaign_ragnar_2_5_alt", o);
    toFight(b, kToFight);
    EXPECT_THAT(ops(b), ContainsInOrder(Lines{"SetWinnable(false)", "SetVictoryBarEnabled(false)",
                                              "SetEnemyPlayers(2, 1)", "SetAlliedPlayers(2, 0)"}));
    std::size_t m = b.mark();
    b.cameraFinished("BATTLE_START");
    b.advance(13);
    Lines calls = ops(b, m);
    // The side is drawn at random and the test accepts either. It reads the draw from the charge
    // order; the prefix stops before the last part of the target's name, which varies.
    const bool right =
        countStarting(calls, "GiveNamedUnitMoveOrder(\"[START]_RightRagnar\", \"RightCharge_") == 1;
    const std::string first = right ? "R" : "L", second = right ? "L" : "R";
    Lines firstSpawns, secondSpawns;
    for (const std::string& l : calls) {
      // The lines keep the order of the trace, so element 0 is the earliest spawn on that side and
      // can stand for it in the comparison of order below.
      if (l.starts_with("SpawnUnitsInternal(\"unitSpawn_skeleton" + first)) firstSpawns.push_back(l);
      if (l.starts_with("SpawnUnitsInternal(\"unitSpawn_skeleton" + second)) secondSpawns.push_back(l);
    }
    EXPECT_EQ(firstSpawns.size(), 3u) << seed;
    EXPECT_EQ(secondSpawns.size(), 3u) << seed;
    EXPECT_THAT(calls, ContainsInOrder(Lines{"ShowDialog(\"talkingheads/full/Kobar\", \"Not more of them!\")",
                                             firstSpawns[0], secondSpawns[0], "ScriptPrint(\"9\")"}))
        << seed;
  }
}

TEST(RagnarSetPieces, ChapterTwoFiveAltBringsTheLeftSkeletonsAgainWheneverNoneIsLeft) {
  sim::Battle b("campaign_ragnar_2_5_alt");
  toFight(b, kToFight);
  b.cameraFinished("BATTLE_START");
  // Lets the skeletons of both sides come first, as the test above checks for the same 13 s. The
  // rounds then begin with a full field.
  b.advance(13);
  // Two rounds, as one would not tell a group that returns once from one that returns every time
  // the field is empty.
  for (int round = 0; round < 2; ++round) {
    std::size_t m = b.mark();
    while (!b.defenders().empty()) b.kill(b.defenders().front());
    b.advance(3);
    Lines calls = ops(b, m);
    EXPECT_EQ(countStarting(calls, "SpawnUnitsInternal(\"unitSpawn_skeletonL"), 3) << round;
    // The right side must not return: three spawns on the left are the whole answer to an empty
    // field.
    EXPECT_EQ(countStarting(calls, "SpawnUnitsInternal(\"unitSpawn_skeletonR"), 0) << round;
  }
  // Clearing the field twice has not won: victory is suspended from the start, and the level is
  // the one listed in kNoEndOfTheirOwn of the automatic-play test.
  EXPECT_FALSE(b.outcome().has_value());
}

}  // namespace
}  // namespace bs
