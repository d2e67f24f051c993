// The lesson battles: the order lesson (SecureYourCity, SecureTheCityNew), its tap-enemy form
// (SecureTheCityNewVariant, SP_mission8ALT_c) and the kill-gated fights (SP_mission8ALT_b and _c).
// The map's player units stand from the deploy phase on; the intro camera ends at t = 2.
#include <gtest/gtest.h>

#include "tests/levels/tutorials/tutorial_maps.hpp"
#include "tests/levels/tutorials/tutorial_test_support.hpp"

namespace bs::testing::tutorials {
namespace {

// Both movie strings stop just before the unit argument. A test appends ref(unit) and a closing
// bracket to get the whole call, or passes the bare string to callsStarting to find the movie on
// whatever unit it was played.
constexpr const char* kTap = R"(PlayTutorialMovieOnUnit("Media/UI/Tutorial_UnitCommands.swf", )";
constexpr const char* kOrder = R"(PlayTutorialMovieOnUnit("Media/UI/Tutorial_UnitCommands02.swf", )";
// A complete call, unlike the two prefixes above. It is counted through callsStarting after the
// intro and compared whole in the list of calls that Fight brings.
constexpr const char* kCamera = "SetPanningCamera(12.4, -106.5, 41.6, -0.41, -0.27)";

// The shared lesson map with the host's restarted flag set as asked. The scripts read the flag
// through HasBattleBeenRestarted(); with true, the tests expect no lesson and a Fight button that
// is open from the start.
sim::BattleOptions lesson(bool restarted = false) {
  sim::BattleOptions o = lessonMap();
  o.host.restarted = restarted;
  return o;
}

// Looks the group up afresh on each call. at() throws when the index is past the end, so a map
// with too few militia stops the test instead of handing on a bad handle.
UnitHandle militia(sim::Battle& b, std::size_t i) { return b.units("[START]PlayerMilitia").at(i); }

// ---- the order lesson and its lines -------------------------------------------------------------

struct OrderLessonCase {
  // Also becomes the suffix of the generated test name, so it has to be unique within its suite
  // and hold nothing but letters, digits and underscores.
  const char* level;
  std::string selectLine, orderLine, confirmLine, restartLine;
  // Doubles as a unit count: the too-few-militia test gives the player exactly this many, so the
  // last index falls one short. It must be at least 1, because that test still selects militia 0.
  std::size_t tapUnit;  // 0-based position in the player's "Militia" list
  // True means kCamera is set once when the intro ends and twice more in the opening of the
  // battle; false means it appears at none of these points.
  bool placesCamera;
  bool hideTimers;  // the select and order lines are hidden 5 s after they show
};

class OrderLesson : public ::testing::TestWithParam<OrderLessonCase> {};

// One run through the whole lesson on a fixed timetable: intro ends at 2, selection at 3, order at
// 4, Fight unlocked at 5, battle started at 8. The exact times checked below depend on these
// steps, so changing one advance() shifts the ones after it.
TEST_P(OrderLesson, SelectThenOrderUnlocksFight) {
  const OrderLessonCase& c = GetParam();
  sim::Battle b(c.level, lesson());
  b.deploy();
  // Results are cut off here so that the bare HasBattleBeenRestarted() matches; the restart test
  // keeps them and looks for "-> true".
  EXPECT_THAT(callsWithoutResults(b),
              ContainsInOrder(Lines{R"(PlayBattlefieldAnimation("ELDERSTONE2"))",
                                    "SetMultipleUnitSelectionButtonEnabled(false)",
                                    "SetStandGuardButtonEnabled(false)", "SetAutoOrdersButtonEnabled(false)",
                                    "DisableNecromancer(true)", "HasBattleBeenRestarted()",
                                    "EnableSelectionChange(false)", "SetFightButtonEnabled(false)"}));
  b.advance(2);
  // The mark is taken before the event is raised, so the checks see what the end of the intro
  // brought and nothing from the deploy phase.
  std::size_t mark = b.mark();
  b.cameraFinished("CAMERA_INTRO*");
  b.advance(0.5);
  EXPECT_THAT(b.trace().calls(mark), ContainsInOrder(Lines{c.selectLine, "EnableSelectionChange(true)",
                                                           kTap + ref(militia(b, c.tapUnit)) + ")"}));
  EXPECT_EQ(callsStarting(b, kCamera, mark).size(), c.placesCamera ? 1u : 0u);

  // Index 0 is not the unit under the tap movie (2 or 1, depending on the level). The lesson
  // therefore has to accept another militia unit and put the order movie on that one.
  const UnitHandle chosen = militia(b, 0);
  b.advance(0.5);  // t = 3
  // A fresh mark is needed: the intro already called EnableSelectionChange(true), and with the old
  // mark the check for no such call after selecting an enemy would fail.
  mark = b.mark();
  b.select(b.defenders().at(0));  // an enemy changes nothing
  EXPECT_TRUE(callsStarting(b, "EnableSelectionChange(", mark).empty());
  b.select(chosen);
  b.advance(0.1);
  EXPECT_THAT(b.trace().calls(mark),
              ContainsInOrder(Lines{"CloseTutorialMovie()", "HideDialog()", c.orderLine,
                                    "EnableSelectionChange(false)", kOrder + ref(chosen) + ")"}));
  EXPECT_FALSE(b.fight());  // Fight stays locked until the order

  b.advance(0.9);  // t = 4
  mark = b.mark();
  b.order(chosen, "ATTACK");
  b.advance(1);
  EXPECT_THAT(b.trace().calls(mark),
              ContainsInOrder(Lines{"CloseTutorialMovie()", "EnableSelectionChange(true)", "HideDialog()",
                                    c.confirmLine, "SetFightButtonEnabled(true)"}));
  // The order was given at t = 4 and the button opens one second later. Comparing the whole list
  // also proves that it was unlocked once.
  EXPECT_EQ(timesOf(b, "SetFightButtonEnabled(true)"), std::vector<double>{5});

  b.advance(3);
  // SecureTheCityNew's 5 s hide timers are not cancelled: the first line's one falls due at 7 s and
  // hides whatever shows then, the order line's at 8 s.
  EXPECT_EQ(timesOf(b, "HideDialog()"),
            c.hideTimers ? (std::vector<double>{3, 5, 7, 8}) : (std::vector<double>{3, 5}));

  // t = 8 here, after the last hide timer, so no late HideDialog() can slip into the exact list of
  // calls compared below.
  mark = b.mark();
  ASSERT_TRUE(b.fight());
  b.cameraFinished("BATTLE_START");
  // The full list of what Fight and "BATTLE_START" bring, in order and with nothing in between.
  // With the camera it has 8 entries (5 + camera + close + camera), without it 6.
  Lines opening = {"SetMultipleUnitSelectionButtonEnabled(false)", "SetStandGuardButtonEnabled(false)",
                   "EnableSelectionChange(true)", "SetBattleTimeoutTime(120, 0)", "HideDialog()"};
  if (c.placesCamera) opening.push_back(kCamera);
  opening.push_back("CloseTutorialMovie()");
  if (c.placesCamera) opening.push_back(kCamera);  // again at "BATTLE_START"
  EXPECT_THAT(callsExceptLog(b, mark), ElementsAreArray(opening));
  // The level has no outcome of its own: the host's 120-second clock ends it.
  b.advance(120);
  // Stops the test if there is no outcome, since the next line dereferences the optional.
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->reason, "battle clock");
}

TEST_P(OrderLesson, RestartSkipsTheLesson) {
  const OrderLessonCase& c = GetParam();
  sim::Battle b(c.level, lesson(true));
  b.deploy();
  EXPECT_THAT(b.trace().calls(), ContainsInOrder(Lines{"HasBattleBeenRestarted() -> true", c.restartLine}));
  EXPECT_TRUE(callsStarting(b, "EnableSelectionChange(").empty());
  EXPECT_TRUE(b.host().fightEnabled());
  // Taken after the deploy phase because the restart line is itself a ShowDialog call; from here
  // on, the intro, a selection and an order must bring neither a line nor a movie.
  std::size_t mark = b.mark();
  b.cameraFinished("CAMERA_INTRO*");
  b.select(militia(b, 0));
  b.order(militia(b, 0), "MOVE");
  b.advance(2);
  EXPECT_TRUE(callsStarting(b, "PlayTutorialMovie", mark).empty());
  EXPECT_TRUE(callsStarting(b, "ShowDialog", mark).empty());
  ASSERT_TRUE(b.fight());
  EXPECT_THAT(b.trace().calls(), ContainsInOrder(Lines{"SetBattleTimeoutTime(120, 0)"}));
}

TEST_P(OrderLesson, TooFewMilitiaMeansNoTapMovieButTheLessonGoesOn) {
  const OrderLessonCase& c = GetParam();
  sim::BattleOptions o = lesson();
  // Replaces the map's second group, so the test relies on the order of groups in lessonMap().
  // With tapUnit = 2 the player has militia 0 and 1, and the script's search for number 2 finds
  // nothing.
  o.host.groups[1] = group(
      {.name = "[START]PlayerMilitia", .units = static_cast<int>(c.tapUnit), .side = 0, .type = "Militia"});
  sim::Battle b(c.level, o);
  b.deploy();
  b.cameraFinished("CAMERA_INTRO*");
  EXPECT_TRUE(callsStarting(b, kTap).empty());
  b.select(militia(b, 0));
  b.order(militia(b, 0), "MOVE");
  // The same one-second delay between order and unlocking as in the full lesson, which shows that
  // a missing tap unit does not break the chain of steps.
  b.advance(1);
  EXPECT_TRUE(b.host().fightEnabled());
}

TEST_P(OrderLesson, AnyDeathClosesTheMovieAndLineEndsAreLogged) {
  sim::Battle b(GetParam().level, lesson());
  b.deploy();
  b.cameraFinished("CAMERA_INTRO*");
  std::size_t mark = b.mark();
  b.kill(militia(b, 2));
  b.kill(b.defenders().at(0));
  // One close for the player's loss and one for the enemy's: the side of the dead unit makes no
  // difference.
  EXPECT_EQ(callsStarting(b, "CloseTutorialMovie()", mark).size(), 2u);
  mark = b.mark();
  b.talkEnd();
  // Exactly one call is expected, but the text after the prefix is left open because it differs
  // between the levels.
  EXPECT_THAT(b.trace().calls(mark),
              ElementsAre(::testing::StartsWith(R"(ScriptPrint("onTalkingHeadFinish: 'TXT_)")));
}

// SecureYourCity taps militia 2, sets the camera and leaves its lines standing until the next
// step; SecureTheCityNew taps militia 1, sets no camera and runs the 5 s hide timers.
INSTANTIATE_TEST_SUITE_P(
    BothLessons, OrderLesson,
    ::testing::Values(
        OrderLessonCase{
            "SecureYourCity", R"(ShowDialogDismiss("talkingheads/full/guard", "TXT_SP1A_SELECT_UNIT"))",
            R"(ShowDialogDismiss("talkingheads/full/guard", "TXT_SP1A_GIVE_ORDER"))",
            R"(ShowDialog("talkingheads/full/guard", "TXT_SP1A_GIVE_ORDER_OK"))",
            R"(ShowDialog("talkingheads/full/guard", "TXT_SP1A_BATTLE_RESTARTED"))", 2, true, false},
        OrderLessonCase{
            "SecureTheCityNew",
            R"(ShowDialogInPosition("talkingheads/full/guard", "TXT_FTUE2_BATTLE_1A", "BOTTOM_LEFT"))",
            R"(ShowDialogInPosition("talkingheads/full/guard", "TXT_FTUE2_BATTLE_1B", "BOTTOM_LEFT"))",
            R"(ShowDialogInPosition("talkingheads/full/guard", "TXT_FTUE2_BATTLE_1C", "BOTTOM_LEFT"))",
            R"(ShowDialogInPosition("talkingheads/full/guard", "TXT_SP1A_BATTLE_RESTARTED", "BOTTOM_LEFT"))",
            1, false, true}),
    [](const auto& info) { return std::string(info.param.level); });

// ---- the tap-enemy form ---------------------------------------------------------------------------

struct TapEnemyCase {
  const char* level;
  Lines deploy;  // from the first call on
  std::string introLine;
  const char* tapGroup;  // the player's group whose first unit gets the tap movie 1 s after the intro
  std::string tapEnemyLine;
};

class TapEnemyLesson : public ::testing::TestWithParam<TapEnemyCase> {};

// The order is given in the same instant as the selection, before the tap-enemy step can run. Both
// sets of consequences then arrive within the next second, and the list below fixes their order:
// tap-enemy line and movie first, then the camera and the unlocked button.
TEST_P(TapEnemyLesson, SelectionBringsTheTapEnemyStepAndTheOrderFramesTheCamera) {
  const TapEnemyCase& c = GetParam();
  sim::Battle b(c.level, lesson());
  b.deploy();
  EXPECT_THAT(callsWithoutResults(b), ContainsInOrder(c.deploy));
  b.advance(2);
  std::size_t mark = b.mark();
  b.cameraFinished("CAMERA_INTRO*");
  b.advance(1);
  const UnitHandle tapped = b.units(c.tapGroup).at(0);
  EXPECT_THAT(b.trace().calls(mark),
              ContainsInOrder(Lines{c.introLine, "EnableSelectionChange(true)", kTap + ref(tapped) + ")"}));
  // The intro ended at t = 2, so the movie starts at 3, one second behind the line.
  EXPECT_EQ(timesOf(b, kTap + ref(tapped) + ")"), std::vector<double>{3});

  // Any player unit completes the selection; the order comes before the tap-enemy step has run.
  const UnitHandle chosen = militia(b, 1);
  mark = b.mark();
  b.select(chosen);
  b.order(chosen, "MOVE");
  b.advance(1);
  // Both levels spawn "MilitiaCentre" while deploying, so one lookup serves both rows; the tap
  // movie has to sit on the first unit of that group.
  const UnitHandle enemy = b.units("MilitiaCentre").at(0);
  EXPECT_THAT(
      b.trace().calls(mark),
      ContainsInOrder(Lines{
          "CloseTutorialMovie()", "EnableSelectionChange(false)", "CloseTutorialMovie()",
          "EnableSelectionChange(true)", c.tapEnemyLine, kTap + ref(enemy) + ")", R"(FrameCamera("cam"))",
          R"(ShowDialogInPosition("talkingheads/full/guard", "TXT_FTUE_CAMPAIGN_FIGHT", "BOTTOM_LEFT"))",
          "SetFightButtonEnabled(true)"}));
  EXPECT_TRUE(callsStarting(b, kOrder).empty());
  EXPECT_EQ(timesOf(b, R"(FrameCamera("cam"))"), std::vector<double>{4});
  b.advance(5);
  // The camera was framed at t = 4 and the last hide falls 5 s later, at 9. Earlier hides are not
  // pinned down here.
  EXPECT_EQ(timesOf(b, "HideDialog()").back(), 9);
  EXPECT_TRUE(callsStarting(b, "ReturnCamera(").empty());
}

TEST_P(TapEnemyLesson, RestartSkipsTheLesson) {
  sim::Battle b(GetParam().level, lesson(true));
  b.deploy();
  EXPECT_THAT(
      b.trace().calls(),
      ContainsInOrder(Lines{
          "HasBattleBeenRestarted() -> true",
          R"(ShowDialogInPosition("talkingheads/full/guard", "TXT_SP1A_BATTLE_RESTARTED", "BOTTOM_LEFT"))"}));
  EXPECT_TRUE(callsStarting(b, "EnableSelectionChange(").empty());
  EXPECT_TRUE(b.host().fightEnabled());
  // Marked after the deploy phase, because the restart line starts with "ShowDialog" too and would
  // fail the loop below.
  const std::size_t mark = b.mark();
  b.cameraFinished("CAMERA_INTRO*");
  b.advance(1);
  b.select(militia(b, 0));
  b.order(militia(b, 0), "MOVE");
  b.advance(2);
  // These are prefixes: "ShowDialog" also covers ShowDialogInPosition and ShowDialogDismiss, and
  // "PlayTutorialMovie" covers the variant that takes a unit.
  for (const char* call : {"ShowDialog", "PlayTutorialMovie", "EnableSelectionChange(", "FrameCamera(",
                           "SetFightButtonEnabled("})
    EXPECT_TRUE(callsStarting(b, call, mark).empty()) << call;
}

// The rows differ in when and what they spawn: the first level brings three groups before anything
// else, the second a single group just before it asks about the restart. The third argument of the
// spawn call is the level that the preview tests read back.
INSTANTIATE_TEST_SUITE_P(
    BothForms, TapEnemyLesson,
    ::testing::Values(
        TapEnemyCase{
            "SecureTheCityNewVariant",
            {R"(SpawnUnitsInternal("MilitiaLeft", false, 1, 0, true))",
             R"(SpawnUnitsInternal("MilitiaCentre", false, 1, 0, true))",
             R"(SpawnUnitsInternal("MilitiaRight", false, 1, 0, true))",
             R"(PlayBattlefieldAnimation("ELDERSTONE2"))", "SetMultipleUnitSelectionButtonEnabled(false)",
             "SetStandGuardButtonEnabled(false)", "SetAutoOrdersButtonEnabled(false)",
             "DisableNecromancer(true)", "HasBattleBeenRestarted()", "EnableSelectionChange(false)",
             "SetFightButtonEnabled(false)"},
            R"(ShowDialogInPosition("talkingheads/full/guard", "TXT_FTUE_STORY_INFO1", "BOTTOM_LEFT"))",
            "[START]PlayerTitan",
            R"(ShowDialogInPosition("talkingheads/full/Kobar", "TXT_INTRO_TEXT_3", "BOTTOM_LEFT"))"},
        TapEnemyCase{
            "SP_mission8ALT_c",
            {R"(QueueVFX("PA_SpawnReinforcement"))", "SetMultipleUnitSelectionButtonEnabled(false)",
             "SetStandGuardButtonEnabled(false)", "SetAutoOrdersButtonEnabled(false)",
             "DisableNecromancer(true)", R"(SpawnUnitsInternal("MilitiaCentre", false, -1, 0, true))",
             "HasBattleBeenRestarted()", "EnableSelectionChange(false)", "SetFightButtonEnabled(false)"},
            R"(ShowDialogInPosition("talkingheads/full/guard", "TXT_SP2A_BATTLE_NEW", "BOTTOM_LEFT"))",
            "[START]PlayerArcher",
            R"(ShowDialogInPosition("talkingheads/full/guard", "TXT_INTRO_TEXT_3", "BOTTOM_LEFT"))"}),
    [](const auto& info) { return std::string(info.param.level); });

TEST(SecureTheCityNewVariant, BattleHasNoClockAndClosesTheMovie) {
  // Started as a restart so that Fight is open without playing the lesson.
  sim::Battle b("SecureTheCityNewVariant", lesson(true));
  b.deploy();
  EXPECT_TRUE(callsStarting(b, R"(PlayBattlefieldAnimation("ELDERSTONE2"))").size() == 1);
  const std::size_t mark = b.mark();
  ASSERT_TRUE(b.fight());
  // The exact list is what proves that there is no clock: the order lessons have
  // SetBattleTimeoutTime(120, 0) at this point, and here it would fail the match.
  EXPECT_THAT(callsExceptLog(b, mark),
              ElementsAre("SetMultipleUnitSelectionButtonEnabled(false)", "SetStandGuardButtonEnabled(false)",
                          "EnableSelectionChange(true)", "HideDialog()", "CloseTutorialMovie()"));
  // The tap-enemy movie also closes when a unit dies.
  b.kill(b.defenders().at(0));
  EXPECT_THAT(b.trace().calls(mark), ContainsInOrder(Lines{"CloseTutorialMovie()", "CloseTutorialMovie()"}));
}

TEST(SecureTheCityNewVariant, PreviewListsTheThreeMilitiaGroups) {
  // preview() takes the level name and the host's settings and needs no running battle. The
  // requests come back in the order in which the level spawns the groups.
  const std::vector<sim::SpawnRequest> r = sim::preview("SecureTheCityNewVariant", lessonMap().host);
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0].spawnId, "MilitiaLeft");
  EXPECT_EQ(r[1].spawnId, "MilitiaCentre");
  EXPECT_EQ(r[2].spawnId, "MilitiaRight");
  for (const sim::SpawnRequest& s : r) EXPECT_EQ(s.level, 1);
}

TEST(SP_mission8ALT_c, BattleKeepsTheMovieAndSuspendsVictory) {
  sim::Battle b("SP_mission8ALT_c", lesson(true));
  b.deploy();
  b.cameraFinished("CAMERA_INTRO*");  // lesson skipped: nothing starts
  // Taken after the intro event, so the exact list below holds the calls of Fight alone.
  const std::size_t mark = b.mark();
  ASSERT_TRUE(b.fight());
  EXPECT_THAT(b.trace().calls(mark),
              ElementsAre("SetVictoryBarEnabled(false)", "SetPanningCamera(18.5, -115.7, 49.8, 0, -0.46)",
                          "SetStandGuardButtonEnabled(false)", "SetWinnable(false)"));
  b.kill(b.defenders().at(0));
  b.talkEnd();
  // Neither a death nor the end of a line brings a call here, whereas the order lessons close the
  // movie on each death and log each line's end.
  EXPECT_TRUE(callsStarting(b, "CloseTutorialMovie()", mark).empty());
  EXPECT_TRUE(callsStarting(b, "ScriptPrint(\"onTalkingHeadFinish", mark).empty());
}

// ---- SP_mission8ALT_b: the host's multiple-selection lesson ----------------------------------------

TEST(SP_mission8ALT_b, MultipleSelectionLessonUnlocksFightByClock) {
  // Uses the plain lesson map. No selection or order is made in this test: the steps hang on the
  // end of the intro at t = 2, and Fight unlocks at 8 by time alone.
  sim::Battle b("SP_mission8ALT_b", lessonMap());
  b.deploy();
  EXPECT_THAT(b.trace().calls(),
              ContainsInOrder(Lines{R"(QueueVFX("PA_SpawnReinforcement"))", "SetWinnable(false)",
                                    "SetMultipleUnitSelectionButtonEnabled(true)",
                                    "SetAutoOrdersButtonEnabled(false)", "SetFightButtonEnabled(false)",
                                    "SetStandGuardButtonEnabled(false)"}));
  EXPECT_TRUE(callsStarting(b, "SpawnUnitsInternal(").empty());
  EXPECT_TRUE(callsStarting(b, "EnableSelectionChange(").empty());
  b.advance(2);
  b.cameraFinished("CAMERA_INTRO*");
  EXPECT_THAT(
      b.trace().calls(),
      ContainsInOrder(Lines{
          R"(ShowDialogInPosition("talkingheads/full/guard", "TXT_FTUE_CAMPAIGN_SELECT_ALL", "BOTTOM_RIGHT"))",
          R"(TriggerLesson("MULTISELECT_START_CONFIRM"))"}));
  b.advance(7);
  // Six seconds after the intro the button opens, and one second later the line is hidden (2 + 6 =
  // 8, 2 + 7 = 9).
  EXPECT_EQ(timesOf(b, "SetFightButtonEnabled(true)"), std::vector<double>{8});
  EXPECT_EQ(timesOf(b, "HideDialog()"), std::vector<double>{9});
  const std::size_t mark = b.mark();
  ASSERT_TRUE(b.fight());
  EXPECT_THAT(
      b.trace().calls(mark),
      ElementsAre("SetVictoryBarEnabled(false)", "SetPanningCamera(18.5, -115.7, 49.8, 0, -0.46)",
                  "SetStandGuardButtonEnabled(false)",
                  R"(ShowDialogInPosition("talkingheads/full/Kobar", "TXT_FTUE2_BATTLE_4A", "BOTTOM_LEFT"))",
                  "ScriptGetTime() -> 9", "ScriptSetNextTimer(13)"));
  // The line's end turns the (now gone) Fight button on again; other lines do nothing.
  b.advance(4);
  // The timer was set to an absolute time, 9 + 4 = 13, and that is when the second unlocking
  // comes.
  EXPECT_EQ(timesOf(b, "SetFightButtonEnabled(true)"), (std::vector<double>{8, 13}));
}

// ---- the kill-gated fights ------------------------------------------------------------------------

struct FightCase {
  const char* level;
  bool restarted;  // SP_mission8ALT_c reaches its battle straight away when its lesson is skipped
  // Pairs of kill count and spawn group: the group must appear after that many enemy deaths and
  // not before. An empty list checks no waves.
  std::vector<std::pair<int, const char*>> waves;
  // Must not be greater than winAt, or the loop ends before the titan's checks are reached.
  int titanAt;
  int winAt;
};

class KillGatedFight : public ::testing::TestWithParam<FightCase> {};

// Kills enemies one at a time and checks after each kill which groups have appeared. Seven
// simulated seconds follow every kill, so one kill's timers play out before the next one and the
// times can be given relative to the kill.
TEST_P(KillGatedFight, KillCountsBringWavesTheTitanAndVictory) {
  const FightCase& c = GetParam();
  sim::BattleOptions o = lesson(c.restarted);
  // Extra enemies, so that up to five kills still leave some standing; the last check needs
  // survivors to show that victory comes from the count and not from an empty field.
  o.host.groups.push_back(group({.name = "[START]MoreEnemies", .units = 4, .type = "Skeleton"}));
  sim::Battle b(c.level, o);
  b.deploy();
  b.cameraFinished("CAMERA_INTRO*");
  // SP_mission8ALT_b opens Fight six seconds after the intro, which ended at t = 0 here, so this
  // is the earliest moment at which fight() can succeed.
  b.advance(6);
  ASSERT_TRUE(b.fight());
  // If this death counted, every step would come one enemy kill too early: the titan, for example,
  // after the third kill instead of the fourth in SP_mission8ALT_b.
  b.kill(militia(b, 0));  // the player's losses are not counted
  for (int kill = 1; kill <= c.winAt; ++kill) {
    ASSERT_FALSE(b.over()) << kill;
    const std::size_t mark = b.mark();
    const double t = b.now();
    // Takes the first match again on every pass, which relies on units() leaving out the dead. The
    // pattern also matches the "[START]MoreEnemies" group added above.
    b.kill(b.units("[START]*Enem*").at(0));
    b.advance(7);
    // The closing quote belongs to the searched prefix; without it "spawn" would also count the
    // calls for "spawn1".
    for (const auto& [count, group] : c.waves)
      EXPECT_EQ(timesOf(b, std::string(R"(SpawnUnitsInternal(")") + group + "\"").size(),
                kill >= count ? 1u : 0u)
          << group << " after kill " << kill;
    if (kill == c.titanAt) {
      EXPECT_THAT(
          callsWithoutResults(b, mark),
          ContainsInOrder(Lines{
              R"(PlayVFX("PA_SpawnReinforcement", "pos3"))", R"(FrameCamera("pos1"))",
              "EnableCameraControl(true)", R"(SpawnUnitsInternal("titan", false, -1, 0, true))",
              R"(ShowDialogInPosition("talkingheads/full/Tewin", "TXT_FTUE2_BATTLE_4B", "BOTTOM_RIGHT"))",
              "ReturnCamera()", "HideDialog()",
              R"(ShowDialogInPosition("talkingheads/full/knight", "TXT_FTUE2_BATTLE_4C", "BOTTOM_RIGHT"))"}));
      // The titan comes 1 s after the deciding kill and the camera returns at 4.1 s, well inside
      // the 7 s that have just passed.
      EXPECT_EQ(timesOf(b, R"(SpawnUnitsInternal("titan")"), std::vector<double>{t + 1});
      EXPECT_EQ(timesOf(b, "ReturnCamera()"), std::vector<double>{t + 4.1});
    }
    if (kill == c.winAt) {
      EXPECT_THAT(
          b.trace().calls(mark),
          ContainsInOrder(Lines{
              R"(ShowDialogInPosition("talkingheads/full/Tewin", "TXT_FTUE2_BATTLE_4D", "BOTTOM_RIGHT"))",
              "SetWinnable(true)", "Win()"}));
      ASSERT_TRUE(b.outcome().has_value());
      EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Victory);
      EXPECT_FALSE(b.defenders().empty());  // whatever enemies remain
    }
  }
  // Counts once more after the last kill, so a wave that came a second time along the way is
  // caught.
  for (const auto& [count, group] : c.waves)
    EXPECT_EQ(timesOf(b, std::string(R"(SpawnUnitsInternal(")") + group + "\"").size(), 1u);
}

TEST_P(KillGatedFight, PreviewListsTheLaterGroups) {
  const std::vector<sim::SpawnRequest> r = sim::preview(GetParam().level, lessonMap().host);
  // The same three requests for both levels. The "MilitiaCentre" group that SP_mission8ALT_c
  // spawns while deploying is not among them.
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0].spawnId, "titan");
  EXPECT_EQ(r[1].spawnId, "spawn");
  EXPECT_EQ(r[2].spawnId, "spawn1");
  for (const sim::SpawnRequest& s : r) EXPECT_EQ(s.level, -1);
}

// In SP_mission8ALT_b kills 2 and 3 bring a wave each, kill 4 the titan and kill 5 the victory; in
// SP_mission8ALT_c the titan comes at kill 2 and victory at kill 3.
INSTANTIATE_TEST_SUITE_P(
    BothFights, KillGatedFight,
    ::testing::Values(FightCase{"SP_mission8ALT_b", false, {{2, "spawn"}, {3, "spawn1"}}, 4, 5},
                      FightCase{"SP_mission8ALT_c", true, {}, 2, 3}),
    [](const auto& info) { return std::string(info.param.level); });

}  // namespace
}  // namespace bs::testing::tutorials
