// The scripted first battle (BattleTutorialFTUE and BattleTutorial3) on its test map. The host's
// camera animations end 3 s after they start, so with Fight at t = 0: "CAMERA_INTRO" plays at 2.8 s
// and ends at 5.8 s, "CAMERA_CLASH" plays at 8.8 s and ends at 11.8 s (the player-control step).
#include <gtest/gtest.h>

#include "tests/levels/tutorials/tutorial_maps.hpp"
#include "tests/levels/tutorials/tutorial_test_support.hpp"

namespace bs::testing::tutorials {
namespace {

// Running until this time is expected to include the control step itself; a test that needs the
// moment after it adds to the value.
constexpr double kPlayerControl = 11.8;

// Gives each test its own battle, already deployed and started at t = 0. Tests move it on with the
// clock and by raising events by hand (areas entered, units killed, orders given), then read the
// recorded calls.
class FirstBattle : public ::testing::Test {
 protected:
  // The level has a default because TEST_F builds the fixture without arguments. Deploying has to
  // come before Fight, and both happen here, so the opening calls are already in the trace when a
  // test body starts.
  explicit FirstBattle(const char* level = "BattleTutorialFTUE") : b(level, firstBattleMap()) {
    b.deploy();
    b.fight();
  }
  UnitHandle militia() { return b.units("PlayerArmy").at(0); }
  // Returns the first unit and does not check that it is the sole one, so it suits groups of one.
  // An empty group makes at() throw, for instance when a group has not been spawned yet.
  UnitHandle only(const std::string& group) { return b.units(group).at(0); }
  // This and the next two give the unit's text as it stands in the trace, for building expected
  // lines, and not a handle to act on.
  std::string rediruzu() { return ref(only("[START]Rediruzu")); }
  std::string ally() { return ref(only("[START]Allies")); }
  std::string frontRow() { return ref(only("[START]FrontRow")); }
  // Up to the first skeleton's death with the lesson done: selected, ordered, the skeleton released.
  void throughTheLesson() {
    // The order matters: the tap lesson is on screen by 15.8, the second after the selection lets
    // the order movie appear, and entering "startkillsingle" follows the order. The clock stands
    // at 17 afterwards and the skeleton is still alive; killing it is left to the test.
    b.runUntil(16);
    b.select(militia());
    b.advance(1);
    b.order(militia(), "MOVE");
    b.enter("startkillsingle", militia());
  }

