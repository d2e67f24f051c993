// The wave encounters and the leader hunt: militia at kill counts under the "WAVES" bar with the
// victory held back until one of them, and a battle won only half a second after the leader falls.
#include "tests/levels/plinth_pvp/plinth_support.hpp"

namespace bs::testing::plinth {
namespace {

using ::testing::ElementsAreArray;

// Fourteen guards leave three after the eleven deaths of the wave test and nine after the five of
// the leader hunt, so front() has a unit for those kills.
sim::BattleOptions garrisoned(double plinth = 12) {
  sim::BattleOptions o = withPlinth(plinth);
  sim::GroupDecl g;
  g.name = "[START]garrison";
  g.side = 1;
  g.units = {{"Guard", 14}};
  o.host.groups = {g};
  return o;
}

std::string line(const std::string& key) {
  return "ShowDialog(\"talkingheads/full/guard\", \"" + key + "\")";
}

struct WaveCase {
  const char* level;
  std::vector<std::string> atFight;
  std::vector<std::string> byDeath;  // "<death> <operation>"
  // The preview's levels can differ from those in play: pve_wave1 requests "Militia2" at 3 in
  // battle and lists it at 4 here.
  std::vector<std::string> preview;
};

const std::vector<WaveCase> kWaves = {
    {"pve_wave1",
     {"SetVictoryBarType(\"WAVES\")", "AddVictoryBarMarker(0.2)", "AddVictoryBarMarker(0.4)",
      "AddVictoryBarMarker(0.6)", "AddVictoryBarMarker(0.8)", "AddVictoryBarMarker(1)"},
     {"1 SpawnUnitsInternal(\"militia1\", true, 4, -1, true)", "1 " + line("TXT_PVE_WAVES1_1"),
      "4 SetWinnable(true)", "4 " + spawn("Militia2", 3), "4 " + line("TXT_PVE_WAVES1_2"),
      "6 SpawnUnitsInternal(\"militia1\", true, 4, -1, true)"},
     {"militia1@4", "militia1@4 (nothing)", "Militia2@4"}},
    {"pve_wave2",
     {"SetVictoryBarType(\"WAVES\")", "AddVictoryBarMarker(0.35714285714286)",
      "AddVictoryBarMarker(0.71428571428571)", "AddVictoryBarMarker(1)", "AddVictoryBarMarker(1)",
      line("TXT_PVE_WAVES2_1")},
     {"3 SpawnUnitsInternal(\"militia1\", true, 7, -1, true)", "3 " + line("TXT_PVE_WAVES1_2"),
      "6 SetWinnable(true)", "6 " + spawn("militia2", 7), "6 " + line("TXT_PVE_WAVES1_2"),
      "10 " + spawn("militia3", 7)},
     {"militia1@7", "militia2@7", "militia2@7 (nothing)"}},
};

class WaveEncounter : public ::testing::TestWithParam<WaveCase> {};

TEST_P(WaveEncounter, SpawnsNothingAtDeployAndActsAtItsKillCounts) {
  const WaveCase& c = GetParam();
  sim::Battle b(c.level, garrisoned());
  std::size_t mark = b.mark();
  b.deploy();
  EXPECT_THAT(ops(b, mark), ElementsAreArray({"SetWinnable(false)", "GetPlinthLevel()"}));
  mark = b.mark();
  ASSERT_TRUE(b.fight());
  EXPECT_THAT(ops(b, mark), ElementsAreArray(c.atFight));
  std::vector<std::string> got;
  // Eleven deaths go past the last ones listed, 6 and 10, so an operation that is repeated or
  // comes late shows up as an extra entry.
  for (int k = 1; k <= 11; ++k) {
    mark = b.mark();
    b.kill(b.units("[START]garrison").front());
    // A death that brings nothing adds no text, so the number in front pins the timing: "4
    // SetWinnable(true)" would not match if it came at the third death.
    for (const std::string& op : ops(b, mark)) got.push_back(std::to_string(k) + " " + op);
  }
  EXPECT_THAT(got, ElementsAreArray(c.byDeath));
  // The preview gets the plinth level but not the garrison of the battle.
  EXPECT_THAT(previewSpawnCalls(c.level, withPlinth(12).host), ElementsAreArray(c.preview));
}

INSTANTIATE_TEST_SUITE_P(Encounters, WaveEncounter, ::testing::ValuesIn(kWaves),
                         [](const auto& info) { return std::string(info.param.level); });

TEST(LeaderHunt, MarksTheLeaderTwiceAndWinsHalfASecondAfterItDies) {
  sim::Battle b("pvetitan_1", garrisoned(12));
  std::size_t mark = b.mark();
  b.deploy();
  EXPECT_THAT(ops(b, mark),
              ContainsInOrder(std::vector<std::string>{"GetPlinthLevel()", spawn("Leader", 11)}));
  mark = b.mark();
  ASSERT_TRUE(b.fight());
  const double fight = b.now();
  // Five garrison deaths and ten seconds must not end the battle, as the victory is held back
  // until the leader falls.
  for (int k = 0; k < 5; ++k) b.kill(b.units("[START]garrison").front());
  b.advance(10);
  EXPECT_FALSE(b.outcome().has_value());
  const std::size_t killed = b.mark();
  const double death = b.now();
  b.kill(b.units("Leader").front());
  b.advance(1);
  EXPECT_THAT(ops(b, killed, true, death), ElementsAreArray({"0.5 Win()"}));
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Victory);
  // This reads the trace again from Fight and lets other operations stand in between, whereas the
  // check from `killed` on allows nothing but the win in the second after the death.
  EXPECT_THAT(ops(b, mark, true, fight),
              ContainsInOrder(std::vector<std::string>{
                  "0 SetBattleTimeoutTime(240, 0)", "0 SetWinnable(false)",
                  "0 " + line("TXT_POPDES_CAMPAIGN8A_2"), "0 SetVictoryBarType(\"ASSASSINATION\")"}));
  EXPECT_THAT(previewSpawnCalls("pvetitan_1", withPlinth(12).host),
              ElementsAreArray({"Leader@11", "Leader@11 (nothing)"}));
}

TEST(LeaderHunt, TheClockRunsOutWhileTheLeaderStands) {
  sim::Battle b("pvetitan_1", garrisoned(3));
  b.deploy();
  ASSERT_TRUE(b.fight());
  while (!b.units("[START]garrison").empty()) b.kill(b.units("[START]garrison").front());
  // With the garrison gone and the leader alive, 250 s outlasts the 240 s timeout that the level
  // sets at Fight. An outcome must exist by then, and it must not be the scripted win.
  b.advance(250);
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_NE(b.outcome()->reason, "Win");
}

}  // namespace
}  // namespace bs::testing::plinth

