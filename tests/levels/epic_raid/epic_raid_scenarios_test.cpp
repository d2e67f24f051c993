// Epic raid battles along their main paths and the edges the template has: overlapping waves, deaths
// that do not count, deaths during deploy, the battle made winnable with a wave still on its way, the
// army lost, a field that runs dry below the next threshold, and the draws that vary between battles.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "scripting/registry.hpp"
#include "tests/levels/epic_raid/epic_raid_support.hpp"

namespace bs::testing::epic_raid {
namespace {

using ::testing::ElementsAreArray;

std::vector<std::string> spawnedIds(const sim::Battle& b, std::size_t mark) {
  std::vector<std::string> out;
  for (const std::string& c : b.trace().calls(mark)) {
    if (c.rfind("SpawnUnitsInternal(\"", 0) != 0) continue;
    out.push_back(c.substr(20, c.find('"', 20) - 20));
  }
  return out;
}

TEST(EpicRaidBattle, TwoWavesReleasedCloseTogetherKeepTheirOwnDelays) {
  sim::Battle b("EpicRaidEvent_LVL1a", crowded());
  toFight(b, kToFight);
  for (int i = 0; i < 3; ++i) killOne(b);
  const double t0 = b.now();
  const std::size_t mark = b.mark();
  killOne(b);  // the 4th releases wave 2
  b.advance(0.5);
  for (int i = 0; i < 7; ++i) killOne(b);  // the 11th, half a second later, releases wave 3
  b.advance(2.5);
  // Wave 3's warning comes before wave 2's groups.
  EXPECT_EQ(
      waveLines(b, mark, t0),
      cat({after(0.5, {warning("vfxTop1"), warning("vfxTop2"), warning("vfxBottomLeft1"),
                       warning("vfxBottomLeft2"), warning("vfxBottomRight1"), warning("vfxBottomRight2")}),
           after(1.0, {warning("vfxTop1"), warning("vfxTop2"), warning("vfxTopLeft1"), warning("vfxTopLeft2"),
                       warning("vfxTopRight1"), warning("vfxTopRight2")}),
           after(1.5, respawnAll(18, {"ArcherTop1", "ArcherTop2", "ArcherTop3", "MilitiaRight1",
                                      "MilitiaRight2", "MilitiaLeft1", "MilitiaLeft2"})),
           after(2.0,
                 respawnAll(18, {"MilitiaRaidTop", "Group1", "SkeletonTopLeft1", "SkeletonTopRight3"}))}));
}

TEST(EpicRaidBattle, OnlyDefenderDeathsCount) {
  sim::BattleOptions o = crowded();
  o.host.groups.push_back(group({.name = "Captives[START]", .units = 4, .side = 2, .type = "Troop"}));
  o.host.groups.push_back(group({.name = "Bystanders[START]", .units = 4, .side = 3, .type = "Troop"}));
  sim::Battle b("EpicRaidEvent_LVL1a", o);
  toFight(b, kToFight);
  for (UnitHandle u : b.units("Captives*")) b.kill(u);
  for (UnitHandle u : b.units("Bystanders*")) b.kill(u);
  for (int i = 0; i < 3; ++i) b.kill(b.attackers().front());
  for (int i = 0; i < 3; ++i) killOne(b);
  std::size_t mark = b.mark();
  b.advance(2);
  EXPECT_TRUE(waveLines(b, mark, 0).empty());
  killOne(b);  // the 4th defender
  mark = b.mark();
  b.advance(2);
  EXPECT_THAT(b.trace().calls(mark), ContainsInOrder(std::vector<std::string>{
                                         R"(PlayVFX("PA_SpawnReinforcement", "vfxTop1") -> 1)",
                                         R"(SpawnUnitsInternal("ArcherTop1", true, 18, -1, true) -> 40)"}));
}

TEST(EpicRaidBattle, DefenderDeathsDuringDeployCountAndTheirWaveArrivesBeforeFight) {
  sim::Battle b("EpicRaidEvent_LVL1a", crowded());
  b.deploy();
  b.runUntil(0.5);
  for (int i = 0; i < 4; ++i) killOne(b);
  const std::size_t mark = b.mark();
  b.runUntil(2.5);
  const auto lines = waveLines(b, mark, 0.5);
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(lines.front(), "+0.5 " + warning("vfxTop1"));
  EXPECT_EQ(lines.back(), "+1.5 " + respawn("MilitiaLeft2", 18));
  EXPECT_EQ(b.host().phase(), sim::Phase::Deploy);
}

TEST(EpicRaidBattle, WinnableWithAWaveOnItsWayEndsTheBattleWhenTheFieldIsEmpty) {
  // Level 4's map sizes, but one group of wave 2 six units larger: the 43rd death empties the field
  // while wave 6, released at the 37th, is still waiting for its timer.
  sim::BattleOptions o;
  o.host.madeUpGroupUnits = 1;
  o.host.groups = {group({.name = "start", .units = 7, .type = "Troop"}),
                   group({.name = "TopRightGroup", .units = 2, .type = "Troop"}),
                   group({.name = "BottomRightGroup", .units = 2, .type = "Troop"}),
                   group({.name = "MilitiaTopLeft1", .units = 7, .type = "Troop"})};
  sim::Battle b("EpicRaidEvent_LVL4c", o);
  toFight(b, kToFight);
  for (int death = 1; death < 37; ++death) {
    ASSERT_TRUE(killOne(b)) << death;
    b.advance(2.5);
  }
  const std::size_t mark = b.mark();
  while (killOne(b)) {
  }
  ASSERT_TRUE(b.outcome());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Victory);
  EXPECT_EQ(b.outcome()->reason, "rule");
  EXPECT_THAT(b.trace().calls(mark), ContainsInOrder(std::vector<std::string>{"SetWinnable(true)"}));
  EXPECT_THAT(spawnedIds(b, mark), ::testing::IsEmpty());
}

// A wave whose timer falls due with the Win timer comes too late: Win was added at the battle start,
// before the threshold death added the wave's timer, so it runs first and the battle is over before
// the wave's function runs.
TEST(EpicRaidBattle, AWaveDueWithTheWinTimerComesAfterTheVictory) {
  struct Row {
    const char* level;
    int threshold;
    double waveDelay;                 // of the wave function, after the threshold death
    std::vector<std::string> before;  // what the wave plays before the end
    std::string firstAfter;           // its first call at the moment of the Win
  };
  const Row rows[] = {
      {"EpicRaidEvent_LVL1a",
       4,
       1.5,
       {warning("vfxTop1"), warning("vfxTop2"), warning("vfxBottomLeft1"), warning("vfxBottomLeft2"),
        warning("vfxBottomRight1"), warning("vfxBottomRight2")},
       respawn("ArcherTop1", 18)},
      {"EpicRaidEvent_LVL10b", 10, 0.5, {}, respawn("SkeletonRaid2", 25)},
      {"EpicRaidEvent_LVL7aV3", 9, 1.0, {}, warning("1")},  // its wave function warns, then draws
  };
  for (const Row& r : rows) {
    sim::Battle b(r.level, crowded());
    toFight(b, kToFight);
    const double t0 = b.now();
    for (int death = 1; death < r.threshold; ++death) killOne(b);
    b.runUntil(t0 + 300 - r.waveDelay);
    const std::size_t mark = b.mark();
    killOne(b);
    b.run();
    ASSERT_TRUE(b.outcome()) << r.level;
    EXPECT_EQ(b.outcome()->reason, "Win") << r.level;
    EXPECT_DOUBLE_EQ(b.now(), t0 + 300) << r.level;
    std::vector<std::string> seen;
    for (const std::string& l : b.trace().lines(mark))
      if (l.rfind("PlayVFX(", 0) == 0 || l.rfind("SpawnUnitsInternal(", 0) == 0 || l == "Win()" ||
          l.rfind("= ", 0) == 0)
        seen.push_back(withoutResult(l));
    const std::vector<std::string> expected = cat({r.before, {"Win()", "= victory (Win)", r.firstAfter}});
    ASSERT_GE(seen.size(), expected.size()) << r.level;
    EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + expected.size()), expected) << r.level;
  }
}

