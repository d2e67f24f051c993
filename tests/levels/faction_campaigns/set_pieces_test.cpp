// The set-piece missions built on the template: an escape through patrol areas, a portal titan, two
// portal waves, groups sent off and held, and a Fireball barrage.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/levels/faction_campaigns/faction_campaign_support.hpp"
#include "tests/support/trace_matchers.hpp"

namespace bs {
namespace {

using namespace faction_test;
using bs::testing::ContainsInOrder;
using bs::testing::LacksLine;

// Spliced into the expected QueueVFX, PlayVFX and StopVFX lines of three missions. The matchers
// compare whole logged lines, so the name must match the missions' own spelling exactly.
const std::string kGlow = "ElderStone_EnergyPropStones";

// Follows one battle through its kill thresholds. The third counted kill raises the two backtrap
// warnings, and by the sixth the units of side 3 count as defenders. Kills add up across the
// steps: 2, then 1, then 3.
TEST(ElithenSetPieces, ChapterOneSixStagesAHarmlessFightUntilTheSixthKill) {
  sim::BattleOptions o;
  // Side 3 starts apart from the eight guards on side 1, so the change of side can be seen at the
  // end. Eight guards are enough for the six kills and still leave two standing.
  o.host.groups = {{.name = "ally", .side = 2, .units = {{"Ally", 2}}, .titan = false, .area = ""},
                   {.name = "enemy", .side = 3, .units = {{"Foe", 2}}, .titan = false, .area = ""},
                   {.name = "start1", .side = 1, .units = {{"Guard", 8}}, .titan = false, .area = ""}};
  sim::Battle b("campaign_elithen_6", o);
  b.deploy();
  // Taken before the camera event because each expected time is an offset from the moment the
  // intro camera finishes.
  const double intro = b.now();
  std::size_t m = b.mark();
  b.cameraFinished("CAMERA_INTRO*");
  // The fight button comes on 3.5 s after the camera, so a fight at 3.4 s must be refused. The
  // next 1.2 s bring the clock to 4.6 s, just past the start1 spawn at 4.5 s.
  b.advance(3.4);
  EXPECT_FALSE(b.fight());
  b.advance(1.2);
  using testing::calls::at;
  EXPECT_THAT(testing::calls::timedOps(b, m),
              ContainsInOrder(
                  Lines{at(intro, "ShowDialog(\"talkingheads/full/guard\", \"TXT_CAMPAIGN_ELITHEN_6_3\")"),
                        at(intro, "FrameCamera(\"camera\")"), at(intro + 3, "ReturnCamera()"),
                        at(intro + 3.5, "HideDialog()"), at(intro + 3.5, "SetFightButtonEnabled(true)"),
                        at(intro + 3.5, warning("middletrap")), at(intro + 4.5, spawn("start1", 9))}));
  m = b.mark();
  ASSERT_TRUE(b.fight());
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{"SetBattleTimeoutTime(300, 0)", "SetAlliedPlayers(2, 0)"}));
  m = b.mark();
  // If these two kills counted, the two defender kills that follow would make four, past the
  // threshold of three, and the backtrap warning would already be in the log.
  for (UnitHandle u : b.units("ally")) b.kill(u);  // side 2: not counted
  killDefenders(b, 2);
  EXPECT_THAT(ops(b, m), LacksLine(warning("backtrap")));
  killDefenders(b, 1);
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{warning("backtrap"), warning("backtrap2")}));
  killDefenders(b, 3);  // 6: side 3 becomes the enemy
  for (UnitHandle u : b.units("enemy")) EXPECT_TRUE(u.defender());
}

