// Chapter 2's regions 2a and 2b: each battle's deploy-phase timeline (lines, framings, warnings, the
// unlock that frees Fight), its battle start, the kill count that ends it, and the edge cases that
// decide an outcome (the portal area, the spell lesson's window, the titan's death, the rear area).
#include <gtest/gtest.h>

#include "tests/support/call_readers.hpp"

namespace bs {
namespace {

using ::bs::testing::ContainsInOrder;
using ::bs::testing::LacksLine;
using testing::calls::groupsOf;
using testing::calls::Lines;
using testing::calls::ops;
using testing::calls::opsStarting;
using testing::calls::timedOps;

// Checks the battles of regions 2a and 2b against a table of timed host calls, then tests singly
// the events a table can't express. For each row, RegionBattles runs the deploy phase, tries Fight
// just before and at the unlock, compares the battle's first 30 s and kills defenders up to the
// deciding death. RegionClock reuses the rows with a losing clock and lets it run out. All times
// in the lists are script time from the start of the level, so the battle lists carry on from the
// deploy phase and don't restart at zero.
struct RegionCase {
  const char* level;
  // Tested 0.01 s earlier, so the value must be the exact moment. For campaign2a_3 Fight is
  // refused at 16.60 and accepted at 16.61.
  double unlock;      // Fight refused before this moment of the deploy phase (0: never locked)
  // Must not be earlier than `unlock`. It can be later: campaign2b_2 never locks Fight but runs to
  // 6.5 so that the removal of its line is seen.
  double deployEnd;   // the timeline below runs to here, and Fight is pressed then
  // Each entry is the time with three decimals, a space and the call without its result, as
  // timedOps writes it.
  Lines deploy;       // timed host calls of the deploy phase, in order
  // For campaign2a_2, where Fight is pressed at 11, an entry at 15.000 is due 4 s into the battle.
  Lines battle;       // timed host calls from Fight on, within 30 s of it
  // Each earlier death must leave the battle open and must not make the atWin call.
  int winAt;          // defender deaths that end the battle (0: kills decide nothing)
  // Matched as the beginning of a call. It may be null only where winAt is 0, since it is then not
  // read.
  const char* atWin;  // the call the last of those deaths makes
  // Counted from Fight and not from the start of the level: 330 with Fight at 16 loses at 346.
  double losesAt;     // seconds after Fight at which the level's own clock loses (0: none)
};

// Intro steps follow from each other, so one changed delay moves all that come after it. In
// campaign2a_3 the portal line shows at 4.5 and goes at 9.5, the circles are cleared at 9.605, the
// enemy framing starts at 9.610, and 7 s later, at 16.610, its line goes and Fight is unlocked.
// That row has no deciding death because its battle is settled at the portal. campaign2b_4's
// fourth death makes the battle winnable without calling Win() itself.
const RegionCase kRegions[] = {
    {"campaign2a_1",
     0,
     0,
     {R"(0.000 SpawnUnitsInternal("Enemy", false, 3, 0, true))",
      R"(0.000 SpawnUnitsInternal("Enemy1", false, 2, 0, true))"},
     {"0.000 SetBattleTimeoutTime(240)", R"(5.000 SpawnUnitsInternal("Enemy2", false, 2, 0, true))"},
     8,
     "Win()",
     0},
    {"campaign2a_2",
     11,
     11,
     {R"(0.000 DropSpell("Fireball", 5, "SpellDrop"))", R"(0.000 DropSpell("Fireball", 5, "SpellDrop2"))",
      R"(0.000 SpawnUnitsInternal("Enemy", false, 1, 0, true))", "0.000 SetAutoOrdersButtonEnabled(false)",
      "0.000 SetFightButtonEnabled(false)", "0.000 SetMultipleUnitSelectionButtonEnabled(false)",
      "0.000 SetWinnable(false)", "0.000 EnableCameraControl(false)", R"(4.500 FrameCamera("pos1"))",
      R"(4.500 ShowDialogEternalInPosition("talkingheads/full/guard", "TXT_POPDES_HISTORIAN_INTRO", "BOTTOM_LEFT"))",
      "9.500 HideDialog()", "9.500 ReturnCamera()", "11.000 EnableCameraControl(false)",
      R"(11.000 FrameCamera("SpellDrop"))",
      R"(11.000 ShowDialogEternal("talkingheads/full/guard", "TXT_MISSION9_2"))",
      R"(11.000 AddTargetCircle("Highlight3"))", R"(11.000 AddTargetCircle("Highlight5"))",
      "11.000 SetFightButtonEnabled(true)", "11.000 SetMultipleUnitSelectionButtonEnabled(true)"},
     {"11.000 HideDialog()", "15.000 ClearTargetCircles()", "15.000 ClearTargetCircles()",
      "15.000 ReturnCamera()", "15.000 HideDialog()", "16.000 ClearTargetCircles()"},
     8,
     "Win()",
     0},
    {"campaign2a_3",
     16.61,
     16.61,
     {R"(0.000 SpawnUnitsInternal("wave1", false, 1, 0, true))",
      R"(0.000 SpawnUnitsInternal("Enemy", false, 1, 0, true))",
      "0.000 EnableCameraControl(false)",
      "0.000 EnableSelectionChange(false)",
      "0.000 SetMultipleUnitSelectionButtonEnabled(false)",
      "0.000 SetAutoOrdersButtonEnabled(false)",
      "0.000 SetFightButtonEnabled(false)",
      R"(4.500 FrameCamera("portal_camera"))",
      R"(4.500 AddTargetCircle("end"))",
      R"(4.500 ShowDialogEternal("talkingheads/full/guard", "TXT_MISSION2A_3_1"))",
      "9.500 HideDialog()",
      "9.500 ReturnCamera()",
      "9.600 ReturnCamera()",
      "9.605 ClearTargetCircles()",
      R"(9.610 AddTargetCircle("enemy"))",
      R"(9.610 FrameCamera("enemy"))",
      R"(9.610 ShowDialogEternal("talkingheads/full/guard", "TXT_MISSION2A_3_2"))",
      "16.610 HideDialog()",
      "16.610 ReturnCamera()",
      R"(16.610 DropSpell("Freeze", 2, "spell_drop"))",
      R"(16.610 DropSpell("Freeze", 2, "spell_drop3"))",
      "16.610 ClearTargetCircles()",
      R"(16.610 AddTargetCircleWithArrow("end"))",
      "16.610 SetFightButtonEnabled(true)",
      "16.610 SetMultipleUnitSelectionButtonEnabled(true)",
      "16.610 EnableSelectionChange(true)"},
     {"16.610 SetWinnable(false)", "16.610 SetVictoryBarEnabled(true)",
      "16.610 SetBattleTimeoutTime(330, 0)"},
     0,
     nullptr,
     330},
    {"campaign2a_4",
     16,
     16,
     {R"(0.000 SpawnUnitsInternal("Titan", false, 3, 0, true))",
      R"(0.000 SpawnUnitsInternal("wave4", false, 1, 0, true))",
      R"(0.000 ShowDialogEternal("talkingheads/full/guard", "TXT_MISSION2A_4_1"))",
      "0.000 SetMultipleUnitSelectionButtonEnabled(false)",
      "0.000 SetAutoOrdersButtonEnabled(false)",
      "0.000 SetFightButtonEnabled(false)",
      "4.000 HideDialog()",
      R"(4.500 FrameCamera("titanPos"))",
      "4.500 EnableCameraControl(false)",
      "4.500 EnableSelectionChange(false)",
      R"(4.500 ShowDialogEternal("talkingheads/full/oldlady", "TXT_MISSION2A_4_2"))",
      R"(6.500 PlayVFX("PA_SpawnReinforcement", "enemy7"))",
      R"(6.500 PlayVFX("PA_SpawnReinforcement", "enemy9"))",
      R"(7.500 SpawnUnitsInternal("wave3", false, 1, 0, true))",
      R"(8.000 PlayVFX("PA_SpawnReinforcement", "enemy4"))",
      R"(8.000 PlayVFX("PA_SpawnReinforcement", "enemy6"))",
      "8.000 ReturnCamera()",
      R"(8.050 FrameCamera("camMiddle"))",
      "8.500 HideDialog()",
      R"(9.000 SpawnUnitsInternal("wave2", false, 1, 0, true))",
      R"(9.000 PlayVFX("PA_SpawnReinforcement", "enemy1"))",
      R"(9.000 PlayVFX("PA_SpawnReinforcement", "enemy3"))",
      R"(10.000 SpawnUnitsInternal("wave1", false, 1, 0, true))",
      "12.000 ReturnCamera()",
      R"(13.000 ShowDialogEternal("talkingheads/full/guard", "TXT_MISSION9_1_A"))",
      R"(13.000 AddTargetCircle("highlight1"))",
      R"(13.000 AddTargetCircle("highlight2"))",
      R"(13.000 DropSpell("Fireball", 6, "spell_drop1"))",
      R"(13.000 DropSpell("Fireball", 6, "spell_drop8"))",
      "16.000 SetFightButtonEnabled(true)",
      "16.000 SetMultipleUnitSelectionButtonEnabled(true)",
      "16.000 EnableSelectionChange(true)"},
     {"16.000 ClearTargetCircles()", "16.000 SetWinnable(false)", "16.000 SetVictoryBarEnabled(true)",
      "16.000 SetBattleTimeoutTime(330, 0)", "17.000 HideDialog()"},
     11,
     "Win()",
     330},
    {"campaign2b_1",
     12,
     12,
     {R"(0.000 ShowDialogEternal("talkingheads/full/guard", "TXT_MISSION3B_1_3"))",
      "0.000 EnableCameraControl(false)", "0.000 EnableSelectionChange(false)",
      R"(0.000 SpawnUnitsInternal("Enemy", false, 1, 0, true))",
      R"(0.000 SpawnUnitsInternal("Enemy1", false, 1, 0, true))",
      "0.000 SetMultipleUnitSelectionButtonEnabled(false)", "0.000 SetAutoOrdersButtonEnabled(false)",
      "0.000 SetFightButtonEnabled(false)", "4.000 HideDialog()", "5.500 EnableCameraControl(false)",
      "5.500 EnableSelectionChange(false)", R"(5.500 AddTargetCircle("unitPosition"))",
      R"(5.500 FrameCamera("unitPosition"))",
      R"(5.500 ShowDialogEternal("talkingheads/full/guard", "TXT_EVENT_BLACKKING1_6_1"))",
      "9.500 ReturnCamera()", "9.500 HideDialog()", "12.000 SetFightButtonEnabled(true)",
      "12.000 SetMultipleUnitSelectionButtonEnabled(true)", "12.000 EnableSelectionChange(true)"},
     {"12.000 SetWinnable(false)", "12.000 SetVictoryBarEnabled(true)",
      "12.000 SetBattleTimeoutTime(330, 0)"},
     4,
     "Win()",
     330},
    {"campaign2b_2",
     0,
     6.5,
     {"0.000 EnableSelectionChange(true)", R"(0.000 SpawnUnitsInternal("Enemy", false, 1, 0, true))",
      R"(0.000 SpawnUnitsInternal("pat2", false, 1, 0, true))",
      "0.000 SetMultipleUnitSelectionButtonEnabled(true)", "0.000 SetAutoOrdersButtonEnabled(true)",
      "0.000 SetFightButtonEnabled(true)",
      R"(0.000 ShowDialogInPosition("talkingheads/full/guard", "TXT_FTUE_CAMPAIGN_DOUBLE_TAP", "BOTTOM_LEFT"))",
      "6.500 HideDialog()"},
     {"6.500 SetWinnable(false)", "6.500 SetBattleTimeoutTime(330, 0)"},
     4,
     "Win()",
     330},
    {"campaign2b_3",
     16.05,
     16.05,
     {R"(0.000 ShowDialogEternal("talkingheads/full/guard", "TXT_MISSION2B_2_1"))",
      "0.000 EnableCameraControl(false)",
      "0.000 EnableSelectionChange(false)",
      R"(0.000 SpawnUnitsInternal("Enemy", false, 1, 0, true))",
      "0.000 SetMultipleUnitSelectionButtonEnabled(false)",
      "0.000 SetAutoOrdersButtonEnabled(false)",
      "0.000 SetFightButtonEnabled(false)",
      "4.000 HideDialog()",
      R"(4.500 ShowDialogEternal("talkingheads/full/soldier_corrupt", "TXT_MISSION2B_2_2"))",
      R"(4.500 FrameCamera("skeletonLeft"))",
      "4.500 EnableCameraControl(false)",
      "4.500 EnableSelectionChange(false)",
      R"(5.500 PlayVFX("PA_SpawnReinforcement", "spawnFX_west1"))",
      R"(6.500 SpawnUnitsInternal("leftSkeleton", false, 1, 0, true))",
      "8.000 ReturnCamera()",
      R"(8.050 FrameCamera("skeletonRight"))",
      "8.500 HideDialog()",
      R"(9.050 PlayVFX("PA_SpawnReinforcement", "spawnFX_east2"))",
      R"(10.050 SpawnUnitsInternal("rightSkeleton", false, 1, 0, true))",
      "12.050 ReturnCamera()",
      R"(12.050 ShowDialogEternal("talkingheads/full/guard", "TXT_MISSION2B_2_3"))",
      "16.050 SetFightButtonEnabled(true)",
      "16.050 SetMultipleUnitSelectionButtonEnabled(true)",
      "16.050 EnableSelectionChange(true)",
      "16.050 HideDialog()"},
     {"16.050 SetWinnable(false)", "16.050 SetVictoryBarEnabled(true)", "16.050 SetBattleTimeoutTime(330, 0)",
      R"(16.050 DropSpell("Fireball", 5, "SpellDrop"))", R"(16.050 DropSpell("Fireball", 5, "SpellDrop2"))",
      R"(22.050 PlayVFX("PA_SpawnReinforcement", "spawnFX_north1"))",
      R"(23.050 SpawnUnitsInternal("Skeleton2", false, 1, 0, true))",
      R"(23.050 SpawnUnitsInternal("Skeleton4", false, 1, 0, true))",
      R"(30.050 PlayVFX("PA_SpawnReinforcement", "spawnFX_north2"))",
      R"(30.050 PlayVFX("PA_SpawnReinforcement", "spawnFX_south2"))",
      R"(31.050 SpawnUnitsInternal("Skeleton3", false, 1, 0, true))",
      R"(31.050 SpawnUnitsInternal("Skeleton7", false, 1, 0, true))",
      R"(40.050 PlayVFX("PA_SpawnReinforcement", "spawnFX_west2"))",
      R"(40.050 PlayVFX("PA_SpawnReinforcement", "spawnFX_east1"))",
      R"(41.050 SpawnUnitsInternal("Skeleton1", false, 1, 0, true))",
      R"(41.050 SpawnUnitsInternal("Skeleton5", false, 1, 0, true))"},
     10,
     "Win()",
     330},
    {"campaign2b_4",
     0,
     0,
     {"0.000 SetWinnable(false)", R"(0.000 SpawnUnitsInternal("titan", false, 2, 0, true))",
      R"(0.000 SpawnUnitsInternal("pikeTop", false, 1, 0, true))",
      R"(0.000 SpawnUnitsInternal("militiaTop", false, 1, 0, true))",
      R"(0.000 SpawnUnitsInternal("start", false, 1, 0, true))", "0.000 SetAutoOrdersButtonEnabled(true)",
      "0.000 SetFightButtonEnabled(true)", "0.000 SetMultipleUnitSelectionButtonEnabled(true)"},
     {"0.000 SetBattleTimeoutTime(240, 0)", "0.000 DisableAiSpells()"},
     4,
     "SetWinnable(true)",
     0},
};

class RegionBattles : public ::testing::TestWithParam<RegionCase> {};

TEST_P(RegionBattles, DeployTimelineUnlocksFightThenTheBattleRuns) {
  const RegionCase& c = GetParam();
  // Twelve units to a group are enough for the longest count in the table, eleven deaths in
  // campaign2a_4.
  sim::Battle b(c.level, groupsOf(12));
  b.deploy();
  // Rows with 0 skip the refusal check: Fight is open from the start, and a try here would already
  // begin the battle.
  if (c.unlock > 0) {
    b.runUntil(c.unlock - 0.01);
    EXPECT_FALSE(b.fight());
  }
  b.runUntil(c.deployEnd);
  EXPECT_THAT(timedOps(b), ContainsInOrder(c.deploy));
  // Marked before Fight is pressed, because several battle lists begin with calls made at that
  // very moment.
  const std::size_t fightMark = b.mark();
  ASSERT_TRUE(b.fight());
  // Reaches past the last listed call: in campaign2b_3 that is 41.050, 25 s after Fight at 16.050.
  b.advance(30);
  EXPECT_THAT(timedOps(b, fightMark), ContainsInOrder(c.battle));

  for (int i = 1; i <= c.winAt; ++i) {
    // Stops at once if the battle ended too early, for example during the 30 s above, rather than
    // go on killing in a finished battle.
    ASSERT_FALSE(b.outcome()) << "before death " << i;
    const std::size_t mark = b.mark();
    b.kill(b.defenders().front());
    // Checks both directions: no such call for deaths 1 to winAt - 1, and exactly one at winAt.
    // With winAt 8, the first seven must each give 0.
    EXPECT_EQ(opsStarting(b, c.atWin, mark).size(), i == c.winAt ? 1u : 0u) << "death " << i;
  }
  // winAt is tested first for a reason: where it is 0, atWin is null, and a std::string must not
  // be built from a null pointer. campaign2b_4 is passed over too, as its last counted death calls
  // SetWinnable(true) and leaves enemies on the field.
  if (c.winAt && std::string(c.atWin) == "Win()") {
    ASSERT_TRUE(b.outcome());
    EXPECT_EQ(b.outcome()->reason, "Win");
  }
}

// The regions whose level keeps a clock of its own (elsewhere the clock's outcome is the host's).
std::vector<RegionCase> withOwnClock() {
  std::vector<RegionCase> out;
  // Keeps the five rows with a nonzero losesAt: campaign2a_3, campaign2a_4 and the first three of
  // region 2b.
  for (const RegionCase& c : kRegions)
    if (c.losesAt) out.push_back(c);
  return out;
}

// A fixture of its own, so that it can be instantiated with the filtered rows while RegionBattles
// gets the whole table.
class RegionClock : public ::testing::TestWithParam<RegionCase> {};

TEST_P(RegionClock, TheLevelsOwnClockLosesWhenItRunsOut) {
  const RegionCase& c = GetParam();
  // Uses the default groups: nobody is killed here, so the number of units doesn't matter.
  sim::Battle b(c.level);
  b.deploy();
  b.runUntil(c.deployEnd);
  ASSERT_TRUE(b.fight());
  // The clock starts with Fight, so the limit is added to this time. For campaign2b_2 that is 6.5
  // + 330 = 336.5.
  const double start = b.now();
  // Still open 0.01 s before the limit and lost at the limit, which fixes the length of the clock
  // from both sides.
  b.runUntil(start + c.losesAt - 0.01);
  EXPECT_FALSE(b.outcome());
  b.runUntil(start + c.losesAt);
  ASSERT_TRUE(b.outcome());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Defeat);
}

// Both suites use the prefix Chapter2 and the level as the test's name; they stay apart by the
// name of their fixture.
INSTANTIATE_TEST_SUITE_P(Chapter2, RegionBattles, ::testing::ValuesIn(kRegions),
                         [](const auto& info) { return std::string(info.param.level); });
INSTANTIATE_TEST_SUITE_P(Chapter2, RegionClock, ::testing::ValuesIn(withOwnClock()),
                         [](const auto& info) { return std::string(info.param.level); });

TEST(Campaign2a_1a, IntroFromTheCameraSkeletonsComeAgainAtEveryDeathAndTheTitanWins) {
  sim::Battle b("campaign2a_1_a");
  b.deploy();
  EXPECT_THAT(ops(b), ContainsInOrder(Lines{R"(SpawnUnitsInternal("Titan", false, 4, 0, true))",
                                            R"(SpawnUnitsInternal("Skeleton1", false, 1, 0, true))",
                                            R"(SpawnUnitsInternal("Enemy", false, 2, 0, true))",
                                            "SetFightButtonEnabled(false)", "DisableAiSpells()"}));
  // Delays the end of the camera intro, to show that the timeline hangs on that event and not on
  // the start of the level. All times expected below include these 2 s.
  b.advance(2);
  const std::size_t intro = b.mark();
  b.cameraFinished("CAMERA_INTRO*");  // at 2 s
  // Fight opens 12 s after the camera intro ends, so at 14 here: refused at 13.99, accepted once
  // the clock reads 14.
  b.runUntil(13.99);
  EXPECT_FALSE(b.fight());
  b.runUntil(14);
  EXPECT_THAT(
      timedOps(b, intro),
      ContainsInOrder(Lines{
          R"(2.000 DropSpell("Fireball25", 4, "Spell1"))",
          R"(3.000 ShowDialog("Portraits/Guard_talkinghead", "Their army is too strong, we need the power of magic to help us defeat the Titan.*"))",
          R"(3.000 FrameCamera("TitanArrow"))", "3.000 EnableCameraControl(true)",
          R"(3.000 AddTargetCircleWithArrow("TitanArrow"))", "7.000 ReturnCamera()",
          R"(8.000 ShowDialog("Portraits/Guard_talkinghead", "Be careful through the marshes. Some say you can hear the screams of the forgotten dead.*"))",
          R"(8.000 FrameCamera("Spell1"))", "12.000 ReturnCamera()", "14.000 ClearTargetCircles()",
          "14.000 SetFightButtonEnabled(true)", "14.000 SetAutoOrdersButtonEnabled(true)"}));
  ASSERT_TRUE(b.fight());

  // The spell area: an enemy walking in does nothing; the player's first unit lets the enemy cast.
  std::size_t mark = b.mark();
  b.enter("ActiveSpell_Titan", b.units("Enemy").front());
  EXPECT_THAT(ops(b, mark), LacksLine("EnableAiSpells()"));
  // Two of the player's units enter, yet the count below must be one: the area reacts to the first
  // and is then spent.
  b.enter("ActiveSpell_Titan", b.attackers().front());
  b.enter("ActiveSpell_Titan", b.attackers().back());
  EXPECT_EQ(opsStarting(b, "EnableAiSpells()", mark).size(), 1u);

  // Each death in a forerunner group brings its follower once more; the trap line comes first.
  mark = b.mark();
  b.kill(b.units("Skeleton1").front());
  // A second death in the same group must bring the follower again, so two Skeleton1 deaths give
  // two Skeleton2 requests. Skeleton5 in turn brings Skeleton6.
  b.kill(b.units("Skeleton1").front());
  b.kill(b.units("Skeleton5").front());
  EXPECT_EQ(opsStarting(b, R"(SpawnUnitsInternal("Skeleton2")", mark).size(), 2u);
  EXPECT_THAT(ops(b, mark),
              ContainsInOrder(
                  Lines{R"(ShowDialog("Portraits/Guard_talkinghead", "It's a trap, unsheath your swords!*"))",
                        R"(SpawnUnitsInternal("Skeleton6", true, 1, -1, true))"}));
  EXPECT_FALSE(b.outcome());

  // One death in the titan's group decides the battle. The last check shows that other defenders
  // are still alive, so clearing the field is not what won.
  b.kill(b.units("Titan").front());
  ASSERT_TRUE(b.outcome());
  EXPECT_EQ(b.outcome()->reason, "Win");
  EXPECT_FALSE(b.defenders().empty());
}

TEST(Campaign2a_2, TheCastingMoviePlaysOnlyInTheFirstFiveSecondsOfBattleCollections) {
  sim::Battle b("campaign2a_2", groupsOf(12));
  b.deploy();
  // Collecting before Fight must neither play the movie nor open its window; otherwise the count
  // taken in battle would be off.
  b.collect("Fireball", 5);  // in the deploy phase: nothing
  EXPECT_THAT(ops(b), LacksLine(R"(PlayTutorialMovie("Media/UI/Tutorial_SpellCommands.swf"))"));
  b.runUntil(11);
  ASSERT_TRUE(b.fight());
  const std::size_t mark = b.mark();
  // The first collection in battle, at 11 s, starts the window. The one at 14 falls inside it and
  // plays the movie again, while the one at 21 comes too late, which makes two movies in all.
  b.collect("Fireball", 5);
  b.advance(3);
  b.collect("Fireball", 5);
  // The cast is what closes the movie, so the CloseTutorialMovie call is looked for after the same
  // mark.
  b.cast("Fireball", 5);
  b.advance(7);
  b.collect("Fireball", 5);  // 10 s after the first: the window has closed
  EXPECT_EQ(opsStarting(b, R"(PlayTutorialMovie("Media/UI/Tutorial_SpellCommands.swf"))", mark).size(), 2u);
  EXPECT_THAT(ops(b, mark),
              ContainsInOrder(Lines{R"(CloseTutorialMovie("Media/UI/Tutorial_SpellCommands.swf"))"}));
}

TEST(Campaign2a_2, TheFourthDeathDropsFourPickUpsAndBringsTheSecondGroup) {
  sim::Battle b("campaign2a_2", groupsOf(12));
  b.deploy();
  b.runUntil(11);
  ASSERT_TRUE(b.fight());
  // Three deaths before the mark, so the drops and the second group must come from the fourth
  // alone.
  for (int i = 0; i < 3; ++i) b.kill(b.units("Enemy").front());
  const std::size_t mark = b.mark();
  b.kill(b.units("Enemy").front());
  EXPECT_THAT(ops(b, mark), ContainsInOrder(Lines{R"(DropSpell("Fireball", 5, "SpellDrop3"))",
                                                  R"(DropSpell("Fireball", 5, "SpellDrop6"))",
                                                  R"(SpawnUnitsInternal("Enemy1", false, 1, 0, true))"}));
}

TEST(Campaign2a_3, ThePortalWinsForThePlayerAndLosesForTheEnemyFromTheDeployPhaseOn) {
  // One way of reaching the portal: who enters, in which phase, and the line and outcome call it
  // must bring.
  struct Case {
    bool enemy;
    bool inDeploy;
    const char* line;
    const char* outcome;
  };
  // The player and the enemy each enter during battle, and the enemy also enters straight after
  // deploy. That last case needs no Fight: the portal already loses the battle in the deploy
  // phase.
  for (const Case& c :
       {Case{false, false, "TXT_MISSION2A_3_3", "Win()"}, Case{true, false, "TXT_MISSION2A_3_4", "Lose()"},
        Case{true, true, "TXT_MISSION2A_3_4", "Lose()"}}) {
    sim::Battle b("campaign2a_3");
    b.deploy();
    // For the battle cases, 16.61 is the moment this level unlocks Fight, as in its table row. The
    // deploy case stays at the start of the level.
    if (!c.inDeploy) {
      b.runUntil(16.61);
      ASSERT_TRUE(b.fight());
    }
    const std::size_t mark = b.mark();
    b.enter("end", c.enemy ? b.units("Enemy").front() : b.attackers().front());
    // The guard's line has to come before Win() or Lose(), so the script speaks first and ends the
    // battle after that.
    EXPECT_THAT(ops(b, mark),
                ContainsInOrder(Lines{
                    std::string(R"(ShowDialog("talkingheads/full/guard", ")") + c.line + "\")", c.outcome}))
        << c.line << (c.inDeploy ? " in the deploy phase" : "");
    // Besides the call in the trace, the battle itself must have ended.
    ASSERT_TRUE(b.outcome());
  }
}

TEST(Campaign2b_1, AnyUnitInThePositionClearsTheMark) {
  sim::Battle b("campaign2b_1");
  b.deploy();
  b.runUntil(12);
  ASSERT_TRUE(b.fight());
  const std::size_t mark = b.mark();
  // An enemy and a player's unit enter in turn, and each entry clears the circles. Two calls show
  // that the area neither looks at the side nor stops after its first visitor.
  b.enter("unitPosition", b.units("Enemy").front());
  b.enter("unitPosition", b.attackers().front());
  EXPECT_EQ(opsStarting(b, "ClearTargetCircles()", mark).size(), 2u);
}

TEST(Campaign2b_4, TheRearAreaLetsTheEnemyCastAndSendsThreeGroupsBack) {
  sim::Battle b("campaign2b_4");
  b.deploy();
  ASSERT_TRUE(b.fight());
  const std::size_t mark = b.mark();
  // An enemy in the area changes nothing, and it must not use up the trigger for the player's unit
  // that comes next.
  b.enter("rearTrigger", b.units("start").front());
  EXPECT_THAT(ops(b, mark), LacksLine("EnableAiSpells()"));
  b.enter("rearTrigger", b.attackers().front());
  // A second player's unit follows to show that the area works once: EnableAiSpells() is counted
  // below and must appear a single time.
  b.enter("rearTrigger", b.attackers().back());
  EXPECT_THAT(
      ops(b, mark),
      ContainsInOrder(Lines{"EnableAiSpells()", R"(GiveNamedUnitMoveOrder("militiaTop", "militiaTop_rear"))",
                            R"(GiveNamedUnitMoveOrder("pikeTop", "pikeTop_rear"))",
                            R"(GiveNamedUnitMoveOrder("titan", "titan_rear"))"}));
  EXPECT_EQ(opsStarting(b, "EnableAiSpells()", mark).size(), 1u);
}

TEST(Campaign2b_4, AFourthDeathThatLeavesNoEnemyWinsAtOnce) {
  sim::BattleOptions o;
  // Four enemies in four groups of one, so the fourth death, which makes the battle winnable, is
  // also the last. In the table's run of this level the groups are larger and enemies remain.
  o.host.groups = {{.name = "titan", .side = 1, .units = {{"T", 1}}, .titan = true, .area = ""},
                   {.name = "pikeTop", .side = 1, .units = {{"P", 1}}, .titan = false, .area = ""},
                   {.name = "militiaTop", .side = 1, .units = {{"M", 1}}, .titan = false, .area = ""},
                   {.name = "start", .side = 1, .units = {{"S", 1}}, .titan = false, .area = ""}};
  sim::Battle b("campaign2b_4", o);
  b.deploy();
  ASSERT_TRUE(b.fight());
  for (int i = 0; i < 3; ++i) b.kill(b.defenders().front());
  EXPECT_FALSE(b.outcome());  // one enemy left, and the host's rule still suspended
  // This death makes the script call SetWinnable(true) with nobody left on the enemy side, so the
  // victory must be there at once, without time passing or another event.
  b.kill(b.defenders().front());
  ASSERT_TRUE(b.outcome());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Victory);
}

}  // namespace
}  // namespace bs
