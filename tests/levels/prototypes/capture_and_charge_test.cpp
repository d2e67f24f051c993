// The elder-stone capture and charge prototypes: kill-gated respawns and warned waves, the fatal
// area, the 150 s clock and when each battle can be won.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sim/trace.hpp"
#include "tests/levels/prototypes/prototypes_support.hpp"

namespace bs::testing::prototypes {
namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using S = std::vector<std::string>;

// Brings a battle through deploy into the fight without moving the clock by a call of its own. The
// assertion is the reason it returns void, and on failure it leaves this helper but not the
// calling test.
void toBattle(sim::Battle& b) {
  b.deploy();
  ASSERT_TRUE(b.fight()) << b.trace().text();
}

// ---- the elder-stone levels ------------------------------------------------------------------------

sim::BattleOptions stoneField() {
  // Eight Enemy units are enough for the seven deaths counted in the respawn test. The three spawn
  // groups are declared too, so that the respawns have units to bring.
  return onMap({group({.name = "Enemy", .units = 8}), group({.name = "spawn1", .units = 2}),
                group({.name = "spawn2", .units = 2}), group({.name = "spawn3", .units = 2})});
}

TEST(CaptureTheElderStone, DeployAndBattleStartLockTheHudSuspendVictoryAndStartTheClock) {
  sim::Battle b("CaptureTheElderStone", stoneField());
  toBattle(b);
  // Without a mark ops covers the trace from its beginning, deploy included. The auto-orders and
  // stand-guard buttons are switched off twice, in opposite order, and the exact match requires
  // both rounds.
  EXPECT_THAT(ops(b), ElementsAreArray(S{
                          spawn("Enemy", 2), "PlayBattlefieldAnimation(\"ELDERSTONE2\")",
                          "SetAutoOrdersButtonEnabled(false)", "SetStandGuardButtonEnabled(false)",
                          "SetBattleTimeoutTime(150)", "SetVictoryBarEnabled(false)", "SetWinnable(false)",
                          "SetMultipleUnitSelectionButtonEnabled(false)", "SetStandGuardButtonEnabled(false)",
                          "SetAutoOrdersButtonEnabled(false)", "DisableNecromancer(true)"}));
}

TEST(CaptureTheElderStone, EnemyDeathsOneTwoAndSixBringRespawnsAndKillingAllNeverWins) {
  sim::Battle b("CaptureTheElderStone", stoneField());
  toBattle(b);
  const std::size_t mark = b.mark();
  const double t0 = b.now();
  // The first two deaths fall at second 0 and bring spawn1 and spawn2 at once; spawn3 follows at 5
  // s, without a unit level. The advance to 6 s lets that delayed respawn pass before the next
  // deaths.
  killOne(b, "Enemy");
  killOne(b, "Enemy");
  b.advance(6);
  killN(b, "Enemy", 3);  // deaths 3 to 5: nothing
  killOne(b, "Enemy");   // the sixth
  killOne(b, "Enemy");   // the seventh: nothing
  EXPECT_THAT(timedOps(b, mark, t0, {"SpawnUnitsInternal", "ShowDialog"}),
              ElementsAreArray(S{"0 " + respawn("spawn1", 2), "0 " + respawn("spawn2", 2),
                                 "5 " + respawn("spawn3", -1), "6 " + respawn("spawn2", 2),
                                 "6 " + line("TXT_CTES_1C")}));
  while (!b.defenders().empty()) b.kill(b.defenders().front());
  EXPECT_FALSE(b.outcome().has_value());
  // Victory is suspended, so the empty field decides nothing and the run goes on until the battle
  // clock ends it, exactly 150 s after Fight.
  b.run();
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->reason, "battle clock");
  EXPECT_EQ(b.now() - t0, 150);
}

