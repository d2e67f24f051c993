// The black king level shape: the castle-level tables, the start groups and previews of every level,
// the kill gate, and the chapter 1 and 2 set pieces on their main paths.
#include <gtest/gtest.h>

#include "tests/levels/black_king/black_king_support.hpp"

namespace bs {
namespace {

using ::bs::testing::ContainsInOrder;
using ::bs::testing::group;
using ::bs::testing::LacksLine;
using namespace black_king_test;

// ---------------------------------------------------------------- tables and start groups

struct DeployCase {
  const char* level;
  double castle;
  Lines spawns;  // every spawn of the deploy phase, in order
};

// The rows for one level show how a tier follows the castle level down to a floor. In
// blackking_campaign1_2 "start" stands at 8 for castle levels 1 and 10, then at 9 for 11, 17 for
// 19 and 23 for 25, which is the castle level less 2 but at least 8; "titan" runs one below it. In
// blackking_campaign3_7 the army moves from 13 to 20 while fallenking0 stays at 10. A respawn is
// its own kind of line, so a row must name the right one.
const DeployCase kDeploys[] = {
    {"BlackKing_Grind1_Example",
     10,
     {spawn("start", 10), spawn("start1", 9), spawn("start2", 8), spawn("titan", 8)}},
    {"BlackKing_Grind1_Example",
     25,
     {spawn("start", 25), spawn("start1", 24), spawn("start2", 23), spawn("titan", 23)}},
    {"blackking_campaign1_2",
     1,
     {spawn("start", 8), spawn("start1", 8), spawn("start2", 7), spawn("titan", 7)}},
    {"blackking_campaign1_2",
     10,
     {spawn("start", 8), spawn("start1", 8), spawn("start2", 7), spawn("titan", 7)}},
    {"blackking_campaign1_2",
     11,
     {spawn("start", 9), spawn("start1", 9), spawn("start2", 8), spawn("titan", 8)}},
    {"blackking_campaign1_2",
     19,
     {spawn("start", 17), spawn("start1", 17), spawn("start2", 16), spawn("titan", 16)}},
    {"blackking_campaign1_2",
     25,
     {spawn("start", 23), spawn("start1", 23), spawn("start2", 22), spawn("titan", 22)}},
    {"blackking_campaign1_1", 10, {spawn("start", 7), spawn("start1", 7)}},
    {"blackking_campaign1_5",
     10,
     {spawn("start1", 7), spawn("start3", 8), spawn("start2", 7), spawn("titan", 7)}},
    // blackking_campaign1_6 and blackking_campaign2_6 ask for their start groups a second time.
    {"blackking_campaign1_6",
     10,
     {spawn("start", 8), spawn("start1", 7), spawn("titan", 7), spawn("titan", 7), spawn("start", 8),
      spawn("start1", 7)}},
    {"blackking_campaign1_7", 10, {spawn("start", 8), spawn("titan", 7)}},
    {"blackking_campaign2_1", 12, {spawn("start", 10), spawn("start1", 11), spawn("titan", 10)}},
    {"blackking_campaign2_8",
     1,
     {spawn("start", 11), spawn("start1", 11), spawn("start2", 10), spawn("titan", 10)}},
    {"blackking_campaign2_8",
     13,
     {spawn("start", 12), spawn("start1", 12), spawn("start2", 11), spawn("titan", 11)}},
    {"blackking_campaign2_8",
     25,
     {spawn("start", 24), spawn("start1", 24), spawn("start2", 23), spawn("titan", 23)}},
    {"blackking_campaign2_3", 20, {spawn("start", 19)}},
    {"blackking_campaign2_5", 12, {spawn("attacker", 10), spawn("defender", 10), spawn("start", 10)}},
    {"blackking_campaign2_6",
     12,
     {spawn("start", 10), spawn("start1", 10), spawn("titan", 10), spawn("titan", 10), spawn("start", 10),
      spawn("start1", 10)}},
    {"blackking_campaign3_1", 12, {spawn("start", 11), spawn("start1", 11), spawn("titan", 10)}},
    {"blackking_campaign3_1", 13, {spawn("start", 12), spawn("start1", 12), spawn("titan", 11)}},
    {"blackking_campaign3_2", 5, {spawn("start", 11), spawn("titan", 10)}},
    {"blackking_campaign3_3", 13, {spawn("start", 12), spawn("start1", 12)}},
    {"blackking_campaign3_3", 20, {spawn("start", 19), spawn("start1", 19)}},
    {"blackking_campaign3_4", 12, {spawn("start1", 11), spawn("start2", 11), spawn("start", 11)}},
    {"blackking_campaign3_5", 14, {respawn("start", 13), spawn("start", 13)}},
    {"blackking_campaign3_6", 10, {spawn("start", 12)}},
    {"blackking_campaign3_6", 18, {spawn("start", 16)}},
    {"blackking_campaign3_7", 15, {spawn("army", 13), spawn("fallenking0", 10)}},
    {"blackking_campaign3_7", 22, {spawn("army", 20), spawn("fallenking0", 10)}},
    {"boss_1", 25, {spawn("start", 7), spawn("Leader", 14)}},
};

TEST(BlackKingTables, TheDeployPhaseSpawnsTheStartGroupsAtTheTiersOfTheCastleLevel) {
  for (const DeployCase& c : kDeploys) {
    // Fight is not called here, so groups that come later stay out of the list. A new battle for
    // each row keeps one log from running into the next. The comparison is exact in order and
    // number, which is why a group requested twice has to stand twice in its row.
    sim::Battle b(c.level, castle(c.castle));
    b.deploy();
    EXPECT_EQ(opsStarting(b, "SpawnUnitsInternal"), c.spawns) << c.level << " at castle level " << c.castle;
  }
}

struct PreviewCase {
  const char* level;
  Lines shown;  // "group level" for every group that the preview places, "R" marking a respawn
};

// The rows hold for castle level 10, set in the test below. Start groups agree with the deploy
// table where both cover that level: blackking_campaign1_2 gives 8, 8, 7 and 7 in both. A start
// group that is requested twice at deploy, as in blackking_campaign1_6, stands here once, while
// the repeated respawns of spawn1a to spawn4a in blackking_campaign3_6 stand twice.
const PreviewCase kPreviews[] = {
    {"BlackKing_Grind1_Example", {"start 10", "start1 9", "start2 8", "titan 8", "spawn 10", "spawn1 9"}},
    {"blackking_campaign1_1", {"start 7", "start1 7", "titan 7", "spawn 7", "spawn1 7"}},
    {"blackking_campaign1_2", {"start 8", "start1 8", "start2 7", "titan 7"}},
    {"blackking_campaign1_4", {"start 7", "start1 7", "titan 7", "spawn1 7", "spawn2 7"}},
    {"blackking_campaign1_6", {"start 8", "start1 7", "titan 7"}},
    {"blackking_campaign1_7", {"start 8", "titan 7", "spawn 8", "spawn1 8", "spawn2 8"}},
    {"blackking_campaign1_9", {"start 7", "start1 7", "titan 7", "spawn 7"}},
    {"blackking_campaign2_3",
     {"start 11", "titan 10", "spawn 10 R", "spawn1 10 R", "spawn2 10 R", "spawn3 10 R", "spawn4 10",
      "spawn5 10"}},
    {"blackking_campaign2_4", {"start 10", "titan 10", "spawn 10 R", "spawn1 10 R"}},
    {"blackking_campaign2_5",
     {"attacker 10", "defender 10", "start 10", "titan 10", "spawn 10", "spawn1 11", "spawn2 10"}},
    {"blackking_campaign2_7",
     {"start 10", "start1 10", "titan 10", "spawn 10", "spawn1 10", "spawn1a 10", "spawn2 10", "spawn2a 10"}},
    {"blackking_campaign3_1", {"start 11", "start1 11", "titan 10", "spawn 9", "spawn1 10 R", "spawn2 10 R"}},
    {"blackking_campaign3_2", {"start 11", "titan 10", "spawn 10", "spawn1 10", "spawn2 10"}},
    {"blackking_campaign3_3", {"start 12", "start1 12", "spawn3 11", "titan 11", "spawn1 11", "spawn2 11"}},
    {"blackking_campaign3_4",
     {"start1 11", "start2 11", "start 11", "titan 10", "spawn 11", "spawn1 11", "spawn2 11"}},
    // The simulated host counts a group brought by RespawnUnits as spawned: the second request adds none.
    {"blackking_campaign3_5", {"start 13 R", "spawn 13", "spawn1 13", "spawn2 13", "spawn3 13", "titan 12"}},
    {"blackking_campaign3_6",
     {"start 12", "titan 12", "spawn1 13 R", "spawn1a 12 R", "spawn1a 12 R", "spawn2 13 R", "spawn2a 12 R",
      "spawn2a 12 R", "spawn3 13 R", "spawn3a 12 R", "spawn3a 12 R", "spawn4 13 R", "spawn4a 12 R",
      "spawn4a 12 R"}},
    {"blackking_campaign3_7", {"army 13", "fallenking0 10", "leftmilitia 13", "rightmilitia 13"}},
    {"boss_1",
     {"start 7", "Leader 14", "start2 7", "skeleton1 7", "skeleton2 7", "skeleton3 7", "skeleton4 7"}},
};

TEST(BlackKingPreviews, ThePlinthInspectorShowsEachStartGroupOnceAndTheLaterGroupsAtTheirPreviewTiers) {
  for (const PreviewCase& c : kPreviews) {
    Lines shown;
    sim::SimSettings settings;
    settings.castleLevel = 10;
    for (const sim::SpawnRequest& r : sim::preview(c.level, settings)) {
      // %g drops trailing zeros, so a level of 10 prints as "10" and not as "10.000000", which is
      // the form the table uses. With its default six digits a long result such as "-1.23457e-308"
      // takes 14 bytes with the terminator and fits into the 16.
      char level[16];
      std::snprintf(level, sizeof level, "%g", r.level);
      shown.push_back(r.spawnId + " " + level + (r.respawn ? " R" : ""));
    }
    EXPECT_EQ(shown, c.shown) << c.level;
  }
}

// ---------------------------------------------------------------- the victory switch

struct GateCase {
  const char* level;
  // Otherwise the number of enemy deaths at which SetWinnable(true) is logged. 0 can stand for a
  // level without a gate because the test branches on the truth value.
  int winnableAt;  // 0: the default victory holds from Fight
};

const GateCase kGates[] = {
    {"BlackKing_Grind1_Example", 0}, {"blackking_campaign1_1", 8}, {"blackking_campaign1_2", 8},
    {"blackking_campaign1_3", 7},    {"blackking_campaign1_4", 0}, {"blackking_campaign1_5", 0},
    {"blackking_campaign1_6", 0},    {"blackking_campaign1_7", 9}, {"blackking_campaign1_8", 0},
    {"blackking_campaign1_9", 0},    {"blackking_campaign2_1", 9}, {"blackking_campaign2_2", 8},
    {"blackking_campaign2_4", 11},   {"blackking_campaign2_6", 0}, {"blackking_campaign2_8", 0},
};

// A gated row is checked from both sides of its threshold. For blackking_campaign1_1 with 8, seven
// kills must leave SetWinnable(true) out of the log and the eighth must bring it. A row with 0
// skips that and goes straight to the clearing of the field, which has to win in either case.
TEST(BlackKingVictory, KillGatedLevelsBecomeWinnableAtTheirLastThresholdAndTheOthersAtOnce) {
  for (const GateCase& c : kGates) {
    sim::Battle b(c.level, castle(10, 12));
    b.deploy();
    ASSERT_TRUE(b.fight()) << c.level;
    const std::size_t mark = b.mark();
    if (c.winnableAt) {
      killDefenders(b, c.winnableAt - 1);
      EXPECT_THAT(ops(b, mark), LacksLine("SetWinnable(true)")) << c.level;
      // Without this spare unit the field could be empty at the deciding kill, and the battle
      // would be won at once. With an enemy left, the test can see the switch and the victory as
      // two separate events.
      b.host().placeUnit("X", "extra", 1, false, "");  // one enemy more than the threshold needs
      b.kill(b.defenders().front());
      EXPECT_THAT(ops(b, mark), ContainsInOrder(Lines{"SetWinnable(true)"})) << c.level;
      ASSERT_FALSE(b.outcome()) << c.level << ": enemies are still standing";
    }
    killDefenders(b, 1000);
    ASSERT_TRUE(b.outcome()) << c.level;
    EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Victory) << c.level;
  }
}

TEST(BlackKingVictory, ThePlayersOwnLossesNeverCount) {
  sim::Battle b("blackking_campaign1_3", castle(10, 6));
  b.deploy();
  ASSERT_TRUE(b.fight());
  const std::size_t mark = b.mark();
  // Five lost attackers and six dead defenders make 11 deaths, well over the 7 of this level in
  // the gate table. If own losses counted, the switch would already have been thrown; it takes the
  // seventh defender.
  for (int i = 0; i < 5; ++i) b.kill(b.attackers().front());
  killDefenders(b, 6);
  EXPECT_THAT(ops(b, mark), LacksLine("SetWinnable(true)"));
  killDefenders(b, 1);
  EXPECT_THAT(ops(b, mark), ContainsInOrder(Lines{"SetWinnable(true)"}));
}

// ---------------------------------------------------------------- chapter 1

TEST(BlackKing1_1, TheThirdDeathBringsTheSecondHostAndOneLine) {
  sim::Battle b("blackking_campaign1_1", castle(12, 6));
  b.deploy();
  ASSERT_TRUE(b.fight());
  const std::size_t mark = b.mark();
  killDefenders(b, 3);
  EXPECT_EQ(acts(b, mark), (Lines{spawn("spawn", 10), spawn("spawn1", 9), spawn("titan", 9),
                                  line("TXT_BLACKKING_CAMPAIGN1_1_1")}));
  const std::size_t later = b.mark();
  // Four more make seven deaths, one short of the 8 at which this level becomes winnable in the
  // gate table, and the later kills must not bring the groups again.
  killDefenders(b, 4);
  EXPECT_TRUE(acts(b, later).empty());
}

TEST(BlackKing1_4, TheAreaReleasesThreeArrivalsOnceTheTitanLastAndWarned) {
  sim::Battle b("blackking_campaign1_4", castle(10));
  b.deploy();
  ASSERT_TRUE(b.fight());
  const std::size_t mark = b.mark();
  b.enter("trigger1", b.units("start").front());  // an enemy sets nothing off
  EXPECT_TRUE(acts(b, mark).empty());
  b.enter("trigger1", b.attackers().front());
  b.enter("trigger1", b.attackers().back());
  const double t0 = b.now();
  // 30 s run past the last step at 26 s, so a second set of arrivals, started by the second
  // attacker's entry, would show up in the exact list. The effect at 25 s announces the titan,
  // which follows a second later.
  b.advance(30);
  EXPECT_EQ(
      timedActs(b, mark),
      (Lines{at(t0, line("TXT_CAMPAIGN_BLACKKING_WEST")), at(t0, spawn("spawn1", 7)),
             at(t0 + 12.5, spawn("spawn2", 7)), at(t0 + 25, R"(PlayVFX("PA_SpawnReinforcement", "fx1"))"),
             at(t0 + 26, line("TXT_CAMPAIGN_BLACKKING_SOUTH")), at(t0 + 26, spawn("titan", 7))}));
}

TEST(BlackKing1_4, ClearingTheFieldWinsEvenWithAnArrivalPending) {
  sim::Battle b("blackking_campaign1_4", castle(10));
  b.deploy();
  ASSERT_TRUE(b.fight());
  b.enter("trigger1", b.attackers().front());
  // The entry brings "spawn1" at once and leaves "spawn2" and the titan due at 12.5 and 26 s. No
  // time passes before the field is cleared, so the victory comes while both are still waiting.
  killDefenders(b, 1000);
  ASSERT_TRUE(b.outcome());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Victory);
}

