// The kill-count, route, recruit, shuffle-bag, spell and briefing missions, each driven along its main
// road on the simulated host, with the host operations checked in order (and, where timing is the
// point, with their times after a zero).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "sim/trace.hpp"
#include "tests/support/one_off_battles.hpp"

namespace bs::testing::single_player {
namespace {

using one_off::killN;
using one_off::killOne;
using one_off::onMap;
using one_off::ops;
using one_off::timedOps;
using testing::attacker;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using testing::line;
using testing::respawn;
using testing::spawn;
using S = std::vector<std::string>;

// Expected text of the guard's dismissable dialog. It is a different operation from the ShowDialog
// text that line builds, and the two are told apart in the expectations.
std::string dismiss(const std::string& key) {
  return "ShowDialogDismiss(\"talkingheads/full/guard\", \"" + key + "\")";
}
// Keeps the operations after the mark whose name is in the list, in trace order and not in the
// order of the names. The opening bracket is part of the match, so asking for ShowDialog leaves
// out ShowDialogDismiss and ShowDialogEternal. With mark 0 the whole battle is searched. A name
// given twice would return its operations twice.
S only(const sim::Battle& b, std::size_t mark, const std::vector<std::string>& names) {
  S out;
  for (const std::string& op : ops(b, mark))
    for (const std::string& n : names)
      if (op.rfind(n + "(", 0) == 0) out.push_back(op);
  return out;
}
// Takes the shortest road to the fight: deploy, end of the intro camera, Fight. It suits missions
// whose button is open by then; those that wait for a delay or for a dialog to close are driven
// step by step in their own tests. On failure the full trace is printed.
void fightNow(sim::Battle& b) {
  b.deploy();
  b.cameraFinished("CAMERA_INTRO*");
  ASSERT_TRUE(b.fight()) << b.trace().text();
}

// ---- SP_13 -----------------------------------------------------------------------------------------

TEST(SP_13, TheFirstGarrisonDeathReleasesBothGroupsAndTheAreasThenBringNothingMore) {
  // The garrison is spawn3 with four units and spawn4 with six. The other two groups take the
  // default size, which is what the later count of three relies on.
  sim::Battle b("SP_13", onMap({group({.name = "spawn3", .units = 4}), group({.name = "spawn4", .units = 6}),
                                group({.name = "spawn1"}), group({.name = "spawn2"})}));
  b.deploy();
  EXPECT_THAT(ops(b), ElementsAreArray(S{"SetWinnable(false)", spawn("spawn4", 14), spawn("spawn3", 14)}));
  std::size_t mark = b.mark();
  b.cameraFinished("CAMERA_INTRO*");
  b.advance(8);
  // The zero is set eight seconds back, to the moment the intro camera ended, so the expected
  // times read as delays from that event: camera move at 0, line at 1, line hidden at 7.
  EXPECT_THAT(timedOps(b, mark, b.now() - 8),
              ElementsAreArray(S{"0 SetPanningCamera(-26.1, -149.3, 42.2, 0.4, -0.42)",
                                 "1 ShowDialogEternal(\"talkingheads/full/guard\", \"TXT_SP13_1\")",
                                 "7 HideDialog()"}));
  ASSERT_TRUE(b.fight());
  // The mark is moved past Fight, so that the operations of the start do not count towards the
  // first death.
  mark = b.mark();
  killOne(b, "spawn3");
  EXPECT_THAT(only(b, mark, {"SpawnUnitsInternal"}),
              ElementsAreArray(S{spawn("spawn1", 14), spawn("spawn2", 14)}));
  mark = b.mark();
  // The area still issues a spawn call for spawn2, yet the group keeps its three units: a plain
  // spawn of a group that has already come adds nothing. That is why the trace and the unit count
  // are both checked.
  b.enter("trigger2", attacker(b));
  EXPECT_THAT(ops(b, mark), ElementsAreArray(S{line("TXT_SP13_3"), spawn("spawn2", 14)}));
  EXPECT_EQ(b.units("spawn2").size(), 3u);
  mark = b.mark();
  // One death lies before this mark, and six and one follow it, which makes eight.
  // SetWinnable(true) must appear exactly once in this stretch.
  killN(b, "spawn4", 6);  // the eighth death, with both groups come
  killOne(b, "spawn3");
  EXPECT_THAT(only(b, mark, {"SetWinnable"}), ElementsAreArray(S{"SetWinnable(true)"}));
}

// ---- SP_15 -----------------------------------------------------------------------------------------

TEST(SP_15, TheAmbushTimelineAndTheEleventhDeathWinsAtOnce) {
  // Enemy and Archer hold five units each, so that ten deaths can be reached without touching the
  // groups that arrive later.
  sim::Battle b("SP_15", onMap({group({.name = "Enemy", .units = 5}), group({.name = "Archer", .units = 5}),
                                group({.name = "Enemy1"}), group({.name = "Enemy2"}),
                                group({.name = "titan", .units = 1, .titan = true})}));
  fightNow(b);
  const std::size_t mark = b.mark();
  const double t0 = b.now();
  // Running to 27 covers the last timed step at 26 and also puts Enemy1 on the field, which comes
  // at 12 and supplies the eleventh death. The effect at the titan's place precedes its spawn by
  // one second, 21 against 22.
  b.advance(27);
  EXPECT_THAT(timedOps(b, mark, t0),
              ElementsAreArray(S{"12 " + line("TXT_MISSION4_5_2"), "12 " + spawn("Enemy1", 4),
                                 "21 PlayVFX(\"PA_SpawnReinforcement\", \"titan\")",
                                 "22 " + spawn("Enemy2", 4), "22 " + spawn("titan", 8), "26 HideDialog()"}));
  killN(b, "Enemy", 5);
  killN(b, "Archer", 5);
  EXPECT_FALSE(b.outcome().has_value());
  // No time is advanced between this kill and the check, so the win has to come with the death
  // itself. Enemy2 still has living units at that point, so clearing the field is not what decides
  // it.
  killOne(b, "Enemy1");
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->reason, "Win");
  EXPECT_FALSE(b.units("Enemy2").empty());
}

// ---- SP_19 -----------------------------------------------------------------------------------------

TEST(SP_19, TakingBothZonesLeavesOneCircleAndTheSeventeenthDeathWinsThreeSecondsLater) {
  // The start group has exactly the seventeen units of the death count, so sixteen can be killed
  // from it and the last death taken from another group.
  sim::Battle b("SP_19", onMap({group({.name = "start", .units = 17}), group({.name = "spawn1"}),
                                group({.name = "spawn2"}), group({.name = "spawn3"}),
                                group({.name = "spawn4"}), group({.name = "spawn5"})}));
  fightNow(b);
  std::size_t mark = b.mark();
  b.enter("Capture1", b.units("start").front());  // an enemy changes nothing
  // Both entries into RightSideTrigger issue a spawn call for spawn5, but the count below stays at
  // three units. Each capture zone instead acts once: Capture1 brings spawn1 and spawn3 and moves
  // the circle to Capture2, which brings spawn2 and spawn4 and moves it back.
  b.enter("RightSideTrigger", attacker(b));
  b.enter("RightSideTrigger", b.attackers().back());  // still armed, but the group comes once
  b.enter("Capture1", attacker(b));
  b.enter("Capture2", attacker(b));
  b.enter("Capture1", b.attackers().back());  // taken once: nothing more
  EXPECT_THAT(only(b, mark, {"SpawnUnitsInternal", "ClearTargetCircles", "AddTargetCircle"}),
              ElementsAreArray(S{spawn("spawn5", 17), spawn("spawn5", 17), spawn("spawn1", 17),
                                 spawn("spawn3", 17), "ClearTargetCircles(\"Capture1\")",
                                 "AddTargetCircle(\"Capture2\")", spawn("spawn2", 17), spawn("spawn4", 17),
                                 "ClearTargetCircles(\"Capture2\")", "AddTargetCircle(\"Capture1\")"}));
  EXPECT_EQ(b.units("spawn5").size(), 3u);
  mark = b.mark();
  // Sixteen deaths from start and one from spawn1 make seventeen, so deaths count across groups.
  // The win is absent at 2.9 and present at 3.1, which brackets the three-second delay.
  killN(b, "start", 16);
  killOne(b, "spawn1");
  b.advance(2.9);
  EXPECT_FALSE(b.outcome().has_value());
  b.advance(0.2);
  EXPECT_THAT(ops(b, mark), ContainsInOrder(S{"SetWinnable(true)", "Win()"}));
}

TEST(SP_19, TheClockLosesAtThreeHundredAndSixtySeconds) {
  sim::Battle b("SP_19", onMap({group({.name = "start", .units = 17})}));
  fightNow(b);
  // Sixteen deaths stop one short of the winning count, so the clock decides. One second beyond
  // 360 is advanced to be past the limit.
  killN(b, "start", 16);
  b.advance(361);
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Defeat);
}

