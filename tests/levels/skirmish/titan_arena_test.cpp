// The titan arena trials: the trial frame in all seven (locks, the exact intro camera, the unlock,
// the kill target, the 300 s defeat, the previews), and each level's own arrivals, areas and bar.
#include "tests/levels/skirmish/skirmish_support.hpp"

namespace bs::testing::skirmish {
namespace {

using ::testing::ElementsAreArray;

// Plays the titan arena and titan shard levels on one shared map of made-up groups, whose names
// are listed here, and checks the operations they trace. The frame suite takes each arena trial
// from its locked deploy through the unlock to the last kill, and checks its preview. A helper
// checks timed arrivals by running to just before and just after each one. The remaining tests
// cover the victory bar, the trigger areas, the loss areas and the clock.
const std::vector<std::string> kGroups = {
    "Enemy",      "Titan",       "Militia",   "WaveCentreRight", "WaveCentreLeft", "WaveLeft",
    "WaveRight",  "FinalWave",   "Archers",   "Wave1",           "Wave2",          "Wave3",
    "Wave4a",     "Wave5",       "Ranged",    "Melee",           "Melee2",         "Ragnar",
    "Skeleton",   "Spawn1",      "Skeleton1", "Spawn3Moss",      "Spawn4",         "Spawn7",
    "Wave2a",     "Wave2b",      "Wave4",     "Enemy2",          "Mossmane",       "SkeletonStart",
    "Pikeman",    "Skeleton2",   "unakLeft",  "unakRight",       "militiaLeft",    "militiaRight",
    "ragnarLeft", "ragnarRight", "titan"};

// Builds the map with perGroup units in every group but the titan's, which holds one under either
// spelling. The kill tests draw their enemies from these groups, so shrinking them can leave too
// few to reach a target.
sim::BattleOptions arenaMap(int perGroup = 10) {
  std::vector<sim::GroupDecl> groups;
  for (const std::string& g : kGroups)
    groups.push_back(
        group({.name = g, .units = g == "Titan" || g == "titan" ? 1 : perGroup, .type = "Raider"}));
  return withGroups(groups);
}

// Builds the trace line for a guard dialog. Portrait and position are fixed, and the text key is
// the part that varies.
std::string guardLine(const std::string& key) {
  return "ShowDialogInPosition(\"talkingheads/full/guard\", \"" + key + "\", \"BOTTOM_LEFT\")";
}

// One arena trial: when its controls unlock, how many enemy deaths win it, and what its preview
// lists.
struct ArenaCase {
  std::string level;
  // Battle time in seconds, handed to runUntil, not a wait counted from the camera's end.
  double unlock;
  int kills;
  std::vector<std::string> preview;     // group and level, in the order asked
  std::vector<std::string> areas = {};  // entered by the player's army at Fight, to bring the groups
};

class TitanArenaFrame : public ::testing::TestWithParam<ArenaCase> {};

// Walks through the whole frame in order: locked deploy, intro, unlock, fight, arrivals, kills.
// Each stage needs the one before it, so the stages share one battle.
TEST_P(TitanArenaFrame, LockedUntilTheUnlockThenTheKillTargetWins) {
  const ArenaCase& c = GetParam();
  sim::Battle b(c.level, arenaMap());
  b.deploy();
  EXPECT_THAT(ops(b),
              ContainsInOrder(std::vector<std::string>{"SetWinnable(false)", "SetFightButtonEnabled(false)",
                                                       "SetMultipleUnitSelectionButtonEnabled(false)"}));
  std::size_t m = b.mark();
  b.cameraFinished("CAMERA_INTRO*");
  // The name with the asterisk must cause no operation at all, which is why this comes before the
  // exact name.
  EXPECT_TRUE(ops(b, m).empty()) << "only the exact intro name locks";
  b.cameraFinished("CAMERA_INTRO");
  EXPECT_THAT(ops(b, m), ElementsAreArray({"EnableCameraControl(false)", "EnableSelectionChange(false)",
                                           "SetFightButtonEnabled(false)"}));
  // Together with the later run to 0.1 s past it, this pins the unlock to a window of 0.2 s. For
  // an unlock at 4, the button is refused at 3.9 and works at 4.1.
  b.runUntil(c.unlock - 0.1);
  EXPECT_FALSE(b.fight());
  // Moved forward so that the unlocking lines have to fall inside that window.
  m = b.mark();
  b.runUntil(c.unlock + 0.1);
  EXPECT_THAT(ops(b, m), ContainsInOrder(std::vector<std::string>{
                             "SetFightButtonEnabled(true)", "SetMultipleUnitSelectionButtonEnabled(true)",
                             "EnableCameraControl(true)", "EnableSelectionChange(true)"}));
  ASSERT_TRUE(b.fight());
  EXPECT_THAT(ops(b), ContainsInOrder(std::vector<std::string>{"SetBattleTimeoutTime(300, 0)"}));
  for (const std::string& area : c.areas) b.enter(area, b.attackers().front());
  // The latest arrival checked for these trials is the seventh's titan, 107 s after the fight
  // begins, and 120 s is still well inside the 300 s clock.
  b.advance(120);  // every timed arrival is on the field
  // The player's own loss must not count towards the target; if it did, the loop below would win
  // one kill early.
  b.kill(b.attackers().front());
  // Leaves the count one short: a target of 7 means six deaths here and the seventh after the
  // check.
  for (int k = 1; k < c.kills; ++k) b.kill(b.defenders().front());
  EXPECT_FALSE(b.outcome().has_value());
  b.kill(b.defenders().front());
  ASSERT_TRUE(b.outcome().has_value());
  // "Win" as the reason shows that the level declared the victory, not the general rule for a
  // cleared field.
  EXPECT_EQ(b.outcome()->reason, "Win");
}

// Passes the map's host settings to the preview so that it sees the same groups and castle level
// as the battles here. The order of the entries counts.
TEST_P(TitanArenaFrame, PreviewListsTheWholeForce) {
  const ArenaCase& c = GetParam();
  EXPECT_THAT(previewOf(c.level, arenaMap().host), ElementsAreArray(c.preview));
}

// The fifth and sixth trials unlock at 7 s and the others at 4 s. Tests that fight in those two
// therefore wait 8 s, as the 5 s of kToFight would be too short.
INSTANTIATE_TEST_SUITE_P(
    All, TitanArenaFrame,
    ::testing::Values(
        ArenaCase{"TitanArena1_Dorr", 4, 7, {"Enemy@2", "Titan@5"}},
        ArenaCase{"TitanArena2_Dorr", 4, 9, {"Enemy@2", "Titan@6", "Militia@1"}},
        ArenaCase{"TitanArena3_Dorr",
                  4,
                  16,
                  {"WaveCentreRight@4", "WaveCentreLeft@4", "WaveLeft@-1", "WaveRight@-1", "FinalWave@3",
                   "Titan@7"}},
        ArenaCase{"TitanArena4_Dorr", 4, 14, {"Enemy@7", "Archers@5", "FinalWave@6", "Titan@15"}},
        ArenaCase{
            "TitanArena5_Dorr", 7, 19, {"Wave1@10", "Wave2@8", "Wave3@9", "Wave4a@8", "Titan@18", "Wave5@8"}},
        ArenaCase{"TitanArena6_Dorr",
                  7,
                  22,
                  {"Titan@25", "Ranged@9", "Melee@10", "Melee2@9", "Ragnar@9", "Skeleton@9"}},
        ArenaCase{"TitanArena7_Dorr",
                  4,
                  21,
                  {"Titan@35", "Spawn1@14", "Skeleton1@14", "Spawn3Moss@14", "Spawn4@14", "Spawn7@14"}}),
    [](const auto& info) { return info.param.level; });

// Arrivals as (battle time, spawn lines due then); the times count from Fight.
void expectArrivals(const std::string& level,
                    const std::vector<std::pair<double, std::vector<std::string>>>& arrivals) {
  sim::Battle b(level, arenaMap());
  // Eight seconds cover the slower unlock too, so one helper serves every level passed to it.
  toFight(b, {.hudWait = 8});
  // Read once the fight has begun, as the expected times count from there and not from the deploy.
  const double t0 = b.now();
  for (const auto& [t, lines] : arrivals) {
    // Each arrival is checked in a window of 0.1 s: for one due at 11, the lines must be absent at
    // 10.95 and present by 11.05. Time only runs forward, so the rows have to be in ascending
    // order.
    b.runUntil(t0 + t - 0.05);
    // Searches the whole trace, not just the latest part, so a line may stand in one row only;
    // repeated in a later row, it would fail here.
    for (const std::string& line : lines) EXPECT_THAT(ops(b), LacksLine(line)) << t;
    const std::size_t m = b.mark();
    b.runUntil(t0 + t + 0.05);
    // Exact within the window, so another operation at the same moment fails. What happens between
    // windows is not compared.
    EXPECT_THAT(ops(b, m), ElementsAreArray(lines)) << t;
  }
}

// Lists the arrival times of the three trials that run on timers.
TEST(TitanArena, TimedArrivals) {
  expectArrivals("TitanArena3_Dorr", {{11, {spawn("WaveCentreLeft", 4)}},
                                      {36, {spawn("WaveLeft", -1), spawn("WaveRight", -1)}},
                                      {56, {spawn("FinalWave", 3), spawn("Titan", 7)}}});
  expectArrivals("TitanArena5_Dorr", {{16, {spawn("Wave1", 10)}},
                                      {36, {spawn("Wave2", 8)}},
                                      {56, {spawn("Wave3", 9)}},
                                      {76, {spawn("Wave4a", 8), spawn("Titan", 18)}},
                                      {86, {spawn("Wave5", 8)}}});
  // The seventh trial sets up its bar together with its first wave. The markers are shares of its
  // 21 kills: 3/21 = 0.142857, then 9, 13, 15, 18 and 21 out of 21.
  expectArrivals("TitanArena7_Dorr",
                 {{7,
                   {"SetVictoryBarEnabled(true)", "SetVictoryBarType(\"WAVES\")",
                    "AddVictoryBarMarker(0.14285714285714)", "AddVictoryBarMarker(0.42857142857143)",
                    "AddVictoryBarMarker(0.61904761904762)", "AddVictoryBarMarker(0.71428571428571)",
                    "AddVictoryBarMarker(0.85714285714286)", "AddVictoryBarMarker(1)", "SetVictoryBarFill(0)",
                    spawn("Spawn1", 14)}},
                  {27, {spawn("Skeleton1", 14)}},
                  {47, {spawn("Spawn3Moss", 14)}},
                  {67, {spawn("Spawn4", 14)}},
                  {87, {spawn("Spawn7", 14)}},
                  {107, {spawn("Titan", 35)}}});
}

// The third trial wins at 16 kills, with markers after 3, 6, 12 and 16: 3/16 = 0.1875, 6/16 =
// 0.375, 12/16 = 0.75 and 1.
TEST(TitanArena, WavesBarFollowsTheKills) {
  sim::Battle b("TitanArena3_Dorr", arenaMap());
  b.deploy();
  // Just past this trial's unlock at 4 s, without which the fight could not start.
  b.advance(4.1);
  std::size_t m = b.mark();
  ASSERT_TRUE(b.fight());
  EXPECT_THAT(ops(b, m),
              ContainsInOrder(std::vector<std::string>{
                  "ClearTargetCircles()", "SetVictoryBarType(\"WAVES\")", "AddVictoryBarMarker(0.1875)",
                  "AddVictoryBarMarker(0.375)", "AddVictoryBarMarker(0.75)", "AddVictoryBarMarker(1)",
                  "SetVictoryBarFill(0)", "SetBattleTimeoutTime(300, 0)"}));
  // The last timed arrival is due at 56 s, so by now the field holds enough enemies for sixteen
  // kills.
  b.advance(60);
  m = b.mark();
  for (int k = 1; k <= 16; ++k) b.kill(b.defenders().front());
  // Sixteen kills give four fill lines, so the bar moves only when a marker is reached, and Win()
  // follows the last step.
  EXPECT_THAT(ops(b, m), ElementsAreArray({"SetVictoryBarFill(0.1875)", "SetVictoryBarFill(0.375)",
                                           "SetVictoryBarFill(0.75)", "SetVictoryBarFill(1)", "Win()"}));
}

// The bar is switched off when the fight begins and comes back with the first wave 7 s later,
// which the arrivals test checks.
TEST(TitanArena, SeventhTrialHidesTheBarUntilItsFirstArrival) {
  sim::Battle b("TitanArena7_Dorr", arenaMap());
  b.deploy();
  EXPECT_THAT(ops(b), ContainsInOrder(std::vector<std::string>{guardLine("TXT_SP21_1"), "SetWinnable(false)",
                                                               "AddTargetCircle(\"runArea\")"}));
  b.advance(4.1);
  const std::size_t m = b.mark();
  ASSERT_TRUE(b.fight());
  // An exact list: no marker or fill may be traced yet.
  EXPECT_THAT(ops(b, m), ElementsAreArray({"SetVictoryBarEnabled(false)", "DisableAiSpells()",
                                           "ClearTargetCircles()", "SetBattleTimeoutTime(300, 0)"}));
}

// Ten kills come before the mark, so what is read afterwards belongs to the eleventh.
TEST(TitanArena, EleventhKillWarnsThenBringsTheFinalWaveAndOrdersItOn) {
  sim::Battle b("TitanArena4_Dorr", arenaMap());
  toFight(b, kToFight);
  for (int k = 1; k < 11; ++k) b.kill(b.defenders().front());
  const std::size_t m = b.mark();
  b.kill(b.defenders().front());
  // Leaves time for the steps that follow the kill. The order checked is effect and warning, then
  // both spawns, then the move orders that name the spawned groups.
  b.advance(1.1);
  EXPECT_THAT(ops(b, m), ContainsInOrder(std::vector<std::string>{
                             "PlayVFX(\"PA_SpawnReinforcement\", \"titanSpawn\")", guardLine("TXT_AKL_1"),
                             spawn("FinalWave", 6), spawn("Titan", 15),
                             "GiveNamedUnitMoveOrder(\"FinalWave\", \"claim\")",
                             "GiveNamedUnitMoveOrder(\"Titan\", \"claim\")"}));
}

// Contrasts two kinds of area: the first trial's answers the player's units alone, while the
// second's answers an enemy as well.
TEST(TitanArena, AreasOfTheFirstTwoTrials) {
  sim::Battle one("TitanArena1_Dorr", arenaMap());
  toFight(one, kToFight);
  std::size_t m = one.mark();
  one.enter("charge", one.defenders().front());
  EXPECT_TRUE(ops(one, m).empty()) << "the charge waits for the player";
  one.enter("charge", one.attackers().front());
  one.enter("charge", one.attackers().back());
  // Two of the player's entries, one order: the area works once.
  EXPECT_EQ(count(ops(one, m), "GiveNamedUnitMoveOrder(\"Enemy\", \"chargePosition\")"), 1);

  // TitanArena2_Dorr's areas are armed from deploy and answer any unit.
  sim::Battle two("TitanArena2_Dorr", arenaMap());
  // There is no fight here on purpose, as the areas must already respond after the deploy.
  two.deploy();
  m = two.mark();
  two.enter("skeletonTrigger", two.defenders().front());
  two.enter("charge", two.defenders().front());
  two.enter("charge", two.defenders().back());
  // The exact list covers all three entries, so the second walk into "charge" must have added
  // nothing.
  EXPECT_THAT(ops(two, m), ElementsAreArray({guardLine("TXT_AKL_1"), spawn("Militia", 1),
                                             std::string("GiveUnitMoveOrder(\"Enemy\", \"charge\")"),
                                             std::string("GiveUnitMoveOrder(\"Skeleton\", \"charge\")")}));
}

// The loss needs exactly one defender inside. Two enter, nothing is lost, and killing one of them
// leaves the other alone.
TEST(TitanArena, ADefenderAloneInTheLossAreaLoses) {
  sim::Battle b("TitanArena7_Dorr", arenaMap());
  toFight(b, kToFight);
  b.advance(30);
  // A copy of the list, so that both handles stay at hand after one of the units is killed.
  const std::vector<UnitHandle> enemies = b.defenders();
  b.enter("lossArea", enemies[0]);
  b.enter("lossArea", enemies[1]);
  // Long enough for two repeats of the 3 s count, both of which find two defenders.
  b.advance(7);  // two inside: counted again every 3 s
  EXPECT_FALSE(b.outcome().has_value());
  b.kill(enemies[1]);
  const std::size_t m = b.mark();
  // One more period and a small margin, enough for the next count to find the single defender.
  b.advance(3.1);
  EXPECT_THAT(ops(b, m), ContainsInOrder(std::vector<std::string>{guardLine("TXT_BLACKKING_CAMPAIGN3_3_LOSE"),
                                                                  "Lose()"}));
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Defeat);
}

// Here an attacker inside stops the loss, and its leaving lets the same area decide the battle.
TEST(TitanArena, InTheFifthTrialAnAttackerBesideTheDefenderHoldsTheLossOff) {
  sim::Battle b("TitanArena5_Dorr", arenaMap());
  toFight(b, {.hudWait = 8});
  // The first wave arrives at 16 s, so there is a defender to pick by now.
  b.advance(20);
  const UnitHandle enemy = b.defenders().front();
  const UnitHandle mine = b.attackers().front();
  // The attacker goes in first, so the defender is never alone in the area until the attacker
  // leaves.
  b.enter("lossArea", mine);
  b.enter("lossArea", enemy);
  b.advance(10);  // the entries' checks repeat every 3 s, each ended by the attacker inside
  EXPECT_FALSE(b.outcome().has_value());
  b.leave("lossArea", mine);
  // Adds up the longest wait, 3 s to the next repeat and 2.5 s to the recount, plus 0.1 s of
  // margin.
  b.advance(3 + 2.5 + 0.1);  // the next repeat finds the defender alone, the recount 2.5 s later loses
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->reason, "Lose");
}

