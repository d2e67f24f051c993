// Every survival and spell-defence level played to its end under automatic play: no script error, no
// runaway, and a victory, which is every scripted end of these battles.
#include <gtest/gtest.h>

#include "TroopFormationConfig/kinds.hpp"
#include "tests/levels/survival/survival_support.hpp"

namespace bs::testing::survival {
namespace {

std::vector<std::string> registered() {
  std::vector<std::string> names;
  for (const LevelEntry& e : levels::survivalLevels()) names.push_back(e.name);
  return names;
}

class SurvivalAutoPlay : public ::testing::TestWithParam<std::string> {};

TEST_P(SurvivalAutoPlay, EndsInVictoryWithoutErrors) {
  const std::string& level = GetParam();
  // Maps whose groups hold what the kill thresholds count, so the 45-wave battles reach their final death.
  sim::BattleOptions o = mapFor(level);
  o.autoPlay = true;
  sim::Battle b(level, o);
  b.deploy();
  b.run();
  EXPECT_EQ(b.scriptErrors(), 0) << b.trace().text();
  EXPECT_FALSE(b.runawayStopped());
  ASSERT_TRUE(b.outcome().has_value()) << b.trace().text();
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Victory);
}

INSTANTIATE_TEST_SUITE_P(All, SurvivalAutoPlay, ::testing::ValuesIn(registered()),
                         [](const auto& info) { return info.param; });

TEST(SurvivalAutoPlay, EveryLevelIsRegisteredUnderItsNameAndKind) {
  for (const LevelEntry& e : levels::survivalLevels()) EXPECT_EQ(e.kind, "survival") << e.name;
  EXPECT_EQ(registered(), (std::vector<std::string>{"Survival_Level1", "Survival_Level2", "Survival_Level2_1",
                                                    "Survival_Level3", "Survival_Level4", "SpellDefence_1",
                                                    "SpellDefence_2", "SpellDefence_3", "SpellDefence_4",
                                                    "SpellDefence_5"}));
}

}  // namespace
}  // namespace bs::testing::survival