// ---- SP_5 ------------------------------------------------------------------------------------------

sim::BattleOptions archerMap() {
  // The two archer groups carry a [START] suffix in their names, and the tests reach them through
  // patterns ending in a star. Two units on each side let a test kill one archer per side or
  // finish off a whole side.
  return onMap({group({.name = "CAMPARCHERLVL1_RIGHT[START]", .units = 2}),
                group({.name = "CAMPARCHERLVL1_LEFT[START]", .units = 2}),
                group({.name = "More_Enemy_Troops"})});
}

TEST(SP_5, MoveThenFlankThenTwoArchersWin) {
  sim::Battle b("SP_5", archerMap());
  fightNow(b);
  b.cameraFinished("BATTLE_START");
  std::size_t mark = b.mark();
  // The flank area has no effect until a move area has been entered. If this early entry counted,
  // an additional line would stand at the head of the expected list.
  b.enter("Flank_Left_Confirmed", b.attackers().back());  // before a move area: nothing
  b.enter("Move_Right_Confirmed", attacker(b));
  b.enter("Flank_Left_Confirmed", attacker(b));
  // One archer falls on each side, so the two deaths need not come from the same group. The 3.1
  // seconds cover the delay between SetWinnable(true) and Win().
  killOne(b, "CAMPARCHERLVL1_RIGHT*");
  killOne(b, "CAMPARCHERLVL1_LEFT*");
  b.advance(3.1);
  EXPECT_THAT(only(b, mark, {"ShowDialog", "SetWinnable", "Win"}),
              ElementsAreArray(S{line("TXT_SP5_4"), line("TXT_SP5_5"), line("TXT_SP5_7"), "SetWinnable(true)",
                                 line("TXT_SP5_8"), "Win()"}));
}

TEST(SP_5, TheWrongWayBringsTroopsOnceAndStopsTheArcherCount) {
  sim::Battle b("SP_5", archerMap());
  fightNow(b);
  b.cameraFinished("BATTLE_START");
  b.enter("MoveLeftConfirmed", attacker(b));
  b.enter("Flank_Right_Confirmed", attacker(b));
  killOne(b, "CAMPARCHERLVL1_RIGHT*");
  std::size_t mark = b.mark();
  // All attackers enter the area one after another, yet a single spawn call and a single line are
  // expected, so the reaction is tied to the first entry.
  for (UnitHandle u : b.attackers()) b.enter("WRONG_WAY", u);
  // With the earlier kill this makes three dead archers, more than the two that win in the test
  // above, and still no Win() may appear. The 180 seconds also run past the point where the late
  // troops would come, without a second spawn call.
  killN(b, "CAMPARCHERLVL1_LEFT*", 2);
  b.advance(180);
  EXPECT_THAT(only(b, mark, {"ShowDialog", "SpawnUnitsInternal", "Win"}),
              ElementsAreArray(S{spawn("More_Enemy_Troops", -1), line("TXT_SP5_3")}));
}

TEST(SP_5, TooLateBringsTroopsOnlyBeforeTheMoveArea) {
  // Each pass builds its own battle, so nothing carries over. Without the move area one spawn call
  // is expected within 171 seconds, with it none; the flag is printed on failure to tell the
  // passes apart.
  for (bool moved : {false, true}) {
    sim::Battle b("SP_5", archerMap());
    fightNow(b);
    b.cameraFinished("BATTLE_START");
    if (moved) b.enter("MoveLeftConfirmed", attacker(b));
    const std::size_t mark = b.mark();
    b.advance(171);
    EXPECT_EQ(only(b, mark, {"SpawnUnitsInternal"}).size(), moved ? 0u : 1u) << moved;
  }
}

// ---- SP_9 ------------------------------------------------------------------------------------------

TEST(SP_9, BothPositionsStartThePatrolAndTheWavesFollow) {
  sim::Battle b("SP_9",
                onMap({group({.name = "spawn1"}), group({.name = "spawn2"}), group({.name = "spawn3"}),
                       group({.name = "spawn4"}), group({.name = "early1"})}));
  fightNow(b);
  std::size_t mark = b.mark();
  b.enter("moveto2", b.units("*").back());  // any unit counts for the position
  // Time counts from just before the second position is taken, because the patrol starts when both
  // are held. The first wave is then due at 8, the second at 16, and the last two together at 36.
  const double t0 = b.now();
  b.enter("moveto1", attacker(b));
  // early1 is declared on the map so that this area would have a group to bring. Its absence from
  // the timed list shows that the area no longer reacts.
  b.enter("early", attacker(b));  // disarmed by the check
  b.advance(40);
  EXPECT_THAT(
      timedOps(b, mark, t0,
               {"SpawnUnitsInternal", "SetWinnable", "SetVictoryBarEnabled", "ClearTargetCircles"}),
      ElementsAreArray(S{"0 ClearTargetCircles()", "8 " + spawn("spawn1", 5), "8 SetVictoryBarEnabled(true)",
                         "16 " + spawn("spawn2", 5), "36 " + spawn("spawn3", 5), "36 " + spawn("spawn4", 5),
                         "36 SetWinnable(true)"}));
  // This ShowDialog carries a third argument, so its text is written out in full instead of being
  // built with line.
  EXPECT_THAT(ops(b, mark),
              ContainsInOrder(
                  S{"ShowDialog(\"talkingheads/full/guard\", \"TXT_SP9_6\", \"this popup at 0 second\")"}));
  // The battle becomes winnable at 36, but no wave is killed here. After 240 seconds in all,
  // counted from the second position, it has ended as a loss.
  b.advance(200);
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->reason, "Lose");
}

// ---- SP_C3M1 ---------------------------------------------------------------------------------------

TEST(SP_C3M1, TheTourLocksFightThirteenSecondsAndAnAttackerInTheGoalWinsAtTheSeventhDeath) {
  sim::Battle b("SP_C3M1", onMap({group({.name = "wave1", .units = 4}), group({.name = "wave2", .units = 4}),
                                  group({.name = "lastwave", .units = 4})}));
  b.deploy();
  // No camera event is sent: time alone opens the button. Fight is refused at 12.9 and accepted at
  // 13.1. The refused call leaves the battle in deployment, so the same battle can be tried again.
  b.advance(12.9);
  EXPECT_FALSE(b.fight());
  b.advance(0.2);
  ASSERT_TRUE(b.fight());
  std::size_t mark = b.mark();
  const double t0 = b.now();
  // The areas are entered at the same moment, yet the spawns come in the reverse order, since
  // wave2 waits one second and wave1 four.
  b.enter("start_zone", attacker(b));
  b.enter("spawn_wave2", attacker(b));
  b.advance(5);
  EXPECT_THAT(timedOps(b, mark, t0, {"SpawnUnitsInternal"}),
              ElementsAreArray(S{"1 " + spawn("wave2", 2), "4 " + spawn("wave1", 2)}));
  // The goal is entered before any enemy has died and is not entered again, so the attacker's
  // presence has to be remembered until the seventh death. wave1 and wave2 bring eight units
  // together, so one enemy is still alive when the win comes.
  b.enter("waypoint_1a", attacker(b));
  killN(b, "wave*", 6);
  b.advance(5);
  EXPECT_FALSE(b.outcome().has_value());
  killOne(b, "wave*");
  b.advance(3.1);
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->reason, "Win");
}

// ---- SP_6 ------------------------------------------------------------------------------------------

sim::BattleOptions postsMap() {
  // The archers start on side 2 and come over to side 0 when their post is won. The posts are
  // declared in the order in which the remaining circles are expected, with back_left before
  // front_right. std::string starts the name because two C strings cannot be joined with a plus
  // sign.
  std::vector<sim::GroupDecl> groups = {group({.name = "Pikemen[START]", .units = 5})};
  for (const char* post : {"front_left", "back_left", "back_right", "front_right"})
    groups.push_back(group({.name = std::string("archer_") + post + "_[start]", .units = 2, .side = 2}));
  return onMap(groups);
}