TEST(BlackKing1_6, TheCampStandsStillUntilAnApproachIsReached) {
  // Both approaches are tried in battles of their own, because the first one reached uses up the
  // release for both, as the end of the loop shows.
  for (const char* area : {"front", "flank"}) {
    sim::Battle b("blackking_campaign1_6", castle(10, 1));
    b.deploy();
    b.cameraFinished("CAMERA_INTRO*");
    EXPECT_THAT(ops(b), ContainsInOrder(Lines{line("TXT_EVENT_BLACKKING1_6_1")}));
    ASSERT_TRUE(b.fight());
    b.advance(1);
    EXPECT_THAT(ops(b), ContainsInOrder(Lines{"DisableAiSpells()", R"(SetCanGrowAwareness("titan", false))",
                                              R"(SetCanGrowAwareness("start", false))",
                                              R"(SetCanGrowAwareness("start1", false))"}));
    b.enter(area, b.units("start").front());  // the enemy releases nothing
    const std::size_t entry = b.mark();
    EXPECT_TRUE(acts(b, entry).empty());
    b.enter(area, b.attackers().front());
    b.advance(8);
    // The flank adds one line ahead of the shared release, so the expected list starts with it
    // there. In the front pass the line must be missing, and since an in-order match lets
    // additional lines through, a separate check rules it out.
    Lines expected;
    if (std::string(area) == "flank") expected.push_back(line("TXT_EVENT_BLACKKING1_6_2"));
    for (const char* l : {"EnableAiSpells()", R"(SetCanGrowAwareness("start", true))",
                          R"(SetCanGrowAwareness("start1", true))", R"(SetCanGrowAwareness("titan", true))"})
      expected.push_back(l);
    EXPECT_THAT(ops(b, entry), ContainsInOrder(expected)) << area;
    if (std::string(area) == "front") {
      EXPECT_THAT(ops(b, entry), LacksLine(line("TXT_EVENT_BLACKKING1_6_2")));
    }
    const std::size_t after = b.mark();
    b.enter(std::string(area) == "front" ? "flank" : "front", b.attackers().back());
    EXPECT_TRUE(acts(b, after).empty());
  }
}

