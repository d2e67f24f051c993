// The kill-count win members and the one-off fillers of chapters 4 to 8.
#include "scripting/registry.hpp"
#include "tests/levels/campaign/chapter4_8/support.hpp"

namespace bs::testing::ch48 {
namespace {

// winAt is the number of defender deaths that wins. clocked tells where the victory rule is
// suspended: at deploy when false, or at fight together with the 240 timeout when true.
struct WinCase {
  const char* level;
  double army;
  int winAt;
  bool clocked;
};

void PrintTo(const WinCase& c, std::ostream* os) { *os << c.level; }

// campaign7a_2 and campaign7b_3 carry the same numbers; TwoNamesOfOneLevel below compares their
// whole traces.
const WinCase kWinCases[] = {
    {"campaign7a_1", 14, 7, false}, {"campaign7a_2", 15, 8, false}, {"campaign7b_1", 15, 6, false},
    {"campaign7b_2", 16, 7, false}, {"campaign7b_3", 15, 8, false}, {"campaign8a_3", 17, 8, true},
    {"campaign8b_2", 19, 9, true},  {"campaign8c_1", 19, 8, true},  {"campaign8d_3", 19, 8, true},
    {"campaign8e_2", 20, 8, true},
};

class KillCountWinMember : public ::testing::TestWithParam<WinCase> {};

TEST_P(KillCountWinMember, WinsAtItsCountWithEnemiesLeftAndOnlyDefendersCount) {
  const WinCase& c = GetParam();
  // 20 defenders are well above the highest count of 9, so the win cannot come from an empty
  // field.
  sim::Battle b(c.level, onMap({group({.name = "Enemy", .units = 20, .type = "EnemyUnit"})}));
  std::size_t mark = b.mark();
  b.deploy();
  if (c.clocked)
    EXPECT_THAT(ops(b, mark), ElementsAreArray(Calls{spawn("Enemy", c.army)}));
  else
    EXPECT_THAT(ops(b, mark), ElementsAreArray(Calls{spawn("Enemy", c.army), winnable(false)}));
  mark = b.mark();
  ASSERT_TRUE(b.fight());
  if (c.clocked)
    EXPECT_THAT(ops(b, mark), ElementsAreArray(Calls{"SetBattleTimeoutTime(240, 0)", winnable(false)}));
  else
    EXPECT_THAT(ops(b, mark), ::testing::IsEmpty());
  // Three attackers die before any defender. If they counted, campaign7a_1 would be won at its
  // fourth defender, and the check for no outcome after six would fail.
  for (int i = 0; i < 3; ++i) b.kill(b.attackers().front());
  for (int k = 1; k < c.winAt; ++k) b.kill(b.defenders().front());
  EXPECT_FALSE(b.outcome().has_value());
  mark = b.mark();
  b.kill(b.defenders().front());
  // These members end the battle with a direct Win() and no SetWinnable(true) before it, unlike
  // the fillers, which only hand the decision back to the rule.
  EXPECT_THAT(ops(b, mark), ElementsAreArray(Calls{"Win()"}));
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Victory);
  // The survivors show the win came early: campaign7a_1 leaves 20 - 7 = 13. The subtraction is
  // unsigned, so winAt must stay at or below 20.
  EXPECT_EQ(b.defenders().size(), 20u - c.winAt);
  EXPECT_THAT(previewOf(c.level), ElementsAreArray(Calls{"Enemy@" + num(c.army)}));
}

INSTANTIATE_TEST_SUITE_P(Members, KillCountWinMember, ::testing::ValuesIn(kWinCases),
                         [](const auto& info) { return std::string(info.param.level); });

// A clocked member's victory rule holds during deployment: with no defender left it is won then.
TEST(KillCountWin, ClockedMemberSuspendsTheVictoryRuleOnlyAtFight) {
  sim::Battle b("campaign8b_2", onMap({group({.name = "Enemy", .units = 1, .type = "EnemyUnit"})}));
  b.deploy();
  EXPECT_TRUE(b.host().winnable());
  ASSERT_TRUE(b.fight());
  EXPECT_FALSE(b.host().winnable());
}

TEST(KillCountWin, TwoNamesOfOneLevel) {
  // Both names must be registered. The lookups prove only that; equal behaviour is shown by the
  // traces.
  const LevelEntry* a = gameLevels().find("campaign7a_2");
  const LevelEntry* b = gameLevels().find("campaign7b_3");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  // Nine units are one more than the winning count of 8, so each battle ends with a defender left
  // and the kill loop never asks for the front of an empty list.
  sim::Battle first("campaign7a_2", onMap({group({.name = "Enemy", .units = 9, .type = "EnemyUnit"})}));
  sim::Battle second("campaign7b_3", onMap({group({.name = "Enemy", .units = 9, .type = "EnemyUnit"})}));
  for (sim::Battle* battle : {&first, &second}) {
    toFight(*battle, kToFight);
    while (!battle->over()) battle->kill(battle->defenders().front());
  }
  EXPECT_EQ(first.trace().text(), second.trace().text());
}

// ---- one-off fillers ----

// Framed intro of campaign4a_5 and campaign4d_2: Fight stays locked until 6.1 s after the camera.
TEST(OneOffFiller, FramedIntroUnlocksTheHud6Point1SecondsAfterTheIntroCamera) {
  for (const char* level : {"campaign4a_5", "campaign4d_2"}) {
    SCOPED_TRACE(level);
    // The two text keys follow different patterns, so they cannot be built from the level name.
    const std::string key =
        std::string(level) == "campaign4a_5" ? "TXT_CAMPAIGN_4A_5_1" : "TXT_CAMPAIGN_4D2_INTRO";
    sim::Battle b(level);
    b.deploy();
    const std::size_t mark = b.mark();
    const double zero = b.now();
    b.cameraFinished("CAMERA_INTRO*");
    // Stops at 6 s, just short of the unlock at 6.1 s, where Fight must be refused. The next 0.2 s
    // goes past it. The refused attempt must leave no call behind, since the list below is exact.
    b.advance(6);
    EXPECT_FALSE(b.fight());
    b.advance(0.2);
    EXPECT_THAT(timedOps(b, mark, zero),
                ElementsAreArray(Calls{
                    "0.1 FrameCamera(\"camera\")", "0.1 " + line(key), "0.1 EnableCameraControl(false)",
                    "5.1 ReturnCamera()", "6.1 SetAutoOrdersButtonEnabled(true)",
                    "6.1 SetFightButtonEnabled(true)", "6.1 SetMultipleUnitSelectionButtonEnabled(true)"}));
    EXPECT_TRUE(b.fight());
  }
}

TEST(OneOffFiller, DeployAndFightOfEachFiller) {
  // Calls at deploy, calls at fight and the preview, in that order. The preview may name groups
  // that deploy does not spawn: campaign4f_4 deploys only Enemy but lists four.
  struct Row {
    const char* level;
    std::vector<std::string> deploy, fight, preview;
  };
  const std::vector<Row> rows = {
      {"campaign4a_5",
       {"QueueVFX(\"ElderStone_EnergyPropStones\")", vfx("ElderStone_EnergyPropStones", "trigger1"),
        "SetAutoOrdersButtonEnabled(false)", "SetFightButtonEnabled(false)",
        "SetMultipleUnitSelectionButtonEnabled(false)", spawn("Enemy", 4), spawn("Titan", 8)},
       {"DisableAiSpells()"},
       {"Enemy@4", "Titan@8"}},
      {"campaign4d_1",
       {spawn("Titan", 10), spawn("Enemy", 5)},
       {"DisableAiSpells()"},
       {"Titan@10", "Enemy@5"}},
      {"campaign4f_2",
       {spawn("left", 6), spawn("Enemy", 6), spawn("Enemy1", 5)},
       {},
       {"left@6", "Enemy@6", "Enemy1@5"}},
      {"campaign4f_4",
       {"QueueVFX(\"PA_SpawnReinforcement\")", spawn("Enemy", 6)},
       {},
       {"start@6", "spawn_skel1@6", "spawn_2@6", "Enemy@6"}},
      {"campaign7b_4", {spawn("Enemy", 16)}, {}, {"Spawn1@16", "Enemy@16"}},
      {"campaign8e_1", {spawn("Spawn1", 20)}, {}, {"Spawn1@20"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.level);
    sim::Battle b(r.level);
    std::size_t mark = b.mark();
    b.deploy();
    EXPECT_THAT(ops(b, mark), ElementsAreArray(r.deploy));
    // Needed for campaign4a_5, whose Fight button unlocks 6.1 s after this camera; 7 s is enough.
    // The mark is taken again afterwards so that calls of the intro are not mistaken for calls of
    // the fight.
    b.cameraFinished("CAMERA_INTRO*");
    b.advance(7);
    mark = b.mark();
    // A failed assertion leaves the whole test, so the rows after it are not run.
    ASSERT_TRUE(b.fight());
    EXPECT_THAT(ops(b, mark), ElementsAreArray(r.fight));
    EXPECT_THAT(previewOf(r.level), ElementsAreArray(r.preview));
  }
}

TEST(OneOffFiller, Campaign4f_2SendsLeftToAttackTenSecondsAfterFight) {
  sim::Battle b("campaign4f_2");
  toFight(b, kToFight);
  const double zero = b.now();
  const std::size_t mark = b.mark();
  // One second past the expected moment. The exact list also shows that nothing happens earlier:
  // the order and the line both come at 10.
  b.advance(11);
  EXPECT_THAT(timedOps(b, mark, zero),
              ElementsAreArray(Calls{"10 GiveNamedUnitMoveOrder(\"left\", \"attack\")",
                                     "10 " + line("TXT_CAMPAIGN_4F_2_1")}));
}

TEST(OneOffFiller, Campaign4f_4WarnsAt5AndSpawnsAt6AndTrapsOnce) {
  sim::Battle b("campaign4f_4");
  toFight(b, kToFight);
  const double zero = b.now();
  std::size_t mark = b.mark();
  // Long enough for the warning at 5 and the spawn at 6. The mark is then renewed so that the area
  // checks start from an empty list.
  b.advance(7);
  EXPECT_THAT(timedOps(b, mark, zero),
              ElementsAreArray(Calls{"5 " + warning("spawnFX"), "6 " + spawn("spawn_skel1", 6)}));
  mark = b.mark();
  // A defender, an attacker in the other area and two attackers in this one: the four entries
  // together must bring a single spawn_2.
  b.enter("triggerB", firstOf(b, "Enemy"));
  b.enter("trigger_A", b.attackers()[0]);
  b.enter("triggerB", b.attackers()[0]);
  b.enter("triggerB", b.attackers()[1]);
  EXPECT_THAT(ops(b, mark), ElementsAreArray(Calls{spawn("spawn_2", 6)}));
}

TEST(OneOffFiller, ShapeAreas) {
  // campaign7b_4: an attacker only; disabled first, then the group.
  sim::Battle b("campaign7b_4");
  toFight(b, kToFight);
  std::size_t mark = b.mark();
  // The defender is checked on its own first, so the one spawn that follows must come from the
  // attackers.
  b.enter("Shape", firstOf(b, "Enemy"));
  EXPECT_THAT(ops(b, mark), ::testing::IsEmpty());
  b.enter("Shape", b.attackers()[0]);
  b.enter("Shape", b.attackers()[1]);
  EXPECT_THAT(ops(b, mark), ElementsAreArray(Calls{spawn("Spawn1", 16)}));

  // campaign8e_1: a defender fires it as an attacker would; a third party does nothing.
  sim::Battle e(
      "campaign8e_1",
      onMap({group({.name = "[START]villagers", .units = 2, .side = 2, .type = "[START]villagersUnit"})}));
  toFight(e, kToFight);
  mark = e.mark();
  e.enter("Shape", firstOf(e, "[START]villagers"));
  EXPECT_THAT(ops(e, mark), ::testing::IsEmpty());
  // The defender comes before the attacker here, and the pair must still bring one spawn and one
  // move order. The third party that entered earlier must not have used the area up.
  e.enter("Shape", firstOf(e, "Spawn1"));
  e.enter("Shape", e.attackers()[0]);
  EXPECT_THAT(ops(e, mark),
              ElementsAreArray(Calls{spawn("Spawn1", 20), "GiveNamedUnitMoveOrder(\"Spawn1\", \"Shape\")"}));
}

}  // namespace
}  // namespace bs::testing::ch48
