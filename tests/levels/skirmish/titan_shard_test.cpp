// The compact titan shard variants: starting groups and previews, the kill steps and their warned
// arrivals, the victory restored at the titan's arrival (or at the spawn area), and the clocks.
#include "tests/levels/skirmish/skirmish_support.hpp"

namespace bs::testing::skirmish {
namespace {

using ::testing::ElementsAreArray;

// Plays the TitanShard levels on a simulated map and checks the calls their scripts log. shardMap
// supplies the groups for the battles and previews; it declares both "titan" and "Titan" because
// the first stage spawns the capitalised name and the later ones the other. A typical test
// deploys, starts the fight, takes a mark, then kills units or moves the clock and reads what was
// logged since that mark. Kill steps count defenders' deaths, so the order of kills, marks and
// clock moves decides what a check sees.
sim::BattleOptions shardMap() {
  std::vector<sim::GroupDecl> groups = {group({.name = "enemy", .units = 8, .type = "Raider"}),
                                        group({.name = "start", .type = "Raider"}),
                                        group({.name = "start1", .type = "Raider"})};
  for (int k = 1; k <= 4; ++k)
    groups.push_back(group({.name = "enemy" + std::to_string(k), .units = 8, .type = "Raider"}));
  groups.push_back(group({.name = "titan", .units = 1, .type = "Raider"}));
  groups.push_back(group({.name = "Titan", .units = 1, .type = "Raider"}));
  return withGroups(groups);
}

// The spawn lines among `lines`.
std::vector<std::string> startingWith(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  // rfind with position 0 can match nowhere but at the start, so a line that merely mentions the
  // call further on is dropped.
  for (const std::string& l : lines)
    if (l.rfind("SpawnUnitsInternal(", 0) == 0) out.push_back(l);
  return out;
}

TEST(TitanShardVariants, PreviewsListTheWholeForceOnce) {
  // Entries read group@level. The match is exact and ordered, so a group listed twice or a missing
  // reinforcement fails.
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {"TitanShard1_a", {"start@4", "start1@4", "Titan@10"}},
      {"TitanShard1_b", {"start@4", "start1@4", "Titan@10"}},
      {"TitanShard2_a", {"enemy@6", "titan@14", "enemy1@6"}},
      {"TitanShard2_b", {"enemy@6", "titan@14", "enemy1@6"}},
      {"TitanShard3_a", {"enemy@8", "titan@18", "enemy1@8", "enemy2@8", "enemy3@8"}},
      {"TitanShard4_a", {"enemy@11", "titan@25", "enemy1@11", "enemy2@11", "enemy3@11"}},
      {"TitanShard4_b", {"enemy@11", "titan@25", "enemy1@11", "enemy2@11", "enemy3@11"}},
      {"TitanShard5_a", {"enemy@14", "titan@30", "enemy1@14", "enemy2@12", "enemy3@14", "enemy4@12"}},
  };
  for (const auto& [level, want] : cases)
    EXPECT_THAT(previewOf(level, shardMap().host), ElementsAreArray(want)) << level;
}

struct StepCase {
  std::string level;
  // Running totals, not gaps: {5, 8, 13} brings a group at the 5th and at the 8th defender's death
  // and starts the titan's countdown at the 13th.
  std::vector<int> kills;  // the kill steps, the last one the titan's, the others groups at once
  double army, titan;
  // The test looks 1.05 s and 0.95 s before this delay is up and 0.05 s after it: at 2.95, 3.05
  // and 4.05 s for a delay of 4.
  double titanDelay;  // from the last kill step to the titan
  std::vector<std::string> titanWarnings;
  // True where Fight also sets the 300 s timeout; false demands that the call is absent.
  bool clock;
};

class TitanShardSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(TitanShardSteps, KillStepsBringTheGroupsAndTheTitanRestoresTheVictory) {
  const StepCase& c = GetParam();
  sim::Battle b(c.level, shardMap());
  b.deploy();
  EXPECT_THAT(ops(b), ContainsInOrder(std::vector<std::string>{spawn("enemy", c.army)}));
  ASSERT_TRUE(b.fight());
  EXPECT_THAT(ops(b), ContainsInOrder(std::vector<std::string>{"SetWinnable(false)"}));
  EXPECT_EQ(count(ops(b), "SetBattleTimeoutTime(300, 0)"), c.clock ? 1 : 0);