TEST(BlackKing1_7, EachTrapSpawnsItsGroupOnceInAnyOrderAlsoAfterTheGate) {
  sim::Battle b("blackking_campaign1_7", castle(10, 5));
  b.deploy();
  ASSERT_TRUE(b.fight());
  const std::size_t mark = b.mark();
  // "trap", "trap1" and "trap2" belong to "spawn", "spawn1" and "spawn2". They are entered as
  // trap2, trap2, trap, trap1, and the log follows that order with the repeat left out.
  b.enter("trap2", b.attackers().front());
  b.enter("trap2", b.attackers().back());
  b.enter("trap", b.attackers().front());
  // Nine kills are this level's threshold in the gate table, so the last trap is entered with the
  // victory already switched on. It must still bring its group.
  killDefenders(b, 9);
  b.enter("trap1", b.attackers().front());
  EXPECT_EQ(opsStarting(b, "SpawnUnitsInternal", mark),
            (Lines{spawn("spawn2", 8), spawn("spawn", 8), spawn("spawn1", 8)}));
}

TEST(WarnedTitanAmbush, TheGroupComesAtOnceAndTheTitanOneSecondAfterItsWarning) {
  struct Case {
    const char* level;
    bool westLine;
  };
  for (const Case c : {Case{"blackking_campaign1_8", false}, Case{"blackking_campaign1_9", true}}) {
    sim::Battle b(c.level, castle(10));
    b.deploy();
    ASSERT_TRUE(b.fight());
    const std::size_t mark = b.mark();
    b.enter("trigger1", b.attackers().front());
    const double t0 = b.now();
    // Two seconds run past the titan's arrival at 1 s, so the second attacker enters when the
    // ambush is over. The exact comparison then shows that it is not started again.
    b.advance(2);
    b.enter("trigger1", b.attackers().back());
    Lines expected;
    if (c.westLine) expected.push_back(at(t0, line("TXT_CAMPAIGN_BLACKKING_WEST")));
    for (const std::string& l : {at(t0, R"(PlayVFX("PA_SpawnReinforcement", "fx1"))"),
                                 at(t0, spawn("spawn", 7)), at(t0 + 1, spawn("titan", 7))})
      expected.push_back(l);
    EXPECT_EQ(timedActs(b, mark), expected) << c.level;
  }
}

