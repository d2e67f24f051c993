// The frame every epic raid member shares, member by member: load, deploy, HUD, intro line, battle
// start, contest step and the Win timer. What differs between members is in the table.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "tests/levels/epic_raid/epic_raid_support.hpp"

namespace bs::testing::epic_raid {
namespace {

// Plays each row of the kFrames table through a simulated battle and compares the calls in its
// trace with lists built from that row. A test makes a Battle, deploys, runs the clock to a chosen
// second, takes a mark and then reads only the calls after it, so the mark has to come before the
// step under test. Most checks compare whole ordered lists, so an extra, missing or swapped call
// fails. A second table, kNames, checks which script functions a freshly loaded level defines,
// without playing it. The last test covers the two levels whose battle clock departs from the
// default row.
enum class Clock { Deploy, LevelStart, None };

struct FrameCase {
  const char* level;
  // Appears in two expected calls: the UseContestWaveMultiplier argument and the number inside the
  // intro line's text key.
  int contest;
  // How many variants, V1 up to this number, the intro line is drawn from.
  int introLines;
  // Ids in the order they are handed out at battle start, since the test compares in order. An
  // empty list means that no spoil call may appear.
  std::vector<std::string> spoils;
  // Full call texts as built by spawn() or respawn(), not bare group names, in call order.
  std::vector<std::string> wave1;
  // Decides which expected list gets SetBattleTimeoutTime(300, 0): the deploy calls, the battle
  // start calls, or neither.
  Clock clock = Clock::Deploy;
  // Seconds from the battle start, not from deploy. The tests press Fight at 3 s, so 300 means a
  // victory at 303 and 5b's 360 one at 363.
  double winAt = 300;
  // True for a level that adds its Win timer before the contest timer, which changes the first
  // timer announced from 3.3 to 303.
  bool contestLast = false;
};

// Appends D_first to D_last, both included, behind the given ids. The defaults add D_1 to D_5;
// drops({}, 6, 10) yields only D_6 to D_10.
std::vector<std::string> drops(std::vector<std::string> head, int first = 1, int last = 5) {
  for (int i = first; i <= last; ++i) head.push_back("D_" + std::to_string(i));
  return head;
}
// Does with spawn() what respawnAll does with respawn(). The two give different expected calls, so
// a row must use the one its level really makes.
std::vector<std::string> spawnAllOnce(int level, std::initializer_list<const char*> ids) {
  std::vector<std::string> out;
  for (const char* id : ids) out.push_back(spawn(id, level));
  return out;
}

// The spoil and start lists have to stay above kFrames: objects at namespace scope in one file are
// initialised from top to bottom, and the table copies these vectors while it is being built.
const std::vector<std::string> kSpoils1 =
    drops({"H_288_5", "H_62_5", "H_300_5", "H_65_5", "H_289_10", "H_301_10"});
const std::vector<std::string> kSpoils2 =
    drops({"H_300_5", "H_65_5", "H_308_5", "H_71_5", "H_301_10", "H_309_10"});
const std::vector<std::string> kSpoils3 =
    drops({"H_5_5", "H_77_5", "H_6_10", "H_289_10", "H_63_10", "H_401_10"});
const std::vector<std::string> kSpoils4 =
    drops({"H_280_5", "H_105_5", "H_367_10", "H_281_10", "H_106_10", "EV_155_10"});
const std::vector<std::string> kSpoils5 =
    drops({"H_47_5", "H_99_5", "H_48_10", "H_100_10", "H_365_10", "EV_316_10"});
const std::vector<std::string> kSpoils6 =
    drops({"H_284_5", "H_108_5", "H_285_10", "H_109_10", "H_368_10", "H_364_10"});
const std::vector<std::string> kSpoils7 =
    drops({"H_375_5", "H_376_5", "H_377_5", "H_382_10", "H_383_10", "H_384_10", "H_373_10"});

// The number passed with the groups does not follow from the contest number: it is 18 for contests
// 1 and 2, rises by one per contest to 24 for contest 8, and stays at 25 for contests 9 to 11.
const auto kStart1a =
    spawnAllOnce(18, {"MilitiaTop1", "MilitiaTop2", "SkeletonTopLeft3", "ArcherTop3", "SkeletonTopRight2"});
const auto kStart1bc = spawnAllOnce(18, {"Militia1", "Militia2", "Skeleton1", "Skeleton2", "Archer2"});
const auto kStart2 =
    spawnAllOnce(18, {"MilitiaRaidTop", "MilitiaTop1", "MilitiaTop2", "Archer1", "Archer2", "Spearman1"});
const auto kStart3 = spawnAllOnce(19, {"SkeletonRaid1", "SkeletonRaid2", "Group2", "Group4"});
const auto kStart6 = respawnAll(22, {"RagnarRaidMiddleA1", "Skeleton4", "Skeleton1", "RagnarMiddleA1",
                                     "RagnarMiddleB1", "ArcherMiddleB1", "MilitiaBottomLeft1"});
const auto kStart7 = respawnAll(
    23, {"SkeletonRaidMiddle1", "SkeletonRaidMiddle2", "StormMaidenRaidStart1", "StormMaidenStart1",
         "StormMaidenStart2", "StormMaidenStart3", "StormMaidenStart4", "Skeleton1", "Skeleton2"});

// Fields left out at the end of a row take the defaults of FrameCase. The values are positional,
// so 11a has to spell out the default clock and 300 just to reach contestLast. Each name must
// begin with the 17 characters "EpicRaidEvent_LVL", because the test names are cut from what
// follows.
const FrameCase kFrames[] = {
    {"EpicRaidEvent_LVL1a", 1, 3, kSpoils1, kStart1a},
    {"EpicRaidEvent_LVL1b", 1, 3, kSpoils1, kStart1bc},
    {"EpicRaidEvent_LVL1c", 1, 3, kSpoils1, kStart1bc},
    {"EpicRaidEvent_LVL2a", 2, 3, kSpoils2, kStart2},
    {"EpicRaidEvent_LVL2b", 2, 3, kSpoils2, kStart2},
    {"EpicRaidEvent_LVL3a", 3, 3, kSpoils3, kStart3},
    {"EpicRaidEvent_LVL3b", 3, 3, kSpoils3, kStart3},
    {"EpicRaidEvent_LVL3c", 3, 3, kSpoils3, kStart3},
    {"EpicRaidEvent_LVL4a", 4, 4, kSpoils4, {spawn("start", 20)}},
    {"EpicRaidEvent_LVL4b", 4, 4, kSpoils4, {spawn("start", 20)}},
    {"EpicRaidEvent_LVL4c", 4, 4, kSpoils4, {spawn("start", 20)}},
    {"EpicRaidEvent_LVL5a", 5, 4, kSpoils5, {spawn("start", 21)}, Clock::LevelStart},
    {"EpicRaidEvent_LVL5b", 5, 4, kSpoils5, {spawn("start", 21)}, Clock::None, 360},
    {"EpicRaidEvent_LVL6aV2", 6, 4, kSpoils6,
     respawnAll(22, {"RagnarRaidBottomMiddle1", "Ragnar3", "Ragnar4", "Ragnar7", "Ragnar8", "Ragnar11",
                     "Skeleton1"})},
    {"EpicRaidEvent_LVL6b", 6, 4, kSpoils6, kStart6},
    {"EpicRaidEvent_LVL6c", 6, 4, kSpoils6, kStart6},
    {"EpicRaidEvent_LVL7aV3", 7, 4, kSpoils7, {respawn("start", 23)}},
    {"EpicRaidEvent_LVL7b", 7, 4, kSpoils7, kStart7},
    {"EpicRaidEvent_LVL7c", 7, 4, kSpoils7, kStart7},
    {"EpicRaidEvent_LVL8a", 8, 4, drops({}, 6, 10),
     respawnAll(24, {"HordeMiddle1", "HordeMiddle2", "HordeMiddle3", "HordeMiddle4", "HordeRight1",
                     "HordeRight2", "HordeLeft1", "HordeLeft2", "SkeletonRaidMiddle1"})},
    {"EpicRaidEvent_LVL9a", 9, 4, {}, {respawn("start", 25)}},
    {"EpicRaidEvent_LVL9b", 9, 4, {}, {respawn("start", 25)}},
    {"EpicRaidEvent_LVL9c", 9, 4, {}, {respawn("start", 25)}},
    {"EpicRaidEvent_LVL10b", 10, 4, drops({}), {respawn("start", 25)}},
    {"EpicRaidEvent_LVL11a",
     11,
     4,
     {},
     respawnAll(25, {"SkeletonRaid2", "GroupTopLeftRaid1", "GroupTopRightRaid1", "Skeleton1", "Skeleton2",
                     "GroupTopLeftNormal3", "GroupTopLeftNormal6", "GroupTopRightNormal8",
                     "GroupTopRightNormal4", "GroupMiddleRightNormal1", "GroupMiddleLeftNormal1"}),
     Clock::Deploy,
     300,
     true},
};

// The host operations the level called from `mark` on, without the clock traffic and unit reads.
Lines levelCalls(const sim::Battle& b, std::size_t mark) {
  // A mark of 0 takes in everything since the battle was made, so calls from loading the level
  // count as well.
  return levelOps(b, mark, {"Script", "GetPlayerCastleLevel"});
}

// Locking and unlocking make the same five calls in the same order and differ only in the flag.
std::vector<std::string> hud(bool on) {
  const std::string f = on ? "true" : "false";
  return {"SetStandGuardButtonEnabled(" + f + ")", "EnableSelectionChange(" + f + ")",
          "SetMultipleUnitSelectionButtonEnabled(" + f + ")", "SetAutoOrdersButtonEnabled(" + f + ")",
          "SetFightButtonEnabled(" + f + ")"};
}

// Variants count from 1: contest 4, variant 2 gives TXT_EPIC_RAID_LEVEL_4_TALKING_HEAD_V2.
std::string introKey(int contest, int variant) {
  return "TXT_EPIC_RAID_LEVEL_" + std::to_string(contest) + "_TALKING_HEAD_V" + std::to_string(variant);
}
std::string introCall(const std::string& key) {
  return "ShowDialogInPosition(\"talkingheads/full/guard\", \"" + key + "\", \"BOTTOM_LEFT\")";
}

class EpicRaidFrame : public ::testing::TestWithParam<FrameCase> {};

TEST_P(EpicRaidFrame, DeployLocksTheHudSpawnsTheFirstWaveAndShowsOneIntroLine) {
  const FrameCase& c = GetParam();
  sim::Battle b(c.level);
  b.deploy();
  std::vector<std::string> deploy = {"QueueVFX(\"PA_SpawnReinforcement\")"};
  // In a Deploy row the clock is set before the first group spawns, so its call goes in ahead of
  // wave1.
  if (c.clock == Clock::Deploy) deploy.push_back("SetBattleTimeoutTime(300, 0)");
  deploy = cat({deploy, c.wave1, hud(false)});
  EXPECT_EQ(levelCalls(b, 0), deploy);

  // Fight stays locked until the HUD timer; the line comes at 1 s, the HUD at 3 s.
  b.runUntil(2.9);
  // The refused attempt must also leave no trace: the size check below allows just one call more
  // than the deploy list, and that one is the intro line.
  EXPECT_FALSE(b.fight());
  const std::vector<std::string> intro = levelCalls(b, 0);
  ASSERT_EQ(intro.size(), deploy.size() + 1);
  // Only the key up to the variant number is compared, since the variant depends on the wall
  // clock. The draw itself is tested further down.
  EXPECT_THAT(intro.back(), ::testing::StartsWith("ShowDialogInPosition(\"talkingheads/full/guard\", "
                                                  "\"TXT_EPIC_RAID_LEVEL_" +
                                                  std::to_string(c.contest) + "_TALKING_HEAD_V"));
  // Taken at 2.9 s, so the list compared below holds nothing but what happens in the last tenth of
  // a second before 3 s.
  const std::size_t mark = b.mark();
  b.runUntil(3);
  EXPECT_EQ(levelCalls(b, mark), hud(true));
}

TEST_P(EpicRaidFrame, BattleStartGivesSpoilsReportsTheContestStepAndWinsWhenTimeIsUp) {
  const FrameCase& c = GetParam();
  sim::Battle b(c.level);
  b.deploy();
  // Fight is refused before the HUD is back at 3 s, so the battle cannot be started any earlier.
  b.runUntil(3);
  // Has to come before fight(), because the calls expected below are made while the battle starts.
  const std::size_t mark = b.mark();
  ASSERT_TRUE(b.fight());
  std::vector<std::string> start;
  // When the battle start sets the clock, it does so before the first spoil is given.
  if (c.clock == Clock::LevelStart) start.push_back("SetBattleTimeoutTime(300, 0)");
  for (const std::string& s : c.spoils) start.push_back(spoil(s));
  start = cat(
      {start, {"FadeDeadUnits()", "SetWinnable(false)", "SetVictoryBarEnabled(false)", "WinIfLose(true)"}});
  EXPECT_EQ(levelCalls(b, mark), start);
  // The host hears of the earliest timer at every AddTimer: the contest step's timer comes before the
  // Win timer but for the member that adds it last.
  std::vector<std::string> announced;
  // Reads the raw trace, because levelCalls filters out the very ScriptSetNextTimer calls needed
  // here.
  for (const std::string& call : b.trace().calls(mark))
    if (call.rfind("ScriptSetNextTimer(", 0) == 0) announced.push_back(call);
  // Stops the test here if nothing was announced, as front() on an empty vector is undefined.
  ASSERT_FALSE(announced.empty());
  // The contest timer runs 0.3 s after the start at 3, hence 3.3. With contestLast the Win timer
  // is the only one known at first: 3 + 300 gives 303. The cast to int matters, since to_string on
  // a double would print 303.000000.
  EXPECT_EQ(announced.front(), c.contestLast ? "ScriptSetNextTimer(" + std::to_string(int(3 + c.winAt)) + ")"
                                             : "ScriptSetNextTimer(3.3)");

  // A fresh mark leaves the battle start calls out. Stopping at 3.29 and again at 3.3 pins the
  // step to its moment and shows that nothing else happens in between.
  const std::size_t step = b.mark();
  b.runUntil(3.29);
  EXPECT_TRUE(levelCalls(b, step).empty());
  b.runUntil(3.3);
  EXPECT_EQ(levelCalls(b, step),
            std::vector<std::string>{"UseContestWaveMultiplier(" + std::to_string(c.contest) + ")"});

  // No battle clock runs out before the Win timer: the Win at the clock's end comes first.
  b.runUntil(3 + c.winAt - 0.01);
  // For 5b this looks at 362.99 s, well past the 300 s at which the other members win.
  EXPECT_FALSE(b.over());
  b.runUntil(3 + c.winAt);
  ASSERT_TRUE(b.outcome());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Victory);
  // The reason tells a victory by the Win timer from one by the battle rules, which the scenario
  // tests see as "rule".
  EXPECT_EQ(b.outcome()->reason, "Win");
  EXPECT_DOUBLE_EQ(b.now(), 3 + c.winAt);
}

TEST_P(EpicRaidFrame, TheIntroLineIsDrawnFromTheWallClockAmongTheLevelsKeys) {
  const FrameCase& c = GetParam();
  std::set<std::string> seen;
  // The wall clocks are fixed, so the draws are the same in every run. There must be enough of
  // them for each variant to turn up at least once, or the set comparison at the end fails.
  for (std::int64_t wall = 1; wall <= 40; ++wall) {
    std::string shown[2];
    for (int i = 0; i < 2; ++i) {
      sim::BattleOptions o;
      o.wallclock = wall;
      o.seed = static_cast<std::uint64_t>(i + 1);  // the level reseeds from the wall clock at load
      sim::Battle b(c.level, o);
      b.deploy();
      b.runUntil(1);
      // At 1 s the intro line is the newest call, because the HUD calls follow only at 3 s.
      // Running further would make back() return one of those.
      shown[i] = levelCalls(b, 0).back();
    }
    // Two different seeds under one wall clock must show the same line, or the draw would depend
    // on the seed passed in.
    EXPECT_EQ(shown[0], shown[1]) << "wall clock " << wall;
    seen.insert(shown[0]);
  }
  std::set<std::string> keys;
  for (int v = 1; v <= c.introLines; ++v) keys.insert(introCall(introKey(c.contest, v)));
  // Equal sets check both directions: no variant is missing and none lies beyond introLines.
  EXPECT_EQ(seen, keys);
}

// Dropping 17 characters leaves the member's short name, such as 1a or 6aV2. GoogleTest needs
// these names to be unique within the suite and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Members, EpicRaidFrame, ::testing::ValuesIn(kFrames),
                         [](const auto& info) { return std::string(info.param.level).substr(17); });

