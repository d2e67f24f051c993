// The mossmane and ragnar campaigns' template missions on the simulated host: deploy and preview of
// every row, the thresholds, and the intros that lock the HUD or the camera.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/levels/faction_campaigns/faction_campaign_support.hpp"
#include "tests/support/trace_matchers.hpp"

namespace bs {
namespace {

using namespace faction_test;
using bs::testing::ContainsInOrder;
using bs::testing::LacksLine;

const Lines kLock3_4 = {"SetMultipleUnitSelectionButtonEnabled(false)", "SetStandGuardButtonEnabled(false)",
                        "SetAutoOrdersButtonEnabled(false)", "SetFightButtonEnabled(false)"};

// Each row gives a level, the operations deploy must record, and the groups the preview must list
// as name@level. A group listed only in the last part comes later in the mission, so it has to
// show in the preview without being spawned at deploy. The suffix " again" stands for a respawn:
// campaign_mossmane_1_7 respawns spawn1 at 2, 9 and 12 deaths and spawn2 at 7 and 12 in
// kThresholds, hence three entries for the one and two for the other. When a later wave changes,
// both tables have to change together.
const PreviewCase kPreviews[] = {
    {"campaign_mossmane_1_1", {spawn("start", 7)}, {"start@7", "spawn1a@7", "spawn1b@7"}},
    {"campaign_mossmane_1_3", {spawn("start", 9)}, {"start@9", "skel1@9"}},
    {"campaign_mossmane_1_5", {spawn("start", 8)}, {"start@8"}},
    // Each respawn in the preview shows another copy.
    {"campaign_mossmane_1_7",
     {spawn("start", 7), spawn("start1", 7), "SetWinnable(false)"},
     {"start@7", "start1@7", "spawn1@7 again", "spawn1@7 again", "spawn1@7 again", "spawn2@7 again",
      "spawn2@7 again"}},
    {"campaign_mossmane_1_8", {spawn("start", 7)}, {"start@7"}},
    {"campaign_mossmane_2_1", {spawn("start", 9), "SetWinnable(false)"}, {"start@9", "start1@9"}},
    {"campaign_mossmane_2_2", {spawn("start", 8)}, {"start@8"}},
    {"campaign_mossmane_2_3", {spawn("start", 9), "SetWinnable(false)"}, {"start@9", "start1@9"}},
    {"campaign_mossmane_2_4", {spawn("start", 9), "SetWinnable(false)"}, {"start@9", "titan@18"}},
    {"campaign_mossmane_2_5", {spawn("start", 8), "SetWinnable(false)"}, {"start@8", "start1@8"}},
    {"campaign_mossmane_2_7",
     {spawn("start", 8), "SetWinnable(false)"},
     {"start@8", "start1@8 again", "start2@8 again"}},
    {"campaign_mossmane_2_8", {spawn("start", 9), spawn("titan", 18)}, {"start@9", "titan@18"}},
    {"campaign_mossmane_2_9",
     {spawn("start", 9), "SetWinnable(false)"},
     {"start@9", "start1@9", "start2@9", "start3@9"}},
    {"campaign_mossmane_2_10",
     {R"(QueueVFX("PA_SpawnReinforcement"))", "SetWinnable(false)", spawn("start", 10),
      R"(SetVictoryBarType("WAVES"))", "AddVictoryBarMarker(0.3)", "AddVictoryBarMarker(0.7)",
      "AddVictoryBarMarker(1)"},
     {"start@10", "start1@10", "titan@18"}},
    {"campaign_mossmane_3_1",
     {R"(QueueVFX("PA_SpawnReinforcement"))", spawn("start", 9), "SetWinnable(false)"},
     {"start@9", "start1@9", "start2@9", "start3@9", "start4@9"}},
    {"campaign_mossmane_3_2", {spawn("start", 9), "SetWinnable(false)"}, {"start@9", "titan@18"}},
    {"campaign_mossmane_3_3",
     {"SetWinnable(false)", spawn("starter", 8)},
     {"starter@8", "random1@8", "random2@8", "random3@8", "random4@8", "titan@17"}},
    {"campaign_mossmane_3_4",
     {"SetWinnable(false)", spawn("start", 8), "SetMultipleUnitSelectionButtonEnabled(false)",
      "SetStandGuardButtonEnabled(false)", "SetAutoOrdersButtonEnabled(false)",
      "SetFightButtonEnabled(false)"},
     {"start@8", "start1@8"}},
    {"campaign_mossmane_3_5", {spawn("start", 9), "SetWinnable(false)"}, {"start@9", "spawn1@9"}},
    {"campaign_mossmane_3_6",
     {R"(QueueVFX("PA_SpawnReinforcement"))", "SetWinnable(false)", spawn("start", 10),
      "SetMultipleUnitSelectionButtonEnabled(false)", "SetStandGuardButtonEnabled(false)",
      "SetAutoOrdersButtonEnabled(false)", "SetFightButtonEnabled(false)"},
     {"start@10", "start2@10", "starttitan@20"}},
    {"campaign_ragnar_1",
     {"SetWinnable(false)", spawn("start", 11), spawn("ragnar", 11), "SetAutoOrdersButtonEnabled(false)",
      "SetFightButtonEnabled(false)", "SetMultipleUnitSelectionButtonEnabled(false)"},
     {"start@11", "ragnar@11"}},
    {"campaign_ragnar_2", {spawn("start", 12), "SetWinnable(false)"}, {"start@12", "start1@12"}},
    {"campaign_ragnar_3", {spawn("start", 13), "SetWinnable(false)"}, {"start@13", "start1@13", "start2@13"}},
    {"campaign_ragnar_2_3",
     {spawn("start", 14), spawn("ragnar", 14), "SetWinnable(false)"},
     {"start@14", "ragnar@14"}},
    {"campaign_ragnar_2_4", {spawn("start", 12), "SetWinnable(false)"}, {"start@12", "ragnar@12"}},
    {"campaign_ragnar_2_5",
     {spawn("start", 13), spawn("start1", 13), spawn("start2", 13), "SetWinnable(false)"},
     {"start@13", "start1@13", "start2@13"}},
    {"campaign_ragnar_2_8", {spawn("start", 12), "SetWinnable(false)"}, {"start@12"}},
    {"campaign_ragnar_2_9", {spawn("start", 13), "SetWinnable(false)"}, {"start@13"}},
    {"campaign_ragnar_3_1", {spawn("start", 13), "SetWinnable(false)"}, {"start@13"}},
    {"campaign_ragnar_3_4",
     {spawn("start", 13), spawn("hero1", 13), spawn("hero2", 13), "SetWinnable(false)"},
     {"start@13", "hero1@13", "hero2@13", "start1@13", "start2@13"}},
};

// Holds no state of its own; it exists so that GetParam() yields a PreviewCase and each row runs
// as a test of its own.
class MossmaneRagnarRows : public ::testing::TestWithParam<PreviewCase> {};
TEST_P(MossmaneRagnarRows, DeploysItsStartingGroupsAndPreviewsItsLaterOnes) {
  checkDeployAndPreview(GetParam());
}
// The level string becomes the last part of the test name, so one row can be run alone by
// filtering on, say, campaign_ragnar_2_3. GoogleTest needs these names to be unique within the
// suite, so a level may appear only once in kPreviews.
INSTANTIATE_TEST_SUITE_P(Rows, MossmaneRagnarRows, ::testing::ValuesIn(kPreviews),
                         [](const auto& info) { return std::string(info.param.level); });

// Each stage pairs a running total of deaths with the operations expected there, so counts never
// fall within a row. A repeated count splits one threshold into successive steps: at 7 in
// campaign_mossmane_2_10 the titan's warning comes first and its spawn follows. Every row ends in
// SetWinnable(true), which undoes the SetWinnable(false) in the same level's deploy list. Bar
// fills are fixed per stage and not computed from deaths: in campaign_mossmane_3_3 the fill at 4
// of 15 is 0.2, not 0.27. A spawn level of -1 is matched as written, though the preview shows
// start1@8.
const ThresholdCase kThresholds[] = {
    {"campaign_mossmane_1_7",
     {{2, {respawn("spawn1", 7)}},
      {7, {respawn("spawn2", 7)}},
      {9, {respawn("spawn1", 7)}},
      {12, {respawn("spawn1", 7), respawn("spawn2", 7), "SetWinnable(true)"}}}},
    {"campaign_mossmane_2_4", {{3, {spawn("titan", 18), "SetWinnable(true)"}}}},
    {"campaign_mossmane_2_7",
     {{3, {respawn("start1", 8)}}, {6, {respawn("start2", 8)}}, {10, {"SetWinnable(true)"}}}},
    {"campaign_mossmane_2_9",
     {{1, {spawn("start1", 9)}},
      {4, {spawn("start2", 9)}},
      {6, {spawn("start3", 9)}},
      {8, {"SetWinnable(true)"}}}},
    {"campaign_mossmane_2_10",
     {{3, {spawn("start1", 10)}},
      {7, {warning("titan"), "ShowDialog(\"talkingheads/full/guard\", \"TXT_CAMPAIGN10C_6_2\")"}},
      {7, {spawn("titan", 18)}, 1},
      {8, {"SetWinnable(true)"}}}},
    {"campaign_mossmane_3_1",
     {{2, {warning("mossFX"), spawn("moss", 9)}},
      {3, {warning("portal")}},
      {3, {spawn("start1", 9), spawn("start3", 9)}, 1},
      {3, {warning("portal")}, 3},
      {3, {spawn("start2", 9), spawn("start4", 9)}, 1},
      {9, {"HideDialog()", "SetWinnable(true)"}, 3.1}}},
    {"campaign_mossmane_3_3",
     {{4, {spawn("random2", 8), "SetVictoryBarFill(0.2)"}},
      {6, {spawn("random3", 8), "SetVictoryBarFill(0.4)"}},
      {11, {spawn("random4", 8), spawn("titan", 17), "SetVictoryBarFill(0.7)"}},
      {15, {"SetVictoryBarFill(1)", "SetWinnable(true)"}}}},
    {"campaign_mossmane_3_4",
     {{2, {spawn("start1", -1), "SetVictoryBarEnabled(true)"}},
      {6, {"HideDialog()", "SetWinnable(true)"}, 6.1}}},
    {"campaign_mossmane_3_5", {{4, {spawn("spawn1", -1)}}, {7, {"SetWinnable(true)"}}}},
    {"campaign_mossmane_3_6",
     {{3, {respawn("start2", 10)}}, {7, {"HideDialog()", "SetWinnable(true)"}, 6.1}}},
    {"campaign_ragnar_2", {{2, {spawn("start1", 12)}}, {6, {"HideDialog()", "SetWinnable(true)"}, 8.1}}},
    {"campaign_ragnar_3", {{3, {respawn("start2", 13)}}, {8, {"SetWinnable(true)"}}}},
    {"campaign_ragnar_2_4", {{1, {spawn("ragnar", 12)}}, {5, {"SetWinnable(true)"}}}},
    {"campaign_ragnar_2_5",
     {{2, {"GiveNamedUnitMoveOrder(\"start1\", \"charge1\")"}},
      {5, {"GiveNamedUnitMoveOrder(\"start2\", \"charge2\")"}},
      {8, {"SetWinnable(true)"}}}},
    {"campaign_ragnar_3_4", {{5, {spawn("start2", 13)}}, {9, {"SetWinnable(true)"}}}},
};

// A separate fixture is needed because its parameter is a ThresholdCase. The suite name differs
// from the preview one, so both can use the prefix Rows and the same level names.
class MossmaneRagnarThresholds : public ::testing::TestWithParam<ThresholdCase> {};
TEST_P(MossmaneRagnarThresholds, EachFiresOnceAtTheDeathThatReachesIt) { playStages(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Rows, MossmaneRagnarThresholds, ::testing::ValuesIn(kThresholds),
                         [](const auto& info) { return std::string(info.param.level); });

// These six are the levels whose kPreviews row has no SetWinnable(false). Nothing holds victory
// back there, so clearing the field is enough, and they need no row in kThresholds.
TEST(MossmaneRows, HostRuleMissionsAreWonAsSoonAsNoDefenderIsLeft) {
  for (const char* level : {"campaign_mossmane_1_1", "campaign_mossmane_1_3", "campaign_mossmane_1_5",
                            "campaign_mossmane_1_8", "campaign_mossmane_2_2", "campaign_mossmane_2_8"}) {
    sim::Battle b(level);
    // The loop below asks for defenders() anew on every pass, so groups that spawn in answer to a
    // kill are killed as well. It also stops at the first outcome, whichever side that favours,
    // which is why the kind is checked afterwards.
    toFight(b, kToFight);
    while (!b.defenders().empty() && !b.outcome()) b.kill(b.defenders().front());
    // The assertion guards the dereference on the next line. Being fatal, it also ends the whole
    // test, so the levels after a failing one are not played; the streamed name tells which one it
    // was.
    ASSERT_TRUE(b.outcome().has_value()) << level;
    EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Victory) << level;
  }
}

TEST(MossmaneRows, ChapterOneOneIsLost360SecondsAfterFight) {
  sim::Battle b("campaign_mossmane_1_1", bigGroups());
  toFight(b, kToFight);
  EXPECT_THAT(ops(b), ContainsInOrder(Lines{"SetBattleTimeoutTime(360, 0)"}));
  // The two steps bracket the limit: at 359.9 s the battle must still be open, and at 360.1 s it
  // must be lost. No unit is killed in between, so the timeout alone decides the result.
  b.advance(359.9);
  EXPECT_FALSE(b.outcome().has_value());
  b.advance(0.2);
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Defeat);
}

TEST(MossmaneRows, EitherAreaOfChapterOneThreeDisarmsBoth) {
  sim::Battle b("campaign_mossmane_1_3", bigGroups());
  toFight(b, kToFight);
  std::size_t m = b.mark();
  // One unit enters the first area and another unit the second, so the silence of the second area
  // can't be put down to the same unit being counted twice. This needs at least two attackers.
  b.enter("enterback", b.attackers().front());
  b.enter("enter", b.attackers().back());
  // Both checks are needed: skel2 proves that the first area did fire, and the missing skel1
  // proves that this disarmed the other one. The second check alone would also pass if neither
  // area worked.
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{spawn("skel2", 9)}));
  EXPECT_THAT(ops(b, m), LacksLine(spawn("skel1", 9)));
}

