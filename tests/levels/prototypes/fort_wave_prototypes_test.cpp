// The castle-scaled fort-wave prototypes: every wave three levels below the castle, level 1 at the
// bottom, and no preview. (Their waves, lines and rules are tested with the other members of the
// fort-wave defence.)
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "TroopFormationConfig/kinds.hpp"
#include "TroopFormationConfig/prototypes/wave_prototypes.hpp"
#include "tests/support/one_off_battles.hpp"
#include "tests/support/trace_select.hpp"

namespace bs::testing::prototypes {
namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using S = std::vector<std::string>;

// The levels of the wave-prototype tables.
std::vector<std::string> wavePrototypes() {
  // The names go into a vector and not a set, so a level listed in two tables stays in twice and
  // the registration test can catch it.
  std::vector<std::string> out;
  for (auto table : {levels::prototypes::fortWavePrototypeLevels, levels::prototypes::killGatedWaveLevels,
                     levels::prototypes::demoBattleLevels})
    for (const LevelEntry& e : table()) out.push_back(e.name);
  return out;
}

// One case: the castle level given to the host and the wave level expected from it, which is
// castle less three but at least 1.
struct CastleLevel {
  double castle;
  double army;
};
// GoogleTest finds this overload through the type's namespace and uses it to name the case in
// failure messages.
void PrintTo(const CastleLevel& c, std::ostream* os) { *os << "castle level " << c.castle; }
class FortWaveCastleLevel : public ::testing::TestWithParam<CastleLevel> {};

TEST_P(FortWaveCastleLevel, EveryWaveComesThreeBelowTheCastleAndNoneIsPreviewed) {
  sim::BattleOptions o = one_off::onMap({group({.name = "[START]fort", .units = 20})});
  // The castle level has to be in the options before the battle is built from them. The previews
  // below read the same host settings.
  o.host.castleLevel = GetParam().castle;
  sim::Battle b("FortWaves3", o);
  b.deploy();
  ASSERT_TRUE(b.fight());
  // Four deaths are enough for both groups checked below to have spawned.
  one_off::killN(b, "[START]fort", 4);
  const double lvl = GetParam().army;
  EXPECT_THAT(spawnsOf(b, 0), ElementsAreArray(S{"rand1@" + num(lvl) + " again", "rand2@" + num(lvl)}));
  for (const char* level :
       {"FortWaves1", "FortWaves2", "FortWaves3", "FortWaves4", "FortWaves5", "egoskelFortWaves1"})
    EXPECT_THAT(previewSpawnCalls(level, o.host), IsEmpty()) << level;
}

// Levels 1, 3 and 4 all give 1, with 4 - 3 = 1 the last on the floor. Level 5 is the first to
// rise, to 2, and 25 gives 22.
INSTANTIATE_TEST_SUITE_P(Castle, FortWaveCastleLevel,
                         ::testing::Values(CastleLevel{1, 1}, CastleLevel{3, 1}, CastleLevel{4, 1},
                                           CastleLevel{5, 2}, CastleLevel{12, 9}, CastleLevel{25, 22}),
                         [](const auto& info) { return "Castle" + std::to_string(int(info.param.castle)); });

TEST(WavePrototypeTables, RegisterEveryLevelOnceUnderItsKind) {
  std::set<std::string> names;
  // insert reports false in second when the name is already there, which is how a duplicate across
  // the tables fails.
  for (const std::string& name : wavePrototypes()) EXPECT_TRUE(names.insert(name).second) << name;
  for (const LevelEntry& e : levels::prototypeLevels()) {
    // erase returns 1 only for a name still waiting, so unrelated prototypes are skipped and
    // whatever remains after the loop was never registered.
    if (names.erase(e.name)) {
      EXPECT_EQ(e.kind, "prototypes") << e.name;
    }
  }
  // The message is evaluated only when the check fails. The set is then not empty, so reading its
  // first element is valid.
  EXPECT_TRUE(names.empty()) << "not in the prototypes' registry: " << *names.begin();
}

}  // namespace
}  // namespace bs::testing::prototypes
