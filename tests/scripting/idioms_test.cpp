/*
 * Runs small script levels in a simulated battle and compares the host calls they leave in the
 * trace with the ones the idiom helpers should produce. Each level registers its handlers by name
 * in its constructor, sim::Battle builds it through a factory, and calls such as deploy, fight and
 * enter then drive those handlers. A test that looks at one step takes a mark first and reads just
 * the calls after it. The global lookup and the level table are checked directly, without a
 * battle.
 */
#include "scripting/idioms.hpp"

#include <gtest/gtest.h>

#include "sim/battle.hpp"
#include "tests/support/trace_lines.hpp"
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
    // Both effects play at once but the group arrives later: standstill is called after this, yet
    // its calls come before SpawnUnitsInternal in the expected trace. The value of Army, 7, ends
    // up as that call's third argument.
    idioms::reinforce(*this, {"vfx1", "vfx2"}, "wave1", Army);
    idioms::standstill(*this, "camp");
  }
  int Army = 7;
};

TEST(Idioms, MakeTheCallsALevelWouldWriteOut) {
  sim::Battle b([] { return std::make_unique<IdiomLevel>(); });
  b.deploy();
  // Gives the delayed spawn of "wave1" time to happen before the trace is read.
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
    // A defender is turned away without using up the trigger, so the first attacker after it still
    // brings the ambush.
    if (!idioms::firstAttackerIn(*this, "gate", unit)) return;
    SpawnUnits("ambush", 3);
  }
};

// The area's trigger goes off at the first attacker, so a second one brings nothing.
TEST(Idioms, PatrolStepAnswersTheFirstAttackerOnly) {
  sim::Battle b([] { return std::make_unique<PatrolStepLevel>(); });
  b.deploy();
  ASSERT_TRUE(b.fight());
  // Keeps just the spawns made since the mark, so other host calls of the handler do not count,
  // nor do the Guards spawned during deploy.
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
  // Has to be a different unit from front(), so the battle needs at least two attackers for this
  // step to mean anything.
  b.enter("gate", b.attackers().back());
  EXPECT_TRUE(spawnsAfter(mark).empty());
}

// Three links: a warning at "vfxK", one second later group "gK", the next warning two seconds after.
class ChainLevel final : public Level {
 public:
  // The lambdas name chain_ while it is still being built, which works because they touch it when
  // a step runs. The last one may run during construction, since define comes from the Level base,
  // which is built first.
  ChainLevel()
      : chain_(
            *this, 3, [](std::size_t k) { return "warn" + std::to_string(k + 1); },
            [](std::size_t k) { return "arrive" + std::to_string(k + 1); },
            [this](std::size_t k) {
              PlayVFX("PA_SpawnReinforcement", "vfx" + std::to_string(k + 1));
              chain_.arriveAfter(k, 1);
            },
            [this](std::size_t k) {
              SpawnUnits("g" + std::to_string(k + 1), 2);
              // Also called for the last link, k = 2, where it must schedule nothing.
              chain_.nextAfter(k, 2);
            },
            [this](std::string_view name, const Function& step) { define(name, step); }) {
    define("onDeployStart", &ChainLevel::onDeployStart);
  }
  void onDeployStart() { AddTimer(10, chain_.warning(0)); }

 private:
  idioms::SpawnChain chain_;
};

TEST(Idioms, SpawnChainWarnsThenBringsEachLinkAndStopsAfterTheLast) {
  sim::Battle b([] { return std::make_unique<ChainLevel>(); });
  b.deploy();
  // Link k warns at 10 + 3k and arrives at 11 + 3k, so the last group comes at 17. A fourth link
  // would warn at 19, well inside this run.
  b.runUntil(60);
  Lines steps;
  for (const std::string& l : testing::timedLines(b.trace()))
    if (l.find("PlayVFX") != std::string::npos || l.find("SpawnUnitsInternal") != std::string::npos)
      steps.push_back(l.substr(0, l.find(" -> ")));
  EXPECT_EQ(steps, (Lines{R"(10.000 PlayVFX("PA_SpawnReinforcement", "vfx1"))",
                          R"(11.000 SpawnUnitsInternal("g1", false, 2, 0, true))",
                          R"(13.000 PlayVFX("PA_SpawnReinforcement", "vfx2"))",
                          R"(14.000 SpawnUnitsInternal("g2", false, 2, 0, true))",
                          R"(16.000 PlayVFX("PA_SpawnReinforcement", "vfx3"))",
                          R"(17.000 SpawnUnitsInternal("g3", false, 2, 0, true))"}));
}

// Each global a row names gives its own value; None gives no value at all.
TEST(Idioms, LevelGlobalsPickTheNamedGlobal) {
  using enum idioms::LevelGlobal;
  // Seven different values, so a lookup that mixes up two globals shows.
  const idioms::LevelGlobals<double> g{
      .Army = 1, .Army1 = 2, .Army2 = 3, .Army3 = 4, .Titan = 5, .Ally = 6, .Leader = 7};
  for (auto [which, value] : std::vector<std::pair<idioms::LevelGlobal, double>>{
           {Army, 1}, {Army1, 2}, {Army2, 3}, {Army3, 4}, {Titan, 5}, {Ally, 6}, {Leader, 7}}) {
    ASSERT_TRUE(g.of(which).isNumber()) << value;
    EXPECT_EQ(g.of(which).asNumber(), value);
  }
  EXPECT_TRUE(g.of(None).isNil());
}

TEST(Idioms, UsualLevelTable) {
  // The rows fit two below the rank, but no lower than 1: rank 4 gives 2, rank 10 gives 8, and
  // rank 1 stays at 1.
  for (auto [rank, level] : std::vector<std::pair<double, double>>{{1, 1}, {3, 1}, {4, 2}, {10, 8}})
    EXPECT_EQ(idioms::usualLevel(rank), level) << rank;
}

}  // namespace
}  // namespace bs
