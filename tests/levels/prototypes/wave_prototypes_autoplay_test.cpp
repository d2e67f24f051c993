// The wave-defence prototypes and demo battles under automatic play: no script error, no runaway, and
// a preview that runs cleanly.
#include <set>

#include "TroopFormationConfig/prototypes/wave_prototypes.hpp"
#include "tests/levels/plinth_pvp/plinth_support.hpp"
#include "tests/support/battle_steps.hpp"

namespace bs::testing::prototypes {
namespace {

// Gathers the level names of three prototype tables into one list, which feeds both the
// parameterized play test and the registry check, so a level added to one of these tables is
// covered by both without further edits.
std::vector<std::string> registered() {
  std::vector<std::string> out;
  for (auto table : {levels::prototypes::fortWavePrototypeLevels, levels::prototypes::killGatedWaveLevels,
                     levels::prototypes::demoBattleLevels})
    for (const LevelEntry& e : table()) out.push_back(e.name);
  return out;
}

class WavePrototypeAutoPlay : public ::testing::TestWithParam<std::string> {};

TEST_P(WavePrototypeAutoPlay, PlaysWithoutScriptErrorsOrRunaway) {
  sim::BattleOptions o;
  o.end = 900;
  expectPlaysCleanly(GetParam(), o);
}

INSTANTIATE_TEST_SUITE_P(Levels, WavePrototypeAutoPlay, ::testing::ValuesIn(registered()),
                         [](const auto& info) { return info.param; });

TEST(WavePrototypeTables, RegisterEveryLevelOnceUnderItsKind) {
  std::set<std::string> names;
  for (const std::string& name : registered()) EXPECT_TRUE(names.insert(name).second) << name;
  for (const LevelEntry& e : levels::prototypeLevels()) {
    // erase returns 1 for a name from the three tables and 0 for other prototype levels, which are
    // skipped. What is left in the set at the end was missing from the registry.
    if (names.erase(e.name)) {
      EXPECT_EQ(e.kind, "prototypes") << e.name;
    }
  }
  // The message is evaluated on failure alone, when the set holds a name, so begin() is not
  // dereferenced on an empty set.
  EXPECT_TRUE(names.empty()) << "not in the prototypes' registry: " << *names.begin();
}

}  // namespace
}  // namespace bs::testing::prototypes
