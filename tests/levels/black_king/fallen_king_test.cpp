// The Fallen King finale and the standalone boss battle, each on its main path from deploy to the
// victory, and the rules that decide them otherwise.
#include <gtest/gtest.h>

#include <memory>

#include "tests/levels/black_king/black_king_support.hpp"

namespace bs {
namespace {

using ::bs::testing::ContainsInOrder;
using ::bs::testing::group;
using ::bs::testing::LacksLine;
using namespace black_king_test;

const std::string kKing = "talkingheads/full/fallenking";
// Builds the text of one logged dialog call, quotes and the space after the comma included,
// because the expected lines are compared with the log as text. ShowDialog without the suffix is a
// different line: the retreat order in the chain test below uses that form and is therefore
// spelled out there.
std::string eternal(const std::string& portrait, const std::string& key) {
  return "ShowDialogEternal(\"" + portrait + "\", \"" + key + "\")";
}
std::string kingLine(const std::string& key) { return eternal(kKing, key); }
std::string guardLine(const std::string& key) { return eternal("talkingheads/full/guard", key); }

sim::BattleOptions kingMap() {
  sim::BattleOptions o = castle(15);
  // Twenty army units cover the counts used here: the longest run kills 6 + 3 + 2 + 1 = 12 of them
  // and then still needs a living one to send into a circle. With fewer than 13, front() would be
  // asked for a unit that is not there.
  o.host.groups = {group({.name = "army", .units = 20, .type = "Skeleton"}),
                   group({.name = "fallenking0", .units = 1, .titan = true}),
                   group({.name = "fallenking", .units = 1, .titan = true})};
  return o;
}

// The finale past Fight, 8.2 s after the intro camera (its HUD unlocks at 8.1 s).
std::unique_ptr<sim::Battle> kingFought(sim::BattleOptions o = kingMap()) {
  auto battle = std::make_unique<sim::Battle>("blackking_campaign3_7", std::move(o));
  sim::Battle& b = *battle;
  b.deploy();
  // These checks are EXPECT and not ASSERT because the function returns a value, and the fatal
  // macros of GoogleTest work only in functions that return void. A failed Fight is therefore
  // reported while the calling test runs on.
  EXPECT_THAT(ops(b), ContainsInOrder(Lines{spawn("army", 13), spawn("fallenking0", 10),
                                            "DisableNecromancer()", "SetFightButtonEnabled(false)",
                                            "SetStandGuardButtonEnabled(false)", "SetWinnable(false)"}));
  b.cameraFinished("CAMERA_INTRO*");
  b.advance(8);
  EXPECT_FALSE(b.fight());
  b.advance(0.2);
  EXPECT_TRUE(b.fight());
  EXPECT_THAT(ops(b),
              ContainsInOrder(Lines{kingLine("TXT_CAMPAIGN_BLACKKING3_7_OPENING"), R"(FrameCamera("camera"))",
                                    "SetBattleTimeoutTime(360, 0)", "DisableAiSpells()",
                                    R"(SetVictoryBarType("WAVES"))", "AddVictoryBarMarker(0.2)",
                                    "AddVictoryBarMarker(1)", "SetVictoryBarFill(0)"}));
  return battle;
}

void killArmy(sim::Battle& b, int n) {
  // front() is asked anew on each pass because a killed unit leaves the list that units() gives.
  // The caller must not ask for more kills than there are living army units, since front() of an
  // empty list is undefined.
  for (int i = 0; i < n; ++i) b.kill(b.units("army").front());
}

// Deaths drive the scenes, and the counts add up over the whole test: 6 army units start the first
// scene and 3 more the second, whose removal of the first form is the 10th death; 2 + 1 more reach
// the 13th, which opens the circles. Each scene takes its own mark before the kills, so its checks
// see just the lines logged from there on.
TEST(FallenKing, TheFiveMovementsFromTheFirstScenesToTheVictory) {
  const auto battle = kingFought();
  sim::Battle& b = *battle;
  const std::size_t mark = b.mark();
  killArmy(b, 6);
  const double t6 = b.now();
  b.advance(40);
  // Times are relative to the sixth kill, read before the clock moves. The militia comes 4 s apart
  // at 20.5, 24.5 and 28.5 s; the advance of 40 s runs past 32.5 s, so the count below would catch
  // a fourth group, which an in-order match lets through.
  EXPECT_THAT(
      timedActs(b, mark),
      ContainsInOrder(Lines{
          at(t6, kingLine("TXT_CAMPAIGN_BLACKKING3_7_BKSPELLCAST")), at(t6, R"(FrameCamera("camera1"))"),
          at(t6, "EnableCameraControl(false)"), at(t6, R"(PlayVFX("SpawnRage", "titan"))"),
          at(t6, R"(PlayVFX("SpawnRage", "bottomright"))"), at(t6, "SetVictoryBarFill(0.2)"),
          at(t6 + 7, "HideDialog()"), at(t6 + 7, guardLine("TXT_CAMPAIGN_BLACKKING3_7_GASWARNING")),
          at(t6 + 14, kingLine("TXT_CAMPAIGN_BLACKKING3_7_BKINSULT")),
          at(t6 + 20.5, respawn("rightmilitia", 13)), at(t6 + 21, "ReturnCamera()"),
          at(t6 + 22, guardLine("TXT_CAMPAIGN_BLACKKING3_7_REINFORCEMENTS1")),
          at(t6 + 22, R"(FrameCamera("camera2"))"), at(t6 + 24.5, respawn("rightmilitia", 13)),
          at(t6 + 28.5, respawn("rightmilitia", 13))}));
  EXPECT_EQ(opsStarting(b, respawn("rightmilitia", 13), mark).size(), 3u);

  // The second scene: the first form is removed (a death that counts) and the second comes.
  const std::size_t second = b.mark();
  killArmy(b, 3);
  const double t9 = b.now();
  b.advance(1);
  EXPECT_THAT(timedActs(b, second),
              ContainsInOrder(Lines{at(t9, R"(PlayVFX("PA_SpawnReinforcement", "titan"))"),
                                    at(t9, "SetVictoryBarFill(0.4)"), at(t9 + 1, spawn("fallenking", 15))}));
  EXPECT_TRUE(b.units("fallenking0").empty());
  b.advance(40);
  EXPECT_EQ(opsStarting(b, respawn("leftmilitia", 13), second).size(), 3u);

  // The third scene: two kills more reach the 13th death with the first form's removal.
  const std::size_t third = b.mark();
  killArmy(b, 2);
  EXPECT_THAT(acts(b, third), LacksLine(R"(AddTargetCircle("circleleft"))"));
  killArmy(b, 1);
  EXPECT_THAT(acts(b, third),
              ContainsInOrder(Lines{R"(AddTargetCircle("circleleft"))", R"(AddTargetCircle("circleright"))",
                                    "SetVictoryBarFill(0.6)"}));
  b.enter("left", b.units("army").front());  // a defender takes no circle
  // The two circles count separately: the left one lifts the bar from 0.6 to 0.7, and the right
  // one to 0.8, which also clears the circles. front() and back() are two different units as long
  // as two attackers live.
  b.enter("left", b.attackers().front());
  b.advance(1);
  EXPECT_THAT(acts(b, third),
              ContainsInOrder(Lines{R"(StopVFX("SpawnRage", "bottomleft"))", "SetVictoryBarFill(0.7)"}));
  const std::size_t fourth = b.mark();
  b.enter("right", b.attackers().back());
  b.advance(1);
  const double tc = b.now();
  b.advance(31);
  EXPECT_THAT(
      acts(b, fourth),
      ContainsInOrder(Lines{
          "ClearTargetCircles()", kingLine("TXT_CAMPAIGN_BLACKKING3_7_BKCOMPLETE"), "SetVictoryBarFill(0.8)",
          guardLine("TXT_CAMPAIGN_BLACKKING3_7_SURRENDER"), R"(SetCanGrowAwareness("fallenking", true))",
          kingLine("TXT_CAMPAIGN_BLACKKING3_7_BKTHREAT"), respawn("skeleton", 13), "EnableAiSpells()"}));
  EXPECT_EQ(opsStarting(b, "DisableInvincibility", fourth).size(), 1u);
  (void)tc;

  // The king's death: the skeletons struck down, the closing scene, the victory 36.5 s later.
  const std::size_t closing = b.mark();
  // Without a living skeleton here, the check that the king's death removes them would pass for
  // nothing.
  ASSERT_FALSE(b.units("skeleton").empty());
  b.kill(b.units("fallenking").front());
  const double tk = b.now();
  EXPECT_TRUE(b.units("skeleton").empty());
  // 36.4 s and then 0.2 s more put the victory between 36.4 and 36.6 s after the death. The last
  // step listed for the closing scene falls at 25.5 s, so about 11 s more pass without an outcome.
  b.advance(36.4);
  EXPECT_FALSE(b.outcome());
  EXPECT_THAT(timedActs(b, closing),
              ContainsInOrder(Lines{at(tk, "SetVictoryBarFill(1)"),
                                    at(tk + 0.5, guardLine("TXT_CAMPAIGN_BLACKKING3_7_BKDEATH")),
                                    at(tk + 0.5, R"(FrameCamera("fallenking1"))"),
                                    at(tk + 12.5, R"(PlayVFX("PA_SpawnReinforcement", "titan"))"),
                                    at(tk + 13.5, guardLine("TXT_CAMPAIGN_BLACKKING3_7_BKAWAKEN")),
                                    at(tk + 24.5, R"(PlayVFX("PA_SpawnReinforcement", "titan"))"),
                                    at(tk + 25.5, spawn("FriendlyTitan", -1)),
                                    at(tk + 25.5, kingLine("TXT_CAMPAIGN_BLACKKING3_7_BKRETURN"))}));
  b.advance(0.2);
  ASSERT_TRUE(b.outcome());
  EXPECT_EQ(b.outcome()->reason, "Win");
}

TEST(FallenKing, TheRetreatChainAndThePoisonWallFollowTheUnitsOfTheRightSide) {
  const auto battle = kingFought();
  sim::Battle& b = *battle;
  const std::size_t mark = b.mark();
  const UnitHandle king = b.units("fallenking0").front();
  const UnitHandle soldier = b.attackers().front();
  for (const char* area : {"run", "titan", "retreat"}) b.enter(area, soldier);  // attackers fire none
  b.enter("enter", king);                                                       // a defender fires no "enter"
  EXPECT_TRUE(acts(b, mark).empty());
  // An attacker in "enter" sends the king off to "run", and his own arrival there sends him on to
  // "titan". The entries have to be made in this order for the chain below to come out.
  b.enter("enter", soldier);
  b.enter("run", king);
  b.advance(0.5);
  b.enter("titan", king);
  // The stand-guard lines are taken out and counted on their own, two in number, because their
  // arguments are left open here. The remaining five must match exactly, so one order too many
  // fails as well.
  Lines chain;
  for (std::string& l : acts(b, mark))
    if (!l.starts_with("SetUnitStandGuard(")) chain.push_back(std::move(l));
  EXPECT_EQ(chain,
            (Lines{R"(GiveNamedUnitMoveOrder("fallenking0", "run"))",
                   R"(ShowDialog("talkingheads/full/fallenking", "TXT_CAMPAIGN_BLACKKING3_7_BKRETREAT"))",
                   R"(SetCanGrowAwareness("fallenking0", false))",
                   R"(GiveNamedUnitMoveOrder("fallenking0", "titan"))",
                   R"(SetCanGrowAwareness("fallenking0", false))"}));
  EXPECT_EQ(opsStarting(b, "SetUnitStandGuard(", mark).size(), 2u);

  // The kill area: an attacker standing in "death" dies as soon as it is armed.
  b.enter("death", soldier);
  const std::size_t wall = b.mark();
  // A defender in "retreat" is what arms the area; the soldier's own visit to "retreat" above did
  // not. He dies without moving again, so the arming also strikes units that are already inside.
  b.enter("retreat", b.units("army").front());
  EXPECT_FALSE(soldier.alive());
  b.advance(31);
  EXPECT_EQ(opsStarting(b, R"(CastSpell("PoisonCloud", 5, "poison", 1))", wall).size(),
            3u);  // 0.1, 15.1, 30.1
  EXPECT_THAT(ops(b, wall), ContainsInOrder(Lines{R"(CastSpell("PoisonCloud", 5, "poison", 1))",
                                                  R"(CastSpell("PoisonCloud", 5, "poison1", 1))",
                                                  R"(CastSpell("PoisonCloud", 5, "poison2", 1))"}));
}

// Taking both circles disables the kill area for good, whether a defender reached "retreat" before
// that (the area was armed) or only afterwards (its callback must not arm it again).
TEST(FallenKing, TheKillAreaStaysOffOnceBothCirclesAreTaken) {
  for (bool retreatFirst : {true, false}) {
    SCOPED_TRACE(retreatFirst ? "retreat before the circles" : "retreat after the circles");
    const auto battle = kingFought();
    sim::Battle& b = *battle;
    // This pass first proves that the area was armed by letting it kill a soldier. Without that,
    // the survivor at the end would show nothing about switching it off.
    if (retreatFirst) {
      b.enter("retreat", b.units("army").front());
      const UnitHandle early = b.attackers().front();
      b.enter("death", early);
      EXPECT_FALSE(early.alive());
    }
    killArmy(b, 9);
    b.advance(1);  // the first form's removal is the 10th death
    killArmy(b, 3);
    b.enter("left", b.attackers().front());
    b.enter("right", b.attackers().back());
    b.advance(1);
    ASSERT_EQ(opsStarting(b, "ClearTargetCircles()").size(), 1u);
    if (!retreatFirst) b.enter("retreat", b.units("army").front());
    b.advance(2);
    const UnitHandle soldier = b.attackers().front();
    b.enter("death", soldier);
    EXPECT_TRUE(soldier.alive());
  }
}

TEST(FallenKing, ClearingTheFieldDoesNotWinAndTheClockLosesAtSixMinutes) {
  const auto battle = kingFought();
  sim::Battle& b = *battle;
  // Read right after Fight succeeded, because the 360 s of SetBattleTimeoutTime run from there and
  // not from deploy: the 8.2 s before Fight are not part of them.
  const double fight = b.now();
  killDefenders(b, 1000);
  EXPECT_TRUE(b.defenders().empty());
  EXPECT_FALSE(b.outcome());
  b.runUntil(fight + 359.9);
  EXPECT_FALSE(b.outcome());
  b.runUntil(fight + 360.1);
  ASSERT_TRUE(b.outcome());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Defeat);
}

// ---------------------------------------------------------------- boss_1

TEST(Boss1, DeployMarksTheBossLightsTheStonesAndUnlocksAtTwelveAndAHalf) {
  sim::Battle b("boss_1", castle(25));
  b.deploy();
  EXPECT_THAT(ops(b),
              ContainsInOrder(Lines{"SetAutoOrdersButtonEnabled(false)", "SetFightButtonEnabled(false)",
                                    "SetMultipleUnitSelectionButtonEnabled(false)", spawn("start", 7),
                                    spawn("Leader", 14), R"(PlayVFX("ElderStone_EnergyProp", "stone"))",
                                    R"(PlayVFX("ElderStone_EnergyPropStones", "stone1"))",
                                    R"(PlayVFX("ElderStone_EnergyPropStones", "stone10"))"}));
  EXPECT_EQ(opsStarting(b, "IntroCamFrameUnit").size(), 3u);
  EXPECT_EQ(opsStarting(b, "EnableInvincibility").size(), 3u);
  b.cameraFinished("CAMERA_INTRO*");
  EXPECT_THAT(ops(b), ContainsInOrder(Lines{R"(FrameCamera("camRediruzu"))", line("TXT_BOSS1_1"),
                                            R"(ShowDialog("talkingheads/full/rediruzu", "TXT_BOSS1_2"))",
                                            "EnableCameraControl(false)"}));
  // No time passes between deploy and the camera event, so the 12.5 s count the same from either.
  // The next test skips that event and can still start the fight at 12.5 s.
  b.advance(12.4);
  EXPECT_FALSE(b.fight());
  b.advance(0.1);
  EXPECT_TRUE(b.fight());
  EXPECT_EQ(opsStarting(b, "AddAssassinationTarget").size(), 6u);  // three at deploy, three on the new units
}

TEST(Boss1, SkeletonsRiseInTurnUntilSeventyFourSecondsAndTheRetreatWins) {
  sim::Battle b("boss_1", castle(25));
  b.deploy();
  b.advance(12.5);
  ASSERT_TRUE(b.fight());
  const std::size_t mark = b.mark();
  const double t0 = b.now();
  b.enter("retreat", b.attackers().front());  // before the call: nothing
  // The soldier has to leave again: a unit still inside when an area is armed can set it off, and
  // the win at the end is meant to come from the defender.
  b.leave("retreat", b.attackers().front());
  b.advance(53.9);
  EXPECT_FALSE(b.outcome());
  const Lines expected = {respawn("skeleton1", 7), spawn("start2", 7),      respawn("skeleton2", 7),
                          respawn("skeleton3", 7), respawn("skeleton4", 7), respawn("skeleton1", 7),
                          respawn("skeleton2", 7)};
  EXPECT_EQ(opsStarting(b, "SpawnUnitsInternal", mark), expected);
  // This brings the clock to 93.9 s after Fight. Three more groups have come since the list above,
  // the last expected one at 74 s, so a further group between then and 93.9 s would spoil the
  // count of 10.
  b.advance(40);
  EXPECT_THAT(
      timedActs(b, mark),
      ContainsInOrder(Lines{at(t0 + 8, R"(PlayVFX("PA_SpawnReinforcement", "impact2"))"),
                            at(t0 + 10, respawn("skeleton1", 7)), at(t0 + 54, line("TXT_BOSS1_3")),
                            at(t0 + 54, R"(AddTargetCircle("retreatcircle"))"),
                            at(t0 + 54, R"(FrameCamera("cam_retreat"))"), at(t0 + 57, "ReturnCamera()"),
                            at(t0 + 74, respawn("skeleton1", 7)), at(t0 + 86, line("TXT_BOSS1_3"))}));
  EXPECT_EQ(opsStarting(b, "SpawnUnitsInternal", mark).size(), 10u);  // nine skeleton groups and "start2"
  EXPECT_FALSE(b.outcome());
  b.enter("retreat", b.defenders().front());  // any side wins it
  b.advance(4.9);
  EXPECT_FALSE(b.outcome());
  b.advance(0.2);
  ASSERT_TRUE(b.outcome());
  EXPECT_EQ(b.outcome()->reason, "Win");
}

}  // namespace
}  // namespace bs