  sim::Battle b;
};

TEST_F(FirstBattle, StartsTheSceneAtLevelStart) {
  // The whole trace is read without a mark, because all of this was recorded in the fixture's
  // constructor before any time passed.
  EXPECT_THAT(callsWithoutResults(b),
              ContainsInOrder(Lines{
                  "SetUseEnteringAnims(true)",
                  R"(PlayVFXRandomLocation("PA_TutorialFireball", 50, 35, 0, 0, 300))",
                  "SetMinimalUI()",
                  "SetWinnable(false)",
                  "SetCinematicTimeout(-1)",
                  "DisableNecromancer()",
                  "SetTroopAndSpellSelectorEnabled(false)",
                  "SetPanningCamera(-58, 160, 28.8, 0.05, -0.3)",
                  R"(GetUnits("*", "*", 2))",
                  "SetUnitStandGuard(" + ally() + ", true)",
                  R"(GetUnits("*", "CampMilitia25", 3))",
                  "SetUnitStandGuard(" + frontRow() + ", true)",
                  R"(GetUnits("*", "FallenINTRO*", 3))",
                  "SetUnitStandGuard(" + rediruzu() + ", true)",
                  R"(PlaySwfMovie("Media/UI/StorySetUp.swf"))",
                  R"(SetMusicScriptID("FTUE"))",
                  R"(PlayMusicCue("FTUE", "FTUE_01_Enter"))",
                  R"(LogMetricsMilestoneEvent("ftue", "ftue_1000_epicbattle"))",
                  "SetAlliedPlayers(0, 2)",
              }));
}

TEST_F(FirstBattle, IntroCamerasLeadToPlayerControl) {
  const UnitHandle m = militia();
  b.runUntil(kPlayerControl);
  // Looked up after the clock has run, since the control step spawns this group; before that, the
  // lookup would throw.
  const UnitHandle skeleton = only("killsingle");
  // Results are kept here, so the list also checks what the lookups returned: GetUnits must have
  // found the very militia unit that is then selected by force, and the skeleton group must have
  // one unit.
  EXPECT_THAT(b.trace().calls(), ContainsInOrder(Lines{
                                     R"(PlayCameraAnimation("CAMERA_INTRO"))",
                                     R"(PlaySwfMovie("Media/UI/StorySetUp2.swf"))",
                                     R"(LogMetricsMilestoneEvent("ftue", "ftue_1100_rediruzugates"))",
                                     "SetUnitStandGuard(" + rediruzu() + ", false)",  // at once
                                     "SetUnitStandGuard(" + frontRow() + ", false)",  // 2 s later
                                     R"(PlayCameraAnimation("CAMERA_CLASH"))",
                                     "SetCutsceneSkipperEnabled(false)",
                                     R"(GetUnits("*", "Militia5", 0) -> [)" + ref(m) + "]",
                                     R"(PlayMusicCue("FTUE", "FTUE_02_Player_Control"))",
                                     "ForceSelectAlly(" + ref(m) + ")",
                                     "EnableCameraControl(false)",
                                     "SetPanningCamera(-59.5, 175.2, 66.9, 0.04, -0.25)",
                                     "SetPanningCameraLimit(140, 230)",
                                     R"(LogMetricsMilestoneEvent("ftue", "ftue_1200_deadarisen"))",
                                     R"(SpawnUnitsInternal("killsingle", false, -1, 0, true) -> 1)",
                                     "SetUnitStandGuard(" + ref(skeleton) + ", true)",
                                     R"(PlaySFX("SFX_RAISEDEAD_FTUE"))",
                                     "DisableAttackDamage(" + frontRow() + ")",
                                     "DisableAttackDamage(" + ally() + ")",
                                     "EnableAttackDamage(" + rediruzu() + ")",
                                 }));
}

TEST_F(FirstBattle, SelectAndOrderLessons) {
  const UnitHandle m = militia();
  // Four seconds after the control step. By then the first line has come and gone and the second
  // one is showing together with the tap movie.
  b.runUntil(15.8);
  EXPECT_THAT(b.trace().calls(),
              ContainsInOrder(Lines{
                  R"(ShowDialogInPosition("talkingheads/full/soldier", "TXT_FTUE2_INTRO_1A", "BOTTOM_LEFT"))",
                  "DisableAttackDamage(" + rediruzu() + ")",
                  "HideDialog()",
                  R"(ShowDialogInPosition("talkingheads/full/soldier", "TXT_FTUE2_INTRO_1B", "BOTTOM_LEFT"))",
                  R"(PlayTutorialMovieOnUnit("Media/UI/Tutorial_UnitCommands.swf", )" + ref(m) + ")",
                  R"(LogMetricsMilestoneEvent("ftue", "ftue_1300_showselecttap"))",
              }));
  b.advance(0.2);
  std::size_t mark = b.mark();
  b.select(m);
  b.advance(0.5);
  EXPECT_THAT(b.trace().calls(mark),
              ContainsInOrder(Lines{
                  "EnableSelectionChange(false)", "SetStandGuardButtonEnabled(false)", "ClearTargetCircles()",
                  R"(LogMetricsMilestoneEvent("ftue", "ftue_1400_tapfirstunit"))", "CloseTutorialMovie()",
                  "HideDialog()",
                  R"(PlayTutorialMovieOnUnit("Media/UI/Tutorial_UnitCommands02.swf", )" + ref(m) + ")",
                  R"(LogMetricsMilestoneEvent("ftue", "ftue_1500_showmoveorder"))"}));
  // Two orders follow with no time between them. The first brings four calls, the second the same
  // without the milestone, and the exact list of seven allows nothing else.
  mark = b.mark();
  b.order(m, "ATTACK");
  b.order(m, "MOVE");
  // Any order type counts, and the milestone comes once.
  EXPECT_THAT(b.trace().calls(mark),
              ElementsAre("CloseTutorialMovie()", "HideDialog()", "EnableCameraControl(true)",
                          R"(LogMetricsMilestoneEvent("ftue", "ftue_1600_movefirstunit"))",
                          "CloseTutorialMovie()", "HideDialog()", "EnableCameraControl(true)"));
}

TEST_F(FirstBattle, DeselectingDuringTheTapLessonStartsItOver) {
  const UnitHandle m = militia();
  // The tap movie is showing by now and the unit has not been tapped yet, which is the stretch in
  // which losing the selection restarts the lesson.
  b.runUntil(16);
  const std::size_t mark = b.mark();
  b.deselect();
  b.advance(0.5);
  // The unit is selected again first, then the old movie and line are cleared before both are
  // shown anew, so they do not pile up.
  EXPECT_THAT(b.trace().calls(mark),
              ContainsInOrder(Lines{
                  "ForceSelectAlly(" + ref(m) + ")",
                  "CloseTutorialMovie()",
                  "HideDialog()",
                  R"(ShowDialogInPosition("talkingheads/full/soldier", "TXT_FTUE2_INTRO_1B", "BOTTOM_LEFT"))",
                  R"(PlayTutorialMovieOnUnit("Media/UI/Tutorial_UnitCommands.swf", )" + ref(m) + ")",
              }));
}

TEST_F(FirstBattle, OrderBeforeTheTapStillShowsTheLessonsWithoutTheOrderMovie) {
  const UnitHandle m = militia();
  // At 12.8 the player has control, but the tap lesson has not come up yet.
  b.runUntil(kPlayerControl + 1);
  b.order(m, "MOVE");
  b.runUntil(16);
  b.select(m);
  b.advance(1);
  // The early order puts ftue_1600 ahead of 1300 to 1500. The lesson still logs its own milestones
  // when it catches up, including ftue_1500 for an order movie that is not played.
  EXPECT_THAT(milestones(b),
              ElementsAre("ftue_1000_epicbattle", "ftue_1100_rediruzugates", "ftue_1200_deadarisen",
                          "ftue_1600_movefirstunit", "ftue_1300_showselecttap", "ftue_1400_tapfirstunit",
                          "ftue_1500_showmoveorder"));
  EXPECT_EQ(callsStarting(b, R"(PlayTutorialMovieOnUnit("Media/UI/Tutorial_UnitCommands02.swf")").size(), 0u);
  EXPECT_EQ(callsStarting(b, R"(PlayTutorialMovieOnUnit("Media/UI/Tutorial_UnitCommands.swf")").size(), 1u);
}

// Follows the level from the first kill to the end on one clock. Marks split the trace into
// stages, and each stage needs the state left by the one before: entrance, titan lesson, march to
// "Endgame", finale, victory.
TEST_F(FirstBattle, WholeRoadEndsInTheApocalypseAndASilentVictory) {
  throughTheLesson();
  // The mark and the time are both taken before the kill, because the first spawns are recorded in
  // the same instant as the death.
  const std::size_t atKill = b.mark();
  const double k = b.now();
  b.kill(only("killsingle"));
  EXPECT_THAT(b.trace().calls(atKill),
              ContainsInOrder(Lines{"EnableSelectionChange(true)", R"(PlaySFX("SFX_RAISEDEAD_FTUE"))",
                                    R"(SpawnUnitsInternal("killsecond", false, -1, 0, true) -> 2)",
                                    R"(SpawnUnitsInternal("spawn2", false, -1, 0, true) -> 3)"}));
  // Keep these handles now: the titan's landing kills both units, and the damage calls checked
  // below must name them.
  const std::vector<UnitHandle> landedOn = b.units("killsecond");
  ASSERT_EQ(landedOn.size(), 2u);
  b.runUntil(k + 8);
  const UnitHandle hero = only("Hero");
  // Results are dropped so that the spawn line for "Hero" matches without its unit count.
  EXPECT_THAT(callsWithoutResults(b, atKill),
              ContainsInOrder(Lines{
                  "SetUnitStandGuard(" + ref(militia()) + ", true)",  // the player's units hold at K + 2
                  R"(PlayMusicCue("FTUE", "FTUE_03_Titan_Spawn"))",
                  R"(PlaySFX("sfx_ftue_TitanSpawn_entry"))",
                  R"(PlayVFX("SpawnPaladinFX", "StaffofPower"))",
                  "SetPanningCamera(-76.7, 205, 10, 0.1, -0.25)",
                  R"(SpawnUnitsInternal("Hero", false, -1, 0, true))",
                  "RadialDamageUnit(" + ref(landedOn[0]) + ", 100, 100, 4)",
                  "RadialDamageUnit(" + ref(landedOn[1]) + ", 100, 100, 4)",
                  R"(LogMetricsMilestoneEvent("ftue", "ftue_1700_titanfall"))",
                  R"(PlaySFX("sfx_ftue_TitanSpawn_land"))",
                  R"(ShowDialogInPosition("talkingheads/full/Kobar", "TXT_FTUE2_INTRO_1C", "BOTTOM_LEFT"))",
              }));
  // The titan lesson: selecting and ordering the titan.
  std::size_t mark = b.mark();
  b.select(hero);
  b.order(hero, "MOVE");
  EXPECT_THAT(b.trace().calls(mark),
              ContainsInOrder(Lines{"CloseTutorialMovie()", "EnableSelectionChange(false)",
                                    "CloseTutorialMovie()", "ClearTargetCircles()",
                                    "EnableCameraControl(true)", "EnableSelectionChange(true)"}));
  // Three skeletons down so far (one by the player, two under the titan); two more send it on.
  b.kill(b.units("spawn2").at(0));
  b.kill(b.units("spawn2").at(0));
  mark = b.mark();
  b.advance(1);
  EXPECT_THAT(b.trace().calls(mark), ContainsInOrder(Lines{"CloseTutorialMovie()", "ClearTargetCircles()",
                                                           "DeselectAll()", "EnableSelectionChange(false)",
                                                           R"(GiveNamedUnitMoveOrder("Hero", "Endgame"))"}));
  mark = b.mark();
  // The test raises the arrival itself and does not wait for the titan to walk there.
  b.enter("Endgame", hero);
  b.advance(0.1);
  EXPECT_THAT(b.trace().calls(mark),
              ContainsInOrder(Lines{
                  "HideDialog()",
                  R"(ShowDialogInPosition("talkingheads/full/Kobar", "TXT_FTUE2_INTRO_1D", "BOTTOM_LEFT"))",
                  R"(LogMetricsMilestoneEvent("ftue", "ftue_1800_movefrontlines"))",
                  "SetPanningCamera(-75, 253, 10, 0.1, -0.25)",
                  R"(PlayBattlefieldAnimation("ELDERSTONE1"))",
                  R"(PlayCameraAnimation("CAMERA_ELDERSTONE"))",
                  R"(GetUnits("*", "*", 0) -> [)" + ref(militia()) + ", " + ref(hero) + "]",
                  "ClearTargetCircles()",
                  R"(AddTargetCircle(""))",
                  R"(GetUnits("*", "IntroHero*", 0) -> [)" + ref(hero) + "]",
                  "PlayUnitAnimation(" + ref(hero) + R"(, "ActivateElderStone"))",
                  "DeselectAll()",
                  "EnableSelectionChange(false)",
                  "EnableCameraControl(false)",
                  "EnableAttackDamage(" + rediruzu() + ")",
              }));
  mark = b.mark();
  // Fetched before the clock moves: the finale switches this unit to side 3 and kills it, so a
  // later lookup could not be relied on.
  const UnitHandle m = militia();
  // Covers the 3 s of the "CAMERA_ELDERSTONE" animation, whose end sets off the Apocalypse step.
  b.advance(3);
  // The militia is switched, killed and hidden, while the hero is switched and left alive.
  // WinSilently() stands ahead of these deaths, so the victory is settled before the player's side
  // empties.
  EXPECT_THAT(b.trace().calls(mark), ContainsInOrder(Lines{
                                         "WinSilently()",
                                         "SwitchSide(" + ref(m) + ", 3)",
                                         "KillUnit(" + ref(m) + ")",
                                         "HideDeadUnit(" + ref(m) + ")",
                                         "SwitchSide(" + ref(hero) + ", 3)",
                                         R"(LogMetricsMilestoneEvent("ftue", "ftue_1900_showapocalypse"))",
                                         R"(CastSpell("Apocalypse", 1, "Apocalypsepos", 0))",
                                         "CloseTutorialMovie()",
                                         R"(LogMetricsMilestoneEvent("ftue", "ftue_2000_apocalypsenow"))",
                                         R"(PlaySFX("sfx_ftue_ApocalypseSpell"))",
                                         R"(PlayMusicCue("FTUE", "FTUE_04_Spell_Cast"))",
                                     }));
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::SilentVictory);
  b.advance(4);
  EXPECT_THAT(
      milestones(b),
      ElementsAre("ftue_1000_epicbattle", "ftue_1100_rediruzugates", "ftue_1200_deadarisen",
                  "ftue_1300_showselecttap", "ftue_1400_tapfirstunit", "ftue_1500_showmoveorder",
                  "ftue_1600_movefirstunit", "ftue_1700_titanfall", "ftue_1800_movefrontlines",
                  "ftue_1900_showapocalypse", "ftue_2000_apocalypsenow", "ftue_2100_splashscreenload"));
  // The script calls it twice over the whole run, and the second call changes nothing in the
  // outcome checked above.
  EXPECT_EQ(callsStarting(b, "WinSilently()").size(), 2u);
  // The player's deaths at the finale are not skeleton deaths, the forced finale was cancelled, and
  // the scenery goes on after the silent victory.
  mark = b.mark();
  // The clock stood near K + 16 and goes to about K + 76, well past K + 41 where the forced finale
  // would have played the animation a second time.
  b.advance(60);
  EXPECT_EQ(callsStarting(b, R"(PlayBattlefieldAnimation()").size(), 1u);
  EXPECT_FALSE(callsStarting(b, R"(PlayVFXRandomLocation()", mark).empty());
  // No closing quote in the prefix, so it matches any group whose name begins with "enemyarmy".
  EXPECT_FALSE(callsStarting(b, R"(SpawnUnitsInternal("enemyarmy)", mark).empty());
  // A silent victory sets the outcome but does not end the battle, which is why timers still run
  // after it.
  EXPECT_FALSE(b.over());
}

// Only skeleton deaths count, the fifth sends the titan on once, and the finale runs once.
TEST_F(FirstBattle, OnlySkeletonDeathsCountAndTheTitanRunAndFinaleComeOnce) {
  throughTheLesson();
  // Two deaths that are not skeletons. If they counted, the "killsecond" group would appear right
  // here.
  b.kill(only("[START]FrontRow"));
  b.kill(only("[START]Allies"));
  EXPECT_TRUE(callsStarting(b, R"(SpawnUnitsInternal("killsecond")").empty());
  b.kill(only("killsingle"));
  const double k = b.now();
  b.runUntil(k + 8);  // the titan has landed on the two "killsecond" skeletons: three deaths so far
  const UnitHandle hero = only("Hero");
  const std::string sendOn = R"(GiveNamedUnitMoveOrder("Hero", "Endgame"))";
  // The fourth skeleton: one short of the count, so a second of waiting must not bring the move
  // order.
  b.kill(b.units("spawn2").at(0));
  b.advance(1);
  EXPECT_TRUE(callsStarting(b, sendOn).empty());
  b.kill(b.units("spawn2").at(0));
  b.advance(1);
  EXPECT_EQ(callsStarting(b, sendOn).size(), 1u);
  b.kill(b.units("spawn2").at(0));  // the sixth
  b.advance(2);
  EXPECT_EQ(callsStarting(b, sendOn).size(), 1u);
  b.enter("Endgame", hero);
  b.advance(0.1);
  // Leaving and entering again raises the arrival event a second time; the finale and its
  // milestone must still come once.
  b.leave("Endgame", hero);
  b.enter("Endgame", hero);
  b.runUntil(k + 45);  // past the forced finale, which the titan's arrival cancelled
  EXPECT_EQ(callsStarting(b, R"(PlayBattlefieldAnimation("ELDERSTONE1"))").size(), 1u);
  EXPECT_EQ(callsStarting(b, R"(LogMetricsMilestoneEvent("ftue", "ftue_1800_movefrontlines"))").size(), 1u);
}

TEST_F(FirstBattle, ForcedFinaleComes40SecondsAfterTheEntranceWithoutTheFrontLineLine) {
  throughTheLesson();
  b.kill(only("killsingle"));
  const double k = b.now();
  // The entrance begins one second after the kill and the finale 40 s after that, so K + 41.
  // Checking 0.01 s earlier and then at the exact time pins the moment from both sides.
  b.runUntil(k + 41 - 0.01);
  EXPECT_TRUE(callsStarting(b, R"(PlayBattlefieldAnimation()").empty());
  b.runUntil(k + 41);
  EXPECT_EQ(callsStarting(b, R"(PlayBattlefieldAnimation("ELDERSTONE1"))").size(), 1u);
  b.advance(3);
  // This milestone belongs to the titan's arrival at "Endgame", which does not happen in this run.
  EXPECT_THAT(b.trace().calls(),
              LacksLine(R"(LogMetricsMilestoneEvent("ftue", "ftue_1800_movefrontlines"))"));
  // The forced route ends in the same silent victory as the titan's arrival.
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::SilentVictory);
}

TEST_F(FirstBattle, BypassingTheSkeletonBringsTheTitanOnce) {
  b.runUntil(16);
  // Walking past the skeleton starts the entrance without any kill, which is the second way into
  // the same scene.
  b.enter("ignoredskeleton", militia());
  b.advance(2);
  b.kill(only("killsingle"));  // the first kill no longer sets off an entrance
  b.advance(10);
  // The bypass has already spawned both groups; a second call for either would mean that the kill
  // had started the entrance again.
  EXPECT_EQ(callsStarting(b, R"(SpawnUnitsInternal("killsecond")").size(), 1u);
  EXPECT_EQ(callsStarting(b, R"(SpawnUnitsInternal("Hero")").size(), 1u);
  // "stopmilitia" is still armed; with more than one skeleton dead it holds the player's units.
  const std::size_t mark = b.mark();
  // Three skeletons are dead by now, the single one and the two under the titan. Contrast the next
  // test, where exactly one has died.
  b.enter("stopmilitia", militia());
  EXPECT_THAT(b.trace().calls(mark),
              ContainsInOrder(Lines{"SetUnitStandGuard(" + ref(militia()) + ", true)"}));
}

TEST_F(FirstBattle, StopMilitiaHoldsThePlayerUnlessExactlyOneSkeletonDied) {
  throughTheLesson();
  b.kill(only("killsingle"));
  // The first kill disarmed the area: an entry now holds nobody.
  const std::size_t mark = b.mark();
  b.enter("stopmilitia", militia());
  EXPECT_TRUE(callsStarting(b, "SetUnitStandGuard(", mark).empty());
}

TEST_F(FirstBattle, KillAreasQueueEachBesiegerOnceAndSpareRediruzu) {
  // The first wave warns between 12 and 16 and spawns 2 s later, so by 18 at the latest its units
  // exist.
  b.runUntil(20);  // the first army wave has arrived
  const std::vector<UnitHandle> besiegers = b.units("enemyarmy*");
  ASSERT_GE(besiegers.size(), 2u);
  const UnitHandle rediruzu = only("[START]Rediruzu");
  b.enter("killtrigger1", rediruzu);
  b.enter("killtrigger1", besiegers[0]);
  b.enter("killtrigger1", militia());
  // All entries happen in the same instant, so one time serves for both besiegers.
  const double queued = b.now();
  b.enter("killtrigger1", besiegers[1]);  // the first is queued already
  b.advance(6);
  // Killed 3 s after entering and hidden 3 s after that. Comparing with a list of one also proves
  // that the second entry did not queue the first unit again.
  EXPECT_EQ(timesOf(b, "KillUnit(" + ref(besiegers[0]) + ")"), std::vector<double>{queued + 3});
  EXPECT_EQ(timesOf(b, "KillUnit(" + ref(besiegers[1]) + ")"), std::vector<double>{queued + 3});
  EXPECT_EQ(timesOf(b, "HideDeadUnit(" + ref(besiegers[0]) + ")"), std::vector<double>{queued + 6});
  // Neither of these two is killed although both entered the same area, one before the besiegers
  // and one between them.
  EXPECT_TRUE(timesOf(b, "KillUnit(" + ref(rediruzu) + ")").empty());
  EXPECT_TRUE(timesOf(b, "KillUnit(" + ref(militia()) + ")").empty());
}

TEST_F(FirstBattle, FireStrikesComeOnePointFourOrTwoPointFourSecondsApart) {
  b.runUntil(120);
  const std::vector<double> t = timesOf(b, "PlayVFXRandomLocation(");
  // Even if every gap were the long one, 120 s would hold about 50 strikes, so 40 leaves room and
  // still makes sure that there is enough to judge.
  ASSERT_GT(t.size(), 40u);
  // Both gaps must turn up; a level that kept to one of them would pass the check inside the loop
  // but fail here.
  bool sawShort = false, sawLong = false;
  for (std::size_t i = 1; i < t.size(); ++i) {
    const double gap = t[i] - t[i - 1];
    // The small tolerance takes up the rounding left by subtracting two times.
    ASSERT_TRUE(std::abs(gap - 1.4) < 1e-9 || std::abs(gap - 2.4) < 1e-9) << gap;
    (gap < 2 ? sawShort : sawLong) = true;
  }
  EXPECT_TRUE(sawShort && sawLong);
}

TEST_F(FirstBattle, ArmyWavesWarnTwoSecondsBeforeEachGroupEveryTwentySeconds) {
  // 38 s is enough for two full waves and too short for a third: the second one warns before 36
  // and spawns before 38, while the next would start at 52.
  b.runUntil(12 + 20 + 6);
  const std::vector<double> warn1 = timesOf(b, R"(PlayVFX("PA_SpawnReinforcement", "pos1"))");
  const std::vector<double> spawn1 = timesOf(b, R"(SpawnUnitsInternal("enemyarmy1", true)");
  ASSERT_EQ(warn1.size(), 2u);
  ASSERT_EQ(spawn1.size(), 2u);
  for (int w = 0; w < 2; ++w) {
    // Each warning falls somewhere in a 4 s window, 12 to 16 for the first wave and 32 to 36 for
    // the second. The gap from warning to spawn is fixed, so it is checked exactly.
    EXPECT_GE(warn1[w], 12 + 20 * w);
    EXPECT_LT(warn1[w], 16 + 20 * w);
    EXPECT_NEAR(spawn1[w] - warn1[w], 2, 1e-9);
  }
}

TEST_F(FirstBattle, CameraActionWidensTheLimitAndOtherCamerasDoNothing) {
  b.runUntil(20);
  std::size_t mark = b.mark();
  b.cameraFinished("CAMERA_ACTION*");
  // The control step had set (140, 230), a span of 90; the new limit spans 167.
  EXPECT_THAT(b.trace().calls(mark), ElementsAre("SetPanningCameraLimit(159, 326)"));
  mark = b.mark();
  // The intro camera has already done its work by now, so a repeated end must not start the
  // following steps again.
  b.cameraFinished("CAMERA_INTRO*");
  b.cameraFinished("BATTLE_START");
  b.cameraFinished("CAMERA_ELDERSTONE");  // before the finale: the Apocalypse step does nothing
  EXPECT_TRUE(b.trace().calls(mark).empty());
}

TEST_F(FirstBattle, TurningBackWarnsEachTimeAndTheLoseAreaLosesThreeSecondsLater) {
  b.runUntil(20);
  const UnitHandle m = militia();
  b.enter("wrongway", m);
  // The area has to be left before it can be entered again, and the second entry must bring a
  // second warning.
  b.leave("wrongway", m);
  b.enter("wrongway", m);
  b.advance(0.1);
  EXPECT_EQ(
      callsStarting(b, R"(ShowDialogInPosition("talkingheads/full/soldier", "TXT_BATTLETUTORIAL_6")").size(),
      2u);
  b.enter("Losetrigger", m);
  const double entered = b.now();
  b.advance(3);
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Defeat);
  // One call, exactly 3 s after the entry; the wrong-way entries before it did not start this
  // countdown.
  EXPECT_EQ(timesOf(b, "Lose()"), std::vector<double>{entered + 3});
}

