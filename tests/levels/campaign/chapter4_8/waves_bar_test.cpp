// The waves-bar members, and the three chapter 4 levels that fill the bar themselves.
#include <map>

#include "tests/levels/campaign/chapter4_8/support.hpp"

namespace bs::testing::ch48 {
namespace {

// One row per level. The bar members share a single test body, so a level that keeps to the
// pattern needs a row and no new code. The deploy and kill lists are in a shorthand that expand
// turns into host operations, using army as the level.
struct WavesCase {
  const char* level;
  double army;
  Calls deploy;
  std::vector<double> markers;
  // Keyed by how many defenders have died, counting from 1. A count without a key is also a claim:
  // that death must cause no host operation. For campaign6b_1 the keys are 1, 4 and 6, so deaths
  // 2, 3, 5 and 7 have to stay silent.
  std::map<int, std::vector<std::string>> kills;
  Calls preview;
  // Kept last with a default, so that rows may leave it out of their positional initialisers.
  bool protect = false;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of WavesCase.
// Without it a failing row would be printed as raw bytes instead of its level name.
void PrintTo(const WavesCase& c, std::ostream* os) { *os << c.level; }

// Markers and kill counts are pinned separately because one can't be worked out from the other. In
// campaign6d_2 they agree: marks at 3/13, 6/13 and 9/13, waves at deaths 3, 6 and 9. In
// campaign8d_1 the marks stand at 5/14 and 10/14, while the groups come at deaths 3, 6 and 10.
const WavesCase kCases[] = {
    {"campaign6b_1",
     6,
     {"W-"},
     {0.2, 0.4, 0.6, 0.8, 1},
     {{1, {"~militia1", "L:TXT_PVE_WAVES1_1"}},
      {4, {"W+", "+Militia2", "L:TXT_PVE_WAVES1_2"}},
      {6, {"~militia1"}}},
     {"militia1@6", "militia1@6 again", "Militia2@6"}},
    {"campaign6d_2",
     7,
     {"W-", "+wave1"},
     {3.0 / 13, 6.0 / 13, 9.0 / 13, 1},
     {{3, {"W+", "~wave2"}}, {6, {"~wave3"}}, {9, {"~wave4"}}},
     {"wave1@7", "wave2@7", "wave3@7", "wave4@7"},
     true},
    {"campaign6f_3",
     8,
     {"W-", "+start"},
     {4.0 / 14, 8.0 / 14, 10.0 / 14, 1},
     {{4, {"~start1"}}, {8, {"~start2"}}, {10, {"~start3"}}, {13, {"W+"}}},
     {"start@8", "start1@8", "start2@8", "start3@8"},
     true},
    {"campaign8d_1",
     19,
     {"W-", "+militia"},
     {5.0 / 14, 10.0 / 14, 1, 1},
     {{3, {"~militia1", "L:TXT_PVE_WAVES1_1"}},
      {6, {"W+", "+militia2", "L:TXT_PVE_WAVES1_2"}},
      {10, {"+militia3"}}},
     {"militia@19", "militia1@19", "militia2@19", "militia3@19"}},
    {"campaign8e_3",
     20,
     {"W-", "+start"},
     {4.0 / 16, 8.0 / 16, 11.0 / 16, 1},
     {{4, {"+spawn1"}}, {8, {"+spawn2"}}, {11, {"+spawn3", "W+"}}},
     {"spawn1@20", "spawn2@20", "spawn3@20", "start@20"}},
};

class WavesBarMember : public ::testing::TestWithParam<WavesCase> {};

TEST_P(WavesBarMember, BarWithMarkersAtFightAndWavesAtTheirCounts) {
  const WavesCase& c = GetParam();
  // The 30 foes have to outlast the death loop below, whose longest run is 14 deaths, in
  // campaign6f_3. A new row with a last count of 30 or more would need a larger group.
  sim::Battle b(c.level, onMap({group({.name = "[START]foe", .units = 30, .type = "[START]foeUnit"})}));
  std::size_t mark = b.mark();
  b.deploy();
  EXPECT_THAT(ops(b, mark), ElementsAreArray(expand(c.deploy, c.army)));
  b.cameraFinished("CAMERA_INTRO*");
  // Taken after the intro camera, so that what a level says there stays out of the bar comparison.
  // campaign8e_3 speaks a line at that point, which has its own test below.
  mark = b.mark();
  ASSERT_TRUE(b.fight());
  // The type has to come first and the markers in row order, repeats included: campaign8d_1 must
  // add the marker at 1 twice.
  Calls bar = {"SetVictoryBarType(\"WAVES\")"};
  for (double m : c.markers) bar.push_back("AddVictoryBarMarker(" + num(m) + ")");
  EXPECT_THAT(ops(b, mark), ElementsAreArray(bar));
  // "protect" is registered under a callback name that is never written: a record without callbacks.
  EXPECT_EQ(b.state().library().triggerNames(), c.protect ? Calls{"protect"} : Calls{});
  if (c.protect) {
    EXPECT_FALSE(b.state().library().triggerTable("protect").callback);
  }
  // The map is sorted, so rbegin gives the highest count, and the loop goes one death past it to
  // show that the last entry does not fire again. The kills map must not be empty, or there is no
  // last element to read.
  for (int k = 1; k <= c.kills.rbegin()->first + 1; ++k) {
    SCOPED_TRACE("defender death " + std::to_string(k));
    // One attacker dies between the first and second defender deaths. Beyond causing nothing
    // itself, it must not be counted: if it were, the group campaign6b_1 expects at death 4 would
    // already come at the third defender death.
    if (k == 2) {
      mark = b.mark();
      b.kill(b.attackers().front());
      EXPECT_THAT(ops(b, mark), ::testing::IsEmpty());
    }
    mark = b.mark();
    b.kill(firstOf(b, "[START]foe"));
    Calls expected;
    // When the count has no key, expected stays empty and the comparison below demands silence.
    if (auto it = c.kills.find(k); it != c.kills.end()) expected = expand(it->second, c.army);
    EXPECT_THAT(ops(b, mark), ElementsAreArray(expected));
  }
  EXPECT_THAT(previewOf(c.level), ElementsAreArray(c.preview));
}

// The level name becomes the test's suffix. gtest wants these suffixes unique and made of letters,
// digits and underscores, so a level can have only one row.
INSTANTIATE_TEST_SUITE_P(Members, WavesBarMember, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.level); });

TEST(WavesBar, IntroLineOfCampaign8e_3) {
  sim::Battle b("campaign8e_3");
  b.deploy();
  const std::size_t mark = b.mark();
  b.cameraFinished("CAMERA_INTRO*");
  EXPECT_THAT(ops(b, mark), ElementsAreArray(Calls{line("TXT_DEFENSE_SKEL_INTRO")}));
}

// ---- the chapter 4 levels that fill the bar themselves ----

std::vector<std::string> fills(const sim::Battle& b, std::size_t mark) {
  std::vector<std::string> out;
  // The prefix is 18 characters long, and the length leaves out the closing bracket as well:
  // "SetVictoryBarFill(0.45)" has 23 characters, so 23 - 19 = 4 are kept, "0.45".
  for (const std::string& op : ops(b, mark))
    if (op.rfind("SetVictoryBarFill(", 0) == 0) out.push_back(op.substr(18, op.size() - 19));
  return out;
}

TEST(Campaign4c_6, IntroTwoLinesThenTheHudAndFillsATenthPerKill) {
  sim::Battle b("campaign4c_6", onMap({group({.name = "start", .units = 14, .type = "startUnit"})}));
  std::size_t mark = b.mark();
  b.deploy();
  EXPECT_THAT(ops(b, mark),
              ElementsAreArray(Calls{spawn("start", 4), spawn("start2", 4),
                                     "SetAutoOrdersButtonEnabled(false)", "SetFightButtonEnabled(false)",
                                     "SetMultipleUnitSelectionButtonEnabled(false)"}));
  EXPECT_TRUE(b.host().winnable());  // not yet suspended during deployment
  // Read before the camera ends, so the times below count from the end of the intro. The last step
  // is due at 12.1, which the 13 seconds cover.
  const double zero = b.now();
  mark = b.mark();
  b.cameraFinished("CAMERA_INTRO*");
  b.advance(13);
  EXPECT_THAT(timedOps(b, mark, zero),
              ElementsAreArray(Calls{
                  "0.1 FrameCamera(\"camera\")", "0.1 " + line("TXT_CAMPAIGN_4C_6_1"),
                  "0.1 EnableCameraControl(false)", "5.1 ReturnCamera()",
                  "6.1 " + line("TXT_CAMPAIGN_4C_6_2"), "12.1 SetAutoOrdersButtonEnabled(true)",
                  "12.1 SetFightButtonEnabled(true)", "12.1 SetMultipleUnitSelectionButtonEnabled(true)"}));
  mark = b.mark();
  ASSERT_TRUE(b.fight());
  EXPECT_THAT(ops(b, mark), ElementsAreArray(Calls{"SetVictoryBarType(\"WAVES\")", "AddVictoryBarMarker(0.3)",
                                                   "AddVictoryBarMarker(0.6)", "AddVictoryBarMarker(0.8)",
                                                   "AddVictoryBarMarker(1)", winnable(false)}));
  mark = b.mark();
  // Ten kills fill the bar at a tenth each. The eleventh and twelfth are there to show that no
  // further fill is sent once it has reached 1.
  for (int k = 1; k <= 12; ++k) b.kill(firstOf(b, "start"));
  EXPECT_THAT(fills(b, mark),
              ElementsAreArray(Calls{"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1"}));
  // Other operations may stand between these, so the list fixes only the order: wave1 has come by
  // the second kill, wave2 and wave3 between the second fill and the seventh, and the battle
  // becomes winnable only after that.
  EXPECT_THAT(ops(b, mark),
              ContainsInOrder(Calls{spawn("wave1", 4), "SetVictoryBarFill(0.2)", spawn("wave2", 4),
                                    spawn("wave3", 4), "SetVictoryBarFill(0.7)", winnable(true)}));
  EXPECT_THAT(previewOf("campaign4c_6"),
              ElementsAreArray(Calls{"start@4", "start2@4", "wave1@4", "wave2@4", "wave3@4"}));
}

TEST(Campaign4d_5, GlowsFillsTitanAndTheWinSixSecondsAfterTheNinthKill) {
  sim::Battle b("campaign4d_5", onMap({group({.name = "Enemy", .units = 12, .type = "EnemyUnit"})}));
  b.deploy();
  std::size_t mark = b.mark();
  b.cameraFinished("CAMERA_INTRO*");
  const std::string glow = "ElderStone_EnergyPropStones";
  Calls on, off;
  // Both lists follow the same order of places, because the comparisons are exact. The glows start
  // at the intro, stop at Fight, start again at the third death and stop one second after the
  // fourth.
  for (const char* at : {"trigger1", "trigger2", "trigger3", "trigger4"}) {
    on.push_back(vfx(glow, at));
    off.push_back("StopVFX(" + q(glow) + ", " + q(at) + ")");
  }
  Calls intro = on;
  intro.push_back(line("TXT_CAMPAIGN_4D_5_1"));
  EXPECT_THAT(ops(b, mark), ElementsAreArray(intro));
  mark = b.mark();
  ASSERT_TRUE(b.fight());
  Calls start = off;
  start.push_back("SetVictoryBarFill(0.3)");
  EXPECT_THAT(ops(b, mark), ElementsAreArray(start));
  mark = b.mark();
  for (int k = 1; k <= 3; ++k) b.kill(firstOf(b, "Enemy"));
  // The fill starts at 0.3, goes up by 0.1 for the first kill and by 0.05 for the next ones. On
  // the third death the line and the glows come before that kill's own fill.
  Calls third = {"SetVictoryBarFill(0.4)", "SetVictoryBarFill(0.45)", line("TXT_CAMPAIGN_4D_5_2")};
  third.insert(third.end(), on.begin(), on.end());
  third.push_back("SetVictoryBarFill(0.5)");
  EXPECT_THAT(ops(b, mark), ElementsAreArray(third));
  const double zero = b.now();
  mark = b.mark();
  b.kill(firstOf(b, "Enemy"));
  b.advance(1.5);
  // The warning effect precedes the titan by one second. Advancing 1.5 seconds takes in everything
  // due at 1.
  Calls fourth = {"0 " + line("TXT_CAMPAIGN_4D_5_3"), "0 " + warning("titanspawn"),
                  "0 SetVictoryBarFill(0.55)", "1 " + respawn("spawn1", 5), "1 " + spawn("titan", 9)};
  for (const std::string& s : off) fourth.push_back("1 " + s);
  EXPECT_THAT(timedOps(b, mark, zero), ElementsAreArray(fourth));
  mark = b.mark();
  // Death 8 brings the bar to 0.75, and death 9 takes it straight to 1 instead of 0.8.
  for (int k = 5; k <= 9; ++k) b.kill(firstOf(b, "Enemy"));
  EXPECT_THAT(fills(b, mark), ElementsAreArray(Calls{"0.6", "0.65", "0.7", "0.75", "1"}));
  const double ninth = b.now();
  // Brackets the win from both sides: nothing at 5.9 seconds, an outcome by 6.1. The clock must
  // then read exactly 6 after the ninth death, so it stops at the win and does not run on to the
  // end of the advance.
  b.advance(5.9);
  EXPECT_FALSE(b.outcome().has_value());
  b.advance(0.2);
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->reason, "Win");
  EXPECT_DOUBLE_EQ(b.now() - ninth, 6);
  EXPECT_THAT(previewOf("campaign4d_5"), ElementsAreArray(Calls{"Enemy@5", "spawn1@5", "titan@9"}));
}

