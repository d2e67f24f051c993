// The road, portal and rescue prototypes: the march loop and the final wave 7 s into the battle,
// the straggler ambushes polled every 5 s, and the prisoner rescue with its titan and its clock.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sim/trace.hpp"
#include "tests/levels/prototypes/prototypes_support.hpp"

namespace bs::testing::prototypes {
namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using S = std::vector<std::string>;

// ---- Void_1 ----------------------------------------------------------------------------------------

sim::BattleOptions portalField() {
  // The groups hold 24 units, enough for the twenty deaths that win. "Militia5" alone can give the
  // nineteen that must not.
  sim::BattleOptions o =
      onMap({group({.name = "Militia1", .units = 2}), group({.name = "Militia4", .units = 1}),
             group({.name = "Militia5", .units = 20}), group({.name = "Stragglers[START]", .units = 1})});
  // The run's end lies far beyond anything these tests wait for, so it never decides them.
  o.end = 400;
  return o;
}

// Checks the wave by its request: portalField lists no "FinalWave" group, and asking for it must
// still leave no script error.
TEST(Void_1, TheFinalWaveJoinsSevenSecondsIntoTheBattleAndNothingRaisesAnError) {
  sim::Battle b("Void_1", portalField());
  b.deploy();
  // "Stragglers[START]" is on the field yet absent from the spawn calls, which name just the three
  // militia groups.
  EXPECT_THAT(ops(b), ElementsAreArray(S{"QueueVFX(\"PA_SpawnReinforcement\")", spawn("Militia1", 0),
                                         spawn("Militia4", 0), spawn("Militia5", 0)}));
  ASSERT_TRUE(b.fight());
  const double t0 = b.now();
  const std::size_t mark = b.mark();
  // Thirty seconds reach far past the seventh, so a wave that repeated with the march would show
  // up as a second call.
  b.advance(30);
  EXPECT_THAT(timedOps(b, mark, t0, {"SpawnUnitsInternal"}),
              ElementsAreArray(S{"7 SpawnUnitsInternal(\"FinalWave\", false, 0, 0, true)"}));
  EXPECT_THAT(scriptErrorLines(b), IsEmpty());
}

// Counts move orders at three beats of the march, at 1, 8 and 15 s, and removes one group between
// the first two.
TEST(Void_1, TheListedGroupsMarchEverySevenSecondsOncePerLivingUnit) {
  sim::Battle b("Void_1", portalField());
  b.deploy();
  ASSERT_TRUE(b.fight());
  const double t0 = b.now();
  const std::size_t mark = b.mark();
  b.advance(2);
  // Done at 2 s, between the beats at 1 and 8 s, so the group is ordered once while alive and then
  // drops out.
  killN(b, "Militia1", 2);  // a listed group with no living unit is not ordered
  // Brings the battle to 16 s, past the beat at 15 s and short of the one at 22 s.
  b.advance(14);
  S orders = timedOps(b, mark, t0, {"GiveNamedUnitMoveOrder"});
  // Builds the exact text of an order at a given time and counts its copies. One order is given
  // for each living unit, so the count equals the group's strength at that beat.
  const auto at = [&](const std::string& t, const std::string& g) {
    return count(orders, t + " GiveNamedUnitMoveOrder(\"" + g + "\", \"target\")");
  };
  EXPECT_EQ(at("1", "Militia1"), 2);
  EXPECT_EQ(at("1", "Militia4"), 1);
  // Twenty units give twenty identical orders in one beat.
  EXPECT_EQ(at("1", "Militia5"), 20);
  EXPECT_EQ(at("8", "Militia1"), 0);
  EXPECT_EQ(at("8", "Militia4"), 1);
  EXPECT_EQ(at("15", "Militia4"), 1);
  // The stragglers stand on the field the whole time, but their group is not one of those that
  // march.
  for (const std::string& o : orders) EXPECT_EQ(o.find("Stragglers"), std::string::npos) << o;
}

TEST(Void_1, AnEnemyAtThePortalLosesEvenAfterNineteenDeathsWhileTheTwentiethWins) {
  {
    sim::Battle b("Void_1", portalField());
    b.deploy();
    ASSERT_TRUE(b.fight());
    b.enter("lose", attacker(b));  // the player's units cause nothing there
    EXPECT_FALSE(b.outcome().has_value());
    // Nineteen deaths bring the battle to one short of the win, so the loss that follows cannot be
    // put down to too few kills.
    killN(b, "Militia5", 19);
    const std::size_t mark = b.mark();
    b.enter("lose", b.units("Militia5").front());
    ASSERT_TRUE(b.outcome().has_value());
    EXPECT_EQ(b.outcome()->reason, "Lose");
    // The loss is called before the guard's line, and the list is exact, so nothing else may
    // follow an enemy's arrival.
    EXPECT_THAT(ops(b, mark),
                ElementsAreArray(S{"Lose()",
                                   "ShowDialogInPosition(\"talkingheads/full/guard\", \"The enemy "
                                   "has reached the portal! All is lost!\", \"BOTTOM_LEFT\")"}));
  }
  {
    sim::Battle b("Void_1", portalField());
    b.deploy();
    ASSERT_TRUE(b.fight());
    killN(b, "Militia5", 19);
    EXPECT_FALSE(b.outcome().has_value());
    // The twentieth death comes from another group than the first nineteen, which shows that the
    // count runs across groups.
    killOne(b, "Militia4");
    ASSERT_TRUE(b.outcome().has_value());
    EXPECT_EQ(b.outcome()->reason, "Win");
  }
}

// ---- WindingRoad -----------------------------------------------------------------------------------

sim::BattleOptions roadField() {
  sim::BattleOptions o =
      onMap({group({.name = "enemies[START]", .units = 1}), group({.name = "Spawnarea5", .units = 2}),
             group({.name = "Spawnarea7", .units = 2}), group({.name = "Spawnarea14", .units = 2})});
  // The run must outlast the 600 s battle clock, or the clock's defeat could not be seen.
  o.end = 700;
  return o;
}

// Sets up one unit alone, two together and one that leaves again, then lets the polls, 5 s apart,
// judge them. What counts is who stands in an area at the poll, not who has entered it.
TEST(WindingRoad, ALoneUnitAtAPollBringsItsAreasAmbushOnceAndTwoTogetherBringNothing) {
  sim::Battle b("WindingRoad", roadField());
  b.deploy();
  EXPECT_THAT(ops(b), ElementsAreArray(S{"SetWinnable(false)"}));
  b.cameraFinished("CAMERA_INTRO*");
  EXPECT_EQ(callsOf(b, 0, {"ScriptShowMessageBox"}).size(), 1u);
  // The box's title is fixed here; its text is left open.
  EXPECT_THAT(callsOf(b, 0, {"ScriptShowMessageBox"})[0],
              ::testing::StartsWith("ScriptShowMessageBox(\"Objective\", "));
  ASSERT_TRUE(b.fight());
  EXPECT_THAT(callsOf(b, 0, {"AddTargetCircle", "SetBattleTimeoutTime"}),
              ElementsAreArray(S{"AddTargetCircle(\"Area14\")", "AddTargetCircle(\"Area7\")",
                                 "AddTargetCircle(\"Area5\")", "SetBattleTimeoutTime(600, 0)"}));
  // The list is taken once so that the indexes below name five different units, each used in one
  // area.
  const auto army = b.attackers();
  b.enter("Area5", army[0]);  // alone
  b.enter("Area7", army[1]);  // together
  b.enter("Area7", army[2]);
  b.enter("Area14", army[3]);  // crosses between two polls
  b.leave("Area14", army[3]);
  b.enter("Area2", army[4]);  // not an ambush area
  // Reaches the first poll. At that moment "Area5" holds one unit, "Area7" two and "Area14" none,
  // so a single ambush is due.
  b.advance(5);
  EXPECT_THAT(callsOf(b, 0, {"SpawnUnitsInternal"}), ElementsAreArray(S{spawn("Spawnarea5", -1)}));
  b.advance(20);  // still alone there: asked again, brought once
  // Four more polls have passed by now. Two units are the group's full size from roadField, so the
  // repeated requests added no one.
  EXPECT_EQ(b.units("Spawnarea5").size(), 2u);
  EXPECT_TRUE(b.units("Spawnarea7").empty());
  EXPECT_TRUE(b.units("Spawnarea14").empty());
}

// Empties the field first, then stops one second on either side of the clock's end: nothing at 599
// s, defeat at 600 s.
TEST(WindingRoad, KillingEveryEnemyDoesNotWinAndTheClockLosesAt600) {
  sim::Battle b("WindingRoad", roadField());
  b.deploy();
  ASSERT_TRUE(b.fight());
  const double t0 = b.now();
  while (!b.defenders().empty()) b.kill(b.defenders().front());
  b.advance(599);
  EXPECT_FALSE(b.outcome().has_value());
  b.advance(1);
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Defeat);
  // Measured from Fight, because the clock starts with the battle and not with the deploy.
  EXPECT_EQ(b.now() - t0, 600);
}

