// Wave release, member by member: which defender death releases a wave, how long after it the warning
// effects and the groups come, how many of each, and the one call that makes the battle winnable.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/levels/epic_raid/epic_raid_support.hpp"

namespace bs::testing::epic_raid {
namespace {

// Kills defenders one at a time in a crowded battle and compares the shape of what follows,
// meaning delay and operation without arguments, with a table of counts per wave. In the first
// suite the number of deaths releases the waves, so each death gets its own mark, start time and
// expected list. In the second the steps come by time, so deaths and steps run side by side and
// one list covers the whole stretch. Both rely on waveLines for the delays and on crowded() for
// enough defenders to kill.
struct WaveCase {
  const char* level;
  // Defender deaths counted from the start of the battle, not from the previous wave. They must
  // rise, because the test waits for one wave at a time.
  std::vector<int> thresholds;
  // The defender death that brings the SetWinnable call. It must not equal a threshold, as the
  // expected list puts this +0.0 line last.
  int winnable;
  double warnDelay;  // when the effects play, after the threshold death
  // Also counted from the threshold death, not from the warning. Spoils are due at this moment
  // too, ahead of the groups.
  double spawnDelay;
  // Needs one entry per threshold, as does spawns, since both are indexed by wave. With a count of
  // 0 no line is expected and warnDelay has no effect.
  std::vector<int> effects;  // per wave
  std::vector<int> spawns;   // per wave
  // Left empty it means no spoils in any wave; otherwise it too needs one entry per threshold.
  std::vector<int> spoils = {};
};

// Read 1a's first column like this: the 4th death brings six PlayVFX calls 0.5 s later and seven
// SpawnUnitsInternal calls 1.5 s after the death.
const WaveCase kWaves[] = {
    {"EpicRaidEvent_LVL1a", {4, 11, 18, 25}, 32, 0.5, 1.5, {6, 6, 2, 0}, {7, 4, 7, 6}},
    {"EpicRaidEvent_LVL2a", {5, 12, 20, 28}, 37, 0.5, 1.5, {0, 4, 4, 4}, {7, 8, 8, 8}},
    {"EpicRaidEvent_LVL2b", {5, 10, 17, 23}, 37, 0, 1.5, {0, 0, 0, 0}, {7, 8, 8, 8}},
    {"EpicRaidEvent_LVL3a", {6, 13, 21, 29, 36}, 41, 0.5, 1.5, {6, 4, 6, 4, 0}, {5, 6, 6, 5, 3}},
    {"EpicRaidEvent_LVL3b", {6, 13, 21, 29, 36}, 41, 0, 1.5, {0, 0, 0, 0, 0}, {5, 6, 6, 5, 3}},
    {"EpicRaidEvent_LVL3c", {6, 13, 21, 29, 36}, 41, 0, 1.5, {0, 0, 0, 0, 0}, {5, 6, 6, 5, 3}},
    {"EpicRaidEvent_LVL4a", {7, 14, 21, 28, 37}, 43, 0.5, 1.5, {0, 0, 0, 0, 0}, {7, 5, 7, 7, 4}},
    {"EpicRaidEvent_LVL4b", {7, 14, 21, 28, 37}, 43, 0.5, 1.5, {6, 6, 3, 6, 6}, {7, 5, 7, 7, 4}},
    {"EpicRaidEvent_LVL4c", {7, 14, 21, 28, 37}, 43, 0.5, 1.5, {0, 0, 0, 0, 0}, {7, 5, 7, 7, 4}},
    {"EpicRaidEvent_LVL5a", {7, 14, 21, 28, 37, 44}, 52, 0.5, 1.5, {0, 0, 0, 0, 0, 0}, {7, 6, 6, 7, 6, 8}},
    {"EpicRaidEvent_LVL5b", {7, 14, 21, 28, 37, 44}, 52, 0.5, 1.5, {0, 0, 0, 0, 0, 0}, {7, 6, 6, 7, 6, 8}},
    {"EpicRaidEvent_LVL6aV2",
     {7, 14, 22, 32, 43, 53},
     63,
     0.5,
     1.5,
     {10, 10, 10, 10, 15, 10},
     {7, 8, 10, 11, 10, 10}},
    {"EpicRaidEvent_LVL6b",
     {7, 14, 22, 32, 43, 53},
     63,
     0.5,
     1.5,
     {8, 8, 12, 6, 10, 12},
     {7, 8, 10, 11, 10, 11}},
    {"EpicRaidEvent_LVL6c",
     {7, 14, 22, 32, 43, 53},
     63,
     0.5,
     1.5,
     {12, 9, 12, 12, 12, 9},
     {7, 8, 10, 11, 10, 11}},
    {"EpicRaidEvent_LVL7aV3",
     {9, 19, 30, 43, 56, 70},
     85,
     1.0,
     2.0,
     {6, 6, 9, 9, 12, 15},
     {10, 11, 13, 13, 15, 15}},
    {"EpicRaidEvent_LVL7b",
     {9, 19, 30, 43, 56, 70},
     85,
     0.5,
     1.5,
     {6, 6, 6, 6, 6, 6},
     {10, 11, 13, 13, 14, 15}},
    {"EpicRaidEvent_LVL7c",
     {9, 19, 30, 43, 56, 70},
     85,
     0.5,
     1.5,
     {0, 0, 0, 0, 0, 0},
     {10, 11, 13, 13, 14, 15}},
    {"EpicRaidEvent_LVL8a",
     {9, 21, 33, 45, 58, 74},
     90,
     0.5,
     1.5,
     {0, 0, 0, 0, 0, 0},
     {12, 12, 12, 13, 16, 16}},
    {"EpicRaidEvent_LVL9a",
     {10, 22, 34, 46, 58, 70, 84},
     98,
     0.5,
     1.5,
     {15, 15, 15, 15, 15, 15, 3},
     {1, 1, 1, 1, 1, 2, 2},
     {0, 0, 5, 0, 0, 0, 5}},
    {"EpicRaidEvent_LVL9b",
     {10, 22, 34, 46, 58, 70, 84},
     98,
     0.5,
     1.5,
     {18, 20, 18, 18, 18, 18, 1},
     {1, 1, 1, 1, 1, 2, 2},
     {0, 0, 5, 0, 0, 0, 5}},
    {"EpicRaidEvent_LVL9c",
     {10, 22, 34, 46, 58, 70, 84},
     98,
     0.5,
     1.5,
     {0, 0, 0, 0, 0, 0, 0},
     {1, 1, 1, 1, 1, 2, 2},
     {0, 0, 5, 0, 0, 0, 5}},
    {"EpicRaidEvent_LVL10b",
     {10, 24, 38, 53, 69, 84},
     103,
     0,
     0.5,
     {0, 0, 0, 0, 0, 0},
     {14, 14, 15, 16, 15, 19},
     {0, 0, 5, 0, 0, 0}},
    {"EpicRaidEvent_LVL11a",
     {11, 23, 36, 49, 63, 78},
     93,
     0,
     0.5,
     {0, 0, 0, 0, 0, 0},
     {12, 13, 13, 14, 15, 15},
     {0, 0, 0, 0, 5, 5}},
};

// "+<delay> <operation>" for each line, the arguments dropped.
std::vector<std::string> shapes(const std::vector<std::string>& lines) {
  // Cuts each line at its first bracket, so +0.5 PlayVFX("vfxTop1") becomes +0.5 PlayVFX. Which
  // groups or effects come is therefore not checked here, only how many and when.
  std::vector<std::string> out;
  for (const std::string& l : lines) out.push_back(l.substr(0, l.find('(')));
  return out;
}
std::vector<std::string> repeat(int n, const std::string& line) { return std::vector<std::string>(n, line); }
// Must format the delay with one decimal exactly as waveLines does, because the results are
// compared as text.
std::string at(double delay, const char* op) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "+%.1f %s", delay, op);
  return buf;
}

