// The tutorial prototypes: the Tutorial walk-through and the two concept battles.
#include <gtest/gtest.h>

#include "tests/levels/tutorials/tutorial_maps.hpp"
#include "tests/levels/tutorials/tutorial_test_support.hpp"

namespace bs::testing::tutorials {
namespace {

// Drives three tutorial levels through a simulated battle and compares the calls their scripts
// make with the expected ones. A battle is deployed, put into the fight, then fed events such as
// entering an area, a kill or a cast. A mark taken before an event narrows a check to what follows
// it, while a search without a mark covers the whole trace. The walk-through tests share this
// fixture, built afresh for each test; the others construct their own battle. The level's phase
// carries over from event to event, so reordering the steps changes which reactions are due.
class TutorialWalkThrough : public ::testing::Test {
 protected:
  // Deploys at once, so each test starts with the deploy box open and the level still in phase 0.
  TutorialWalkThrough() : b("Tutorial", prototypeMap()) { b.deploy(); }
  UnitHandle soldier() { return b.units("[START]PlayerSoldiers").at(0); }
  void toBattle() {
    // The box has to close before the fight starts, because this close is what moves the level
    // from phase 0 to phase 1.
    b.boxClose();  // the deploy box: phase 1
    // A failed ASSERT in a helper returns from the helper only, so the calling test would carry on
    // without a running fight.
    ASSERT_TRUE(b.fight());
  }
  // Selects the soldier and counts the matching calls since the mark. The mark comes from the
  // caller, so matching calls made before the selection count as well.
  std::size_t prompts(std::size_t mark, const std::string& call) {
    b.select(soldier());
    return callsStarting(b, call, mark).size();
  }

