// The most a scenario may ask for: reading a file at the size limit, setting up and killing the largest
// battle, and the pattern matching the scripts' unit queries and the selectors lean on, in its common
// case and at the word-length limit.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "sim/battle_map.hpp"
#include "sim/scenario.hpp"

namespace {

using namespace bs::sim;

// Keeps none of the trace: these measure the battle, not the memory of its record.
class DiscardingSink final : public TraceSink {
 public:
  void write(const TraceEntry&, const TraceParts*) override {}
};

// Under automatic play this level presses Fight at 14 s.
constexpr const char* kLevel = "AdventureElithen1";
constexpr double kAfterFight = 15;

// A file of action lines up to the size limit: the most lines, and so the most actions, it can hold.
std::string fullScenario() {
  const std::string line = "at 1 kill 2 type:Arch*\n";
  std::string text;
  while (text.size() + line.size() <= kMaxScenarioBytes) text += line;
  return text;
}

void BM_ReadScenarioAtTheSizeLimit(benchmark::State& st) {
  const std::string path = (std::filesystem::temp_directory_path() / "limits_bench.scn").string();
  const std::string text = fullScenario();
  std::ofstream file(path, std::ios::binary);
  file << text;
  file.close();  // judged once closed: a write held back until then fails there
  if (!file) {
    st.SkipWithError("cannot write the scenario file");
    return;
  }
  for (auto _ : st) benchmark::DoNotOptimize(loadScenario(path).actions.size());
  std::filesystem::remove(path);
  st.SetBytesProcessed(st.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ReadScenarioAtTheSizeLimit)->Unit(benchmark::kMillisecond);

// The largest battle: the level's start group and the army hold every unit allowed between them.
BattleOptions largestBattle() {
  const int half = kMaxUnits / 2;
  return parseScenario("group start side 1 units Elithenx" + std::to_string(half) +
                           " in trigger1\narmy Soldierx" + std::to_string(kMaxUnits - half) + "\n",
                       "largest.scn")
      .options;
}

// Reading the scenario, the deploy (the start group spawned into an area) and Fight (every unit
// recreated, the army placed).
void BM_SetupOfTheLargestBattle(benchmark::State& st) {
  DiscardingSink sink;
  for (auto _ : st) {
    BattleOptions o = largestBattle();
    o.traceSink = &sink;
    Battle b(kLevel, o);
    b.deploy();
    b.runUntil(kAfterFight);
    benchmark::DoNotOptimize(b.host().unitCount());
  }
}
BENCHMARK(BM_SetupOfTheLargestBattle)->Unit(benchmark::kMillisecond);

// `kill all side:0` of the largest army: each death is delivered and the rules judged after it.
void BM_KillAllOfTheLargestArmy(benchmark::State& st) {
  DiscardingSink sink;
  const Scenario kill =
      parseScenario("army Soldierx" + std::to_string(kMaxUnits) + "\nat 20 kill all side:0\n", "kill.scn");
  for (auto _ : st) {
    st.PauseTiming();
    BattleOptions o = kill.options;
    o.traceSink = &sink;
    Battle b(kLevel, o);
    b.deploy();
    b.runUntil(kAfterFight);
    st.ResumeTiming();
    perform(b, kill.actions.front());
    benchmark::DoNotOptimize(b.outcome());
  }
}
BENCHMARK(BM_KillAllOfTheLargestArmy)->Unit(benchmark::kMillisecond);

// The common case: a level's group pattern against a unit's group name.
void BM_MatchShort(benchmark::State& st) {
  const std::string names[] = {"wave1", "wave2Archers", "[START]guards", "reinforcementTitan"};
  std::size_t n = 0;
  for (auto _ : st) {
    bool hit = false;
    for (const std::string& name : names) hit ^= matchPattern("wave*", name);
    hit ^= matchPattern("[START]guards", names[n % 4]);
    benchmark::DoNotOptimize(hit);
    ++n;
  }
  st.SetItemsProcessed(st.iterations() * 5);
}
BENCHMARK(BM_MatchShort);

// A selector's pattern and a unit type at the word-length limit, made so that every piece almost
// matches everywhere: one long piece (0), or short pieces one after the other (1).
void BM_MatchAtTheWordLimit(benchmark::State& st) {
  const std::string type(kMaxWordBytes, 'a');
  const std::size_t room = kMaxWordBytes - 5;  // `type:` comes before the pattern in its word
  std::string pattern = "*";
  if (st.range(0) == 0) {
    pattern += std::string(room - 3, 'a') + "b*";
  } else {
    while (pattern.size() + 17 <= room) pattern += std::string(15, 'a') + "b*";
  }
  for (auto _ : st) benchmark::DoNotOptimize(matchPattern(pattern, type));
  st.SetBytesProcessed(st.iterations() * static_cast<std::int64_t>(type.size()));
}
BENCHMARK(BM_MatchAtTheWordLimit)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
