// The runtime's own examples: message boxes and their one pending callback, cancelled and argument
// timers, area callbacks, spawning by pattern, the level's own engine callbacks, the test handlers
// raised through the scenario language, an effect stopped by its id, and an endless fireball rain.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "sim/trace.hpp"
#include "tests/levels/prototypes/prototypes_support.hpp"
#include "tests/support/scenario_play.hpp"

namespace bs::testing::prototypes {
namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using S = std::vector<std::string>;

// Gives the trace text of a message box as the tests compare it, so title and text must match to
// the letter.
std::string box(const std::string& title, const std::string& text) {
  return "ScriptShowMessageBox(\"" + title + "\", \"" + text + "\")";
}

// ---- ScriptTest ------------------------------------------------------------------------------------

sim::BattleOptions scriptTestMap() {
  // The three [START] units differ in one point each: the garrison is militia of side 1, the
  // allies are militia of side 2, and the pikeman is side 1 but no militia. A check on type alone
  // or on side alone therefore picks the wrong units. "archer1" and "reserve" wait to be brought.
  return onMap({group({.name = "garrison[START]", .units = 1, .type = "Militia"}),
                group({.name = "allies[START]", .units = 1, .side = 2, .type = "Militia"}),
                group({.name = "pikes[START]", .units = 1, .type = "Pikeman"}),
                group({.name = "archer1", .units = 2, .type = "Archer"}),
                group({.name = "reserve", .units = 2, .type = "Knight"})});
}

TEST(ScriptTest, LevelStartLogsEveryUnitHoldsOnlyEnemyMilitiaAndNeverShowsTheCancelledPopup) {
  sim::Battle b("ScriptTest", scriptTestMap());
  b.deploy();
  ASSERT_TRUE(b.fight());
  const std::size_t mark = b.mark();
  // Stays one second short of the 15 s ambush timer, whose own calls would otherwise mix into the
  // lists.
  b.advance(14);
  EXPECT_THAT(b.host().log(),
              ::testing::Contains("UNIT AT START 1 : [Unit 'Militia' side:1 spawnId:'garrison[START]']"));
  EXPECT_THAT(b.host().log(),
              ::testing::Contains("STAND GROUND: [Unit 'Militia' side:1 spawnId:'garrison[START]']"));
  // A single order among three starting units shows that both conditions, type and side, were
  // applied; the check after it confirms that the garrison got it.
  const S held = callsOf(b, 0, {"SetUnitStandGuard"});
  ASSERT_EQ(held.size(), 1u);
  EXPECT_EQ(b.host().unit(b.units("garrison*").front())->standGuard, true);
  // ShowDialog is among the names asked for and absent from the result, which is how the cancelled
  // popup is shown never to have opened in these 14 s.
  EXPECT_THAT(callsOf(b, 0, {"SetDisplayTimer", "SetWinnable", "ShowDialog"}),
              ElementsAreArray(S{"SetDisplayTimer(0, 0)", "SetWinnable(false)", "SetDisplayTimer(15, 0)"}));
  // A unit of side 2 walks in: "Defender" in the log, but only side 1 gets the line.
  const std::size_t logMark = b.host().log().size();
  // The log and the call trace are separate records, so each needs its own mark before the units
  // walk in.
  const std::size_t enterMark = b.mark();
  // Both log lines say "Defender", the side 2 unit's as well. The dialog tells them apart: one
  // appears, for two entries.
  b.enter("trigger1", b.units("allies*").front());
  b.enter("trigger1", b.units("pikes*").front());
  EXPECT_THAT(logSince(b, logMark), ContainsInOrder(S{"trigger 1 entered by Militia Defender",
                                                      "trigger 1 entered by Pikeman Defender"}));
  // Each crossing's lines read the unit's id before its side, as they are written, on every compiler:
  // the library's line, the level's line, then the level's defender check.
  S reads;
  // Five reads for each of two crossings give ten in a fixed order: id and side for the library's
  // line, id and side for the level's line, then the side once more for the check.
  for (const UnitHandle u : {b.units("allies*").front(), b.units("pikes*").front()}) {
    const std::string unit = "(unit#" + std::to_string(u.hostId()) + ")";
    for (const char* op : {"GetUnitId", "GetUnitSide", "GetUnitId", "GetUnitSide", "GetUnitSide"})
      reads.push_back(op + unit);
  }
  EXPECT_THAT(callsOf(b, enterMark, {"GetUnitId", "GetUnitSide"}), ElementsAreArray(reads));
  // Read from the start of the battle, so it covers the 14 s before the entries too.
  EXPECT_THAT(callsOf(b, mark, {"ShowDialog"}),
              ElementsAreArray(S{"ShowDialog(\"Defender\", \"defender entered trigger1\")"}));
}

// Shows what one pending callback means: the box opened at Fight takes the slot, so closing the
// older welcome box moves the chain on one box early.
TEST(ScriptTest, AWelcomeBoxStillOpenAtFightMakesTheChainRunAhead) {
  sim::Battle b("ScriptTest", scriptTestMap());
  b.deploy();
  ASSERT_TRUE(b.fight());  // the welcome box is still open
  // Set after Fight, so the chain's first box, which opened with the battle, is not in the list
  // below.
  std::size_t mark = b.mark();
  b.boxClose();  // closes the welcome box, yet runs the chain's pending callback
  EXPECT_THAT(callsOf(b, mark, {"ScriptShowMessageBox"}),
              ElementsAreArray(S{box("Testing some more", "Patronising tutorial message goes here?")}));
  mark = b.mark();
  b.boxClose();  // the chain's first box: the third opens while the second is still showing
  EXPECT_THAT(callsOf(b, mark, {"ScriptShowMessageBox"}),
              ElementsAreArray(S{box("And finally...", "Some more text...")}));
  mark = b.mark();
  // Four boxes have been opened and two closed, so two of these three closes find a box and the
  // last finds none.
  b.boxClose();
  b.boxClose();
  b.boxClose();  // nothing is left open: no callback, no error
  EXPECT_THAT(callsOf(b, mark, {"ScriptShowMessageBox"}), IsEmpty());
  EXPECT_EQ(b.scriptErrors(), 0);
}

TEST(ScriptTest, WithTheWelcomeBoxClosedTheChainShowsOneBoxAtATime) {
  sim::Battle b("ScriptTest", scriptTestMap());
  b.deploy();
  // Closing the welcome box before Fight leaves a single box open at any time, and each close then
  // runs the callback that belongs to it.
  b.boxClose();
  ASSERT_TRUE(b.fight());
  // Read from the very start, so the welcome box counts as the first of the two.
  S boxes = callsOf(b, 0, {"ScriptShowMessageBox"});
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes.back(), box("Testing 1 2 3", "This is a test dialog"));
  b.boxClose();
  b.boxClose();
  b.boxClose();
  boxes = callsOf(b, 0, {"ScriptShowMessageBox"});
  // Skips the two boxes already checked. Three closes open just two more, because the chain ends
  // with the third box.
  EXPECT_THAT(S(boxes.begin() + 2, boxes.end()),
              ElementsAreArray(S{box("Testing some more", "Patronising tutorial message goes here?"),
                                 box("And finally...", "Some more text...")}));
}