// Checks that the side 2 group changes to the attackers' side when an attacker enters the trap,
// then walks the kill thresholds at four and seven and ends on the 300 s timeout.
TEST(ElithenSetPieces, ChapterTwoTenHoldsItsAlliesHarmlessUntilTheTrap) {
  sim::BattleOptions o = bigGroups();
  // The assignment replaces the whole group list in the options from bigGroups(), while the other
  // options stay as that helper set them.
  o.host.groups = {{.name = "friendly", .side = 2, .units = {{"Ally", 2}}, .titan = false, .area = ""}};
  sim::Battle b("campaign_elithen2_10", o);
  toFight(b, kToFight);
  // The timeout runs from the start of the fight, not from deploy, so the 300.1 s check below is
  // measured from here.
  const double fight = b.now();
  EXPECT_THAT(ops(b), ContainsInOrder(Lines{spawn("start", 11), spawn("start2", 11), spawn("friendly", 11),
                                            "SetWinnable(false)", "SetBattleTimeoutTime(300, 0)",
                                            "GetUnits(\"friendly\", \"*\", 2)"}));
  std::size_t m = b.mark();
  b.enter("trap", b.defenders().front());  // a defender leaves the trap armed
  for (UnitHandle u : b.units("friendly")) EXPECT_EQ(u.side(), 2);
  b.enter("trap", b.attackers().front());
  for (UnitHandle u : b.units("friendly")) EXPECT_TRUE(u.attacker());
  m = b.mark();
  killDefenders(b, 4);
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{warning("archright"), warning("pikeright")}));
  // The warnings come with the fourth kill itself, but the starter group needs up to a second
  // more. The mark is kept, so the log still covers the kills.
  b.advance(1);
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{spawn("starter", 11)}));
  m = b.mark();
  // Kills four plus three make seven. There is no advance before the check, so the warning and
  // both respawns must happen within the kill itself.
  killDefenders(b, 3);
  EXPECT_THAT(ops(b, m),
              ContainsInOrder(Lines{warning("titan"), respawn("startl", 11), respawn("startr", 11)}));
  b.runUntil(fight + 300.1);
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Defeat);
}

// Enters the exit before the patrol areas, to show that the areas do not depend on being crossed
// in order, and then lets the battle run out of time.
TEST(ElithenSetPieces, ChapterThreeThreeIsAnEscapeThroughThePatrolAreas) {
  sim::Battle b("campaign_elithen_3_3", bigGroups());
  b.deploy();
  EXPECT_THAT(ops(b), ContainsInOrder(
                          Lines{"QueueVFX(\"PA_SpawnReinforcement\")", "QueueVFX(\"ElderStone_EnergyProp\")",
                                "QueueVFX(\"" + kGlow + "\")", "PlayVFX(\"" + kGlow + "\", \"stone1\")",
                                "PlayVFX(\"" + kGlow + "\", \"stone3\")",
                                "PlayVFX(\"ElderStone_EnergyProp\", \"elderstone\")"}));
  // At deploy the mission has not yet been made unwinnable; that call is expected further down,
  // when the fight starts.
  EXPECT_THAT(ops(b), LacksLine("SetWinnable(false)"));
  b.cameraFinished("CAMERA_INTRO*");
  std::size_t m = b.mark();
  ASSERT_TRUE(b.fight());
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{"SetBattleTimeoutTime(300, 0)", "SetVictoryBarEnabled(false)",
                                               "SetWinnable(false)", "DisableAiSpells()"}));
  double fight = b.now();
  // The exit first: its groups all the same, and the patrol areas stay armed.
  m = b.mark();
  b.enter("exit", b.attackers().front());
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{warning("impact1"), warning("impact2"), warning("impact3")}));
  // The three impact warnings are logged on entry, and the groups follow within a second.
  // SetWinnable(true) must come after both spawns.
  b.advance(1);
  EXPECT_THAT(ops(b, m),
              ContainsInOrder(Lines{spawn("spawn3", 12), spawn("titan", 22), "SetWinnable(true)"}));
  m = b.mark();
  b.enter("patrol4", b.attackers().front());
  b.enter("patrol4", b.attackers().back());
  b.enter("patrol3", b.attackers().front());
  b.advance(1);
  EXPECT_THAT(ops(b, m),
              ContainsInOrder(Lines{spawn("spawn2", 12), warning("impact4"), spawn("spawn1", 12)}));
  // Checking at 299.9 s and 300.1 s pins the timeout to the 300 s mark. The earlier
  // SetWinnable(true) does not lift it.
  b.runUntil(fight + 299.9);
  EXPECT_FALSE(b.outcome().has_value());
  b.runUntil(fight + 300.1);
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Defeat);
}