// ---- WindingRoad2 ----------------------------------------------------------------------------------

sim::BattleOptions rescueField() {
  // The captives form a side of their own, 2, until they are freed. "start1", "Spawn1" and
  // "Spawn2" together hold 6 + 2 + 2 = 10 enemies, just the number of deaths that wins.
  sim::BattleOptions o =
      onMap({group({.name = "start1", .units = 6}),
             group({.name = "captives[START]", .units = 2, .side = 2, .type = "Prisoner"}),
             group({.name = "Spawn4", .units = 2}), group({.name = "Spawn1", .units = 2}),
             group({.name = "Spawn2", .units = 2}), group({.name = "spawn3", .units = 1, .type = "Titan"}),
             group({.name = "start2", .units = 2})});
  // Leaves room for the 360 s clock to run out before the run ends.
  o.end = 500;
  return o;
}
std::string wr2Line() {
  return "ShowDialogInPosition(\"talkingheads/full/guard\", \"TXT_WR2_1\", \"BOTTOM_LEFT\")";
}

TEST(WindingRoad2, DeployLightsTenStonesAndTheButtonsComeBackHalfASecondAfterAnEarlyIntroLine) {
  sim::Battle b("WindingRoad2", rescueField());
  b.deploy();
  // The large effect plays at "stone", before the ten smaller ones at "stone1" to "stone10".
  S stones = {"PlayVFX(\"ElderStone_EnergyProp\", \"stone\")"};
  for (int i = 1; i <= 10; ++i)
    stones.push_back("PlayVFX(\"ElderStone_EnergyPropStones\", \"stone" + std::to_string(i) + "\")");
  // The list is exact and ordered: effects are queued before they are played, and the buttons are
  // locked as the last step.
  EXPECT_THAT(ops(b), ElementsAreArray(
                          cat({{"QueueVFX(\"PA_SpawnReinforcement\")", "QueueVFX(\"ElderStone_EnergyProp\")",
                                "QueueVFX(\"ElderStone_EnergyPropStones\")", "SetWinnable(false)",
                                spawn("start1", 6), "AddTargetCircle(\"Area1\")"},
                               stones,
                               Lines{"SetAutoOrdersButtonEnabled(false)", "SetFightButtonEnabled(false)",
                                     "SetMultipleUnitSelectionButtonEnabled(false)"}})));
  const std::size_t mark = b.mark();
  b.cameraFinished("CAMERA_INTRO*");
  const double t0 = b.now();
  // The line is closed after 1 s, so the buttons are due at 1.5 s. The 6 s after it also cover the
  // camera's return at 5 s.
  b.advance(1);
  b.talkEnd();  // the line closes early
  b.advance(6);
  // The buttons come back twice: half a second after the line closes at 1 s, and again half a
  // second after the camera returns at 5 s. The second time changes nothing for the player but
  // stays in the trace.
  EXPECT_THAT(timedOps(b, mark, t0),
              ElementsAreArray(
                  cat({{"0 " + wr2Line(), "0 FrameCamera(\"camPrisoners\")", "0 EnableCameraControl(false)"},
                       {"1.5 SetAutoOrdersButtonEnabled(true)", "1.5 SetFightButtonEnabled(true)",
                        "1.5 SetMultipleUnitSelectionButtonEnabled(true)", "5 ReturnCamera()",
                        "5.5 SetAutoOrdersButtonEnabled(true)", "5.5 SetFightButtonEnabled(true)",
                        "5.5 SetMultipleUnitSelectionButtonEnabled(true)"}})));
}