TEST(BlackKingAreas, AnAttackerAlreadyInsideSetsTheAreaOffAtFight) {
  sim::BattleOptions o = castle(10);
  o.host.groups = {
      group({.name = "start1", .units = 1, .side = 0, .type = "Ally"})};  // a player unit from deploy on
  sim::Battle b("blackking_campaign1_8", o);
  b.deploy();
  b.enter("trigger1", b.units("start1").front());  // in the deploy phase: no callback yet
  const std::size_t mark = b.mark();
  EXPECT_THAT(acts(b, mark), LacksLine(spawn("spawn", 7)));
  // The area is armed at Fight and takes account of who already stands in it, so the ambush starts
  // without another enter(). SetWinnable(true) comes first in the log: this level has no kill
  // gate, and the victory is on from Fight.
  ASSERT_TRUE(b.fight());
  EXPECT_THAT(ops(b, mark),
              ContainsInOrder(Lines{"SetWinnable(true)", R"(PlayVFX("PA_SpawnReinforcement", "fx1"))",
                                    spawn("spawn", 7)}));
}

// ---------------------------------------------------------------- chapter 2

TEST(BlackKing2_3, WavesFollowTheKillCountThroughThePortal) {
  sim::Battle b("blackking_campaign2_3", castle(12, 20));
  b.deploy();
  ASSERT_TRUE(b.fight());
  EXPECT_THAT(ops(b), ContainsInOrder(Lines{"SetWinnable(false)", R"(SetVictoryBarType("WAVES"))",
                                            "AddVictoryBarMarker(0.1)", "AddVictoryBarMarker(1)",
                                            "SetVictoryBarFill(0)"}));
  const std::size_t mark = b.mark();
  killDefenders(b, 1);
  b.advance(1);
  EXPECT_EQ(acts(b, mark), (Lines{R"(PlayVFX("PA_SpawnReinforcement", "portal"))",
                                  R"(PlayVFX("ElderStone_EnergyPropStones", "glow"))", respawn("spawn", 10),
                                  "SetVictoryBarFill(0.1)", spawn("spawn4", 10),
                                  R"(StopVFX("ElderStone_EnergyPropStones", "glow"))"}));
  // One kill at a time, each with a second to play out, so that the calls of one wave can finish
  // before the next kill. With the first kill above this makes 12 deaths, at which the level is
  // not yet winnable.
  for (int i = 0; i < 11; ++i) {
    killDefenders(b, 1);
    b.advance(1);
  }
  EXPECT_EQ(opsStarting(b, "SetVictoryBarFill", mark),
            (Lines{"SetVictoryBarFill(0.1)", "SetVictoryBarFill(0.3)", "SetVictoryBarFill(0.5)",
                   "SetVictoryBarFill(0.7)", "SetVictoryBarFill(0.9)"}));
  EXPECT_EQ(opsStarting(b, "SpawnUnitsInternal", mark),
            (Lines{respawn("spawn", 10), spawn("spawn4", 10), respawn("spawn1", 10), spawn("spawn5", 10),
                   respawn("spawn2", 10), respawn("spawn3", 10), spawn("titan", 10)}));
  EXPECT_THAT(ops(b, mark), LacksLine("SetWinnable(true)"));
  killDefenders(b, 2);
  EXPECT_THAT(ops(b, mark), ContainsInOrder(Lines{"SetWinnable(true)", "SetVictoryBarFill(1)"}));
}

