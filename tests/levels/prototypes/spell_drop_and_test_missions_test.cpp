// The spell-drop test level and the early test missions: the pick-up sequence re-armed by casts, the
// shuffled batches, the goal that opens at the twelfth death, and the castle-level table.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "sim/trace.hpp"
#include "tests/levels/prototypes/prototypes_support.hpp"

namespace bs::testing::prototypes {
namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using S = std::vector<std::string>;

// The trace holds calls as text, so the expected call is spelled out with its quotes and the
// single space after the comma; other spacing here would fail the comparisons built on it.
std::string dismiss(const std::string& key) {
  return "ShowDialogDismiss(\"talkingheads/full/guard\", \"" + key + "\")";
}
// The level is fixed at 2, so a pick-up laid at another level fails even in tests that are about
// order and delay.
std::string drop(const std::string& spell, const std::string& place) {
  return "DropSpell(\"" + spell + "\", 2, \"" + place + "\")";
}

// ---- TUL_7808 --------------------------------------------------------------------------------------

sim::BattleOptions dropField() {
  sim::BattleOptions o = onMap({group({.name = "spawn1"}), group({.name = "spawn2"}),
                                group({.name = "spawn3"}), group({.name = "spawn4"})});
  // The longest timeline on this field is the eight growing casts, 68 seconds from the first one,
  // so an end at 300 cuts none of these tests short.
  o.end = 300;
  return o;
}
// Leaves the battle with the first two of the nine pick-ups laid: the intro camera brings
// Lightning at place2, BATTLE_START brings Fireball at place4. A mark taken after this call sees
// neither. It returns void because ASSERT_TRUE needs that, and a failed start leaves this helper,
// not the calling test.
void toTheArea(sim::Battle& b) {
  b.deploy();
  b.cameraFinished("CAMERA_INTRO*");
  ASSERT_TRUE(b.fight());
  b.cameraFinished("BATTLE_START");
}
// The group names of the respawns from `mark` on, in order.
S respawnedGroups(const sim::Battle& b, std::size_t mark) {
  S out;
  for (const std::string& op : callsOf(b, mark, {"SpawnUnitsInternal"})) {
    // The group is the first quoted argument, the text between the first two quotes. For
    // SpawnUnitsInternal("spawn3" the quotes sit at 19 and 26, so six characters are taken from
    // position 20.
    const std::size_t q = op.find('"');
    out.push_back(op.substr(q + 1, op.find('"', q + 1) - q - 1));
  }
  return out;
}

// Times are measured from t0, the moment the attacker steps in. The clock of 45 is set at 7, so
// the loss is due at 7 + 45 = 52.
TEST(TUL_7808, TheFirstAttackerAtTheAreaStartsTheFightSevenSecondsLaterUnderA45SecondClock) {
  sim::Battle b("TUL_7808", dropField());
  b.deploy();
  EXPECT_THAT(ops(b), ElementsAreArray(S{"SetWinnable(false)", "AddTargetCircleWithArrow(\"trigger1\")"}));
  b.cameraFinished("CAMERA_INTRO*");
  EXPECT_THAT(callsOf(b, 0, {"ShowDialogDismiss", "DropSpell"}),
              ElementsAreArray(S{dismiss("TXT_SP3_1B"), drop("Lightning", "place2")}));
  ASSERT_TRUE(b.fight());
  EXPECT_THAT(callsOf(b, 0, {"SetVictoryBarEnabled"}), ElementsAreArray(S{"SetVictoryBarEnabled(false)"}));
  std::size_t mark = b.mark();
  b.cameraFinished("BATTLE_START");
  EXPECT_THAT(callsOf(b, mark, {"DropSpell"}), ElementsAreArray(S{drop("Fireball", "place4")}));
  b.enter("trigger1", b.host().placeUnit("Scout", "scouts", 1, false, ""));  // an enemy starts nothing
  EXPECT_THAT(callsOf(b, mark, {"ShowDialogDismiss"}), IsEmpty());
  mark = b.mark();
  const double t0 = b.now();
  b.enter("trigger1", attacker(b));
  // The same attacker enters twice; the exact list below holds each call at second 7 once, so a
  // kickoff that ran again would fail it.
  b.enter("trigger1", b.attackers().back());
  b.advance(8);
  // Only a superset is asked for, since the unfiltered trace of these eight seconds also holds the
  // calls made at second 7, which the next check pins exactly and in order.
  EXPECT_THAT(timedOps(b, mark, t0),
              ::testing::IsSupersetOf(S{"0 " + dismiss("TXT_SP3_3"), "0 ClearTargetCircles()",
                                        "0 ShowUIGuideArrow(\"StandGuardBtn\")"}));
  EXPECT_THAT(
      timedOps(b, mark, t0,
               {"SetBattleTimeoutTime", "SetVictoryBarEnabled", "SetVictoryBarType", "AddVictoryBarMarker",
                "ShowDialog", "HideUIGuideArrow"}),
      ElementsAreArray(S{
          "7 SetBattleTimeoutTime(45, 0)", "7 SetVictoryBarEnabled(false)", "7 SetVictoryBarType(\"WAVES\")",
          "7 AddVictoryBarMarker(0.25)", "7 AddVictoryBarMarker(0.5)", "7 AddVictoryBarMarker(0.75)",
          "7 AddVictoryBarMarker(1)", "7 " + line("TXT_SP3_4"), "7 HideUIGuideArrow(\"StandGuardBtn\")"}));
  // The order of the groups is shuffled, so they are compared as a set; the size check after it
  // rules out a group drawn twice.
  const S first = respawnedGroups(b, mark);
  EXPECT_EQ(std::set<std::string>(first.begin(), first.end()),
            (std::set<std::string>{"spawn1", "spawn2", "spawn3", "spawn4"}));
  EXPECT_EQ(first.size(), 4u);
  // Which group comes first is not known in advance, so the expected call takes its name from the
  // trace and pins only the form of the respawn and its level of -1.
  EXPECT_EQ(callsOf(b, mark, {"SpawnUnitsInternal"})[0], respawn(first[0], -1));
  b.run();
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->reason, "Lose");
  EXPECT_EQ(b.now() - t0, 52);
}

