// Every single-player mission played under automatic play, on a map the host makes up and at two
// castle levels: no script error and no runaway.
#include <gtest/gtest.h>

#include <set>

#include "TroopFormationConfig/kinds.hpp"
#include "sim/battle.hpp"
#include "sim/trace.hpp"
#include "tests/support/battle_steps.hpp"

namespace bs::testing::single_player {
namespace {

// Names are copied in registry order with duplicates kept, which the uniqueness check below
// depends on. The same list feeds the parameterized suite, so a newly registered mission is played
// there without a change to this code.
std::vector<std::string> registeredNames() {
  std::vector<std::string> names;
  for (const LevelEntry& e : levels::singlePlayerLevels()) names.push_back(e.name);
  return names;
}

TEST(SinglePlayerRegistry, EveryMissionIsRegisteredOnceUnderItsKind) {
  const std::vector<std::string> names = registeredNames();
  // A set drops repeated names, so its size equals that of the vector just when no name occurs
  // twice. The comparison is case-sensitive.
  std::set<std::string> seen(names.begin(), names.end());
  EXPECT_EQ(seen.size(), names.size());
  for (const LevelEntry& e : levels::singlePlayerLevels()) EXPECT_EQ(e.kind, "single_player") << e.name;
  // This list is a lower bound: a missing name fails, while a further registered mission passes. A
  // renamed mission has to be changed here as well, with its exact upper and lower case.
  for (const char* name : {"SP_21",
                           "SP_22",
                           "SP_13",
                           "SP_15",
                           "SP_19",
                           "SP_5",
                           "SP_9",
                           "SP_C3M1",
                           "SP_6",
                           "SP_7",
                           "SP_8",
                           "Reinforcements",
                           "SP_14",
                           "SP_14_old",
                           "SP_2A",
                           "SP_2B",
                           "sp_battledrops",
                           "SP_3",
                           "SP_3B",
                           "SP_1A",
                           "SP_1D",
                           "SP_4",
                           "SP_5_1",
                           "SP_5_2",
                           "SP_5_3",
                           "sp_16",
                           "sp_18",
                           "SP_1B",
                           "SP_1C",
                           "SP_3A",
                           "SP_spearmen2",
                           "sp_archer",
                           "sp_spearmen",
                           "SP_Mission5",
                           "SP_Mission6",
                           "SP_Mission7",
                           "SP_Mission8",
                           "SP_mission8ALT",
                           "SP_mission8ALT_a",
                           "AKingdomLost",
                           "AKingdomLostALT",
                           "AKingdomReclaimed"})
    EXPECT_TRUE(seen.count(name)) << name;
}

// The parameter is a pair of mission name and castle level.
class SinglePlayerAutoPlay : public ::testing::TestWithParam<std::tuple<std::string, int>> {};

TEST_P(SinglePlayerAutoPlay, PlaysWithoutScriptErrorsOrRunaway) {
  const auto& [name, castle] = GetParam();
  sim::BattleOptions o;
  // The end of 600 leaves room for missions with long clocks, such as AKingdomLost, which sets its
  // battle timeout to 360. No map is given here, unlike in the scenario tests.
  o.end = 600;
  o.host.castleLevel = castle;
  expectPlaysCleanly(name, o);
}

// Combine forms the cross product, so each registered name is played at castle 2 and at castle 14.
// An empty registry would yield no cases.
INSTANTIATE_TEST_SUITE_P(EveryMission, SinglePlayerAutoPlay,
                         ::testing::Combine(::testing::ValuesIn(registeredNames()), ::testing::Values(2, 14)),
                         [](const auto& info) {
                           // SP_21 becomes SP_21_castle2 and SP_21_castle14. GoogleTest accepts
                           // letters, digits and underscores in such names and requires them to be
                           // unique, so mission names must keep to those characters.
                           return std::get<0>(info.param) + "_castle" +
                                  std::to_string(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace bs::testing::single_player