TEST(BlackKing2_4, TheTitanComesBetweenTwoGlowsAndTheGroupTwoSecondsLater) {
  sim::Battle b("blackking_campaign2_4", castle(12, 12));
  b.deploy();
  ASSERT_TRUE(b.fight());
  // Three kills bring the count just under the fourth, which starts the scene. The mark is set
  // between them so that the times and the list belong to that kill alone.
  killDefenders(b, 3);
  const std::size_t mark = b.mark();
  killDefenders(b, 1);
  const double t0 = b.now();
  b.advance(4);
  EXPECT_EQ(timedActs(b, mark), (Lines{at(t0, R"(PlayVFX("ElderStone_EnergyPropStones", "glowleft"))"),
                                       at(t0, R"(PlayVFX("ElderStone_EnergyPropStones", "glowright"))"),
                                       at(t0, R"(PlayVFX("PA_SpawnReinforcement", "titanspawn"))"),
                                       at(t0 + 1, spawn("titan", 10)),
                                       at(t0 + 1, R"(StopVFX("ElderStone_EnergyPropStones", "glowleft"))"),
                                       at(t0 + 1, R"(StopVFX("ElderStone_EnergyPropStones", "glowright"))"),
                                       at(t0 + 3, respawn("spawn", 10))}));
  const std::size_t later = b.mark();
  killDefenders(b, 3);
  EXPECT_EQ(acts(b, later), (Lines{respawn("spawn1", 10)}));
}