// ---- the skip ----

TEST_F(FirstBattle, SkipBeforeTheIntroCameraGoesStraightToPlayerControl) {
  // Before "CAMERA_INTRO" starts at 2.8, so the skip has to drop a timer that is still pending.
  b.runUntil(1);
  const std::size_t mark = b.mark();
  b.dispatch("onCutsceneSkip");  // the host's own skip button; the level never shows it
  EXPECT_THAT(b.trace().lines(mark), ContainsInOrder(Lines{
                                         R"(ScriptPrint("onCutsceneSkip phase= 0"))",
                                         "SetCutsceneSkipperEnabled(false)",
                                         R"(PlayVFXRandomLocation("PA_TutorialFireball", 50, 35, 0, 0, 300))",
                                         "SetPanningCameraLimit(140, 230)",
                                         "SetUnitStandGuard(" + frontRow() + ", false)",
                                         "SetUnitStandGuard(" + rediruzu() + ", false)",
                                         "SetCutsceneSkipperEnabled(false)",
                                         R"(PlayMusicCue("FTUE", "FTUE_02_Player_Control"))",
                                         R"(LogMetricsMilestoneEvent("ftue", "ftue_1200_deadarisen"))",
                                     }));
  // Far enough to pass the time at which the cancelled camera would have played, and to let the
  // restarted army waves and fire rain show themselves.
  b.runUntil(30);
  EXPECT_THAT(b.trace().calls(), LacksLine(R"(PlayCameraAnimation("CAMERA_INTRO"))"));
  EXPECT_THAT(b.trace().calls(), LacksLine(R"(LogMetricsMilestoneEvent("ftue", "ftue_1100_rediruzugates"))"));
  // The first army wave 8 s after the skip (its warnings within the 4 s after), the fire rain on.
  const std::vector<double> warnings = timesOf(b, R"(PlayVFX("PA_SpawnReinforcement")");
  ASSERT_FALSE(warnings.empty());
  // The skip came at t = 1, so the wave starts at 1 + 8 = 9 and its first warning must fall before
  // 13.
  EXPECT_GE(warnings.front(), 9);
  EXPECT_LT(warnings.front(), 13);
  EXPECT_GT(timesOf(b, "PlayVFXRandomLocation(").back(), 25);
}