TEST(CaptureTheElderStone, OnlyTheFirstPlayerDeathShowsItsLine) {
  sim::Battle b("CaptureTheElderStone", stoneField());
  toBattle(b);
  const std::size_t mark = b.mark();
  // Two attackers die, yet one line is expected and no respawn: deaths of the player's units do
  // not count towards the enemy total.
  b.kill(b.attackers().front());
  b.kill(b.attackers().front());
  EXPECT_THAT(callsOf(b, mark, {"ShowDialog", "SpawnUnitsInternal"}),
              ElementsAreArray(S{line("TXT_CTES_1B")}));
}

class FatalArea : public ::testing::TestWithParam<const char*> {};

// Every player unit dies with the line; the host's own defeat (the army gone) comes at once, before
// the level's own defeat a second later.
TEST_P(FatalArea, AnAttackerInDeadCostsTheArmyAndTheBattleWhileAnEnemyThereChangesNothing) {
  sim::Battle b(GetParam(), stoneField());
  toBattle(b);
  std::size_t mark = b.mark();
  b.enter("dead", b.units("Enemy").front());
  EXPECT_THAT(callsOf(b, mark, {"ShowDialog", "KillUnit"}), IsEmpty());
  // Counted before the entry, because afterwards the army is gone and the number of KillUnit calls
  // could no longer be compared with it.
  const std::size_t soldiers = b.attackers().size();
  b.enter("dead", attacker(b));
  const S calls = callsOf(b, mark, {"ShowDialog", "KillUnit"});
  // Asserted so that calls[0] exists. The warning has to be the first of the calls, ahead of the
  // kills.
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls[0], line("TXT_TOOFAR"));
  EXPECT_EQ(callsOf(b, mark, {"KillUnit"}).size(), soldiers);
  EXPECT_TRUE(b.attackers().empty());
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Defeat);
}
INSTANTIATE_TEST_SUITE_P(Levels, FatalArea,
                         ::testing::Values("CaptureTheElderStone", "CaptureTheElderStone2"),
                         [](const auto& info) { return std::string(info.param); });

TEST(CaptureTheElderStone, TheFatalAreasKillsBeingTheFirstDeathsQueueTheirLineBehindTheWarning) {
  sim::Battle b("CaptureTheElderStone", stoneField());
  toBattle(b);
  const std::size_t mark = b.mark();
  b.enter("dead", attacker(b));
  // The warning is shown before the units are killed, so the line for the first player death can
  // only come second. It still comes just once, although the whole army dies.
  EXPECT_THAT(callsOf(b, mark, {"ShowDialog"}), ElementsAreArray(S{line("TXT_TOOFAR"), line("TXT_CTES_1B")}));
}

TEST(CaptureTheElderStone2, TheRestartLineShowsOnlyOnARestartedBattle) {
  for (bool restarted : {false, true}) {
    sim::BattleOptions o = stoneField();
    o.host.restarted = restarted;
    sim::Battle b("CaptureTheElderStone2", o);
    b.deploy();
    S expected = {spawn("Enemy", 2), "SetStandGuardButtonEnabled(false)",
                  "PlayBattlefieldAnimation(\"ELDERSTONE2\")", "SetAutoOrdersButtonEnabled(false)",
                  "HasBattleBeenRestarted()"};
    // The script asks for the restart flag in both cases; the answer merely decides whether this
    // one line follows the question.
    if (restarted) expected.push_back(line("TXT_BATTLE_RESTARTED"));
    EXPECT_THAT(ops(b), ElementsAreArray(expected)) << restarted;
  }
}

