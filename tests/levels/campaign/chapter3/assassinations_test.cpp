// The assassination template across its chapter 3 members: the HUD stays locked until the intro's
// unlock, the target is marked at deploy and again at Fight, and only a death in the target's group
// wins, half a second later.
#include <gtest/gtest.h>

#include "tests/support/call_readers.hpp"

namespace bs {
namespace {

using ::bs::testing::ContainsInOrder;
using testing::calls::Lines;
using testing::calls::ops;

struct AssassinationCase {
  const char* level;
  // The spawn id of the group to kill: it is looked up with units() and compared with each
  // defender's spawnId.
  const char* target;
  // Battle time in seconds, as runUntil takes it, at which Fight is first accepted.
  double unlockAt;
};

const AssassinationCase kCases[] = {
    {"campaign3c_1", "Archer", 12.5},  {"campaign3c_1_improved", "Archer", 12.5},
    {"campaign3c_4", "Pikemen", 8.6},  {"campaign3c_4_improved", "Pikemen", 8.6},
    {"campaign3c_6", "Pikemen", 16.5}, {"campaign3c_6_improved", "Pikemen", 16.5},
    {"campaign3d_1", "Titan", 15.5},
};

class AssassinationMembers : public ::testing::TestWithParam<AssassinationCase> {};

TEST_P(AssassinationMembers, MarksTheTargetTwiceAndWinsHalfASecondAfterItsDeath) {
  const AssassinationCase& c = GetParam();
  sim::Battle b(c.level);
  b.deploy();
  const std::vector<UnitHandle> deployed = b.units(c.target);
  ASSERT_FALSE(deployed.empty());
  // The handle is rendered the way the trace prints it, so the expected lines hold whatever number
  // the unit gets.
  const std::string first = sim::traceValue(Value(deployed.front()));
  EXPECT_THAT(ops(b), ContainsInOrder(Lines{"SetWinnable(false)", "IntroCamFrameUnit(" + first + ")",
                                            "AddAssassinationTarget(" + first + ")"}));

  // Both sides of the unlock are tried: for campaign3c_1 Fight is refused at 12.49 s and accepted
  // at 12.5 s. The refused attempt must not spoil the later one.
  b.runUntil(c.unlockAt - 0.01);
  EXPECT_FALSE(b.fight());
  b.runUntil(c.unlockAt);
  ASSERT_TRUE(b.fight());

  // The recreated target is marked again, without the intro camera.
  const std::vector<UnitHandle> fresh = b.units(c.target);
  // Fight replaces the units, so the target is looked up again instead of reusing the handles from
  // deploy. Equal sizes also guarantee that front() below has a unit to return.
  ASSERT_EQ(fresh.size(), deployed.size());
  // The start callback's line leads the list so that the marking from deploy, which lies before
  // it, can't satisfy the last entry.
  EXPECT_THAT(b.trace().lines(), ContainsInOrder(Lines{"> onLevelStart()", "SetVictoryBarEnabled(false)",
                                                       "AddAssassinationTarget(" +
                                                           sim::traceValue(Value(fresh.front())) + ")"}));

  // Every other enemy dead: nothing; the target's death: victory 0.5 s later.
  for (UnitHandle u : b.defenders())
    if (b.host().unit(u)->spawnId != c.target) b.kill(u);
  // Four times the winning delay, so a victory set off by these deaths would already have shown.
  b.advance(2);
  EXPECT_FALSE(b.outcome());
  // One death in the group is enough, whatever its size. The checks at 0.4 s and 0.5 s then pin
  // the delay from both sides.
  b.kill(fresh.front());
  b.advance(0.4);
  EXPECT_FALSE(b.outcome());
  b.advance(0.1);
  ASSERT_TRUE(b.outcome());
  EXPECT_EQ(b.outcome()->reason, "Win");
}

INSTANTIATE_TEST_SUITE_P(Chapter3, AssassinationMembers, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.level); });