// Kills the starting defenders at 1 s and follows what comes early because of it, as well as the
// ambush timer that still runs.
TEST(ScriptTest, DefendersGoneEarlyBringTheArchersThenTheRestAndTheLastWipeWins) {
  sim::Battle b("ScriptTest", scriptTestMap());
  b.deploy();
  b.boxClose();
  ASSERT_TRUE(b.fight());
  const double t0 = b.now();
  const std::size_t mark = b.mark();
  b.advance(1);
  for (UnitHandle u : b.defenders()) b.kill(u);
  // The starting defenders are gone, but the archers and the reserve have not come yet, so no win
  // may fall here.
  EXPECT_FALSE(b.outcome().has_value());
  b.advance(20);  // past the 15 s ambush timer
  // The wipe at 1 s resets the displayed timer, the groups come 2 s later, and the second dialog
  // follows at 7 s. The 15 s timer is not stopped by any of this, so it asks for the archers
  // again.
  EXPECT_THAT(
      timedOps(b, mark, t0, {"SetDisplayTimer", "SpawnUnitsInternal", "ShowDialog", "Win"}),
      ElementsAreArray(
          S{"1 SetDisplayTimer(0, 0)", "3 SetDisplayTimer(0, 0)",
            "3 SpawnUnitsInternal(\"archer*\", false, -1, 0, true)",
            "3 ShowDialog(\"Surprise!\", \"Some archers suddenly appear!\", fn:afterAmbushDialog)",
            "3 SpawnUnitsInternal(\"*\", false, -1, 0, true)", "7 ShowDialog(\"Good luck\", \"blah blah\")",
            // the ambush timer finds nothing left to bring: no line, the archers held again
            "15 SetDisplayTimer(0, 0)", "15 SpawnUnitsInternal(\"archer*\", false, -1, 0, true)"}));
  // Two and not four: the archers were asked for by name, by the wide pattern and again at 15 s,
  // yet the group arrived once.
  EXPECT_EQ(b.units("archer1").size(), 2u);
  EXPECT_EQ(b.units("reserve").size(), 2u);
  EXPECT_EQ(callsOf(b, mark, {"SetUnitStandGuard"}).size(), 4u);  // both archers, held twice
  // This is the second wipe, with nothing left to bring, and it is the one that wins.
  for (UnitHandle u : b.defenders()) b.kill(u);
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->reason, "Win");
}

