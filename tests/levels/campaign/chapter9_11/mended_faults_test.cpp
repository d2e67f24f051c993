// Chapters 9 to 11 where a level's own mechanics would misbehave: the siege's final step decided at the
// fourth death itself, and the commander battle on a map that places no commander.
#include "tests/levels/campaign/chapter9_11/support.hpp"

namespace bs::testing::ch911 {
namespace {

sim::BattleOptions siegeMap() {
  sim::BattleOptions o = withCamp(0, 3);
  o.host.groups = {
      group({.name = "[START]besieged", .units = 1, .side = 2, .type = "[START]besiegedUnit"}),
      group({.name = "[START]besiegers", .units = 6, .side = 3, .type = "[START]besiegersUnit"})};
  return o;
}

// A 4th enemy death 1 s after the 3rd: the final groups come 3 s after the 4th, once; a check of the
// count made 3 s after the 3rd death would already see four and bring them early.
TEST(MendedSiege, TheFinalStepComesThreeSecondsAfterTheFourthDeathEvenRightBehindTheThird) {
  sim::Battle b("campaign9b_5", siegeMap());
  b.deploy();
  ASSERT_TRUE(b.fight());
  b.enter("break_siege", b.attackers().front());
  std::vector<UnitHandle> enemies = b.defenders();
  ASSERT_GE(enemies.size(), 4u);
  for (int i = 0; i < 3; ++i) b.kill(enemies[i]);
  b.advance(1);
  b.kill(enemies[3]);
  std::size_t mark = b.mark();
  b.advance(2.9);
  EXPECT_THAT(ops(b, mark), ::testing::IsEmpty()) << "nothing before 3 s after the 4th death";
  mark = b.mark();
  b.advance(0.2);
  EXPECT_THAT(ops(b, mark),
              ElementsAreArray(Calls{spawn("spawn1", 21), spawn("spawn2", 21), winnable(true)}));
  mark = b.mark();
  b.advance(5);
  EXPECT_THAT(ops(b, mark), ::testing::IsEmpty()) << "and only once";
}

// No unit of the commander's type on the map: nothing to poll, and the rest of the battle start (the
// second wave's hold) still runs; the level still wins once no enemy is left.
TEST(MendedCommander, AMapWithoutTheCommanderStillHoldsTheSecondWaveAndIsWon) {
  sim::BattleOptions o;
  o.host.groups = {group({.name = "Enemy", .units = 2, .type = "EnemyUnit"}),
                   group({.name = "Enemy1", .units = 2, .type = "Enemy1Unit"}),
                   group({.name = "secondWave_[START]", .type = "secondWave_[START]Unit"})};
  sim::Battle b("campaign10_10", o);
  b.deploy();
  const std::size_t mark = b.mark();
  ASSERT_TRUE(b.fight());
  EXPECT_EQ(b.scriptErrors(), 0);
  const Calls start = ops(b, mark);
  ASSERT_EQ(start.size(), 5u);
  EXPECT_EQ(start[0], "SetAlliedPlayers(0, 2)");
  EXPECT_EQ(start[1], "SetEnemyPlayers(1, 2)");
  for (std::size_t i = 2; i < start.size(); ++i)
    EXPECT_TRUE(start[i].starts_with("SetUnitStandGuard(")) << start[i];
  while (!b.defenders().empty()) b.kill(b.defenders().front());
  b.advance(1.05);
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->reason, "Win");
  EXPECT_EQ(b.scriptErrors(), 0);
}

}  // namespace
}  // namespace bs::testing::ch911