TEST(WindingRoad2, TheFirstAttackerAtArea1FreesTheCaptivesUnderSixFireballs) {
  sim::Battle b("WindingRoad2", rescueField());
  b.deploy();
  b.cameraFinished("CAMERA_INTRO*");
  // Six seconds pass the last return of the buttons at 5.5 s; the deploy had locked Fight until
  // then.
  b.advance(6);
  ASSERT_TRUE(b.fight());
  // The handles are kept from before the rescue, so the side checked at the end belongs to the
  // same two units.
  const auto captives = b.units("captives*");
  // Must stop the test on another size, since both elements are indexed below.
  ASSERT_EQ(captives.size(), 2u);
  b.enter("Area1", b.units("start1").front());  // an enemy frees no one
  for (UnitHandle c : captives) EXPECT_EQ(b.host().unit(c)->side, 2);
  const std::size_t mark = b.mark();
  // Two attackers enter one after the other, while the list below holds a single rescue: the
  // second entry brings nothing more.
  b.enter("Area1", attacker(b));
  b.enter("Area1", b.attackers().back());
  // The order matters: the guards come and the target circle goes before the captives change
  // sides, and the fireballs are cast last.
  EXPECT_THAT(callsOf(b, mark, {"SpawnUnitsInternal", "ClearTargetCircles", "SwitchSide", "CastSpell"}),
              ElementsAreArray(
                  S{spawn("Spawn4", 6), "ClearTargetCircles()",
                    "SwitchSide(" + sim::traceValue(Value(captives[0])) + ", 0)",
                    "SwitchSide(" + sim::traceValue(Value(captives[1])) + ", 0)",
                    "CastSpell(\"Fireball\", 1, \"fb1\", 0.1)", "CastSpell(\"Fireball\", 1, \"fb2\", 0.25)",
                    "CastSpell(\"Fireball\", 1, \"fb3\", 0)", "CastSpell(\"Fireball\", 1, \"fb4\", 2)",
                    "CastSpell(\"Fireball\", 1, \"fb5\", 2.7)", "CastSpell(\"Fireball\", 1, \"fb6\", 2.3)"}));
  // Side 0 is the player's, so the freed captives now fight for the player.
  for (UnitHandle c : captives) EXPECT_EQ(b.host().unit(c)->side, 0);
}