// 1b's steps come on the clock alone: a field emptied before a step stays empty until it, and the
// battle stays unwinnable until the 32nd defender death, here the last unit of step 7.
TEST(EpicRaidBattle, ClockDrivenStepsWaitForTheirTimeAndOnlyThe32ndDeathMakesTheBattleWinnable) {
  sim::BattleOptions o;
  o.host.madeUpGroupUnits = 1;
  sim::Battle b("EpicRaidEvent_LVL1b", o);
  toFight(b, kToFight);
  const double t0 = b.now();
  int deaths = 0;
  while (killOne(b)) ++deaths;
  ASSERT_EQ(deaths, 5);
  std::size_t mark = b.mark();
  b.runUntil(t0 + 7.9);
  EXPECT_FALSE(b.over());
  EXPECT_THAT(spawnedIds(b, mark), ::testing::IsEmpty());
  b.runUntil(t0 + 8);
  EXPECT_THAT(spawnedIds(b, mark), ElementsAreArray({"Archer1", "Archer2", "Archer3"}));

  // Each step cleared as it comes; the battle ends only when the 32nd death falls.
  for (double step : {8, 15, 21, 27, 33, 39, 45}) {
    b.runUntil(t0 + step);
    while (deaths < 31 && killOne(b)) ++deaths;
  }
  b.advance(10);
  EXPECT_EQ(deaths, 31);
  EXPECT_FALSE(b.over());
  ASSERT_EQ(b.defenders().size(), 1u);
  mark = b.mark();
  killOne(b);
  ASSERT_TRUE(b.outcome());
  EXPECT_EQ(b.outcome()->reason, "rule");
  EXPECT_THAT(b.trace().calls(mark), ContainsInOrder(std::vector<std::string>{"SetWinnable(true)"}));
}

