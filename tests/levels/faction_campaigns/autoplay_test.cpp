// Every faction-campaign level played to its end under automatic play: no script error, no runaway,
// and the inspector's preview made without a fault.
#include <gtest/gtest.h>

#include <set>

#include "TroopFormationConfig/kinds.hpp"
#include "sim/battle.hpp"

namespace bs {
namespace {

std::vector<std::string> registeredNames() {
  std::vector<std::string> out;
  for (const LevelEntry& e : levels::factionCampaignLevels()) out.push_back(e.name);
  return out;
}

// Levels with no end of their own: only the host's rules, which automatic play never meets, end them.
const std::set<std::string> kNoEndOfTheirOwn = {
    "campaign_ragnar_2_5_alt",
};

class FactionCampaignAutoPlay : public ::testing::TestWithParam<std::string> {};

TEST_P(FactionCampaignAutoPlay, PlaysToItsEndWithoutScriptErrors) {
  sim::BattleOptions o;
  o.autoPlay = true;
  o.end = 900;
  o.host.madeUpGroupUnits = 8;
  sim::Battle b(GetParam(), o);
  b.deploy();
  b.run();
  EXPECT_EQ(b.scriptErrors(), 0) << b.trace().text();
  EXPECT_FALSE(b.runawayStopped());
  if (!kNoEndOfTheirOwn.contains(GetParam())) {
    EXPECT_TRUE(b.outcome().has_value()) << b.trace().text();
  }
  (void)sim::preview(GetParam(), {});
}

INSTANTIATE_TEST_SUITE_P(Levels, FactionCampaignAutoPlay, ::testing::ValuesIn(registeredNames()),
                         [](const auto& info) { return info.param; });

TEST(FactionCampaigns, TheTableRegistersEachLevelOnceUnderItsKind) {
  std::set<std::string> seen;
  for (const LevelEntry& e : levels::factionCampaignLevels()) {
    EXPECT_EQ(e.kind, "faction_campaigns");
    EXPECT_TRUE(seen.insert(e.name).second) << e.name;
  }
}

}  // namespace
}  // namespace bs