TEST(SP_6, PostsWonInAnyOrderRemarkOnlyThePostsLeft) {
  sim::Battle b("SP_6", postsMap());
  fightNow(b);
  // Two cinematics are ended by hand and a further 1.1 seconds pass before the mark, so that the
  // opening does not show up among the circle operations checked below.
  b.cinematicEnd();
  b.cinematicEnd();
  b.advance(1.1);
  std::size_t mark = b.mark();
  // The handle is taken before the post is won, since the later checks and the selection need the
  // same unit after it has changed sides.
  const UnitHandle archer = b.units("archer_back_right_[start]").front();
  b.enter("trigger_back_right", b.units("Pikemen*").front());  // not the player's: nothing
  b.enter("trigger_back_right", attacker(b));
  // This reads the unit's side from the host itself, where the trace would show just that a call
  // was made. The group still counts two units under its old name.
  EXPECT_EQ(b.host().unit(archer)->side, 0);
  EXPECT_EQ(b.units("archer_back_right_[start]").size(), 2u);
  b.enter("trigger_front_left", attacker(b));
  EXPECT_THAT(
      only(b, mark, {"SwitchSide", "ClearTargetCircles", "AddTargetCircle", "ShowDialog"}),
      ElementsAreArray(
          S{"SwitchSide(" + sim::traceValue(Value(archer)) + ", 0)", "ClearTargetCircles()",
            line("Command the archers to attack the pikemen from range!"),
            "SwitchSide(" + sim::traceValue(Value(b.units("archer_front_left_[start]").front())) + ", 0)",
            "ClearTargetCircles()", "AddTargetCircle(\"trigger_back_left\")",
            "AddTargetCircle(\"trigger_front_right\")"}));
  // Selecting a player unit and then a won archer leads, within 4.1 seconds, to the circles being
  // drawn again. back_right and front_left are already won and must not be marked.
  mark = b.mark();
  b.select(b.units("PlayerArmy*").front());
  b.select(archer);
  b.advance(4.1);
  EXPECT_THAT(only(b, mark, {"AddTargetCircle"}),
              ElementsAreArray(
                  S{"AddTargetCircle(\"trigger_back_left\")", "AddTargetCircle(\"trigger_front_right\")"}));
}

TEST(SP_6, TheWeakenedLineComesOnceWhenTheStartingEnemiesAreDownToThree) {
  sim::Battle b("SP_6", postsMap());
  fightNow(b);
  // Five pikemen start. The first death leaves four and no line, the second leaves three and
  // brings it, and the third must not repeat it. The mark stays in place, so the final count
  // covers all three deaths.
  const std::size_t mark = b.mark();
  killN(b, "Pikemen*", 1);
  EXPECT_THAT(only(b, mark, {"ShowDialog"}), IsEmpty());
  killOne(b, "Pikemen*");
  killOne(b, "Pikemen*");
  EXPECT_EQ(only(b, mark, {"ShowDialog"}).size(), 1u);
}

// ---- SP_7 ------------------------------------------------------------------------------------------

TEST(SP_7, ThreeBlockingGroupsThenNoneAndTheFailureLineLoses) {
  sim::Battle b("SP_7",
                onMap({group({.name = "Enemy[START]", .units = 2}), group({.name = "spawn1", .units = 4}),
                       group({.name = "blocker1", .units = 2, .side = 0}),
                       group({.name = "blocker2", .units = 2, .side = 0}),
                       group({.name = "blocker3", .units = 2, .side = 0})}));
  fightNow(b);
  std::size_t mark = b.mark();
  // Four deaths lead to three spawn calls. The first is a plain spawn and the later two are
  // respawns, because spawn1 has already come by then and has to be brought again.
  killN(b, "Enemy*", 2);
  killN(b, "spawn1", 2);
  EXPECT_THAT(only(b, mark, {"SpawnUnitsInternal"}),
              ElementsAreArray(S{spawn("spawn1", -1), respawn("spawn1", -1), respawn("spawn1", -1)}));
  mark = b.mark();
  // Each round loses a player unit and presses the reinforcement button. Four rounds meet three
  // blocker groups, so the fourth brings no group, although the guide arrow is shown all four
  // times. The blockers are declared on side 0, the player's.
  for (int i = 0; i < 4; ++i) {
    b.kill(b.units("PlayerArmy*").front());
    b.reinforce();
  }
  EXPECT_THAT(only(b, mark, {"SpawnUnitsInternal"}),
              ElementsAreArray(S{respawn("blocker1", -1), respawn("blocker2", -1), respawn("blocker3", -1)}));
  EXPECT_EQ(only(b, mark, {"ShowUIGuideArrow"}).size(), 4u);
  EXPECT_EQ(only(b, mark, {"ShowDialog"}).size(), 2u);
  mark = b.mark();
  // Two distinct enemies are needed for the entries below. With fewer than two, front and back
  // would be the same unit, or there would be none at all.
  ASSERT_GE(b.units("spawn1").size(), 2u);
  // The second entry must not add another line, since that would be a second failure message for
  // one defeat. The defeat itself is checked after the dialog queue has had time to run out.
  b.enter("failtrigger", b.units("spawn1").front());
  b.enter("failtrigger", b.units("spawn1").back());
  EXPECT_EQ(only(b, mark, {"ShowDialog"}).size(), 1u);
  EXPECT_FALSE(b.outcome().has_value());  // the defeat waits for the line to close
  b.advance(30);                          // the lines before it close first
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Defeat);
}

// ---- SP_8 ------------------------------------------------------------------------------------------

TEST(SP_8, TwoUnitsLeftOfferTheButtonAtOnceAndOnePressBringsHelp) {
  // The reinforcements group stands on side 0, so it joins the player. Enemy has four units that
  // are never attacked here; the test turns on the player's losses.
  sim::Battle b("SP_8", onMap({group({.name = "Enemy[START]", .units = 4}),
                               group({.name = "reinforcements", .side = 0})}));
  fightNow(b);
  // The army is asked for anew on each pass and reduced until two units are left. The 45 seconds
  // that follow give a repeated offer time to appear, and the list allows one.
  std::size_t mark = b.mark();
  while (b.units("PlayerArmy*").size() > 2) b.kill(b.units("PlayerArmy*").front());
  b.advance(45);
  EXPECT_THAT(
      only(b, mark, {"SetScriptedReinforcementsEnabled", "ShowUIGuideArrow"}),
      ElementsAreArray(S{"SetScriptedReinforcementsEnabled(true)", "ShowUIGuideArrow(\"ReinforceBtn\")"}));
  mark = b.mark();
  // Two presses in a row must produce one spawn call, so the button brings help a single time. The
  // marker arrow is expected once as well.
  b.reinforce();
  b.reinforce();
  b.advance(10);
  EXPECT_THAT(only(b, mark, {"SpawnUnitsInternal", "ShowGuideArrowForTrigger"}),
              ElementsAreArray(S{spawn("reinforcements", -1),
                                 "ShowGuideArrowForTrigger(\"ReinforcementMarkerTrigger\")"}));
}

// ---- Reinforcements --------------------------------------------------------------------------------

TEST(Reinforcements, FiveEarlyDeathsBringTheFirstWaveAndEachGroupComesOnce) {
  // Six enemies are declared so that five can trigger the wave and a sixth death can follow
  // without effect. Each rand group has one unit and a one-digit number, which the name extraction
  // below depends on.
  std::vector<sim::GroupDecl> groups = {group({.name = "Enemy[START]", .units = 6})};
  for (int i = 1; i <= 8; ++i) groups.push_back(group({.name = "rand" + std::to_string(i), .units = 1}));
  sim::Battle b("Reinforcements", onMap(groups));
  fightNow(b);
  const std::size_t mark = b.mark();
  const double t0 = b.now();
  // The deaths come at 10 seconds, so the first four groups are stamped 10 and not 0. The other
  // four follow at 45, which the 80 further seconds cover.
  b.advance(10);
  killN(b, "Enemy*", 5);
  killOne(b, "Enemy*");
  b.advance(80);
  // The order of the groups is random, so the times and the names are checked apart. The time is
  // the text up to the first blank, and the name is the five characters after the first quote.
  // Eight spawns with eight different names mean that none came twice.
  std::map<std::string, int> seen;
  S times;
  for (const std::string& op : timedOps(b, mark, t0, {"SpawnUnitsInternal"})) {
    times.push_back(op.substr(0, op.find(' ')));
    seen[op.substr(op.find('"') + 1, 5)]++;
  }
  EXPECT_THAT(times, ElementsAreArray(S{"10", "10", "10", "10", "45", "45", "45", "45"}));
  EXPECT_EQ(seen.size(), 8u);
}