TEST(ScriptTest, EveryDeathInARespawnGroupBringsTheWholeGroupAgain) {
  // "guard_respawn" has no [START] mark, so it is absent until the garrison's death sets the level
  // moving.
  sim::BattleOptions o = onMap({group({.name = "garrison[START]", .units = 1, .type = "Militia"}),
                                group({.name = "guard_respawn", .units = 2, .type = "Knight"})});
  // Each death brings more knights, so the battle has no end of its own; this limit is what lets
  // b.run() return.
  o.end = 60;
  sim::Battle b("ScriptTest", o);
  b.deploy();
  b.boxClose();
  ASSERT_TRUE(b.fight());
  b.kill(b.units("garrison*").front());
  b.advance(3);  // the 2 s step brings every group left
  ASSERT_EQ(b.units("guard_respawn").size(), 2u);
  const std::size_t mark = b.mark();
  const std::size_t logMark = b.host().log().size();
  b.kill(b.units("guard_respawn").front());
  b.kill(b.units("guard_respawn").front());
  // Two deaths, two identical requests. Their arguments differ from those of the ordinary spawns,
  // and here the same group comes more than once.
  EXPECT_THAT(callsOf(b, mark, {"SpawnUnitsInternal"}),
              ElementsAreArray(S{"SpawnUnitsInternal(\"guard_respawn\", true, -1, -1, true)",
                                 "SpawnUnitsInternal(\"guard_respawn\", true, -1, -1, true)"}));
  // Two stood, two fell and two came for each death: 2 - 2 + 2 + 2 = 4.
  EXPECT_EQ(b.units("guard_respawn").size(), 4u);
  EXPECT_THAT(logSince(b, logMark),
              ::testing::Contains("unit destroyed: Knight Defender SpawnID:guard_respawn"));
  b.run();  // the group never runs out: only the end of the run stops it
  EXPECT_FALSE(b.outcome().has_value());
}

// Sends an enemy and then an attacker twice through the area. The enemy is logged without a
// goodbye, the first attacker gets one, and the second pass leaves no trace.
TEST(ScriptTest, TheFirstAttackerLeavingTrigger2SaysGoodbyeAndSilencesTheArea) {
  sim::Battle b("ScriptTest", scriptTestMap());
  b.deploy();
  b.boxClose();
  ASSERT_TRUE(b.fight());
  const UnitHandle enemy = b.units("pikes*").front();
  const std::size_t mark = b.mark();
  const std::size_t logMark = b.host().log().size();
  b.enter("trigger2", enemy);
  b.leave("trigger2", enemy);
  b.enter("trigger2", attacker(b));
  b.leave("trigger2", attacker(b));
  // The same crossing again. Nothing in the lists below belongs to it, which shows that the area
  // has gone silent.
  b.enter("trigger2", attacker(b));
  b.leave("trigger2", attacker(b));
  S levelLines;
  // rfind with position 0 matches at the start of the text alone, so this keeps the lines that
  // begin with "trigger 2" and drops the rest of the log.
  for (const std::string& l : logSince(b, logMark))
    if (l.rfind("trigger 2", 0) == 0) levelLines.push_back(l);
  EXPECT_THAT(
      levelLines,
      ElementsAreArray(S{"trigger 2 entered by Pikeman Defender", "trigger 2 left by Pikeman Defender",
                         "trigger 2 entered by Soldier Attacker", "trigger 2 left by Soldier Attacker"}));
  EXPECT_THAT(callsOf(b, mark, {"ShowDialog"}),
              ElementsAreArray(S{"ShowDialog(\"bye bye\", \"attacker leaving trigger2\")"}));
}

