// The cinematic first battle (BattleTutorial4) on its test map, with Fight at t = 0.
#include <gtest/gtest.h>

#include "tests/levels/tutorials/tutorial_maps.hpp"
#include "tests/levels/tutorials/tutorial_test_support.hpp"

namespace bs::testing::tutorials {
namespace {

// Runs one scripted battle from Fight onward and checks which host calls it makes, in what order
// and at what second. The constructor deploys and starts the battle, so a test begins with the
// opening calls already in the trace and then moves time on or acts as the player. The tests
// follow the script's path: titan reveals, the hero's arrival, the selection lesson, and a
// defender's death that sets off the closing charge and a silent victory, with a skip as the short
// way out. Times count from level start, so waits and kills must line up with that schedule.
class CinematicBattle : public ::testing::Test {
 protected:
  CinematicBattle() : b("BattleTutorial4", cinematicBattleMap()) {
    b.deploy();
    b.fight();
  }
  // The hero spawns at 22.6, and at(0) throws while the group is empty, so call this after running
  // past that time.
  UnitHandle hero() { return b.units("Hero").at(0); }
  // The first time a call starting with `prefix` was made.
  double firstTime(const std::string& prefix) {
    const std::vector<double> t = timesOf(b, prefix);
    // -1 stands for "never called"; it cannot come near an expected time, so a missing call fails
    // the comparison.
    return t.empty() ? -1 : t.front();
  }

