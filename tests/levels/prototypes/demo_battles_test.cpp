// The demo battles: the guided show's two acts and its timed victory, the spell show's volley and late
// groups, and the small spell show that kills alone do not win.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/one_off_battles.hpp"
#include "tests/support/trace_select.hpp"

namespace bs::testing::prototypes {
namespace {

using one_off::onMap;
using one_off::ops;
using one_off::timedOps;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using S = std::vector<std::string>;

// Builds the trace text of a target circle, so circle("trap") stands for
// AddTargetCircleWithArrow("trap"). The comparisons are by whole string, so quotes and brackets
// must match the trace exactly.
std::string circle(const char* area) { return std::string("AddTargetCircleWithArrow(\"") + area + "\")"; }

// ---- RangerE3Demo -----------------------------------------------------------------------------------

sim::BattleOptions showMap() {
  // The second-act test kills sixteen of these militia (10 + 1 + 4 + 1) and still needs enemies
  // standing at the end, so the group must hold more than sixteen.
  sim::BattleOptions o = onMap({group({.name = "startMilitia", .units = 20})});
  // Eight units: two archers, two pikemen, one ranger and three soldiers. The second act removes
  // the first five, and the three soldiers are what the attacker count there expects to find.
  o.host.army = {{"Archer5", 2}, {"Pikemen5", 2}, {"RangerElithenMaleSR4", 1}, {"Soldier", 3}};
  return o;
}

TEST(RangerE3Demo, TheFirstKillsLightTheWayAndEachAreaAnswersItsFirstAttackerOnce) {
  sim::Battle b("RangerE3Demo", showMap());
  b.deploy();
  EXPECT_THAT(ops(b), ElementsAreArray(S{"QueueVFX(\"PA_SpawnReinforcement\")", spawn("startMilitia", 1),
                                         "DisableAiSpells()", "SetWinnable(false)"}));
  // A mark is a position in the trace. Passing it to ops leaves out what was recorded earlier, so
  // each stage of the battle is compared on its own.
  std::size_t mark = b.mark();
  ASSERT_TRUE(b.fight());
  EXPECT_THAT(ops(b, mark), ElementsAreArray(S{"SetVictoryBarEnabled(false)",
                                               "SetCanGrowAwareness(\"startMilitia\", false)"}));
  mark = b.mark();
  one_off::killN(b, "startMilitia", 2);
  // The trap, reached before its circle shows, springs at once; its circle still comes at the third death.
  b.enter("trap", b.units("startMilitia").front());
  // Two attackers enter after the militia unit, yet the expected list holds a single trapMilitia
  // spawn. The answer belongs to the first attacker, and later entries add nothing.
  b.enter("trap", attacker(b));
  b.enter("trap", attacker(b));
  one_off::killN(b, "startMilitia", 2);
  b.enter("beginCharge", attacker(b));
  // This second passes before t0 is read, so the arrival times below count from the entry into
  // playerSpawnIn and not from the charge.
  b.advance(1);
  const double t0 = b.now();
  const std::size_t arrival = b.mark();
  b.enter("playerSpawnIn", attacker(b));
  // Three seconds cover both arrivals, the enemy groups at 1 s and the friends at 2 s.
  b.advance(3);
  EXPECT_THAT(
      ops(b, mark),
      ElementsAreArray(S{circle("beginCharge"), spawn("militiaChargeRight", 6),
                         "GiveNamedUnitMoveOrder(\"militiaChargeRight\", \"walka\")", spawn("trapMilitia", 1),
                         "ClearTargetCircles()", circle("trap"), circle("playerSpawnIn"),
                         spawn("militiaChargeLeft", 1), "ClearTargetCircles()",
                         "GiveNamedUnitMoveOrder(\"militiaChargeLeft\", \"walkb\")", warning("enemySpawnIn"),
                         "ClearTargetCircles()", spawn("enemy", 5), spawn("enemyback", 5),
                         spawn("enemyTitan", 5), "SetCanGrowAwareness(\"enemyback\", false)",
                         warning("playerSpawnIn"), spawn("friend", 5)}));
  // The list above proves only the order. This one starts from the arrival mark, which drops the
  // earlier militia spawns, and pins the delays: three enemy groups after 1 s and the friends a
  // second later.
  EXPECT_THAT(timedOps(b, arrival, t0, {"SpawnUnitsInternal"}),
              ElementsAreArray(S{"1 " + spawn("enemy", 5), "1 " + spawn("enemyback", 5),
                                 "1 " + spawn("enemyTitan", 5), "2 " + spawn("friend", 5)}));
}

// From the eleventh enemy death: the hero under the camera, the player's archers, pikemen and ranger
// killed and hidden (their deaths count nothing), both sides' fresh groups; the sixteenth death wins
// 2 s later with enemies still standing.
TEST(RangerE3Demo, TheSecondActRemovesThePlayersUnitsAndTheSixteenthDeathWins) {
  sim::Battle b("RangerE3Demo", showMap());
  b.deploy();
  ASSERT_TRUE(b.fight());
  // Ten deaths stop one short of the threshold. The mark and the time are taken here so that the
  // eleventh death is second 0 of the timeline.
  one_off::killN(b, "startMilitia", 10);
  const std::size_t mark = b.mark();
  const double k = b.now();
  one_off::killOne(b, "startMilitia");
  b.advance(5);
  // Eight units less the five the script kills leaves the three soldiers.
  EXPECT_EQ(b.attackers().size(), 3u);
  // ReturnCamera is in the filter although none is expected. Without it the later check for zero
  // such calls would pass whatever the script did.
  const S timeline = timedOps(b, mark, k,
                              {"PlayVFX", "SpawnUnitsInternal", "KillUnit", "HideDeadUnit", "FrameCamera",
                               "EnableCameraControl", "ReturnCamera"});
  // Only the relative order of these entries is checked, because the kill and hide calls fall
  // between them. The kills are counted separately below.
  EXPECT_THAT(timeline,
              ContainsInOrder(S{"1 " + warning("hero"), "1.8 " + spawn("hero", 6),
                                "1.8 FrameCamera(\"hero\")", "1.8 EnableCameraControl(true)",
                                "2.2 " + warning("enemy"), "3.2 " + spawn("evilRanger", 5),
                                "3.2 " + spawn("evilPikeman", 1), "3.2 " + spawn("evilMilitia", 1),
                                "3.2 " + warning("hero"), "4.2 " + spawn("goodMilitia", 5),
                                "4.2 " + spawn("goodArcher", 5), "4.2 " + spawn("goodPikeman", 5)}));
  int killedAt12 = 0, killedAt22 = 0;
  for (const std::string& op : timeline) {
    // rfind with position 0 matches only at the start of the string, so this is a prefix test, and
    // its bool adds 0 or 1. The space and the bracket keep other times and other operations from
    // matching.
    killedAt12 += op.rfind("1.2 KillUnit(", 0) == 0;
    killedAt22 += op.rfind("2.2 KillUnit(", 0) == 0;
  }
  // Four units die at 1.2 s and one more at 2.2 s, which together make the five missing from the
  // attackers.
  EXPECT_EQ(killedAt12, 4);
  EXPECT_EQ(killedAt22, 1);
  EXPECT_EQ(count(timeline, "ReturnCamera()"), 0);

  // This brings the enemy deaths to 11 + 4 = 15. Had the five player units counted as well, the
  // total would have been 16 before this line and the battle would already be decided.
  one_off::killN(b, "startMilitia", 4);
  EXPECT_FALSE(b.outcome().has_value());
  one_off::killOne(b, "startMilitia");
  // The two steps bracket the delay: nothing at 1.9 s after the sixteenth death, a win by 2.1 s.
  // Changing the script's 2 s wait means changing both numbers.
  b.advance(1.9);
  EXPECT_FALSE(b.outcome().has_value());
  b.advance(0.2);
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->reason, "Win");
  EXPECT_FALSE(b.defenders().empty());
}

TEST(RangerE3Demo, ThePreviewShowsTheStartingMilitiaAlone) {
  // Each preview entry reads as spawn name, then @, then level. None of the groups the battle
  // brings later may appear here.
  EXPECT_THAT(previewSpawnCalls("RangerE3Demo"), ElementsAreArray(S{"startMilitia@1"}));
}

// ---- brimo_demo -------------------------------------------------------------------------------------

std::string give(const char* spell, int level) {
  return std::string("GiveSpellImmediate(\"") + spell + "\", " + std::to_string(level) + ")";
}
// The trace text of one fireball of the volley: fireball(3) gives CastSpell("Fireball", 1, "fb3",
// 0.1), so k picks the target area.
std::string fireball(int k) { return "CastSpell(\"Fireball\", 1, \"fb" + std::to_string(k) + "\", 0.1)"; }

TEST(brimo_demo, GivesTwelveSpellsAndTheAreaBringsSkeletonsUnderAVolley) {
  // Thirty units leave some of the group standing after the twenty-six deaths that the victory
  // test needs. The three battles of this level use the same map.
  sim::Battle b("brimo_demo", onMap({group({.name = "start", .units = 30})}));
  b.deploy();
  EXPECT_THAT(ops(b), ElementsAreArray(S{"QueueVFX(\"PA_SpawnReinforcement\")", "SetWinnable(false)",
                                         "SetAutoOrdersButtonEnabled(true)", "SetFightButtonEnabled(true)",
                                         "SetMultipleUnitSelectionButtonEnabled(true)", spawn("start", 15),
                                         spawn("titan", 50)}));
  std::size_t mark = b.mark();
  ASSERT_TRUE(b.fight());
  // The expected list is built in the order the calls must come: AI spells off first, then 5
  // Fireball, 2 Freeze and 5 Lightning, twelve gifts in all.
  S spells = {"DisableAiSpells()"};
  for (int n = 0; n < 5; ++n) spells.push_back(give("Fireball", 25));
  for (int n = 0; n < 2; ++n) spells.push_back(give("Freeze", 15));
  for (int n = 0; n < 5; ++n) spells.push_back(give("Lightning", 25));
  EXPECT_THAT(ops(b, mark), ElementsAreArray(spells));
  mark = b.mark();
  // Three entries follow, the first by a defender, with no time passing between them. The exact
  // list below allows one sequence for all three.
  b.enter("TriggerSpawns", b.units("start").front());
  const double t0 = b.now();
  b.enter("TriggerSpawns", attacker(b));
  b.enter("TriggerSpawns", attacker(b));
  b.advance(6);
  S expected;
  // The timeline has four beats: five warnings at 1 s, the skeletons at 2 s, five fireballs at 4 s
  // and the last two groups at 5 s. No filter is passed, so an extra operation of another sort
  // would also fail the comparison.
  for (int k = 1; k <= 5; ++k) expected.push_back("1 " + warning("skele" + std::to_string(k)));
  expected.push_back("2 " + spawn("skelspawn", 25));
  for (int k = 1; k <= 5; ++k) expected.push_back("4 " + fireball(k));
  expected.push_back("5 " + spawn("ragnar", 15));
  expected.push_back("5 " + spawn("moss", 25));
  EXPECT_THAT(timedOps(b, mark, t0), ElementsAreArray(expected));
}

TEST(brimo_demo, TheSeventhDeathBringsEightGroupsEachASecondAfterItsWarning) {
  sim::Battle b("brimo_demo", onMap({group({.name = "start", .units = 30})}));
  b.deploy();
  ASSERT_TRUE(b.fight());
  // Six deaths must bring nothing yet. The mark comes after them, and the seventh death is the
  // zero of the times below.
  one_off::killN(b, "start", 6);
  const std::size_t mark = b.mark();
  const double t0 = b.now();
  one_off::killOne(b, "start");
  b.advance(5);
  // The warning areas carry the group's name with FX added, so fx("pike2") is the warning at
  // pike2FX while the units spawn at pike2.
  auto fx = [](const char* g) { return warning(std::string(g) + "FX"); };
  // The groups overlap, so warnings and spawns interleave. For example, pike2 is warned at 1 s and
  // spawns at 2 s, the same moment as the warning for elithen2, and the last pair runs from 3.55
  // to 4.55 s.
  EXPECT_THAT(timedOps(b, mark, t0),
              ElementsAreArray(
                  S{"1 " + fx("pike2"), "1.5 " + fx("pike1"), "1.5 " + fx("pike3"), "2 " + fx("elithen2"),
                    "2 " + spawn("pike2", 18), "2.5 " + fx("elithen1"), "2.5 " + fx("elithen3"),
                    "2.5 " + spawn("pike1", 18), "2.5 " + spawn("pike3", 18), "3 " + spawn("elithen2", 18),
                    "3.5 " + spawn("elithen1", 18), "3.5 " + spawn("elithen3", 18), "3.55 " + fx("unak1"),
                    "3.55 " + fx("unak2"), "4.55 " + spawn("unak1", 3), "4.55 " + spawn("unak2", 3)}));
}

TEST(brimo_demo, TheVictoryReturnsAtTheTwentySixthDeath) {
  sim::Battle b("brimo_demo", onMap({group({.name = "start", .units = 30})}));
  b.deploy();
  ASSERT_TRUE(b.fight());
  std::size_t mark = b.mark();
  // Deploy has switched winning off, and twenty-five deaths must leave it off. Together with the
  // next kill this fixes the threshold at exactly twenty-six.
  one_off::killN(b, "start", 25);
  EXPECT_EQ(count(ops(b, mark), "SetWinnable(true)"), 0);
  mark = b.mark();
  one_off::killOne(b, "start");
  EXPECT_THAT(ops(b, mark), ElementsAreArray(S{"SetWinnable(true)"}));
  while (!b.defenders().empty() && !b.outcome()) b.kill(b.defenders().front());
  // The loop above takes the first living defender afresh each time, so units that arrive
  // meanwhile are killed too. It ends when the field is empty or the battle is decided.
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Victory);
}