// ---- TZH_NewScriptStuff_eg -------------------------------------------------------------------------

sim::BattleOptions scoutMap() {
  // Neither group has a [START] mark, so both are absent until the level asks for them.
  return onMap({group({.name = "KillSingle", .units = 1}), group({.name = "KillMultiple", .units = 2})});
}

// Places n units of side 1 on the field directly, under the spawn id "LevelTest", without a spawn
// call; the trace therefore shows no request for them.
void placeLevelTest(sim::Battle& b, int n) {
  for (int i = 0; i < n; ++i) b.host().placeUnit("Fodder", "LevelTest", 1, false, "");
}

TEST(TZH_NewScriptStuff_eg, TheOpeningBoxReselectsAndTheFirstEntryAnywhereAdvancesTheTutorial) {
  sim::Battle b("TZH_NewScriptStuff_eg", scoutMap());
  b.deploy();
  ASSERT_TRUE(b.fight());
  // These calls need not be neighbours: ContainsInOrder checks their order and lets others stand
  // between.
  EXPECT_THAT(ops(b), ContainsInOrder(S{"SetMinimalUI()", "SetWinnable(false)", "SetCinematicTimeout(-1)",
                                        "SetBattleTimeoutTime(777)", "SetCamera(0, 0, -99, 30, 50)",
                                        "ShowGuideArrowForTrigger(\"Trigger1\")"}));
  std::size_t mark = b.mark();
  // Closing the box selects the first attacker for the player; the next steps then select that
  // same unit by hand.
  b.boxClose();
  const UnitHandle first = b.attackers().front();
  EXPECT_THAT(callsOf(b, mark, {"ForceSelectAlly"}),
              ElementsAreArray(S{"ForceSelectAlly(" + sim::traceValue(Value(first)) + ")"}));
  mark = b.mark();
  // Two selections show the toggle: the first shows the arrow and hides the victory bar, the
  // second does the reverse. ForceGiveAttack is in the filter and must not appear before the
  // tutorial advances.
  b.select(first);
  b.select(first);
  EXPECT_THAT(
      callsOf(b, mark,
              {"ClearTargetCircles", "AddTargetCircle", "ShowUIGuideArrow", "HideUIGuideArrow",
               "SetVictoryBarEnabled", "DropSpoilOnUnit", "ForceGiveAttack"}),
      ElementsAreArray(
          S{"ClearTargetCircles()", "AddTargetCircle(\"Trigger1\")", "ShowUIGuideArrow(\"BtnMultiselect\")",
            "SetVictoryBarEnabled(false)", "DropSpoilOnUnit(" + sim::traceValue(Value(first)) + ")",
            "ClearTargetCircles()", "AddTargetCircle(\"Trigger1\")", "HideUIGuideArrow(\"BtnMultiselect\")",
            "SetVictoryBarEnabled(true)", "DropSpoilOnUnit(" + sim::traceValue(Value(first)) + ")"}));
  // An enemy entering an area the level never named moves the tutorial on, once.
  mark = b.mark();
  const double t0 = b.now();
  const std::size_t logMark = b.host().log().size();
  // Two entries follow each other, but the calls below appear once, so the second one finds the
  // tutorial already advanced.
  b.enter("anywhere", b.units("*").back());
  b.enter("Trigger1", first);
  b.advance(5);
  // The selector is enabled and the group asked for in the same instant as the first caption; the
  // second caption is due at 4 s, inside the 5 s waited.
  EXPECT_THAT(
      timedOps(b, mark, t0,
               {"DropSpell", "SetTroopAndSpellSelectorEnabled", "SetTutorial", "SpawnUnitsInternal"}),
      ElementsAreArray(
          S{"0 DropSpell(\"Fireball\", 25, \"SPAWN1\")", "0 DropSpell(\"RaiseDead\", 25, \"SPAWN3\")",
            "0 SetTroopAndSpellSelectorEnabled(true)", spawn("KillSingle", -1).insert(0, "0 "),
            "0 SetTutorial(\"Enemy forces have appeared on the flank!\", \"this popup at 0 second\")",
            "4 SetTutorial(\"Drag from a unit to the enemy to attack them.\", \"this popup at 3 second\")"}));
  // The entries reach only the level: the runtime neither logs nor counts them, while its leave
  // callback still counts leaves down, below zero.
  for (const std::string& l : logSince(b, logMark))
    EXPECT_EQ(l.rfind("trigger enter:", 0), std::string::npos) << l;
  // The entry of this unit was not counted, so its leave takes the area's count from 0 to -1.
  b.leave("Trigger1", first);
  EXPECT_EQ(b.state().library().triggerTable("Trigger1").count, -1);
  EXPECT_THAT(logSince(b, logMark), ::testing::Contains("trigger leave:Trigger1 by Soldier side:0"));
  // Selections after the advance prompt an attack.
  mark = b.mark();
  // The same selection that toggled the arrow earlier now gives an attack prompt and no target
  // circle.
  b.select(first);
  EXPECT_THAT(callsOf(b, mark, {"ForceGiveAttack", "AddTargetCircle"}),
              ElementsAreArray(S{"ForceGiveAttack()"}));
  EXPECT_EQ(b.scriptErrors(), 0);
}