// ---- SP_14 -----------------------------------------------------------------------------------------

TEST(SP_14, EveryBlockOfFiveTauntsHoldsTheBagAndTheLoopEndsWithTheHero) {
  sim::Battle b("SP_14", onMap({group({.name = "Rediruzu[START]", .units = 1, .type = "AIHERO_Rediruzu"}),
                                group({.name = "Enemy[START]", .units = 2})}));
  fightNow(b);
  const std::size_t mark = b.mark();
  b.cameraFinished("BATTLE_START");
  // Taunts come every 20 seconds from 0, so 195 takes in the tenth at 180 and stops short of the
  // eleventh at 200. An eleventh would break the division into blocks of five.
  b.advance(195);  // ten taunts: at 0, 20, ... 180
  S taunts;
  // The portrait name picks out the hero's lines. The cut starts behind the last comma and opening
  // quote, so the closing quote and bracket stay on the text, and the expected strings carry them
  // too.
  for (const std::string& op : only(b, mark, {"ShowDialog"}))
    if (op.find("rediruzu") != std::string::npos) taunts.push_back(op.substr(op.rfind(", \"") + 3));
  // This must be a fatal check: the loop below forms iterators up to begin plus ten, which would
  // run past the end of a shorter list.
  ASSERT_EQ(taunts.size(), 10u);
  // Within a block the order is random, so each block is sorted before it is compared. TXT_SP14_7
  // stands twice because the bag holds that line twice; over ten taunts it must appear two times
  // in each block, not merely four times in total.
  for (int block = 0; block < 2; ++block) {
    S part(taunts.begin() + block * 5, taunts.begin() + block * 5 + 5);
    std::sort(part.begin(), part.end());
    EXPECT_THAT(part, ElementsAreArray(S{"Even death cannot hold me!\")", "TXT_SP14_5\")", "TXT_SP14_6\")",
                                         "TXT_SP14_7\")", "TXT_SP14_7\")"}));
  }
  const std::size_t after = b.mark();
  // Sixty seconds after the hero's death would hold three more taunts. The one line allowed is
  // TXT_SP14_4, so the loop has stopped.
  b.kill(b.units("Rediruzu*").front());
  b.advance(60);
  EXPECT_THAT(only(b, after, {"ShowDialog"}),
              ElementsAreArray(S{line("TXT_SP14_4", "talkingheads/full/rediruzu")}));
}

// ---- SP_2A / SP_2B / sp_battledrops ----------------------------------------------------------------

TEST(SP_2A, ThreePairsOfPickUpsAndTheMovieAfterTheFirstAndThirdCollected) {
  sim::Battle b("SP_2A", onMap({group({.name = "Enemy[START]"}), group({.name = "skeletons"})}));
  // The first pair of pick-ups falls during deployment, before the zero used for the other two.
  // The guide arrow is requested ahead of the drop it points to.
  b.deploy();
  EXPECT_THAT(ops(b), ElementsAreArray(S{"ShowGuideArrowForNextSpellDrop(\"place1\")",
                                         "DropSpell(\"Fireball\", 5, \"place1\")",
                                         "DropSpell(\"Fireball\", 5, \"place3\")"}));
  b.cameraFinished("CAMERA_INTRO*");
  ASSERT_TRUE(b.fight());
  std::size_t mark = b.mark();
  const double t0 = b.now();
  // The second and third pairs come 10 and 20 seconds after the start of the fight. Running on to
  // 60 shows that no fourth pair follows.
  b.advance(60);
  EXPECT_THAT(timedOps(b, mark, t0, {"DropSpell"}),
              ElementsAreArray(S{
                  "10 DropSpell(\"Fireball\", 5, \"place4\")", "10 DropSpell(\"Fireball\", 5, \"place2\")",
                  "20 DropSpell(\"Fireball\", 5, \"place5\")", "20 DropSpell(\"Fireball\", 5, \"place6\")"}));
  mark = b.mark();
  // Four of the six pick-ups are collected, three seconds apart, and the movie plays twice. With
  // one movie per pick-up there would be four.
  for (int i = 0; i < 4; ++i) {
    b.collect("Fireball", 5);
    b.advance(3);
  }
  EXPECT_EQ(only(b, mark, {"PlayTutorialMovie"}).size(), 2u);
  mark = b.mark();
  // Two enemy deaths are enough for the line and the skeletons; the exact list also shows that
  // neither comes twice.
  killN(b, "Enemy*", 2);
  EXPECT_THAT(only(b, mark, {"ShowDialog", "SpawnUnitsInternal"}),
              ElementsAreArray(S{line("TXT_SP2A_3"), spawn("skeletons", -1)}));
}

TEST(SP_2B, OnlyALevelTwentyFiveFireballLaysTheNextPickUpAroundFourPlaces) {
  sim::Battle b("SP_2B", onMap({group({.name = "CampArcher[START]", .type = "CampArcher_1"}),
                                group({.name = "spawn1"})}));
  fightNow(b);
  std::size_t mark = b.mark();
  b.cameraFinished("BATTLE_START");
  // Three things that must not count come first: the area entered too early, a Fireball of level
  // 5, and a Lightning of level 25. Both the spell and its level have to match.
  b.enter("Spawnp1", attacker(b));  // before the place2 pick-up: nothing
  b.cast("Fireball", 5);
  b.cast("Lightning", 25);
  b.advance(5);
  // The first drop at place1 needs no matching cast. The four casts then lay place2, place3,
  // place4 and place1 again, five drops in all, so the round closes after four places.
  for (int i = 0; i < 4; ++i) {
    b.cast("Fireball", 25);
    b.advance(5);
  }
  EXPECT_THAT(
      only(b, mark, {"DropSpell"}),
      ElementsAreArray(S{"DropSpell(\"Fireball\", 25, \"place1\")", "DropSpell(\"Fireball\", 25, \"place2\")",
                         "DropSpell(\"Fireball\", 25, \"place3\")", "DropSpell(\"Fireball\", 25, \"place4\")",
                         "DropSpell(\"Fireball\", 25, \"place1\")"}));
  EXPECT_EQ(only(b, mark, {"SetUnitStandGuard"}).size(), 3u);
  mark = b.mark();
  // The same area that did nothing at the start now brings spawn1, because the place2 pick-up has
  // been laid in the meantime.
  b.enter("Spawnp1", b.attackers().back());
  EXPECT_THAT(only(b, mark, {"SpawnUnitsInternal"}), ElementsAreArray(S{spawn("spawn1", -1)}));
}

TEST(sp_battledrops, TheLessonGivesFireballsUntilTheFirstDeathThenTheWaveComes) {
  sim::Battle b("sp_battledrops", onMap({group({.name = "Skeleton_Spell", .units = 6}),
                                         group({.name = "EnemyGroup"}), group({.name = "EnemyGroup2"})}));
  fightNow(b);
  std::size_t mark = b.mark();
  // The lesson is given 3.5 seconds before the Fireball is cast. The camera move and the gift of a
  // new Fireball then follow within the next four seconds.
  b.advance(3.5);
  b.cast("Fireball", 5);
  b.advance(4);
  EXPECT_THAT(only(b, mark, {"FrameCamera", "TriggerLesson", "PlayTutorialMovie", "GiveSpellImmediate"}),
              ElementsAreArray(S{"TriggerLesson(\"BATTLE_SPELL_USE\")",
                                 "PlayTutorialMovie(\"Media/UI/Tutorial_SpellCommands.swf\")",
                                 "FrameCamera(\"pos3\")", "GiveSpellImmediate(\"Fireball\", 5)"}));
  mark = b.mark();
  const double t0 = b.now();
  // The first skeleton death ends the lesson. The cast right after it must not be answered with
  // another GiveSpellImmediate, which is why that name is in the filter although it is not
  // expected.
  killOne(b, "Skeleton_Spell");
  b.cast("Fireball", 5);
  b.advance(6);
  EXPECT_THAT(
      timedOps(b, mark, t0, {"DropSpell", "SpawnUnitsInternal", "ReturnCamera", "GiveSpellImmediate"}),
      ElementsAreArray(S{"1 DropSpell(\"Fireball\", 5, \"drop1\")", "1 DropSpell(\"Fireball\", 5, \"drop2\")",
                         "1 DropSpell(\"Fireball\", 5, \"drop3\")", "1 DropSpell(\"Fireball\", 5, \"drop5\")",
                         "4 " + spawn("EnemyGroup", 1), "4 " + spawn("EnemyGroup2", 1),
                         "5.5 ReturnCamera()"}));
  // One earlier death and these four make five of the six Skeleton_Spell units. The sixth makes
  // the battle winnable, even though the two EnemyGroup waves have come.
  killN(b, "Skeleton_Spell", 4);
  b.advance(1);
  EXPECT_FALSE(b.outcome().has_value());
  mark = b.mark();
  killOne(b, "Skeleton_Spell");
  EXPECT_THAT(only(b, mark, {"SetWinnable"}), ElementsAreArray(S{"SetWinnable(true)"}));
}