TEST(Campaign3c_1, PikemenWalkTheirWaypointsAndTheLastGroupClosesEach) {
  sim::Battle b("campaign3c_1");
  b.deploy();
  b.runUntil(12.5);
  ASSERT_TRUE(b.fight());
  // Leaves out the orders given up to Fight, so the list below holds just the answers to the
  // entries.
  const std::size_t mark = b.mark();
  b.enter("leftPikeman1", b.units("EnemyPL2").front());
  b.enter("leftPikeman1", b.units("EnemyPL4").front());
  b.enter("leftPikeman1", b.units("EnemyPL3").front());  // closed behind the fourth group: stays put
  b.enter("rightPikeman3", b.units("EnemyPR1").front());
  b.enter("leftPikeman2", b.units("Enemy1").front());  // not a walker
  // A walker at waypoint 1 is sent on to 2, and one at 3 to 4. Closing the first left waypoint
  // must not affect the right-hand path.
  EXPECT_EQ(testing::calls::opsStarting(b, "GiveNamedUnitMoveOrder", mark),
            (Lines{R"(GiveNamedUnitMoveOrder("EnemyPL2", "leftPikeman2"))",
                   R"(GiveNamedUnitMoveOrder("EnemyPL4", "leftPikeman2"))",
                   R"(GiveNamedUnitMoveOrder("EnemyPR1", "rightPikeman4"))"}));
}

TEST(Campaign3c_1, TheTargetIsHeldEverySecond) {
  sim::Battle b("campaign3c_1");
  b.deploy();
  b.runUntil(12.5);
  ASSERT_TRUE(b.fight());
  const std::size_t mark = b.mark();
  b.advance(3);
  // Three seconds, three calls. The mark drops any made up to Fight.
  EXPECT_EQ(testing::calls::opsStarting(b, "SetCanGrowAwareness", mark).size(), 3u);
}

TEST(Campaign3c_1Improved, PikemenWaitForTheFenceFireballs) {
  sim::Battle b("campaign3c_1_improved");
  b.deploy();
  b.runUntil(12.5);
  ASSERT_TRUE(b.fight());
  // No mark here: from deploy up to this moment not one move order may have been given.
  EXPECT_TRUE(testing::calls::opsStarting(b, "GiveNamedUnitMoveOrder").empty());
  const std::size_t mark = b.mark();
  b.enter("fireballTrigger", b.attackers().front());
  b.advance(7);
  const Lines seen = ops(b, mark);
  // The walkers set off between the two pairs of fireballs, so the order of these lines matters as
  // much as their presence.
  EXPECT_THAT(seen, ContainsInOrder(Lines{R"(CastSpell("Fireball", 5, "fireball1", 0))",
                                          R"(CastSpell("Fireball", 5, "fireball2", 0))",
                                          R"(GiveNamedUnitMoveOrder("EnemyPL1", "leftPikeman1"))",
                                          R"(GiveNamedUnitMoveOrder("EnemyPR4", "rightPikeman1"))",
                                          R"(CastSpell("Fireball", 5, "fireball3", 0))",
                                          R"(CastSpell("Fireball", 5, "fireball4", 0))"}));
}

TEST(Campaign3c_6, TheTargetReachingTheEndLoses) {
  sim::Battle b("campaign3c_6");
  b.deploy();
  b.runUntil(16.5);
  ASSERT_TRUE(b.fight());
  // The area reacts to the target's group: another enemy reaching it must leave the battle open.
  b.enter("end", b.units("Enemy").front());
  EXPECT_FALSE(b.outcome());
  b.enter("end", b.units("Pikemen").front());
  EXPECT_THAT(ops(b), ContainsInOrder(Lines{R"(GiveNamedUnitMoveOrder("Pikemen", "end"))",
                                            R"(ShowDialog("talkingheads/full/guard", "TXT_MISSION3B_3_2"))",
                                            "Lose()"}));
}

TEST(Campaign3d_1, AlliesArriveThirtySixSecondsIntoTheBattle) {
  sim::Battle b("campaign3d_1");
  b.deploy();
  b.runUntil(15.5);
  ASSERT_TRUE(b.fight());
  const std::size_t mark = b.mark();
  // The allies' spawn is the last expected line and has to be there by the 36th second; the lines
  // before it fix what must come first.
  b.advance(36);
  EXPECT_THAT(
      ops(b, mark),
      ContainsInOrder(Lines{
          R"(ShowDialogInPosition("talkingheads/full/guard", "TXT_MISSION3B_4_2", "BOTTOM_LEFT"))",
          R"(PlayVFX("Elderstone_EnergyPropStones", "portal4"))", R"(GiveNamedUnitMoveOrder("wave2", "run"))",
          R"(ShowDialog("talkingheads/full/generictitan", "TXT_MISSION3B_4_3"))",
          R"(PlayVFX("PA_SpawnReinforcement", "ally4"))",
          R"(SpawnUnitsInternal("Ally", false, 15, 0, true))"}));
}

}  // namespace
}  // namespace bs
