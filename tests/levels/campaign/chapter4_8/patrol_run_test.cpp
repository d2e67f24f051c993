// The patrol-run members: the stones and line at deploy, the clock and the suspended victory at Fight,
// each area for its first attacker, and the exit that brings the last groups and the victory rule.
#include "tests/levels/campaign/chapter4_8/support.hpp"

namespace bs::testing::ch48 {
namespace {

// Runs three levels of one form through the same road: deploy, Fight, three patrol areas in turn,
// then the exit. A table row holds the expected host calls in a short code, which expand turns
// into full text using the row's army level. Each step takes a mark in the log first, so its calls
// are compared alone and in order. Two further tests take the areas out of order, with units of
// other sides, and let the battle clock run out.
struct PatrolCase {
  const char* level;
  // The level that expand receives for the spawn codes, so "+spawn1" in the campaign6b_3 row means
  // "spawn1" at level 6. A code can carry its own, as "+reinforce1@-1" does.
  double army;
  Calls deploy;
  Calls patrol2, patrol3, patrol4;
  Calls exit;  // at the entry; "+2 ..." two seconds later
  Calls preview;
};

void PrintTo(const PatrolCase& c, std::ostream* os) { *os << c.level; }

const std::string kStones = "ElderStone_EnergyPropStones", kElder = "ElderStone_EnergyProp";

// The rows differ in more than level. campaign8e_6 expects nothing from "patrol2" and nothing two
// seconds after the exit, and those empty lists are checked like the others.
const PatrolCase kCases[] = {
    {"campaign6b_3",
     6,
     {"QueueVFX(\"PA_SpawnReinforcement\")", "QueueVFX(\"ElderStone_EnergyProp\")",
      "QueueVFX(\"ElderStone_EnergyPropStones\")", vfx(kStones, "stone1"), vfx(kStones, "stone2"),
      vfx(kStones, "stone3"), vfx(kElder, "elderstone"), "L:TXT_POPDES_PATROL_1"},
     {"L:TXT_POPDES_PATROL_3"},
     {"L:TXT_POPDES_PATROL_2", "+spawn1"},
     {"+spawn2", "~spawn4"},
     {"+spawn3", "~spawn4", "!impact1", "!impact2", "!impact3", "W+", "+2 +reinforce1@-1"},
     {"spawn1@6", "spawn2@6", "spawn3@6", "spawn4@6"}},
    {"campaign7a_6",
     15,
     {"QueueVFX(\"PA_SpawnReinforcement\")", "QueueVFX(\"ElderStone_EnergyProp\")",
      "QueueVFX(\"ElderStone_EnergyPropStones\")", vfx(kStones, "stone1"), vfx(kStones, "stone2"),
      vfx(kStones, "stone3"), vfx(kElder, "elderstone"), "L:TXT_POPDES_PATROL_1"},
     {"L:TXT_POPDES_PATROL_3"},
     {"L:TXT_POPDES_PATROL_2", "+spawn1"},
     {"+spawn2", "+spawn4"},
     {"+spawn3", "+spawn5", "!impact1", "!impact2", "!impact3", "W+", "+2 +reinforce1"},
     {"spawn1@15", "spawn2@15", "spawn3@15", "spawn4@15", "spawn5@15"}},
    {"campaign8e_6",
     21,
     {"QueueVFX(\"PA_SpawnReinforcement\")", "QueueVFX(\"ElderStone_EnergyProp\")", vfx(kElder, "elderstone"),
      vfx(kElder, "elderstone2"), "L:TXT_CAMPAIGN8E_6_1"},
     {},
     {"L:TXT_CAMPAIGN8E_6_2", "+spawn1"},
     {"L:TXT_CAMPAIGN8E_6_3", "+spawn2"},
     {"+spawn4", "W+"},
     {"spawn1@21", "spawn2@21", "spawn4@21"}},
};

class PatrolRunMember : public ::testing::TestWithParam<PatrolCase> {};

TEST_P(PatrolRunMember, AreasActOnceForTheFirstAttackerAndTheExitRestoresTheVictoryRule) {
  const PatrolCase& c = GetParam();
  sim::Battle b(c.level, onMap({group({.name = "[START]foe", .units = 2, .type = "[START]foeUnit"})}));
  std::size_t mark = b.mark();
  b.deploy();
  EXPECT_THAT(ops(b, mark), ElementsAreArray(expand(c.deploy, c.army)));
  // No trigger may exist during deploy, so a unit placed inside an area cannot set it off before
  // Fight.
  EXPECT_TRUE(b.state().library().triggerNames().empty());  // armed only when the battle begins
  mark = b.mark();
  ASSERT_TRUE(b.fight());
  EXPECT_THAT(ops(b, mark), ElementsAreArray(Calls{"SetBattleTimeoutTime(300, 0)",
                                                   "SetVictoryBarEnabled(false)", winnable(false)}));
  // Every enemy dead before the exit: no victory.
  for (UnitHandle u : b.units("[START]foe")) b.kill(u);
  EXPECT_FALSE(b.outcome().has_value());
  // Holds pointers to the row's lists, so the loop does not copy them. Two attackers enter each
  // area, and the expected calls cover the first entry only, so a second reaction would fail.
  const std::pair<const char*, const Calls*> areas[] = {
      {"patrol2", &c.patrol2}, {"patrol3", &c.patrol3}, {"patrol4", &c.patrol4}};
  for (const auto& [area, calls] : areas) {
    SCOPED_TRACE(area);
    mark = b.mark();
    b.enter(area, b.attackers()[0]);
    b.enter(area, b.attackers()[1]);
    EXPECT_THAT(ops(b, mark), ElementsAreArray(expand(*calls, c.army)));
  }
  // Splits the exit's codes by time: "+2 +reinforce1@-1" loses its first three characters and goes
  // to later, while the rest is expected at once.
  Calls now, later;
  for (const std::string& code : c.exit)
    if (code.rfind("+2 ", 0) == 0)
      later.push_back(expand(code.substr(3), c.army));
    else
      now.push_back(expand(code, c.army));
  mark = b.mark();
  const double zero = b.now();
  b.enter("exit", b.attackers()[0]);
  EXPECT_THAT(ops(b, mark), ElementsAreArray(now));
  mark = b.mark();
  b.advance(2);
  EXPECT_THAT(ops(b, mark), ElementsAreArray(later));
  // The clock must have moved the full two seconds, which shows that the restored victory rule did
  // not cut the battle short.
  EXPECT_DOUBLE_EQ(b.now() - zero, 2);
  EXPECT_THAT(previewOf(c.level), ElementsAreArray(c.preview));
}

INSTANTIATE_TEST_SUITE_P(Members, PatrolRunMember, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.level); });