TEST(EpicRaidBattle, WinnableWithAWaveOnItsWayAndDefendersLeftTheWaveStillComes) {
  sim::Battle b("EpicRaidEvent_LVL1a", crowded());
  toFight(b, kToFight);
  for (int death = 1; death < 25; ++death) killOne(b);
  const double t0 = b.now();
  const std::size_t mark = b.mark();
  for (int death = 25; death <= 32; ++death) killOne(b);  // wave 5 released, then at once winnable
  b.advance(2);
  const auto lines = waveLines(b, mark, t0);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "+0.0 SetWinnable(true)");
  EXPECT_EQ(lines.back(), "+1.5 " + respawn("SkeletonTopRight1", 20));
  EXPECT_FALSE(b.over());
  while (killOne(b)) {
  }
  ASSERT_TRUE(b.outcome());
  EXPECT_EQ(b.outcome()->reason, "rule");
}

TEST(EpicRaidBattle, LosingTheArmyIsAVictory) {
  sim::Battle b("EpicRaidEvent_LVL6b");
  toFight(b, kToFight);
  b.advance(10);
  while (!b.attackers().empty()) b.kill(b.attackers().front());
  ASSERT_TRUE(b.outcome());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Victory);
  EXPECT_EQ(b.outcome()->reason, "rule");
}

TEST(EpicRaidBattle, AFieldEmptiedBelowTheNextThresholdWaitsForTheWinTimer) {
  sim::Battle b("EpicRaidEvent_LVL10b");  // "start" holds three units here, the first threshold is 10
  toFight(b, kToFight);
  const std::size_t mark = b.mark();
  while (killOne(b)) b.advance(1);
  b.advance(5);
  EXPECT_FALSE(b.over());
  EXPECT_THAT(spawnedIds(b, mark), ::testing::IsEmpty());
  b.run();
  ASSERT_TRUE(b.outcome());
  EXPECT_EQ(b.outcome()->reason, "Win");
  EXPECT_DOUBLE_EQ(b.now(), 303);
}

TEST(EpicRaidBattle, ARespawnedGroupStandsBesideItsSurvivors) {
  sim::Battle b("EpicRaidEvent_LVL1a");
  toFight(b, kToFight);
  for (int death = 1; death <= 18; ++death) {
    for (UnitHandle u : b.defenders())
      if (u.spawnId() != "MilitiaTop1") {
        b.kill(u);
        break;
      }
    b.advance(2.5);
  }
  EXPECT_EQ(b.units("MilitiaTop1").size(), 6u);  // wave 1's three and wave 4's three
}

TEST(EpicRaidBattle, NoMemberHasAPlinthPreview) {
  for (const LevelEntry& e : gameLevels().all())
    if (e.kind == "epic_raid") {
      EXPECT_TRUE(sim::preview(e.name, {}).empty()) << e.name;
    }
}

// ---- draws that differ between battles ----

// Runs a crowded battle to `deaths` defender deaths, 2.5 s apart, and returns the groups each wave
// brought, wave 2 first.
std::vector<std::vector<std::string>> wavesOf(const char* level, std::int64_t wall,
                                              const std::vector<int>& thresholds) {
  sim::Battle b(level, crowded(wall));
  toFight(b, kToFight);
  std::vector<std::vector<std::string>> waves;
  for (int death = 1; death <= thresholds.back(); ++death) {
    const std::size_t mark = b.mark();
    killOne(b);
    b.advance(2.5);
    if (std::find(thresholds.begin(), thresholds.end(), death) != thresholds.end())
      waves.push_back(spawnedIds(b, mark));
  }
  return waves;
}