TEST_F(FirstBattle, SkipAfterPlayerControlOnlyCancelsAndRestartsTheScenery) {
  // Just after the control step, with the tap lesson still ahead; the ten seconds that follow run
  // past the time at which it would have appeared.
  b.runUntil(kPlayerControl + 0.1);
  const std::size_t mark = b.mark();
  b.dispatch("onCutsceneSkip");
  b.advance(10);
  EXPECT_THAT(b.trace().calls(mark), ContainsInOrder(Lines{R"(ScriptPrint("onCutsceneSkip phase= 2"))",
                                                           "SetCutsceneSkipperEnabled(false)"}));
  // The pending line and the tap lesson were cancelled with every other timer; no second control step.
  EXPECT_TRUE(callsStarting(b, "ShowDialogInPosition(", mark).empty());
  EXPECT_TRUE(callsStarting(b, "PlayTutorialMovieOnUnit(", mark).empty());
  EXPECT_TRUE(callsStarting(b, "ForceSelectAlly(", mark).empty());
}

// ---- the two versions differ only by their talking heads ----

struct DialogueRow {
  const char* level;
  Lines lines;  // intro, tap lesson, titan landed, front lines, wrong way, lose
};

class FirstBattleDialogue : public ::testing::TestWithParam<DialogueRow> {};