// The level functions each member defines, under the names its waves give them, and names of the
// other forms that it must not define.
struct NamesCase {
  const char* level;
  std::vector<std::string> defined;
  std::vector<std::string> absent;
};

// Both ends are included: numbered("vfx", 1, 7) gives vfx1 to vfx7.
std::vector<std::string> numbered(const std::string& prefix, int first, int last) {
  std::vector<std::string> out;
  for (int i = first; i <= last; ++i) out.push_back(prefix + std::to_string(i));
  return out;
}
// For members with a warning function and a spawn function per wave: warned(2, 5) gives vfxWave2
// to vfxWave5 and spawnWave2 to spawnWave5.
std::vector<std::string> warned(int first, int last) {
  return cat({numbered("vfxWave", first, last), numbered("spawnWave", first, last)});
}
std::vector<std::string> prefixed(const std::string& prefix, std::initializer_list<const char*> ends) {
  std::vector<std::string> out;
  for (const char* e : ends) out.push_back(prefix + e);
  return out;
}

// For members without separate warning functions. That does not mean they show no effects: 6aV2
// and 7aV3 use this list and still play warnings.
const std::vector<std::string> kUnwarnedAbsent = {"vfxWave1", "vfxWave2", "vfxWave", "vfx1"};

// The absent names mostly sit just past the end of the defined range, so a surplus wave is
// noticed: 1a defines waves 2 to 5 and must not define 6. Numbering starts at 2 in most rows, but
// at 1 for 8a and for 1b's steps. 7b and 7c share one vfxWave among their waves, so numbered
// warnings must be absent.
const NamesCase kNames[] = {
    {"EpicRaidEvent_LVL1a", warned(2, 5), {"vfxWave6", "spawnWave6", "vfxWave1", "spawn1"}},
    {"EpicRaidEvent_LVL1b",
     cat({numbered("vfx", 1, 7), numbered("spawn", 1, 7)}),
     {"vfx8", "spawn8", "vfxWave2", "spawnWave2"}},
    {"EpicRaidEvent_LVL2a", warned(2, 5), {"vfxWave6", "spawnWave6"}},
    {"EpicRaidEvent_LVL2b", numbered("spawnWave", 2, 5), cat({kUnwarnedAbsent, {"spawnWave6"}})},
    {"EpicRaidEvent_LVL3a", warned(2, 6), {"vfxWave7", "spawnWave7"}},
    {"EpicRaidEvent_LVL3c", numbered("spawnWave", 2, 6), cat({kUnwarnedAbsent, {"spawnWave7"}})},
    {"EpicRaidEvent_LVL4a", warned(2, 6), {"vfxWave7", "spawnWave7"}},
    {"EpicRaidEvent_LVL5b", warned(2, 7), {"vfxWave8", "spawnWave8"}},
    {"EpicRaidEvent_LVL6aV2",
     cat({numbered("spawnWave", 2, 7), prefixed("spawngroup", {"2a", "2d", "3c", "3e", "4b", "4e", "5a", "5d",
                                                               "6Titan", "7Titan", "7b", "7d"})}),
     cat({kUnwarnedAbsent, {"spawngroup2b", "spawngroup7a"}})},
    {"EpicRaidEvent_LVL6c", warned(2, 7), {"vfxWave8", "spawnWave8"}},
    {"EpicRaidEvent_LVL7aV3",
     cat({numbered("spawnWave", 2, 7),
          prefixed("spawngroup", {"2a", "2d", "3b", "3d", "4a", "4d", "4f", "5c", "5d", "5f", "6a", "6e",
                                  "6f", "6Titan", "7Group"})}),
     cat({kUnwarnedAbsent, {"spawngroup7Titan"}})},
    {"EpicRaidEvent_LVL7b", cat({{"vfxWave"}, numbered("spawnWave", 2, 7)}), {"vfxWave2", "vfxWave7"}},
    {"EpicRaidEvent_LVL7c", cat({{"vfxWave"}, numbered("spawnWave", 2, 7)}), {"vfxWave2", "vfxWave7"}},
    {"EpicRaidEvent_LVL8a", warned(1, 6), {"vfxWave7", "spawnWave7"}},
    {"EpicRaidEvent_LVL9b", warned(2, 8), {"vfxWave9", "spawnWave9", "vfxWave1"}},
    {"EpicRaidEvent_LVL10b", numbered("spawnWave", 2, 7), cat({kUnwarnedAbsent, {"spawnWave8"}})},
    {"EpicRaidEvent_LVL11a", numbered("spawnWave", 2, 7), cat({kUnwarnedAbsent, {"spawnWave8"}})},
};