  sim::Battle b;
};

TEST_F(CinematicBattle, StartsWithTheStoryMovieAndAnInvincibleRediruzu) {
  // ref gives the unit's text as it appears in call arguments, which ties EnableInvincibility to
  // this very unit.
  const std::string rediruzu = ref(b.units("[START]Rediruzu").at(0));
  // Results are left out so that GetUnits can be matched without the list it returns.
  // SetWinnable(false) here is what the SetWinnable(true) at the end of the battle later undoes.
  EXPECT_THAT(callsWithoutResults(b), ContainsInOrder(Lines{
                                          R"(PlaySwfMovie("Media/UI/StorySetUp.swf"))",
                                          R"(PlayCameraAnimation("camera_intro"))",
                                          R"(SetMusicScriptID("FTUE"))",
                                          R"(GetUnits("*", "SK_Special_RediruzuFTUE_01_Game", 3))",
                                          "EnableInvincibility(" + rediruzu + ")",
                                          "SetMinimalUI()",
                                          "SetWinnable(false)",
                                          "DisableNecromancer()",
                                          "EnableSelectionChange(false)",
                                          "SetTroopAndSpellSelectorEnabled(false)",
                                          R"(LogMetricsMilestoneEvent("ftue", "ftue_1000_epicbattle"))",
                                          "SetAlliedPlayers(0, 2)",
                                      }));
}

// When each step of the reveals and Rediruzu's arrival happens, from level start.
TEST_F(CinematicBattle, RevealsAndArrivalKeepTheirTimeline) {
  // Past the last entry at 28.6, and also past 22.6, since building the table already calls
  // hero().
  b.runUntil(29);
  // Entries are prefixes. Spawn lines stop after the third argument and leave the rest open, while
  // the closing quote of the name keeps "Ally" from matching "Ally10".
  const std::vector<std::pair<std::string, double>> timeline = {
      {R"(PlayMusicCue("FTUE", "FTUE_CS_01"))", 0.2},
      {R"(SpawnUnitsInternal("Army1", false, 1,)", 2.5},
      {R"(SpawnUnitsInternal("enemyOne", false, 1,)", 2.5},
      {R"(PlaySwfMovie("Media/UI/StorySetUp5.swf"))", 2.5},
      {R"(SpawnUnitsInternal("titanOne", false, 1,)", 3.0},
      {"SetCutsceneSkipperEnabled(true)", 3.0},
      {R"(PlayCameraAnimation("CAMERA_TITAN1"))", 3.0},
      {R"(SpawnUnitsInternal("enemyTwo", false, 1,)", 4.0},
      {R"(SpawnUnitsInternal("Army3", false, 1,)", 6.2},
      {R"(PlayCameraAnimation("CAMERA_TITAN2"))", 6.6},
      {R"(SpawnUnitsInternal("enemyThree", false, 1,)", 7.6},
      {R"(PlayCameraAnimation("CAMERA_TITAN3"))", 9.4},
      {R"(PlaySwfMovie("Media/UI/StorySetUp2.swf"))", 11.9},
      {R"(LogMetricsMilestoneEvent("ftue", "ftue_1100_rediruzugates"))", 11.9},
      {R"(PlayCameraAnimation("CAMERA_KILL"))", 12.2},
      {R"(PlayMusicCue("FTUE", "FTUE_CS_02_Interactive"))", 15.3},
      {R"(SpawnUnitsInternal("dyingTitan", false, 1,)", 15.6},
      {R"(SpawnUnitsInternal("Ally", false, 5,)", 15.6},
      {R"(SpawnUnitsInternal("Ally10", false, 1,)", 17.1},
      {R"(SpawnUnitsInternal("Wave10", false, 1,)", 17.1},
      {"SetCutsceneSkipperEnabled(false)", 20.1},
      {R"(SpawnUnitsInternal("Hero", false, 30,)", 22.6},
      {R"(SpawnUnitsInternal("skeleton", false, 1,)", 22.6},
      {R"(SpawnUnitsInternal("Wave3", false, 1,)", 24.6},
      {R"(ShowDialogEternalInPosition("talkingheads/full/fallenking", "TXT_INTRO_TEXT_1", "BOTTOM_LEFT"))",
       26.1},
      {R"(PlayTutorialMovieOnUnit("Media/UI/Tutorial_UnitCommands.swf", )" + ref(hero()) + ")", 28.4},
      {R"(LogMetricsMilestoneEvent("ftue", "ftue_1300_showselecttap"))", 28.4},
      {R"(SpawnUnitsInternal("Wave4", false, 1,)", 28.6},
  };
  // The tolerance covers floating-point rounding alone, so a step that moves by a tenth of a
  // second fails.
  for (const auto& [call, t] : timeline) EXPECT_NEAR(firstTime(call), t, 1e-9) << call;
}

TEST_F(CinematicBattle, EachRevealReplacesTheTitanBeforeWithItsArmy) {
  // titanOne spawns at 3.0. Its handle and those of Army1 are taken now because the next reveal
  // kills these units, and the expected lines need their references.
  b.runUntil(3.0);
  const std::vector<UnitHandle> armyOne = b.units("Army1");
  const UnitHandle unak = b.units("titanOne").at(0);
  const std::size_t mark = b.mark();
  // Just after the second titan's camera at 6.6. The old titan and its army must be killed and
  // hidden before titanTwo spawns, and titanTwo must stand there before the camera cuts to it.
  b.runUntil(6.7);
  EXPECT_THAT(callsWithoutResults(b, mark),
              ContainsInOrder(Lines{
                  "KillUnit(" + ref(unak) + ")",
                  "HideDeadUnit(" + ref(unak) + ")",
                  "KillUnit(" + ref(armyOne[0]) + ")",
                  "HideDeadUnit(" + ref(armyOne[0]) + ")",
                  R"(SpawnUnitsInternal("titanTwo", false, 1, 0, true))",
                  R"(PlayCameraAnimation("CAMERA_TITAN2"))",
                  R"(GetUnits("*", "SK_BezerkerMossmaneFemaleFTUE_SuperRare_01_Game", 2))",
                  "PlayUnitAnimation(" + ref(b.units("titanTwo").at(0)) + R"(, "FTUE_Look"))",
              }));
  // Rediruzu's arrival makes the armies behind the lesson invincible and harmless, side 3 first.
  b.runUntil(15.7);
  const UnitHandle besieger = b.units("enemyOne").at(0);
  const UnitHandle ally = b.units("Ally").at(0);
  // The last argument of GetUnits is the side. The enemyOne unit is handled after the Militia
  // query for side 3 and the Ally unit after the one for side 2, which shows which query found
  // each of them.
  const Lines sweep = {
      R"(GetUnits("*", "Archer", 3))",
      R"(GetUnits("*", "Militia", 3))",
      "EnableInvincibility(" + ref(besieger) + ")",
      "DisableAttackDamage(" + ref(besieger) + ")",
      R"(GetUnits("*", "Pikemen", 3))",
      R"(GetUnits("*", "Unak", 3))",
      R"(GetUnits("*", "Elithen", 3))",
      R"(GetUnits("*", "Archer", 2))",
      R"(GetUnits("*", "Militia", 2))",
      "EnableInvincibility(" + ref(ally) + ")",
      "DisableAttackDamage(" + ref(ally) + ")",
      R"(GetUnits("*", "Elithen", 2))",
  };
  EXPECT_THAT(callsWithoutResults(b, mark), ContainsInOrder(sweep));
}

TEST_F(CinematicBattle, SelectionLeadsToTheTargetAndTheTitanIsWalkedThereUntilADefenderDies) {
  b.runUntil(30);
  const UnitHandle h = hero();
  std::size_t mark = b.mark();
  // Selecting at 30 is the origin for the times below: the camera frames the target at 31 and the
  // first move order comes at 45.
  b.select(h);
  b.advance(8);
  // HideDialog() is listed twice: one closes the selection prompt, the other the dialog that takes
  // its place.
  EXPECT_THAT(
      b.trace().calls(mark),
      ContainsInOrder(
          Lines{"HideDialog()", "CloseTutorialMovie()", "EnableSelectionChange(false)",
                R"(ShowDialogInPosition("talkingheads/full/fallenking", "TXT_INTRO_TEXT_3", "BOTTOM_LEFT"))",
                R"(FrameCamera("cam"))", R"(AddTargetCircleWithArrow("vfx1"))", "HideDialog()"}));
  EXPECT_NEAR(firstTime(R"(FrameCamera("cam"))"), 31, 1e-9);
  // Runs to 54, which takes in the first order at 45 and three repeats, 3 seconds apart.
  b.runUntil(30 + 15 + 3 * 3);
  // Comparing whole vectors fixes the number of orders as well as their times.
  EXPECT_EQ(timesOf(b, R"(GiveNamedUnitMoveOrder("Hero", "vfx1"))"), (std::vector<double>{45, 48, 51, 54}));
  b.kill(b.units("skeleton").at(0));
  // Repeats would fall at 57, 60 and 63 within these 10 seconds, so a count that stays at 4 shows
  // the death stopped them.
  b.advance(10);
  EXPECT_EQ(timesOf(b, R"(GiveNamedUnitMoveOrder("Hero", "vfx1"))").size(), 4u);
}

TEST_F(CinematicBattle, TheChargeEndsInTheApocalypseAndASilentVictory) {
  b.runUntil(30);
  // Both handles are taken before the kill: the charge kills the hero and hides the survivor, and
  // their references are needed afterwards.
  const UnitHandle h = hero();
  const UnitHandle survivor = b.units("skeleton").at(1);
  b.kill(b.units("skeleton").at(0));
  // Checked before time moves on, so the hero's stand-guard order must come with the death itself
  // and not with the charge a second later.
  EXPECT_THAT(b.trace().calls(), ContainsInOrder(Lines{"SetUnitStandGuard(" + ref(h) + ", true)"}));
  // The charge starts one second after the kill at 30; the offsets in the table count from here.
  const double p = 31;
  b.runUntil(p + 15.5);
  // Built after the run because it looks up playerUnitModel, which does not exist until 2.0
  // seconds into the charge.
  const std::vector<std::pair<std::string, double>> charge = {
      {R"(PlaySwfMovie("Media/UI/StorySetUp3.swf"))", 0},
      {R"(LogMetricsMilestoneEvent("ftue", "ftue_1500_titan_sacrifice_text"))", 0},
      {"HideDeadUnit(" + ref(survivor) + ")", 0},
      {R"(GiveNamedUnitMoveOrder("Hero", "wrongway"))", 0.3},
      {R"(SpawnUnitsInternal("playerUnitModel", false, 1, 0, true))", 2.0},
      {"PlayUnitAnimation(" + ref(b.units("playerUnitModel").at(0)) + R"(, "Collide"))", 2.0},
      {R"(SpawnUnitsInternal("backUp", false, 1, 0, true))", 2.5},
      {"KillUnit(" + ref(h) + ")", 2.5},
      {R"(PlayMusicCue("FTUE", "FTUE_CS_03"))", 3.0},
      {R"(PlaySFX("sfx_ftue_spell_weaponcharge"))", 3.6},
      {R"(PlayCameraAnimation("CAMERA_RUN_01"))", 3.6},
      {R"(PlayVFX("PA_FTUEHeroSwordEnergize", "vfx_SwordEnergize"))", 4.65},
      {R"(PlayVFX("Apocalypse_BuildUp", "vfx_SwordEnergize"))", 4.65},
      {R"(LogMetricsMilestoneEvent("ftue", "ftue_1600_titan_power_up"))", 4.65},
      {R"(PlayCameraAnimation("CAMERA_RUN_02"))", 8.8},
      {R"(LogMetricsMilestoneEvent("ftue", "ftue_1700_titan_charge"))", 8.8},
      {R"(PlayCameraAnimation("CAMERA_RUN_03"))", 11.1},
      {R"(LogMetricsMilestoneEvent("ftue", "ftue_1900_showapocalypse"))", 12.0},
      {R"(CastSpell("Apocalypse", 1, "Apocalypsepos", 0))", 12.0},
      {R"(PlayCameraAnimation("CAMERA_RUN_04"))", 12.6},
      {R"(PlaySFX("sfx_ftue_spell_apocolypse_explosion"))", 13.9},
      {R"(PlayCameraAnimation("CAMERA_APOCALYPSE"))", 14.6},
      {"WinSilently()", 15.5},
  };
  for (const auto& [call, at] : charge) EXPECT_NEAR(firstTime(call), p + at, 1e-9) << call;
  // The ordered check that follows would accept further calls, so the number is pinned to two
  // here.
  EXPECT_THAT(callsStarting(b, "WinSilently()"), ElementsAre("WinSilently()", "WinSilently()"));
  // The battle has been unwinnable since its start; SetWinnable(true) has to fall between the two
  // win calls.
  EXPECT_THAT(b.trace().calls(),
              ContainsInOrder(Lines{"WinSilently()", "SetWinnable(true)", "WinSilently()"}));
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::SilentVictory);
  // The full list, so nothing else may be logged. The skip and move milestones are absent because
  // this run neither skips nor gives an order.
  EXPECT_THAT(milestones(b),
              ElementsAre("ftue_1000_epicbattle", "ftue_1100_rediruzugates", "ftue_1300_showselecttap",
                          "ftue_1500_titan_sacrifice_text", "ftue_1600_titan_power_up",
                          "ftue_1700_titan_charge", "ftue_1900_showapocalypse"));
}

TEST_F(CinematicBattle, LaterDefenderDeathsDoNotStartASecondCharge) {
  b.runUntil(30);
  b.kill(b.units("skeleton").at(0));
  // At 35 the first charge, begun at 31, is under way when the next defender dies.
  b.advance(5);
  b.kill(b.units("skeleton").at(0));
  // Runs to 65. The first charge wins at 46.5, and a second one set off at 35 would have ended at
  // 51.5, so its calls would be in the trace by now.
  b.advance(30);
  EXPECT_EQ(callsStarting(b, R"(PlaySwfMovie("Media/UI/StorySetUp3.swf"))").size(), 1u);
  // One charge makes two of these calls, so a second charge would show as more.
  EXPECT_EQ(callsStarting(b, "WinSilently()").size(), 2u);
  EXPECT_EQ(callsStarting(b, R"(SpawnUnitsInternal("backUp")").size(), 1u);
}

TEST_F(CinematicBattle, SkipDuringTheRevealsWinsAtOnce) {
  // The skip button has been on since 3.0, and the reveals are still running.
  b.runUntil(5);
  const std::size_t mark = b.mark();
  b.skip();
  // ElementsAre allows nothing extra: the skip is logged, the button goes off, and the win calls
  // follow in the same order as after the charge.
  EXPECT_THAT(
      b.trace().calls(mark),
      ElementsAre(R"(ScriptPrint("onCutsceneSkip phase= 0"))",
                  R"(LogMetricsMilestoneEvent("ftue", "ftue_1200_button_skipped"))",
                  "SetCutsceneSkipperEnabled(false)", "WinSilently()", "SetWinnable(true)", "WinSilently()"));
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::SilentVictory);
  // Every timer went with the skip: no later spawn, movie or milestone.
  const std::size_t after = b.mark();
  // Without the skip this minute would bring Army3 at 6.2, then StorySetUp2 and the
  // ftue_1100_rediruzugates milestone at 11.9.
  b.advance(60);
  EXPECT_TRUE(callsStarting(b, "SpawnUnitsInternal(", after).empty());
  EXPECT_TRUE(callsStarting(b, "PlaySwfMovie(", after).empty());
  EXPECT_TRUE(milestones(b, after).empty());
}