  // Left out of `killed`, since the steps go by the defenders' deaths.
  b.kill(b.attackers().front());
  int killed = 0;
  // Stops before the last entry, which is the titan's. With {5, 8, 13} it kills five, then three
  // more.
  for (std::size_t s = 0; s + 1 < c.kills.size(); ++s) {
    const std::size_t m = b.mark();
    while (killed < c.kills[s]) {
      b.kill(b.defenders().front());
      ++killed;
    }
    // The clock has not been advanced since the kills, so the group must arrive on the kill
    // itself, and a step that spawned twice would fail.
    EXPECT_EQ(startingWith(ops(b, m)).size(), 1u) << "kill " << c.kills[s];
  }
  // Halts one short of the titan's step, so that the mark below falls just before the kill that
  // starts the countdown.
  while (killed < c.kills.back() - 1) {
    b.kill(b.defenders().front());
    ++killed;
  }
  std::size_t m = b.mark();
  b.kill(b.defenders().front());
  b.advance(c.titanDelay - 1.05);
  EXPECT_TRUE(startingWith(ops(b, m)).empty());
  b.advance(0.1);
  std::vector<std::string> warnings;
  for (const std::string& at : c.titanWarnings)
    warnings.push_back("PlayVFX(\"PA_SpawnReinforcement\", \"" + at + "\")");
  // Still measured from the mark before the kill: the warnings must be everything logged since
  // then, in this order.
  EXPECT_THAT(ops(b, m), ElementsAreArray(warnings));
  m = b.mark();
  b.advance(1);
  const std::vector<std::string> titan = ops(b, m);
  ASSERT_FALSE(titan.empty());
  // The first call after the warnings, so the victory is restored ahead of the titan's spawn.
  EXPECT_EQ(titan[0], "SetWinnable(true)");
  EXPECT_THAT(titan, ContainsInOrder(std::vector<std::string>{spawn("titan", c.titan)}));
  EXPECT_FALSE(b.outcome().has_value()) << "no Win: the field must still be cleared";
  while (!b.defenders().empty()) b.kill(b.defenders().front());
  ASSERT_TRUE(b.outcome().has_value());
  // "rule" is the reason when clearing the field ends the battle; a scripted Win() gives "Win", as
  // in the last variant's test.
  EXPECT_EQ(b.outcome()->reason, "rule");
}

// The level name becomes the test's suffix, so it must be unique here and hold nothing but
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    All, TitanShardSteps,
    ::testing::Values(
        StepCase{"TitanShard2_b", {5, 8, 13}, 6, 14, 4, {"vfx1", "vfx2", "vfx3", "vfx4"}, false},
        StepCase{"TitanShard3_a", {5, 8, 13}, 8, 18, 4, {"vfx1"}, true},
        StepCase{"TitanShard4_a", {4, 9, 14}, 11, 25, 4, {"vfx1"}, true},
        StepCase{"TitanShard4_b", {6, 9, 14}, 11, 25, 4, {"vfx1"}, true}),
    [](const auto& info) { return info.param.level; });

TEST(TitanShardVariants, FifthStageWarnsItsFirstAndThirdStepsAndNotItsSecond) {
  sim::Battle b("TitanShard5_a", shardMap());
  b.deploy();
  ASSERT_TRUE(b.fight());
  // Taken before the kills, so the exact list covers them and the 2.1 s that follow: five
  // warnings, then enemy1.
  std::size_t m = b.mark();
  for (int k = 0; k < 4; ++k) b.kill(b.defenders().front());
  b.advance(2.1);
  EXPECT_THAT(
      ops(b, m),
      ElementsAreArray(std::vector<std::string>{
          "PlayVFX(\"PA_SpawnReinforcement\", \"vfx1\")", "PlayVFX(\"PA_SpawnReinforcement\", \"vfx2\")",
          "PlayVFX(\"PA_SpawnReinforcement\", \"vfx3\")", "PlayVFX(\"PA_SpawnReinforcement\", \"vfx4\")",
          "PlayVFX(\"PA_SpawnReinforcement\", \"vfx5\")", spawn("enemy1", 14)}));
  m = b.mark();
  for (int k = 0; k < 4; ++k) b.kill(b.defenders().front());
  // No time is advanced first: the eighth kill spawns enemy2 at once, and the exact match leaves
  // no room for a warning.
  EXPECT_THAT(ops(b, m), ElementsAreArray({spawn("enemy2", 12)}));
}

TEST(TitanShardVariants, FirstStageKeepsTheDefaultVictoryAndNoClock) {
  sim::Battle b("TitanShard1_b", shardMap());
  b.deploy();
  EXPECT_THAT(ops(b), ElementsAreArray({spawn("start", 4), spawn("start1", 4), spawn("Titan", 10),
                                        std::string("SetWinnable(true)")}));
  ASSERT_TRUE(b.fight());
  // 400 s outlasts the 300 s timeout that other stages set at Fight, so such a clock would have
  // run out by now.
  b.advance(400);
  EXPECT_FALSE(b.outcome().has_value());
  while (!b.defenders().empty()) b.kill(b.defenders().front());
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Victory);
}

