/*
 * Plays a small level through to its defeat: the constructor registers the handlers by name,
 * onDeployStart queues the timers, and the run's end at 400 lies beyond the 300 s timer that calls
 * Lose.
 */
#include <gtest/gtest.h>

#include "scripting/level.hpp"
#include "sim/battle.hpp"

using namespace bs;

namespace {
class Tiny final : public Level {
 public:
  Tiny() {
    define("QueueAssets", &Tiny::QueueAssets);
    define("onDeployStart", &Tiny::onDeployStart);
    define("onUnitDestroyed", &Tiny::onUnitDestroyed);
  }
  void QueueAssets() { QueueVFX("PA_SpawnReinforcement"); }
  void onDeployStart() {
    SetWinnable(false);
    SetFightButtonEnabled(false);
    AddTimer(1, SetFightButtonEnabled, true);
    SpawnUnits("start", Army);
    AddTimer(300, Lose);
  }
  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    // Comparing with == queues the wave at the third destroyed defender and not again at the
    // fourth.
    if (++destroyed == 3) AddTimer(2, &Tiny::spawnwave1);
  }
  void spawnwave1() {
    print("wave", 1, true, 0.5);
    SpawnUnits("wave1", Army);
  }
  int destroyed = 0;
  int Army = 4;
};
}  // namespace

TEST(Smoke, TinyLevelRuns) {
  sim::BattleOptions o;
  o.autoPlay = true;
  o.end = 400;
  sim::Battle b([] { return std::make_unique<Tiny>(); }, o);
  b.deploy();
  b.run();
  ASSERT_TRUE(b.outcome().has_value()) << b.trace().text();
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Defeat);  // the level's own 300 s Lose
  EXPECT_EQ(b.scriptErrors(), 0);
}