TEST(CaptureTheElderStone2, FiveKillsNeverMakeItWinnableAndAfterTheSixthVictoryComesTwoSecondsLater) {
  // No later groups are declared, so after the sixth death nobody is left and the 2 s delay is all
  // that holds the victory back.
  sim::Battle b("CaptureTheElderStone2", onMap({group({.name = "Enemy", .units = 6})}));
  toBattle(b);
  EXPECT_THAT(
      callsOf(b, 0,
              {"SetBattleTimeoutTime", "SetWinnable", "SetMultipleUnitSelectionButtonEnabled",
               "SetAutoOrdersButtonEnabled", "SetStandGuardButtonEnabled", "DisableNecromancer",
               "SetVictoryBarEnabled"}),
      ContainsInOrder(S{"SetBattleTimeoutTime(150)", "SetWinnable(false)",
                        "SetMultipleUnitSelectionButtonEnabled(false)", "SetAutoOrdersButtonEnabled(false)",
                        "SetStandGuardButtonEnabled(false)", "DisableNecromancer(true)"}));
  // This is where the level parts from CaptureTheElderStone, which does switch the victory bar
  // off.
  EXPECT_THAT(callsOf(b, 0, {"SetVictoryBarEnabled"}), IsEmpty());
  killN(b, "Enemy", 5);
  b.kill(b.attackers().front());  // player deaths are not counted
  // Thirty seconds give any delayed SetWinnable(true) time to show. The player's death before it
  // would make six if it were counted with the five enemies.
  b.advance(30);
  EXPECT_THAT(callsOf(b, 0, {"SetWinnable"}), ElementsAreArray(S{"SetWinnable(false)"}));
  killOne(b, "Enemy");
  const double t6 = b.now();
  b.advance(1.9);
  EXPECT_FALSE(b.outcome().has_value());
  // Brings the clock to exactly 2 s after the sixth death, the moment at which the victory must
  // already be there.
  b.advance(0.1);
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Victory);
  EXPECT_EQ(b.now() - t6, 2);
}

// ---- the charge levels -----------------------------------------------------------------------------

TEST(ChargeAttacks, EnemyDeathsOneThreeAndFiveRespawnTheFourGroupsAndTheHostWins) {
  sim::Battle b("ChargeAttacks",
                onMap({group({.name = "militia1", .units = 6}), group({.name = "rand1", .units = 1}),
                       group({.name = "rand2", .units = 1}), group({.name = "rand3", .units = 1}),
                       group({.name = "rand4", .units = 1})}));
  toBattle(b);
  EXPECT_THAT(ops(b), ElementsAreArray(S{spawn("militia1", 6)}));
  const std::size_t mark = b.mark();
  b.kill(b.attackers().front());  // a player death brings nothing
  EXPECT_THAT(ops(b, mark), IsEmpty());
  // All six militia1 units die in turn. The exact list means that the even deaths add no respawn,
  // and that the four groups come in the order rand1, rand4, rand3, rand2.
  for (int i = 0; i < 6; ++i) killOne(b, "militia1*");
  EXPECT_THAT(callsOf(b, mark, {"SpawnUnitsInternal"}),
              ElementsAreArray(
                  S{respawn("rand1", 5), respawn("rand4", 5), respawn("rand3", 5), respawn("rand2", 5)}));
  while (!b.defenders().empty()) b.kill(b.defenders().front());
  ASSERT_TRUE(b.outcome().has_value());
  // The reason "rule" shows that the host ended the battle for lack of defenders and not a call
  // from the script.
  EXPECT_EQ(b.outcome()->reason, "rule");
}