TEST(MossmaneRows, ChapterThreeSixBringsItsTitanInDeployAndHelpAtTheFirstLossOnly) {
  sim::Battle b("campaign_mossmane_3_6", bigGroups());
  b.deploy();
  // This mark stays in use until Fight, so each check reads everything since deploy. The times add
  // up: the warning is due by 4.5 s, the titan by 5.1 s, and the buttons unlock between 9.7 s,
  // when Fight is still refused, and 9.9 s.
  std::size_t m = b.mark();
  b.advance(4.5);
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{warning("titan")}));
  b.advance(0.6);
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{spawn("starttitan", 20)}));
  b.advance(4.6);  // 9.7 s
  EXPECT_FALSE(b.fight());
  b.advance(0.2);
  EXPECT_THAT(
      ops(b, m),
      ContainsInOrder(Lines{"SetMultipleUnitSelectionButtonEnabled(true)", "SetStandGuardButtonEnabled(true)",
                            "SetAutoOrdersButtonEnabled(true)", "SetFightButtonEnabled(true)"}));
  ASSERT_TRUE(b.fight());
  m = b.mark();
  // Two attackers die, and attackers() is read again for the second because the first is gone by
  // then.
  b.kill(b.attackers().front());
  b.kill(b.attackers().front());
  Lines backups;
  for (const std::string& l : ops(b, m))
    if (l.starts_with("SpawnUnitsInternal(\"backup\"")) backups.push_back(l);
  // Comparing the whole list checks the count as well, so a second backup fails the test. The
  // filter above matches only the group name, so a backup at another level would be caught too.
  EXPECT_EQ(backups, Lines{spawn("backup", 10)});
}

