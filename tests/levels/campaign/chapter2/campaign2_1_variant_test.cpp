// campaign2_1_variant: the order lesson in the deploy phase (its own lines, the tap movie a second
// after the intro line, no clock), the restart that skips it, and the kill-gated fight.
#include <gtest/gtest.h>

#include "tests/support/call_readers.hpp"

namespace bs {
namespace {

using testing::group;
using testing::calls::actions;
using testing::calls::Lines;
using testing::calls::ref;
using testing::calls::timesOf;

// Plays campaign2_1_variant in a simulated battle and compares what its script asks of the host
// with exact lists. The tests share one rhythm: deploy, note a position with mark(), cause an
// event or let time pass, then read the calls logged from that position on. Since whole lists are
// compared, an extra or reordered action fails as surely as a lacking one. The first battle goes
// through the lesson; the other two set the restarted flag, which opens Fight straight after
// deploy. The last test reads the level's preview without playing a battle.
constexpr const char* kLevel = "campaign2_1_variant";
// This and kOrder stop after the comma, so a test can append ref(unit) and ")" for an exact call,
// or hand the bare prefix to timesOf when the unit doesn't matter.
constexpr const char* kTap = R"(PlayTutorialMovieOnUnit("Media/UI/Tutorial_UnitCommands.swf", )";
constexpr const char* kOrder = R"(PlayTutorialMovieOnUnit("Media/UI/Tutorial_UnitCommands02.swf", )";
std::string guard(const char* key, const char* corner = "BOTTOM_LEFT") {
  return "ShowDialogInPosition(\"talkingheads/full/guard\", \"" + std::string(key) + "\", \"" + corner +
         "\")";
}
// Both kinds of deploy begin with these calls. HasBattleBeenRestarted() stands last because the
// script branches on its answer: what follows it differs between a first try and a restart.
const Lines kDeployStart = {R"(SpawnUnitsInternal("start", false, 1, 0, true))",
                            "SetAutoOrdersButtonEnabled(false)",
                            "SetFightButtonEnabled(false)",
                            "SetMultipleUnitSelectionButtonEnabled(false)",
                            "SetStandGuardButtonEnabled(false)",
                            R"(SpawnUnitsInternal("Enemy", false, 1, 0, true))",
                            "DisableNecromancer(true)",
                            "HasBattleBeenRestarted()"};

// The player's militia stand on the field from the deploy phase on.
sim::BattleOptions militiaMap(bool restarted = false) {
  sim::BattleOptions o;
  o.host.restarted = restarted;
  o.host.groups = {group({.name = "[START]PlayerMilitia", .side = 0, .type = "Militia"})};
  return o;
}

// Takes `a` by value, so appending leaves the shared kDeployStart as it was.
Lines plus(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(Campaign2_1_variant, TheOrderLessonUnlocksFightAndTheBattleHasNoClock) {
  sim::Battle b(kLevel, militiaMap());
  b.deploy();
  EXPECT_EQ(actions(b), plus(kDeployStart, {"EnableSelectionChange(false)", "SetFightButtonEnabled(false)"}));

  // Puts the end of the camera intro at t = 2, so the tap movie, a second later, must show at 3.
  b.advance(2);
  std::size_t mark = b.mark();
  b.cameraFinished("CAMERA_INTRO*");
  b.advance(1);
  const std::vector<UnitHandle> militia = b.units("[START]PlayerMilitia");
  EXPECT_EQ(actions(b, mark), (Lines{guard("TXT_FTUE2_BATTLE_1A"), "EnableSelectionChange(true)",
                                     kTap + ref(militia.at(1)) + ")"}));
  EXPECT_EQ(timesOf(b, kTap), std::vector<double>{3});

  b.advance(0.5);
  mark = b.mark();
  b.select(b.units("start").at(0));  // an enemy changes nothing
  // Selecting the first militia unit is enough, although the tap movie points at the second. The
  // order movie then follows the unit that was selected.
  b.select(militia.at(0));
  b.advance(0.1);
  EXPECT_EQ(actions(b, mark),
            (Lines{"CloseTutorialMovie()", "HideDialog()", guard("TXT_FTUE_CAMPAIGN_TAP_DRAG"),
                   "EnableSelectionChange(false)", kOrder + ref(militia.at(0)) + ")"}));
  // The button is still off here, so pressing Fight is refused until a move order has been given.
  EXPECT_FALSE(b.fight());

  b.advance(0.9);  // t = 4.5
  mark = b.mark();
  b.order(militia.at(0), "MOVE");
  // The lesson finishes a second after the order: given at 4.5, it hides the old line at 5.5, and
  // the movement line goes at 10.5.
  b.advance(1);
  EXPECT_EQ(actions(b, mark), (Lines{"CloseTutorialMovie()", "EnableSelectionChange(true)", "HideDialog()",
                                     guard("TXT_FTUE_CAMPAIGN_MOVEMENT"), "SetFightButtonEnabled(true)"}));
  b.advance(6);
  // The intro and order lines have no hide timers; the movement line is removed 5 s after it shows.
  EXPECT_EQ(timesOf(b, "HideDialog()"), (std::vector<double>{3.5, 5.5, 10.5}));

  mark = b.mark();
  ASSERT_TRUE(b.fight());
  EXPECT_EQ(actions(b, mark), (Lines{"SetCamera(2, 10, -60, 0, 60)", "SetStandGuardButtonEnabled(false)",
                                     "SetMultipleUnitSelectionButtonEnabled(false)",
                                     "EnableSelectionChange(true)", "HideDialog()", "CloseTutorialMovie()"}));
  b.talkEnd();
  // Ten minutes is far beyond the 150 s timeout the chapter's other battles set, so a clock would
  // show up as an outcome.
  b.advance(600);
  EXPECT_FALSE(b.outcome());  // no battle clock
  EXPECT_TRUE(testing::calls::opsStarting(b, "ScriptPrint(\"onTalkingHeadFinish").empty());
}

TEST(Campaign2_1_variant, ARestartSkipsTheLessonButStillShowsTheIntroLine) {
  sim::Battle b(kLevel, militiaMap(true));
  b.deploy();
  EXPECT_EQ(actions(b), plus(kDeployStart,
                             {guard("TXT_SP1A_BATTLE_RESTARTED"), "SetAutoOrdersButtonEnabled(true)",
                              "SetFightButtonEnabled(true)", "SetMultipleUnitSelectionButtonEnabled(true)"}));
  const std::size_t mark = b.mark();
  b.cameraFinished("CAMERA_INTRO*");
  // Selecting and ordering would drive the lesson on a first try. Here neither may add a call, and
  // the two seconds leave room for a tap movie that must not come.
  b.select(b.units("[START]PlayerMilitia").at(0));
  b.order(b.units("[START]PlayerMilitia").at(0), "MOVE");
  b.advance(2);
  EXPECT_EQ(actions(b, mark), (Lines{guard("TXT_FTUE2_BATTLE_1A"), "EnableSelectionChange(true)"}));
  EXPECT_TRUE(b.fight());
}

TEST(Campaign2_1_variant, KillsBringALineThenSpawnThenWinAtTheFourth) {
  sim::Battle b(kLevel, militiaMap(true));
  b.deploy();
  ASSERT_TRUE(b.fight());
  std::size_t mark = b.mark();
  b.kill(b.attackers().at(0));  // the player's losses are not counted and close no movie
  // First counted death: it brings nothing. The second brings the knight's line, the third the
  // "spawn" group, the fourth the win.
  b.kill(b.units("start").at(0));
  EXPECT_TRUE(actions(b, mark).empty());

  b.kill(b.units("start").at(0));
  b.advance(4);
  EXPECT_EQ(actions(b, mark),
            (Lines{R"(ShowDialogInPosition("talkingheads/full/knight", "TXT_FTUE2_ARMY_2C", "BOTTOM_RIGHT"))",
                   "HideDialog()"}));

  mark = b.mark();
  b.kill(b.units("start").at(0));
  EXPECT_EQ(actions(b, mark),
            (Lines{R"(SpawnUnitsInternal("spawn", false, 1, 0, true))", guard("TXT_FTUE2_BATTLE_2A")}));
  EXPECT_EQ(b.units("spawn").size(), 3u);

  mark = b.mark();
  b.kill(b.units("Enemy").at(0));
  EXPECT_EQ(actions(b, mark), (Lines{"SetWinnable(true)", "Win()"}));
  ASSERT_TRUE(b.outcome());
  EXPECT_EQ(b.outcome()->reason, "Win");
  // Enemies still stand, so the win comes from the script's kill count and not from an emptied
  // field.
  EXPECT_FALSE(b.defenders().empty());
}

TEST(Campaign2_1_variant, PreviewShowsStartAndTheThirdKillsGroup) {
  EXPECT_EQ(testing::previewOf(kLevel), (Lines{"start@1", "spawn@1"}));
}

}  // namespace
}  // namespace bs
