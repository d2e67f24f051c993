// Separate battles on separate threads: each thread builds its own host and script state, plays a
// battle and discards both, while the other threads do the same with the same or other levels. Every
// battle must trace exactly as it does when played alone. CI also runs this program under
// ThreadSanitizer, which reports any memory the states share and write without synchronisation (the
// level registry's first use among them: the threads start before anything else touches it).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <thread>
#include <vector>

#include "sim/battle.hpp"

namespace {

// Levels of several kinds and templates, so that their shared tables and the library's code paths
// (timers, areas, message boxes, randomised lists) are all read from more than one thread.
const std::vector<std::string> kLevels = {
    "AdventureElithen1", "BattleTutorialFTUE", "campaign2_1", "campaign6a_1",  "EpicRaidEvent_LVL1a",
    "RaidBossEarth1",    "Survival_Level1",    "grind1",      "B_VP1_gra_med", "SP_21",
};

// Each thread plays the list this many times, so that the threads overlap for long enough to meet.
constexpr int kRounds = 10;

std::string play(const std::string& level) {
  bs::sim::BattleOptions options;
  options.autoPlay = true;
  options.end = 600;
  bs::sim::Battle battle(level, options);
  battle.deploy();
  battle.run();
  return battle.trace().text();
}

TEST(SeparateStates, OnSeparateThreadsAtOnceTraceAsEachAlone) {
  // Two threads play the levels in one order (the same level at once on both), a third in the other.
  std::vector<std::map<std::string, std::string>> traces(3);
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < traces.size(); ++t) {
    threads.emplace_back([t, &out = traces[t]] {
      for (int round = 0; round < kRounds; ++round) {
        for (std::size_t i = 0; i < kLevels.size(); ++i) {
          const std::string& level = t == 2 ? kLevels[kLevels.size() - 1 - i] : kLevels[i];
          const std::string trace = play(level);
          // Every round of a level must trace alike; the first is kept for the comparison below.
          if (round == 0)
            out[level] = trace;
          else if (trace != out[level])
            out[level] = "round " + std::to_string(round) + " differs:\n" + trace;
        }
      }
    });
  }
  for (std::thread& thread : threads) thread.join();

  for (const std::string& level : kLevels) {
    const std::string alone = play(level);
    ASSERT_FALSE(alone.empty());
    for (std::size_t t = 0; t < traces.size(); ++t)
      EXPECT_EQ(traces[t].at(level), alone) << level << " on thread " << t;
  }
}

}  // namespace