TEST_F(CinematicBattle, TheSkipButtonComesBackWhenTheFirstStoryMovieEnds) {
  // The script switches the button off at 20.1, so what turns it on again below is the end of the
  // movie.
  b.runUntil(20.1);
  EXPECT_FALSE(b.host().skipperEnabled());
  b.movieEnd("Media/UI/StorySetUp.swf");
  // A mark is a position in the trace, so stepping back two from the current one picks out the
  // last two calls.
  EXPECT_THAT(b.trace().calls(b.mark() - 2),
              ElementsAre(R"(ScriptPrint("onSwfMovieEnd Media/UI/StorySetUp.swf"))",
                          "SetCutsceneSkipperEnabled(true)"));
  b.movieEnd("Media/UI/StorySetUp2.swf");
  // The last call must be the print itself; had this movie also enabled the button, that call
  // would stand here instead.
  EXPECT_THAT(b.trace().calls(b.mark() - 1),
              ElementsAre(R"(ScriptPrint("onSwfMovieEnd Media/UI/StorySetUp2.swf"))"));
}

TEST_F(CinematicBattle, EveryOrderClosesTheMovieAndTheFirstIsAMilestone) {
  b.runUntil(29);
  const std::size_t mark = b.mark();
  // Two different kinds of order are given so that the reaction is seen not to depend on MOVE. The
  // second repeats the closing and the camera call but not the milestone.
  b.order(hero(), "MOVE");
  b.order(hero(), "STAND_GROUND");
  EXPECT_THAT(b.trace().calls(mark),
              ElementsAre("CloseTutorialMovie()", "EnableCameraControl(true)",
                          R"(LogMetricsMilestoneEvent("ftue", "ftue_1800_movefrontlines"))",
                          "CloseTutorialMovie()", "EnableCameraControl(true)"));
}