// Plays one short battle that touches each moment with a line, and collects the lines in order. It
// builds its own battle instead of using FirstBattle, because the level comes from the parameter.
TEST_P(FirstBattleDialogue, ShowsItsLinesInItsOwnWay) {
  sim::Battle b(GetParam().level, firstBattleMap());
  b.deploy();
  b.fight();
  const UnitHandle m = b.units("PlayerArmy").at(0);
  b.runUntil(16);
  b.select(m);
  // Given in the same instant as the selection, which is why ftue_1600 precedes ftue_1500 in the
  // milestones below.
  b.order(m, "MOVE");
  b.enter("wrongway", m);
  b.advance(0.1);
  // The skeleton is killed without entering "startkillsingle" first; its death still starts the
  // titan's entrance.
  b.kill(b.units("killsingle").at(0));
  // The titan has landed and spoken by 8 s after the kill, so its group exists when it is sent
  // into "Endgame".
  b.advance(9);
  b.enter("Endgame", b.units("Hero").at(0));
  b.enter("Losetrigger", m);
  Lines said;
  // The prefix takes in all three ways of showing a line, so a level that used the wrong one would
  // be caught by the comparison.
  for (const std::string& l : b.trace().calls())
    if (l.starts_with("ShowDialog")) said.push_back(l);
  EXPECT_THAT(said, ElementsAreArray(GetParam().lines));
  // Everything else is the same battle.
  EXPECT_THAT(milestones(b),
              ElementsAre("ftue_1000_epicbattle", "ftue_1100_rediruzugates", "ftue_1200_deadarisen",
                          "ftue_1300_showselecttap", "ftue_1400_tapfirstunit", "ftue_1600_movefirstunit",
                          "ftue_1500_showmoveorder", "ftue_1700_titanfall", "ftue_1800_movefrontlines"));
}

