// The commander battle: his health lines with short invincibility, the second wave's release, the
// level's own win once no enemy is left, and the defeat after his death.
#include <regex>

#include "tests/levels/campaign/chapter9_11/support.hpp"

namespace bs::testing::ch911 {
namespace {

// Rewrites each handle such as "unit#12" to "unit", so the expected lists don't depend on how the
// simulation numbers its units. The price is that a match no longer shows which unit received a
// call. Times are counted from `zero`.
Calls plainTimed(const sim::Battle& b, std::size_t mark, double zero) {
  static const std::regex id("unit#[0-9]+");
  Calls out;
  for (const std::string& c : timedOps(b, mark, zero)) out.push_back(std::regex_replace(c, id, "unit"));
  return out;
}

// The tests lean on these sizes: 5 + 5 units match "Enemy*", which puts the seventh death inside
// the first wave, and the 4 of the second wave give four hold calls and later four release calls.
sim::BattleOptions commanderMap() {
  sim::BattleOptions o;
  o.host.groups = {group({.name = "Enemy", .units = 5, .type = "EnemyUnit"}),
                   group({.name = "Enemy1", .units = 5, .type = "Enemy1Unit"}),
                   group({.name = "secondWave_[START]", .units = 4, .type = "secondWave_[START]Unit"}),
                   group({.name = "[START]allies", .units = 2, .side = 2, .type = "[START]alliesUnit"})};
  sim::GroupDecl hero;
  hero.name = "[START]hero";
  hero.side = 0;
  hero.units = {{"Hero_Story_Commander7", 1}};
  o.host.groups.push_back(hero);
  return o;
}

// Gives the same text as line(key); only the name differs.
std::string guard(const char* key) { return line(key); }

TEST(LateCommander, DeployAndFight) {
  sim::Battle b("campaign10_10", commanderMap());
  std::size_t mark = b.mark();
  b.deploy();
  b.advance(5);
  // The 5 s played take in the HideDialog at 4.5. The match is exact in order and number, so an
  // extra call fails it too.
  EXPECT_THAT(
      plainTimed(b, mark, 0),
      ElementsAreArray(Calls{"0 " + spawn("Enemy", 24), "0 " + spawn("Enemy1", 24), "0 " + winnable(false),
                             "0 " + guard("TXT_CAMPAIGN_10_10_2"), "0 SetForceShowBannerIcon(unit, true)",
                             "0 SetForceShowBannerIcon(unit, true)", "4.5 HideDialog()"}));
  mark = b.mark();
  ASSERT_TRUE(b.fight());
  // The clock is read after fight() returns, so calls made inside it are stamped 0.
  Calls start = plainTimed(b, mark, b.now());
  Calls expected = {"0 SetAlliedPlayers(0, 2)", "0 SetEnemyPlayers(1, 2)"};
  // One hold for each of the 4 units in "secondWave_[START]".
  for (int i = 0; i < 4; ++i) expected.push_back("0 SetUnitStandGuard(unit, true)");
  EXPECT_THAT(start, ElementsAreArray(expected));
  EXPECT_THAT(previewOf("campaign10_10"),
              ElementsAreArray(Calls{"Enemy@24", "Enemy1@24", "secondWave_[START]@24"}));
}

// A drop from full health to below 0.2 brings the three lines at three successive polls.
TEST(LateCommander, ThreeLinesAtSuccessivePollsEachWithFiveSecondsOfInvincibility) {
  sim::Battle b("campaign10_10", commanderMap());
  b.deploy();
  b.advance(5);  // the deploy line is hidden by now
  ASSERT_TRUE(b.fight());
  const double zero = b.now();
  // Stops between the start of the fight and the first poll at 1 s, so the mark leaves out the
  // calls of the start itself.
  b.runUntil(zero + 0.5);
  const std::size_t mark = b.mark();
  // Health is set just once; the later lines must come from the following polls, not from further
  // damage.
  b.health(b.units("[START]hero").front(), 10);
  b.runUntil(zero + 9);
  Calls expected;
  // Only the first element spells out std::pair; it fixes the element type that the braced ones
  // convert to.
  for (auto [t, key] :
       {std::pair{1, "TXT_CAMPAIGN_10_10_4"}, {2, "TXT_CAMPAIGN_10_10_5"}, {3, "TXT_CAMPAIGN_10_10_6"}}) {
    const std::string at = std::to_string(t) + " ";
    expected.insert(expected.end(), {at + "HideDialog()", at + guard(key), at + "EnableInvincibility(unit)"});
  }
  // Each invincibility ends 5 s after its own start: 1 + 5 = 6, 2 + 5 = 7, 3 + 5 = 8. The periods
  // overlap, and all three ends are still expected.
  for (int t : {6, 7, 8}) expected.push_back(std::to_string(t) + " DisableInvincibility(unit)");
  EXPECT_THAT(plainTimed(b, mark, zero), ElementsAreArray(expected));
}

TEST(LateCommander, SecondWaveReleasedAtSevenAndWonOneSecondAfterTheLast) {
  sim::Battle b("campaign10_10", commanderMap());
  b.deploy();
  ASSERT_TRUE(b.fight());
  // A list taken before any kill, so the indexes below keep naming the same units while the
  // defenders change.
  std::vector<UnitHandle> enemies = b.units("Enemy*");
  ASSERT_EQ(enemies.size(), 10u);
  std::size_t mark = b.mark();
  for (int i = 0; i < 6; ++i) b.kill(enemies[i]);
  EXPECT_THAT(ops(b, mark), ::testing::IsEmpty());
  mark = b.mark();
  b.kill(enemies[6]);
  EXPECT_EQ(ops(b, mark).size(), 4u);  // the four of the second wave
  while (!b.defenders().empty()) b.kill(b.defenders().front());
  // The last death alone does not end the battle, since deploy switched the victory rule off. The
  // level's own Win() follows within the next 1.05 s, hence the reason "Win" and not "rule".
  EXPECT_FALSE(b.over());
  b.advance(1.05);
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->reason, "Win");
}

TEST(LateCommander, HisDeathReplacesTheLineAndLosesThreeSecondsLater) {
  sim::Battle b("campaign10_10", commanderMap());
  b.deploy();
  ASSERT_TRUE(b.fight());
  const double zero = b.now();
  b.runUntil(zero + 0.5);
  const std::size_t mark = b.mark();
  // He dies at 0.5, yet the poll at 1 still shows the first health line. The death line replaces
  // it at 0.5 + 1 = 1.5, and Lose() comes at 0.5 + 3 = 3.5. The lines of the polls at 2 and 3 must
  // not appear.
  b.kill(b.units("[START]hero").front());
  b.runUntil(zero + 4);
  EXPECT_THAT(plainTimed(b, mark, zero),
              ElementsAreArray(Calls{"1 HideDialog()", "1 " + guard("TXT_CAMPAIGN_10_10_4"),
                                     "1 EnableInvincibility(unit)", "1.5 HideDialog()",
                                     "1.5 " + guard("TXT_CAMPAIGN_10_10_7"), "3.5 Lose()"}));
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->kind, Kind::Defeat);
}

}  // namespace
}  // namespace bs::testing::ch911