// Two captives and two guards are what the tests count on: a second guard must be left to kill
// after the first, and the timeout has to strike down exactly two captives. The captive group has
// to stay first in the list, since a later test reaches it as groups[0]. Its side 0 is where the
// captives start and where the rescue returns them.
sim::BattleOptions rescueMap() {
  sim::BattleOptions o = castle(12);
  o.host.groups = {group({.name = "attacker", .units = 2, .side = 0, .type = "Captive"}),
                   group({.name = "defender", .units = 2, .type = "Guard"}),
                   group({.name = "start", .type = "Enemy"})};
  return o;
}

TEST(BlackKing2_5, AGuardsDeathBringsTheCounterAttackAndTheVictory) {
  sim::Battle b("blackking_campaign2_5", rescueMap());
  b.deploy();
  b.advance(2);
  EXPECT_THAT(ops(b),
              ContainsInOrder(Lines{line("TXT_BLACKKING_CAMPAIGN2_5_INTRO"), R"(FrameCamera("trigger1"))"}));
  ASSERT_TRUE(b.fight());
  // From Fight on both groups are parked on sides of their own, 2 for the guards and 3 for the
  // captives, apart from the two that fight, 0 and 1. Entering "trigger1" moves the guards to 1
  // and the captives to 0.
  EXPECT_EQ(b.units("defender").front().side(), 2);
  EXPECT_EQ(b.units("attacker").front().side(), 3);
  const std::size_t freed = b.mark();
  b.enter("trigger1", b.attackers().front());
  EXPECT_THAT(ops(b, freed),
              ContainsInOrder(Lines{
                  R"(ShowDialogEternal("talkingheads/full/soldier", "TXT_BLACKKING_CAMPAIGN2_5_RESCUE"))"}));
  EXPECT_EQ(b.units("defender").front().side(), 1);
  EXPECT_EQ(b.units("attacker").front().side(), 0);
  b.advance(5);
  const std::size_t mark = b.mark();
  // The first death starts a chain that runs on the clock: the line at once, an effect at 10 s,
  // the groups at 11 s and the victory switch at 13 s. The second guard dies at 5 s and starts a
  // chain of its own, so its effect falls at 5 + 10 = 15 s, the last entry of the list.
  b.kill(b.units("defender").front());
  const double t0 = b.now();
  b.advance(5);
  b.kill(b.units("defender").front());  // a second guard repeats the chain without new groups
  b.advance(10);
  const Lines got = timedActs(b, mark);
  EXPECT_THAT(
      got, ContainsInOrder(Lines{
               at(t0, line("TXT_BLACKKING_CAMPAIGN2_5_PREP")),
               at(t0, R"(PlayVFX("ElderStone_EnergyPropStones", "elder1"))"),
               at(t0 + 5, line("TXT_BLACKKING_CAMPAIGN2_5_PREP")),
               at(t0 + 10, R"(PlayVFX("PA_SpawnReinforcement", "fx6"))"),
               at(t0 + 11,
                  R"(ShowDialogEternal("talkingheads/full/rediruzu", "TXT_BLACKKING_CAMPAIGN2_5_ATTACK"))"),
               at(t0 + 11, spawn("titan", 10)), at(t0 + 11, spawn("spawn", 12)),
               at(t0 + 11, spawn("spawn1", 11)), at(t0 + 11, spawn("spawn2", 10)),
               at(t0 + 11, R"(StopVFX("ElderStone_EnergyPropStones", "elder4"))"),
               at(t0 + 13, "SetVictoryBarEnabled(true)"), at(t0 + 13, "SetWinnable(true)"),
               at(t0 + 15, R"(PlayVFX("PA_SpawnReinforcement", "fx1"))")}));
  b.advance(60);  // past the check at 60 s: no defeat once a guard has died
  EXPECT_THAT(ops(b, mark), LacksLine(line("TXT_BLACKKING_CAMPAIGN2_5_LOSE")));
}

