// Army balance (enemy levels from the castle level) and opposition size control (respawning groups
// until the player has faced a set number of enemies), with all their log lines.
#include <string>
#include <vector>

#include "tests/scripting/probe_level.hpp"

using namespace bs;
using namespace bs::testing;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// One castle level, an optional level set by the script, and the three enemy levels that must
// follow from them.
struct BalanceRow {
  double castleLevel;
  double setLevel;  // 0: the level sets none
  double easy, normal, hard;
};

// The base is the set level if there is one, otherwise the castle level. Easy is the base less 2,
// normal the base less 1 and hard the base itself, each then held within 1 to 25. A base of 30
// gives 28, 29 and 30, all cut to 25; a base of 2 gives 0, 1 and 2, of which the first is raised
// to 1. Fractions survive: 10.5 gives 8.5, 9.5 and 10.5.
TEST(ArmyBalance, LevelsFollowTheBaseLevelClampedToUnitLevels) {
  const std::vector<BalanceRow> rows = {
      {1, 0, 1, 1, 1},      {2, 0, 1, 1, 2},      {3, 0, 1, 2, 3},  {10, 0, 8, 9, 10},
      {25, 0, 23, 24, 25},  {26, 0, 24, 25, 25},  {0, 0, 1, 1, 1},  {10.5, 0, 8.5, 9.5, 10.5},
      {10, 30, 25, 25, 25}, {10, 12, 10, 11, 12}, {25, 2, 1, 1, 2},
  };
  for (const BalanceRow& r : rows) {
    // Each row gets a battle of its own, because a level set in one would otherwise still hold in
    // the next and count as a second setting.
    ProbeBattle t(onMap({}, r.castleLevel));
    Probe& p = t.probe;
    p.on("onDeployStart", [&p, &r] {
      // Zero stands for no setting, so a row cannot test setting the level to 0.
      if (r.setLevel) p.SetArmyBalanceSystemLevel(r.setLevel);
      p.print(p.GetArmyBalanceEasy(), p.GetArmyBalanceNormal(), p.GetArmyBalanceHard());
    });
    t.battle.deploy();
    const std::string expected =
        numberString(r.easy) + " " + numberString(r.normal) + " " + numberString(r.hard);
    // Setting the level logs a line of its own first, so only the last line holds the three
    // printed values.
    EXPECT_EQ(t.log().back(), expected) << "castle level " << r.castleLevel << ", set " << r.setLevel;
  }
}

// The offset is added to the castle level of 24 before the clamp: 24 + 3 = 27 is cut to 25, 24 -
// 30 = -6 is raised to 1, and 24 - 0.5 = 23.5 passes unrounded.
TEST(ArmyBalance, SystemValueClampsAnyOffset) {
  ProbeBattle t(onMap({}, 24));
  Probe& p = t.probe;
  p.on("onDeployStart", [&p] {
    p.print(p.GetArmyBalanceSystemValue(3), p.GetArmyBalanceSystemValue(-30),
            p.GetArmyBalanceSystemValue(-0.5));
  });
  t.battle.deploy();
  EXPECT_THAT(t.log(), ElementsAre("25 1 23.5"));
}

// The second call logs the warning in place of the usual "set to" line, yet the new base of 7.5 is
// what the hard level reads afterwards. The flag checked at the end records that a second setting
// took place.
TEST(ArmyBalance, SettingTheLevelTwiceWarnsButStillReplacesIt) {
  ProbeBattle t(onMap({}, 10));
  Probe& p = t.probe;
  p.on("onDeployStart", [&p] {
    p.SetArmyBalanceSystemLevel(12);
    p.print(p.GetArmyBalanceHard());
    p.SetArmyBalanceSystemLevel(7.5);
    p.print(p.GetArmyBalanceHard());
  });
  t.battle.deploy();
  EXPECT_THAT(t.log(),
              ElementsAre("Army Balance System set to 12", "12",
                          "Army Balance System has been set a second time - you shouldn't do this!", "7.5"));
  EXPECT_TRUE(t.battle.state().library().armyBalanceSystem_hasBeenReset);
}

// The target rises in steps over the whole levels 1 to 25, for example 7 for both 3 and 4.
// Whatever is not one of those levels gives 0, be it below, above or a fraction such as 9.5. The
// function is static, so no battle is needed.
TEST(OppositionSizeControl, TargetsByLevel) {
  const std::vector<std::pair<double, int>> rows = {
      {1, 5},   {2, 5},   {3, 7},   {4, 7},   {5, 8},   {6, 8},   {7, 9},   {8, 9},   {9, 10},  {10, 10},
      {11, 11}, {12, 11}, {13, 12}, {14, 12}, {15, 13}, {16, 13}, {17, 14}, {20, 14}, {21, 15}, {23, 15},
      {24, 16}, {25, 16}, {0, 0},   {26, 0},  {60, 0},  {-1, 0},  {9.5, 0}, {0.5, 0},
  };
  for (const auto& [level, target] : rows)
    EXPECT_EQ(Library::OppositionSizeControl_GetNumberOfUnits(level), target) << "level " << level;
}

