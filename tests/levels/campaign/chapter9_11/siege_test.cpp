// The siege: the barrage every 5 s and the defeat at its fifteenth, the break that switches the sides,
// and the final groups 3 s after the fourth enemy death after the break.
#include <regex>

#include "tests/levels/campaign/chapter9_11/support.hpp"

namespace bs::testing::ch911 {
namespace {

// Takes the calls since `mark` and erases what may differ from run to run, the unit numbers and
// the digit of the fireball place, so that whole sequences can be compared. For example
// `DisableAttackDamage(unit#12)` becomes `DisableAttackDamage(unit)`.
Calls plain(const sim::Battle& b, std::size_t mark) {
  static const std::regex id("unit#[0-9]+");
  // The quotes belong to the pattern, so just the two complete names are folded; a cast at any
  // other place keeps its name and fails the comparison.
  static const std::regex place("\"fireball[12]\"");
  Calls out;
  for (const std::string& c : ops(b, mark))
    out.push_back(std::regex_replace(std::regex_replace(c, id, "unit"), place, "\"fireball\""));
  return out;
}

sim::BattleOptions siegeMap() {
  // A camp of 0 adds no group, so the assignment below replaces an empty list; with a real camp it
  // would drop the camp.
  sim::BattleOptions o = withCamp(0, 3);
  o.host.groups = {
      group({.name = "[START]besieged", .units = 1, .side = 2, .type = "[START]besiegedUnit"}),
      group({.name = "[START]besiegers", .units = 6, .side = 3, .type = "[START]besiegersUnit"})};
  return o;
}

const std::string kBarrage = "CastSpell(\"Fireball\", 17, \"fireball\", 3)";

TEST(LateSiege, FifteenthBarrageLosesSeventySecondsIn) {
  sim::Battle b("campaign9b_5", siegeMap());
  std::size_t mark = b.mark();
  b.deploy();
  EXPECT_THAT(ops(b, mark), ElementsAreArray(Calls{winnable(false)}));
  mark = b.mark();
  ASSERT_TRUE(b.fight());
  // One pair of calls for the single besieged unit, then six more pairs for the besiegers: seven
  // in all.
  Calls start = {"SetVictoryBarEnabled(false)", kBarrage, "DisableAttackDamage(unit)",
                 "EnableInvincibility(unit)"};
  for (int i = 0; i < 6; ++i)
    start.insert(start.end(), {"DisableAttackDamage(unit)", "EnableInvincibility(unit)"});
  EXPECT_THAT(plain(b, mark), ElementsAreArray(start));
  const double zero = b.now();
  // The first barrage falls with Fight itself, so the fifteenth comes 14 * 5 = 70 s after it; the
  // two runs stop just before and just after that moment.
  b.runUntil(zero + 69.9);
  EXPECT_FALSE(b.over());
  b.runUntil(zero + 70.1);
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->reason, "Lose");
  EXPECT_THAT(previewOf("campaign9b_5"), ElementsAreArray(Calls{"spawn1@21", "spawn2@21"}));
}

TEST(LateSiege, BreakSwitchesTheSidesAndTheFourthDeathBringsTheFinalGroups) {
  sim::Battle b("campaign9b_5", siegeMap());
  b.deploy();
  ASSERT_TRUE(b.fight());
  b.advance(12);
  std::size_t mark = b.mark();
  // Three entries, yet the expected list holds a single switch: the besieger and the second
  // attacker add nothing to what one attacker's entry does.
  b.enter("break_siege", b.units("[START]besiegers").front());
  b.enter("break_siege", b.attackers().front());
  b.enter("break_siege", b.attackers().back());
  Calls broken = {"SetBattleTimeoutTime(360, 0)", "SwitchSide(unit, 0)", "EnableAttackDamage(unit)",
                  "DisableInvincibility(unit)"};
  for (int i = 0; i < 6; ++i)
    broken.insert(broken.end(),
                  {"SwitchSide(unit, 1)", "EnableAttackDamage(unit)", "DisableInvincibility(unit)"});
  EXPECT_THAT(plain(b, mark), ElementsAreArray(broken));
  mark = b.mark();
  // At one barrage every 5 s, four would fall in these 20 s if the break had not ended them.
  b.advance(20);
  EXPECT_THAT(ops(b, mark), ::testing::IsEmpty()) << "the barrage has stopped";
  // The former besieged count for nothing; four enemy deaths, the fifth close behind the fourth.
  b.kill(b.units("[START]besieged").front());
  // The list is taken once, before any of these deaths, so that the indexes 3 and 4 still mean the
  // fourth and fifth unit later on.
  std::vector<UnitHandle> enemies = b.defenders();
  ASSERT_GE(enemies.size(), 5u);
  for (int i = 0; i < 3; ++i) b.kill(enemies[i]);
  b.advance(1);
  mark = b.mark();
  b.kill(enemies[3]);
  b.advance(1);
  b.kill(enemies[4]);
  // This stops 1 + 1.9 = 2.9 s after the fourth death, and the next step reaches 3.1 s. A timer
  // restarted by the fifth death would bring the groups at 4 s instead.
  b.advance(1.9);
  EXPECT_THAT(ops(b, mark), ::testing::IsEmpty());
  b.advance(0.2);
  EXPECT_THAT(ops(b, mark),
              ElementsAreArray(Calls{spawn("spawn1", 21), spawn("spawn2", 21), winnable(true)}));
  mark = b.mark();
  // A second timer begun by the fifth death would run out within this span, so the silence shows
  // that the groups come once.
  b.advance(5);
  EXPECT_THAT(ops(b, mark), ::testing::IsEmpty());
}

}  // namespace
}  // namespace bs::testing::ch911