TEST(TUL_7808, EnemyDeathsThreeSixAndNineDrawThreeGroupsEachAndTheNinthMakesItWinnable) {
  sim::Battle b("TUL_7808", dropField());
  toTheArea(b);
  b.enter("trigger1", attacker(b));
  const std::size_t mark = b.mark();
  // Eight seconds carry the battle past the kickoff at 7, so the first four groups stand on the
  // field before any death is counted.
  b.advance(8);
  b.kill(b.attackers().back());  // player deaths do not count
  for (int death = 1; death <= 9; ++death) killOne(b, "spawn*");
  const S drawn = respawnedGroups(b, mark);
  // 4 from the kickoff plus 3 at each of deaths 3, 6 and 9 makes 13. This must be a fatal check,
  // because the loop below steps iterators up to the twelfth element without looking at the size.
  ASSERT_EQ(drawn.size(), 13u);
  // Every cycle of four hands each group out once: kickoff's four, then deaths 3 and 6 take the next
  // cycle and the first two of the one after, death 9 its last two and one more.
  for (std::size_t cycle = 0; cycle + 4 <= 12; cycle += 4)
    EXPECT_EQ(std::set<std::string>(drawn.begin() + cycle, drawn.begin() + cycle + 4).size(), 4u) << cycle;
  EXPECT_EQ(count(callsOf(b, mark, {"ShowDialog"}), line("This is the last of their army")), 1);
  EXPECT_THAT(callsOf(b, mark, {"SetWinnable"}), ElementsAreArray(S{"SetWinnable(true)"}));
  while (!b.defenders().empty()) b.kill(b.defenders().front());
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Victory);
}