TEST(Campaign4e_5, FramedIntroWithCirclesThenTitanAtFiveAndWinAfterSix) {
  sim::Battle b("campaign4e_5", onMap({group({.name = "Enemy", .units = 12, .type = "EnemyUnit"})}));
  b.deploy();
  const double zero = b.now();
  std::size_t mark = b.mark();
  b.cameraFinished("CAMERA_INTRO*");
  b.advance(13);
  EXPECT_THAT(
      timedOps(b, mark, zero),
      ElementsAreArray(Calls{
          "0.1 ShowDialogInPosition(\"talkingheads/full/guard\", \"TXT_CAMPAIGN_4E_5_1\", \"TOP_LEFT\")",
          "0.1 FrameCamera(\"camera\")", "0.1 EnableCameraControl(false)",
          "0.1 AddTargetCircleWithArrow(\"capture\")", "5.1 ReturnCamera()",
          "6.1 ShowDialogInPosition(\"talkingheads/full/guard\", \"TXT_CAMPAIGN_4E_5_2\", \"TOP_LEFT\")",
          "6.1 ClearTargetCircles()", "6.1 AddTargetCircle(\"capture\")",
          "12.1 SetAutoOrdersButtonEnabled(true)", "12.1 SetFightButtonEnabled(true)",
          "12.1 SetMultipleUnitSelectionButtonEnabled(true)"}));
  mark = b.mark();
  ASSERT_TRUE(b.fight());
  EXPECT_THAT(ops(b, mark), ElementsAreArray(Calls{"SetVictoryBarFill(0.4)"}));
  // The first four deaths only lead up to the fifth; their operations are left out by the later
  // mark.
  for (int k = 1; k <= 4; ++k) b.kill(firstOf(b, "Enemy"));
  const double fifth = b.now();
  mark = b.mark();
  b.kill(firstOf(b, "Enemy"));
  b.advance(1);
  EXPECT_THAT(timedOps(b, mark, fifth),
              ElementsAreArray(Calls{"0 " + line("TXT_CAMPAIGN_4E_5_3"), "0 " + warning("titanspawn"),
                                     "0 SetVictoryBarFill(0.7)", "1 " + spawn("titan", 10)}));
  b.kill(firstOf(b, "Enemy"));
  // Read right after the sixth kill, so the difference below would show a win that came too early
  // as well as one that came too late.
  const double sixth = b.now();
  b.run();
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->reason, "Win");
  EXPECT_DOUBLE_EQ(b.now() - sixth, 6);
  EXPECT_THAT(previewOf("campaign4e_5"), ElementsAreArray(Calls{"Enemy@6", "titan@10"}));
}

}  // namespace
}  // namespace bs::testing::ch48
