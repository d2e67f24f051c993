// The titan ladder's set pieces: portal arrivals, the capture circle, the withdrawing titan, waves
// under the WAVES bar, the patrol route, the portal factions, the fleeing leader and the death counters.
#include "tests/levels/skirmish/titan_ladder_support.hpp"

namespace bs::testing::skirmish {
namespace {

using ::testing::ElementsAreArray;

// The suite's test body is in titan_ladder_test.cpp, so both files must be linked into one
// program. In titangrind_5a each portal round runs alike: stones light up, warnings follow after 2
// s, the wave lands 1 s later as the stones go out, and the next round starts 6 s after that. With
// the trap sprung at 0, the checks fall at 2.05, 3.05 and 9.05 s. Entering the trap again later
// brings nothing. In titangrind_6c each circle queues its own clearing about 10 s ahead, hence two
// clearings.
INSTANTIATE_TEST_SUITE_P(
    SetPieces, TitanLadderTimeline,
    ::testing::Values(
        TimelineCase{
            "titangrind_5a",
            {{.enterBy = 1, .enter = "trap", .ops = {}},
             {.enter = "trap", .ops = {stones("glowright")}},
             {.wait = 2.05, .ops = warnings({"right", "right1"})},
             {.wait = 1, .ops = {spawn("militia1", 11), spawn("archer1", 11), stonesOff("glowright")}},
             {.wait = 6, .ops = {stones("glowleft")}},
             {.wait = 2, .ops = warnings({"left", "left1"})},
             {.wait = 1, .ops = {spawn("militia2", 11), spawn("archer2", 11), stonesOff("glowleft")}},
             {.wait = 6, .ops = {stones("glowright")}},
             {.wait = 2, .ops = warnings({"right", "right1"})},
             {.wait = 1, .ops = {spawn("militia3", 11), spawn("unak", 11), stonesOff("glowright")}},
             {.wait = 6, .ops = {stones("glowleft")}},
             {.wait = 2, .ops = warnings({"left", "left1"})},
             {.wait = 1, .ops = {spawn("ragnar", 11), spawn("titan", 22), stonesOff("glowleft")}},
             {.enter = "trap", .wait = 30, .ops = {}},
             {.killTo = 9, .ops = {}},
             {.killTo = 10, .ops = {"SetWinnable(true)"}}}},
        TimelineCase{"titangrind_5b",
                     {{.enter = "Capture1", .ops = {spawn("pikeman", 11)}},
                      {.enter = "Capture1", .ops = {}},
                      {.killTo = 1, .ops = {spawn("militia1", 11)}},
                      {.killTo = 2, .ops = {spawn("unak", 11), spawn("ragnar", 11)}},
                      {.killTo = 3, .ops = {spawn("archer", 11)}},
                      {.killTo = 4, .ops = {}},
                      {.killTo = 5, .ops = warnings({"titanentry"})},
                      {.wait = 1.05, .ops = {spawn("titan", 22)}},
                      {.killTo = 9, .ops = {}},
                      {.killTo = 10, .ops = {"SetWinnable(true)"}}}},
        TimelineCase{"titangrind_5c",
                     {{.wait = 0.25, .ops = warnings({"spawn", "spawn1", "spawn2"})},
                      {.wait = 1, .ops = {spawn("pikeman", 11), spawn("ragnar", 11)}},
                      {.enterBy = 1, .enter = "trap", .ops = {}},
                      {.enter = "trap", .ops = {spawn("militia", 11), warning("spawn3")}},
                      {.wait = 0.15, .ops = {"SetCanGrowAwareness(\"titan\", true)"}},
                      {.wait = 1, .ops = {spawn("unak", 11)}},
                      {.killTo = 9, .ops = {}},
                      {.killTo = 10, .ops = {"SetWinnable(true)"}}}},
        TimelineCase{"titangrind_6a",
                     {{.killTo = 1, .ops = {}},
                      {.killTo = 2, .ops = warnings({"left1", "left2"})},
                      {.wait = 1, .ops = {spawn("militia", 15), spawn("archer", 17)}},
                      {.killTo = 3, .ops = {fill(0.2)}},
                      {.killTo = 4, .ops = warnings({"right1", "right2"})},
                      {.wait = 1, .ops = {spawn("militiar", 15), spawn("archerr", 17)}},
                      {.killTo = 5, .ops = {fill(0.4)}},
                      {.killTo = 6, .ops = warnings({"left", "right"})},
                      {.wait = 1, .ops = {spawn("mossmane", 17)}},
                      {.killTo = 7, .ops = {fill(0.6)}},
                      {.killTo = 8, .ops = {}},
                      {.wait = 0.55, .ops = {respawn("skeleton", 15)}},
                      {.wait = 2.5, .ops = warnings({"left"})},
                      {.wait = 1, .ops = {spawn("titan", 30)}},
                      {.killTo = 9, .ops = {fill(0.8)}},
                      {.killTo = 11, .ops = {}},
                      {.killTo = 12, .ops = {"SetWinnable(true)", fill(1)}}}},
        TimelineCase{"titangrind_6c",
                     {{.enter = "patrol", .ops = {spawn("militia", 15)}},
                      {.enter = "patrol", .ops = {}},
                      {.enter = "patrol1", .ops = {spawn("mossmane", 17)}},
                      {.enter = "patrol2", .ops = {spawn("archer", 17)}},
                      {.enterBy = 1, .enter = "exit", .ops = {}},
                      {.enter = "exit", .ops = {respawn("skeleton", 15)}},
                      {.wait = 1.05, .ops = warnings({"titan"})},
                      {.wait = 1, .ops = {spawn("titan", 30)}},
                      {.killTo = 3, .ops = {"AddTargetCircleWithArrow(\"circle\")"}},
                      {.wait = 4, .ops = {}},
                      {.killTo = 6, .ops = {"AddTargetCircleWithArrow(\"circle1\")"}},
                      // The clearing queued at kill 3 takes the circle of kill 6 with it.
                      {.wait = 6.5, .ops = {"ClearTargetCircles()"}},
                      {.wait = 4, .ops = {"ClearTargetCircles()"}},
                      {.killTo = 11, .ops = {}},
                      {.killTo = 12, .ops = {"SetWinnable(true)"}}}},
        TimelineCase{"titangrind_7c",
                     {{.enter = "trap", .ops = {stones("portal")}},
                      {.wait = 2.05, .ops = warnings({"portal1", "portal2"})},
                      {.wait = 1, .ops = {spawn("archer1", 17), stonesOff("portal")}},
                      {.wait = 2, .ops = {spawn("militia", 17)}},
                      {.killTo = 4, .ops = {}},
                      {.killTo = 5, .ops = {stones("portal"), fill(0.3)}},
                      {.wait = 2.05, .ops = warnings({"portalleft"})},
                      {.wait = 1, .ops = {spawn("ragnar", 17), stonesOff("portal")}},
                      {.killTo = 6, .ops = {stones("portal"), fill(0.4)}},
                      {.wait = 2.05, .ops = warnings({"portalright"})},
                      {.wait = 1, .ops = {spawn("mossmane", 17), stonesOff("portal")}},
                      {.killTo = 7, .ops = {}},
                      {.killTo = 8, .ops = {stones("portal"), fill(0.6)}},
                      {.wait = 2.05, .ops = warnings({"portalleft"})},
                      {.wait = 1, .ops = {spawn("elithen", 17), stonesOff("portal")}},
                      {.killTo = 9, .ops = {stones("portal"), fill(0.7)}},
                      {.wait = 2.05, .ops = warnings({"portalright"})},
                      {.wait = 1, .ops = {spawn("unak", 17), stonesOff("portal")}},
                      {.killTo = 10, .ops = {}},
                      {.killTo = 11, .ops = {stones("portal"), fill(0.8)}},
                      {.wait = 2.05, .ops = warnings({"titan"})},
                      {.wait = 1, .ops = {spawn("titan", 34), stonesOff("portal")}},
                      {.killTo = 12, .ops = {}},
                      {.killTo = 13, .ops = {"SetWinnable(true)", fill(1)}}}}),
    [](const auto& info) { return info.param.level; });

// The titan is ordered away and held at once; the trap gives back its awareness, never its stand guard.
TEST(TitanLadderSetPieces, Tier5cTitanWithdrawsAndKeepsItsStandGuard) {
  // This level has no row in the member table because its start operations name the titan by
  // reference, so preview and deploy are pinned here.
  EXPECT_THAT(previewOf("titangrind_5c"), ElementsAreArray({"titan@22", "unak@11", "archer@11", "militia@11",
                                                            "pikeman@11", "ragnar@11"}));
  sim::Battle b("titangrind_5c", ladderMap());
  b.deploy();
  // The explicit std::string gives all elements of the braced list one type. Mixed with spawn(), a
  // bare literal would keep ElementsAreArray from deducing the element type, and the line would
  // not compile.
  EXPECT_THAT(ops(b), ElementsAreArray({std::string("QueueVFX(\"PA_SpawnReinforcement\")"),
                                        spawn("titan", 22), std::string("SetWinnable(false)")}));
  const std::size_t m = b.mark();
  ASSERT_TRUE(b.fight());
  // The titan is looked up after the fight has begun, since units are recreated at the battle
  // start and a handle from deploy would not match the reference in the recorded operation.
  const UnitHandle titan = b.units("titan").front();
  // The order matters: the move order goes out first, then the titan is put on guard and made
  // unaware, and only afterwards do the archers arrive and the clock start.
  EXPECT_THAT(ops(b, m), ElementsAreArray({std::string("GiveNamedUnitMoveOrder(\"titan\", \"retreat\")"),
                                           "SetUnitStandGuard(" + ref(titan) + ", true)",
                                           std::string("SetCanGrowAwareness(\"titan\", false)"),
                                           spawn("archer", 11), kClock}));
  b.enter("trap", b.attackers().front());
  // A minute leaves ample time for the steps behind the trap, among them the return of awareness,
  // which the timeline shows within 0.15 s. Stand guard must still be set after all of them.
  b.advance(60);
  EXPECT_TRUE(b.host().unit(titan)->standGuard);
}

// Marked at deploy, marked again on the recreated units at the battle start, then sent to its holds.
TEST(TitanLadderSetPieces, Tier6bLeaderIsMarkedAndMovesOnAtTheFourthAndSixthDeath) {
  EXPECT_THAT(previewOf("titangrind_6b"), ElementsAreArray({"Leader@30", "skeleton@15", "archer@17",
                                                            "mossmane@17", "elithen@15", "militia@15"}));
  sim::Battle b("titangrind_6b", ladderMap());
  b.deploy();
  // Valid for the deploy list only. The battle start creates a new leader, and for that reason the
  // target is marked a second time below.
  const UnitHandle atDeploy = b.units("Leader").front();
  EXPECT_THAT(ops(b),
              ElementsAreArray({spawn("Leader", 30), spawn("skeleton", 15), spawn("archer", 17),
                                spawn("mossmane", 17), spawn("elithen", 15), spawn("militia", 15),
                                std::string("SetWinnable(false)"), "IntroCamFrameUnit(" + ref(atDeploy) + ")",
                                "AddAssassinationTarget(" + ref(atDeploy) + ")"}));
  std::size_t m = b.mark();
  ASSERT_TRUE(b.fight());
  const UnitHandle leader = b.units("Leader").front();
  // The guard and awareness lines follow every move order of the leader, at the start and at both
  // later moves, so they are built once from the handle of the fighting unit.
  const std::string guard = "SetUnitStandGuard(" + ref(leader) + ", true)";
  const std::string calm = "SetCanGrowAwareness(\"Leader\", false)";
  EXPECT_THAT(ops(b, m), ElementsAreArray({std::string("SetVictoryBarType(\"ASSASSINATION\")"),
                                           "AddAssassinationTarget(" + ref(leader) + ")",
                                           std::string("GiveNamedUnitMoveOrder(\"Leader\", \"point1\")"),
                                           guard, calm, kClock}));
  // Kills the first defender that is not the leader and returns at once, so each call is exactly
  // one death. The list is fetched again on the next call; with only the leader left, nothing
  // happens.
  auto killOther = [&] {
    for (UnitHandle u : b.defenders())
      if (!(u == leader)) return b.kill(u);
  };
  // Three deaths pass before the mark, so the move to point2 is tied to the fourth alone.
  for (int k = 0; k < 3; ++k) killOther();
  m = b.mark();
  killOther();
  EXPECT_THAT(ops(b, m),
              ElementsAreArray({std::string("GiveNamedUnitMoveOrder(\"Leader\", \"point2\")"), guard, calm}));
  // The fifth death lies between the two moves and before the next mark, so it is not compared
  // with anything.
  killOther();
  m = b.mark();
  killOther();
  // At 4.9 s after the sixth death the leader must still be unaware. The further 0.2 s cross the 5
  // s at which awareness returns, which pins the delay from both sides.
  b.advance(4.9);
  EXPECT_THAT(ops(b, m),
              ElementsAreArray({std::string("GiveNamedUnitMoveOrder(\"Leader\", \"point3\")"), guard, calm}));
  m = b.mark();
  b.advance(0.2);
  EXPECT_THAT(ops(b, m), ElementsAreArray({"SetCanGrowAwareness(\"Leader\", true)"}));
  EXPECT_FALSE(b.outcome().has_value());
}

// The leader's death wins half a second later, even as the fourth death, which then moves nobody.
TEST(TitanLadderSetPieces, Tier6bLeadersDeathWinsHalfASecondLater) {
  sim::Battle b("titangrind_6b", ladderMap());
  b.deploy();
  ASSERT_TRUE(b.fight());
  const UnitHandle leader = b.units("Leader").front();
  // Three other deaths come first so that the leader's own is the fourth, the one that would
  // otherwise send it to point2.
  for (int k = 0; k < 3; ++k)
    for (UnitHandle u : b.defenders())
      if (!(u == leader)) {
        // Leaving the inner loop after one kill makes each round a single death and avoids walking
        // on through a list that is out of date.
        b.kill(u);
        break;
      }
  const std::size_t m = b.mark();
  b.kill(leader);
  // 0.4 s and then 0.2 s more enclose the half second between the leader's death and the win.
  b.advance(0.4);
  EXPECT_FALSE(b.outcome().has_value());
  b.advance(0.2);
  // Win() is the only operation since the mark. A move order, stand guard or awareness line would
  // show that the fourth death still tried to move the leader.
  EXPECT_THAT(ops(b, m), ElementsAreArray({"Win()"}));
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->reason, "Win");
}

// Clearing everyone else never wins: a living leader loses the battle at 300 s.
TEST(TitanLadderSetPieces, Tier6bIsLostAtTheClockWhileTheLeaderLives) {
  sim::Battle b("titangrind_6b", ladderMap());
  b.deploy();
  ASSERT_TRUE(b.fight());
  const UnitHandle leader = b.units("Leader").front();
  // Runs until the leader is the only defender. This ends because all groups of this level are on
  // the field from deploy and no wave refills it.
  while (b.defenders().size() > 1)
    for (UnitHandle u : b.defenders())
      if (!(u == leader)) {
        b.kill(u);
        break;
      }
  // Together with the 2 s below this crosses the limit of 300 s. The battle is still open at 299 s
  // although everyone but the leader is dead.
  b.advance(299);
  EXPECT_FALSE(b.outcome().has_value());
  b.advance(2);
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->reason, "Lose");
}

