// The kill-count filler members: what each spawns at deploy, what its traps and kill counts bring,
// when the host's victory rule comes back, and what the plinth inspector sees.
#include <map>

#include "tests/levels/campaign/chapter4_8/support.hpp"

namespace bs::testing::ch48 {
namespace {

// One row per member, filled by position. Every field after kills has a default, so a row can stop
// early: campaign4a_6 ends at kills and so has no winnable count and no traps. A row without kills
// that sets a later field must still write an empty {} in that place, as campaign6b_2 does.
struct FillerCase {
  const char* level;
  // Ordinary groups appear in the preview with this number after the @. A group may carry its own
  // instead: startTitan of campaign8a_1 is listed at 28 while the army is 17.
  double army;
  std::vector<std::string> deploy;   // the calls of QueueAssets and onDeployStart
  std::vector<std::string> preview;  // the groups the preview brings, each once (a respawn again)
  // Keys count from 1. A death without an entry is expected to bring no call except the winnable
  // one, so leaving a key out is itself a check.
  std::map<int, std::vector<std::string>> kills;  // the calls at the k-th defender death
  // The rows with a nonzero count are exactly those whose deploy list holds "W-".
  int winnable = 0;                               // SetWinnable(true) at this death; 0: never called
  std::map<std::string, std::vector<std::string>> traps{};  // area: the calls for its first attacker
  // True when the area callbacks must still be unset after deploy and are only there once the
  // fight has begun; false when deploy already sets them.
  bool trapsAtFight = false;
};

// GoogleTest finds this overload through the namespace of FillerCase and prints the level name for
// a failing row instead of the raw bytes of the struct.
void PrintTo(const FillerCase& c, std::ostream* os) { *os << c.level; }

const FillerCase kCases[] = {
    {"campaign4a_6",
     2,
     {"QueueVFX(\"ElderStone_EnergyPropStones\")", vfx("ElderStone_EnergyPropStones", "trigger1"), "+start"},
     {"start@2", "spawn1@2"},
     {{1, {"+spawn1"}}}},
    {"campaign4d_4", 1, {}, {"spawn1@1", "spawn2@1"}, {{3, {"+spawn1", "+spawn2"}}}},
    {"campaign6b_2",
     7,
     {"W-", "+start"},
     {"start@7", "start1@7", "start2@7"},
     {},
     8,
     {{"trap", {"+start1"}}, {"trap2", {"+start2"}}},
     true},
    {"campaign6c_3", 7, {"W-", "+start", "+start1"}, {"start@7", "start1@7"}, {}, 7},
    {"campaign6d_1",
     7,
     {"+spawn2"},
     {"spawn2@7", "spawn2@7 again", "spawn1@7", "spawn3@7"},
     {{3, {"+spawn1"}}, {5, {"~spawn2", "+spawn3"}}}},
    {"campaign6e_1",
     7,
     {"W-", "+start"},
     {"start@7", "start1@7", "start2@7"},
     {},
     5,
     {{"trap", {"+start1"}}}},
    {"campaign6e_3",
     8,
     {"W-", "+start"},
     {"start@8", "start1@8", "start2@8"},
     {{1, {"~start1"}}, {2, {"~start2"}}},
     6},
    {"campaign6f_1",
     7,
     {"W-", "+start"},
     {"start@7", "start1@7", "start2@7"},
     {{7, {"~start2"}}},
     9,
     {{"trap", {"~start1"}}}},
    {"campaign6f_2",
     8,
     {"W-", "+start"},
     {"start@8", "start1@8", "start2@8"},
     {{7, {"~start2"}}},
     11,
     {{"trap", {"~start1"}}}},
    {"campaign6f_4",
     8,
     {"W-", "+start"},
     {"start@8", "start1@8", "start2@8", "start3@8"},
     {{5, {"~start1"}}, {7, {"~start2"}}, {9, {"~start3"}}},
     12},
    {"campaign6g_1", 8, {"W-", "+start"}, {"start@8", "start1@8"}, {{5, {"~start1"}}}, 8},
    {"campaign6g_2",
     9,
     {"W-", "+start"},
     {"start@9", "start1@9", "start2@9", "start3@9"},
     {{3, {"+start2"}}, {6, {"+start3"}}},
     8,
     {{"trap", {"~start1"}}}},
    {"campaign6g_4",
     9,
     {"W-", "+start"},
     {"start@9", "start1@9", "start2@9", "start3@9"},
     {{4, {"+start2"}}, {6, {"~start3"}}},
     8,
     {{"trap", {"+start1@-1"}}}},
    {"campaign6g_5", 8, {"W-", "+start"}, {"start@8", "start1@8"}, {}, 8, {{"trap", {"~start1"}}}},
    {"campaign7a_3",
     14,
     {"W-", "+start"},
     {"start@14", "start1@14", "start2@14"},
     {{4, {"+start2"}}},
     7,
     {{"trap", {"+start1"}}}},
    {"campaign7a_5",
     14,
     {"W-", "+start"},
     {"start@14", "start1@14", "start2@14", "start3@14", "start4@14"},
     {{1, {"+start1"}}, {3, {"+start2"}}, {5, {"+start3", "+start4"}}},
     9},
    {"campaign7b_5",
     15,
     {"W-", "+start"},
     {"start@15", "start1@15", "start2@15", "start3@15", "start4@15"},
     {{1, {"+start2"}}, {4, {"+start4"}}, {5, {"+start5"}}},
     9,
     {{"start", {"~start1"}}, {"trap", {"~start3"}}},
     true},
    {"campaign7c_3",
     16,
     {"W-", "+start"},
     {"start@16", "start1@16", "start2@16"},
     {{1, {"+start2"}}, {4, {"+start1"}}},
     9},
    {"campaign7c_4",
     17,
     {"W-", "+start"},
     {"start@17", "start1@17", "start2@17", "start3@17"},
     {{4, {"+start1"}}, {5, {"+start2"}}, {7, {"+start3"}}},
     9},
    {"campaign8a_1",
     17,
     {"QueueVFX(\"PA_SpawnReinforcement\")", "W-", "+start"},
     {"start@17", "start1@17", "start2@17", "startTitan@28"},
     {{4, {"+start2", "!titan"}}},
     9,
     {{"trap", {"+start1"}}},
     true},
    {"campaign8a_5", 18, {"W-", "+start", "+Enemy"}, {"start@18", "Enemy@18"}, {}, 9},
    {"campaign8c_2",
     19,
     {"W-", "+start"},
     {"start@19", "start1@19", "start2@19"},
     {{1, {"+start2"}}},
     8,
     {{"trap", {"+start1"}}},
     true},
    {"campaign8c_3", 19, {"W-", "+start"}, {"start@19", "start1@19"}, {{2, {"+start1"}}}, 7},
    {"campaign8c_5", 19, {"W-", "+start"}, {"start@19", "start1@19"}, {{4, {"+start1"}}}, 8},
    {"campaign8d_4",
     20,
     {"W-", "+start"},
     {"start@20", "start1@20", "start2@20"},
     {{3, {"+start1"}}, {5, {"+start2"}}},
     8},
};

// A map group of many defenders, placed by the map itself, to count kills with.
sim::BattleOptions fillerMap() {
  // The 30 units must outlast the longest run of kills: campaign6f_4 goes to 12 + 2 = 14 deaths
  // and leaves 16. The name differs from every group in the table, so picking the first
  // "[START]foe" never takes a unit of a spawned group.
  return onMap({group({.name = "[START]foe", .units = 30, .type = "[START]foeUnit"})});
}

class KillCountFillerMember : public ::testing::TestWithParam<FillerCase> {};

TEST_P(KillCountFillerMember, DeploySpawnsTheStartingGroupsAndThePreviewListsTheLaterOnes) {
  const FillerCase& c = GetParam();
  sim::Battle b(c.level, fillerMap());
  // Taken after construction, so only what deploy itself calls is compared. The match is exact in
  // order and number, and an extra call fails as well as a missing one.
  const std::size_t mark = b.mark();
  b.deploy();
  EXPECT_THAT(ops(b, mark), ElementsAreArray(expand(c.deploy, c.army)));
  EXPECT_THAT(previewOf(c.level), ElementsAreArray(c.preview));
}

TEST_P(KillCountFillerMember, EachDefenderDeathBringsItsGroupsOnceAndTheVictoryRuleAtItsCount) {
  const FillerCase& c = GetParam();
  sim::Battle b(c.level, fillerMap());
  toFight(b, kToFight);
  // Runs two deaths past the last one that matters, to show that nothing repeats. For campaign6f_1
  // that is max(9, 7) + 2 = 11; for campaign4d_4, with no winnable count, max(0, 3) + 2 = 5.
  const int last = std::max(c.winnable, c.kills.empty() ? 0 : c.kills.rbegin()->first) + 2;
  for (int k = 1; k <= last; ++k) {
    SCOPED_TRACE("defender death " + std::to_string(k));
    // An attacker's death in between counts for nothing.
    std::size_t mark = b.mark();
    // Placed between the first and second defender deaths. Were the attacker counted, every later
    // entry of the row would come one defender too early.
    if (k == 2) {
      b.kill(b.attackers().front());
      EXPECT_THAT(ops(b, mark), ::testing::IsEmpty());
    }
    // No time is advanced in this loop, so only calls made at the moment of death show up. The
    // delayed titan of campaign8a_1 has its own test below.
    mark = b.mark();
    b.kill(firstOf(b, "[START]foe"));
    std::vector<std::string> expected;
    if (auto it = c.kills.find(k); it != c.kills.end()) expected = expand(it->second, c.army);
    if (k == c.winnable) expected.push_back(winnable(true));
    EXPECT_THAT(ops(b, mark), ElementsAreArray(expected));
  }
  EXPECT_FALSE(b.outcome().has_value());  // enemies are left: the rule has nothing to end yet
}

TEST_P(KillCountFillerMember, TrapsActForTheFirstAttackerOnly) {
  const FillerCase& c = GetParam();
  sim::Battle b(c.level, fillerMap());
  b.deploy();
  // Looked at between deploy and fight, the only moment at which the two kinds of trap differ.
  // That is why this test takes the steps one by one instead of calling toFight. Rows without
  // traps skip both loops.
  for (const auto& [area, calls] : c.traps)
    EXPECT_EQ(static_cast<bool>(b.state().library().triggerTable(area).callback), !c.trapsAtFight)
        << area;
  b.cameraFinished("CAMERA_INTRO*");
  ASSERT_TRUE(b.fight());
  for (const auto& [area, calls] : c.traps) {
    SCOPED_TRACE(area);
    std::size_t mark = b.mark();
    // A defender goes in first: it must neither fire the trap nor use it up for the attackers that
    // follow.
    b.enter(area, firstOf(b, "[START]foe"));
    EXPECT_THAT(ops(b, mark), ::testing::IsEmpty());
    mark = b.mark();
    // Two attackers enter but the calls are expected once, so the second must add nothing.
    b.enter(area, b.attackers()[0]);
    b.enter(area, b.attackers()[1]);
    EXPECT_THAT(ops(b, mark), ElementsAreArray(expand(calls, c.army)));
  }
}

INSTANTIATE_TEST_SUITE_P(Members, KillCountFillerMember, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.level); });