TEST(MossmaneRows, ChapterThreeFourLocksFightForThreeSecondsAndHidesTheBarUntilTheSecondKill) {
  sim::Battle b("campaign_mossmane_3_4", bigGroups());
  b.deploy();
  // Fight is refused at 2.9 s and accepted at 3.1 s, which brackets the three-second lock. The
  // refused call leaves the battle in deploy, so it can be tried again.
  b.advance(2.9);
  EXPECT_FALSE(b.fight());
  b.advance(0.2);
  // Marking just before Fight shows that the bar is hidden by the start of the fight and not
  // during deploy. Its return at the second death is checked by this level's row in kThresholds.
  std::size_t m = b.mark();
  ASSERT_TRUE(b.fight());
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{"SetVictoryBarEnabled(false)"}));
}

TEST(MossmaneRows, ChapterThreeThreeSpeaksAtTheIntroEnd) {
  sim::Battle b("campaign_mossmane_3_3");
  b.deploy();
  std::size_t m = b.mark();
  // The end of the intro is reported by hand, with no time advanced, so the dialog has to come
  // from the camera event itself.
  b.cameraFinished("CAMERA_INTRO*");
  EXPECT_THAT(
      ops(b, m),
      ContainsInOrder(Lines{"ShowDialog(\"talkingheads/full/guard\", \"TXT_CAMPAIGN_MOSSMANE_3_3_2\")"}));
  // The new mark separates the dialog from what Fight does. The bar starts at 0 here and random1
  // appears; the later random groups and fills follow in kThresholds.
  m = b.mark();
  ASSERT_TRUE(b.fight());
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{"SetVictoryBarType(\"WAVES\")", "AddVictoryBarMarker(1)",
                                               "SetVictoryBarFill(0)", spawn("random1", 8)}));
}

