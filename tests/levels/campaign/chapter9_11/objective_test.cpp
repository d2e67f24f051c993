// The ambushes on the way to the objective: the areas for the first attacker, the bar filled by hand
// at exact counts, and the portal that brings the last group and the victory rule back.
#include "tests/levels/campaign/chapter9_11/support.hpp"

namespace bs::testing::ch911 {
namespace {

TEST(LateObjective, AmbushesBarFillsAndThePortal) {
  sim::Battle b("campaign9b_1", withCamp(20));
  std::size_t mark = b.mark();
  b.deploy();
  EXPECT_THAT(ops(b, mark), ElementsAreArray(Calls{"QueueVFX(\"PA_SpawnReinforcement\")",
                                                   "QueueVFX(\"Elderstone_EnergyPropStones\")"}));
  mark = b.mark();
  ASSERT_TRUE(b.fight());
  EXPECT_THAT(ops(b, mark), ElementsAreArray(Calls{"SetBattleTimeoutTime(300, 0)", winnable(false),
                                                   "SetVictoryBarEnabled(true)", "SetVictoryBarFill(0)"}));
  playSteps(b, {{6, {"AddTargetCircleWithArrow(\"circle1\")", "SetVictoryBarFill(0.3)", line("TXT_SP13_1")}},
                {5, {"AddTargetCircleWithArrow(\"circle2\")", "SetVictoryBarFill(0.6)"}},
                {4, {"SetVictoryBarFill(1)"}},
                {1, {}}});
  std::vector<UnitHandle> army = b.attackers();
  const std::pair<const char*, Calls> areas[] = {
      {"ambush1", {spawn("spawn1", 21)}},
      {"ambush2", {spawn("spawn2", 21), "ClearTargetCircles()"}},
      {"objective",
       {warning("impact1"), warning("impact2"), warning("impact3"),
        vfx("Elderstone_EnergypropStones", "portal"), "ClearTargetCircles()"}},
  };
  for (const auto& [area, calls] : areas) {
    mark = b.mark();
    b.enter(area, b.defenders().front());
    b.enter(area, army[0]);
    b.enter(area, army[1]);
    EXPECT_THAT(ops(b, mark), ElementsAreArray(calls)) << area;
  }
  // The portal brings its group 1 s later, and with it the victory rule.
  mark = b.mark();
  b.advance(1.05);
  EXPECT_THAT(ops(b, mark), ElementsAreArray(Calls{spawn("spawn3", 21),
                                                   "StopVFX(\"Elderstone_EnergypropStones\", \"portal\")",
                                                   winnable(true)}));
  while (!b.over() && !b.defenders().empty()) b.kill(b.defenders().front());
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->reason, "rule");
  EXPECT_THAT(previewOf("campaign9b_1"), ElementsAreArray(Calls{"spawn1@21", "spawn2@21", "spawn3@21"}));
}

TEST(LateObjective, NoWinBeforeThePortal) {
  sim::Battle b("campaign9b_1", withCamp(3));
  b.deploy();
  ASSERT_TRUE(b.fight());
  while (!b.defenders().empty()) b.kill(b.defenders().front());
  b.advance(10);
  EXPECT_FALSE(b.over());
}

}  // namespace
}  // namespace bs::testing::ch911