// ---- SP_3 / SP_3B ----------------------------------------------------------------------------------

TEST(SP_3, TheGoalWinsThreeSecondsLaterWithEnemiesAlive) {
  sim::Battle b("SP_3", onMap({group({.name = "Enemy"}), group({.name = "Enemy1"}), group({.name = "wave1"}),
                               group({.name = "Skeleton1"})}));
  b.deploy();
  // The button opens by time, between 13.9 and 14.1 seconds after deploy, without a camera event.
  b.advance(13.9);
  EXPECT_FALSE(b.fight());
  b.advance(0.2);
  ASSERT_TRUE(b.fight());
  std::size_t mark = b.mark();
  // The area is entered twice but gives one line and one spawn. The group it brings is Skeleton1;
  // wave1, though declared on the map, stays out of the trace.
  b.enter("spawn_wave1", attacker(b));
  b.enter("spawn_wave1", attacker(b));
  b.advance(1);
  EXPECT_THAT(only(b, mark, {"SpawnUnitsInternal", "ShowDialog"}),
              ElementsAreArray(S{line("TXT_MISSIONSP_3_3"), spawn("Skeleton1", 4)}));
  // No enemy has been killed when the goal is entered, so reaching it is enough. The win falls due
  // after three seconds, and 3.1 are advanced.
  b.enter("waypoint_1b", attacker(b));
  b.advance(3.1);
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->reason, "Win");
}

TEST(SP_3B, OnlyTheFirstRouteCounts) {
  // Both routes are entered in both orders, each time in a new battle. One ShowDialog in each case
  // shows that the second route is ignored; the text is compared for the bad route first, where it
  // must be the alarm line.
  for (bool correctFirst : {true, false}) {
    sim::Battle b("SP_3B", onMap({group({.name = "Enemy[START]"})}));
    fightNow(b);
    const std::size_t mark = b.mark();
    b.enter(correctFirst ? "Trigger_CorrectRoute" : "Trigger_BadRoute", attacker(b));
    b.enter(correctFirst ? "Trigger_BadRoute" : "Trigger_CorrectRoute", attacker(b));
    b.advance(31);
    S guards = only(b, mark, {"SetUnitStandGuard"});
    EXPECT_EQ(guards.size(), 3u) << correctFirst;
    EXPECT_EQ(only(b, mark, {"ShowDialog"}).size(), 1u);
    if (!correctFirst) {
      EXPECT_THAT(only(b, mark, {"ShowDialog"}), ElementsAreArray(S{line("They've seen us!")}));
    }
  }
}

// ---- the spell rain and the briefings --------------------------------------------------------------

struct RainRow {
  // The castle level is part of the row because one mission appears at two levels. Spell name,
  // spell level and place prefix together form the start of the expected CastSpell text.
  const char* level;
  int castle;
  std::string spell;
  double spellLevel;
  std::string prefix;
  // strikes is the highest place number that may follow the prefix, counted from 1. longestPause
  // is the upper limit in seconds between two casts, with one second as the lower.
  int strikes, longestPause;
  // Kept apart from the preview because the two can differ: SP_5_3 spawns three groups at deploy
  // and previews none.
  S deploySpawns;
  S preview;
};
// GoogleTest prints a failing parameter through this operator. It has to live in the namespace of
// the type to be found.
std::ostream& operator<<(std::ostream& os, const RainRow& r) {
  return os << r.level << " at castle " << r.castle;
}
class SpellRainTable : public ::testing::TestWithParam<RainRow> {};

TEST_P(SpellRainTable, RainsFromDeployOnAtRandomStrikesAndPauses) {
  const RainRow& r = GetParam();
  // The map declares no groups, yet the deploy spawns are still expected: the trace records the
  // call whether or not the test has named the group.
  sim::BattleOptions o = onMap();
  o.host.castleLevel = r.castle;
  sim::Battle b(r.level, o);
  b.deploy();
  S spawns = only(b, 0, {"SpawnUnitsInternal"});
  EXPECT_THAT(spawns, ElementsAreArray(r.deploySpawns));
  const std::size_t mark = b.mark();
  b.advance(200);
  double last = -1;
  int casts = 0;
  // The rain is random, so each cast is checked against limits instead of a fixed list. All
  // entries are scanned, including those from deploy, since the rain begins there.
  for (const sim::TraceEntry& e : b.trace().entries()) {
    if (e.kind != sim::TraceEntry::Kind::Call || e.text.rfind("CastSpell(", 0) != 0) continue;
    // The text is built up to the place prefix, so the number follows directly. For SP_5_1 a cast
    // may read strikes5; head ends after strikes, and stoi reads 5 and stops at the quote.
    const std::string head =
        "CastSpell(\"" + r.spell + "\", " + testing::num(r.spellLevel) + ", \"" + r.prefix;
    ASSERT_EQ(e.text.rfind(head, 0), 0u) << e.text;
    const int n = std::stoi(e.text.substr(head.size()));
    EXPECT_GE(n, 1);
    EXPECT_LE(n, r.strikes);
    EXPECT_NE(e.text.find("\", 3)"), std::string::npos);
    // The negative start value marks that there is no earlier cast to measure from. The margin of
    // a thousandth on both limits absorbs floating-point rounding in the simulated times.
    if (last >= 0) {
      const double pause = e.time - last;
      EXPECT_GE(pause, 0.999);
      EXPECT_LE(pause, r.longestPause + 0.001);
    }
    last = e.time;
    ++casts;
  }
  // Even a rain that begins with deploy and always takes the full pause of ten seconds casts at 0,
  // 10 and so on up to 200, which makes 21.
  EXPECT_GT(casts, 20);
  (void)mark;
  EXPECT_THAT(previewOf(r.level, o.host), ElementsAreArray(r.preview));
}
// SP_5_3 stands twice to show its levels following the castle: castle 3 gives 1 and castle 12
// gives 10, for the spell and the groups alike. The castle level in the case name keeps those two
// rows distinct.
INSTANTIATE_TEST_SUITE_P(
    Members, SpellRainTable,
    ::testing::Values(RainRow{"SP_5_1", 10, "Lightning", 16, "strikes", 7, 4, {spawn("1", 20)}, {"1@20"}},
                      RainRow{"SP_5_2", 10, "PoisonCloud", 16, "strike", 6, 10, {spawn("1", 21)}, {"1@21"}},
                      RainRow{"SP_5_3",
                              3,
                              "Fireball",
                              1,
                              "strike",
                              8,
                              10,
                              {spawn("spawn1", 1), spawn("spawn2", 1), spawn("spawn3", 1)},
                              {}},
                      RainRow{"SP_5_3",
                              12,
                              "Fireball",
                              10,
                              "strike",
                              8,
                              10,
                              {spawn("spawn1", 10), spawn("spawn2", 10), spawn("spawn3", 10)},
                              {}}),
    [](const auto& info) { return std::string(info.param.level) + "_" + std::to_string(info.param.castle); });

// Four stages of a briefing, in the order they are played. deploy and intro are compared with
// everything the host was asked to do; start covers the clock and plain dialogs alone;
// battleCamera lists the dialogs after the opening battle camera. An empty list means that nothing
// of that kind may happen.
struct BriefRow {
  const char* level;
  S deploy, intro, start, battleCamera;
};
std::ostream& operator<<(std::ostream& os, const BriefRow& r) { return os << r.level; }
class BriefingTable : public ::testing::TestWithParam<BriefRow> {};