// The rows follow the course of the run: the wrong-way line stands third because that area is
// entered before the titan lands. The first level places every line at the bottom left; the second
// uses the plain form, and the dismissible one for the tap lesson.
INSTANTIATE_TEST_SUITE_P(
    BothVersions, FirstBattleDialogue,
    ::testing::Values(
        DialogueRow{
            "BattleTutorialFTUE",
            {R"(ShowDialogInPosition("talkingheads/full/soldier", "TXT_FTUE2_INTRO_1A", "BOTTOM_LEFT"))",
             R"(ShowDialogInPosition("talkingheads/full/soldier", "TXT_FTUE2_INTRO_1B", "BOTTOM_LEFT"))",
             R"(ShowDialogInPosition("talkingheads/full/soldier", "TXT_BATTLETUTORIAL_6", "BOTTOM_LEFT"))",
             R"(ShowDialogInPosition("talkingheads/full/Kobar", "TXT_FTUE2_INTRO_1C", "BOTTOM_LEFT"))",
             R"(ShowDialogInPosition("talkingheads/full/Kobar", "TXT_FTUE2_INTRO_1D", "BOTTOM_LEFT"))",
             R"(ShowDialogInPosition("talkingheads/full/soldier", "TXT_BATTLETUTORIAL_7", "BOTTOM_LEFT"))"}},
        DialogueRow{"BattleTutorial3",
                    {R"(ShowDialog("talkingheads/full/soldier", "TXT_BATTLETUTORIAL_2"))",
                     R"(ShowDialogDismiss("talkingheads/full/soldier", "TXT_BATTLETUTORIAL_1"))",
                     R"(ShowDialog("talkingheads/full/soldier", "TXT_BATTLETUTORIAL_6"))",
                     R"(ShowDialog("talkingheads/full/Kobar", "TXT_BATTLETUTORIAL_3"))",
                     R"(ShowDialog("talkingheads/full/Kobar", "TXT_BATTLETUTORIAL_11"))",
                     R"(ShowDialog("talkingheads/full/soldier", "TXT_BATTLETUTORIAL_7"))"}}),
    [](const auto& info) { return std::string(info.param.level); });

}  // namespace
}  // namespace bs::testing::tutorials