TEST(ChargeAttacks_improved, EveryWarningStandsOneSecondBeforeItsWaveAndVictoryWaitsTwoSecondsAfterTheNinth) {
  sim::Battle b("ChargeAttacks_improved",
                onMap({group({.name = "militia", .units = 9}), group({.name = "panther1a", .units = 1}),
                       group({.name = "panther1b", .units = 1}), group({.name = "militia1", .units = 1}),
                       group({.name = "panther2", .units = 1}), group({.name = "militia2", .units = 1}),
                       group({.name = "panther3", .units = 1})}));
  b.deploy();
  EXPECT_THAT(ops(b), ElementsAreArray(S{"QueueVFX(\"PA_SpawnReinforcement\")", spawn("militia", 5)}));
  ASSERT_TRUE(b.fight());
  const std::size_t mark = b.mark();
  const double t0 = b.now();
  b.kill(b.attackers().front());  // nothing
  // Death number k falls at 3 * (k - 1) seconds, which explains the times below. The third, at 6,
  // warns of the wave at 7; the sixth, at 15, of the one at 16; the seventh, at 18, of the one at
  // 19. The ninth, at 24, allows victory at 26, inside the 27 s the loop runs.
  for (int death = 1; death <= 9; ++death) {
    // The name without an asterisk picks the nine starting units, so the later militia1 and
    // militia2 units are not used up by the count.
    killOne(b, "militia");
    b.advance(3);
  }
  EXPECT_THAT(timedOps(b, mark, t0, {"PlayVFX", "SpawnUnitsInternal", "SetWinnable"}),
              ElementsAreArray(
                  S{"6 " + warning("panther1a"), "6 " + warning("panther1b"), "6 " + warning("militia1"),
                    "7 " + spawn("panther1a", 2), "7 " + spawn("panther1b", 2), "7 " + spawn("militia1", 5),
                    "15 " + warning("panther2"), "15 " + warning("militia2"), "16 " + spawn("panther2", 2),
                    "16 " + spawn("militia2", 5), "18 " + warning("panther3"), "19 " + spawn("panther3", 2),
                    "26 SetWinnable(true)"}));
  while (!b.defenders().empty()) b.kill(b.defenders().front());
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Victory);
}

TEST(ChargeAttacks_improved, ClearingTheFieldBeforeTheNinthDeathHasPassedTwoSecondsDoesNotWin) {
  sim::Battle b("ChargeAttacks_improved", onMap({group({.name = "militia", .units = 9})}));
  toBattle(b);
  killN(b, "militia", 9);  // the waves are still to come, but the field is empty for now
  b.advance(1.9);
  EXPECT_FALSE(b.outcome().has_value());
  // The waves that came one second after their deaths are cleared at 1.9 s, still too early for a
  // victory. The limit of 20 keeps the loop from running on if defenders do not run out.
  for (int i = 0; i < 20 && !b.defenders().empty(); ++i) b.kill(b.defenders().front());
  // Passes the 2 s mark, where victory becomes possible and the already empty field wins without
  // another kill.
  b.advance(0.2);
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Victory);
}

// ---- previews --------------------------------------------------------------------------------------

struct PreviewRow {
  // The requests are full SpawnUnitsInternal calls in order, so the level of each group is checked
  // along with its name.
  const char* level;
  S requests;
};
class CaptureAndChargePreviews : public ::testing::TestWithParam<PreviewRow> {};

TEST_P(CaptureAndChargePreviews, ShowTheLaterGroupsAtTheirLevels) {
  sim::Trace trace;
  sim::preview(GetParam().level, sim::SimSettings{}, &trace);
  S requests;
  for (const std::string& c : trace.calls())
    if (c.rfind("SpawnUnitsInternal(", 0) == 0) requests.push_back(withoutResult(c));
  EXPECT_THAT(requests, ElementsAreArray(GetParam().requests));
}
// A preview need not match the battle group for group: CaptureTheElderStone shows spawn1 and
// spawn2 but not spawn3, and ChargeAttacks_improved shows panther3 ahead of panther2.
INSTANTIATE_TEST_SUITE_P(
    Levels, CaptureAndChargePreviews,
    ::testing::Values(
        PreviewRow{"CaptureTheElderStone", {spawn("Enemy", 2), respawn("spawn1", 2), respawn("spawn2", 2)}},
        PreviewRow{"CaptureTheElderStone2", {spawn("Enemy", 2)}},
        PreviewRow{"ChargeAttacks",
                   {spawn("militia1", 6), spawn("militia1", 6), respawn("rand1", 5), respawn("rand4", 5),
                    respawn("rand3", 5), respawn("rand2", 5)}},
        PreviewRow{"ChargeAttacks_improved",
                   {spawn("militia", 5), spawn("panther1a", 2), spawn("panther1b", 2), respawn("militia1", 5),
                    respawn("panther3", 2), respawn("panther2", 2), respawn("militia2", 5)}}),
    [](const auto& info) { return std::string(info.param.level); });

}  // namespace
}  // namespace bs::testing::prototypes