TEST(brimo_demo, ThePreviewLeavesSomeGroupsOutAndShowsOthersAtOtherLevels) {
  // The preview differs from the battle on purpose of this check: pike1 and elithen1 show level 25
  // but fight at 18, skelspawn shows 15 but fights at 25, and pike2, pike3, elithen2, elithen3 and
  // unak2 are absent.
  EXPECT_THAT(previewSpawnCalls("brimo_demo"),
              ElementsAreArray(S{"start@15", "elithen1@25", "pike1@25", "skelspawn@15", "ragnar@15",
                                 "moss@25", "unak1@3", "titan@50"}));
}

// ---- brimo_demotest ---------------------------------------------------------------------------------

TEST(brimo_demotest, KillingEveryEnemyBeforeTheFifteenthDeathDoesNotWin) {
  sim::Battle b("brimo_demotest", onMap({group({.name = "[START]enemy", .units = 10})}));
  b.deploy();
  // The exact list holds no spawn, so the [START] group stands on the field without a spawn call
  // from the script.
  EXPECT_THAT(ops(b), ElementsAreArray(S{"SetWinnable(false)", "SetAutoOrdersButtonEnabled(true)",
                                         "SetFightButtonEnabled(true)",
                                         "SetMultipleUnitSelectionButtonEnabled(true)"}));
  std::size_t mark = b.mark();
  ASSERT_TRUE(b.fight());
  EXPECT_THAT(ops(b, mark), ElementsAreArray(S{"DisableAiSpells()", give("Fireball", 25),
                                               give("Fireball", 25), give("Freeze", 25), give("Freeze", 25),
                                               give("Lightning", 25), give("Lightning", 25)}));
  mark = b.mark();
  b.enter("TriggerSpawns", attacker(b));
  b.enter("TriggerSpawns", attacker(b));
  EXPECT_THAT(ops(b, mark), ElementsAreArray(S{"SpawnUnitsInternal(\"skelspawn\", false, -1, 0, true)"}));
  // Thirteen kills empty the field, the skeletons included, and stop two short of the fifteenth
  // death.
  one_off::killN(b, "*", 13);
  // The long wait gives a delayed victory time to show itself, so the missing outcome below means
  // more than that it has not come yet.
  b.advance(30);
  EXPECT_TRUE(b.defenders().empty());
  EXPECT_FALSE(b.outcome().has_value());
  EXPECT_THAT(previewSpawnCalls("brimo_demotest"), ElementsAreArray(S{"skelspawn@-1"}));
}

}  // namespace
}  // namespace bs::testing::prototypes
