// The chapter 2 battles on their shared skeleton: the level table, the loss count, the Fight button
// held until the intro's last line, and the stand-ground lesson and titan release of the one-offs.
#include <gtest/gtest.h>

#include "tests/levels/campaign/campaign_support.hpp"

namespace bs {
namespace {

using ::bs::testing::ContainsInOrder;
using ::bs::testing::LacksLine;
using campaign_test::Lines;
using campaign_test::ops;

struct SkeletonCase {
  const char* level;
  int lossAt;  // 0: no count of the player's losses
};

const SkeletonCase kSkeleton[] = {{"campaign2_1", 0},  {"campaign2_1_a", 4}, {"campaign2_1_a_variant", 4},
                                  {"campaign2_2", 3},  {"campaign2_2_a", 4}, {"campaign2_3", 3},
                                  {"campaign2_3_a", 4}};

class Chapter2Skeleton : public ::testing::TestWithParam<SkeletonCase> {};

TEST_P(Chapter2Skeleton, EnemyLevelFollowsTheCastleLevelWithTwoAndThreeAtZero) {
  // At least one element has to spell out std::pair, because the loop can't deduce its list type
  // from bare braces alone. Levels 1 and 4 sit on either side of the two that give 0, and 25
  // samples a much higher one.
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
  EXPECT_FALSE(b.fight());
  b.cameraFinished("CAMERA_INTRO*");
  // One wait serves all the levels in the table, so it has to outlast the longest intro.
  // campaign2_2, for one, enables the button within 22 s of the camera's end.
  b.advance(30);
  ASSERT_TRUE(b.fight());
  EXPECT_THAT(ops(b), ContainsInOrder(Lines{"SetBattleTimeoutTime(150, 0)",
                                            "SetMultipleUnitSelectionButtonEnabled(false)",
                                            "SetVictoryBarEnabled(false)"}));
  const int lossAt = GetParam().lossAt;
  // Taken once, before the first death, so the indices below stay fixed while units die. The loop
  // reads five entries unchecked, so each level has to field at least five attackers.
  const std::vector<UnitHandle> army = b.attackers();
  for (int i = 0; i < 5; ++i) {
    b.kill(army[i]);
    // With lossAt 3 the check runs after deaths 1 and 2 and is skipped from the third on. With 0
    // it never runs, and the last branch then covers all five deaths at once.
    if (i + 1 < lossAt) {
      EXPECT_FALSE(b.outcome()) << "after loss " << i + 1;
    }
  }
  if (lossAt) {
    // Has to be an ASSERT, since the next line dereferences the outcome.
    ASSERT_TRUE(b.outcome());
    EXPECT_EQ(b.outcome()->reason, "Lose");
  } else {
    EXPECT_FALSE(b.outcome());
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, Chapter2Skeleton, ::testing::ValuesIn(kSkeleton),
                         [](const auto& info) { return std::string(info.param.level); });

sim::BattleOptions withTitan() {
  sim::BattleOptions o;
  // Designated initializers must follow the order in which the members are declared, so a further
  // field goes in its declared place. Side 0 is the one the campaign2_3 test below expects a unit
  // to be switched to.
  o.host.groups = {
      {.name = "PlayerTitan[START]", .side = 0, .units = {{"Titan", 1}}, .titan = true, .area = ""}};
  return o;
}

TEST(Campaign2_2, TheArrowShowsAtThreeSelectionsAndStandGroundOrdersSendTheCharges) {
  sim::Battle b("campaign2_2", withTitan());
  b.deploy();
  EXPECT_THAT(ops(b), ContainsInOrder(Lines{"SetAlliedPlayers(3, 0)", R"(TeleportUnit(unit#1, "titan"))",
                                            "SwitchSide(unit#1, 3)"}));
  b.cameraFinished("CAMERA_INTRO*");
  b.advance(30);
  ASSERT_TRUE(b.fight());
  const UnitHandle mine = b.attackers().front();
  std::size_t mark = b.mark();
  // One selection more than the arrow is shown for: the fourth must add nothing, which the exact
  // count of 3 checks.
  for (int i = 0; i < 4; ++i) b.select(mine);
  EXPECT_EQ(campaign_test::opsStarting(b, "ShowUIGuideArrow", mark).size(), 3u);
  EXPECT_THAT(ops(b, mark), ContainsInOrder(Lines{R"(ShowUIGuideArrow("StandGuardBtn"))",
                                                  R"(HideUIGuideArrow("StandGuardBtn"))"}));
  // The mark is moved here and then left in place. The check after the order reads from this same
  // point, so it covers the 40 s of waiting too, and the charges are tied to the order rather than
  // to time alone.
  mark = b.mark();
  b.advance(40);
  EXPECT_TRUE(campaign_test::opsStarting(b, "GiveNamedUnitMoveOrder", mark).empty());
  b.order(mine, "STAND_GROUND");
  b.advance(36);
  // The whole list is compared, so a repeated or extra order fails as well as a missing one. The
  // parentheses around Lines keep the commas in its braces from splitting the macro's arguments.
  EXPECT_EQ(
      campaign_test::opsStarting(b, "GiveNamedUnitMoveOrder", mark),
      (Lines{
          R"(GiveNamedUnitMoveOrder("wave1l", "chargel"))", R"(GiveNamedUnitMoveOrder("wave1r", "charger"))",
          R"(GiveNamedUnitMoveOrder("wave2l", "charge"))", R"(GiveNamedUnitMoveOrder("wave2r", "charge"))"}));
}

TEST(Campaign2_2, IntroLinesChainAndAreLogged) {
  sim::Battle b("campaign2_2");
  b.deploy();
  b.cameraFinished("CAMERA_INTRO*");
  b.advance(22);
  // No mark is passed, so the search takes in the deploy lines too. A hide and a log line have to
  // come between the first and second dialogs, and the button is enabled after the third.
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
  // A fresh battle per pass keeps the two branches apart; what differs between them is the entry
  // into the zone.
  for (bool atZone : {false, true}) {
    sim::Battle b("campaign2_2_a");
    b.deploy();
    b.cameraFinished("CAMERA_INTRO*");
    b.advance(10);
    ASSERT_TRUE(b.fight());
    b.advance(1);  // past the first wave's charge
    if (atZone) b.enter("standground", b.attackers().front());
    const std::size_t mark = b.mark();
    b.kill(b.units("start").front());
    // Asking for the group again gives the next unit, as the front one has just died; a handle
    // kept from before would name the dead one.
    b.kill(b.units("start").front());
    b.advance(4);
    const Lines seen = ops(b, mark);
    if (atZone) {
      EXPECT_THAT(seen, ContainsInOrder(Lines{R"(SetCanGrowAwareness("wave2l", false))",
                                              R"(GiveNamedUnitMoveOrder("wave2l", "charge"))",
                                              R"(SetCanGrowAwareness("wave2r", false))",
                                              R"(GiveNamedUnitMoveOrder("wave2r", "charge"))"}));
    } else {
      // Without the zone each group gets its charge twice, all within 4 s of the deaths, and the
      // full comparison rejects a third. No hold may appear for the left group.
      EXPECT_EQ(campaign_test::opsStarting(b, "GiveNamedUnitMoveOrder", mark),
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
  for (int i = 0; i < 3; ++i) b.kill(b.units("frontrow").front());
  b.advance(2);
  EXPECT_THAT(
      ops(b, mark),
      ContainsInOrder(Lines{
          R"(ShowDialog("talkingheads/full/Kobar", "TXT_CAMPAIGN2_3_3"))",
          R"(PlayVFX("PA_SpawnReinforcement", "enter1"))", R"(PlayVFX("PA_SpawnReinforcement", "enter3"))",
          R"(SpawnUnitsInternal("backrow", false, 1, 0, true))", R"(SetCanGrowAwareness("backrow", false))",
          "EnableUserTitan()", R"(ShowDialog("talkingheads/full/Kobar", "TXT_CAMPAIGN2_3_6"))"}));
  bool switched = false;
  // The handle is left open: the line may name any unit as long as the new side is 0, so just its
  // two ends are compared.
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
  // One death is enough for both archer groups. Their awareness is turned off after the move
  // orders and then on again, all within the 2 s that follow.
  b.kill(b.units("spawn").front());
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