TEST(EpicRaidDraws, Level3Wave4BringsOneOfTheTwoSkeletonRaidsDrawnAfreshEachBattle) {
  std::set<std::string> seen;
  for (std::int64_t wall = 1; wall <= 12; ++wall) {
    const auto waves = wavesOf("EpicRaidEvent_LVL3b", wall, {6, 13, 21});
    const auto& wave4 = waves[2];
    ASSERT_EQ(wave4.size(), 6u);
    EXPECT_THAT(wave4[2], ::testing::AnyOf("SkeletonRaid1", "SkeletonRaid2")) << wall;
    EXPECT_EQ(std::count(wave4.begin(), wave4.end(), "SkeletonRaid1") +
                  std::count(wave4.begin(), wave4.end(), "SkeletonRaid2"),
              1);
    seen.insert(wave4[2]);
  }
  EXPECT_EQ(seen.size(), 2u);
}

TEST(EpicRaidDraws, Level11aPositionListsHandOutEachGroupOncePerCycle) {
  const std::vector<int> thresholds = {11, 23, 36, 49, 63, 78};
  const std::vector<std::string> topLeft = {"GroupTopLeftNormal1", "GroupTopLeftNormal2",
                                            "GroupTopLeftNormal3"};
  const std::vector<std::string> topRight = {"GroupTopRightNormal1", "GroupTopRightNormal2",
                                             "GroupTopRightNormal3"};
  const std::vector<std::string> topMiddle = {"GroupTopMiddleNormal1", "GroupTopMiddleNormal2",
                                              "GroupTopMiddleNormal3"};
  auto counts = [](const std::vector<std::string>& ids) {
    std::map<std::string, int> m;
    for (const std::string& id : ids) ++m[id];
    return m;
  };
  bool wave5Repeats = false;
  for (std::int64_t wall = 1; wall <= 8; ++wall) {
    const auto w = wavesOf("EpicRaidEvent_LVL11a", wall, thresholds);
    // Wave 2: the three raid groups, then each group of three position lists exactly once.
    ASSERT_EQ(w[0].size(), 12u);
    EXPECT_THAT(std::vector<std::string>(w[0].begin(), w[0].begin() + 3),
                ElementsAreArray({"GroupTopLeftRaid1", "GroupTopRightRaid1", "GroupTopMiddleRaid2"}));
    EXPECT_THAT(std::vector<std::string>(w[0].begin() + 3, w[0].begin() + 6),
                ::testing::UnorderedElementsAreArray(topLeft));
    EXPECT_THAT(std::vector<std::string>(w[0].begin() + 6, w[0].begin() + 9),
                ::testing::UnorderedElementsAreArray(topMiddle));
    EXPECT_THAT(std::vector<std::string>(w[0].begin() + 9, w[0].end()),
                ::testing::UnorderedElementsAreArray(topRight));
    // Waves 3 and 4 together: each group of the top-left and top-right lists once more.
    std::map<std::string, int> w34 = counts(w[1]);
    for (const auto& [id, n] : counts(w[2])) w34[id] += n;
    for (const std::string& id : topLeft) EXPECT_EQ(w34[id], 1) << id;
    for (const std::string& id : topRight) EXPECT_EQ(w34[id], 1) << id;
    // Waves 2, 3 and 6 never bring a group twice; wave 5 may.
    for (int wave : {0, 1, 4})
      for (const auto& [id, n] : counts(w[wave])) EXPECT_EQ(n, 1) << "wave " << wave + 2 << " " << id;
    for (const auto& [id, n] : counts(w[3])) wave5Repeats |= n > 1;
    // The titans come first in waves 5 to 7, always the same.
    EXPECT_EQ(w[3].front(), "TitanA");
    EXPECT_EQ(w[4].front(), "TitanC");
    EXPECT_EQ(w[5].front(), "TitanE");
  }
  EXPECT_TRUE(wave5Repeats);
}

TEST(EpicRaidDraws, SubGroupDrawsBringTheSameWavesInEveryBattle) {
  for (const char* level : {"EpicRaidEvent_LVL6aV2", "EpicRaidEvent_LVL7aV3"}) {
    const std::vector<int> thresholds = std::string(level).find("6a") != std::string::npos
                                            ? std::vector<int>{7, 14, 22, 32, 43, 53}
                                            : std::vector<int>{9, 19, 30, 43, 56, 70};
    const auto first = wavesOf(level, 1, thresholds);
    for (std::int64_t wall : {2, 99, 1700000000}) EXPECT_EQ(wavesOf(level, wall, thresholds), first) << level;
  }
}

}  // namespace
}  // namespace bs::testing::epic_raid
