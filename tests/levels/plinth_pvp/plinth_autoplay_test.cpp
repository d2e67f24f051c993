// Every plinth and PvP map played under automatic play: no script error, no runaway, and a preview
// that runs cleanly.
#include <set>

#include "TroopFormationConfig/kinds.hpp"
#include "tests/levels/plinth_pvp/plinth_support.hpp"
#include "tests/support/battle_steps.hpp"

namespace bs::testing::plinth {
namespace {

std::vector<std::string> registered() {
  std::vector<std::string> out;
  for (const LevelEntry& e : levels::plinthPvpLevels()) out.push_back(e.name);
  return out;
}

class PlinthAutoPlay : public ::testing::TestWithParam<std::string> {};

TEST_P(PlinthAutoPlay, PlaysWithoutScriptErrorsOrRunaway) {
  sim::BattleOptions o;
  o.end = 900;
  expectPlaysCleanly(GetParam(), o);
}

INSTANTIATE_TEST_SUITE_P(Levels, PlinthAutoPlay, ::testing::ValuesIn(registered()), [](const auto& info) {
  std::string name = info.param;
  for (char& ch : name)
    if (ch == '/' || ch == ' ') ch = '_';
  return name;
});

TEST(PlinthTable, RegistersEveryLevelOnceUnderItsKind) {
  std::set<std::string> names;
  for (const LevelEntry& e : levels::plinthPvpLevels()) {
    EXPECT_EQ(e.kind, "plinth_pvp");
    EXPECT_TRUE(names.insert(e.name).second) << e.name;
  }
  EXPECT_TRUE(names.count("PVP11_Dorr") && names.count("119_PvP_Maps/PVP11_Dorr"));
}

}  // namespace
}  // namespace bs::testing::plinth
