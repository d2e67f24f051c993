// The three-stage portal battle: the stones of each portal sequence, the boss and the stage's wave
// groups behind their warnings in random order, the next stage 4 s after the field is clear, and the
// win 4 s after the third.
#include <algorithm>
#include <regex>

#include "tests/levels/campaign/chapter9_11/support.hpp"

namespace bs::testing::ch911 {
namespace {

// The times (from `zero`) and calls from `mark` on that match `pattern`.
std::vector<std::pair<double, std::string>> found(const sim::Battle& b, std::size_t mark, double zero,
                                                  const std::string& pattern) {
  const std::regex re(pattern);
  std::vector<std::pair<double, std::string>> out;
  for (const std::string& l : timedOps(b, mark, zero)) {
    const std::size_t space = l.find(' ');
    const std::string call = l.substr(space + 1);
    if (std::regex_match(call, re)) out.emplace_back(std::stod(l.substr(0, space)), call);
  }
  return out;
}

TEST(LatePortalBattle, ThreeStagesThenTheWin) {
  sim::BattleOptions o = withCamp(0, 1);
  o.seed = 3;
  sim::Battle b("campaign9c_6", o);
  std::size_t mark = b.mark();
  b.deploy();
  EXPECT_THAT(ops(b, mark),
              ElementsAreArray(Calls{"QueueVFX(\"PA_SpawnReinforcement\")",
                                     "QueueVFX(\"ElderStone_EnergyPropStones\")",
                                     "ShowDialog(\"talkingheads/full/archivist\", \"TXT_CAMPAIGN9C_6_1\")"}));
  mark = b.mark();
  ASSERT_TRUE(b.fight());
  b.cameraFinished("CAMERA_INTRO*");
  EXPECT_THAT(ops(b, mark), ElementsAreArray(Calls{winnable(false), "SetVictoryBarEnabled(false)"}));
  mark = b.mark();
  b.cameraFinished("BATTLE_START");
  double zero = b.now();
  const std::vector<int> waves = {4, 3, 6};
  for (std::size_t stage = 0; stage < 3; ++stage) {
    b.runUntil(zero + 20);
    // Each stone once, between 1.5 s and 4.75 s into the sequence (2 s after B in stage 1, 4 s after
    // the clear field later).
    const double start = stage == 0 ? 2 : 4;
    auto stones = found(b, mark, zero, R"(PlayVFX\("ElderStone_EnergyPropStones", "Portal_Stone_[1-5]"\))");
    ASSERT_EQ(stones.size(), 5u) << "stage " << stage + 1;
    std::vector<std::string> which;
    for (const auto& [t, call] : stones) {
      EXPECT_GE(t, start + 1.5);
      EXPECT_LT(t, start + 4.75);
      which.push_back(call);
    }
    std::sort(which.begin(), which.end());
    EXPECT_EQ(std::unique(which.begin(), which.end()), which.end());
    auto boss = found(b, mark, zero, R"(SpawnUnitsInternal\("unitSpawn_Boss", true, 23, -1, true\))");
    ASSERT_EQ(boss.size(), 1u);
    const double f = boss.front().first - 1;
    auto warned = found(b, mark, zero, R"(PlayVFX\("PA_SpawnReinforcement", "Spawn_Effect_.*"\))");
    ASSERT_EQ(warned.size(), waves[stage] + 1u);
    EXPECT_DOUBLE_EQ(warned.front().first, f);
    auto groups = found(b, mark, zero, R"(SpawnUnitsInternal\("unitSpawn_[1-3][A-F]", false, 23, 0, true\))");
    ASSERT_EQ(groups.size(), static_cast<std::size_t>(waves[stage]));
    for (std::size_t k = 0; k < groups.size(); ++k) {
      EXPECT_NEAR(groups[k].first, f + 2 + (k + 1) / 5.0, 1e-6);
      EXPECT_EQ(groups[k].second.substr(30, 1), std::to_string(stage + 1));
    }
    auto stop = found(b, mark, zero, R"(StopVFX\("ElderStone_EnergyPropStones"\))");
    ASSERT_EQ(stop.size(), 1u);
    EXPECT_NEAR(stop.front().first, f + 1, 1e-6);
    mark = b.mark();
    while (!b.defenders().empty()) b.kill(b.defenders().front());
    zero = b.now();
  }
  EXPECT_FALSE(b.over());
  b.runUntil(zero + 4.05);
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->reason, "Win");
  EXPECT_EQ(previewOf("campaign9c_6").size(), 14u);
}

}  // namespace
}  // namespace bs::testing::ch911