// Checks the third shard stage in two battles, one for its timers and one for its first kills.
TEST(TitanShard, ThirdStageArrivalsAndTheTitansLateWarning) {
  expectArrivals(
      "TitanShard3_Dorr",
      {{34, {spawn("unakLeft", 7), spawn("unakRight", 7)}},
       {56, {spawn("militiaLeft", 8), spawn("militiaRight", 8)}},
       {59, {"PlayVFX(\"PA_SpawnReinforcement\", \"vfx1\")", "PlayVFX(\"PA_SpawnReinforcement\", \"vfx3\")"}},
       {60, {spawn("ragnarLeft", 8), spawn("ragnarRight", 8)}},
       {67, {spawn("titan", 18)}},
       {69, {"PlayVFX(\"PA_SpawnReinforcement\", \"vfx2\")"}}});
  // A fresh battle, as the helper's own has already run past the arrivals.
  sim::Battle b("TitanShard3_Dorr", arenaMap());
  toFight(b, kToFight);
  const std::size_t m = b.mark();
  b.kill(b.defenders().front());
  b.kill(b.defenders().front());
  // The second death brings Skeleton2. The exact match also shows that neither kill has moved the
  // bar yet.
  EXPECT_THAT(ops(b, m), ElementsAreArray({spawn("Skeleton2", 8)})) << "before any fill step";
}