TEST(TZH_NewScriptStuff_eg, PickUpsBringAnotherRaiseDeadOnlyOnceOneHasBeenCast) {
  sim::Battle b("TZH_NewScriptStuff_eg", scoutMap());
  b.deploy();
  ASSERT_TRUE(b.fight());
  std::size_t mark = b.mark();
  // No RaiseDead has been cast yet, so a pick-up brings neither a spell nor an arrow, even when it
  // is RaiseDead itself.
  b.collect("RaiseDead", 25);
  EXPECT_THAT(callsOf(b, mark, {"DropSpell", "ShowGuideArrowForNextSpellDrop"}), IsEmpty());
  b.cast("RaiseDead", 25);
  EXPECT_THAT(callsOf(b, mark, {"SetMultipleUnitSelectionButtonEnabled"}),
              ElementsAreArray(S{"SetMultipleUnitSelectionButtonEnabled(true)"}));
  mark = b.mark();
  // A Fireball of another level counts as well: after the cast, both pick-ups bring the same pair
  // of calls.
  b.collect("Fireball", 3);
  b.collect("RaiseDead", 25);
  EXPECT_THAT(
      callsOf(b, mark, {"DropSpell", "ShowGuideArrowForNextSpellDrop"}),
      ElementsAreArray(S{"ShowGuideArrowForNextSpellDrop()", "DropSpell(\"RaiseDead\", 25, \"SPAWN3\")",
                         "ShowGuideArrowForNextSpellDrop()", "DropSpell(\"RaiseDead\", 25, \"SPAWN3\")"}));
}

