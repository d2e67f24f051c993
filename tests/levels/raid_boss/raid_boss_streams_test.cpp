// The troop and spell streams: when each fires in each tier, what each draw brings, where the draws
// come from, and that nothing but the level's own Win stops them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "tests/levels/raid_boss/raid_boss_support.hpp"
#include "tests/support/param_names.hpp"
#include "tests/support/trace_matchers.hpp"

namespace bs::testing::raid_boss {
namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

const char* const kTroopGroups[4][2] = {{"SM1", "SM6"}, {"SM3", "SM7"}, {"SM2", "SM4"}, {"SM5", "SM8"}};
int troopStreamOf(const std::string& group) {
  for (int k = 0; k < 4; ++k)
    for (const char* g : kTroopGroups[k])
      if (group == g) return k;
  return -1;
}
int spellStreamOf(int target) { return target >= 4 && target <= 19 ? (target - 4) / 4 : -1; }

// One stream's firings before Win: the first, the period, how many.
struct Firings {
  double first = 0, period = 0;
  int count = 0;
};

struct TierTiming {
  const char* level;
  int army;
  Firings troop[4];
  Firings spell[4];  // count 0: the stream does not exist
};

// The counts are the firings that fall strictly before 180 s; those due at 180 come after Win.
const TierTiming kTimings[] = {
    {"RaidBossFire1",
     10,
     {{20, 25, 7}, {40, 25, 6}, {60, 25, 5}, {80, 25, 4}},
     {{15, 10, 17}, {18, 10, 17}, {21, 10, 16}, {}}},
    {"RaidBossFire2",
     15,
     {{20, 20, 8}, {40, 20, 7}, {55, 20, 7}, {70, 20, 6}},
     {{5, 8, 22}, {8, 8, 22}, {12, 8, 21}, {15, 8, 21}}},
    {"RaidBossIce3",
     20,
     {{15, 17.5, 10}, {35, 17.5, 9}, {50, 17.5, 8}, {65, 17.5, 7}},
     {{3, 5, 36}, {5, 5, 35}, {10, 5, 34}, {13, 5, 34}}},
    {"RaidBossVoid4",
     25,
     {{20, 15, 11}, {40, 15, 10}, {55, 15, 9}, {70, 15, 8}},
     {{5, 3.5, 50}, {8, 3.5, 50}, {12, 3.5, 48}, {15, 3.5, 48}}},
    {"RaidBossPoison5",
     25,
     {{15, 12.5, 14}, {30, 12.5, 12}, {45, 12.5, 11}, {60, 12.5, 10}},
     {{5, 3.5, 50}, {8, 3.5, 50}, {12, 3.5, 48}, {15, 3.5, 48}}},
};

void PrintTo(const TierTiming& t, std::ostream* os) { *os << t.level; }

std::vector<std::string> times(const Firings& f) {
  std::vector<std::string> out;
  for (int n = 0; n < f.count; ++n) out.push_back(at(f.first + n * f.period, ""));
  return out;
}

struct StreamLog {
  std::vector<std::string> troopTimes[4], spellTimes[4];
  std::set<std::string> troopPicks[4];
  std::set<int> spellPicks[4];
  std::vector<std::string> strays;  // stream-shaped calls that fit no stream
};

// Splits the battle's stream calls, up to Win, by stream.
StreamLog streams(const Raid& r, int army, const char* spell) {
  StreamLog log;
  for (const std::string& line : r.battleCalls()) {
    if (line.ends_with(" Win()")) break;
    if (auto t = parseTroop(line)) {
      const int k = troopStreamOf(t->name);
      if (k < 0 || t->level != army) {
        log.strays.push_back(line);
      } else {
        log.troopTimes[k].push_back(t->time + " ");
        log.troopPicks[k].insert(t->name);
      }
    } else if (auto c = parseCast(line)) {
      if (c->target <= 3) continue;  // tier 1's pre-boss volley, not a stream
      const int k = spellStreamOf(c->target);
      if (k < 0 || c->name != spell || c->level != army) {
        log.strays.push_back(line);
      } else {
        log.spellTimes[k].push_back(c->time + " ");
        log.spellPicks[k].insert(c->target);
      }
    } else if (line.find("SM") != std::string::npos || line.find("CastSpell") != std::string::npos) {
      log.strays.push_back(line);
    }
  }
  return log;
}

class RaidBossStreamTiming : public ::testing::TestWithParam<TierTiming> {};

TEST_P(RaidBossStreamTiming, EachStreamReArmsItselfOnItsOwnClockUntilWin) {
  const TierTiming& t = GetParam();
  Raid r(t.level);
  r.start();
  r.b.run();
  const char* spell = std::string(t.level).starts_with("RaidBossFire")   ? "Fireball"
                      : std::string(t.level).starts_with("RaidBossIce")  ? "Freeze"
                      : std::string(t.level).starts_with("RaidBossVoid") ? "Terror"
                                                                         : "PoisonCloud";
  StreamLog log = streams(r, t.army, spell);
  EXPECT_THAT(log.strays, IsEmpty());
  for (int k = 0; k < 4; ++k) {
    EXPECT_THAT(log.troopTimes[k], ElementsAreArray(times(t.troop[k]))) << "troop stream " << k + 1;
    EXPECT_THAT(log.spellTimes[k], ElementsAreArray(times(t.spell[k]))) << "spell stream " << k + 1;
    // Over a whole battle each stream brings both of its groups and strikes all four of its places.
    EXPECT_EQ(log.troopPicks[k].size(), 2u) << "troop stream " << k + 1;
    if (t.spell[k].count) {
      EXPECT_EQ(log.spellPicks[k].size(), 4u) << "spell stream " << k + 1;
    }
  }
  // Win was scheduled first, so it runs first of everything due at 180 s.
  std::vector<std::string> at180;
  for (const std::string& line : r.battleCalls())
    if (line.starts_with(at(180, ""))) at180.push_back(line);
  ASSERT_FALSE(at180.empty());
  EXPECT_EQ(at180.front(), at(180, "Win()"));
  EXPECT_EQ(r.b.outcome()->reason, "Win");
}

std::string timingName(const ::testing::TestParamInfo<TierTiming>& info) { return info.param.level; }
INSTANTIATE_TEST_SUITE_P(Tiers, RaidBossStreamTiming, ::testing::ValuesIn(kTimings), timingName);

// A draw of v brings a troop stream's group for min(v, 2) and a spell stream's place for v.
class RaidBossStreamDraws : public ::testing::TestWithParam<int> {};

TEST_P(RaidBossStreamDraws, EachDrawPicksItsStreamsOwnGroupAndPlace) {
  const int v = GetParam();
  Raid r("RaidBossFire2");
  for (int i = 0; i < 200; ++i) r.b.state().random().script(v);
  r.start();
  r.runTo(58);
  const char* const targets[4][4] = {{"spell4", "spell5", "spell6", "spell7"},
                                     {"spell8", "spell9", "spell10", "spell11"},
                                     {"spell12", "spell13", "spell14", "spell15"},
                                     {"spell16", "spell17", "spell18", "spell19"}};
  std::vector<std::string> expected;
  for (const char* line : {"20 0", "40 1", "40 0", "55 2"}) {
    double t;
    int k;
    std::sscanf(line, "%lf %d", &t, &k);
    expected.push_back(at(t, "SpawnUnitsInternal(\"" + std::string(kTroopGroups[k][std::min(v, 2) - 1]) +
                                 "\", true, 15, -1, true)"));
  }
  std::vector<std::string> troops, casts;
  for (const std::string& line : r.battleCalls()) {
    if (line.find("SpawnUnitsInternal") != std::string::npos) troops.push_back(line);
    if (line.find("CastSpell") != std::string::npos) casts.push_back(line);
  }
  EXPECT_THAT(troops, ElementsAreArray(expected));
  // Spell streams 1 to 4 first at 5, 8, 12 and 15 s.
  EXPECT_THAT(casts,
              testing::ContainsInOrder(std::vector<std::string>{
                  at(5, "CastSpell(\"Fireball\", 15, \"" + std::string(targets[0][v - 1]) + "\", 1)"),
                  at(8, "CastSpell(\"Fireball\", 15, \"" + std::string(targets[1][v - 1]) + "\", 1)"),
                  at(12, "CastSpell(\"Fireball\", 15, \"" + std::string(targets[2][v - 1]) + "\", 1)"),
                  at(15, "CastSpell(\"Fireball\", 15, \"" + std::string(targets[3][v - 1]) + "\", 1)")}));
}

INSTANTIATE_TEST_SUITE_P(Values, RaidBossStreamDraws, ::testing::Values(1, 2, 3, 4),
                         [](const auto& info) { return "Draw" + std::to_string(info.param); });

std::vector<std::string> wholeBattle(std::uint64_t seed, std::int64_t wallclock) {
  sim::BattleOptions o = options();
  o.seed = seed;
  o.wallclock = wallclock;
  Raid r("RaidBossLightning4", o);
  r.start();
  r.b.run();
  return r.timed(0, 0, true);
}

TEST(RaidBossRandom, TheLevelSeedsItsDrawsFromTheWallClock) {
  // The state's own seed is replaced by the wall clock at load: only the wall clock changes the draws.
  EXPECT_EQ(wholeBattle(1, 1650000000), wholeBattle(2, 1650000000));
  EXPECT_NE(wholeBattle(1, 1650000000), wholeBattle(1, 1650000001));
}

TEST(RaidBossBattle, KillingEveryEnemyNeitherEndsTheBattleNorStopsTheStreams) {
  Raid r("RaidBossFire2");
  r.start();
  r.runTo(50);
  for (UnitHandle u : r.b.defenders()) r.b.kill(u);
  EXPECT_TRUE(r.b.defenders().empty());
  EXPECT_FALSE(r.b.over());
  const std::size_t after = r.b.mark();
  r.b.run();
  std::vector<std::string> later = r.timed(after, r.t0);
  int troops = 0, casts = 0, bossSpawns = 0;
  for (const std::string& line : later) {
    troops += line.find("SpawnUnitsInternal(\"SM") != std::string::npos;
    casts += line.find("CastSpell") != std::string::npos;
    bossSpawns += line.find("\"Boss\"") != std::string::npos;
  }
  EXPECT_GT(troops, 0);
  EXPECT_GT(casts, 0);
  EXPECT_EQ(bossSpawns, 0) << "the boss never comes back";
  EXPECT_THAT(later, testing::ContainsInOrder(
                         std::vector<std::string>{at(180, "Win()"), at(180, "= victory (Win)")}));
}

}  // namespace
}  // namespace bs::testing::raid_boss
