// The kill-count win members: one "Enemy" group, a 240 s clock, and the win at the N-th defender death.
#include "tests/levels/campaign/chapter9_11/support.hpp"

namespace bs::testing::ch911 {
namespace {

struct WinCase {
  const char* level;
  double army;
  int winAt;
  bool delayed;  // suspended at deploy, won 3 s after the last kill
};

void PrintTo(const WinCase& c, std::ostream* os) { *os << c.level; }

const WinCase kWinCases[] = {
    {"campaign9a_1", 21, 8, false}, {"campaign9b_3", 21, 10, false}, {"campaign9d_3", 22, 8, false},
    {"campaign9d_5", 22, 11, true}, {"campaign10a_1", 23, 8, false}, {"campaign10c_2", 24, 12, false},
};

class LateKillCountWinMember : public ::testing::TestWithParam<WinCase> {};

TEST_P(LateKillCountWinMember, WinsAtItsCountWithEnemiesLeftAndOnlyDefendersCount) {
  const WinCase& c = GetParam();
  sim::BattleOptions o = onMap({group({.name = "Enemy", .units = 20, .type = "EnemyUnit"}),
                                group({.name = "[START]strays", .side = 2, .type = "[START]straysUnit"})});
  sim::Battle b(c.level, o);
  std::size_t mark = b.mark();
  b.deploy();
  Calls deploy = {spawn("Enemy", c.army)};
  if (c.delayed) deploy.push_back(winnable(false));
  EXPECT_THAT(ops(b, mark), ElementsAreArray(deploy));
  EXPECT_EQ(b.host().winnable(), !c.delayed);
  mark = b.mark();
  ASSERT_TRUE(b.fight());
  Calls start = {"SetBattleTimeoutTime(240, 0)"};
  if (!c.delayed) start.push_back(winnable(false));
  EXPECT_THAT(ops(b, mark), ElementsAreArray(start));

  // Deaths of the player's units and of a third side leave the counter alone.
  for (int i = 0; i < 2; ++i) b.kill(b.attackers().front());
  for (UnitHandle u : b.units("[START]strays")) b.kill(u);
  Calls between;
  Calls last = killSome(b, c.winAt, 1, between);
  EXPECT_THAT(between, ::testing::IsEmpty());
  if (!c.delayed) {
    EXPECT_THAT(last, ElementsAreArray(Calls{"Win()"}));
  } else {
    EXPECT_THAT(last, ::testing::IsEmpty());
    b.advance(2.9);
    b.kill(b.defenders().front());  // a death while the victory is pending changes nothing
    EXPECT_FALSE(b.outcome().has_value());
    mark = b.mark();
    b.advance(0.2);
    EXPECT_THAT(ops(b, mark), ElementsAreArray(Calls{winnable(true), "Win()"}));
  }
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->kind, Kind::Victory);
  EXPECT_EQ(b.outcome()->reason, "Win");
  EXPECT_THAT(previewOf(c.level), ElementsAreArray(Calls{"Enemy@" + num(c.army)}));
}

INSTANTIATE_TEST_SUITE_P(Members, LateKillCountWinMember, ::testing::ValuesIn(kWinCases),
                         [](const auto& info) { return std::string(info.param.level); });

// Fewer defenders than the count: the last death wins nothing, the battle runs on to its clock.
TEST(LateKillCountWin, TooFewDefendersLeaveTheBattleToItsClock) {
  sim::Battle b("campaign10c_2", onMap({group({.name = "Enemy", .units = 5, .type = "EnemyUnit"})}));
  b.deploy();
  ASSERT_TRUE(b.fight());
  while (!b.defenders().empty()) b.kill(b.defenders().front());
  b.advance(10);
  EXPECT_FALSE(b.outcome().has_value());
  EXPECT_FALSE(b.host().winnable());
}

}  // namespace
}  // namespace bs::testing::ch911
