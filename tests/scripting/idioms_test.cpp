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

TEST(Idioms, UsualLevelTable) {
  for (auto [rank, level] : std::vector<std::pair<double, double>>{{1, 1}, {3, 1}, {4, 2}, {10, 8}})
    EXPECT_EQ(idioms::usualLevel(rank), level) << rank;
}

}  // namespace
}  // namespace bs