class EpicRaidNames : public ::testing::TestWithParam<NamesCase> {};

TEST_P(EpicRaidNames, TheLevelDefinesItsFunctionsUnderTheirNames) {
  const NamesCase& c = GetParam();
  // Neither deployed nor run: the functions have to exist as soon as the level is loaded.
  sim::Battle b(c.level);
  const std::vector<std::string> frame = {"QueueAssets", "onDeployStart", "onLevelStart",  "onUnitDestroyed",
                                          "introText",   "turnOnHUD",     "waveMultiplier"};
  for (const std::string& name : cat({frame, c.defined})) EXPECT_TRUE(b.state().defines(name)) << name;
  // The two names added here must be missing from every member in the table, whatever its row
  // says.
  for (const std::string& name : cat({c.absent, {"createStartingTroops", "onCameraAnimationFinish"}}))
    EXPECT_FALSE(b.state().defines(name)) << name;
}

INSTANTIATE_TEST_SUITE_P(Members, EpicRaidNames, ::testing::ValuesIn(kNames),
                         [](const auto& info) { return std::string(info.param.level).substr(17); });

// Only the battle start sets 5a's clock, and 5b never has one: it plays on past 300 s.
TEST(EpicRaidClock, Level5aSetsItsClockAtTheStartAnd5bHasNone) {
  for (const char* level : {"EpicRaidEvent_LVL5a", "EpicRaidEvent_LVL5b"}) {
    sim::Battle b(level);
    toFight(b, kToFight);
    const bool a = std::string(level).back() == 'a';
    EXPECT_EQ(b.host().battleClockDeadline().has_value(), a) << level;
    // At 303 s 5a is over, while 5b, with no clock and its Win timer set for 360 s after the
    // start, still has a minute to go.
    b.runUntil(3 + 300);
    EXPECT_EQ(b.over(), a) << level;
  }
}

}  // namespace
}  // namespace bs::testing::epic_raid