TEST_P(BriefingTable, ShowsItsLinesAndSetsItsClock) {
  const BriefRow& r = GetParam();
  sim::Battle b(r.level, onMap({group({.name = "Enemy[START]", .units = 2})}));
  b.deploy();
  EXPECT_THAT(ops(b), ElementsAreArray(r.deploy));
  std::size_t mark = b.mark();
  b.cameraFinished("CAMERA_INTRO*");
  EXPECT_THAT(ops(b, mark), ElementsAreArray(r.intro));
  mark = b.mark();
  ASSERT_TRUE(b.fight());
  // Filtering is needed because Fight causes further operations that do not belong to the
  // briefing. Dismissable dialogs are not matched by ShowDialog and would not appear here.
  EXPECT_THAT(only(b, mark, {"SetBattleTimeoutTime", "ShowDialog"}), ElementsAreArray(r.start));
  mark = b.mark();
  b.cameraFinished("BATTLE_START");
  // The count forbids additional lines, while ContainsInOrder below checks the text among other
  // operations. The count works because battleCamera holds nothing but ShowDialog entries.
  EXPECT_EQ(only(b, mark, {"ShowDialog"}).size(), r.battleCamera.size());
  if (!r.battleCamera.empty()) {
    EXPECT_THAT(ops(b, mark), ContainsInOrder(r.battleCamera));
  }
}
// The missions differ in the stage at which they speak: sp_archer and sp_spearmen at deploy, SP_3A
// and SP_spearmen2 after the intro camera, SP_1B and SP_1C not before the battle camera. The
// timeout texts differ too, with one argument for 150 and two for 120.
INSTANTIATE_TEST_SUITE_P(
    Members, BriefingTable,
    ::testing::Values(
        BriefRow{"SP_1B",
                 {},
                 {},
                 {},
                 {"ShowDialog(\"talkingheads/full/guard\", \"The undead are rising all across the "
                  "land!\\n\\nThey must be destroyed before they overrun us.\")"}},
        BriefRow{"SP_1C",
                 {},
                 {},
                 {},
                 {"ShowDialog(\"talkingheads/full/guard\", \"The undead have caught our army off guard! Turn "
                  "and kill them all!\")"}},
        BriefRow{"SP_3A", {}, {dismiss("TXT_SP3A_1B")}, {"SetBattleTimeoutTime(150)"}, {line("TXT_SP3A_2")}},
        BriefRow{"SP_spearmen2", {}, {dismiss("TXT_SPEARMEN2_1B")}, {"SetBattleTimeoutTime(150)"}, {}},
        BriefRow{"sp_archer", {dismiss("TXT_SP_ARCHER_1B")}, {}, {"SetBattleTimeoutTime(120, 0)"}, {}},
        BriefRow{"sp_spearmen", {dismiss("TXT_SP_SPEARMEN_3")}, {}, {"SetBattleTimeoutTime(120, 0)"}, {}}),
    [](const auto& info) { return std::string(info.param.level); });

// ---- the early fights ------------------------------------------------------------------------------

TEST(SP_1A, TheFightButtonOpensAtTheIntroCameraAndTheRestartLineShows) {
  sim::BattleOptions o = onMap();
  // The flag is set before the battle is built, because the mission asks for it during deploy. The
  // question itself is recorded in the trace and stands just before the restart line.
  o.host.restarted = true;
  sim::Battle b("SP_1A", o);
  b.deploy();
  EXPECT_THAT(ops(b),
              ElementsAreArray(S{"PlayBattlefieldAnimation(\"ELDERSTONE2\")",
                                 "SetMultipleUnitSelectionButtonEnabled(false)",
                                 "SetStandGuardButtonEnabled(false)", "SetAutoOrdersButtonEnabled(false)",
                                 "SetFightButtonEnabled(false)", "DisableNecromancer(true)",
                                 "HasBattleBeenRestarted()", line("TXT_SP1A_BATTLE_RESTARTED")}));
  // Fight is refused while the button is disabled and accepted once the intro camera has ended,
  // with no dialog to close in between.
  EXPECT_FALSE(b.fight());
  b.cameraFinished("CAMERA_INTRO*");
  const std::size_t mark = b.mark();
  ASSERT_TRUE(b.fight());
  EXPECT_THAT(ops(b, mark), ContainsInOrder(S{"SetBattleTimeoutTime(120, 0)",
                                              "SetPanningCamera(-9.2, -52.9, 43.2, 0.34, -0.23)"}));
}

TEST(SP_1D, EachTauntOncePerCycleOfThreePlayerDeaths) {
  sim::Battle b("SP_1D", onMap({group({.name = "Enemy[START]"})}));
  fightNow(b);
  const std::size_t mark = b.mark();
  killOne(b, "Enemy*");  // an enemy death: no taunt
  // Three player deaths must give three different taunts. unique removes equal neighbours alone,
  // so the list is sorted first; the distance to its result is then the number of distinct lines.
  for (int i = 0; i < 3; ++i) b.kill(b.units("PlayerArmy").front());
  S taunts = only(b, mark, {"ShowDialog"});
  std::sort(taunts.begin(), taunts.end());
  EXPECT_EQ(std::unique(taunts.begin(), taunts.end()) - taunts.begin(), 3);
}

TEST(SP_4, ThePhasesFollowTheAreasAndAPikemanWins) {
  sim::Battle b("SP_4", onMap({group({.name = "Enemy[START]"}),
                               group({.name = "Pikes[START]", .units = 2, .type = "CampPikemen_1"}),
                               group({.name = "Skeleton1"}), group({.name = "Skeleton2"}),
                               group({.name = "ReinforcementSkeletons3"})}));
  fightNow(b);
  std::size_t mark = b.mark();
  // The steps that must do nothing are mixed in with the real ones: the battle camera,
  // More_Skeletons before First_Trigger, and an enemy in Spell_Pickup. The list therefore holds
  // just three lines, with SetWinnable(true) ahead of the last.
  b.cameraFinished("BATTLE_START");                 // no second briefing
  b.enter("More_Skeletons", b.attackers().back());  // too early
  b.enter("First_Trigger", attacker(b));
  b.enter("More_Skeletons", attacker(b));
  b.enter("Spell_Pickup", b.units("Enemy*").front());
  b.enter("Spell_Pickup", attacker(b));
  EXPECT_THAT(
      only(b, mark, {"ShowDialog", "SetWinnable"}),
      ElementsAreArray(S{line("TXT_SP4_3"), line("TXT_SP4_4"), "SetWinnable(true)", line("TXT_SP4_5")}));
  // One of the two pikemen is enough, and the Enemy group is left untouched. The win is checked
  // 3.1 seconds after the death.
  killOne(b, "Pikes*");
  b.advance(3.1);
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->reason, "Win");
}

TEST(sp_16, FourSkeletonGroupsThreeSecondsApartFromEight) {
  sim::Battle b("sp_16",
                onMap({group({.name = "start"}), group({.name = "titan", .units = 1, .titan = true})}));
  fightNow(b);
  const std::size_t mark = b.mark();
  const double t0 = b.now();
  // The groups come at 8, 11, 14 and 17; the time up to 40 shows that a fifth does not follow.
  // skeleton1 to skeleton4 are not declared on the map, and their calls are traced all the same.
  b.advance(40);
  EXPECT_THAT(timedOps(b, mark, t0, {"SpawnUnitsInternal"}),
              ElementsAreArray(S{"8 " + respawn("skeleton1", 22), "11 " + respawn("skeleton2", 22),
                                 "14 " + respawn("skeleton3", 22), "17 " + respawn("skeleton4", 22)}));
  // Mark 0 counts the effects of the whole battle, including those played before Fight.
  EXPECT_EQ(only(b, 0, {"PlayVFX"}).size(), 11u);
}

