// The later battles of chapters 9 to 11 driven on the simulated host: the volley-wave members by their
// table, the one-off battles along their main roads, and every level under automatic play.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "TroopFormationConfig/kinds.hpp"
#include "tests/levels/campaign/chapter4_8_story/story_support.hpp"

namespace bs::testing::story {
namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using S = std::vector<std::string>;

const S kLevels = {"campaign10_3",  "campaign10c_1", "campaign10_1",  "campaign10_2",  "campaign10_5",
                   "campaign10_9",  "campaign10c_4", "campaign10c_6", "campaign10a_4", "campaign10a_5",
                   "campaign10a_6", "campaign10b_5", "campaign11_1",  "campaign11_10", "campaign11_3",
                   "campaign11_4",  "campaign11_6",  "campaign11_9"};

TEST(LaterChapter9To11Table, RegistersEachLevelOnceAsCampaign) {
  std::set<std::string> names;
  for (const LevelEntry& e : levels::campaignChapter9To11LaterLevels()) {
    EXPECT_EQ(e.kind, "campaign") << e.name;
    EXPECT_TRUE(names.insert(e.name).second) << e.name;
  }
  EXPECT_EQ(names, std::set<std::string>(kLevels.begin(), kLevels.end()));
}

class LaterAutoPlay : public ::testing::TestWithParam<std::string> {};

TEST_P(LaterAutoPlay, PlaysWithoutScriptErrorsOrRunaway) {
  sim::BattleOptions o;
  o.autoPlay = true;
  o.end = 900;
  sim::Battle b(GetParam(), o);
  b.deploy();
  b.run();
  EXPECT_EQ(b.scriptErrors(), 0) << b.trace().text();
  EXPECT_FALSE(b.runawayStopped());
  (void)sim::preview(GetParam(), {});
}

INSTANTIATE_TEST_SUITE_P(Levels, LaterAutoPlay, ::testing::ValuesIn(kLevels),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace bs::testing::story