// With two pick-ups laid beforehand, seven remain, and the delay grows by 2 with each one laid.
// The casts fall at 0, 1.5, 5, 10.5, 18, 27.5, 39 and 52.5, so the third, cast at 5 with a delay
// of 5, lays its pick-up at 10.
TEST(TUL_7808, CastsLayTheSequenceAtGrowingDelaysAndNothingAfterTheNinthPickUp) {
  sim::Battle b("TUL_7808", dropField());
  toTheArea(b);
  const std::size_t mark = b.mark();
  const double t0 = b.now();
  // Each Fireball cast once the pick-up before it has been laid.
  for (int delay : {1, 3, 5, 7, 9, 11, 13, 15}) {
    b.cast("Fireball", 2);
    // The extra half second lets the pick-up land before the next cast; otherwise that cast would
    // still take the shorter delay, as the next test shows.
    b.advance(delay + 0.5);
  }
  // The eighth cast, at 52.5 with a delay of 15, would lay something at 67.5. The clock has
  // reached 68 by now, so its absence from the list is a real result.
  EXPECT_THAT(timedOps(b, mark, t0, {"DropSpell"}),
              ElementsAreArray(S{"1 " + drop("PoisonCloud", "place1"), "4.5 " + drop("Fireball", "place3"),
                                 "10 " + drop("Fireball", "place2"), "17.5 " + drop("Lightning", "place4"),
                                 "27 " + drop("Fireball", "place1"), "38.5 " + drop("PoisonCloud", "place3"),
                                 "52 " + drop("Fireball", "place2")}));
  EXPECT_FALSE(b.outcome().has_value());
}

// The delay follows the pick-ups already laid, not the casts made. The second cast comes at 0.5,
// before the first has landed, and so also waits 1 second and lands at 1.5; the place in the
// sequence still moves on.
TEST(TUL_7808, TwoQuickCastsBothTakeTheFirstDelayAndLayThePickUpsInTurn) {
  sim::Battle b("TUL_7808", dropField());
  toTheArea(b);
  const std::size_t mark = b.mark();
  const double t0 = b.now();
  b.cast("Fireball", 2);
  b.advance(0.5);
  b.cast("Fireball", 2);
  b.advance(2);
  EXPECT_THAT(timedOps(b, mark, t0, {"DropSpell"}),
              ElementsAreArray(S{"1 " + drop("PoisonCloud", "place1"), "1.5 " + drop("Fireball", "place3")}));
}

class TUL_7808FatalSpells : public ::testing::TestWithParam<const char*> {};

// No time is advanced between the cast and the check, so the loss has to come from the cast
// itself. Both spells also appear among the pick-ups, whereas Fireball can be cast without losing.
TEST_P(TUL_7808FatalSpells, CastingOneLosesAtOnce) {
  sim::Battle b("TUL_7808", dropField());
  b.deploy();
  b.cameraFinished("CAMERA_INTRO*");
  ASSERT_TRUE(b.fight());
  b.cast(GetParam(), 2);
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->reason, "Lose");
}
INSTANTIATE_TEST_SUITE_P(Spells, TUL_7808FatalSpells, ::testing::Values("Lightning", "PoisonCloud"),
                         [](const auto& info) { return std::string(info.param); });

// ---- T_1 -------------------------------------------------------------------------------------------

TEST(T_1, TwoLinesAFixedCameraThatEveryCameraEndResetsAndButtonsLockedForGood) {
  sim::BattleOptions o = onMap({group({.name = "enemies[START]", .units = 2})});
  sim::Battle b("T_1", o);
  b.deploy();
  // The same text is expected after deploy and after each camera end, whatever its name, so
  // SOMETHING_ELSE below yields this call alone while BATTLE_START puts its line before it.
  const std::string cam = "SetPanningCamera(-0.6, -108.2, 45.2, -0.68, -0.24)";
  EXPECT_THAT(ops(b), ElementsAreArray(S{"SetMultipleUnitSelectionButtonEnabled(false)",
                                         "SetAutoOrdersButtonEnabled(false)", line("TXT_T1_1"), cam}));
  std::size_t mark = b.mark();
  b.cameraFinished("CAMERA_INTRO*");
  EXPECT_THAT(ops(b, mark), ElementsAreArray(S{cam}));
  ASSERT_TRUE(b.fight());
  mark = b.mark();
  b.cameraFinished("BATTLE_START");
  b.cameraFinished("SOMETHING_ELSE");
  EXPECT_THAT(ops(b, mark), ElementsAreArray(S{line("TXT_T1_2"), cam, cam}));
  EXPECT_THAT(callsOf(b, 0, {"SetBattleTimeoutTime"}), ElementsAreArray(S{"SetBattleTimeoutTime(240)"}));
  b.run();
  // Read from the start of the trace after the battle has run out, so a call that unlocked either
  // button at any point would appear as a third entry.
  EXPECT_THAT(callsOf(b, 0, {"SetMultipleUnitSelectionButtonEnabled", "SetAutoOrdersButtonEnabled"}),
              ElementsAreArray(
                  S{"SetMultipleUnitSelectionButtonEnabled(false)", "SetAutoOrdersButtonEnabled(false)"}));
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->reason, "battle clock");
}