// The loop is never cancelled: it goes on every 8 s after its sixth step, bringing nothing.
TEST(sp_18, SixStepsOfReinforcementsAndNothingAfterFifty) {
  sim::BattleOptions o = onMap();
  o.host.castleLevel = 3;
  sim::Battle b("sp_18", o);
  fightNow(b);
  const std::size_t mark = b.mark();
  const double t0 = b.now();
  b.advance(100);
  // This mission brings its groups through RespawnUnit, so respawn, which builds a
  // SpawnUnitsInternal text, does not fit here.
  auto r = [](const char* g) { return std::string("RespawnUnit(\"") + g + "\", 1)"; };
  EXPECT_THAT(timedOps(b, mark, t0, {"RespawnUnit"}),
              ElementsAreArray(
                  S{"10 " + r("reinforcement4"), "10 " + r("reinforcement2"), "18 " + r("reinforcement1"),
                    "26 " + r("reinforcement3"), "26 " + r("reinforcement1"), "34 " + r("reinforcement3"),
                    "42 " + r("reinforcement2"), "42 " + r("reinforcement3"), "50 " + r("reinforcement4")}));
  // The timer's own calls are counted in the full trace lines, since a run that brings nothing
  // leaves no RespawnUnit entry. find gives npos when the text is absent, so the comparison adds
  // one for each matching line and zero otherwise.
  int runs = 0;
  for (const std::string& l : b.trace().lines(mark)) runs += l.find("> Tul_Timer(") != std::string::npos;
  EXPECT_EQ(runs, 12) << "10, 18, ... 98 s after Fight";
}

// ---- the mission chain -----------------------------------------------------------------------------

TEST(MissionChain, OnlyTheUnlockKeysCloseOpensTheFightButton) {
  for (const char* level : {"SP_Mission5", "SP_Mission7", "SP_Mission8", "SP_mission8ALT"}) {
    sim::BattleOptions o = onMap({group({.name = "spawn", .units = 2}), group({.name = "pike", .units = 2})});
    // The restart flag is set for all four missions, so the chain is checked on its replayed form.
    o.host.restarted = true;
    sim::Battle b(level, o);
    b.deploy();
    b.cameraFinished("CAMERA_INTRO*");
    b.advance(60);
    // fight both asks and acts: it returns false while the button is locked and starts the battle
    // once it is open. Each refusal closes one more dialog, and the limit on the clock is there to
    // stop a mission whose button never opens.
    while (!b.fight()) {
      ASSERT_LT(b.now(), 200) << level;
      b.talkEnd();
    }
    // The search covers the whole battle. One enabling call, and that as the last entry, means
    // that no earlier dialog opened the button and nothing locked it again.
    S enables = only(b, 0, {"SetFightButtonEnabled"});
    EXPECT_EQ(enables.back(), "SetFightButtonEnabled(true)") << level;
    EXPECT_EQ(std::count(enables.begin(), enables.end(), "SetFightButtonEnabled(true)"), 1) << level;
  }
}

TEST(MissionChain, Mission6FightsAtItsBattleTableAndPreviewsTheStandardOne) {
  // Deploy and preview use different level tables. Castle 2 fights at 4 but previews 1; castle 9
  // fights at 9 and previews 7.
  for (auto [castle, battle, preview] : {std::tuple{2, 4, "spawn@1"}, std::tuple{9, 9, "spawn@7"}}) {
    sim::BattleOptions o = onMap({group({.name = "spawn", .units = 2})});
    o.host.castleLevel = castle;
    sim::Battle b("SP_Mission6", o);
    b.deploy();
    EXPECT_THAT(only(b, 0, {"SpawnUnitsInternal"}), ElementsAreArray(S{spawn("spawn", battle)}));
    EXPECT_THAT(previewOf("SP_Mission6", o.host), ElementsAreArray(S{preview}));
  }
}

TEST(MissionChain, Mission8BringsEveryGroupTwiceAndWinsOnlyAfterTheSecondBatch) {
  sim::Battle b("SP_Mission8",
                onMap({group({.name = "spawn1", .units = 1}), group({.name = "spawn2", .units = 1}),
                       group({.name = "spawn3", .units = 1}), group({.name = "spawn4", .units = 1})}));
  b.deploy();
  b.cameraFinished("CAMERA_INTRO*");
  // Two dialogs have to be closed here before Fight is accepted; the ALT versions below need one.
  b.talkEnd();
  b.talkEnd();
  ASSERT_TRUE(b.fight());
  const std::size_t mark = b.mark();
  b.advance(21);
  std::map<std::string, int> seen;
  // The name starts at index 20, behind the eighteen letters of SpawnUnitsInternal, the bracket
  // and the quote, and is six characters long. The batches come in no fixed order, so the calls
  // are counted by group: four groups, two calls each.
  for (const std::string& op : only(b, mark, {"SpawnUnitsInternal"})) seen[op.substr(20, 6)]++;
  EXPECT_EQ(seen, (std::map<std::string, int>{{"spawn1", 2}, {"spawn2", 2}, {"spawn3", 2}, {"spawn4", 2}}));
  EXPECT_THAT(only(b, mark, {"SetWinnable"}), ElementsAreArray(S{"SetWinnable(true)"}));
}

TEST(MissionChain, TheLeadersFallIsToldAndItsCloseWins) {
  sim::Battle b("SP_mission8ALT",
                onMap({group({.name = "spawn1"}), group({.name = "spawn2"}), group({.name = "spawn3"}),
                       group({.name = "spawn4"}), group({.name = "ragnardude", .units = 2})}));
  b.deploy();
  b.cameraFinished("CAMERA_INTRO*");
  b.talkEnd();
  ASSERT_TRUE(b.fight());
  // The waves need time to arrive before seven of their units can be killed. The mark and the zero
  // are set afterwards, so the times below count from the deaths.
  b.advance(21);
  const std::size_t mark = b.mark();
  const double t0 = b.now();
  // Seven deaths start the leader's entrance: effect at 0, his line at 1, the group at 2, the line
  // hidden at 6. Advancing by 7 takes in all four steps.
  killN(b, "spawn*", 7);
  b.advance(7);
  EXPECT_THAT(
      timedOps(b, mark, t0, {"PlayVFX", "ShowDialogInPosition", "SpawnUnitsInternal", "HideDialog"}),
      ElementsAreArray(
          S{"0 PlayVFX(\"PA_SpawnReinforcement\", \"pos3\")",
            "1 ShowDialogInPosition(\"talkingheads/full/ragnardip\", \"TXT_MISSION8ALT_6\", \"TOP_LEFT\")",
            "2 " + spawn("ragnardude", -1), "6 HideDialog()"}));
  EXPECT_FALSE(b.outcome().has_value());
  // ragnardude has two units, and the death of one is enough. The ten seconds leave room for the
  // closing dialog, whose end brings the win.
  killOne(b, "ragnardude");
  b.advance(10);
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->reason, "Win");
}

// ---- SP_14_old -------------------------------------------------------------------------------------

TEST(SP_14_old, AFastFallWarnsTwiceASecondApartAndAHerosDeathThenLoses) {
  sim::Battle b("SP_14_old", onMap({group({.name = "Trystan[START]", .units = 1, .side = 2, .type = "Hero"}),
                                    group({.name = "Enemy[START]", .units = 2}),
                                    group({.name = "Allies[START]", .units = 2, .side = 3})}));
  fightNow(b);
  const UnitHandle hero = b.units("Trystan*").front();
  std::size_t mark = b.mark();
  // The drop in health sets off the warnings. After 1.01 seconds one line has been shown, and a
  // second later the other follows, with the hero's portrait instead of the guard's.
  b.health(hero, 50);
  b.advance(1.01);
  EXPECT_EQ(only(b, mark, {"ShowDialog"}).size(), 1u);
  b.advance(1);
  EXPECT_THAT(only(b, mark, {"ShowDialog"}),
              ElementsAreArray(S{line("Hurry! The enemy seeks to destroy the titan!"),
                                 line("Help me! There are too many of them!", "Portraits/Hero_Large")}));
  // Both enemies die and a second passes, yet there is no victory. The hero's death then loses at
  // once, as no time is advanced before the check.
  killN(b, "Enemy*", 2);
  b.advance(1);
  EXPECT_FALSE(b.outcome().has_value());  // the victory rule stays suspended
  b.kill(hero);
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->reason, "Lose");
}

TEST(SP_14_old, AHerosDeathBeforeAnyWarningDoesNotLose) {
  sim::Battle b("SP_14_old", onMap({group({.name = "Trystan[START]", .units = 1, .side = 2, .type = "Hero"}),
                                    group({.name = "Enemy[START]", .units = 2})}));
  fightNow(b);
  // The hero is killed without an earlier drop in health, so no warning has been given. The same
  // death that loses in the test above leaves the battle open here.
  b.kill(b.units("Trystan*").front());
  b.advance(3);
  EXPECT_FALSE(b.outcome().has_value());
}

