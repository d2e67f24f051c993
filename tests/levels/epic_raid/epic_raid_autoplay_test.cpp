// Every epic raid member played to its end under automatic play, on a battle map whose groups hold
// the units the member's thresholds count on: no script error, every wave comes, and the battle ends
// as a victory by the host's rule once the winnable count is reached and the field is empty.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/levels/epic_raid/epic_raid_support.hpp"

namespace bs::testing::epic_raid {
namespace {

struct AutoCase {
  const char* level;
  std::vector<sim::GroupDecl> groups;  // beside these, every group holds `unitsPerGroup`
  int unitsPerGroup;
  const char* outcome;
};

const std::vector<sim::GroupDecl> kLevel4Map = {mapGroup("start", 7), mapGroup("TopRightGroup", 2),
                                                mapGroup("BottomRightGroup", 2)};
const std::vector<sim::GroupDecl> kLevel5Map = {mapGroup("start", 7), mapGroup("MossmaneGroupLeft1", 2),
                                                mapGroup("MossmaneGroupRight1", 2)};
const std::vector<sim::GroupDecl> kLevel9Map = {
    mapGroup("start", 10), mapGroup("wave2", 12), mapGroup("wave3", 12), mapGroup("wave4", 12),
    mapGroup("wave5", 12), mapGroup("wave6", 12), mapGroup("wave7", 13), mapGroup("wave8", 13)};

const AutoCase kAuto[] = {
    // Levels 1 to 3 name no group sizes; three units a group carry them through.
    {"EpicRaidEvent_LVL1a", {}, 3, "= victory (rule)"},
    {"EpicRaidEvent_LVL1b", {}, 3, "= victory (rule)"},
    {"EpicRaidEvent_LVL1c", {}, 3, "= victory (rule)"},
    {"EpicRaidEvent_LVL2a", {}, 3, "= victory (rule)"},
    {"EpicRaidEvent_LVL2b", {}, 3, "= victory (rule)"},
    {"EpicRaidEvent_LVL3a", {}, 3, "= victory (rule)"},
    {"EpicRaidEvent_LVL3b", {}, 3, "= victory (rule)"},
    {"EpicRaidEvent_LVL3c", {}, 3, "= victory (rule)"},
    {"EpicRaidEvent_LVL4a", kLevel4Map, 1, "= victory (rule)"},
    {"EpicRaidEvent_LVL4b", kLevel4Map, 1, "= victory (rule)"},
    {"EpicRaidEvent_LVL4c", kLevel4Map, 1, "= victory (rule)"},
    {"EpicRaidEvent_LVL5a", kLevel5Map, 1, "= victory (rule)"},
    {"EpicRaidEvent_LVL5b", kLevel5Map, 1, "= victory (rule)"},
    {"EpicRaidEvent_LVL6aV2", {}, 1, "= victory (rule)"},
    {"EpicRaidEvent_LVL6b", {}, 1, "= victory (rule)"},
    {"EpicRaidEvent_LVL6c", {}, 1, "= victory (rule)"},
    {"EpicRaidEvent_LVL7aV3", {mapGroup("start", 9)}, 1, "= victory (rule)"},
    {"EpicRaidEvent_LVL7b", {}, 1, "= victory (rule)"},
    {"EpicRaidEvent_LVL7c", {}, 1, "= victory (rule)"},
    {"EpicRaidEvent_LVL8a", {}, 1, "= victory (rule)"},
    {"EpicRaidEvent_LVL9a", kLevel9Map, 1, "= victory (rule)"},
    {"EpicRaidEvent_LVL9b", kLevel9Map, 1, "= victory (rule)"},
    {"EpicRaidEvent_LVL9c", kLevel9Map, 1, "= victory (rule)"},
    {"EpicRaidEvent_LVL10b", {mapGroup("start", 10)}, 1, "= victory (rule)"},
    {"EpicRaidEvent_LVL11a", {}, 1, "= victory (rule)"},
};

class EpicRaidAutoPlay : public ::testing::TestWithParam<AutoCase> {};

TEST_P(EpicRaidAutoPlay, PlaysToItsEnd) {
  const AutoCase& c = GetParam();
  sim::BattleOptions o;
  o.autoPlay = true;
  o.host.groups = c.groups;
  o.host.madeUpGroupUnits = c.unitsPerGroup;
  sim::Battle b(c.level, o);
  b.deploy();
  b.run();
  EXPECT_EQ(b.scriptErrors(), 0) << b.trace().text();
  EXPECT_FALSE(b.runawayStopped());
  // One outcome, and it is the expected one.
  std::vector<std::string> outcomes;
  for (const std::string& l : b.trace().lines())
    if (l.rfind("= ", 0) == 0) outcomes.push_back(l);
  EXPECT_EQ(outcomes, std::vector<std::string>{c.outcome});
  const auto lines = b.trace().calls();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "SetWinnable(true)"), 1);
  EXPECT_TRUE(b.defenders().empty());
}

INSTANTIATE_TEST_SUITE_P(Members, EpicRaidAutoPlay, ::testing::ValuesIn(kAuto),
                         [](const auto& info) { return std::string(info.param.level).substr(17); });

}  // namespace
}  // namespace bs::testing::epic_raid