namespace {
// Four enemies on the field at deploy, two groups to respawn, and one attacker.
sim::BattleOptions controlledMap(int sizeA, int sizeB, double castleLevel = 10) {
  return onMap({group({.name = "[START]enemy", .units = 4, .type = "Militia"}),
                group({.name = "[START]hero", .units = 1, .side = 0, .type = "Soldier"}),
                group({.name = "wave_a", .units = sizeA, .type = "Archer"}),
                group({.name = "wave_b", .units = sizeB, .type = "Brute"}),
                group({.name = "reinforce", .units = 3, .type = "Militia"})},
               castleLevel);
}

// The level routes every death to the control, as levels do from their own onUnitDestroyed.
void routeDeaths(Probe& p) {
  // This also takes the place of the library's default death handler, so its "Unit Destroyed"
  // lines stay out of the logs compared below.
  p.on("onUnitDestroyed", [&p](UnitHandle u) { p.OppositionSizeControl_onUnitDestroyed(u); });
}

// The defenders are asked for again at each kill, since a death can bring a new group onto the
// field. There must be at least one enemy standing at every step.
void killEnemies(ProbeBattle& t, int n) {
  for (int i = 0; i < n; ++i) t.battle.kill(t.battle.defenders().front());
}
}  // namespace

// A run of five enemy deaths: the sizes of the two respawn groups, the scripted random draws and
// the whole log expected.
struct ControlRun {
  const char* what;
  int sizeA, sizeB;
  std::vector<double> draws;  // three for the set-up's shuffles, then those of later cycles
  std::vector<std::string> log;
};

class OppositionSizeControlRuns : public ::testing::TestWithParam<ControlRun> {};

// The total counts every enemy spawned so far, dead or alive. With groups of 1 and 5 it goes 4, 5,
// 10, and the three remaining deaths only log that the limit is reached. With groups of 2 and 3 it
// goes 4, 6, 9; a group is spawned whole, so the next one takes it to 12, past the limit of 10,
// and the last two deaths log that.
TEST_P(OppositionSizeControlRuns, RespawnADrawnGroupAtEachEnemyDeathUntilTheTargetIsMet) {
  const ControlRun& row = GetParam();
  ProbeBattle t(controlledMap(row.sizeA, row.sizeB));
  Probe& p = t.probe;
  routeDeaths(p);
  p.on("onDeployStart", [&p, &row] {
    // The draws are queued before the set-up, which already uses the first three to shuffle its
    // groups.
    for (double d : row.draws) p.state().random().script(d);
    p.OppositionSizeControl_SetUp(9, "wave_a", "wave_b");
  });
  t.battle.deploy();
  killEnemies(t, 5);
  EXPECT_THAT(t.log(), ElementsAreArray(row.log));
  // The third argument is the unit level, 9, and each result is the number of units the group
  // brought.
  EXPECT_THAT(t.calls(),
              ContainsInOrder(std::vector<std::string>{
                  "GetUnits(\"*\", \"*\", 1) -> [unit#1, unit#2, unit#3, unit#4]",
                  "SpawnUnitsInternal(\"wave_a\", true, 9, -1, true) -> " + std::to_string(row.sizeA),
                  "SpawnUnitsInternal(\"wave_b\", true, 9, -1, true) -> " + std::to_string(row.sizeB)}));
  // Meeting the limit does not switch the control off; later deaths are still handled and logged.
  EXPECT_TRUE(t.battle.state().library().OppositionSizeControl_active);
}

// The two numbers have different sources. The unit level of 9 is the normal army balance for
// castle level 10, while the limit of 10 is the target looked up for the 9 passed to the set-up.
const char* const kSetUp9 =
    "OppositionSizeControl - Set up with 4 starting units, a unit level of 9 and a limit of 10";

INSTANTIATE_TEST_SUITE_P(
    OppositionSizeControl, OppositionSizeControlRuns,
    ::testing::Values(ControlRun{"ReachesTheTarget",
                                 1,
                                 5,
                                 {1, 1, 1, 1, 1},
                                 {kSetUp9, "OppositionSizeControl - Spawning 1 unit making 5 of 10",
                                  "OppositionSizeControl - Spawning 5 units making 10 of 10",
                                  "OppositionSizeControl - Limit of 10 reached",
                                  "OppositionSizeControl - Limit of 10 reached",
                                  "OppositionSizeControl - Limit of 10 reached"}},
                      ControlRun{"OvershootsTheTarget",
                                 2,
                                 3,
                                 {1, 1, 1, 2, 1},
                                 {kSetUp9, "OppositionSizeControl - Spawning 2 units making 6 of 10",
                                  "OppositionSizeControl - Spawning 3 units making 9 of 10",
                                  "OppositionSizeControl - Spawning 3 units making 12 of 10",
                                  "OppositionSizeControl - Limit of 10 exceeded (total of 12 spawned)",
                                  "OppositionSizeControl - Limit of 10 exceeded (total of 12 spawned)"}}),
    [](const auto& info) { return std::string(info.param.what); });

