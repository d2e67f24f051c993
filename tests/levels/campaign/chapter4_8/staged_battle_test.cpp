// The staged-battle members: staging at Fight, each member's switch, its kill counts and its end.
#include "tests/levels/campaign/chapter4_8/support.hpp"

namespace bs::testing::ch48 {
namespace {

// Each test builds a map of unit groups, starts one campaign level in a simulated battle, and
// feeds it kills, zone entries and time. Units on side 2 or 3 stand staged until the level's
// trigger fires, then move to side 0 or 1, and the tests read the side before and after. A mark
// taken just before a step limits the recorded calls to those that step causes, so the mark has to
// come first. Tests that check the intro drive it by hand; the others go through toFight.
int sideOf(sim::Battle& b, UnitHandle u) { return static_cast<int>(b.host().unit(u)->side); }
// Needs both flags set. A false result therefore shows only that at least one of them has been
// cleared, not that both have.
bool staged(sim::Battle& b, UnitHandle u) {
  return b.host().unit(u)->invincible && b.host().unit(u)->noDamage;
}

TEST(StagedBattle, Campaign6b_4ArrivalChainThenStagingAndTheTitansDeathSwitches) {
  sim::BattleOptions o =
      onMap({group({.name = "start", .units = 20, .type = "startUnit"}),
             group({.name = "[START]allies", .units = 2, .side = 2, .type = "[START]alliesUnit"}),
             group({.name = "[START]raiders", .units = 2, .side = 3, .type = "[START]raidersUnit"})});
  // The hero goes into the host's own groups rather than the map's, and before the battle is
  // constructed from these options.
  o.host.groups.push_back({"[START]hero", 1, {{"UnakHero1", 1}}, false, ""});
  sim::Battle b("campaign6b_4", o);
  std::size_t mark = b.mark();
  b.deploy();
  EXPECT_THAT(ops(b, mark),
              ContainsInOrder(Calls{winnable(false), spawn("start", 7),
                                    "SetMultipleUnitSelectionButtonEnabled(false)",
                                    "SetStandGuardButtonEnabled(false)", "SetAutoOrdersButtonEnabled(false)",
                                    "SetFightButtonEnabled(false)", line("TXT_CAMPAIGN6B_4_1")}));
  // This mark stays in use across both advances below, so the chain holds every call from time 0
  // to 21.2.
  mark = b.mark();
  b.advance(21);
  // At 21 s the Fight button is still locked, as its unlock comes at 21.1, so the request must be
  // refused.
  EXPECT_FALSE(b.fight());
  Calls chain = {"5 " + warning("titan"), "6 " + spawn("startTitan", 14), "11 " + warning("moss0"),
                 "12 " + spawn("startMoss0", 7)};
  // Each warning leads its spawn by 1 s and the pairs are 1.2 s apart, so they don't interleave: k
  // = 1 warns at 12.2 and spawns at 13.2, k = 4 warns at 15.8 and spawns at 16.8.
  for (int k = 1; k <= 4; ++k) {
    const std::string t = secondsText(12 + 1.2 * k);
    chain.push_back(secondsText(11 + 1.2 * k) + " " + warning("moss" + std::to_string(k)));
    chain.push_back(t + " " + spawn("startMoss" + std::to_string(k), 7));
  }
  b.advance(0.2);
  chain.insert(chain.end(),
               {"21.1 SetMultipleUnitSelectionButtonEnabled(true)", "21.1 SetStandGuardButtonEnabled(true)",
                "21.1 SetAutoOrdersButtonEnabled(true)", "21.1 SetFightButtonEnabled(true)"});
  // The match is exact, so one extra call or a shifted time anywhere in the intro fails the test.
  EXPECT_THAT(timedOps(b, mark, 0), ElementsAreArray(chain));
  mark = b.mark();
  ASSERT_TRUE(b.fight());
  EXPECT_THAT(ops(b, mark),
              ContainsInOrder(Calls{"SetVictoryBarType(\"ASSASSINATION\")", "SetBattleTimeoutTime(300, 0)"}));
  for (UnitHandle u : b.units("[START]allies")) EXPECT_TRUE(staged(b, u));
  for (UnitHandle u : b.units("[START]raiders")) EXPECT_TRUE(staged(b, u));
  EXPECT_TRUE(b.host().unit(firstOf(b, "[START]hero"))->assassinationTarget);
  // The titan is the first unit to die, which makes it number 1 in the kill totals that k follows
  // below.
  b.kill(firstOf(b, "startTitan"));
  for (UnitHandle u : b.units("[START]allies")) {
    EXPECT_EQ(sideOf(b, u), 0);
    EXPECT_FALSE(staged(b, u));
  }
  for (UnitHandle u : b.units("[START]raiders")) EXPECT_EQ(sideOf(b, u), 1);
  // Kills 2 to 4 come before the mark, so that the fifth death overall is the one seen to bring
  // start1.
  for (int k = 2; k <= 4; ++k) b.kill(firstOf(b, "start"));
  mark = b.mark();
  b.kill(firstOf(b, "start"));
  EXPECT_THAT(ops(b, mark), ElementsAreArray(Calls{spawn("start1", 7)}));
  // Eleven more deaths bring the total to 16. The mark is set after the last one, so the two calls
  // expected next come from the wait and not from the kill itself.
  for (int k = 6; k <= 16; ++k) b.kill(firstOf(b, "start"));
  mark = b.mark();
  b.advance(6);
  EXPECT_THAT(ops(b, mark), ElementsAreArray(Calls{"HideDialog()", winnable(true)}));
  EXPECT_THAT(previewOf("campaign6b_4"),
              ElementsAreArray(Calls{"start@7", "start1@7", "startTitan@14", "startMoss0@7", "startMoss1@7",
                                     "startMoss2@7", "startMoss3@7", "startMoss4@7"}));
}

// Both halves are staged alike, so killing in one and reading the other shows that each keeps its
// own count.
TEST(StagedBattle, Campaign6c_4HalvesSwitchByTheirOwnGroupsDeaths) {
  sim::BattleOptions o = onMap({group({.name = "startLeft", .units = 4, .type = "startLeftUnit"}),
                                group({.name = "startRight", .units = 4, .type = "startRightUnit"}),
                                group({.name = "left2", .units = 1, .side = 2, .type = "left2Unit"}),
                                group({.name = "left3", .units = 1, .side = 3, .type = "left3Unit"}),
                                group({.name = "right2", .units = 1, .side = 2, .type = "right2Unit"}),
                                group({.name = "right3", .units = 1, .side = 3, .type = "right3Unit"})});
  sim::Battle b("campaign6c_4", o);
  toFight(b, kToFight);
  for (int k = 0; k < 3; ++k) b.kill(firstOf(b, "startRight"));
  EXPECT_EQ(sideOf(b, firstOf(b, "right2")), 0);
  EXPECT_EQ(sideOf(b, firstOf(b, "right3")), 1);
  // Three deaths on the right must leave the left half as it was: left2 still on side 2 and left3
  // still invincible and harmless.
  EXPECT_EQ(sideOf(b, firstOf(b, "left2")), 2);
  EXPECT_TRUE(staged(b, firstOf(b, "left3")));
  EXPECT_THAT(b.host().log(), ::testing::Contains("[Unit 'right2Unit' side:2 spawnId:'right2']"));
  // This death still enters the overall total: 4 on the right and 2 on the left make 6, leaving
  // the seventh for the marked kill.
  b.kill(firstOf(b, "startRight"));  // a fourth death in the same group changes nothing
  b.kill(firstOf(b, "startLeft"));
  b.kill(firstOf(b, "startLeft"));
  // The clock is read before the kill, so the expected times are offsets from it: the warning at 0
  // and the titan 1 s later.
  const double zero = b.now();
  const std::size_t mark = b.mark();
  b.kill(firstOf(b, "startLeft"));  // the 7th kill, and the left half's third
  b.advance(1);
  EXPECT_EQ(sideOf(b, firstOf(b, "left2")), 0);
  EXPECT_THAT(timedOps(b, mark, zero),
              ContainsInOrder(Calls{"0 " + spawn("start1", -1), "0 " + warning("titan"),
                                    "1 " + spawn("startTitan", 15)}));
}

// Two zones are tried in turn: NEW_SHAPE, which depends on who enters, and kill, which is entered
// first by an enemy2 unit and then by an attacker.
TEST(StagedBattle, Campaign6d_4NewShapeSwitchesForAnAttackerAndKillBringsTheDummies) {
  sim::BattleOptions o = onMap({group({.name = "Enemy", .units = 10, .type = "EnemyUnit"}),
                                group({.name = "allies", .units = 2, .side = 2, .type = "alliesUnit"}),
                                group({.name = "enemy2", .units = 2, .side = 3, .type = "enemy2Unit"})});
  sim::Battle b("campaign6d_4", o);
  toFight(b, kToFight);
  // Neither a defender nor a still-staged ally may set off the switch; the side is read after both
  // entries to prove it.
  b.enter("NEW_SHAPE", firstOf(b, "Enemy"));
  b.enter("NEW_SHAPE", firstOf(b, "allies"));
  EXPECT_EQ(sideOf(b, firstOf(b, "allies")), 2);
  b.enter("NEW_SHAPE", b.attackers().front());
  EXPECT_EQ(sideOf(b, firstOf(b, "allies")), 0);
  EXPECT_EQ(sideOf(b, firstOf(b, "enemy2")), 1);
  std::size_t mark = b.mark();
  b.enter("kill", firstOf(b, "enemy2"));
  const Calls calls = ops(b, mark);
  // An assertion rather than an expectation, because the lines below index four elements.
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0], spawn("dummies", 8));
  // rfind with position 0 is a starts-with test; the rest of the call is left unchecked and
  // printed on failure.
  for (std::size_t i = 1; i < 4; ++i) EXPECT_EQ(calls[i].rfind("KillUnit(", 0), 0u) << calls[i];
  mark = b.mark();
  b.enter("kill", b.attackers().front());  // never disarmed: asks again, finds no dummy alive
  EXPECT_THAT(ops(b, mark), ElementsAreArray(Calls{spawn("dummies", 8)}));
  EXPECT_TRUE(b.units("dummies").empty());
  // With the three dummies counted, k = 4 to 14 brings the total to 14 and the battle must still
  // be open. The next kill is the fifteenth, and it also uses up the twelve units of Enemy and
  // enemy2.
  for (int k = 4; k < 15; ++k) b.kill(b.defenders().front());  // three dummies counted already
  EXPECT_FALSE(b.outcome().has_value());
  b.kill(b.defenders().front());
  // The outcome is read only after a further 3 s, so the win need not be immediate.
  b.advance(3);
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->reason, "Win");
  EXPECT_THAT(previewOf("campaign6d_4"), ElementsAreArray(Calls{"Enemy@8", "enemy2@8", "dummies@8"}));
}