class EpicRaidWaves : public ::testing::TestWithParam<WaveCase> {};

TEST_P(EpicRaidWaves, EachThresholdDeathReleasesItsWaveOnceAndTheWinnableCountRestoresVictory) {
  const WaveCase& c = GetParam();
  sim::Battle b(c.level, crowded());
  toFight(b, kToFight);
  std::size_t wave = 0;
  // Three deaths beyond the winnable count show that SetWinnable is not called again and that no
  // further wave follows.
  for (int death = 1; death <= c.winnable + 3; ++death) {
    // Taken before the kill, so that the delays count from the death itself.
    const double t0 = b.now();
    const std::size_t mark = b.mark();
    ASSERT_TRUE(killOne(b)) << "no defender left at death " << death;
    // Longer than the longest spawn delay, 2.0 s in 7aV3, so a wave is complete before the next
    // mark. It must not grow much either: 10b needs 106 deaths, which take 265 s, and the Win
    // timer ends the battle at 300 s.
    b.advance(2.5);
    std::vector<std::string> expected;
    // The size test has to come first: after the last wave the index would lie past the end of
    // thresholds.
    if (wave < c.thresholds.size() && death == c.thresholds[wave]) {
      const int spoils = c.spoils.empty() ? 0 : c.spoils[wave];
      expected = cat({repeat(c.effects[wave], at(c.warnDelay, "PlayVFX")),
                      repeat(spoils, at(c.spawnDelay, "GiveDefenderSpoil")),
                      repeat(c.spawns[wave], at(c.spawnDelay, "SpawnUnitsInternal"))});
      ++wave;
    }
    if (death == c.winnable) expected.push_back("+0.0 SetWinnable");
    EXPECT_EQ(shapes(waveLines(b, mark, t0)), expected) << "death " << death;
  }
  // Catches a row whose thresholds were never all reached, for example because they are out of
  // order.
  EXPECT_EQ(wave, c.thresholds.size());
}

