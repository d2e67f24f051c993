// Every chapter 2 and 3 level played to its end under automatic play: no script error, no runaway,
// and the outcome where the level decides one under that play.
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "TroopFormationConfig/kinds.hpp"
#include "sim/battle.hpp"

namespace bs {
namespace {

struct AutoCase {
  const char* level;
  std::optional<sim::Outcome::Kind> outcome = std::nullopt;  // none: left to the host or the map
  int enemyUnits = 0;  // a larger "Enemy" group, for levels whose thresholds outnumber the made-up map
};

using K = sim::Outcome::Kind;
const AutoCase kCases[] = {
    {"campaign2_1", K::Victory},
    {"campaign2_1_a", K::Victory},
    {"campaign2_1_a_variant", K::Victory},
    {"campaign2_1_variant"},
    {"campaign2_2", K::Victory},
    {"campaign2_2_a", K::Victory},
    {"campaign2_3", K::Victory},
    {"campaign2_3_a", K::Victory},
    {"campaign2a_1", K::Victory},
    {"campaign2a_1_a", K::Victory},
    {"campaign2a_2", K::Victory, 6},
    {"campaign2a_3", K::Victory},
    {"campaign2a_4", K::Victory},
    {"campaign2b_1", K::Victory},
    {"campaign2b_2", K::Victory},
    {"campaign2b_3", K::Victory},
    {"campaign2b_4", K::Victory},
    {"campaign3a_5", K::Victory},
    {"campaign3a_6", K::Victory},
    {"campaign3e_3", K::Victory},
    {"campaign3a_1"},
    {"campaign3d_5"},
    {"campaign3b_1", K::Victory},
    {"campaign3c_3", K::Victory},
    {"campaign3a_3", K::Victory},
    {"campaign3c_2", K::Victory},
    {"campaign3e_1", K::Victory},
    {"campaign3e_2", K::Victory},
    {"campaign3a_2", K::Victory, 6},
    {"campaign3a_4", K::Victory, 6},
    {"campaign3b_4", K::Victory},
    {"campaign3b_4_improved", K::Victory},
    {"campaign3b_2", K::Victory},
    {"campaign3c_1", K::Victory},
    {"campaign3c_1_improved", K::Victory},
    {"campaign3c_4", K::Victory},
    {"campaign3c_4_improved", K::Victory},
    {"campaign3c_6", K::Defeat},
    {"campaign3c_6_improved", K::Defeat},
    {"campaign3d_1", K::Victory},
    {"campaign3d_2", K::Victory},
    {"campaign3d_4", K::Victory},
    {"campaign3d_6", K::Victory, 6},
    {"campaign3e_4", K::Victory},
    {"campaign3e_5", K::Victory},
    {"campaign3e_6", K::Victory},
};

// Under automatic play the player's units walk only into areas that have callbacks (registered during
// deploy, they walk in 10 s after Fight): campaign2a_3's portal is reached and won; the fleeing target
// of campaign3c_6 reaches "end" before its turn to die comes. Automatic play never selects or orders,
// so campaign2_1_variant's order lesson holds Fight locked and the run ends in the deploy phase.
class Chapter2And3AutoPlay : public ::testing::TestWithParam<AutoCase> {};

TEST_P(Chapter2And3AutoPlay, PlaysToItsEndWithoutScriptErrors) {
  const AutoCase& c = GetParam();
  sim::BattleOptions o;
  o.autoPlay = true;
  o.end = 900;
  if (c.enemyUnits)
    o.host.groups = {
        {.name = "Enemy", .side = 1, .units = {{"Enemy", c.enemyUnits}}, .titan = false, .area = ""}};
  sim::Battle b(c.level, o);
  b.deploy();
  b.run();
  EXPECT_EQ(b.scriptErrors(), 0) << b.trace().text();
  EXPECT_FALSE(b.runawayStopped());
  if (c.outcome) {
    ASSERT_TRUE(b.outcome().has_value()) << b.trace().text();
    EXPECT_EQ(b.outcome()->kind, *c.outcome) << b.trace().text();
  }
  std::vector<sim::SpawnRequest> shown = sim::preview(c.level, {});
  (void)shown;  // the preview call itself must not fail
}

INSTANTIATE_TEST_SUITE_P(Levels, Chapter2And3AutoPlay, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.level); });

TEST(Chapter2And3, TheTableRegistersEveryLevelOfTheseChaptersOnce) {
  std::set<std::string> expected;
  for (const AutoCase& c : kCases) expected.insert(c.level);
  std::set<std::string> registered;
  for (auto table : {levels::campaignChapter2Levels, levels::campaignChapter3Levels})
    for (const LevelEntry& e : table()) {
      EXPECT_EQ(e.kind, "campaign");
      EXPECT_TRUE(registered.insert(e.name).second) << e.name;
    }
  EXPECT_EQ(registered, expected);
}

}  // namespace
}  // namespace bs
