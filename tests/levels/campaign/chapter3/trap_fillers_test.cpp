// The trap-filler template across its chapter 3 members: what the deploy phase calls, what the trap
// brings and for whom, and what the plinth inspector sees.
#include <gtest/gtest.h>

#include "sim/battle.hpp"
#include "tests/support/call_readers.hpp"

namespace bs {
namespace {

using ::bs::testing::ContainsInOrder;
using ::bs::testing::LacksLine;
using testing::calls::Lines;
using testing::calls::ops;

// One row per level, checked by a single test body. The deploy list is matched in order, while the
// trap spawn and the preview are compared exactly. A null trapSpawn means that entering "trap"
// must spawn nothing, and an empty preview means the inspector is shown no spawn ids.
struct TrapFillerCase {
  const char* level;
  Lines deploy;           // QueueAssets and onDeployStart, in order
  const char* trapSpawn;  // what the first attacker in "trap" brings; none: no trap
  Lines preview;          // spawn ids the inspector is shown
};

// A preview entry is a spawn id, then "@" and the third argument of that group's spawn call, so
// "start@1" goes with SpawnUnitsInternal("start", false, 1, 0, true). The preview is listed
// separately because it can differ from what deploy spawns: campaign3a_5 already shows the trap's
// "start2", and campaign3e_3 shows "spawn1" but not the "start" group it deploys.
const TrapFillerCase kCases[] = {
    {"campaign3a_5",
     {R"(QueueVFX("ElderStone_EnergyProp"))", R"(SpawnUnitsInternal("start", false, 0, 0, true))",
      R"(SpawnUnitsInternal("start1", false, 0, 0, true))", R"(PlayVFX("ElderStone_EnergyProp", "stone"))",
      R"(PlayVFX("ElderStone_EnergyProp", "stone1"))", R"(PlayVFX("ElderStone_EnergyProp", "stone2"))",
      "SetPanningCamera(105.8, -146.7, 42.3, -0.78, -0.75)"},
     R"(SpawnUnitsInternal("start2", false, 0, 0, true))",
     {"start@0", "start1@0", "start2@0"}},
    {"campaign3a_6",
     {R"(QueueVFX("ElderStone_EnergyProp"))", R"(SpawnUnitsInternal("start", false, 0, 0, true))",
      R"(SpawnUnitsInternal("start1", false, 0, 0, true))", R"(PlayVFX("ElderStone_EnergyProp", "stone2"))"},
     R"(SpawnUnitsInternal("start2", false, 0, 0, true))",
     {"start@0", "start1@0", "start2@0"}},
    {"campaign3e_3",
     {R"(SpawnUnitsInternal("start", false, 3, 0, true))"},
     R"(SpawnUnitsInternal("spawn1", false, 3, 0, true))",
     {"spawn1@3"}},
    {"campaign3a_1",
     {R"(QueueVFX("ElderStone_EnergyProp"))", R"(PlayVFX("ElderStone_EnergyProp", "stone"))",
      R"(PlayVFX("ElderStone_EnergyProp", "stone2"))"},
     nullptr,
     {}},
    {"campaign3d_5",
     {R"(QueueVFX("ElderStone_EnergyProp"))", R"(QueueVFX("ElderStone_EnergyPropStones"))",
      R"(PlayVFX("ElderStone_EnergyProp", "trigger1"))",
      R"(PlayVFX("ElderStone_EnergyPropStones", "trigger2"))",
      R"(PlayVFX("ElderStone_EnergyPropStones", "trigger3"))"},
     nullptr,
     {}},
    {"campaign3b_1",
     {R"(SpawnUnitsInternal("start", false, 1, 0, true))",
      R"(SpawnUnitsInternal("start1", false, 1, 0, true))",
      R"(SpawnUnitsInternal("start2", false, 1, 0, true))", R"(PlayVFX("ElderStone_EnergyProp", "stone"))"},
     nullptr,
     {"start@1", "start1@1", "start2@1"}},
    {"campaign3c_3",
     {R"(SpawnUnitsInternal("start", false, 1, 0, true))",
      R"(SpawnUnitsInternal("start1", false, 1, 0, true))", R"(PlayVFX("ElderStone_EnergyProp", "stone"))",
      R"(PlayVFX("ElderStone_EnergyProp", "stone1"))"},
     nullptr,
     {"start@1", "start1@1"}},
};

class TrapFillerMembers : public ::testing::TestWithParam<TrapFillerCase> {};

TEST_P(TrapFillerMembers, DeployTrapAndPreview) {
  const TrapFillerCase& c = GetParam();
  sim::Battle b(c.level);
  b.deploy();
  EXPECT_THAT(ops(b), ContainsInOrder(c.deploy));
  const std::string level(c.level);
  // The camera call belongs to the campaign3a_5 row alone. An in-order match on the expected lines
  // would not by itself show that another level pans too, so its absence is checked here.
  if (level != "campaign3a_5") {
    EXPECT_THAT(ops(b), LacksLine("SetPanningCamera(105.8, -146.7, 42.3, -0.78, -0.75)"));
  }

  ASSERT_TRUE(b.fight());
  // Taken after fight() so that the groups spawned during deploy stay out of the exact comparison
  // below.
  std::size_t mark = b.mark();
  // A defender in the trap does nothing and leaves it armed; the first attacker fires it; the next
  // attacker finds it disabled.
  if (!b.defenders().empty()) b.enter("trap", b.defenders().front());
  b.enter("trap", b.attackers()[0]);
  // Needs a second attacker in the level. If the trap were still armed, this entry would add a
  // second spawn and the one-element list below would not match.
  b.enter("trap", b.attackers()[1]);
  const Lines spawns = testing::calls::opsStarting(b, "SpawnUnitsInternal", mark);
  if (c.trapSpawn) {
    EXPECT_EQ(spawns, Lines{c.trapSpawn});
  } else {
    EXPECT_TRUE(spawns.empty());
  }

  // The preview is read from the level name, not from the battle just fought, so nothing done to b
  // can affect it.
  EXPECT_EQ(testing::previewOf(c.level), c.preview);
}

// The level id becomes the test's name suffix. GoogleTest needs these to be unique and made of
// letters, digits and underscores, so a level can have only one row.
INSTANTIATE_TEST_SUITE_P(Chapter3, TrapFillerMembers, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.level); });

// Nobody enters "trap" here, so its group is never spawned and must not be counted among the
// enemies still to be beaten. The last check covers the whole battle, deploy included.
TEST(TrapFiller, DestroyingTheStartingGroupsWinsWithoutTheTrapGroup) {
  sim::Battle b("campaign3a_5");
  b.deploy();
  ASSERT_TRUE(b.fight());
  for (UnitHandle u : b.defenders()) b.kill(u);
  ASSERT_TRUE(b.outcome());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Victory);
  EXPECT_THAT(ops(b), LacksLine(R"(SpawnUnitsInternal("start2", false, 0, 0, true))"));
}

}  // namespace
}  // namespace bs
