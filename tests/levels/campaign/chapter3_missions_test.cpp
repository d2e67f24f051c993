// Chapter 3's story missions: the loss-zone defences, the escort hold, the wave-bar defences and the
// run missions, each on its main path and the edge cases that decide its outcome.
#include <gtest/gtest.h>

#include "tests/levels/campaign/campaign_support.hpp"

namespace bs {
namespace {

using ::bs::testing::ContainsInOrder;
using ::bs::testing::LacksLine;
using campaign_test::Lines;
using campaign_test::ops;
using campaign_test::opsStarting;

// winAt is the number of kills that wins. waves is compared exactly, so the empty list for
// campaign3a_4 asserts that nothing spawns in that time.
struct DefenceCase {
  const char* level;
  double fightAt;  // the deploy phase's unlock (0: no lock)
  int winAt;
  Lines waves;  // what the battle's first 50 s spawn
};

const DefenceCase kDefences[] = {
    {"campaign3a_2", 11.5, 7, {R"(SpawnUnitsInternal("wave1", false, 1, 0, true))"}},
    {"campaign3a_4", 11.5, 7, {}},
    {"campaign3b_4",
     0,
     8,
     {R"(SpawnUnitsInternal("wave1", false, 1, 0, true))",
      R"(SpawnUnitsInternal("wave2", false, 1, 0, true))",
      R"(SpawnUnitsInternal("wave3", false, 2, 0, true))",
      R"(SpawnUnitsInternal("wave4", false, 1, 0, true))",
      R"(SpawnUnitsInternal("Titan", false, 4, 0, true))"}},
    {"campaign3b_4_improved",
     0,
     8,
     {R"(SpawnUnitsInternal("wave1", false, 1, 0, true))",
      R"(SpawnUnitsInternal("wave2", false, 1, 0, true))",
      R"(SpawnUnitsInternal("wave3", false, 2, 0, true))",
      R"(SpawnUnitsInternal("wave4", false, 1, 0, true))",
      R"(SpawnUnitsInternal("Titan", false, 4, 0, true))"}},
};

class LossZoneDefences : public ::testing::TestWithParam<DefenceCase> {};

// The attacker goes in first to prove that the area reacts to the side of the unit and not to just
// anyone entering. The same entry by an "Enemy" unit then ends the battle at once, with no time
// advanced in between.
TEST_P(LossZoneDefences, AnEnemyInTheVillageLoses) {
  const DefenceCase& c = GetParam();
  sim::Battle b(c.level);
  b.deploy();
  b.runUntil(c.fightAt);
  ASSERT_TRUE(b.fight());
  const std::size_t mark = b.mark();
  b.enter("loss", b.attackers().front());  // the player's units do nothing there
  EXPECT_FALSE(b.outcome());
  b.enter("loss", b.units("Enemy").front());
  ASSERT_TRUE(b.outcome());
  EXPECT_EQ(b.outcome()->reason, "Lose");
  // The guard's line has to be recorded before the loss, and the four levels share the same text
  // id. The count after it makes sure the defeat is issued a single time.
  EXPECT_THAT(ops(b, mark), ContainsInOrder(Lines{
                                R"(ShowDialog("talkingheads/full/guard", "TXT_MISSION3A_2_4"))", "Lose()"}));
  EXPECT_EQ(opsStarting(b, "Lose()", mark).size(), 1u);
}

TEST_P(LossZoneDefences, KillsWinAndWavesFollowTheirChain) {
  const DefenceCase& c = GetParam();
  sim::BattleOptions o;
  // Ten units cover the highest winAt, 8, with two to spare, so the kill loop cannot run out of
  // targets and the win must come from the count and not from an empty field.
  o.host.groups = {{.name = "Enemy", .side = 1, .units = {{"Enemy", 10}}, .titan = false, .area = ""}};
  sim::Battle b(c.level, o);
  b.deploy();
  b.runUntil(c.fightAt);
  ASSERT_TRUE(b.fight());
  const std::size_t mark = b.mark();
  // The waves run out their 50 s before the first kill, so the spawns compared next owe nothing to
  // kills. The loop's first check also shows that time alone decides nothing.
  b.advance(50);
  EXPECT_EQ(opsStarting(b, "SpawnUnitsInternal", mark), c.waves);
  // The outcome is checked before each kill, which pins the exact threshold: with winAt 7 the
  // battle is still open after six kills and won after the seventh.
  for (int i = 0; i < c.winAt; ++i) {
    EXPECT_FALSE(b.outcome());
    b.kill(b.units("Enemy").front());
  }
  ASSERT_TRUE(b.outcome());
  EXPECT_EQ(b.outcome()->reason, "Win");
}

INSTANTIATE_TEST_SUITE_P(Chapter3, LossZoneDefences, ::testing::ValuesIn(kDefences),
                         [](const auto& info) { return std::string(info.param.level); });

// The two flank areas share one dialog line, so entering the second must not repeat it. The march
// times count from fight(), and 46 s stops just after the third order, before a fourth could come
// at 50 s.
TEST(Campaign3a_2, TheFlankLineComesOnceAndTheMarchRepeats) {
  sim::Battle b("campaign3a_2");
  b.deploy();
  b.runUntil(11.5);
  ASSERT_TRUE(b.fight());
  const std::size_t mark = b.mark();
  b.enter("flankLeft", b.units("Enemy").front());
  b.enter("flankRight", b.units("Enemy").back());
  b.advance(46);
  EXPECT_EQ(opsStarting(b, R"(ShowDialog("talkingheads/full/guard", "TXT_MISSION3A_2_3"))", mark).size(), 1u);
  EXPECT_EQ(opsStarting(b, R"(GiveNamedUnitMoveOrder("Enemy", "loss"))", mark).size(), 3u);  // 35, 40, 45 s
}

TEST(Campaign3b_2, TheColumnAtTheGoalLosesUnlessThePlayerGotThereFirst) {
  // A fresh battle for each order of arrival, since reaching "finish" changes what the next
  // arrival there means.
  for (bool playerFirst : {false, true}) {
    sim::Battle b("campaign3b_2");
    b.deploy();
    ASSERT_TRUE(b.fight());
    b.advance(6);
    EXPECT_THAT(ops(b), ContainsInOrder(Lines{R"(GiveNamedUnitMoveOrder("reinforce", "finish"))"}));
    if (playerFirst) b.enter("finish", b.attackers().front());
    // The same entry in both runs: it loses the battle if the column is first, but after a
    // player's unit has been there it leaves the battle open and winnable.
    b.enter("finish", b.units("reinforce").front());
    if (playerFirst) {
      EXPECT_FALSE(b.outcome());
      EXPECT_THAT(
          ops(b),
          ContainsInOrder(Lines{
              R"(ShowDialogInPosition("talkingheads/full/soldier", "TXT_CAMPAIGN11_1_DEFEND", "BOTTOM_LEFT"))",
              "SetVictoryBarEnabled(true)", "SetWinnable(true)"}));
    } else {
      ASSERT_TRUE(b.outcome());
      EXPECT_EQ(b.outcome()->reason, "Lose");
    }
  }
}

// Only losses from "reinforce" count here. One "Enemy" and one "reinforce" death make two kills in
// total yet leave the battle not winnable; the second "reinforce" death changes that without any
// time passing.
TEST(Campaign3b_2, TheSecondColumnLossMakesTheBattleWinnable) {
  sim::Battle b("campaign3b_2");
  b.deploy();
  ASSERT_TRUE(b.fight());
  const std::size_t mark = b.mark();
  b.kill(b.units("Enemy").front());
  b.kill(b.units("reinforce").front());
  EXPECT_THAT(ops(b, mark), LacksLine("SetWinnable(true)"));
  b.kill(b.units("reinforce").front());
  EXPECT_THAT(ops(b, mark), ContainsInOrder(Lines{"SetWinnable(true)"}));
}

TEST(WaveBarDefences, EveryKillFillsTheBarAndTheLastRestoresVictoryLater) {
  // fills holds the bar value after each kill as text, because it is compared with recorded calls:
  // write "1", not "1.0". winnerAfter is the wait in seconds between the last kill and the battle
  // becoming winnable.
  struct Case {
    const char* level;
    double unlock;
    Lines fills;
    double winnerAfter;
  };
  // campaign3d_2 rises by an even 0.1 over ten kills. campaign3d_4 takes twelve kills in uneven
  // steps, such as 0.1, 0.15, 0.25, so its values cannot be worked out from the kill count alone.
  const Case cases[] = {
      {"campaign3d_2", 7.2, {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1"}, 5},
      {"campaign3d_4",
       8.2,
       {"0.1", "0.15", "0.25", "0.3", "0.4", "0.5", "0.55", "0.6", "0.75", "0.85", "0.9", "1"},
       6},
  };
  for (const Case& c : cases) {
    sim::Battle b(c.level);
    b.deploy();
    // Brackets the unlock time: for campaign3d_2 fight() must be refused at 7.19 s and accepted at
    // 7.2 s. The refused call must not spoil the later one.
    b.runUntil(c.unlock - 0.01);
    EXPECT_FALSE(b.fight()) << c.level;
    b.runUntil(c.unlock);
    ASSERT_TRUE(b.fight()) << c.level;
    EXPECT_THAT(ops(b), ContainsInOrder(Lines{R"(SetVictoryBarType("WAVES"))", "AddVictoryBarMarker(0.25)",
                                              "AddVictoryBarMarker(1)"}));
    b.advance(60);  // every wave of the level has come by then
    const std::size_t mark = b.mark();
    Lines expected;
    for (const std::string& f : c.fills) expected.push_back("SetVictoryBarFill(" + f + ")");
    for (std::size_t i = 0; i < c.fills.size(); ++i) {
      if (b.defenders().empty()) b.host().placeUnit("X", "extra", 1, false, "");
      b.kill(b.defenders().front());
    }
    EXPECT_EQ(opsStarting(b, "SetVictoryBarFill", mark), expected) << c.level;
    // Checked before time moves on: the full bar alone does not make the battle winnable, the
    // delay after it does.
    EXPECT_THAT(ops(b, mark), LacksLine("SetWinnable(true)"));
    b.advance(c.winnerAfter);
    EXPECT_THAT(ops(b, mark), ContainsInOrder(Lines{"SetWinnable(true)"})) << c.level;
  }
}

TEST(Campaign3e_6, TheWinAreaOpensAtTheTwelfthKill) {
  sim::BattleOptions o;
  // Fourteen units leave two alive after the twelfth kill, so the win cannot come from wiping out
  // the group.
  o.host.groups = {{.name = "Enemy", .side = 1, .units = {{"Enemy", 14}}, .titan = false, .area = ""}};
  sim::Battle b("campaign3e_6", o);
  b.deploy();
  b.runUntil(9);
  ASSERT_TRUE(b.fight());
  const UnitHandle runner = b.attackers().front();
  for (int i = 0; i < 11; ++i) b.kill(b.units("Enemy").front());
  // Entering after eleven kills must not win. The runner never enters again, so the twelfth kill
  // itself has to notice who is already inside.
  b.enter("win", runner);
  EXPECT_FALSE(b.outcome());
  b.kill(b.units("Enemy").front());  // the runner already waits inside "win"
  ASSERT_TRUE(b.outcome());
  EXPECT_EQ(b.outcome()->reason, "Win");
}

TEST(Campaign3e_6, TheClockLosesAtThreeMinutes) {
  sim::Battle b("campaign3e_6");
  b.deploy();
  b.runUntil(9);
  ASSERT_TRUE(b.fight());
  // One second past the 180 s limit, with no kills and nobody sent to "win", so the clock is the
  // only thing the test uses to end the battle.
  b.advance(181);
  ASSERT_TRUE(b.outcome());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Defeat);
}

// Area 3 is entered before area 1, and the spawns must follow that order, not the numbering.
// Leaving and re-entering "firetrap1" must add nothing, which the exact two-line list proves. The
// 2 s give delayed spawns time to appear.
TEST(Campaign3e_4, GateAreasReleaseTheirPortalWavesOnceInAnyOrder) {
  sim::Battle b("campaign3e_4");
  b.deploy();
  b.runUntil(7.2);
  ASSERT_TRUE(b.fight());
  const std::size_t mark = b.mark();
  const UnitHandle u = b.attackers().front();
  b.enter("firetrap3", u);
  b.enter("firetrap1", u);
  b.leave("firetrap1", u);
  b.enter("firetrap1", u);
  b.advance(2);
  EXPECT_EQ(opsStarting(b, "SpawnUnitsInternal", mark),
            (Lines{R"(SpawnUnitsInternal("start3", false, 4, 0, true))",
                   R"(SpawnUnitsInternal("start1", false, 4, 0, true))"}));
}

TEST(Campaign3e_1, TheFifthDeathWinsWhileReinforcementsLive) {
  sim::BattleOptions o;
  // Four starting units cannot supply five deaths, so the last four kills must include at least
  // one unit from another group.
  o.host.groups = {{.name = "start", .side = 1, .units = {{"S", 4}}, .titan = false, .area = ""}};
  sim::Battle b("campaign3e_1", o);
  b.deploy();
  EXPECT_THAT(ops(b), ContainsInOrder(Lines{R"(SpawnUnitsInternal("start", false, 3, 0, true))"}));
  ASSERT_TRUE(b.fight());
  b.kill(b.units("start").front());
  b.advance(1);
  EXPECT_THAT(ops(b), ContainsInOrder(Lines{R"(PlayVFX("PA_SpawnReinforcement", "spawnFX2"))",
                                            R"(SpawnUnitsInternal("spawn1", false, 1, 0, true))"}));
  // With the kill above this makes 1 + 4 = 5 deaths, taken from whichever defenders come first.
  // "spawn1" still having units afterwards shows that the count wins, not an empty field.
  for (int i = 0; i < 4; ++i) b.kill(b.defenders().front());
  ASSERT_TRUE(b.outcome());
  EXPECT_EQ(b.outcome()->reason, "Win");
  EXPECT_FALSE(b.units("spawn1").empty());
}

// The two deaths are a second apart so that each can play out its effect. Two effects but three
// "start1a" units show that the second death repeats the warning without spawning the group again.
TEST(Campaign3a_3, EveryStartingDeathWarnsButTheGroupComesOnce) {
  sim::Battle b("campaign3a_3");
  b.deploy();
  ASSERT_TRUE(b.fight());
  const std::size_t mark = b.mark();
  b.kill(b.units("startleft").front());
  b.advance(1);
  b.kill(b.units("startleft").front());
  b.advance(1);
  EXPECT_EQ(opsStarting(b, R"(PlayVFX("PA_SpawnReinforcement", "start1aFX"))", mark).size(), 2u);
  EXPECT_EQ(b.units("start1a").size(), 3u);
}

}  // namespace
}  // namespace bs