TEST(StagedBattle, Campaign6e_4LosesAtTheThirdAllyDeathOnAnySide) {
  sim::BattleOptions o = onMap({group({.name = "Ally", .units = 5, .side = 2, .type = "AllyUnit"}),
                                group({.name = "skeleton", .units = 10, .type = "skeletonUnit"})});
  sim::Battle b("campaign6e_4", o);
  b.deploy();
  // No time passes between deploy and the camera's end, so the expected times count from 0 for
  // both.
  const std::size_t mark = b.mark();
  b.cameraFinished("CAMERA_INTRO*");
  b.advance(7);
  EXPECT_THAT(timedOps(b, mark, 0),
              ElementsAreArray(Calls{
                  "5 HideDialog()", "5 " + warning("lefttrap"), "5 " + warning("righttrap"),
                  "5 " + warning("middletrap"), "5 " + warning("backtrap"), "6 " + spawn("start1", 8),
                  "7 SetAutoOrdersButtonEnabled(true)", "7 SetFightButtonEnabled(true)",
                  "7 SetMultipleUnitSelectionButtonEnabled(true)", "7 SetStandGuardButtonEnabled(true)"}));
  ASSERT_TRUE(b.fight());
  // This ally dies while still on side 2. Two more die after the switch to side 0, so the loss at
  // 1 + 2 = 3 shows that the count carries over the change of side.
  b.kill(firstOf(b, "Ally"));
  for (int k = 0; k < 4; ++k) b.kill(firstOf(b, "skeleton"));  // the 4th kill switches: Ally to side 0
  EXPECT_EQ(sideOf(b, firstOf(b, "Ally")), 0);
  b.kill(firstOf(b, "Ally"));
  EXPECT_FALSE(b.outcome().has_value());
  b.kill(firstOf(b, "Ally"));
  // Read without advancing the clock: the loss must be set by the death itself.
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->reason, "Lose");
}