INSTANTIATE_TEST_SUITE_P(KillGated, EpicRaidWaves, ::testing::ValuesIn(kWaves),
                         [](const auto& info) { return std::string(info.param.level).substr(17); });

// 1b and 1c bring seven steps on the clock whatever the deaths; only the 32nd death matters.
struct ClockCase {
  const char* level;
  // One entry for each of the seven steps. The group counts are the same for both members and
  // stand in the test.
  std::vector<int> effects;
};

class EpicRaidClockSteps : public ::testing::TestWithParam<ClockCase> {};

TEST_P(EpicRaidClockSteps, StepsArriveOnTheClockAndOnlyTheWinnableCountCounts) {
  const ClockCase& c = GetParam();
  sim::Battle b(c.level, crowded());
  toFight(b, kToFight);
  const double t0 = b.now();
  const std::size_t mark = b.mark();
  for (int i = 0; i < 40; ++i) {
    // Deaths fall on the half second while steps fall on whole seconds, so their order in the
    // trace is never in doubt. The 32nd death has i = 31 and comes at 31.5 s.
    b.runUntil(t0 + 0.5 + i);
    killOne(b);
  }
  // Runs past the last groups, due at 45 s, to show that no eighth step follows.
  b.runUntil(t0 + 60);
  // Seconds after the battle start. The groups of a step follow one second after its warning, so
  // the first step warns at 7 and spawns at 8.
  const int warnAt[] = {7, 14, 20, 26, 32, 38, 44};
  const int spawns[] = {3, 4, 4, 3, 4, 4, 5};
  std::vector<std::string> expected;
  for (int step = 0; step < 7; ++step) {
    if (warnAt[step] == 32) expected.push_back("+31.5 SetWinnable");  // the 32nd death, just before step 5
    expected = cat({expected, repeat(c.effects[step], at(warnAt[step], "PlayVFX")),
                    repeat(spawns[step], at(warnAt[step] + 1, "SpawnUnitsInternal"))});
  }
  EXPECT_EQ(shapes(waveLines(b, mark, t0)), expected);
}

// The last step has no effects in either member, yet its five groups still arrive at 45 s.
INSTANTIATE_TEST_SUITE_P(ClockDriven, EpicRaidClockSteps,
                         ::testing::Values(ClockCase{"EpicRaidEvent_LVL1b", {6, 6, 6, 2, 4, 6, 0}},
                                           ClockCase{"EpicRaidEvent_LVL1c", {6, 6, 6, 3, 3, 3, 0}}),
                         [](const auto& info) { return std::string(info.param.level).substr(17); });

}  // namespace
}  // namespace bs::testing::epic_raid