TEST(RagnarRows, ChapterOneOpensFightJustAfterTheIntroAndKeepsTheCameraLocked) {
  sim::Battle b("campaign_ragnar_1");
  b.deploy();
  EXPECT_FALSE(b.fight());
  b.cameraFinished("CAMERA_INTRO*");
  // Taken after the camera event, so the unlocking must come from the delayed step and not from
  // the event. Fight is still refused 0.35 s later and opens by 0.45 s.
  std::size_t m = b.mark();
  b.advance(0.35);
  EXPECT_FALSE(b.fight());
  b.advance(0.1);
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{
                             "EnableCameraControl(false)", "SetAutoOrdersButtonEnabled(true)",
                             "SetFightButtonEnabled(true)", "SetMultipleUnitSelectionButtonEnabled(true)"}));
  ASSERT_TRUE(b.fight());
  // The mark from the intro's end still applies, so this covers the unlock, the start of the fight
  // and the 30 s after it.
  b.advance(30);
  EXPECT_THAT(ops(b, m), LacksLine("EnableCameraControl(true)"));
}

// The traps registered at Fight are not armed during deploy; a player unit that walked in before then
// is inside at the registration and releases the trap at Fight, once.
TEST(RagnarRows, LevelStartTrapsArmOnlyAtFight) {
  // The expected line differs by level: campaign_ragnar_3 respawns start1, while
  // campaign_ragnar_3_4 spawns it.
  for (auto [level, released] : {std::pair{"campaign_ragnar_3", respawn("start1", 13)},
                                 std::pair{"campaign_ragnar_3_4", spawn("start1", 13)}}) {
    sim::BattleOptions o = bigGroups();
    // Replaces the groups from bigGroups() with a single one of two scouts, so that one can walk
    // in before Fight and the other after it.
    o.host.groups = {
        {.name = "[START]_Scout", .side = 0, .units = {{"Scout", 2}}, .titan = false, .area = ""}};
    sim::Battle b(level, o);
    b.deploy();
    std::size_t m = b.mark();
    b.enter("trap", b.attackers().front());
    EXPECT_THAT(ops(b, m), LacksLine(released)) << level;
    b.cameraFinished("CAMERA_INTRO*");
    // Moving the mark past the intro leaves only Fight itself as the source of the release
    // expected below.
    m = b.mark();
    ASSERT_TRUE(b.fight());
    EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{released})) << level;
    m = b.mark();
    // The second scout enters after the trap has been released, and the fresh mark makes any
    // repeat visible.
    b.enter("trap", b.attackers().back());
    EXPECT_THAT(ops(b, m), LacksLine(released)) << level;
  }
}

}  // namespace
}  // namespace bs