  sim::Battle b;
};

TEST_F(TutorialWalkThrough, TheDeployBoxStartsItAndLaterBoxesChangeNothing) {
  EXPECT_THAT(b.trace().calls(),
              ContainsInOrder(Lines{
                  R"(ScriptShowMessageBox("Many years ago...", "An Epic battle was fought, a battle that )"
                  R"(would change the landscape forever... \n\n\n\n Please press FIGHT to continue"))"}));
  std::size_t mark = b.mark();
  b.boxClose();
  // ElementsAre demands exactly these two calls, so one extra reaction to the deploy box fails the
  // test. Results are left out of the comparison, so the units GetUnits returns need not be
  // spelled out.
  EXPECT_THAT(callsWithoutResults(b, mark),
              ElementsAre(R"(GetUnits("*", "*", 0))", "ForceSelectAlly(" + ref(soldier()) + ")"));
  ASSERT_TRUE(b.fight());
  // The mark is renewed after the fight starts, which keeps the calls made by the start itself out
  // of the empty-trace check.
  mark = b.mark();
  b.boxClose();  // the intro box
  EXPECT_TRUE(b.trace().calls(mark).empty());
}

TEST_F(TutorialWalkThrough, WholeWalkEndsInASilentVictoryOnTheApocalypse) {
  toBattle();
  // One unit of each frozen army stands for its group. The same references are used twice: here
  // for the guard being set, and near the end for it being lifted.
  const std::string valley2 = ref(b.units("[START]ValleyAllies").at(0));
  const std::string valley3 = ref(b.units("[START]ValleyEnemies").at(0));
  EXPECT_THAT(b.trace().calls(),
              ContainsInOrder(Lines{
                  "SetMinimalUI()",
                  R"(ScriptShowMessageBox("Intro", "One Hero held the key to bringing peace across )"
                  R"(the land. \n\n A peace that would unite the clans and put an end to Rediruzu )"
                  R"(the Fallen's brutal reign..."))",
                  R"(PlayCameraAnimation("TUTORIAL_CAM"))", "SetWinnable(false)", "SetCinematicTimeout(-1)",
                  "SetUnitStandGuard(" + valley2 + ", true)", "SetUnitStandGuard(" + valley3 + ", true)"}));
  // Phase 1: selecting prompts the move to "Trigger1"; deselecting selects the soldier again.
  std::size_t mark = b.mark();
  b.select(soldier());
  b.deselect();
  EXPECT_THAT(b.trace().calls(mark),
              ContainsInOrder(Lines{"ClearTargetCircles()", R"(AddTargetCircle("Trigger1"))",
                                    "ForceSelectAlly(" + ref(soldier()) + ")"}));
  mark = b.mark();
  b.enter("Trigger1", soldier());
  b.advance(4);
  EXPECT_THAT(
      b.trace().calls(mark),
      ContainsInOrder(Lines{
          R"(SpawnUnitsInternal("killsingle", false, -1, 0, true) -> 3)", "ForceGiveAttack()",
          R"(SetTutorial("Enemy forces have appeared ahead!", "this popup at 0 second"))",
          R"(SetTutorial("Drag from a unit to the enemy to attack them.", "this popup at 3 second"))"}));
  // Phase 2 -> 3 at the first kill; the third kill brings "spawn4" and the move to the staff.
  mark = b.mark();
  // The defender list is read again for each kill because the dead drop out of it. Three skeletons
  // from the map and three from "killsingle" give six targets, so three kills cannot empty it.
  b.kill(b.defenders().at(0));
  b.kill(b.defenders().at(0));
  b.kill(b.defenders().at(0));
  b.advance(4);
  EXPECT_THAT(
      b.trace().calls(mark),
      ContainsInOrder(Lines{
          R"(SpawnUnitsInternal("killmultiple", false, -1, 0, true) -> 3)", "ForceGiveAttack()",
          R"(SpawnUnitsInternal("spawn4", false, -1, 0, true) -> 3)", R"(AddTargetCircle("StaffofPower"))",
          R"(SetTutorial("More units are approaching!", "this popup at 0 second"))",
          R"(SetTutorial("Grab the Staff or Power before the skeletons do!", "this popup at 3 second"))",
          R"(SetTutorial("Command your unit to attack them!", "this popup at 3 second"))"}));
  // Searched over the whole trace: the first kill moves the level on from phase 2, so the second
  // and third must not spawn the group again.
  EXPECT_EQ(callsStarting(b, R"(SpawnUnitsInternal("killmultiple")").size(), 1u);
  mark = b.mark();
  b.select(soldier());
  // The exact list below has no ForceSelectAlly, unlike in phase 1, where the same deselection
  // selected the soldier again.
  b.deselect();  // no reaction from phase 2 on
  EXPECT_THAT(b.trace().calls(mark),
              ElementsAre("ClearTargetCircles()", R"(AddTargetCircle("StaffofPower"))"));
  // The plea at the camera box, once, then the hero freed at the staff.
  mark = b.mark();
  b.enter("Camerabox", soldier());
  // Leaving first makes the next entry a real second one, which shows that the plea is not
  // repeated.
  b.leave("Camerabox", soldier());
  b.enter("Camerabox", soldier());
  EXPECT_THAT(
      b.trace().calls(mark),
      ContainsInOrder(Lines{
          R"(ShowDialog("Freya", "Free me from these bonds! Rediruzu will destroy you if you go alone!"))",
          R"(ShowGuideArrowForTrigger("StaffofPower"))",
          R"(SpawnUnitsInternal("spawn4", true, -1, -1, true) -> 3)"}));
  EXPECT_EQ(callsStarting(b, R"(ShowDialog("Freya")").size(), 1u);
  mark = b.mark();
  // Reaching the staff moves the level to phase 4, which is why the next entry into "Camerabox"
  // brings new groups and frees the valley armies instead of repeating the plea.
  b.enter("StaffofPower", soldier());
  EXPECT_THAT(
      b.trace().calls(mark),
      ContainsInOrder(Lines{
          R"(ShowDialog("Portraits/PaladdinHero", "FREE! Free at last...\nI sense a battle raging across this land..."))",
          R"(ShowDialog("Portraits/PaladdinHero", "We must use the Staff of Power to defeat Rediruzu and put a stop to all this bloodshed"))",
          R"(SpawnUnitsInternal("Hero", false, -1, 0, true) -> 1)",
          R"(DropSpell("Apocalypse", 1, "StaffofPower"))"}));
  mark = b.mark();
  // The soldier is still inside "Camerabox" from the last entry, so he has to leave before he can
  // enter again.
  b.leave("Camerabox", soldier());
  b.enter("Camerabox", soldier());
  EXPECT_THAT(
      b.trace().calls(mark),
      ContainsInOrder(Lines{
          R"(SpawnUnitsInternal("spawn5", true, -1, -1, true) -> 3)",
          R"(SpawnUnitsInternal("spawn6", true, -1, -1, true) -> 3)",
          R"(ShowDialog("Tutorial", "You can rotate )"
          R"(the camera to get a better view of the canyon \n\n Use two fingers and turn them clockwise or anti-clockwise to rotate your view"))",
          "SetUnitStandGuard(" + valley2 + ", false)", "SetUnitStandGuard(" + valley3 + ", false)",
          R"(ShowGuideArrowForTrigger("Endgame"))"}));
  // The Apocalypse wins only once the end area is armed in phase 4.
  b.cast("Apocalypse", 1);
  // The cast just made is the same one that wins below; the difference is that "Endgame" has not
  // been entered yet.
  EXPECT_FALSE(b.outcome().has_value());
  mark = b.mark();
  b.enter("Endgame", soldier());
  b.cast("Fireball", 1);
  b.cast("Apocalypse", 1);
  EXPECT_THAT(b.trace().calls(mark),
              ContainsInOrder(Lines{"SetTroopAndSpellSelectorEnabled(true)",
                                    R"(PlaySwfMovie("Media/UI/IntroCinematic.swf"))", "WinSilently()"}));
  // Stops the test if there is no outcome, since the next line dereferences the optional.
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::SilentVictory);
}

