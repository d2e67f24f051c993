// The spell-rain levels: rains from the deploy phase at random places and delays, the ritual once,
// the exit's win, the enemy volleys until the control point, and the player's chains of fireballs
// while attackers hold the defence area.
#include <regex>

#include "tests/levels/campaign/chapter9_11/support.hpp"

namespace bs::testing::ch911 {
namespace {

// The times of the calls from `mark` on that match `pattern` whole.
std::vector<double> timesOf(const sim::Battle& b, std::size_t mark, const std::string& pattern) {
  const std::regex re(pattern);
  std::vector<double> out;
  // The zero passed is 0, so the times stay on the battle's own clock and a caller subtracts its
  // own starting moment where it needs one.
  for (const std::string& l : timedOps(b, mark, 0)) {
    // Each line is the time, a space and the call. Calls contain spaces too, so the split must be
    // at the first one.
    const std::size_t space = l.find(' ');
    if (std::regex_match(l.substr(space + 1), re)) out.push_back(std::stod(l.substr(0, space)));
  }
  return out;
}

int countOf(const sim::Battle& b, std::size_t mark, const std::string& pattern) {
  return static_cast<int>(timesOf(b, mark, pattern).size());
}

struct RainCase {
  const char* level;
  const char* cast;  // one run's cast, as a pattern
  // Upper bound in seconds between two casts; it also sets how many casts a run must show at
  // least.
  double longestWait;
};

void PrintTo(const RainCase& c, std::ostream* os) { *os << c.level; }

const RainCase kRains[] = {
    {"campaign9a_4", R"(CastSpell\("Lightning", 1, "lightning[1-6]", 1\))", 5},
    {"campaign9b_2", R"(CastSpell\("PoisonCloud", 17, "poison[12]", 1\))", 5},
};

class LateSpellRain : public ::testing::TestWithParam<RainCase> {};

TEST_P(LateSpellRain, FallsFromTheDeployPhaseAtRandomWholeSecondIntervals) {
  const RainCase& c = GetParam();
  sim::BattleOptions o = withCamp(0);
  o.seed = 7;
  sim::Battle b(c.level, o);
  // Marked before the deploy phase, because the first cast is expected at time 0.
  const std::size_t mark = b.mark();
  b.deploy();
  b.advance(30);
  ASSERT_TRUE(b.fight());
  b.advance(60);
  // From here on the checks use bounds and whole seconds, not exact times, so they do not hang on
  // the seed chosen above.
  const std::vector<double> at = timesOf(b, mark, c.cast);
  ASSERT_FALSE(at.empty());
  EXPECT_EQ(at.front(), 0);
  // The run lasts 30 + 60 = 90 s, so with gaps of at most 5 s there must be at least 90 / 5 = 18
  // casts.
  EXPECT_GE(at.size(), 90 / c.longestWait);
  // The gaps are taken over the whole run, so the one that spans Fight must keep the same bounds
  // as the others. Starting at 1 gives each cast a predecessor.
  for (std::size_t i = 1; i < at.size(); ++i) {
    const double gap = at[i] - at[i - 1];
    EXPECT_GE(gap, 1);
    EXPECT_LE(gap, c.longestWait);
    EXPECT_EQ(gap, std::round(gap));
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, LateSpellRain, ::testing::ValuesIn(kRains),
                         [](const auto& info) { return std::string(info.param.level); });

TEST(LateSpellRain, RitualComesOnceAtTheAreaOrAtSixtySeconds) {
  // One battle has units walk into the area at 20 s, the other leaves it empty until the 60 s
  // mark.
  for (bool walkIn : {true, false}) {
    sim::Battle b("campaign9a_4", withCamp(0));
    b.deploy();
    ASSERT_TRUE(b.fight());
    const double zero = b.now();
    const std::size_t mark = b.mark();
    if (walkIn) {
      b.runUntil(zero + 20);
      b.enter("raise_dead", b.units("Enemy").front());
      b.enter("raise_dead", b.attackers().front());
      b.enter("raise_dead", b.attackers().back());
    }
    // Running to 70 s passes the 60 s mark in both battles, so a single zombie group after an
    // entry at 20 s also shows that the clock does not repeat the ritual.
    b.runUntil(zero + 70);
    const std::vector<double> zombie =
        timesOf(b, mark, R"(SpawnUnitsInternal\("zombie", false, 21, 0, true\))");
    ASSERT_EQ(zombie.size(), 1u);
    EXPECT_DOUBLE_EQ(zombie.front() - zero, walkIn ? 20 : 60);
    EXPECT_EQ(countOf(b, mark, R"(PlayVFX\("ElderStone_EnergyProp", "vfx_zone1"\))"), 1);
    EXPECT_EQ(countOf(b, mark, R"(PlayVFX\("ElderStone_EnergyPropStones", "vfx_zone[2-5]"\))"), 4);
  }
  EXPECT_THAT(previewOf("campaign9a_4"), ElementsAreArray(Calls{"Enemy@21", "Titan@28", "zombie@21"}));
}

TEST(LateSpellRain, OnlyTheExitWinsFiveSecondsAfterTheFirstAttacker) {
  sim::Battle b("campaign9b_2", withCamp(0));
  b.deploy();
  ASSERT_TRUE(b.fight());
  std::size_t mark = b.mark();
  b.enter("warning", b.attackers().front());
  b.enter("warning", b.attackers().back());
  b.enter("ragnar_spawn", b.attackers().front());
  Calls acted;
  // The rain goes on at random moments, so its casts are left out before the exact comparison.
  for (const std::string& c : ops(b, mark))
    if (c.rfind("CastSpell(", 0) != 0) acted.push_back(c);
  EXPECT_THAT(acted, ElementsAreArray(Calls{line("TXT_POPDES_CAMPAIGN9B2_WARN"), spawn("spawnrag", 22)}));
  while (!b.defenders().empty()) b.kill(b.defenders().front());
  // With no defender left, five seconds pass and the battle is still open: clearing the field does
  // not win here.
  b.advance(5);
  EXPECT_FALSE(b.over());
  b.enter("exit", b.attackers().front());
  // Stops 4.9 s after the entry, then goes on to 5.1 s, which puts the win at five seconds.
  b.advance(4.9);
  EXPECT_FALSE(b.over());
  b.advance(0.2);
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->reason, "Win");
  EXPECT_THAT(previewOf("campaign9b_2"), ElementsAreArray(Calls{"spawnrag@22", "Enemy@22"}));
}

TEST(LateSpellRain, VolleysUntilTheControlPointThenChainsWhileTheDefenceIsHeld) {
  sim::Battle b("campaign9d_4", withCamp(0));
  std::size_t mark = b.mark();
  b.deploy();
  EXPECT_THAT(ops(b, mark),
              ElementsAreArray(Calls{"QueueVFX(\"ElderStone_EnergyPropStones\")", spawn("Enemy", 23),
                                     vfx("ElderStone_EnergyPropStones", "trigger3"),
                                     vfx("ElderStone_EnergyPropStones", "trigger4"),
                                     line("TXT_CAMP9D4_INTRO"), winnable(false)}));
  ASSERT_TRUE(b.fight());
  const double zero = b.now();
  mark = b.mark();
  b.runUntil(zero + 70);
  // One volley is the warning line followed by a cast at each of fireball1 to fireball5, in that
  // order.
  Calls volley = {line("TXT_CAMP9D4_WARNING")};
  for (int i = 1; i <= 5; ++i)
    volley.push_back("CastSpell(\"Fireball\", 16, \"fireball" + std::to_string(i) + "\", 1)");
  // Two volleys fit into the first 70 s, at 6 s and 66 s.
  Calls twice = volley;
  twice.insert(twice.end(), volley.begin(), volley.end());
  EXPECT_THAT(ops(b, mark), ElementsAreArray(twice));
  EXPECT_EQ(timesOf(b, mark, R"(ShowDialog.*WARNING.*)"), (std::vector<double>{zero + 6, zero + 66}));

  mark = b.mark();
  std::vector<UnitHandle> army = b.attackers();
  b.enter("fireballtrigger", army[0]);
  EXPECT_THAT(ops(b, mark),
              ElementsAreArray(Calls{line("TXT_CAMP9D4_CONTROL"), "AddTargetCircle(\"defense\")"}));
  // Three attackers in the defence area: three chains.
  for (int i = 0; i < 3; ++i) b.enter("defense", army[i]);
  // Marked after the three entries, so that whatever they call at once stays out of the counts
  // below.
  mark = b.mark();
  // Runs from 70 s to 130 s after Fight. At the 60 s spacing seen above, a third volley would be
  // due at 126 s, so this span would show it.
  b.advance(60);
  const int three = countOf(b, mark, R"(CastSpell\("Fireball", 16, "fireball[1-5]", 0\))");
  // The last argument tells the casts apart here: the volleys end in 1, the chains in 0.
  EXPECT_EQ(countOf(b, mark, R"(.*, 1\))"), 0) << "no more enemy volleys";
  EXPECT_EQ(countOf(b, mark, R"(SpawnUnitsInternal\("spawn1", false, 23, 0, true\))"), 1);
  // Three chains with a cast about every 3 s give 3 * 60 / 3 = 60 casts; one fewer per chain is
  // allowed for where the span cuts it, so at least 57.
  EXPECT_GE(three, 3 * 60 / 3 - 3);
  mark = b.mark();
  // Three units leave but the line is expected once, so it does not belong to each departure.
  for (int i = 0; i < 3; ++i) b.leave("defense", army[i]);
  EXPECT_EQ(countOf(b, mark, R"(ShowDialog.*TXT_CAMP9D4_MANDEF.*)"), 1);
  // Casts already under way may still fall in these 4 s; the count starts only after them.
  b.advance(4);
  mark = b.mark();
  b.advance(30);
  EXPECT_EQ(countOf(b, mark, R"(CastSpell.*)"), 0) << "every chain has ended";
  EXPECT_THAT(previewOf("campaign9d_4"), ElementsAreArray(Calls{"spawn1@23", "Enemy@23"}));
}

}  // namespace
}  // namespace bs::testing::ch911
