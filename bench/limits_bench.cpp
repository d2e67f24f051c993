// What a scenario may ask for at most, and the pattern matching the scripts' unit queries lean on.
#include <benchmark/benchmark.h>

#include <string>

#include "sim/battle_map.hpp"

namespace {

// The common case: a level's group pattern against a unit's group name.
void BM_MatchShort(benchmark::State& st) {
  const std::string names[] = {"wave1", "wave2Archers", "[START]guards", "reinforcementTitan"};
  std::size_t n = 0;
  for (auto _ : st) {
    bool hit = false;
    for (const std::string& name : names) hit ^= bs::sim::matchPattern("wave*", name);
    hit ^= bs::sim::matchPattern("[START]guards", names[n % 4]);
    benchmark::DoNotOptimize(hit);
    ++n;
  }
  st.SetItemsProcessed(st.iterations() * 5);
}
BENCHMARK(BM_MatchShort);

}  // namespace

BENCHMARK_MAIN();