TEST(PatrolRun, OtherSidesLeaveTheAreasArmedAndTheExitFirstStillLetsThePatrolsAct) {
  sim::Battle b(
      "campaign6b_3",
      onMap({group({.name = "[START]foe", .units = 1, .type = "[START]foeUnit"}),
             group({.name = "[START]villagers", .units = 1, .side = 2, .type = "[START]villagersUnit"})}));
  toFight(b, kToFight);
  std::size_t mark = b.mark();
  // Neither the enemy at the exit nor the side 2 unit at "patrol3" may act or use up the area; the
  // attackers that follow still find both armed.
  b.enter("exit", firstOf(b, "[START]foe"));
  b.enter("patrol3", firstOf(b, "[START]villagers"));
  EXPECT_THAT(ops(b, mark), ::testing::IsEmpty());
  b.enter("exit", b.attackers()[0]);
  // Long enough to pass the exit's two-second follow-up, so its spawn cannot slip into the next
  // slice of the log.
  b.advance(3);
  mark = b.mark();
  b.enter("patrol3", b.attackers()[1]);
  EXPECT_THAT(ops(b, mark), ElementsAreArray(Calls{line("TXT_POPDES_PATROL_2"), spawn("spawn1", 6)}));
  // Both "patrol4" and the exit bring "spawn4": two of its groups stand on the field.
  b.enter("patrol4", b.attackers()[1]);
  // Two groups of three units: the exit and "patrol4" each add one, and the second is not refused
  // because the first is still standing.
  EXPECT_EQ(b.units("spawn4").size(), 6u);
}

TEST(PatrolRun, LostAt300Seconds) {
  sim::Battle b("campaign7a_6");
  toFight(b, kToFight);
  const double fight = b.now();
  // Plays on until the outcome. The time is measured from Fight because toFight may have spent
  // some before it, and the reason must be the script's "Lose".
  b.run();
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Defeat);
  EXPECT_EQ(b.outcome()->reason, "Lose");
  EXPECT_DOUBLE_EQ(b.now() - fight, 300);
}

}  // namespace
}  // namespace bs::testing::ch48