TEST(KillCountFiller, TitanComesOneSecondAfterItsWarning) {
  sim::Battle b("campaign8a_1", fillerMap());
  toFight(b, kToFight);
  for (int k = 1; k <= 3; ++k) b.kill(firstOf(b, "[START]foe"));
  // The clock is read after three deaths, so the times below are seconds since the fourth, the
  // death at which this member's row has its titan warning.
  const double zero = b.now();
  const std::size_t mark = b.mark();
  b.kill(firstOf(b, "[START]foe"));
  // Two seconds reach past the spawn at 1 s and would also show a second one shortly after.
  b.advance(2);
  EXPECT_THAT(timedOps(b, mark, zero), ElementsAreArray({"0 " + spawn("start2", 17), "0 " + warning("titan"),
                                                         "1 " + spawn("startTitan", 28)}));
}

TEST(KillCountFiller, WinnableWithEnemiesLeftWinsWhenTheLastDies) {
  // Two groups of 4 make 8 defenders, one more than the 7 deaths at which this member's row gets
  // its victory rule back. The seventh death therefore restores the rule with one enemy alive, and
  // the eighth ends the battle through it.
  sim::Battle b("campaign6c_3", onMap({group({.name = "start", .units = 4, .type = "startUnit"}),
                                       group({.name = "start1", .units = 4, .type = "start1Unit"})}));
  toFight(b, kToFight);
  for (int k = 1; k <= 7; ++k) b.kill(b.defenders().front());
  EXPECT_FALSE(b.outcome().has_value());
  b.kill(b.defenders().front());
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Victory);
  EXPECT_EQ(b.outcome()->reason, "rule");
}

TEST(KillCountFiller, IntroLineOfCampaign6d_1) {
  sim::Battle b("campaign6d_1");
  b.deploy();
  const std::size_t mark = b.mark();
  // Another camera finishes first and must stay silent; if it triggered the line too, the list
  // would hold two entries.
  b.cameraFinished("CAMERA_OTHER");
  b.cameraFinished("CAMERA_INTRO*");
  EXPECT_THAT(ops(b, mark), ElementsAreArray({line("TXT_CAMPAIGN6D_1_1")}));
}

}  // namespace
}  // namespace bs::testing::ch48