TEST(BlackKing2_5, NoGuardDeadBySixtySecondsLoses) {
  for (bool reached : {false, true}) {
    sim::Battle b("blackking_campaign2_5", rescueMap());
    b.deploy();
    ASSERT_TRUE(b.fight());
    const std::size_t mark = b.mark();
    if (reached) b.enter("trigger1", b.attackers().front());
    b.advance(60);
    EXPECT_THAT(ops(b, mark), ContainsInOrder(Lines{line("TXT_BLACKKING_CAMPAIGN2_5_LOSE")}));
    // Captives still parked on side 3 are killed; freed ones are the player's and live on.
    EXPECT_EQ(opsStarting(b, "KillUnit", mark).size(), reached ? 0u : 2u);
    // The line comes by 60 s but the outcome follows within the next 3 s, so a test that stopped
    // at the line would see an undecided battle.
    EXPECT_FALSE(b.outcome());
    b.advance(3);
    ASSERT_TRUE(b.outcome());
    EXPECT_EQ(b.outcome()->reason, "Lose");
  }
}

TEST(BlackKing2_5, AGuardKilledWhileStillParkedCountsToo) {
  sim::Battle b("blackking_campaign2_5", rescueMap());
  b.deploy();
  ASSERT_TRUE(b.fight());
  const std::size_t mark = b.mark();
  // Nobody has entered "trigger1", so this guard still stands on side 2 when it dies. The chain
  // starts all the same, and 61 s carry the test past the defeat check at 60 s. The captives stay
  // on side 3, as nothing has freed them.
  b.kill(b.units("defender").front());
  b.advance(61);
  EXPECT_THAT(ops(b, mark),
              ContainsInOrder(Lines{line("TXT_BLACKKING_CAMPAIGN2_5_PREP"), "SetWinnable(true)"}));
  EXPECT_THAT(ops(b, mark), LacksLine(line("TXT_BLACKKING_CAMPAIGN2_5_LOSE")));
  EXPECT_EQ(b.units("attacker").front().side(), 3);
}