// Nothing attacks until the player reaches the centre, and the later waves are timed from that
// moment rather than from the fight.
TEST(TitanShard, FirstStageWaitsForTheCentreThenRunsItsTimers) {
  sim::Battle b("TitanShard1_Dorr", arenaMap());
  b.deploy();
  b.runUntil(8.6);
  EXPECT_THAT(ops(b), ContainsInOrder(std::vector<std::string>{
                          guardLine("TXT_CAMPAIGN_MOSSMANE_3_3_1"), "AddTargetCircleWithArrow(\"centre\")",
                          "FrameCamera(\"camera\")", "SetFightButtonEnabled(true)", "ReturnCamera()"}));
  ASSERT_TRUE(b.fight());
  b.advance(100);
  // A hundred seconds into the fight there is still no enemy, so time alone does not start the
  // waves.
  EXPECT_TRUE(b.defenders().empty());
  const double t = b.now();
  std::size_t m = b.mark();
  b.enter("centre", b.attackers().front());
  EXPECT_THAT(ops(b, m), ElementsAreArray({guardLine("TXT_DEFENSE_SKEL_INTRO"), spawn("Wave1", 4),
                                           std::string("ClearTargetCircles()")}));
  // Counted from the entry at t. By 57.1 s the remaining waves and the titan must have come, in
  // this order.
  b.runUntil(t + 57.1);
  EXPECT_THAT(ops(b, m), ContainsInOrder(std::vector<std::string>{spawn("Wave2a", 4), spawn("Wave2b", 4),
                                                                  spawn("Wave3", 4), spawn("Titan", 10)}));
  // The clock still runs from the fight: 100 s had passed before the entry, and 200 s more make
  // 300.
  b.runUntil(t + 200.1);  // 300 s after the battle's start
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->reason, "Lose");
}