TEST_F(TutorialWalkThrough, ReachingTheStaffFirstJumpsToPhaseFour) {
  toBattle();
  b.enter("StaffofPower", soldier());
  // Taken after the staff is reached, because that step spawns "Hero" and would otherwise break
  // the check for no spawns.
  std::size_t mark = b.mark();
  b.enter("Trigger1", soldier());
  EXPECT_TRUE(callsStarting(b, "SpawnUnitsInternal(", mark).empty());
  // The circle shown on selection reveals the phase: "Endgame" here, where phase 1 would show
  // "Trigger1".
  EXPECT_EQ(prompts(mark, R"(AddTargetCircle("Endgame"))"), 1u);
}

// The kill counts 3 and 13 act in any phase; the end area arms the finish only in phase 4.
TEST(TutorialKillCounts, ActWhateverThePhaseAndTheEndArmsOnlyInPhaseFour) {
  sim::BattleOptions o = prototypeMap();
  // Twelve more skeletons join the map's three. With 15 defenders from the start, the 14 kills
  // below never depend on a spawned group.
  o.host.groups.push_back(group({.name = "[START]MoreSkeletons", .units = 12, .type = "Skeleton"}));
  sim::Battle b("Tutorial", o);
  b.deploy();
  b.boxClose();
  ASSERT_TRUE(b.fight());  // phase 1: "Trigger1" never reached
  const UnitHandle soldier = b.units("[START]PlayerSoldiers").at(0);
  b.enter("Endgame", soldier);
  b.cast("Apocalypse", 1);
  EXPECT_FALSE(b.outcome().has_value());
  // The end area enables the selector when it arms the finish, so the missing call shows that this
  // early entry armed nothing.
  EXPECT_TRUE(callsStarting(b, "SetTroopAndSpellSelectorEnabled(true)").empty());
  std::size_t mark = b.mark();
  for (int kill = 1; kill <= 3; ++kill) b.kill(b.defenders().at(0));
  // This short step is enough to bring the popup, although its second argument mentions 3 seconds.
  b.advance(0.1);
  EXPECT_THAT(
      b.trace().calls(mark),
      ContainsInOrder(Lines{
          R"(SpawnUnitsInternal("spawn4", false, -1, 0, true) -> 3)", R"(AddTargetCircle("StaffofPower"))",
          R"(SetTutorial("Grab the Staff or Power before the skeletons do!", "this popup at 3 second"))"}));
  EXPECT_TRUE(callsStarting(b, R"(SpawnUnitsInternal("killmultiple")").empty());  // not in phase 2
  mark = b.mark();
  // Nine kills bring the total from 3 to 12, one short of the count that matters; the next kill is
  // the 13th and must draw the circle.
  for (int kill = 4; kill <= 12; ++kill) b.kill(b.defenders().at(0));
  EXPECT_TRUE(callsStarting(b, R"(AddTargetCircle("Endgame"))", mark).empty());
  b.kill(b.defenders().at(0));
  b.advance(0.1);
  EXPECT_THAT(b.trace().calls(mark),
              ContainsInOrder(Lines{
                  R"(AddTargetCircle("Endgame"))",
                  R"(SetTutorial("Get to the battle and destroy Rediruzu!", "this popup at 0 second"))"}));
  // The 14th kill must add no second circle, so the count is matched exactly and not just reached.
  b.kill(b.defenders().at(0));
  EXPECT_EQ(callsStarting(b, R"(AddTargetCircle("Endgame"))").size(), 1u);
}

TEST_F(TutorialWalkThrough, BoxesOnlyCountInPhaseZero) {
  // A level-defined Tul_MessageBoxFinished takes no argument and replaces the library's.
  b.boxClose();
  // The first close has already moved the level to phase 1, so this one must not select the
  // soldier again.
  b.boxClose();
  EXPECT_EQ(callsStarting(b, "ForceSelectAlly(").size(), 1u);
  EXPECT_EQ(b.scriptErrors(), 0);
}

// ---- the concept battles ----