// Each group counter acts once: the first death among "left" and among "right", the third among
// "back"; the kill counter takes every enemy death, the arrivals' included.
TEST(TitanLadderSetPieces, Tier7bCountsDeathsPerGroup) {
  sim::Battle b("titangrind_7b", ladderMap());
  b.deploy();
  ASSERT_TRUE(b.fight());
  // The running total of enemy deaths, kept in step with the level's own kill counter so that the
  // last part can stop exactly one short of the threshold.
  int killed = 0;
  // All kills of this test go through here, so that the total stays true. The named group must
  // still have a living unit, as front() is taken without a check.
  auto killIn = [&](const std::string& group) {
    b.kill(b.units(group).front());
    ++killed;
  };
  // One row per flank: the group whose first death counts, the two places that are warned, and the
  // two groups that arrive there.
  const struct {
    std::string group, warnAt, warnAt2, first, second;
  } sides[] = {{"left", "left1", "left2", "ragnar", "mossmane"},
               {"right", "right1", "right2", "elithen", "unak"}};
  for (const auto& s : sides) {
    std::size_t m = b.mark();
    killIn(s.group);
    // The warnings come with the death itself, while the two groups follow about a second later.
    EXPECT_THAT(ops(b, m), ElementsAreArray(warnings({s.warnAt, s.warnAt2})));
    m = b.mark();
    b.advance(1.05);
    EXPECT_THAT(ops(b, m), ElementsAreArray({spawn(s.first, 17), spawn(s.second, 17)}));
    m = b.mark();
    // A second death in the same group. The 2 s wait is longer than the delay of the first
    // arrival, so a counter that acted twice would be seen.
    killIn(s.group);
    b.advance(2);
    EXPECT_TRUE(ops(b, m).empty());
  }
  // Both flanks have now cost two deaths each, so the total is 4. The first two deaths in "back"
  // must stay silent, and the third warns of the titan.
  std::size_t m = b.mark();
  killIn("back");
  killIn("back");
  EXPECT_TRUE(ops(b, m).empty());
  killIn("back");
  EXPECT_THAT(ops(b, m), ElementsAreArray({warning("titan")}));
  m = b.mark();
  b.advance(1.05);
  EXPECT_THAT(ops(b, m), ElementsAreArray({spawn("titan", 34)}));
  // Seven are dead by now: two on the left, two on the right and three in the back. Five kills
  // among the arrived "ragnar" group bring the total to 12 without any operation, and one in
  // "unak" makes it 13 and allows the win. It shows that deaths from different groups, late
  // arrivals among them, share one count.
  m = b.mark();
  while (killed < 12) killIn("ragnar");
  EXPECT_TRUE(ops(b, m).empty());
  killIn("unak");
  EXPECT_THAT(ops(b, m), ElementsAreArray({"SetWinnable(true)"}));
}

}  // namespace
}  // namespace bs::testing::skirmish