// ---- T_1ALT ----------------------------------------------------------------------------------------

sim::BattleOptions waypointField() {
  // Groups without a unit count bring three units, so the deaths available are 6 from Enemy1 and 3
  // from each other group, which the twelve-death goal relies on.
  sim::BattleOptions o = onMap({group({.name = "Enemy1", .units = 6}), group({.name = "wave1"}),
                                group({.name = "enemy2"}), group({.name = "wave2"})});
  // Must stay above the 330 second clock this level sets for itself.
  o.end = 600;
  return o;
}
TEST(T_1ALT, TheGoalIsFramedInDeployAndTheButtonsComeBackWithTheCamera) {
  sim::Battle b("T_1ALT", waypointField());
  b.deploy();
  // The camera returns and the fight button comes back at 7.5, so each test of this level waits 8
  // seconds before it calls fight().
  b.advance(8);
  const S timed = timedOps(b, 0, 0);
  EXPECT_THAT(timed,
              ContainsInOrder(S{"0 " + spawn("Enemy1", 1), "0 SetMultipleUnitSelectionButtonEnabled(false)",
                                "0 SetStandGuardButtonEnabled(false)", "0 AddTargetCircle(\"waypoint_1c\")",
                                "4.5 FrameCamera(\"waypoint_1c\")", "7.5 ReturnCamera()",
                                "7.5 SetMultipleUnitSelectionButtonEnabled(true)",
                                "7.5 SetAutoOrdersButtonEnabled(true)", "7.5 SetFightButtonEnabled(true)",
                                "7.5 SetStandGuardButtonEnabled(true)"}));
  ASSERT_TRUE(b.fight());
  EXPECT_THAT(ops(b),
              ContainsInOrder(S{"SetAlliedPlayers(0, 2)", "SetEnemyPlayers(1, 2)", "SetWinnable(false)",
                                "SetVictoryBarEnabled(false)", "SetBattleTimeoutTime(330, 0)"}));
}

TEST(T_1ALT, TheTrapsBringTheirWavesAfterTheirDelaysAndOnlyTheMiddleOneIsWarned) {
  sim::Battle b("T_1ALT", waypointField());
  b.deploy();
  b.advance(8);
  ASSERT_TRUE(b.fight());
  std::size_t mark = b.mark();
  double t0 = b.now();
  b.enter("start_zone", b.units("Enemy1").front());  // an enemy springs nothing
  b.enter("start_zone", attacker(b));
  // A second entry by the same attacker; the exact list below has each spawn once, so a trap that
  // sprang again would fail it.
  b.enter("start_zone", b.attackers().back());
  b.enter("spawn_wave1", attacker(b));
  b.enter("spawn_wave2", attacker(b));
  b.advance(10);
  EXPECT_THAT(
      timedOps(b, mark, t0, {"SpawnUnitsInternal", "PlayVFX", "ShowDialog", "HideDialog"}),
      ElementsAreArray(S{"2 " + warning("wave1FX1"), "2 " + warning("wave1FX2"), "2 " + warning("wave1FX3"),
                         "3 " + line("TXT_CAMPAIGN8D_2_4"), "3 " + spawn("wave2", 1),
                         "3 " + spawn("enemy2", 1), "5 " + line("TXT_CAMPAIGN8D_2_3"),
                         "5 " + spawn("wave1", 1), "8 HideDialog()", "8 HideDialog()"}));
}

