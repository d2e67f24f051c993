// Every black king level played to its end under automatic play: no script error, no runaway, and
// its plinth-inspector preview; and the table registers each of them once under its kind.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "TroopFormationConfig/kinds.hpp"
#include "sim/battle.hpp"

namespace bs {
namespace {

// Plays each name in this table to an outcome at castle levels 1 and 25, and checks that the
// registry holds the same names. The strings serve as test parameters, battle names and gtest
// suffixes, so they must be unique and keep to letters, digits and underscores. A level added to
// the registry must be added here too, or the set comparison fails.
const char* const kLevels[] = {
    "BlackKing_Grind1_Example", "blackking_campaign1_1",
    "blackking_campaign1_2",    "blackking_campaign1_3",
    "blackking_campaign1_4",    "blackking_campaign1_5",
    "blackking_campaign1_6",    "blackking_campaign1_7",
    "blackking_campaign1_8",    "blackking_campaign1_9",
    "blackking_campaign2_1",    "blackking_campaign2_2",
    "blackking_campaign2_3",    "blackking_campaign2_4",
    "blackking_campaign2_5",    "blackking_campaign2_6",
    "blackking_campaign2_7",    "blackking_campaign2_8",
    "blackking_campaign3_1",    "blackking_campaign3_2",
    "blackking_campaign3_3",    "blackking_campaign3_4",
    "blackking_campaign3_5",    "blackking_campaign3_6",
    "blackking_campaign3_7",    "boss_1",
};

class BlackKingAutoPlay : public ::testing::TestWithParam<const char*> {};

TEST_P(BlackKingAutoPlay, PlaysToItsEndWithoutScriptErrors) {
  for (double castle : {1.0, 25.0}) {
    sim::BattleOptions o;
    o.autoPlay = true;
    o.end = 900;
    o.host.castleLevel = castle;
    o.host.madeUpGroupUnits = 6;  // enough enemies for every kill threshold
    sim::Battle b(GetParam(), o);
    b.deploy();
    b.run();
    // The trace text is printed on failure, since the count alone does not tell which script call
    // broke.
    EXPECT_EQ(b.scriptErrors(), 0) << b.trace().text();
    EXPECT_FALSE(b.runawayStopped());
    // A battle still undecided when run() returns has no outcome, so a level that never ends fails
    // here.
    EXPECT_TRUE(b.outcome().has_value()) << GetParam() << " at castle level " << castle;
    EXPECT_FALSE(sim::preview(GetParam(), o.host).empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, BlackKingAutoPlay, ::testing::ValuesIn(kLevels),
                         [](const auto& info) { return std::string(info.param); });

TEST(BlackKingRegistry, TheTableRegistersEveryLevelOnceUnderItsKind) {
  std::set<std::string> registered;
  for (const LevelEntry& e : levels::blackKingLevels()) {
    EXPECT_EQ(e.kind, "black_king");
    // insert().second is false for a repeated name; the set comparison below would miss it, since
    // a set keeps one copy.
    EXPECT_TRUE(registered.insert(e.name).second) << e.name;
  }
  EXPECT_EQ(registered, std::set<std::string>(std::begin(kLevels), std::end(kLevels)));
}

}  // namespace
}  // namespace bs