namespace bs::testing::plinth {
namespace {

// "start" carries no "[START]" mark; in the ambush_med tests the level spawns it itself at deploy,
// as "start@19" shows. With 0 starters the group is declared without guards.
sim::BattleOptions withStart(double plinth, int starters) {
  sim::BattleOptions o = withPlinth(plinth);
  sim::GroupDecl g;
  g.name = "start";
  g.side = 1;
  g.units = {{"Guard", starters}};
  o.host.groups = {g};
  return o;
}

// The defenders are read anew for each kill, so units that spawned during the loop can be taken
// too. It stops early when none is left, and the result then covers fewer deaths than asked for.
std::vector<std::string> byDeath(sim::Battle& b, int deaths) {
  std::vector<std::string> got;
  for (int k = 1; k <= deaths && !b.defenders().empty(); ++k) {
    const std::size_t mark = b.mark();
    b.kill(b.defenders().front());
    for (const std::string& op : ops(b, mark)) got.push_back(std::to_string(k) + " " + op);
  }
  return got;
}

TEST(AmbushMed, AStrongStartWaitsForTheSecondAndThirdDeaths) {
  sim::Battle b("ambush_med", withStart(25, 4));
  std::size_t mark = b.mark();
  b.deploy();
  EXPECT_THAT(spawnsOf(b, mark), ElementsAreArray({"start@19"}));
  EXPECT_THAT(ops(b, mark), ElementsAreArray({std::string("GetPlinthLevel()"), spawn("start", 19),
                                              std::string("SetWinnable(false)")}));
  ASSERT_TRUE(b.fight());
  // Deaths 1 and 4 are in the run but not in the list, so they must bring nothing.
  EXPECT_THAT(byDeath(b, 4),
              ElementsAreArray({"2 " + spawn("spawn1", 19), "2 " + line("TXT_GENERIC_NEWENEMY"),
                                "3 " + spawn("spawn2", 20), std::string("3 SetWinnable(true)")}));
  EXPECT_THAT(previewSpawnCalls("ambush_med", withPlinth(5).host),
              ElementsAreArray({"start@3", "spawn1@3", "spawn2@-1"}));
}

TEST(AmbushMed, AThinStartIsToppedUpAtDeployAndTheSecondDeathSaysNothing) {
  sim::BattleOptions o = withStart(5, 1);
  o.host.madeUpGroupUnits = 1;
  sim::Battle b("ambush_med", o);
  std::size_t mark = b.mark();
  b.deploy();
  EXPECT_THAT(spawnsOf(b, mark), ElementsAreArray({"start@3", "spawn1@3", "spawn2@-1"}));
  EXPECT_THAT(ops(b, mark), ContainsInOrder(std::vector<std::string>{"SetWinnable(false)", spawn("spawn1", 3),
                                                                     "SetWinnable(true)"}));
  ASSERT_TRUE(b.fight());
  // The second death asks for "spawn1" again without the TXT_GENERIC_NEWENEMY line of the strong
  // start, and "spawn2" is requested at -1 instead of 20.
  EXPECT_THAT(byDeath(b, 3), ElementsAreArray({"2 " + spawn("spawn1", 3), "3 " + spawn("spawn2", -1),
                                               std::string("3 SetWinnable(true)")}));
}

TEST(PveAmbush, TheThirdDefenderDeathBringsTheAmbushAndItsLine) {
  sim::Battle b("pve_ambush", withStart(11, 0));
  std::size_t mark = b.mark();
  b.deploy();
  EXPECT_THAT(spawnsOf(b, mark), ElementsAreArray({"spawn2@10"}));
  b.cameraFinished("CAMERA_INTRO*");
  // The mark still dates from before deploy, so the deploy operations are in this list too and
  // just the last entry is compared.
  EXPECT_EQ(ops(b, mark).back(), line("TXT_CAMPAIGN8B_4_1"));
  ASSERT_TRUE(b.fight());
  EXPECT_THAT(byDeath(b, 3),
              ElementsAreArray({"3 " + spawn("spawn1", 10), "3 " + line("TXT_CAMPAIGN8B_4_2")}));
  // With plinth level 0 the preview asks for "spawn1" at 0, where the battle at 11 asks for it at
  // 10.
  EXPECT_THAT(previewSpawnCalls("pve_ambush", withPlinth(0).host),
              ElementsAreArray({"spawn2@-1", "spawn1@0", "spawn2@-1 (nothing)"}));
}

}  // namespace
}  // namespace bs::testing::plinth
