// Every level of the chapters' table (but those played on maps of their own) played under automatic play on a
// map that holds every group its preview names and a camp of the map's own: no script error, no runaway, and
// the end its rules lead to.
#include <algorithm>

#include "TroopFormationConfig/kinds.hpp"
#include "tests/levels/campaign/chapter9_11/own_map_levels.hpp"
#include "tests/levels/campaign/chapter9_11/support.hpp"

namespace bs::testing::ch911 {
namespace {

std::vector<std::string> tableLevels() {
  std::vector<std::string> out;
  for (const LevelEntry& e : levels::campaignChapter9To11Levels())
    if (std::find(kOwnMapLevels.begin(), kOwnMapLevels.end(), e.name) == kOwnMapLevels.end())
      out.push_back(e.name);
  return out;
}

class Chapter9To11AutoPlay : public ::testing::TestWithParam<std::string> {};

TEST_P(Chapter9To11AutoPlay, PlaysWithoutScriptErrorsToAnEnd) {
  sim::BattleOptions o = withCamp(6, 6);
  o.autoPlay = true;
  sim::Battle b(GetParam(), o);
  b.deploy();
  b.run();
  EXPECT_EQ(b.scriptErrors(), 0) << b.trace().text();
  EXPECT_FALSE(b.runawayStopped());
  ASSERT_TRUE(b.outcome().has_value()) << b.trace().text();
}

INSTANTIATE_TEST_SUITE_P(Levels, Chapter9To11AutoPlay, ::testing::ValuesIn(tableLevels()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace bs::testing::ch911
