// The chapter 2 battles on their shared skeleton: the level table, the loss count, the Fight button
// held until the intro's last line, and the stand-ground lesson and titan release of the one-offs.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/call_readers.hpp"

namespace bs {
namespace {

using ::bs::testing::ContainsInOrder;
using ::bs::testing::LacksLine;
using testing::calls::Lines;
using testing::calls::ops;

// Plays the chapter 2 battles in the simulator and checks the host calls and outcomes their
// scripts produce. Two tables feed the parameterised suites: kSkeleton covers enemy level, the
// locked Fight button and the player's losses, and kClosings covers the timing of the end. The
// single tests after them cover what one level does alone. A battle has to go through deploy(),
// the end of the camera intro and enough time for the intro lines before fight() is accepted.
// Events then follow, and the calls logged since a mark are matched in order.
struct SkeletonCase {
  const char* level;
  int lossAt;  // 0: no count of the player's losses
};

// A row with 3 expects defeat from the third loss, with the battle still open after losses one and
// two. campaign2_1 has 0 and must stay open after all five losses the test inflicts.
const SkeletonCase kSkeleton[] = {{"campaign2_1", 0},  {"campaign2_1_a", 4}, {"campaign2_1_a_variant", 4},
                                  {"campaign2_2", 3},  {"campaign2_2_a", 4}, {"campaign2_3", 3},
                                  {"campaign2_3_a", 4}};

class Chapter2Skeleton : public ::testing::TestWithParam<SkeletonCase> {};

TEST_P(Chapter2Skeleton, EnemyLevelFollowsTheCastleLevelWithTwoAndThreeAtZero) {
  // Castle levels 2 and 3 give enemy level 0, while 1, 4 and 25 give 1, so the dip has a checked
  // value on both sides. The first pair names the type; the other braces are converted to it.
  for (auto [castle, army] : {std::pair{1, 1}, {2, 0}, {3, 0}, {4, 1}, {25, 1}}) {
    sim::SimSettings s;
    s.castleLevel = castle;
    for (const sim::SpawnRequest& r : sim::preview(GetParam().level, s))
      EXPECT_EQ(r.level, army) << r.spawnId << " at castle level " << castle;
  }
}

TEST_P(Chapter2Skeleton, FightWaitsForTheIntroAndOwnLossesLose) {
  sim::Battle b(GetParam().level);
  b.deploy();
  EXPECT_THAT(ops(b), ContainsInOrder(Lines{"SetWinnable(false)", "SetFightButtonEnabled(false)",
                                            "SetAlliedPlayers(3, 0)"}));
  // Refused because the script switched the button off at deploy and switches it on again at the
  // end of its intro.
  EXPECT_FALSE(b.fight());
  b.cameraFinished("CAMERA_INTRO*");
  // One wait for all seven levels, long enough for the longest of their intros.
  b.advance(30);
  ASSERT_TRUE(b.fight());
  EXPECT_THAT(ops(b), ContainsInOrder(Lines{"SetBattleTimeoutTime(150, 0)",
                                            "SetMultipleUnitSelectionButtonEnabled(false)",
                                            "SetVictoryBarEnabled(false)"}));
  const int lossAt = GetParam().lossAt;
  // Taken once before the killing starts, so army[i] keeps naming the same unit while the living
  // attackers grow fewer. The loop needs at least five of them.
  const std::vector<UnitHandle> army = b.attackers();
  for (int i = 0; i < 5; ++i) {
    b.kill(army[i]);
    // With lossAt 4 this checks losses 1 to 3; with 0 it is never true, and the check after the
    // loop decides. The killing goes on to five in either case.
    if (i + 1 < lossAt) {
      EXPECT_FALSE(b.outcome()) << "after loss " << i + 1;
    }
  }
  if (lossAt) {
    ASSERT_TRUE(b.outcome());
    EXPECT_EQ(b.outcome()->reason, "Lose");
  } else {
    EXPECT_FALSE(b.outcome());
  }
}

// The level name becomes the test's name, which must be unique within the suite, so a level may
// have one row here.
INSTANTIATE_TEST_SUITE_P(Levels, Chapter2Skeleton, ::testing::ValuesIn(kSkeleton),
                         [](const auto& info) { return std::string(info.param.level); });

// The closing of each battle: the line (and framing) its kill thresholds bring, and the moment after the
// deciding death at which the battle becomes winnable.
struct ClosingCase {
  const char* level;
  // Deaths are counted from 1, starting at Fight.
  int closingAt;         // the death that brings the closing line or framing
  // The first entry has a second use: it is the call that must still be absent just before the
  // delay is over.
  Lines closing;         // what follows that death, within its delay
  // 0 means the calls come in the same moment as the death, so there is no earlier moment to
  // check.
  double closingDelay;   // seconds from that death to the closing calls
  int winnableAt;        // the death that schedules the battle's winnable step
  // Counts from the winnableAt death, which can be a later one than closingAt. In campaign2_1_a
  // the closing comes 3 s after the fourth death, and the battle is winnable 6 s after the fifth.
  double winnableAfter;  // seconds from that death to SetWinnable(true)
};

// Where both deaths are the same, the closing delay must be shorter than the winnable one, because
// the test runs to the closing first and cannot go back in time. campaign2_1_a_variant has a
// framing but no spoken line.
const ClosingCase kClosings[] = {
    {"campaign2_1",
     4,
     {R"(ShowDialog("talkingheads/full/Kobar", "TXT_CAMPAIGN2_1_4"))", R"(FrameCamera("camera"))",
      "EnableCameraControl(false)"},
     0.1,
     4,
     6},
    {"campaign2_1_a",
     4,
     {R"(ShowDialog("talkingheads/full/Kobar", "TXT_CAMPAIGN2_1_4"))", R"(FrameCamera("camera"))",
      "EnableCameraControl(false)"},
     3,
     5,
     6},
    {"campaign2_1_a_variant", 3, {R"(FrameCamera("camera"))", "EnableCameraControl(false)"}, 3, 4, 5},
    {"campaign2_2", 4, {R"(ShowDialogEternal("talkingheads/full/Kobar", "TXT_CAMPAIGN2_2_8"))"}, 0, 4, 8},
    {"campaign2_2_a", 4, {R"(ShowDialogEternal("talkingheads/full/Kobar", "TXT_CAMPAIGN2_2_8"))"}, 0, 4, 8},
    {"campaign2_3", 6, {R"(ShowDialog("talkingheads/full/Kobar", "TXT_CAMPAIGN2_3_4"))"}, 0, 6, 6},
    {"campaign2_3_a", 3, {R"(ShowDialog("talkingheads/full/Kobar", "TXT_CAMPAIGN2_3_4"))"}, 0, 3, 7},
};

class Chapter2Closing : public ::testing::TestWithParam<ClosingCase> {};

TEST_P(Chapter2Closing, TheClosingComesAtItsDeathAndTheBattleIsWinnableAfterItsDelay) {
  const ClosingCase& c = GetParam();
  // Groups of four leave enemies standing even after six deaths, which the last check of this test
  // relies on.
  sim::Battle b(c.level, testing::calls::groupsOf(4));
  b.deploy();
  b.cameraFinished("CAMERA_INTRO*");
  b.advance(30);
  ASSERT_TRUE(b.fight());
  // Two marks are kept: `start` proves that nothing since Fight has made the battle winnable too
  // early, while the inner `mark` ties the expected calls to the current death.
  const std::size_t start = b.mark();
  for (int i = 1; i <= std::max(c.closingAt, c.winnableAt); ++i) {
    const std::size_t mark = b.mark();
    b.kill(b.defenders().front());
    // Both checks run to absolute times from this moment, so the time spent on the closing is not
    // added to the winnable delay.
    const double killedAt = b.now();
    if (i == c.closingAt) {
      if (c.closingDelay > 0) {
        // Looks 0.05 s before the call is due and then at the due time, which pins the delay from
        // both sides. For campaign2_1 that is 0.05 s and 0.1 s after the death.
        b.runUntil(killedAt + c.closingDelay - 0.05);
        EXPECT_THAT(ops(b, mark), LacksLine(c.closing.front()));
      }
      b.runUntil(killedAt + c.closingDelay);
      EXPECT_THAT(ops(b, mark), ContainsInOrder(c.closing));
    }
    if (i == c.winnableAt) {
      b.runUntil(killedAt + c.winnableAfter - 0.05);
      EXPECT_THAT(ops(b, start), LacksLine("SetWinnable(true)"));
      b.runUntil(killedAt + c.winnableAfter);
      EXPECT_THAT(ops(b, mark), ContainsInOrder(Lines{"HideDialog()", "SetWinnable(true)"}));
    }
    b.advance(2);  // the back row of campaign2_3 comes a second after its third death
  }
  EXPECT_FALSE(b.outcome());  // enemies are left: winnable, not won
}

INSTANTIATE_TEST_SUITE_P(Levels, Chapter2Closing, ::testing::ValuesIn(kClosings),
                         [](const auto& info) { return std::string(info.param.level); });

TEST(Campaign2_3a, WinnableWithNoEnemyLeftWinsAtOnce) {
  sim::BattleOptions o;
  // Three enemies in the one group given here, so the third death, which starts the winnable
  // delay, also empties the field.
  o.host.groups = {{.name = "frontrow", .side = 1, .units = {{"F", 3}}, .titan = false, .area = ""}};
  sim::Battle b("campaign2_3_a", o);
  b.deploy();
  b.cameraFinished("CAMERA_INTRO*");
  b.advance(10);
  ASSERT_TRUE(b.fight());
  for (int i = 0; i < 3; ++i) b.kill(b.defenders().front());
  // The delay for this level is 7 s: at 6.9 s the battle is still open, and the last 0.1 s ends it
  // without another kill.
  b.advance(6.9);
  EXPECT_FALSE(b.outcome());
  b.advance(0.1);
  ASSERT_TRUE(b.outcome());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Victory);
}

// Puts one titan on the player's side under the name the levels look for. The expected calls below
// know it as unit#1.
sim::BattleOptions withTitan() {
  sim::BattleOptions o;
  o.host.groups = {
      {.name = "PlayerTitan[START]", .side = 0, .units = {{"Titan", 1}}, .titan = true, .area = ""}};
  return o;
}

TEST(Campaign2_2, TheArrowShowsAtThreeSelectionsAndStandGroundOrdersSendTheCharges) {
  sim::Battle b("campaign2_2", withTitan());
  b.deploy();
  // Side 3 is allied with the player first and the titan is moved and handed over afterwards, so
  // it waits as an ally outside the player's control.
  EXPECT_THAT(ops(b), ContainsInOrder(Lines{"SetAlliedPlayers(3, 0)", R"(TeleportUnit(unit#1, "titan"))",
                                            "SwitchSide(unit#1, 3)"}));
  b.cameraFinished("CAMERA_INTRO*");
  b.advance(30);
  ASSERT_TRUE(b.fight());
  const UnitHandle mine = b.attackers().front();
  std::size_t mark = b.mark();
  // Four selections, three arrows: the fourth must not show another. The arrow also has to be
  // hidden again after it was shown.
  for (int i = 0; i < 4; ++i) b.select(mine);
  EXPECT_EQ(testing::calls::opsStarting(b, "ShowUIGuideArrow", mark).size(), 3u);
  EXPECT_THAT(ops(b, mark), ContainsInOrder(Lines{R"(ShowUIGuideArrow("StandGuardBtn"))",
                                                  R"(HideUIGuideArrow("StandGuardBtn"))"}));
  mark = b.mark();
  // Forty seconds without a stand-ground order must send nobody. This shows that the charges below
  // come from the order and not from the clock.
  b.advance(40);
  EXPECT_TRUE(testing::calls::opsStarting(b, "GiveNamedUnitMoveOrder", mark).empty());
  b.order(mine, "STAND_GROUND");
  b.advance(36);
  EXPECT_EQ(
      testing::calls::opsStarting(b, "GiveNamedUnitMoveOrder", mark),
      (Lines{
          R"(GiveNamedUnitMoveOrder("wave1l", "chargel"))", R"(GiveNamedUnitMoveOrder("wave1r", "charger"))",
          R"(GiveNamedUnitMoveOrder("wave2l", "charge"))", R"(GiveNamedUnitMoveOrder("wave2r", "charge"))"}));
}

TEST(Campaign2_2, TheFirstFourEntriesAreHeldAndTheFirstEndsTheArrowLesson) {
  sim::BattleOptions o;
  // Six soldiers, so that five can enter the area, one more than the script holds.
  o.host.army = {{"Soldier", 6}};
  sim::Battle b("campaign2_2", o);
  b.deploy();
  b.cameraFinished("CAMERA_INTRO*");
  b.advance(30);
  ASSERT_TRUE(b.fight());
  const std::vector<UnitHandle> army = b.attackers();
  const std::size_t mark = b.mark();
  b.enter("standground", b.units("start").front());  // an enemy neither counts nor is held
  // All five enter, but the expected list stops at four. Being compared whole, it also rejects a
  // fifth SetUnitStandGuard and a call for the enemy.
  for (int i = 0; i < 5; ++i) b.enter("standground", army[i]);
  Lines held;
  for (int i = 0; i < 4; ++i)
    held.push_back("SetUnitStandGuard(" + sim::traceValue(Value(army[i])) + ", true)");
  EXPECT_EQ(testing::calls::opsStarting(b, "SetUnitStandGuard", mark), held);
  // The lesson is done: a selection now switches the button on and removes the arrow.
  const std::size_t selected = b.mark();
  b.select(army[0]);
  EXPECT_THAT(ops(b, selected),
              ContainsInOrder(Lines{"CloseTutorialMovie()", "SetStandGuardButtonEnabled(true)",
                                    R"(HideUIGuideArrow("StandGuardBtn"))"}));
  EXPECT_THAT(ops(b, selected), LacksLine(R"(ShowUIGuideArrow("StandGuardBtn"))"));
}

TEST(Campaign2_2, AWarningAreaArmedWhileAnEnemyStandsInItSpeaksAtOnce) {
  sim::Battle b("campaign2_2");
  b.deploy();
  b.cameraFinished("CAMERA_INTRO*");
  b.advance(30);
  ASSERT_TRUE(b.fight());
  const UnitHandle enemy = b.units("wave1l").front();
  const std::size_t mark = b.mark();
  b.enter("prepare1", enemy);                 // before the area is armed: only counted
  b.enter("prepare", b.attackers().front());  // the player's units do not trigger the warnings
  EXPECT_THAT(ops(b, mark), LacksLine(R"(ShowDialog("talkingheads/full/Kobar", "TXT_CAMPAIGN2_2_5"))"));
  b.enter("prepare", enemy);
  b.advance(5);
  EXPECT_THAT(ops(b, mark),
              ContainsInOrder(Lines{R"(ShowDialog("talkingheads/full/Kobar", "TXT_CAMPAIGN2_2_5"))",
                                    R"(ShowDialog("talkingheads/full/Kobar", "TXT_CAMPAIGN2_2_6"))"}));
}

TEST(Campaign2_2, IntroLinesChainAndAreLogged) {
  sim::Battle b("campaign2_2");
  b.deploy();
  b.cameraFinished("CAMERA_INTRO*");
  // Long enough for all three lines. The next line starts after the former is hidden and its
  // finish is logged with ScriptPrint, and Fight is unlocked at the end of the chain.
  b.advance(22);
  EXPECT_THAT(ops(b),
              ContainsInOrder(Lines{"DisableUserTitan()",
                                    R"(ShowDialogEternal("talkingheads/full/Kobar", "TXT_CAMPAIGN2_2_1"))",
                                    R"(FrameCamera("titancamera"))", "EnableCameraControl(false)",
                                    "HideDialog()", R"(ScriptPrint("onTalkingHeadFinish TXT_CAMPAIGN2_2_1"))",
                                    R"(ShowDialogEternal("talkingheads/full/Kobar", "TXT_CAMPAIGN2_2_2"))",
                                    R"(ShowDialogEternal("talkingheads/full/Kobar", "TXT_CAMPAIGN2_2_3"))",
                                    R"(FrameCamera("camera1"))", "SetFightButtonEnabled(true)"}));
}

TEST(Campaign2_2a, WithAPlayerAtTheZoneTheSecondWaveIsHeldThenCharged) {
  // The same two deaths are played in a fresh battle each time; the one difference is whether a
  // player's unit has entered "standground".
  for (bool atZone : {false, true}) {
    sim::Battle b("campaign2_2_a");
    b.deploy();
    b.cameraFinished("CAMERA_INTRO*");
    b.advance(10);
    ASSERT_TRUE(b.fight());
    // Without this second the first wave's move orders would fall behind the mark and spoil the
    // exact list in the other branch.
    b.advance(1);  // past the first wave's charge
    if (atZone) b.enter("standground", b.attackers().front());
    const std::size_t mark = b.mark();
    b.kill(b.units("start").front());
    b.kill(b.units("start").front());
    b.advance(4);
    const Lines seen = ops(b, mark);
    if (atZone) {
      EXPECT_THAT(seen, ContainsInOrder(Lines{R"(SetCanGrowAwareness("wave2l", false))",
                                              R"(GiveNamedUnitMoveOrder("wave2l", "charge"))",
                                              R"(SetCanGrowAwareness("wave2r", false))",
                                              R"(GiveNamedUnitMoveOrder("wave2r", "charge"))"}));
    } else {
      // With nobody at the zone, both second-wave groups get their charge order twice and their
      // awareness is left alone.
      EXPECT_EQ(testing::calls::opsStarting(b, "GiveNamedUnitMoveOrder", mark),
                (Lines{R"(GiveNamedUnitMoveOrder("wave2l", "charge"))",
                       R"(GiveNamedUnitMoveOrder("wave2l", "charge"))",
                       R"(GiveNamedUnitMoveOrder("wave2r", "charge"))",
                       R"(GiveNamedUnitMoveOrder("wave2r", "charge"))"}));
      EXPECT_THAT(seen, LacksLine(R"(SetCanGrowAwareness("wave2l", false))"));
    }
  }
}

TEST(Campaign2_3, TheBackRowArrivesAndTheTitanReturnsAtTheThirdDeath) {
  sim::Battle b("campaign2_3", withTitan());
  b.deploy();
  b.cameraFinished("CAMERA_INTRO*");
  b.advance(14);
  ASSERT_TRUE(b.fight());
  const std::size_t mark = b.mark();
  // The third front-row death is the trigger. The two seconds after it cover the back row, which
  // follows its effects by one second.
  for (int i = 0; i < 3; ++i) b.kill(b.units("frontrow").front());
  b.advance(2);
  EXPECT_THAT(
      ops(b, mark),
      ContainsInOrder(Lines{
          R"(ShowDialog("talkingheads/full/Kobar", "TXT_CAMPAIGN2_3_3"))",
          R"(PlayVFX("PA_SpawnReinforcement", "enter1"))", R"(PlayVFX("PA_SpawnReinforcement", "enter3"))",
          R"(SpawnUnitsInternal("backrow", false, 1, 0, true))", R"(SetCanGrowAwareness("backrow", false))",
          "EnableUserTitan()", R"(ShowDialog("talkingheads/full/Kobar", "TXT_CAMPAIGN2_3_6"))"}));
  // Searched separately because neither the titan's handle nor the place of the call among the
  // others matters, just that a unit goes back to side 0.
  bool switched = false;
  for (const std::string& l : ops(b, mark)) switched |= l.starts_with("SwitchSide(") && l.ends_with(", 0)");
  EXPECT_TRUE(switched);
}

TEST(Campaign2_1, TheArchersFallBackAtTheFirstDeath) {
  sim::Battle b("campaign2_1_a");
  b.deploy();
  b.cameraFinished("CAMERA_INTRO*");
  b.advance(8);
  ASSERT_TRUE(b.fight());
  const std::size_t mark = b.mark();
  b.kill(b.units("spawn").front());
  // Two seconds cover the whole retreat: both groups get their move order, have their awareness
  // switched off and get it back.
  b.advance(2);
  EXPECT_THAT(ops(b, mark), ContainsInOrder(Lines{R"(GiveNamedUnitMoveOrder("extraarchers", "move"))",
                                                  R"(GiveNamedUnitMoveOrder("extraarchers1", "move1"))",
                                                  R"(SetCanGrowAwareness("extraarchers", false))",
                                                  R"(SetCanGrowAwareness("extraarchers1", false))",
                                                  R"(SetCanGrowAwareness("extraarchers", true))",
                                                  R"(SetCanGrowAwareness("extraarchers1", true))"}));
}

}  // namespace
}  // namespace bs
