// A whole battle on the simulated host under automatic play, trace included.
#include <benchmark/benchmark.h>

#include "sim/battle.hpp"

namespace {

void BM_WholeBattle(benchmark::State& st, const char* level) {
  for (auto _ : st) {
    bs::sim::BattleOptions o;
    o.autoPlay = true;
    bs::sim::Battle b(level, o);
    b.deploy();
    b.run();
    benchmark::DoNotOptimize(b.trace().size());
  }
}
BENCHMARK_CAPTURE(BM_WholeBattle, adventure, "AdventureElithen12")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WholeBattle, epic_raid, "EpicRaidEvent_LVL1a")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WholeBattle, raid_boss, "RaidBossFire5")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
