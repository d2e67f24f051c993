// The PvP defence maps: "start" and "start1" at deploy, the wave chain from Fight with its warnings a
// second ahead of each wave, the suspended victory of the PVP11_Dorr scripts and the 300 s defeat.
#include "tests/levels/plinth_pvp/plinth_support.hpp"

namespace bs::testing::plinth {
namespace {

using ::testing::ElementsAreArray;

// One row per map. The strings are compared whole and in order with what the trace yields, so an
// empty fromFight is itself an expectation: sixty seconds of battle must bring no operation.
struct PvpCase {
  const char* level;
  // True when the deploy trace opens with the reinforcement QueueVFX line, ahead of both starting
  // groups.
  bool queuesWarning;
  std::vector<std::string> fromFight;  // the level's operations after Fight, timed from Fight
  // Bare group names in request order; the preview test appends the "@0" level to them.
  std::vector<std::string> previewWaves;
};

// The two PVP11_Dorr paths are separate rows because their timing differs: the plain one brings
// waves 2 and 3 at 7 s, the one under 119_PvP_Maps at 3 s. Operations of the same second are
// listed in trace order, so SetWinnable(true) has to follow both spawns.
const std::vector<PvpCase> kPvp = {
    {"PVP11_Dorr",
     true,
     {"0 " + warning("vfx1"), "0 SetWinnable(false)", "1 " + spawn("wave1", 0), "6 " + warning("vfx2"),
      "6 " + warning("vfx3"), "7 " + spawn("wave2", 0), "7 " + spawn("wave3", 0), "7 SetWinnable(true)"},
     {"wave1", "wave2", "wave3"}},
    {"119_PvP_Maps/PVP11_Dorr",
     true,
     {"0 " + warning("vfx1"), "0 SetWinnable(false)", "1 " + spawn("wave1", 0), "2 " + warning("vfx2"),
      "2 " + warning("vfx3"), "3 " + spawn("wave2", 0), "3 " + spawn("wave3", 0), "3 SetWinnable(true)"},
     {"wave1", "wave2", "wave3"}},
    {"PVP12_Dorr", true, {}, {}},
    {"PVP13_Dorr", false, {}, {}},
    {"PVP16_Dorr",
     true,
     {"0 " + warning("vfx1"), "0 " + warning("vfx2"), "1 " + spawn("wave1", 0), "6 " + warning("vfx3"),
      "6 " + warning("vfx5"), "7 " + spawn("wave2", 0), "7 " + spawn("wave3", 0)},
     {"wave1", "wave2", "wave3"}},
    {"PVP19_Dorr", false, {}, {}},
    {"PVP23_Dorr",
     true,
     {"0 " + warning("vfx1"), "1 " + spawn("wave1", 0), "6 " + warning("vfx2"), "7 " + spawn("wave2", 0),
      "12 " + warning("vfx3"), "13 " + spawn("wave3", 0), "18 " + warning("vfx4"), "19 " + spawn("wave4", 0)},
     {"wave1", "wave2", "wave3", "wave4"}},
    {"LightningTroopTest_PVP14", false, {}, {}},
    {"LightningTroopTest_PVP15", false, {}, {}},
    {"LightningTroopTest_PVP27",
     true,
     {"1 " + spawn("wave1", 0), "7 " + spawn("wave2", 0), "13 " + spawn("wave3", 0),
      "19 " + spawn("wave4", 0)},
     {"wave1", "wave2", "wave3", "wave4"}},
};

// Enough defenders at the start that none of these battles ends by the host's rule on its own.
sim::BattleOptions pvpOptions() {
  sim::BattleOptions o;
  o.host.madeUpGroupUnits = 5;
  return o;
}

class PvpMap : public ::testing::TestWithParam<PvpCase> {};

TEST_P(PvpMap, DeploysItsStartingGroupsAndRunsItsChainOnceFromFight) {
  const PvpCase& c = GetParam();
  sim::Battle b(c.level, pvpOptions());
  const std::size_t start = b.mark();
  b.deploy();
  std::vector<std::string> deploy = {spawn("start", 0), spawn("start1", 0)};
  if (c.queuesWarning) deploy.insert(deploy.begin(), "QueueVFX(\"PA_SpawnReinforcement\")");
  EXPECT_THAT(ops(b, start), ElementsAreArray(deploy));
  b.advance(3);
  // Marked before fight(), so the operations the call issues at second 0 are in the slice, while
  // whatever the three seconds of waiting brought stays out.
  const std::size_t mark = b.mark();
  ASSERT_TRUE(b.fight());
  const double fight = b.now();
  // The longest chain ends at 19 s. Running on to 60 s means a chain that started over would add
  // lines and break the exact match.
  b.advance(60);
  EXPECT_THAT(ops(b, mark, true, fight), ElementsAreArray(c.fromFight));
  EXPECT_EQ(b.scriptErrors(), 0);
}

TEST_P(PvpMap, PreviewShowsTheStartingGroupsAndThenTheWaves) {
  const PvpCase& c = GetParam();
  // The preview asks for the starting groups twice, and the second request adds no unit, hence the
  // "(nothing)" pair before the waves.
  std::vector<std::string> expected = {"start@0", "start1@0", "start@0 (nothing)", "start1@0 (nothing)"};
  for (const std::string& w : c.previewWaves) expected.push_back(w + "@0");
  EXPECT_THAT(previewSpawnCalls(c.level), ElementsAreArray(expected));
}

INSTANTIATE_TEST_SUITE_P(Maps, PvpMap, ::testing::ValuesIn(kPvp), [](const auto& info) {
  std::string name = info.param.level;
  // GoogleTest accepts letters, digits and underscores in parameter names, so the slash of a map
  // path is replaced. The folder prefix still keeps the two PVP11_Dorr names apart.
  for (char& ch : name)
    if (ch == '/') ch = '_';
  return name;
});

TEST(PvpDefeatClock, ThePVP11AndPVP19BattlesAreLostThreeHundredSecondsAfterFight) {
  for (const char* level : {"PVP11_Dorr", "119_PvP_Maps/PVP11_Dorr", "PVP19_Dorr"}) {
    sim::Battle b(level, pvpOptions());
    b.deploy();
    ASSERT_TRUE(b.fight());
    const double fight = b.now();
    // The battle must be open at 299.5 s and lost by 300.5 s. The tolerance of 1 in the last check
    // covers a clock read anywhere in that window.
    b.advance(299.5);
    EXPECT_FALSE(b.outcome().has_value()) << level;
    b.advance(1);
    ASSERT_TRUE(b.outcome().has_value()) << level;
    EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Defeat);
    EXPECT_EQ(b.outcome()->reason, "Lose");
    EXPECT_NEAR(b.now() - fight, 300, 1);
  }
}

TEST(PvpVictory, PVP11HoldsTheVictoryUntilItsLastWavesAndPVP23LetsItFallBetweenWaves) {
  sim::Battle b("PVP11_Dorr", pvpOptions());
  b.deploy();
  ASSERT_TRUE(b.fight());
  // At 2 s the first wave, due at 1 s, is on the field and dies with the starting groups. The
  // field then stays empty until 7 s, and at 6 s the suspended victory must still hold.
  b.advance(2);
  while (!b.defenders().empty()) b.kill(b.defenders().front());
  b.advance(4);
  EXPECT_FALSE(b.outcome().has_value());
  // At 8 s waves 2 and 3 stand and victory is allowed again, so clearing them now decides the
  // battle.
  b.advance(2);
  ASSERT_FALSE(b.defenders().empty());
  EXPECT_FALSE(b.outcome().has_value());
  while (!b.defenders().empty()) b.kill(b.defenders().front());
  b.advance(1);
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Victory);

  // PVP23 has no SetWinnable in its chain, so clearing the field at 2 s wins before the second
  // wave, due at 7 s.
  sim::Battle v("PVP23_Dorr", pvpOptions());
  v.deploy();
  ASSERT_TRUE(v.fight());
  v.advance(2);
  while (!v.defenders().empty()) v.kill(v.defenders().front());
  v.advance(1);
  ASSERT_TRUE(v.outcome().has_value());
  EXPECT_EQ(v.outcome()->kind, sim::Outcome::Kind::Victory);
}

}  // namespace
}  // namespace bs::testing::plinth