TEST(FTUE_Concept_1, SecondGroupAtTheThirdKillAndVictoryOnlyOnceNoEnemyIsLeft) {
  sim::Battle b("FTUE_Concept_1", prototypeMap());
  b.deploy();
  EXPECT_THAT(b.trace().calls(), ContainsInOrder(Lines{"SetWinnable(false)"}));
  std::size_t mark = b.mark();
  ASSERT_TRUE(b.fight());
  EXPECT_THAT(
      b.trace().calls(mark),
      ElementsAre(
          "SetCinematicTimeout(-1)",
          R"(ShowDialog("Portraits/PaladdinHero", "Direct your troops to attack the Tainted Skeletons."))"));
  // Five kills pass the third, which calls the reinforcements, and stop one short of the sixth,
  // which allows victory. The map starts with three skeletons, so kills 4 and 5 need the spawned
  // groups.
  for (int kill = 1; kill <= 5; ++kill) b.kill(b.defenders().at(0));
  EXPECT_THAT(
      b.trace().calls(),
      ContainsInOrder(Lines{
          R"(SpawnUnitsInternal("skeleton1", false, -1, 0, true) -> 3)",
          R"(SpawnUnitsInternal("skeleton2", false, -1, 0, true) -> 3)",
          R"(SpawnUnitsInternal("skeleton3", false, -1, 0, true) -> 3)",
          R"(ShowDialog("Portraits/PaladdinHero", "Look out!\nMore Skeletons are approaching from the North!"))"}));
  // Were this death counted, it would be the sixth kill and SetWinnable(true) would already appear
  // in the next check.
  b.kill(b.units("[START]PlayerSoldiers").at(0));  // a player death is not a kill
  EXPECT_TRUE(callsStarting(b, "SetWinnable(true)").empty());
  b.kill(b.defenders().at(0));
  EXPECT_EQ(callsStarting(b, "SetWinnable(true)").size(), 1u);
  // SetWinnable(true) only permits a victory. The battle goes on until the loop below has removed
  // the last defender.
  EXPECT_FALSE(b.over());  // enemies are still alive
  while (!b.defenders().empty()) b.kill(b.defenders().at(0));
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->reason, "rule");
}

TEST(FTUE_Concept_2, AnyUnitSpringsThePatrolAndTheSecondKillAllowsVictory) {
  sim::Battle b("FTUE_Concept_2", prototypeMap());
  b.deploy();
  std::size_t mark = b.mark();
  ASSERT_TRUE(b.fight());
  EXPECT_THAT(
      b.trace().calls(mark),
      ElementsAre(
          "SetCinematicTimeout(-1)",
          R"(ShowDialog("Portraits/PaladdinHero", "Advance your troops into the forest.\nBeware, enemy patrols are in this area."))",
          "ClearTargetCircles()", R"(AddTargetCircle("Trigger1"))"));
  // An enemy walking into "Trigger1" springs the patrol just as an attacker would, once.
  mark = b.mark();
  // The skeleton enters first and the player's soldier second, yet the patrol dialog is expected
  // just once across both entries.
  b.enter("Trigger1", b.defenders().at(0));
  b.enter("Trigger1", b.units("[START]PlayerSoldiers").at(0));
  EXPECT_THAT(b.trace().calls(mark),
              ContainsInOrder(Lines{R"(ShowDialog("Portraits/PaladdinHero", "Watch for the patrol"))",
                                    R"(SpawnUnitsInternal("skeleton1", false, -1, 0, true) -> 3)",
                                    R"(SpawnUnitsInternal("skeleton2", false, -1, 0, true) -> 3)"}));
  EXPECT_EQ(callsStarting(b, R"(ShowDialog("Portraits/PaladdinHero", "Watch)").size(), 1u);
  // "AttackArea" reacts to an enemy only, once.
  b.enter("AttackArea", b.units("[START]PlayerSoldiers").at(0));
  // Two different defenders enter after the player's soldier, so three entries in all must yield a
  // single ambush dialog.
  b.enter("AttackArea", b.defenders().at(1));
  b.enter("AttackArea", b.defenders().at(2));
  EXPECT_EQ(callsStarting(b, R"(ShowDialog("Portraits/PaladdinHero", "Ambush them!"))").size(), 1u);
  b.kill(b.defenders().at(0));
  // Checked between the two kills to pin the threshold: nothing after the first, exactly one call
  // after the second.
  EXPECT_TRUE(callsStarting(b, "SetWinnable(true)").empty());
  b.kill(b.defenders().at(0));
  EXPECT_EQ(callsStarting(b, "SetWinnable(true)").size(), 1u);
  while (!b.defenders().empty()) b.kill(b.defenders().at(0));
  EXPECT_EQ(b.outcome()->reason, "rule");
}

}  // namespace
}  // namespace bs::testing::tutorials