// Springs the trap before the fight begins, so the portal sequence has to run on the deploy clock.
// The later kills then drive the victory bar.
TEST(ElithenSetPieces, ChapterThreeSixOpensItsPortalFromTheTrapEvenDuringDeploy) {
  sim::BattleOptions o = bigGroups();
  o.host.groups = {{.name = "[START]_Scout", .side = 0, .units = {{"Scout", 1}}, .titan = false, .area = ""}};
  sim::Battle b("campaign_elithen_3_6", o);
  b.deploy();
  EXPECT_THAT(ops(b), ContainsInOrder(Lines{"SetWinnable(false)", spawn("start", 12), spawn("friendly", 12),
                                            "SetMultipleUnitSelectionButtonEnabled(false)",
                                            "SetFightButtonEnabled(false)"}));
  std::size_t m = b.mark();
  b.enter("trap", b.attackers().front());
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{"PlayVFX(\"" + kGlow + "\", \"portal\")"}));
  // Traced from the entry at 0 s: the glow starts at once, the titan warning is logged by 2 s with
  // no titan yet, and the titan and start1 are there by 3 s.
  b.advance(2);
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{warning("titan")}));
  EXPECT_THAT(ops(b, m), LacksLine(spawn("titan", 22)));
  b.advance(1);
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{spawn("titan", 22), spawn("start1", 12)}));
  b.advance(1.6);  // 4.6 s into deploy: unlocked at 4.5 s
  m = b.mark();
  ASSERT_TRUE(b.fight());
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{"SetVictoryBarFill(0)"}));
  m = b.mark();
  killDefenders(b, 3);
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{"SetVictoryBarFill(0.5)", spawn("start2", 12)}));
  // Three plus five kills make eight. Within these five the bar passes 0.8, the portal glow stops,
  // and the bar then reaches 1.
  killDefenders(b, 5);
  EXPECT_THAT(ops(b, m),
              ContainsInOrder(Lines{"SetVictoryBarFill(0.8)", "StopVFX(\"" + kGlow + "\", \"portal\")",
                                    "SetVictoryBarFill(1)"}));
  while (!b.defenders().empty()) b.kill(b.defenders().front());
  // Clearing the field does not end the battle at once. Victory must still be absent after 5.9 s
  // and present by 6.1 s.
  b.advance(5.9);
  EXPECT_FALSE(b.outcome().has_value());
  b.advance(0.2);
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Victory);
}

TEST(RagnarSetPieces, ChapterTwoSixBringsTwoPortalWavesBehindTheGlow) {
  sim::Battle b("campaign_ragnar_2_6", bigGroups());
  b.deploy();
  b.advance(4.4);
  EXPECT_FALSE(b.fight());
  b.advance(0.2);
  std::size_t m = b.mark();
  ASSERT_TRUE(b.fight());
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{"DisableAiSpells()"}));
  // The first kill is made before the mark and before t is read, so that the second kill, which
  // triggers the waves, falls exactly at t.
  killDefenders(b, 1);
  m = b.mark();
  const double t = b.now();
  killDefenders(b, 1);
  b.advance(8);
  using testing::calls::at;
  const std::string glowP = "PlayVFX(\"" + kGlow + "\", \"p\")",
                    glowP1 = "PlayVFX(\"" + kGlow + "\", \"p1\")";
  const std::string stopP = "StopVFX(\"" + kGlow + "\", \"p\")",
                    stopP1 = "StopVFX(\"" + kGlow + "\", \"p1\")";
  // Each wave glows for one second before its group appears: warning at t and spawn at t + 1, then
  // warning at t + 6 and spawn at t + 7. The timestamps tell the repeated glow lines of the two
  // waves apart.
  EXPECT_THAT(
      testing::calls::timedOps(b, m),
      ContainsInOrder(Lines{at(t, warning("portal")), at(t, warning("portal1")), at(t, glowP), at(t, glowP1),
                            at(t + 1, spawn("start1", 14)), at(t + 1, stopP), at(t + 1, stopP1),
                            at(t + 6, warning("portal")), at(t + 6, glowP), at(t + 6, glowP1),
                            at(t + 7, spawn("start2", 14)), at(t + 7, stopP), at(t + 7, stopP1)}));
}

TEST(RagnarSetPieces, ChapterThreeTwoSendsItsGroupsOffAndHoldsThemAMoment) {
  sim::Battle b("campaign_ragnar_3_2", bigGroups());
  toFight(b, kToFight);
  // Two kills stay ahead of the mark, so the log checked below holds just what the third kill sets
  // off.
  killDefenders(b, 2);
  std::size_t m = b.mark();
  killDefenders(b, 1);
  Lines calls = ops(b, m);
  EXPECT_THAT(
      calls, ContainsInOrder(Lines{
                 "GiveNamedUnitMoveOrder(\"start1\", \"go1\")", "GiveNamedUnitMoveOrder(\"start2\", \"go2\")",
                 "GetUnits(\"*\", \"start1\", 1)", "GetUnits(\"*\", \"start2\", 1)",
                 "SetCanGrowAwareness(\"start1\", false)", "SetCanGrowAwareness(\"start2\", false)"}));
  // One stand guard call is expected for each unit of both groups. The cast matches the signed
  // count that count_if returns.
  EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                          [](const std::string& l) { return l.starts_with("SetUnitStandGuard("); }),
            static_cast<long>(b.units("start1").size() + b.units("start2").size()));
  m = b.mark();
  // The hold is brief: awareness is switched off in the kill itself and must be back on within 0.2
  // s.
  b.advance(0.2);
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{"SetCanGrowAwareness(\"start1\", true)",
                                               "SetCanGrowAwareness(\"start2\", true)"}));
}

