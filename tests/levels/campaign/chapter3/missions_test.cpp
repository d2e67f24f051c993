// Chapter 3's story missions: the loss-zone defences, the escort hold, the wave-bar defences and the
// run missions, each on its main path and the edge cases that decide its outcome.
#include <gtest/gtest.h>

#include "tests/support/call_readers.hpp"

namespace bs {
namespace {

using ::bs::testing::ContainsInOrder;
using ::bs::testing::LacksLine;
using testing::calls::at;
using testing::calls::groupsOf;
using testing::calls::Lines;
using testing::calls::ops;
using testing::calls::opsStarting;
using testing::calls::timedOps;

// Each row feeds both tests of the suite: one loses by the zone, the other wins by kills.
struct DefenceCase {
  const char* level;
  double fightAt;  // the deploy phase's unlock (0: no lock)
  int winAt;
  Lines waves;  // what the battle's first 50 s spawn
};

// An empty list is a claim too: campaign3a_4 must spawn nothing in that time. The third argument
// of each call is the level, so the order and the level of the waves are both fixed here.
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
  EXPECT_THAT(ops(b, mark), ContainsInOrder(Lines{
                                R"(ShowDialog("talkingheads/full/guard", "TXT_MISSION3A_2_4"))", "Lose()"}));
  EXPECT_EQ(opsStarting(b, "Lose()", mark).size(), 1u);
}

TEST_P(LossZoneDefences, KillsWinAndWavesFollowTheirChain) {
  const DefenceCase& c = GetParam();
  sim::BattleOptions o;
  // Ten enemies, more than the highest winAt of 8, so the kill loop doesn't run out and units of
  // the group are still alive when the battle is won.
  o.host.groups = {{.name = "Enemy", .side = 1, .units = {{"Enemy", 10}}, .titan = false, .area = ""}};
  sim::Battle b(c.level, o);
  b.deploy();
  b.runUntil(c.fightAt);
  ASSERT_TRUE(b.fight());
  const std::size_t mark = b.mark();
  // All the waiting is done before the first kill, so the waves seen here are brought by time
  // alone.
  b.advance(50);
  EXPECT_EQ(opsStarting(b, "SpawnUnitsInternal", mark), c.waves);
  // The outcome is checked before each kill: with winAt 7, deaths 1 to 6 must leave the battle
  // open and the seventh must win it at once, with no time passing.
  for (int i = 0; i < c.winAt; ++i) {
    EXPECT_FALSE(b.outcome());
    b.kill(b.units("Enemy").front());
  }
  ASSERT_TRUE(b.outcome());
  EXPECT_EQ(b.outcome()->reason, "Win");
}

INSTANTIATE_TEST_SUITE_P(Chapter3, LossZoneDefences, ::testing::ValuesIn(kDefences),
                         [](const auto& info) { return std::string(info.param.level); });

TEST(Campaign3a_2, TheFlankLineComesOnceAndTheMarchRepeats) {
  sim::Battle b("campaign3a_2");
  b.deploy();
  b.runUntil(11.5);
  ASSERT_TRUE(b.fight());
  const std::size_t mark = b.mark();
  // The two areas share one line: the left flank sets it off, and the right one, entered next,
  // must stay silent.
  b.enter("flankLeft", b.units("Enemy").front());
  b.enter("flankRight", b.units("Enemy").back());
  // 46 s takes in the march orders at 35, 40 and 45 s and stops short of 50, where the next 5 s
  // step would fall.
  b.advance(46);
  EXPECT_EQ(opsStarting(b, R"(ShowDialog("talkingheads/full/guard", "TXT_MISSION3A_2_3"))", mark).size(), 1u);
  EXPECT_EQ(opsStarting(b, R"(GiveNamedUnitMoveOrder("Enemy", "loss"))", mark).size(), 3u);  // 35, 40, 45 s
}

TEST(Campaign3b_2, TheColumnAtTheGoalLosesUnlessThePlayerGotThereFirst) {
  for (bool playerFirst : {false, true}) {
    sim::Battle b("campaign3b_2");
    b.deploy();
    ASSERT_TRUE(b.fight());
    b.advance(6);
    EXPECT_THAT(ops(b), ContainsInOrder(Lines{R"(GiveNamedUnitMoveOrder("reinforce", "finish"))"}));
    if (playerFirst) b.enter("finish", b.attackers().front());
    b.enter("finish", b.units("reinforce").front());
    if (playerFirst) {
      EXPECT_FALSE(b.outcome());
      // Coming first doesn't win by itself. It brings back the victory bar and makes the battle
      // winnable, and the column's later arrival no longer loses.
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

TEST(Campaign3b_2, TheSecondColumnLossMakesTheBattleWinnable) {
  sim::Battle b("campaign3b_2");
  b.deploy();
  ASSERT_TRUE(b.fight());
  const std::size_t mark = b.mark();
  // A death outside the column, then one in it: two deaths together, but a column count of one, so
  // nothing may change yet.
  b.kill(b.units("Enemy").front());
  b.kill(b.units("reinforce").front());
  EXPECT_THAT(ops(b, mark), LacksLine("SetWinnable(true)"));
  b.kill(b.units("reinforce").front());
  EXPECT_THAT(ops(b, mark), ContainsInOrder(Lines{"SetWinnable(true)"}));
}

TEST(WaveBarDefences, EveryKillFillsTheBarAndTheLastRestoresVictoryLater) {
  struct Case {
    const char* level;
    double unlock;
    // One entry per kill, written as the trace prints the number, so 1 and not 1.0. The length of
    // the list is also the number of kills that fills the bar: 10 for campaign3d_2, 12 for
    // campaign3d_4.
    Lines fills;
    // Seconds from the last kill by which SetWinnable(true) must have come.
    double winnerAfter;
  };
  // The steps needn't be even: campaign3d_4 goes from 0.6 to 0.75 in one kill, while campaign3d_2
  // rises by 0.1 each time.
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
      // The kills needed may outnumber the enemies the level has fielded, so an extra unit on side
      // 1 is placed whenever none is left. Its death has to fill the bar like any other, or the
      // comparison below comes up short.
      if (b.defenders().empty()) b.host().placeUnit("X", "extra", 1, false, "");
      b.kill(b.defenders().front());
    }
    // The full list is compared, so each kill must fill the bar exactly once and in this order.
    EXPECT_EQ(opsStarting(b, "SetVictoryBarFill", mark), expected) << c.level;
    // A full bar isn't enough: the line must be missing right after the last kill and present once
    // the delay of 5 or 6 s has passed.
    EXPECT_THAT(ops(b, mark), LacksLine("SetWinnable(true)"));
    b.advance(c.winnerAfter);
    EXPECT_THAT(ops(b, mark), ContainsInOrder(Lines{"SetWinnable(true)"})) << c.level;
  }
}

TEST(Campaign3e_6, TheWinAreaOpensAtTheTwelfthKill) {
  sim::BattleOptions o;
  // Fourteen enemies leave two of the group alive after the twelfth kill, so the win doesn't
  // depend on clearing it.
  o.host.groups = {{.name = "Enemy", .side = 1, .units = {{"Enemy", 14}}, .titan = false, .area = ""}};
  sim::Battle b("campaign3e_6", o);
  b.deploy();
  b.runUntil(9);
  ASSERT_TRUE(b.fight());
  const UnitHandle runner = b.attackers().front();
  for (int i = 0; i < 11; ++i) b.kill(b.units("Enemy").front());
  // Entered one kill early. The area does nothing yet, but the unit's presence has to be
  // remembered, since it doesn't enter again.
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
  b.advance(181);
  ASSERT_TRUE(b.outcome());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Defeat);
}

TEST(Campaign3e_4, GateAreasReleaseTheirPortalWavesOnceInAnyOrder) {
  sim::Battle b("campaign3e_4");
  b.deploy();
  b.runUntil(7.2);
  ASSERT_TRUE(b.fight());
  const std::size_t mark = b.mark();
  const UnitHandle u = b.attackers().front();
  // The third gate is entered before the first, so the waves have to follow the order of entry.
  // Leaving the first and entering it again must not bring a second wave.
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
  // Four starting enemies, one fewer than the deaths that win, so at least one death has to be
  // among the reinforcements.
  o.host.groups = {{.name = "start", .side = 1, .units = {{"S", 4}}, .titan = false, .area = ""}};
  sim::Battle b("campaign3e_1", o);
  b.deploy();
  EXPECT_THAT(ops(b), ContainsInOrder(Lines{R"(SpawnUnitsInternal("start", false, 3, 0, true))"}));
  ASSERT_TRUE(b.fight());
  b.kill(b.units("start").front());
  b.advance(1);
  EXPECT_THAT(ops(b), ContainsInOrder(Lines{R"(PlayVFX("PA_SpawnReinforcement", "spawnFX2"))",
                                            R"(SpawnUnitsInternal("spawn1", false, 1, 0, true))"}));
  // With the kill above, these make five. Units of spawn1 are still there afterwards, so the win
  // comes without the field being cleared.
  for (int i = 0; i < 4; ++i) b.kill(b.defenders().front());
  ASSERT_TRUE(b.outcome());
  EXPECT_EQ(b.outcome()->reason, "Win");
  EXPECT_FALSE(b.units("spawn1").empty());
}

TEST(Campaign3a_3, EveryStartingDeathWarnsButTheGroupComesOnce) {
  sim::Battle b("campaign3a_3");
  b.deploy();
  ASSERT_TRUE(b.fight());
  const std::size_t mark = b.mark();
  b.kill(b.units("startleft").front());
  b.advance(1);
  b.kill(b.units("startleft").front());
  b.advance(1);
  // Two deaths, two warnings, one group: a second arrival would push the count of start1a above
  // three.
  EXPECT_EQ(opsStarting(b, R"(PlayVFX("PA_SpawnReinforcement", "start1aFX"))", mark).size(), 2u);
  EXPECT_EQ(b.units("start1a").size(), 3u);
}

TEST(Campaign3d_2, EachWavesVolleyStrikesAfterItAndTheMarchFollowsTheVolley) {
  sim::Battle b("campaign3d_2", groupsOf(6));
  b.deploy();
  b.runUntil(7.2);
  ASSERT_TRUE(b.fight());
  // The expected times are offsets from moments read off the battle clock, so they don't depend on
  // when Fight was accepted.
  const double t0 = b.now();
  const std::size_t mark = b.mark();
  b.advance(19);
  // The left wave comes at 0.2 s, its volley 10 s after it and its march 8 s after the volley. The
  // 19 s of waiting cover the last of these, at 18.2 s.
  EXPECT_THAT(timedOps(b, mark),
              ContainsInOrder(Lines{at(t0 + 0.2, R"(SpawnUnitsInternal("left", false, 1, 0, true))"),
                                    at(t0 + 10.2, R"(CastSpell("Fireball", 1, "fire1", 0))"),
                                    at(t0 + 10.2, R"(CastSpell("Fireball", 1, "fire9", 0))"),
                                    at(t0 + 18.2, R"(GiveNamedUnitMoveOrder("left", "attack1"))")}));
  b.kill(b.defenders().front());
  b.kill(b.defenders().front());
  // Read before any time passes, so it is the moment of the second death, from which the right
  // wave's times are counted. Its march comes 14.1 s later, so the test waits 15 s before killing
  // more.
  const double second = b.now();
  b.advance(15);
  // Three more make five deaths, which bring the two middle waves together.
  for (int i = 0; i < 3; ++i) b.kill(b.defenders().front());
  const double fifth = b.now();
  b.advance(20);
  EXPECT_THAT(timedOps(b, mark),
              ContainsInOrder(Lines{at(second + 0.1, R"(SpawnUnitsInternal("right", false, 2, 0, true))"),
                                    at(second + 7.1, R"(CastSpell("Fireball", 1, "fire10", 0))"),
                                    at(second + 14.1, R"(GiveNamedUnitMoveOrder("right", "attack2"))")}));
  // The two middle groups spawn left first but march right first, and the ordered search depends
  // on that.
  EXPECT_THAT(
      timedOps(b, mark),
      ContainsInOrder(Lines{at(fifth, R"(ShowDialog("talkingheads/full/guard", "TXT_CAMPAIGN_10C_1_4"))"),
                            at(fifth + 0.1, R"(SpawnUnitsInternal("midleft", false, 4, 0, true))"),
                            at(fifth + 0.1, R"(SpawnUnitsInternal("midright", false, 4, 0, true))"),
                            at(fifth + 10.1, R"(CastSpell("Fireball", 1, "fire5", 0))"),
                            at(fifth + 10.1, R"(CastSpell("Fireball", 1, "fire8", 0))"),
                            at(fifth + 19.1, R"(GiveNamedUnitMoveOrder("midright", "attackright"))"),
                            at(fifth + 19.1, R"(GiveNamedUnitMoveOrder("midleft", "attackleft"))")}));
}

TEST(Campaign3d_4, EachVolleyStrikesBeforeItsWaveComesThroughThePortals) {
  sim::Battle b("campaign3d_4", groupsOf(4));
  b.deploy();
  b.runUntil(8.2);
  ASSERT_TRUE(b.fight());
  const double t0 = b.now();
  const std::size_t mark = b.mark();
  b.advance(5);
  // Here the volley leads: it falls at 1 s, and the wave's march follows at 4 s.
  EXPECT_THAT(timedOps(b, mark),
              ContainsInOrder(Lines{at(t0 + 1, R"(CastSpell("Fireball", 1, "fire5", 0))"),
                                    at(t0 + 1, R"(CastSpell("Fireball", 1, "fire6", 0))"),
                                    at(t0 + 4, R"(GiveNamedUnitMoveOrder("wave1", "attack"))")}));
  // The third death starts the second wave: volley at 4 s, portal effects at 7, spawns at 8 and
  // the march half a second after. The 9 s wait takes in all of it.
  for (int i = 0; i < 3; ++i) b.kill(b.defenders().front());
  const double third = b.now();
  b.advance(9);
  EXPECT_THAT(timedOps(b, mark),
              ContainsInOrder(Lines{at(third + 4, R"(CastSpell("Fireball", 1, "fire1", 0))"),
                                    at(third + 4, R"(CastSpell("Fireball", 1, "fire2", 0))"),
                                    at(third + 7, R"(PlayVFX("PA_SpawnReinforcement", "portalw2a"))"),
                                    at(third + 7, R"(PlayVFX("PA_SpawnReinforcement", "portalw2c"))"),
                                    at(third + 8, R"(SpawnUnitsInternal("wave2a", false, 3, 0, true))"),
                                    at(third + 8, R"(SpawnUnitsInternal("wave2c", false, 3, 0, true))"),
                                    at(third + 8.5, R"(GiveNamedUnitMoveOrder("wave2a", "attackleft"))"),
                                    at(third + 8.5, R"(GiveNamedUnitMoveOrder("wave2c", "attackleft"))")}));
  // Six more make nine deaths. Portal, spawn and march keep the same spacing as before, now
  // starting sooner: 2, 3 and 3.5 s after the ninth.
  for (int i = 0; i < 6; ++i) b.kill(b.defenders().front());
  const double ninth = b.now();
  b.advance(4);
  EXPECT_THAT(timedOps(b, mark),
              ContainsInOrder(Lines{at(ninth + 2, R"(PlayVFX("PA_SpawnReinforcement", "portal1"))"),
                                    at(ninth + 3, R"(SpawnUnitsInternal("wave4a", false, 4, 0, true))"),
                                    at(ninth + 3.5, R"(GiveNamedUnitMoveOrder("wave4c", "attackwave4"))")}));
}

TEST(Campaign3d_6, TheNinthKillLocksTheHudAndWinsThreeSecondsLater) {
  sim::Battle b("campaign3d_6", groupsOf(12));
  b.deploy();
  b.runUntil(8.49);
  EXPECT_FALSE(b.fight());
  b.runUntil(8.5);
  ASSERT_TRUE(b.fight());
  // Both searches below cover the whole trace, so either button being enabled at deploy or in the
  // first 7 s of the battle would fail the test.
  b.advance(7);
  EXPECT_THAT(ops(b), LacksLine("SetStandGuardButtonEnabled(true)"));
  EXPECT_THAT(ops(b), LacksLine("SetAutoOrdersButtonEnabled(true)"));
  for (int i = 0; i < 8; ++i) b.kill(b.defenders().front());
  // Set after the eighth death, so no line logged up to then can satisfy the list below.
  const std::size_t mark = b.mark();
  b.kill(b.defenders().front());
  const double ninth = b.now();
  // The win is pinned between 2.99 s and 3 s after the ninth death.
  b.runUntil(ninth + 2.99);
  EXPECT_FALSE(b.outcome());
  b.runUntil(ninth + 3);
  EXPECT_THAT(timedOps(b, mark),
              ContainsInOrder(
                  Lines{at(ninth, "SetMultipleUnitSelectionButtonEnabled(false)"),
                        at(ninth, "SetFightButtonEnabled(false)"),
                        at(ninth + 1, R"(ShowDialogEternal("talkingheads/full/guard", "TXT_MISSION3C_3_7"))"),
                        at(ninth + 3, "Win()")}));
  ASSERT_TRUE(b.outcome());
  EXPECT_EQ(b.outcome()->reason, "Win");
}

TEST(Campaign3e_5, VolleyAreasBringRunningWavesOnceAndTheWinAreaWins) {
  sim::Battle b("campaign3e_5");
  b.deploy();
  b.runUntil(3.99);
  EXPECT_FALSE(b.fight());
  b.runUntil(4);
  ASSERT_TRUE(b.fight());
  const std::size_t mark = b.mark();
  const double t0 = b.now();
  b.enter("fireballTrigger2", b.units("Enemy").front());  // an enemy: nothing
  b.enter("fireballTrigger2", b.attackers()[0]);
  // A second unit in the same area must not bring wave2 again; the exact list of spawns below
  // would show it.
  b.enter("fireballTrigger2", b.attackers()[1]);
  b.enter("skeletonSpawn", b.attackers()[0]);
  b.advance(3);
  EXPECT_EQ(opsStarting(b, "SpawnUnitsInternal", mark),
            (Lines{R"(SpawnUnitsInternal("wave2", false, 2, 0, true))",
                   R"(SpawnUnitsInternal("wave4", false, 2, 0, true))"}));
  EXPECT_THAT(timedOps(b, mark),
              ContainsInOrder(Lines{at(t0, R"(CastSpell("Fireball", 1, "fireball3", 0))"),
                                    at(t0, R"(CastSpell("Fireball", 1, "fireball4", 0))"),
                                    at(t0 + 2.5, R"(GiveNamedUnitMoveOrder("wave2", "run2"))")}));
  for (UnitHandle u : b.defenders()) b.kill(u);
  EXPECT_FALSE(b.outcome());  // the host's rule stays suspended: only the area wins
  b.enter("win", b.attackers().front());
  ASSERT_TRUE(b.outcome());
  EXPECT_EQ(b.outcome()->reason, "Win");
}

TEST(Campaign3e_4, KillsBringTheGateVolleysAndTheLastStandWinsFromInsideTheCircle) {
  sim::Battle b("campaign3e_4", groupsOf(12));
  b.deploy();
  b.runUntil(7.2);
  ASSERT_TRUE(b.fight());
  const std::size_t mark = b.mark();
  // Four deaths set off the first gate: fireballs at once, an explosion at 2 s and the target
  // circle at 5 s. The 6 s wait lets all of this finish before the next deaths, so the second
  // gate's lines come after it, as the ordered search needs.
  for (int i = 0; i < 4; ++i) b.kill(b.defenders().front());
  const double fourth = b.now();
  b.advance(6);
  // Deaths five and six bring the second gate, with its steps at 0.1, 2 and 5.1 s after the sixth.
  b.kill(b.defenders().front());
  b.kill(b.defenders().front());
  const double sixth = b.now();
  b.advance(6);
  EXPECT_THAT(
      timedOps(b, mark),
      ContainsInOrder(Lines{
          at(fourth, "SetVictoryBarFill(0.2)"), at(fourth, R"(CastSpell("Fireball", 1, "fireball1", 0))"),
          at(fourth, R"(CastSpell("Fireball", 1, "fireball3", 0))"),
          at(fourth + 2, R"(CastSpell("Fireball", 5, "explosion1", 0))"),
          at(fourth + 5, R"(AddTargetCircleWithArrow("circle1"))"), at(sixth, "SetVictoryBarFill(0.35)"),
          at(sixth + 0.1, R"(CastSpell("Fireball", 1, "fireball4", 0))"),
          at(sixth + 2, R"(CastSpell("Fireball", 5, "explosion4", 0))"),
          at(sixth + 5.1, R"(AddTargetCircleWithArrow("circle2"))")}));
  const UnitHandle waiting = b.attackers().front();
  b.enter("circletrap", waiting);  // not armed yet
  // Four more bring the count to ten, one short of the last stand, so the glow must still be
  // missing although a unit stands in the circle.
  for (int i = 0; i < 4; ++i) b.kill(b.defenders().front());
  EXPECT_THAT(ops(b, mark), LacksLine(R"(PlayVFX("ElderStone_EnergyPropStones", "glow"))"));
  const std::size_t last = b.mark();
  b.kill(b.defenders().front());  // the 11th: the unit already inside reaches the last stand at once
  const double eleventh = b.now();
  b.advance(5);
  EXPECT_THAT(timedOps(b, last),
              ContainsInOrder(Lines{
                  at(eleventh, "SetVictoryBarFill(1)"),
                  at(eleventh, R"(ShowDialog("talkingheads/full/guard", "TXT_CAMPAIGN10C_6_5"))"),
                  at(eleventh, R"(PlayVFX("ElderStone_EnergyPropStones", "glow"))"),
                  at(eleventh, R"(AddTargetCircle("circlearea"))"), at(eleventh + 5, "SetWinnable(true)")}));
}

TEST(Campaign3c_4, EachPatrolTurnsAtItsOwnAreasForTheWholeBattle) {
  sim::Battle b("campaign3c_4");
  b.deploy();
  b.runUntil(8.6);
  ASSERT_TRUE(b.fight());
  EXPECT_THAT(ops(b), ContainsInOrder(Lines{R"(GiveNamedUnitMoveOrder("Enemy", "enemy1Left"))",
                                            R"(GiveNamedUnitMoveOrder("Enemy1", "enemy2Left"))",
                                            R"(GiveNamedUnitMoveOrder("Enemy2", "enemy3Left"))"}));
  const std::size_t mark = b.mark();
  // Each entry sends the whole group to the opposite area: enemy1Left turns "Enemy" to
  // enemy1Right, and the other way round. An area must keep working after its first use, as the
  // third entry shows.
  b.enter("enemy1Left", b.units("Enemy").front());
  b.enter("enemy1Right", b.units("Enemy").front());
  b.enter("enemy1Left", b.units("Enemy").back());
  b.enter("enemy2Right", b.units("Enemy").front());  // another group's area: nothing
  b.enter("enemy3Right", b.units("Enemy2").front());
  EXPECT_EQ(opsStarting(b, "GiveNamedUnitMoveOrder", mark),
            (Lines{R"(GiveNamedUnitMoveOrder("Enemy", "enemy1Right"))",
                   R"(GiveNamedUnitMoveOrder("Enemy", "enemy1Left"))",
                   R"(GiveNamedUnitMoveOrder("Enemy", "enemy1Right"))",
                   R"(GiveNamedUnitMoveOrder("Enemy2", "enemy3Left"))"}));
}

TEST(Chapter3Fillers, PreviewAndBattleLevelsDifferWhereTheLevelTableRunsLate) {
  struct Case {
    const char* level;
    const char* group;
    // The level that group spawns with at deploy, set against the preview's own list: in
    // campaign3c_2 the battle spawns "start" at 1 while the preview shows it at 2.
    double battle;
    std::vector<std::pair<std::string, double>> preview;
  };
  const Case cases[] = {
      {"campaign3c_2", "start", 1, {{"start", 2}, {"Spawn1", 2}}},
      {"campaign3e_1", "start", 3, {{"spawn1", 1}, {"start", 1}}},
      {"campaign3e_2", "start", 3, {{"spawn1", 4}}},
  };
  for (const Case& c : cases) {
    sim::Battle b(c.level);
    b.deploy();
    // The group name is wrapped in std::string because a literal can't be added to a char pointer.
    // traceValue prints the level the way the trace does.
    EXPECT_THAT(ops(b), ContainsInOrder(Lines{"SpawnUnitsInternal(\"" + std::string(c.group) + "\", false, " +
                                              sim::traceValue(Value(c.battle)) + ", 0, true)"}))
        << c.level;
    std::vector<std::pair<std::string, double>> shown;
    // Previewed with default settings. Each entry is kept in its order and the whole list is
    // compared, so campaign3e_2 must show spawn1 alone, without the start group that the battle
    // spawns.
    for (const sim::SpawnRequest& r : sim::preview(c.level, {})) shown.emplace_back(r.spawnId, r.level);
    EXPECT_EQ(shown, c.preview) << c.level;
  }
}

TEST(Campaign3c_2, TheFirstAttackerInTheAreaBringsBothGroupsASecondAfterTheWarning) {
  sim::Battle b("campaign3c_2");
  b.deploy();
  ASSERT_TRUE(b.fight());
  const std::size_t mark = b.mark();
  const double t0 = b.now();
  // An enemy goes in first: it must not use up the trigger, or the attacker after it would bring
  // nothing.
  b.enter("spawn", b.units("start").front());
  b.enter("spawn", b.attackers()[0]);
  b.enter("spawn", b.attackers()[1]);
  b.advance(2);
  EXPECT_THAT(timedOps(b, mark),
              ContainsInOrder(Lines{at(t0, R"(PlayVFX("PA_SpawnReinforcement", "spawnFX1"))"),
                                    at(t0, R"(PlayVFX("PA_SpawnReinforcement", "spawnFX2"))"),
                                    at(t0 + 1, R"(SpawnUnitsInternal("Spawn1", false, 2, 0, true))"),
                                    at(t0 + 1, R"(SpawnUnitsInternal("Spawn2", false, 2, 0, true))")}));
  // Two effects in all, one for each group; a second warning set off by the second attacker would
  // add to them.
  EXPECT_EQ(opsStarting(b, "PlayVFX", mark).size(), 2u);
}

TEST(Campaign3e_2, TheSecondAndFourthDeathsEachBringAGroupTwoSecondsAfterItsWarning) {
  sim::Battle b("campaign3e_2", groupsOf(6));
  b.deploy();
  ASSERT_TRUE(b.fight());
  const std::size_t mark = b.mark();
  b.kill(b.defenders().front());
  b.kill(b.defenders().front());
  const double second = b.now();
  // Long enough for the spawn at 2 s, so the third and fourth deaths come after the first group
  // has arrived.
  b.advance(3);
  b.kill(b.defenders().front());
  b.kill(b.defenders().front());
  const double fourth = b.now();
  b.advance(3);
  EXPECT_THAT(timedOps(b, mark),
              ContainsInOrder(Lines{at(second, R"(PlayVFX("PA_SpawnReinforcement", "vfxzone"))"),
                                    at(second + 2, R"(SpawnUnitsInternal("spawn1", false, 3, 0, true))"),
                                    at(fourth, R"(PlayVFX("PA_SpawnReinforcement", "vfxzone2"))"),
                                    at(fourth + 2, R"(SpawnUnitsInternal("spawn2", false, 3, 0, true))")}));
  // Four deaths bring both groups but decide nothing.
  EXPECT_FALSE(b.outcome());
}

}  // namespace
}  // namespace bs