TEST(StagedBattle, Campaign8a_4AnyEntryMakesItWinnableButOnlyAnAttackerSwitches) {
  sim::BattleOptions o =
      onMap({group({.name = "Enemy", .units = 6, .type = "EnemyUnit"}),
             group({.name = "[START]allies", .units = 1, .side = 2, .type = "[START]alliesUnit"}),
             group({.name = "[START]raiders", .units = 1, .side = 3, .type = "[START]raidersUnit"})});
  sim::Battle b("campaign8a_4", o);
  toFight(b, kToFight);
  EXPECT_FALSE(b.host().winnable());
  // A defender's entry separates the two effects: winnable turns true while the allies stay on
  // side 2, and the attacker's entry then moves them.
  b.enter("NEW_SHAPE", firstOf(b, "Enemy"));
  EXPECT_TRUE(b.host().winnable());
  EXPECT_EQ(sideOf(b, firstOf(b, "[START]allies")), 2);
  b.enter("NEW_SHAPE", b.attackers().front());
  EXPECT_EQ(sideOf(b, firstOf(b, "[START]allies")), 0);
  EXPECT_EQ(sideOf(b, firstOf(b, "[START]raiders")), 1);
  // Four deaths fall before the mark, so the circle is tied to the fifth. One of the six Enemy
  // units is left alive while the 15 s run out.
  for (int k = 0; k < 4; ++k) b.kill(firstOf(b, "Enemy"));
  const double zero = b.now();
  const std::size_t mark = b.mark();
  b.kill(firstOf(b, "Enemy"));
  b.advance(15);
  EXPECT_THAT(timedOps(b, mark, zero), ElementsAreArray(Calls{"0 AddTargetCircleWithArrow(\"highlight1\")",
                                                              "15 ClearTargetCircles()"}));
  EXPECT_THAT(previewOf("campaign8a_4"), ElementsAreArray(Calls{"Enemy@18", "Enemy1@18", "extra@18"}));
}

}  // namespace
}  // namespace bs::testing::ch48