// Level 26 has a target of 0, which the four starting units already meet, so the control never
// becomes active. The attacker's death logs the same complaint as the enemy's: whether the control
// is active is checked before the side of the dead unit.
TEST(OppositionSizeControl, SetUpAtLevel26SwitchesOffAtOnce) {
  ProbeBattle t(controlledMap(2, 3, 26));
  Probe& p = t.probe;
  routeDeaths(p);
  p.on("onDeployStart", [&p] { p.OppositionSizeControl_SetUp(26, "wave_a"); });
  t.battle.deploy();
  killEnemies(t, 1);
  t.battle.kill(t.battle.attackers().front());
  const char* const kNotSetUp =
      "OppositionSizeControl - OppositionSizeControl_onUnitDestroyed being called without being set up "
      "properly";
  EXPECT_THAT(t.log(),
              ElementsAre("OppositionSizeControl - Starting units higher or equal to target number of units, "
                          "no extras will be spawned",
                          kNotSetUp, kNotSetUp));
  EXPECT_FALSE(t.battle.state().library().OppositionSizeControl_active);
}

// Castle level 12 gives a unit level of 11, the argument 9 gives a total of 10, and the four
// starting enemies fill both counts. These fields are filled in although the control ends up
// inactive, so they do not tell whether it is running; the active flag does.
TEST(OppositionSizeControl, SetUpWithoutSpawnIdsSwitchesOffButKeepsItsCounts) {
  ProbeBattle t(controlledMap(2, 3, 12));
  Probe& p = t.probe;
  p.on("onDeployStart", [&p] { p.OppositionSizeControl_SetUp(9); });
  t.battle.deploy();
  EXPECT_THAT(
      t.log(),
      ElementsAre("OppositionSizeControl - There are no spawns entered in OppositionSizeControl_SetUp"));
  const Library& lib = t.battle.state().library();
  EXPECT_FALSE(lib.OppositionSizeControl_active);
  EXPECT_EQ(lib.OppositionSizeControl_levelOfUnits, 11);
  EXPECT_EQ(lib.OppositionSizeControl_numberOfUnitsTotal, 10);
  EXPECT_EQ(lib.OppositionSizeControl_numberOfUnitsSpawned, 4);
  EXPECT_EQ(lib.OppositionSizeControl_numberOfUnitsCurrent, 4);
}

// The calls after the mark hold the log lines and nothing else: an inactive control asks the host
// neither for the unit's side nor for the units on the field.
TEST(OppositionSizeControl, DeathsWithoutASetUpOnlyLog) {
  ProbeBattle t(controlledMap(2, 3));
  routeDeaths(t.probe);
  t.battle.deploy();
  const std::size_t mark = t.battle.mark();
  killEnemies(t, 2);
  EXPECT_EQ(t.log().size(), 2u);
  EXPECT_THAT(t.calls(mark),
              ElementsAre("ScriptPrint(\"OppositionSizeControl - OppositionSizeControl_onUnitDestroyed "
                          "being called without being set up properly\")",
                          "ScriptPrint(\"OppositionSizeControl - OppositionSizeControl_onUnitDestroyed "
                          "being called without being set up properly\")"));
}

// With the control active, the side of the dead unit is the first and only thing asked. Side 0
// ends the handling there, so nothing is counted, spawned or logged.
TEST(OppositionSizeControl, ADeathOnSideZeroChangesNothing) {
  ProbeBattle t(controlledMap(2, 3));
  Probe& p = t.probe;
  routeDeaths(p);
  p.on("onDeployStart", [&p] { p.OppositionSizeControl_SetUp(9, "wave_a"); });
  t.battle.deploy();
  const std::size_t mark = t.battle.mark();
  t.battle.kill(t.battle.attackers().front());
  EXPECT_THAT(t.calls(mark), ElementsAre("GetUnitSide(unit#5) -> 0"));
  EXPECT_EQ(t.battle.state().library().OppositionSizeControl_numberOfUnitsCurrent, 4);
  EXPECT_THAT(t.log(), ElementsAre(kSetUp9));
}