TEST(TitanShardVariants, SpawnAreaBringsTheSecondGroupAndRestoresTheVictoryForEveryAttacker) {
  sim::Battle b("TitanShard2_a", shardMap());
  b.deploy();
  ASSERT_TRUE(b.fight());
  EXPECT_THAT(ops(b), ContainsInOrder(std::vector<std::string>{"SetWinnable(false)"}));
  std::size_t m = b.mark();
  b.enter("spawn", b.defenders().front());
  EXPECT_TRUE(ops(b, m).empty());
  b.enter("spawn", b.attackers().front());
  b.enter("spawn", b.attackers().back());
  // The step is not one-shot: two entering attackers run it twice. The list also covers the
  // defender's entry, which adds nothing.
  EXPECT_THAT(ops(b, m), ElementsAreArray({spawn("enemy1", 6), std::string("SetWinnable(true)"),
                                           spawn("enemy1", 6), std::string("SetWinnable(true)")}));
  // The repeated spawn leaves the group at its declared 8 units, not 16.
  EXPECT_EQ(b.units("enemy1").size(), 8u);
}

TEST(TitanShardVariants, TheChainOfTheLastVariantAcceleratesAndThe24thKillWins) {
  sim::BattleOptions o = shardMap();
  // The map declares numbered groups up to enemy4, while this chain goes on to enemy14.
  o.host.madeUpGroupUnits = 3;
  sim::Battle b("TitanShard5_b", o);
  b.deploy();
  ASSERT_TRUE(b.fight());
  const double t0 = b.now();
  // (warning time, locator, spawn time, group, level) of each link.
  const struct {
    // Seconds from Fight. A spawn follows its warning by 1 s, except enemy5's, which takes 2.4 s
    // (22.2 to 24.6).
    double warnAt;
    const char* at;
    double spawnAt;
    const char* group;
    double level;
  } links[] = {{12.0, "vfx1", 13.0, "enemy1", 11},  {15.0, "vfx2", 16.0, "enemy2", 11},
               {17.7, "vfx3", 18.7, "enemy3", 11},  {20.1, "vfx4", 21.1, "enemy4", 12},
               {22.2, "vfx5", 24.6, "enemy5", 12},  {25.5, "vfx6", 26.5, "enemy6", 12},
               {27.3, "vfx7", 28.3, "enemy7", 13},  {28.9, "vfx8", 29.9, "enemy8", 13},
               {30.4, "vfx9", 31.4, "enemy9", 13},  {31.8, "vfx10", 32.8, "enemy10", 14},
               {41.8, "vfx11", 42.8, "enemy11", 14}};
  // Rows must stay in time order, because the clock is run forward once: each spawn window closes
  // before the next warning's opens, as 24.62 does before 25.48.
  for (const auto& l : links) {
    SCOPED_TRACE(l.at);
    b.runUntil(t0 + l.warnAt - 0.02);
    std::size_t m = b.mark();
    b.runUntil(t0 + l.warnAt + 0.02);
    EXPECT_THAT(ops(b, m), ContainsInOrder(std::vector<std::string>{"PlayVFX(\"PA_SpawnReinforcement\", \"" +
                                                                    std::string(l.at) + "\")"}));
    b.runUntil(t0 + l.spawnAt - 0.02);
    m = b.mark();
    b.runUntil(t0 + l.spawnAt + 0.02);
    EXPECT_THAT(ops(b, m), ContainsInOrder(std::vector<std::string>{spawn(l.group, l.level)}));
  }
  // The last window closed at 42.82 s, so enemy14 and then the titan must have been spawned by
  // that time too.
  EXPECT_THAT(ops(b), ContainsInOrder(std::vector<std::string>{spawn("enemy14", 14), spawn("titan", 30)}));
  b.kill(b.attackers().front());
  // Kills 1 to 23 leave the battle open. The groups enemy to enemy4 alone hold 40 units, so the
  // field is not clear at the 24th and the win has to come from the script's count.
  for (int k = 1; k < 24; ++k) b.kill(b.defenders().front());
  EXPECT_FALSE(b.outcome().has_value());
  const std::size_t m = b.mark();
  b.kill(b.defenders().front());
  EXPECT_THAT(ops(b, m), ElementsAreArray({"SetWinnable(false)", "Win()"}));
  EXPECT_EQ(b.outcome()->reason, "Win");
}

TEST(TitanShardVariants, TheLastVariantPreviewsTheWholeChain) {
  std::vector<std::string> want = {"enemy@14", "titan@30"};
  const double levels[] = {11, 11, 11, 12, 12, 12, 13, 13, 13, 14, 14, 14, 14, 14};
  // levels[k - 1] belongs to the group numbered k, so enemy7 is expected at 13.
  for (int k = 1; k <= 14; ++k) want.push_back("enemy" + std::to_string(k) + "@" + num(levels[k - 1]));
  EXPECT_THAT(previewOf("TitanShard5_b", shardMap().host), ElementsAreArray(want));
}

}  // namespace
}  // namespace bs::testing::skirmish