namespace bs::testing::tutorials {
namespace {

// Without a "Militia5" unit the level passes "no unit" on; the host records it and nothing shows.
TEST(FirstBattleWithoutItsMilitia, PassesNoUnitAndCarriesOn) {
  // Replaces the player's whole army with two units of another type, so the level's search for
  // "Militia5" comes back empty.
  sim::BattleOptions o = firstBattleMap();
  o.host.army = {{"Soldier", 2}};
  sim::Battle b("BattleTutorialFTUE", o);
  b.deploy();
  b.fight();
  b.runUntil(20);
  // The empty result travels on as nil into both calls, and the level neither stops nor picks
  // another unit.
  EXPECT_THAT(
      b.trace().calls(),
      ContainsInOrder(Lines{R"(GetUnits("*", "Militia5", 0) -> [])", "ForceSelectAlly(nil)",
                            R"(PlayTutorialMovieOnUnit("Media/UI/Tutorial_UnitCommands.swf", nil))"}));
  // lines() is read here instead of calls(), because the end of a movie is an event sent to the
  // level. No movie was shown, so no end may be reported.
  EXPECT_THAT(b.trace().lines(), LacksLine(R"(> onSwfMovieEnd("Media/UI/Tutorial_UnitCommands.swf"))"));
  EXPECT_EQ(b.scriptErrors(), 0);
}

}  // namespace
}  // namespace bs::testing::tutorials
