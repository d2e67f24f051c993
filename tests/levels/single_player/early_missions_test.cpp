// The hold-the-centre and kill-the-leader missions, driven on the simulated host with their host
// operations checked in order; and every single-player mission under automatic play.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sim/trace.hpp"
#include "tests/support/one_off_battles.hpp"
#include "tests/support/param_names.hpp"

namespace bs::testing::single_player {
namespace {

using one_off::onMap;
using one_off::ops;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using S = std::vector<std::string>;

// Both helpers build the expected text of a SpawnUnitsInternal call, which is why the filters
// below that look for that operation name catch either form. The texts are not interchangeable:
// the deploy groups of SP_22 are expected as spawn, its replacement groups as respawn.
std::string again(const std::string& g, double lvl) { return testing::respawn(g, lvl); }
std::string once(const std::string& g, double lvl) { return testing::spawn(g, lvl); }
using one_off::killOne;

// ---- hold the centre -------------------------------------------------------------------------------

sim::BattleOptions centreMap(int castle) {
  // No unit counts are given, so the three groups take the default size. The castle level goes
  // into the host options before a Battle is built from them; the preview test passes the same
  // host without any battle.
  sim::BattleOptions o =
      onMap({group({.name = "rand1"}), group({.name = "rand2"}), group({.name = "rand3"})});
  o.host.castleLevel = castle;
  return o;
}

// One row pairs a castle level with the army level expected in the spawn calls. The rows follow
// castle minus two with a floor of one: castle 1 and 3 both give 1, 4 gives 2, 13 gives 11 and 25
// gives 23.
struct LevelRow {
  int castle;
  double army;
};
class HoldTheCentreTable : public ::testing::TestWithParam<LevelRow> {};

// Deploy is matched as a complete list, so an extra host operation there fails the test. The calls
// after Fight are matched with ContainsInOrder, which lets other operations stand between the two
// waves.
TEST_P(HoldTheCentreTable, TheWavesFollowTheCastleLevel) {
  sim::Battle b("SP_21", centreMap(GetParam().castle));
  b.deploy();
  EXPECT_THAT(ops(b), ElementsAreArray(
                          S{"SetWinnable(false)", "AddTargetCircle(\"protect\")", "DisableNecromancer()"}));
  // A mark is a position in the trace; ops with that mark returns just what was recorded after it,
  // so the deploy operations do not mix with those of the fight.
  const std::size_t mark = b.mark();
  ASSERT_TRUE(b.fight());
  EXPECT_THAT(ops(b, mark),
              ContainsInOrder(S{again("rand1", GetParam().army), again("rand2", GetParam().army)}));
}
// The castle level alone names each case, so two rows must not share one: GoogleTest refuses
// duplicate parameter names.
INSTANTIATE_TEST_SUITE_P(Castle, HoldTheCentreTable,
                         ::testing::Values(LevelRow{1, 1}, LevelRow{3, 1}, LevelRow{4, 2}, LevelRow{12, 10},
                                           LevelRow{13, 11}, LevelRow{25, 23}),
                         [](const auto& info) { return "Castle" + std::to_string(info.param.castle); });

TEST(SP_21, KillsReleaseTheWavesOnceAndTheSixthMakesTheBattleWinnable) {
  sim::Battle b("SP_21", centreMap(13));
  b.deploy();
  std::size_t mark = b.mark();
  b.cameraFinished("CAMERA_INTRO*");
  EXPECT_THAT(ops(b, mark),
              ElementsAreArray(S{"ShowDialogDismiss(\"talkingheads/full/guard\", \"TXT_SP21_1\")"}));
  mark = b.mark();
  ASSERT_TRUE(b.fight());
  EXPECT_THAT(ops(b, mark),
              ContainsInOrder(S{"SetVictoryBarType(\"WAVES\")", "AddVictoryBarMarker(0.2)",
                                "AddVictoryBarMarker(0.4)", "AddVictoryBarMarker(0.6)",
                                "AddVictoryBarMarker(1)", again("rand1", 11), again("rand2", 11)}));
  mark = b.mark();
  // Seven kills run one past the sixth, which shows that neither a wave nor SetWinnable(true)
  // comes a second time. The attackers' deaths after kills 2, 4 and 6 would bring the calls
  // forward if they were counted.
  for (int k = 1; k <= 7; ++k) {
    killOne(b, "rand*");
    if (k == 2 || k == 4 || k == 6) b.kill(b.attackers().front());  // the player's losses count nothing
  }
  S spawns;
  // rfind with position 0 can match at the very start alone, so this is a starts-with test. It
  // keeps both kinds of call in one list and so checks their order against each other.
  for (const std::string& op : ops(b, mark))
    if (op.rfind("SpawnUnitsInternal", 0) == 0 || op.rfind("SetWinnable", 0) == 0) spawns.push_back(op);
  EXPECT_THAT(spawns, ElementsAreArray(S{again("rand1", 11), again("rand2", 11), again("rand3", 11),
                                         "SetWinnable(true)"}));
}

TEST(SP_21, EveryEnemyInTheZoneShowsTheLineAndTheFirstLosesThreeSecondsLater) {
  sim::Battle b("SP_21", centreMap(5));
  toFight(b, {.hudWait = 0});
  std::size_t mark = b.mark();
  b.enter("protect", b.attackers().front());
  EXPECT_THAT(ops(b, mark), IsEmpty());
  b.enter("protect", b.units("rand1").front());
  // The first enemy enters at 0 and the second at 1. At 2.9 nothing is decided, and at 3.1 a
  // single Lose() stands in the trace. A countdown restarted by the second entry would not end
  // before 4.
  b.advance(1);
  b.enter("protect", b.units("rand2").front());
  b.advance(1.9);
  EXPECT_FALSE(b.outcome().has_value());
  b.advance(0.2);
  const std::string line = "ShowDialog(\"talkingheads/full/guard\", \"TXT_SP21_2\")";
  EXPECT_THAT(ops(b, mark), ElementsAreArray(S{line, line, "Lose()"}));
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Defeat);
}

// previewOf works from the level name and host options, with no deploy. The result is empty
// although the map declares three groups.
TEST(SP_21, ThePreviewShowsNoGroup) { EXPECT_THAT(previewOf("SP_21", centreMap(9).host), IsEmpty()); }

// ---- kill the leader -------------------------------------------------------------------------------

sim::BattleOptions leaderMap() {
  // Groups stand here in the order in which the preview is expected to list them. Both archer
  // groups have two units, so that one can fall while its partner lives.
  return onMap({group({.name = "blocker1"}), group({.name = "skel", .units = 2}), group({.name = "blocker2"}),
                group({.name = "archer1", .units = 2}), group({.name = "archer2", .units = 2}),
                group({.name = "evilhero", .units = 1, .type = "AIHERO_Warlord"}),
                group({.name = "blocker3", .units = 2}), group({.name = "blocker4", .units = 2})});
}

TEST(SP_22, TheFightButtonOpensOnlyWhenTheBriefingCloses) {
  sim::Battle b("SP_22", leaderMap());
  b.deploy();
  // The trace text of the hero depends on the unit handle, so it can be built once deploy has put
  // the unit on the field.
  const std::string hero = sim::traceValue(Value(b.units("evilhero").front()));
  EXPECT_THAT(ops(b), ContainsInOrder(
                          S{once("blocker1", 5), once("skel", 5), once("blocker2", 5), once("archer1", 5),
                            once("archer2", 5), once("evilhero", 12), "SetAutoOrdersButtonEnabled(false)",
                            "SetFightButtonEnabled(false)", "SetMultipleUnitSelectionButtonEnabled(false)",
                            "SetStandGuardButtonEnabled(false)", "GetUnits(\"*\", \"AIHERO*\", 1)",
                            "IntroCamFrameUnit(" + hero + ")", "AddAssassinationTarget(" + hero + ")"}));
  b.cameraFinished("CAMERA_INTRO*");
  b.advance(1);
  EXPECT_FALSE(b.fight());
  std::size_t mark = b.mark();
  b.talkEnd();
  EXPECT_THAT(
      ops(b, mark),
      ContainsInOrder(S{"SetAutoOrdersButtonEnabled(true)", "SetFightButtonEnabled(true)",
                        "SetMultipleUnitSelectionButtonEnabled(true)", "SetStandGuardButtonEnabled(true)"}));
  mark = b.mark();
  ASSERT_TRUE(b.fight());
  // The handle is read again after the fight has started, because the second
  // AddAssassinationTarget is compared with the unit that stands then and not with the one seen at
  // deploy.
  const std::string fresh = sim::traceValue(Value(b.units("evilhero").front()));
  EXPECT_THAT(ops(b, mark), ContainsInOrder(S{"SetBattleTimeoutTime(240, 0)", "SetWinnable(false)",
                                              "SetVictoryBarType(\"ASSASSINATION\")",
                                              "AddAssassinationTarget(" + fresh + ")"}));
}

// ASSERT_TRUE needs a function that returns void, and on failure it leaves this helper alone; the
// calling test continues.
void toLeaderFight(sim::Battle& b) {
  b.deploy();
  b.cameraFinished("CAMERA_INTRO*");
  b.talkEnd();
  ASSERT_TRUE(b.fight());
}

// The left flank answers two blocker1 deaths with blocker3 twice, then stops once an archer1 unit
// is dead. The right flank answers one blocker2 death with blocker4 and stops after archer2 loses
// a unit. Deaths of skel and blocker3 bring nothing, so three calls remain.
TEST(SP_22, EachFlankIsReplacedUntilItsFirstArcherFalls) {
  sim::Battle b("SP_22", leaderMap());
  toLeaderFight(b);
  const std::size_t mark = b.mark();
  killOne(b, "blocker1");
  killOne(b, "blocker1");  // two deaths, two fresh groups
  killOne(b, "archer1");
  killOne(b, "blocker1");  // the left flank is open now, though an archer still lives
  killOne(b, "blocker2");  // the right flank still replaces
  killOne(b, "skel");
  killOne(b, "blocker3");
  killOne(b, "archer2");
  killOne(b, "blocker2");
  S spawns;
  for (const std::string& op : ops(b, mark))
    if (op.rfind("SpawnUnitsInternal", 0) == 0) spawns.push_back(op);
  EXPECT_THAT(spawns, ElementsAreArray(S{again("blocker3", 5), again("blocker3", 5), again("blocker4", 5)}));
}

TEST(SP_22, OnlyTheHerosDeathWinsTwoSecondsLater) {
  sim::Battle b("SP_22", leaderMap());
  toLeaderFight(b);
  // blocker1 and blocker2 are spared because their deaths can bring in new groups, as the flank
  // test shows. Ten seconds then pass, well over the two-second delay, before the hero is killed.
  for (UnitHandle u : b.defenders())
    if (u.spawnId() != "evilhero" && u.spawnId() != "blocker1" && u.spawnId() != "blocker2") b.kill(u);
  b.advance(10);
  EXPECT_FALSE(b.outcome().has_value());
  b.kill(b.units("evilhero").front());
  b.advance(1.9);
  EXPECT_FALSE(b.outcome().has_value());
  b.advance(0.2);
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Victory);
}

// Entries read name@level and agree with the deploy levels, 5 for the groups and 12 for evilhero.
// blocker3 and blocker4 are listed too, though the flank test sees them arrive as replacements.
TEST(SP_22, ThePreviewShowsEveryGroup) {
  EXPECT_THAT(previewOf("SP_22", leaderMap().host),
              ElementsAreArray(S{"blocker1@5", "skel@5", "blocker2@5", "archer1@5", "archer2@5",
                                 "evilhero@12", "blocker3@5", "blocker4@5"}));
}

}  // namespace
}  // namespace bs::testing::single_player