TEST(TZH_NewScriptStuff_eg, TheFodderFallingAfterTheFireballPickUpBringsCaptionsEveryDeathAndTheGroupOnce) {
  sim::Battle b("TZH_NewScriptStuff_eg", scoutMap());
  b.deploy();
  ASSERT_TRUE(b.fight());
  // Two fodder units, killed by the cast, and one attacker, killed by hand, make the three deaths
  // that the counts below expect.
  placeLevelTest(b, 2);
  b.collect("Fireball", 25);
  const std::size_t mark = b.mark();
  // The pick-up has to come before this cast, as the fodder's fall is tied to it.
  b.cast("Fireball", 25);  // wherever it lands, the fodder dies
  EXPECT_TRUE(b.units("LevelTest").empty());
  // One of the player's own units. Its death is answered like the fodder's, so this rule does not
  // look at the side.
  b.kill(b.attackers().front());
  // Long enough for the second caption, which follows each death after a delay.
  b.advance(5);
  const S calls = callsOf(b, mark, {"KillUnit", "SpawnUnitsInternal", "SetTutorial"});
  // Requests and arrivals are checked apart: three deaths ask three times, while the units on the
  // field show that the group came once.
  EXPECT_EQ(count(calls, spawn("KillMultiple", -1)), 3);  // asked at every death...
  EXPECT_EQ(b.units("KillMultiple").size(), 2u);          // ...brought once
  EXPECT_EQ(count(calls, "SetTutorial(\"More units approach from the flank!\", \"this popup at 0 second\")"),
            3);
  EXPECT_EQ(count(calls, "SetTutorial(\"Command your troops to attack them!\", \"this popup at 3 second\")"),
            3);
}

struct WinRow {
  // Becomes the suffix of the test's name, so it must hold letters, digits or underscores.
  const char* name;
  // Must stay at five or below, since the test places six foes.
  int deaths;
  bool wins;
};
class TZHWinRule : public ::testing::TestWithParam<WinRow> {};