TEST_F(CinematicBattle, WrongWaySendsTheTitanBackToTheMark) {
  // The hero is on the field from 22.6. Nothing is selected in this test, so the repeated walking
  // orders never start and cannot be mistaken for the reaction to the area.
  b.runUntil(23);
  const UnitHandle h = hero();
  // "wrongway" comes up twice to show that the area still reacts after it has been used once.
  for (const char* area : {"wrongway", "wrongway2", "wrongway"}) {
    // A new mark for each entry, or the order from the area before would satisfy the check.
    const std::size_t mark = b.mark();
    b.enter(area, h);
    b.leave(area, h);
    EXPECT_THAT(b.trace().calls(mark), ContainsInOrder(Lines{R"(GiveNamedUnitMoveOrder("Hero", "vfx1"))"}))
        << area;
  }
}

TEST_F(CinematicBattle, NoSelectionMeansNoTargetButADefenderDeathStillCharges) {
  // Five seconds later than in the other charge tests, with no selection made. The kill at 35
  // starts the charge at 36 and wins at 51.5, inside the 20 seconds that follow.
  b.runUntil(35);
  b.kill(b.units("skeleton").at(0));
  b.advance(20);
  // The target circle and its dialog belong to the selection step, so a death alone must not bring
  // them up.
  EXPECT_TRUE(callsStarting(b, "AddTargetCircleWithArrow(").empty());
  EXPECT_TRUE(
      callsStarting(b, R"(ShowDialogInPosition("talkingheads/full/fallenking", "TXT_INTRO_TEXT_3")").empty());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::SilentVictory);
}

}  // namespace
}  // namespace bs::testing::tutorials