// Unlike the first trial's charge, this area stays armed: each attacker's entry repeats the order,
// while the defender's gives none, so three entries make two orders.
TEST(TitanShard, FourthStageRenewsTheChargeForEveryAttackerAndFreesAutoOrders) {
  sim::Battle b("TitanShard4_Dorr", arenaMap());
  b.deploy();
  b.advance(4.1);
  EXPECT_THAT(ops(b), ContainsInOrder(std::vector<std::string>{"EnableSelectionChange(true)",
                                                               "SetAutoOrdersButtonEnabled(true)"}));
  ASSERT_TRUE(b.fight());
  const std::size_t m = b.mark();
  b.enter("centre", b.defenders().front());
  b.enter("centre", b.attackers().front());
  b.enter("centre", b.attackers().back());
  EXPECT_EQ(count(ops(b, m), "GiveNamedUnitMoveOrder(\"Enemy\", \"centre\")"), 2);
}

// Brackets the clock from both sides, with no outcome at 299.9 s and a defeat by 300.1 s, counted
// from when the fight began.
TEST(TitanArena, ClockLosesAt300Seconds) {
  sim::Battle b("TitanArena6_Dorr", arenaMap());
  toFight(b, {.hudWait = 8});
  const double t0 = b.now();
  b.runUntil(t0 + 299.9);
  EXPECT_FALSE(b.outcome().has_value());
  b.runUntil(t0 + 300.1);
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Defeat);
}

}  // namespace
}  // namespace bs::testing::skirmish