TEST(MissionChain, TheLateLeaderVersionEndsAtTheEleventhDeathWhoeverDies) {
  sim::Battle b("SP_mission8ALT_a",
                onMap({group({.name = "spawn1", .units = 4}), group({.name = "spawn2", .units = 4}),
                       group({.name = "spawn3", .units = 4}), group({.name = "spawn4", .units = 4}),
                       group({.name = "Skeleton_Spawn"}), group({.name = "ragnardude", .units = 1})}));
  b.deploy();
  b.cameraFinished("CAMERA_INTRO*");
  b.talkEnd();
  ASSERT_TRUE(b.fight());
  b.advance(21);
  const std::size_t mark = b.mark();
  // The four groups of four hold sixteen units, enough for all the deaths needed. The eighth
  // brings Skeleton_Spawn, the tenth the camera move and the leader.
  killN(b, "spawn*", 8);
  EXPECT_THAT(only(b, mark, {"SpawnUnitsInternal"}), ElementsAreArray(S{respawn("Skeleton_Spawn", 8)}));
  killN(b, "spawn*", 2);
  b.advance(2);
  // The mark is still the one from before the kills, so the Skeleton_Spawn call appears again at
  // the head of this list.
  EXPECT_THAT(
      only(b, mark, {"FrameCamera", "SpawnUnitsInternal"}),
      ElementsAreArray(S{respawn("Skeleton_Spawn", 8), "FrameCamera(\"pos3\")", spawn("ragnardude", -1)}));
  // The eleventh death is taken from Skeleton_Spawn and still ends the battle. The leader is alive
  // at the end, which shows that his fall is not required.
  killOne(b, "Skeleton_Spawn");
  b.advance(20);
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->reason, "Win");
  EXPECT_FALSE(b.units("ragnardude").empty());
}

// ---- the kingdom missions --------------------------------------------------------------------------

TEST(AKingdomLost, FrozenUntilAMultipleSelectionAndTheGoalBringsTheLastGroups) {
  sim::Battle b("AKingdomLost",
                onMap({group({.name = "Enemy[START]"}), group({.name = "Spawn1"}),
                       group({.name = "skeletonend"}), group({.name = "ragnarend", .units = 1})}));
  b.deploy();
  S stones = only(b, 0, {"PlayVFX"});
  EXPECT_EQ(stones.size(), 7u);
  EXPECT_EQ(stones.front(), "PlayVFX(\"ElderStone_EnergyProp\", \"stone\")");
  b.cameraFinished("CAMERA_INTRO*");
  // The mark is set before Fight because the timeout and the standing guard are ordered at second
  // 0 of the fight.
  std::size_t mark = b.mark();
  ASSERT_TRUE(b.fight());
  const double t0 = b.now();
  b.advance(1);
  // The three enemies are frozen one by one in the order units returns them, so each expected text
  // is built from the matching handle. The hint and the arrow to the selection button follow a
  // second later.
  EXPECT_THAT(
      timedOps(b, mark, t0,
               {"SetUnitStandGuard", "ShowDialogDismiss", "ShowUIGuideArrow", "SetBattleTimeoutTime"}),
      ElementsAreArray(S{
          "0 SetBattleTimeoutTime(360, 0)",
          "0 " + std::string("SetUnitStandGuard(") + sim::traceValue(Value(b.units("Enemy*")[0])) + ", true)",
          "0 SetUnitStandGuard(" + sim::traceValue(Value(b.units("Enemy*")[1])) + ", true)",
          "0 SetUnitStandGuard(" + sim::traceValue(Value(b.units("Enemy*")[2])) + ", true)",
          "1 " + dismiss("TXT_WINDINGROAD2_4"), "1 ShowUIGuideArrow(\"BtnMultiselect\")"}));
  mark = b.mark();
  b.multiselect();
  // Four calls are what one hidden arrow and one stand-guard order for each of the three enemies
  // add up to.
  EXPECT_THAT(only(b, mark, {"HideUIGuideArrow", "SetUnitStandGuard"}).size(), 4u);
  mark = b.mark();
  b.enter("Area9", b.units("Enemy*").front());  // an enemy at the goal: nothing
  // Entry by an attacker brings the two last groups, then the winnable state and the end of the
  // stone effect. The enemy's entry just before would otherwise double the list.
  b.enter("Area9", attacker(b));
  b.advance(15);
  EXPECT_THAT(only(b, mark, {"SpawnUnitsInternal", "SetWinnable", "StopVFX"}),
              ElementsAreArray(S{spawn("skeletonend", -1), spawn("ragnarend", -1), "SetWinnable(true)",
                                 "StopVFX(\"ElderStone_EnergyProp\")"}));
}

TEST(AKingdomLostALT, TheWaypointCountsFromTheEleventhDeathForAPlayerAlreadyOnIt) {
  sim::Battle b("AKingdomLostALT",
                onMap({group({.name = "Enemy", .units = 12}), group({.name = "finalWave", .units = 2}),
                       group({.name = "titan", .units = 1, .titan = true}), group({.name = "wave1"}),
                       group({.name = "wave4", .side = 0})}));
  b.deploy();
  // The button opens between 8.4 and 8.6 seconds after deploy. The refused call at 8.4 does no
  // harm to the second attempt.
  b.advance(8.4);
  EXPECT_FALSE(b.fight());
  b.advance(0.2);
  ASSERT_TRUE(b.fight());
  const std::size_t mark = b.mark();
  const double t0 = b.now();
  // Both areas are entered at 0, but wave4 arrives first, at 1, announced by two effects at 0;
  // wave1 comes at 2. wave4 is declared on side 0 and so fights for the player.
  b.enter("spawn_wave1", attacker(b));
  b.enter("spawn_wave4", attacker(b));
  b.advance(3);
  EXPECT_THAT(timedOps(b, mark, t0, {"SpawnUnitsInternal", "PlayVFX"}),
              ElementsAreArray(S{"0 PlayVFX(\"PA_SpawnReinforcement\", \"spawn_allies1\")",
                                 "0 PlayVFX(\"PA_SpawnReinforcement\", \"spawn_allies2\")",
                                 "1 " + spawn("wave4", 2), "2 " + spawn("wave1", 1)}));
  // The attacker enters the waypoint once, before any death. Ten deaths and five seconds change
  // nothing; the eleventh starts the three-second delay without a new entry. Enemy has twelve
  // units, so one is still alive at the win.
  b.enter("waypoint_1d", attacker(b));
  killN(b, "Enemy", 10);
  b.advance(5);
  EXPECT_FALSE(b.outcome().has_value());
  killOne(b, "Enemy");
  b.advance(3.1);
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->reason, "Win");
}

TEST(AKingdomReclaimed, CornersTellEveryEnemyAndTheCentreLoses) {
  sim::Battle b("AKingdomReclaimed", onMap({group({.name = "spawnNE"}), group({.name = "spawnNW"}),
                                            group({.name = "spawnSE"}), group({.name = "spawnSW"})}));
  fightNow(b);
  std::size_t mark = b.mark();
  // Each of the three spawnNE units gives a line on entering the corner, so the line is repeated
  // per enemy. The attacker's entry adds none, which keeps the count at three.
  for (UnitHandle u : b.units("spawnNE")) b.enter("NE", u);
  b.enter("NE", attacker(b));
  EXPECT_EQ(only(b, mark, {"ShowDialog"}).size(), 3u);
  mark = b.mark();
  // A player's death comes first and has no call of its own in the expected list. Eight enemy
  // deaths follow, four from the northern groups and four from whichever groups are standing, and
  // bring the southern groups and the winnable state.
  b.kill(attacker(b));
  killN(b, "spawnN*", 4);
  killN(b, "spawn*", 4);
  EXPECT_THAT(only(b, mark, {"SpawnUnitsInternal", "SetWinnable"}),
              ElementsAreArray(S{spawn("spawnSE", -1), spawn("spawnSW", -1), "SetWinnable(true)"}));
  // The battle is already winnable at this point, yet an enemy in the centre still loses it, about
  // three seconds after entering.
  b.enter("protect", b.units("spawn*").front());
  b.advance(3.1);
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->reason, "Lose");
}

}  // namespace
}  // namespace bs::testing::single_player
