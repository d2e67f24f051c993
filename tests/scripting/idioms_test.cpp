#include "scripting/idioms.hpp"

#include <gtest/gtest.h>

#include "sim/battle.hpp"
#include "tests/support/trace_matchers.hpp"

namespace bs {
namespace {

using ::bs::testing::ContainsInOrder;
using Lines = std::vector<std::string>;

class IdiomLevel final : public Level {
 public:
  IdiomLevel() { define("onDeployStart", &IdiomLevel::onDeployStart); }
  void onDeployStart() {
    idioms::setHud(*this, {idioms::Hud::Fight, idioms::Hud::AutoOrders, idioms::Hud::MultipleSelection},
                   false);
    idioms::reinforce(*this, {"vfx1", "vfx2"}, "wave1", Army);
    idioms::standstill(*this, "camp");
  }
  int Army = 7;
};

TEST(Idioms, MakeTheCallsALevelWouldWriteOut) {
  sim::Battle b([] { return std::make_unique<IdiomLevel>(); });
  b.deploy();
  b.advance(1);
  EXPECT_THAT(b.trace().calls(), ContainsInOrder(Lines{
                                     "SetFightButtonEnabled(false)",
                                     "SetAutoOrdersButtonEnabled(false)",
                                     "SetMultipleUnitSelectionButtonEnabled(false)",
                                     R"(PlayVFX("PA_SpawnReinforcement", "vfx1") -> 1)",
                                     R"(PlayVFX("PA_SpawnReinforcement", "vfx2") -> 2)",
                                     R"(GetUnits("camp", "*") -> [])",
                                     R"(SetCanGrowAwareness("camp", false))",
                                     R"(SpawnUnitsInternal("wave1", false, 7, 0, true) -> 3)",
                                 }));
}

// An area that brings an ambush for the first attacker that walks in.
class PatrolStepLevel final : public Level {
 public:
  PatrolStepLevel() {
    define("onDeployStart", &PatrolStepLevel::onDeployStart);
    define("onLevelStart", &PatrolStepLevel::onLevelStart);
    define("gate_onTriggerEnter", &PatrolStepLevel::gate_onTriggerEnter);
  }
  void onDeployStart() { SpawnUnits("Guards", 1); }
  void onLevelStart() { SetTriggerCallbacks("gate", &PatrolStepLevel::gate_onTriggerEnter, nil); }
  void gate_onTriggerEnter(UnitHandle unit) {
    if (!idioms::firstAttackerIn(*this, "gate", unit)) return;
    SpawnUnits("ambush", 3);
  }
};

// The area's trigger goes off at the first attacker, so a second one brings nothing.
TEST(Idioms, PatrolStepAnswersTheFirstAttackerOnly) {
  sim::Battle b([] { return std::make_unique<PatrolStepLevel>(); });
  b.deploy();
  ASSERT_TRUE(b.fight());
  const auto spawnsAfter = [&b](std::size_t mark) {
    Lines out;
    for (const std::string& call : b.trace().calls(mark))
      if (call.starts_with("SpawnUnitsInternal")) out.push_back(call);
    return out;
  };
  std::size_t mark = b.mark();
  b.enter("gate", b.defenders().front());
  EXPECT_TRUE(spawnsAfter(mark).empty());
  mark = b.mark();
  b.enter("gate", b.attackers().front());
  EXPECT_EQ(spawnsAfter(mark), Lines{R"(SpawnUnitsInternal("ambush", false, 3, 0, true) -> 3)"});
  mark = b.mark();
  b.enter("gate", b.attackers().back());
  EXPECT_TRUE(spawnsAfter(mark).empty());
}

TEST(Idioms, UsualLevelTable) {
  for (auto [rank, level] : std::vector<std::pair<double, double>>{{1, 1}, {3, 1}, {4, 2}, {10, 8}})
    EXPECT_EQ(idioms::usualLevel(rank), level) << rank;
}

}  // namespace
}  // namespace bs