// Captives already standing in "trigger1" when the battle starts are replayed as it is armed: the
// groups are parked first, so that replay cannot spend the rescue on units not yet parked.
TEST(BlackKing2_5, CaptivesStandingInTheAreaFromDeployOnAreStillFreed) {
  sim::BattleOptions o = rescueMap();
  o.host.groups[0].area = "trigger1";
  sim::Battle b("blackking_campaign2_5", o);
  b.deploy();
  ASSERT_TRUE(b.fight());
  const std::size_t mark = b.mark();
  b.enter("trigger1", b.units("PlayerArmy").front());
  for (UnitHandle u : b.units("attacker")) EXPECT_EQ(u.side(), 0);
  for (UnitHandle u : b.units("defender")) EXPECT_EQ(u.side(), 1);
  // The count starts at the beginning of the log, 0, so it covers the replay at Fight as well as
  // the later entry. The prefix stops after the portrait and thus matches whatever text key
  // follows.
  EXPECT_EQ(opsStarting(b, R"(ShowDialogEternal("talkingheads/full/soldier")", 0).size(), 1u);
  // No guard has died, so the defeat check at 60 s does apply, but the freed captives are on side
  // 0 and none is killed.
  b.advance(61);
  EXPECT_EQ(opsStarting(b, "KillUnit", mark).size(), 0u);
}

TEST(BlackKing2_7, TwoWarnedWavesAndTheVictoryWithTheSecond) {
  sim::Battle b("blackking_campaign2_7", castle(12, 10));
  b.deploy();
  EXPECT_THAT(ops(b), ContainsInOrder(Lines{spawn("start1", 10), line("TXT_BLACKKING_CAMPAIGN2_7_INTRO")}));
  ASSERT_TRUE(b.fight());
  const std::size_t mark = b.mark();
  b.advance(3);
  EXPECT_EQ(opsStarting(b, "GiveUnitMoveOrder", mark).size(), 10u);
  b.enter("trigger1", b.attackers().front());  // a move target only
  // Kills count in steps of four: 4 bring the first wave, 8 the second, and 12 fill the bar. The
  // clock runs on after the first two steps because parts of a wave can follow their kill with a
  // delay.
  killDefenders(b, 4);
  b.advance(2);
  EXPECT_THAT(ops(b, mark),
              ContainsInOrder(Lines{R"(PlayVFX("PA_SpawnReinforcement", "fx5"))",
                                    line("TXT_BLACKKING_CAMPAIGN2_7_WAVE1"), "SetVictoryBarFill(0.33)",
                                    spawn("spawn1", 10), spawn("spawn1a", 10)}));
  killDefenders(b, 4);
  // Asked before the clock moves: the eighth kill alone does not switch the victory on. That
  // happens within the next second, together with the second wave, so a field emptied in between
  // is not yet a win.
  EXPECT_THAT(ops(b, mark), LacksLine("SetWinnable(true)"));
  b.advance(1);
  EXPECT_THAT(ops(b, mark),
              ContainsInOrder(Lines{line("TXT_BLACKKING_CAMPAIGN2_7_WAVE2"), "SetVictoryBarFill(0.66)",
                                    spawn("titan", 10), spawn("spawn2", 10), spawn("spawn2a", 10),
                                    "SetWinnable(true)"}));
  const std::size_t later = b.mark();
  killDefenders(b, 4);
  EXPECT_EQ(acts(b, later), (Lines{"SetVictoryBarFill(1)"}));
}

}  // namespace
}  // namespace bs