// The win test runs at every death and every cast: exactly four deaths and both level-25 spells.
TEST_P(TZHWinRule, WinsOnlyWithExactlyFourDeathsAndBothSpellsCast) {
  sim::Battle b("TZH_NewScriptStuff_eg", scoutMap());
  b.deploy();
  ASSERT_TRUE(b.fight());
  // Six foes leave one standing even after five deaths, so an empty field cannot be what wins.
  for (int i = 0; i < 6; ++i) b.host().placeUnit("Foe", "foes", 1, false, "");
  for (int i = 0; i < GetParam().deaths; ++i) b.kill(b.units("foes").front());
  b.cast("RaiseDead", 25);
  // Four deaths and one spell are not enough, so no row may have an outcome yet.
  EXPECT_FALSE(b.outcome().has_value());
  // The second spell makes the test run with both casts in place. Five deaths fail here: the count
  // was four while no spell had been cast, and it has since moved past.
  b.cast("Fireball", 25);
  EXPECT_EQ(b.outcome().has_value(), GetParam().wins);
  // Without this guard the two rows that do not win would read an outcome that does not exist.
  if (GetParam().wins) {
    EXPECT_EQ(b.outcome()->reason, "Win");
  }
}
INSTANTIATE_TEST_SUITE_P(Deaths, TZHWinRule,
                         ::testing::Values(WinRow{"ThreeDeaths", 3, false}, WinRow{"FourDeaths", 4, true},
                                           WinRow{"FiveDeaths", 5, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- TestMap ---------------------------------------------------------------------------------------

constexpr const char* kTestMapScenario = R"(# every key, then the test handlers
group Skel side 1 units Skeletonx2
army Soldierx2
auto off
end 60
at 1 fight
at 2 key A
at 3 key B
at 4 key C
at 8 key D
at 12 key E
at 26 key G
at 27 key H
at 28 key Z
at 28 key a
at 29 health side:1 50
at 30 health side:1 9
at 31 health side:1 5
at 32 engaged side:0
at 33 drop H_120
at 40 key F
)";

// Plays the scenario above and compares the selected calls with their times, so each key press can
// be matched to what it set off.
TEST(TestMap, EveryKeyAndTestHandlerDrivenByAScenario) {
  auto b = playScenario("TestMap", kTestMapScenario);
  // Units 3 and 4 are the soldiers and unit 1 is a skeleton. The camera shots last 3 s for keys C
  // and D (4 to 7, 8 to 11) and 13 s for key E (12 to 25). The health report of 50 at 29 s brings
  // no line, while 9 and 5 bring one each.
  EXPECT_THAT(
      timedOps(*b, 0, 0,
               {"SpawnUnitsInternal", "GiveNamedUnitMoveOrder", "GiveUnitMoveOrder", "GiveUnitAttackOrder",
                "FrameCamera", "ReturnCamera", "SpawnRelic", "CastSpellOnUnit", "ShowDialog",
                "SetBattleTimeoutTime"}),
      ElementsAreArray(S{"1 " + spawn("Skel", 3), "1 GiveNamedUnitMoveOrder(\"Skel\", \"move2\")",
                         "2 GiveUnitMoveOrder(unit#3, \"move1\")", "2 GiveUnitMoveOrder(unit#4, \"move1\")",
                         "3 GiveUnitAttackOrder(unit#3, unit#1)", "4 FrameCamera(unit#1)", "7 ReturnCamera()",
                         "8 FrameCamera(\"move1\")", "11 ReturnCamera()", "12 FrameCamera(\"move2\")",
                         "12 SpawnRelic(\"H_120\", \"move2\")", "25 ReturnCamera()",
                         "26 CastSpellOnUnit(\"Freeze\", 10, \"move2\", 1)",
                         // health reports below 10 percent, each time; then the engagement and the drop
                         "30 " + line("TXT_AKINGDOMLOST_2"), "31 " + line("TXT_AKINGDOMLOST_2"),
                         "32 " + line("TXT_WINDINGROAD2_2"), "33 " + line("TXT_AKINGDOMLOST_2"),
                         "40 SetBattleTimeoutTime(0, 0)"}));
  EXPECT_THAT(b->host().log(), ContainsInOrder(S{"[Unit 'Soldier' side:0 spawnId:'PlayerArmy']",
                                                 "[Unit 'Skeleton' side:1 spawnId:'Skel']",
                                                 "[Unit 'Skeleton' side:1 spawnId:'Skel']"}));
  // A battle clock of 0 runs out at once.
  ASSERT_TRUE(b->outcome().has_value());
  EXPECT_EQ(b->outcome()->kind, sim::Outcome::Kind::Defeat);
  // Key F is pressed at 40 s and the battle ends at that same time, not at the scenario's limit of
  // 60.
  EXPECT_EQ(b->now(), 40);
  EXPECT_EQ(b->scriptErrors(), 0);
}

// ---- vfxexample ------------------------------------------------------------------------------------

TEST(vfxexample, TheFirstAttackerStopsTheEffectByItsIdAndEveryLaterOneAsksAgain) {
  sim::Battle b("vfxexample", onMap({group({.name = "guards[START]", .units = 1})}));
  b.deploy();
  EXPECT_THAT(ops(b), ElementsAreArray(S{"QueueVFX(\"ElderStone_EnergyProp\")",
                                         "PlayVFX(\"ElderStone_EnergyProp\", \"NEW_SHAPE\")"}));
  ASSERT_TRUE(b.fight());
  const std::size_t mark = b.mark();
  // A defender goes first and must not stop the effect; the mark lies after Fight, so the calls
  // made at deploy are not read.
  b.enter("NEW_SHAPE", b.defenders().front());
  EXPECT_THAT(callsOf(b, mark, {"StopVFXId"}), IsEmpty());
  b.enter("NEW_SHAPE", b.attackers().front());
  b.enter("NEW_SHAPE", b.attackers().back());
  // Both attackers name the same id, 1. The level keeps the id of the effect it started and does
  // not remember having stopped it.
  EXPECT_THAT(callsOf(b, mark, {"StopVFXId"}), ElementsAreArray(S{"StopVFXId(1)", "StopVFXId(1)"}));
}

// ---- example ---------------------------------------------------------------------------------------

struct CastleRow {
  // The castle level given to the host before the battle is built; the other two fields are what
  // the level makes of it.
  int castle;
  // The rows fit castle - 3 for the starting group, never below 1, and castle - 2 for the
  // fireballs. Castle 10 gives 7 and 8, while castle 3 gives 1 and 1.
  double army, spellLevel;
};
class ExampleCastleTable : public ::testing::TestWithParam<CastleRow> {};

TEST_P(ExampleCastleTable, GivesTheStartingGroupAndTheFireballsTheirLevels) {
  sim::BattleOptions o = onMap();
  o.host.castleLevel = GetParam().castle;
  sim::Battle b("example", o);
  b.deploy();
  const S calls = callsOf(b, 0, {"SpawnUnitsInternal", "CastSpell"});
  // Two calls are expected right after deploy, the group and the first fireball, and the indexes
  // below depend on that.
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0], spawn("start", GetParam().army));
  // Compared up to "strikes" and no further, because the number of the area differs from cast to
  // cast.
  EXPECT_EQ(calls[1].rfind("CastSpell(\"Fireball\", " + num(GetParam().spellLevel) + ", \"strikes", 0), 0u)
      << calls[1];
}
INSTANTIATE_TEST_SUITE_P(Castle, ExampleCastleTable,
                         ::testing::Values(CastleRow{3, 1, 1}, CastleRow{4, 1, 2}, CastleRow{10, 7, 8},
                                           CastleRow{25, 22, 23}),
                         [](const auto& info) { return "Castle" + std::to_string(info.param.castle); });