TEST(WindingRoad2, TheTrapsFireOnceTheTitanComesTwoSecondsAfterItsWarningAndTheTenthDeathWins) {
  sim::Battle b("WindingRoad2", rescueField());
  b.deploy();
  b.cameraFinished("CAMERA_INTRO*");
  b.advance(6);
  ASSERT_TRUE(b.fight());
  const std::size_t mark = b.mark();
  const double t0 = b.now();
  // "Area3" and "Area9" are entered twice, and neither their group nor the warning comes a second
  // time.
  for (const char* area : {"Area3", "Area4", "Area9", "Area10", "Area3", "Area9"}) b.enter(area, attacker(b));
  // Three seconds cover the titan's arrival 2 s after its warning and leave a second for an
  // unwanted repeat.
  b.advance(3);
  EXPECT_THAT(
      timedOps(b, mark, t0, {"SpawnUnitsInternal", "PlayVFX"}),
      ElementsAreArray(S{"0 " + spawn("Spawn1", 6), "0 " + spawn("Spawn2", 6), "0 " + warning("bossspawn"),
                         "0 " + spawn("start2", 6), "2 " + spawn("spawn3", 11)}));
  // Six from "start1", two from "Spawn1" and one from "Spawn2" make nine deaths, so no outcome may
  // exist yet.
  killN(b, "start1", 6);
  killN(b, "Spawn1", 2);
  killOne(b, "Spawn2");
  EXPECT_FALSE(b.outcome().has_value());
  killOne(b, "Spawn2");  // the tenth, with the titan and "start2" still standing
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->reason, "Win");
}

TEST(WindingRoad2, NineDeathsWithNoEnemyLeftDoNotWinAndTheRoadsClockLosesAt360) {
  sim::BattleOptions o = rescueField();
  // Replaces the whole field by nine enemies. After nine deaths nobody is left, yet the count is
  // one short of ten, so an empty field and a full count can be told apart.
  o.host.groups = {group({.name = "start1", .units = 9})};
  sim::Battle b("WindingRoad2", o);
  b.deploy();
  b.cameraFinished("CAMERA_INTRO*");
  b.advance(6);
  ASSERT_TRUE(b.fight());
  const double t0 = b.now();
  killN(b, "start1", 9);
  // Runs to the battle's end; the limit of 500 s from rescueField lies beyond the clock's 360 s.
  b.run();
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Defeat);
  EXPECT_EQ(b.now() - t0, 360);
}

// The preview also lists groups that the battle holds back until an area is entered, each with its
// level. The captives are not listed, as no spawn call brings them.
TEST(WindingRoad2, ThePreviewShowsEveryGroupOfTheRoad) {
  S shown;
  for (const sim::SpawnRequest& r : sim::preview("WindingRoad2", rescueField().host))
    shown.push_back(r.spawnId + " " + num(r.level));
  EXPECT_THAT(shown,
              ElementsAreArray(S{"start1 6", "Spawn4 6", "Spawn1 6", "Spawn2 6", "spawn3 11", "start2 6"}));
}

}  // namespace
}  // namespace bs::testing::prototypes