// The traps entered here, start_zone and spawn_wave2, are enough to bring wave1 and wave2;
// spawn_wave1 is left alone, so enemy2 plays no part in the count.
TEST(T_1ALT, TheGoalOpensAtTheTwelfthDeathAndAnAttackerStandingInItWinsThreeSecondsLater) {
  sim::Battle b("T_1ALT", waypointField());
  b.deploy();
  b.advance(8);
  ASSERT_TRUE(b.fight());
  b.enter("start_zone", attacker(b));
  b.enter("spawn_wave2", attacker(b));
  b.advance(10);
  b.enter("waypoint_1c", b.attackers().back());  // too early: ignored, but still standing there
  killN(b, "Enemy1", 6);
  killN(b, "wave1", 3);
  killN(b, "wave2", 2);
  // Deaths stand at 6 + 3 + 2 = 11. Five seconds is longer than the three second delay of the win,
  // so an opening one death early would show.
  b.advance(5);
  EXPECT_FALSE(b.outcome().has_value());
  const std::size_t mark = b.mark();
  killOne(b, "wave2");  // the twelfth
  const double t12 = b.now();
  // 2.9 and then 0.1 bracket the delay: no result just before 3 seconds, the win at 3. The
  // attacker does not enter again, so the level has to notice who is already standing there.
  b.advance(2.9);
  EXPECT_FALSE(b.outcome().has_value());
  b.advance(0.1);
  EXPECT_THAT(timedOps(b, mark, t12, {"ClearTargetCircles", "Win"}),
              ElementsAreArray(S{"3 ClearTargetCircles()", "3 Win()"}));
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->reason, "Win");
}

// Names compare letter for letter: the preview asks for Enemy2, while the battle spawns enemy2.
// Keep the two spellings apart when editing either list.
TEST(T_1ALT, ThePreviewNamesGroupsTheBattleNeverBrings) {
  S shown;
  for (const sim::SpawnRequest& r : sim::preview("T_1ALT", waypointField().host))
    shown.push_back(r.spawnId + " " + num(r.level));
  EXPECT_THAT(shown, ElementsAreArray(S{"Enemy1 1", "Enemy2 1", "Enemy3 1", "wave1 1", "wave2 1"}));
}

// ---- T_2 -------------------------------------------------------------------------------------------

struct RankRow {
  int castle;
  double army1;
};
class T_2CastleTable : public ::testing::TestWithParam<RankRow> {};

TEST_P(T_2CastleTable, GivesTheOneGroupItsLevel) {
  sim::BattleOptions o = onMap({group({.name = "start1"})});
  // Set before the battle is built from these options, since the level reads it when it picks the
  // group's level in deploy.
  o.host.castleLevel = GetParam().castle;
  sim::Battle b("T_2", o);
  b.deploy();
  EXPECT_THAT(callsOf(b, 0, {"SpawnUnitsInternal"}), ElementsAreArray(S{spawn("start1", GetParam().army1)}));
}
// Castle 5 and castle 25 both give 4, so the rows cover the two steps, 1 to 3 and 3 to 4, and the
// flat part above them.
INSTANTIATE_TEST_SUITE_P(Castle, T_2CastleTable,
                         ::testing::Values(RankRow{3, 1}, RankRow{4, 3}, RankRow{5, 4}, RankRow{25, 4}),
                         [](const auto& info) { return "Castle" + std::to_string(info.param.castle); });

TEST(T_2, TheIntroLineTheClockAndASurpriseThatBringsNothingNew) {
  sim::Battle b("T_2", onMap({group({.name = "start1"})}));
  b.deploy();
  b.cameraFinished("CAMERA_INTRO*");
  EXPECT_THAT(callsOf(b, 0, {"ShowDialog"}), ElementsAreArray(S{line("TXT_T2_1")}));
  ASSERT_TRUE(b.fight());
  const std::size_t mark = b.mark();
  const double t0 = b.now();
  b.advance(11);
  EXPECT_THAT(callsOf(b, 0, {"SetBattleTimeoutTime"}), ElementsAreArray(S{"SetBattleTimeoutTime(180)"}));
  EXPECT_THAT(timedOps(b, mark, t0, {"SpawnUnitsInternal"}), ElementsAreArray(S{"10 " + spawn("start1", 4)}));
  // The request at second 10 names a group that is already out, so it is traced but adds no units:
  // still three, not six.
  EXPECT_EQ(b.units("start1").size(), 3u);
}

}  // namespace
}  // namespace bs::testing::prototypes