// At each enemy death the field is compared with the count the control expects. After three extra
// units and one death there are 6 enemies where 3 were expected, so the total goes from 4 to 7 and
// the respawn of 2 makes it 9. After one unit changes sides and another dies there are 7 less 1,
// one fewer than expected, so the total drops to 8 and then reaches 10.
TEST(OppositionSizeControl, EnemiesGainedOrLostByOtherMeansAreDetected) {
  ProbeBattle t(controlledMap(2, 3));
  Probe& p = t.probe;
  routeDeaths(p);
  p.on("onDeployStart", [&p] { p.OppositionSizeControl_SetUp(9, "wave_a"); });
  // The selection events serve as a way to run level code between two deaths, outside the
  // control's own respawns.
  p.on("onUnitSelected", [&p] { p.SpawnUnits("reinforce", 5); });
  p.on("onMultiSelectStarted", [&p] { p.SwitchSide(p.GetUnits("reinforce").first(), 0); });
  t.battle.deploy();
  t.battle.select(UnitHandle());  // three more enemies, spawned by the level itself
  killEnemies(t, 1);
  t.battle.multiselect();  // one enemy goes over to the player
  killEnemies(t, 1);
  EXPECT_THAT(
      t.log(),
      ElementsAre(kSetUp9,
                  "OppositionSizeControl - Extra 3 units detected, changing total spawned to 7 of 10",
                  "OppositionSizeControl - Spawning 2 units making 9 of 10",
                  "OppositionSizeControl - Extra -1 units detected, changing total spawned to 8 of 10",
                  "OppositionSizeControl - Spawning 2 units making 10 of 10"));
  const Library& lib = t.battle.state().library();
  // The corrected count must match the field: 4 + 3 - 1 + 2 - 1 - 1 + 2 = 8.
  EXPECT_EQ(lib.OppositionSizeControl_numberOfUnitsCurrent, static_cast<double>(t.battle.defenders().size()));
}

// An empty group uses up its turn: the first death brings 0 units and leaves the total at 4. The
// next death takes wave_b to reach 7, and the new cycle draws wave_b first again, which reaches
// 10.
TEST(OppositionSizeControl, ARespawnThatAddsNothingIsLoggedAndRetriedAtTheNextDeath) {
  ProbeBattle t(onMap({group({.name = "[START]enemy", .units = 4, .type = "Militia"}),
                       group({.name = "missing", .units = 0}),
                       group({.name = "wave_b", .units = 3, .type = "Brute"})}));
  Probe& p = t.probe;
  routeDeaths(p);
  p.on("onDeployStart", [&p] {
    p.state().random().script({1, 1, 1, 2, 1});  // missing, wave_b; then wave_b, missing
    p.OppositionSizeControl_SetUp(9, "missing", "wave_b");
  });
  t.battle.deploy();
  killEnemies(t, 3);
  EXPECT_THAT(t.log(), ElementsAre(kSetUp9, "OppositionSizeControl - Spawning 0 units making 4 of 10",
                                   "OppositionSizeControl - Spawning 3 units making 7 of 10",
                                   "OppositionSizeControl - Spawning 3 units making 10 of 10"));
}

// The argument chooses the limit and the army balance the unit level: 3 gives a limit of 7, and a
// base of 15 gives level 14. One death and a respawn of 2 leave 5 enemies, so the second set-up
// starts from 5 rather than from the earlier total of 6, with the limit of 11 that belongs to 12
// and with wave_b alone.
TEST(OppositionSizeControl, UsesTheArmyBalanceLevelAtSetUpAndANewSetUpStartsOver) {
  ProbeBattle t(controlledMap(2, 3, 10));
  Probe& p = t.probe;
  routeDeaths(p);
  p.on("onDeployStart", [&p] {
    // The balance is set first because the set-up reads the unit level once and logs it; at castle
    // level 10 it would otherwise be 9.
    p.SetArmyBalanceSystemLevel(15);
    p.OppositionSizeControl_SetUp(3, "wave_a");
  });
  p.on("onUnitSelected", [&p] { p.OppositionSizeControl_SetUp(12, "wave_b"); });
  t.battle.deploy();
  killEnemies(t, 1);
  t.battle.select(UnitHandle());
  killEnemies(t, 1);
  EXPECT_THAT(
      t.log(),
      ElementsAre(
          "Army Balance System set to 15",
          "OppositionSizeControl - Set up with 4 starting units, a unit level of 14 and a limit of 7",
          "OppositionSizeControl - Spawning 2 units making 6 of 7",
          "OppositionSizeControl - Set up with 5 starting units, a unit level of 14 and a limit of 11",
          "OppositionSizeControl - Spawning 3 units making 8 of 11"));
  EXPECT_THAT(t.calls(), ContainsInOrder(std::vector<std::string>{
                             "SpawnUnitsInternal(\"wave_a\", true, 14, -1, true) -> 2",
                             "SpawnUnitsInternal(\"wave_b\", true, 14, -1, true) -> 3"}));
}