// Plays the level for 400 s and then reads each fireball cast from the trace, checking place, gap
// and last argument.
TEST(example, TheRainFallsFromDeployOnSevenAreasOneToEightSecondsApartAndNeverStops) {
  sim::BattleOptions o = onMap();
  // The rain has no end of its own, so this limit is what ends b.run().
  o.end = 400;
  sim::Battle b("example", o);
  b.deploy();
  // A quarter of the run is spent in the deploy, so the gaps are measured across the change to the
  // battle as well.
  b.advance(100);  // still deploying
  ASSERT_TRUE(b.fight());
  b.run();
  std::set<std::string> places;
  double last = -1;
  int casts = 0;
  for (const sim::TraceEntry& e : b.trace().entries()) {
    // Entries that are not calls, and calls of another name, are passed over before anything is
    // counted.
    if (e.kind != sim::TraceEntry::Kind::Call || e.text.rfind("CastSpell(", 0) != 0) continue;
    ++casts;
    const std::size_t at = e.text.find("\"strikes");
    ASSERT_NE(at, std::string::npos) << e.text;
    // Cuts out the text between the quotes. The name starts at at + 1, and its length is the
    // closing quote's position less at less 1; for "strikes3" the quotes are 9 apart and the
    // length is 8.
    places.insert(e.text.substr(at + 1, e.text.find('"', at + 1) - at - 1));
    EXPECT_THAT(e.text, ::testing::EndsWith(", 3)"));
    // -1 marks that no cast has been seen. Zero would not do, since a cast at deploy has time 0.
    if (last >= 0) {
      EXPECT_GE(e.time - last, 1);
      EXPECT_LE(e.time - last, 8);
      // The cast to int drops any fraction, so equality holds for gaps of whole seconds alone.
      EXPECT_EQ(e.time - last, static_cast<int>(e.time - last));
    }
    last = e.time;
  }
  // With gaps of at most 8 s, 400 s hold about 50 casts or more, so 40 is a loose lower bound. By
  // the same reasoning the last cast falls within 8 s of the end, which is after 390.
  EXPECT_GT(casts, 40);
  EXPECT_GT(last, 390);
  for (const std::string& p : places) EXPECT_THAT(p, ::testing::MatchesRegex("strikes[1-7]"));
  // The pattern above allows seven names at most, so a count of seven means that each area was hit
  // at least once.
  EXPECT_EQ(places.size(), 7u);
}

TEST(example, TheTrapBringsTheSecondGroupOnceForTheFirstAttacker) {
  sim::Battle b("example",
                onMap({group({.name = "start", .units = 2}), group({.name = "spawn2", .units = 2})}));
  b.deploy();
  b.cameraFinished("CAMERA_INTRO*");
  EXPECT_THAT(callsOf(b, 0, {"ShowDialog"}), ElementsAreArray(S{line("generic text will go here")}));
  ASSERT_TRUE(b.fight());
  const std::size_t mark = b.mark();
  // A defender enters first and springs nothing; then come two attackers, and the single spawn and
  // line below belong to the first of them.
  b.enter("trigger1", b.units("start").front());
  b.enter("trigger1", attacker(b));
  b.enter("trigger1", b.attackers().back());
  EXPECT_THAT(callsOf(b, mark, {"SpawnUnitsInternal", "ShowDialog"}),
              ElementsAreArray(S{spawn("spawn2", 7), line("TXT_C51_2")}));
}

}  // namespace
}  // namespace bs::testing::prototypes