TEST(RagnarSetPieces, ChapterThreeSixOpensWithNineFireballsAndKeepsAutoOrdersOff) {
  sim::Battle b("campaign_ragnar_3_6", bigGroups());
  b.deploy();
  b.advance(5.1);
  EXPECT_FALSE(b.fight());
  b.advance(0.2);
  std::size_t m = b.mark();
  ASSERT_TRUE(b.fight());
  // Builds the nine expected casts with targets fireball1 to fireball9. They are checked before
  // time moves, so the whole barrage belongs to the start of the fight.
  Lines fireballs;
  for (int k = 1; k <= 9; ++k)
    fireballs.push_back("CastSpell(\"Fireball\", 10, \"fireball" + std::to_string(k) + "\", 0)");
  EXPECT_THAT(ops(b, m), ContainsInOrder(fireballs));
  b.advance(7);
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{"GiveNamedUnitMoveOrder(\"start1\", \"charge\")",
                                               "GiveNamedUnitMoveOrder(\"start2\", \"charge1\")"}));
  // Reads the log without a mark, so deploy, the barrage and the charge orders are all covered.
  EXPECT_THAT(ops(b), LacksLine("SetAutoOrdersButtonEnabled(true)"));
  m = b.mark();
  killDefenders(b, 20);
  b.advance(1);
  EXPECT_THAT(ops(b, m),
              ContainsInOrder(Lines{warning("rag1"), warning("rag5"), spawn("start6", 15),
                                    spawn("start3", 15), spawn("start4", 15), spawn("start5", 15)}));
}

// Two attackers enter the same area, yet one series of strikes must result: at t, t + 3 and t + 6.
TEST(MossmaneSetPieces, ChapterOneTwoCallsDownThreeStrikesThreeSecondsApart) {
  sim::Battle b("campaign_mossmane_1_2", bigGroups());
  toFight(b, kToFight);
  std::size_t m = b.mark();
  const double t = b.now();
  b.enter("ambush_spawn", b.attackers().front());
  b.enter("ambush_spawn", b.attackers().back());
  b.advance(7);
  using testing::calls::at;
  auto strike = [](int k) {
    return "CastSpell(\"Lightning\", 7, \"lightning" + std::to_string(k) + "\", 1)";
  };
  Lines calls = testing::calls::timedOps(b, m);
  EXPECT_THAT(calls, ContainsInOrder(Lines{at(t, strike(1)), at(t + 3, strike(2)), at(t + 6, strike(3))}));
  // The ordered match alone would accept extra casts. Counting exactly three shows that the second
  // entry starts no series of its own.
  EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                          [](const std::string& l) { return l.find("CastSpell") != l.npos; }),
            3);
}

// The win comes from the kill count, not from an empty field: ten kills decide nothing, the
// eleventh gives victory, and the last check confirms that defenders are still alive.
TEST(MossmaneSetPieces, ChapterOneFourIsWonAtItsEleventhKillWhileDefendersRemain) {
  sim::Battle b("campaign_mossmane_1_4", bigGroups());
  b.deploy();
  EXPECT_THAT(ops(b), LacksLine("SetWinnable(false)"));
  b.cameraFinished("CAMERA_INTRO*");
  std::size_t m = b.mark();
  ASSERT_TRUE(b.fight());
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{"SetAlliedPlayers(0, 2)", "SetEnemyPlayers(1, 3)",
                                               "SetWinnable(false)", "SetBattleTimeoutTime(300, 0)"}));
  killDefenders(b, 10);
  EXPECT_FALSE(b.outcome().has_value());
  killDefenders(b, 1);
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Victory);
  EXPECT_FALSE(b.defenders().empty());
}

// No defender is killed here, so the eleven-kill win cannot come first. 299.9 s plus 0.2 s steps
// just over the limit.
TEST(MossmaneSetPieces, ChapterOneFourIsLostAt300SecondsOfBattle) {
  sim::Battle b("campaign_mossmane_1_4", bigGroups());
  toFight(b, kToFight);
  b.advance(299.9);
  EXPECT_FALSE(b.outcome().has_value());
  b.advance(0.2);
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Defeat);
}

}  // namespace
}  // namespace bs
