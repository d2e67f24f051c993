// The runtime's hot paths: the timer queue, trigger crossings and print, on a host that does nothing.
#include <benchmark/benchmark.h>

#include "bench/null_host.hpp"
#include "scripting/level.hpp"

namespace bs::bench {
namespace {

// `pending` timers; each step runs the due one, which re-arms itself with a new delay.
class TimerLevel final : public Level {
 public:
  explicit TimerLevel(int pending) {
    for (int i = 0; i < pending; ++i) AddTimer(random() * 10, &TimerLevel::tick, i);
  }
  void tick(double n) { AddTimer(random() * 10, &TimerLevel::tick, n); }
};

// Thirty pending is a busy battle; thousands is a spell-defence battle's pile of respawns and polls.
// The step must not grow with the queue by more than its logarithm.
void BM_TimerStep(benchmark::State& st) {
  NullHost host;
  const int pending = static_cast<int>(st.range(0));
  ScriptState state(host, [pending] { return std::make_unique<TimerLevel>(pending); });
  for (auto _ : st) {
    host.now = *host.request;
    const Value t[] = {Value(host.now)};
    state.call("Tul_Timer", Args(t));
  }
  st.SetItemsProcessed(st.iterations());
}
BENCHMARK(BM_TimerStep)->Arg(30)->Arg(5000);

// Cancelling one record by its handle among thousands, and adding it back so the queue keeps its size.
class CancelLevel final : public Level {
 public:
  explicit CancelLevel(int pending) {
    for (int i = 0; i < pending; ++i) records.push_back(AddTimer(1 + random() * 100, &CancelLevel::tick));
  }
  void tick() {}
  void rearm(std::size_t i) {
    CancelTimer(records[i]);
    records[i] = AddTimer(1 + random() * 100, &CancelLevel::tick);
  }
  std::size_t size() const { return records.size(); }

 private:
  std::vector<TimerRecord> records;
};

void BM_CancelTimerByHandle(benchmark::State& st) {
  NullHost host;
  const int pending = static_cast<int>(st.range(0));
  ScriptState state(host, [pending] { return std::make_unique<CancelLevel>(pending); });
  auto& level = static_cast<CancelLevel&>(state.level());
  std::size_t next = 0;
  for (auto _ : st) {
    level.rearm(next);
    next = (next + 1) % level.size();
  }
  st.SetItemsProcessed(st.iterations());
}
BENCHMARK(BM_CancelTimerByHandle)->Arg(5000);

// Cancelling by function is a scan of the queue by its contract: one function's single record among
// thousands of another's.
class CancelByFunctionLevel final : public Level {
 public:
  explicit CancelByFunctionLevel(int pending) {
    for (int i = 0; i < pending; ++i) AddTimer(1 + random() * 100, &CancelByFunctionLevel::poll);
  }
  void poll() {}
  void once() {}
  void addAndCancelOnce() {
    AddTimer(50, &CancelByFunctionLevel::once);
    CancelTimer(&CancelByFunctionLevel::once);
  }
};

void BM_CancelTimerByFunction(benchmark::State& st) {
  NullHost host;
  const int pending = static_cast<int>(st.range(0));
  ScriptState state(host, [pending] { return std::make_unique<CancelByFunctionLevel>(pending); });
  auto& level = static_cast<CancelByFunctionLevel&>(state.level());
  for (auto _ : st) level.addAndCancelOnce();
  st.SetItemsProcessed(st.iterations());
}
BENCHMARK(BM_CancelTimerByFunction)->Arg(5000);

// Polls that pile up: as many records as the argument, each re-arming itself a second later (a zone
// polled once per entry), beside one record due much later. Each step runs one poll.
class PollLevel final : public Level {
 public:
  explicit PollLevel(int polls) {
    AddTimer(1e6, &PollLevel::poll);
    for (int i = 0; i < polls; ++i) AddTimer(1, &PollLevel::poll);
  }
  void poll() { AddTimer(1, &PollLevel::poll); }
};

void BM_PilingPolls(benchmark::State& st) {
  NullHost host;
  const int polls = static_cast<int>(st.range(0));
  ScriptState state(host, [polls] { return std::make_unique<PollLevel>(polls); });
  for (auto _ : st) {
    host.now = *host.request;
    const Value t[] = {Value(host.now)};
    state.call("Tul_Timer", Args(t));
  }
  st.SetItemsProcessed(st.iterations() * polls);
}
BENCHMARK(BM_PilingPolls)->Arg(10)->Arg(1000)->Arg(10000);

class TriggerLevel final : public Level {
 public:
  TriggerLevel() { SetTriggerCallbacks("zone", &TriggerLevel::enter, &TriggerLevel::leave); }
  void enter(UnitHandle u) {
    if (u.attacker()) ++entered;
  }
  void leave(UnitHandle) { ++left; }
  int entered = 0, left = 0;
};

void BM_TriggerPair(benchmark::State& st) {
  NullHost host;
  ScriptState state(host, [] { return std::make_unique<TriggerLevel>(); });
  UnitHandle units[8];
  for (std::uint32_t i = 0; i < 8; ++i) units[i] = UnitHandle(&host, i + 1);  // sides alternate 1, 0
  std::size_t next = 0;
  for (auto _ : st) {
    const Value args[] = {Value("zone"), Value(units[next])};
    state.call("Tul_OnTriggerEnter", Args(args));
    state.call("Tul_OnTriggerLeave", Args(args));
    next = (next + 1) % 8;
  }
  benchmark::DoNotOptimize(host.logBytes);
  st.SetItemsProcessed(st.iterations());
}
BENCHMARK(BM_TriggerPair);

class PrintLevel final : public Level {
 public:
  void die(UnitHandle u) { print("Unit Destroyed: ", u); }
};

void BM_PrintUnit(benchmark::State& st) {
  NullHost host;
  ScriptState state(host, [] { return std::make_unique<PrintLevel>(); });
  auto& level = static_cast<PrintLevel&>(state.level());
  const UnitHandle u(&host, 3);
  for (auto _ : st) level.die(u);
  benchmark::DoNotOptimize(host.logBytes);
  st.SetItemsProcessed(st.iterations());
}
BENCHMARK(BM_PrintUnit);

}  // namespace
}  // namespace bs::bench

BENCHMARK_MAIN();
