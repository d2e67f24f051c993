// The kill-gated wave prototypes: the defence waves' counts and bars, the staged arrival of NewWaves
// with its won and lost ends, and Grindable1 playing the hold-the-centre battle call for call.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/one_off_battles.hpp"
#include "tests/support/trace_select.hpp"

namespace bs::testing::prototypes {
namespace {

using one_off::onMap;
using one_off::ops;
using one_off::timedOps;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using S = std::vector<std::string>;

// ---- the defence waves ------------------------------------------------------------------------------

struct DefenceCase {
  // The level's name is also the suffix of the generated test name and what PrintTo prints, so it
  // may hold only letters, digits and underscores.
  const char* level;
  // Enemy deaths at which "spawn1", "spawn2" and "spawn3" are due. They must rise from first to
  // third and stay within the 14 kills the test makes, or the expected list cannot match.
  int first, second, third;
  // Divides the death counts to place the bar's markers. It is a double so that 4 / 16 gives 0.25;
  // two ints would give 0.
  double over;
};
// googletest finds this by argument-dependent lookup and names a failing case by its level;
// without it the struct would be printed as raw bytes.
void PrintTo(const DefenceCase& c, std::ostream* os) { *os << c.level; }

class DefenceWaves : public ::testing::TestWithParam<DefenceCase> {};

// Puts a single group of the given size on the map. The size decides how far the death count can
// go before the field is empty.
sim::BattleOptions skeletons(int count) { return onMap({group({.name = "[START]skel", .units = count})}); }

// Follows one level from deploy to the fourteenth enemy death, comparing whole call lists at each
// stage, so an extra call fails the test as surely as an absent one.
TEST_P(DefenceWaves, BringTheirGroupsAtTheirCountsUnderTheirBar) {
  const DefenceCase& c = GetParam();
  // Twenty skeletons outlast the 14 kills below, so the starting group can supply each of the
  // deaths by itself.
  sim::Battle b(c.level, skeletons(20));
  b.deploy();
  EXPECT_THAT(ops(b), ElementsAreArray(S{"SetWinnable(false)"}));
  // The mark is moved before each step so that the next comparison sees that step's calls alone.
  std::size_t mark = b.mark();
  b.cameraFinished("CAMERA_INTRO*");
  EXPECT_THAT(ops(b, mark), ElementsAreArray(S{line("TXT_DEFENSE_SKEL_INTRO")}));
  mark = b.mark();
  ASSERT_TRUE(b.fight());
  // The three group markers come in rising order and the end marker at 1 last. For defense_wave_1
  // they stand at 4/16 = 0.25, 8/16 = 0.5 and 11/16 = 0.6875.
  EXPECT_THAT(
      ops(b, mark),
      ElementsAreArray(S{"SetVictoryBarType(\"WAVES\")", "AddVictoryBarMarker(" + num(c.first / c.over) + ")",
                         "AddVictoryBarMarker(" + num(c.second / c.over) + ")",
                         "AddVictoryBarMarker(" + num(c.third / c.over) + ")", "AddVictoryBarMarker(1)"}));
  S got;
  // The loop runs three deaths past 11, the highest third count in the table, so a group brought a
  // second time would show up in the list.
  for (int k = 1; k <= 14; ++k) {
    mark = b.mark();
    one_off::killOne(b, "[START]skel");
    // Killed inside the second round, before its calls are read. Were the loss counted, a group
    // due at the fourth death would already come at k = 3.
    if (k == 2) b.kill(attacker(b));  // the player's losses count nothing
    // The kill's number goes in front of each call, which ties the call to its death and not
    // merely to its place in the order.
    for (const std::string& op : ops(b, mark)) got.push_back(std::to_string(k) + " " + op);
  }
  // The third count brings two calls on the same death, the group first and then
  // SetWinnable(true), so the victory rule returns when the last group has been asked for.
  EXPECT_THAT(got, ElementsAreArray(S{std::to_string(c.first) + " " + spawn("spawn1", 0),
                                      std::to_string(c.second) + " " + spawn("spawn2", 0),
                                      std::to_string(c.third) + " " + spawn("spawn3", 0),
                                      std::to_string(c.third) + " SetWinnable(true)"}));
  // A preview without any groups on its map yields no spawn requests. The trace line below shows
  // why: the level has no handler for createStartingTroops.
  sim::Trace preview;
  EXPECT_THAT(sim::preview(c.level, {}, &preview), IsEmpty());
  EXPECT_NE(preview.text().find("createStartingTroops(true) (no handler)"), std::string::npos);
}

// The first two rows share their counts and differ in the divisor alone: the third marker is 11/16
// = 0.6875 in one and 11/18, about 0.61, in the other.
INSTANTIATE_TEST_SUITE_P(Members, DefenceWaves,
                         ::testing::Values(DefenceCase{"defense_wave_1", 4, 8, 11, 16},
                                           DefenceCase{"defense_wave_4", 4, 8, 11, 18},
                                           DefenceCase{"defense_wave_militia_1", 3, 6, 9, 12},
                                           DefenceCase{"defense_wave_militia_2", 3, 7, 10, 15}),
                         [](const auto& info) { return std::string(info.param.level); });

// Killing the map's two skeletons wins nothing: the victory rule waits for the third group, which the
// eleventh death brings; once it has come, the last enemy's death wins.
TEST(DefenceWaves, OnlyTheThirdGroupGivesTheVictoryBack) {
  // Two skeletons are fewer than the four deaths that bring the first group, so killing both
  // empties the field with nothing on its way.
  sim::Battle b("defense_wave_1", skeletons(2));
  b.deploy();
  ASSERT_TRUE(b.fight());
  one_off::killN(b, "*", 2);
  // Half a minute on an empty field gives a late victory time to show itself before the outcome is
  // read.
  b.advance(30);
  EXPECT_TRUE(b.defenders().empty());
  EXPECT_FALSE(b.outcome().has_value());

  // Five skeletons carry the count past the fourth death, so the first group comes before the
  // field is empty. The later deaths, up to the eleventh, have to come from the groups that
  // arrive.
  sim::Battle won("defense_wave_1", skeletons(5));
  won.deploy();
  ASSERT_TRUE(won.fight());
  while (!won.defenders().empty() && !won.outcome()) won.kill(won.defenders().front());
  // The loop above ends on an empty field or on an outcome. This tells the two apart and guards
  // the dereference in the next line.
  ASSERT_TRUE(won.outcome().has_value());
  EXPECT_EQ(won.outcome()->kind, sim::Outcome::Kind::Victory);
  EXPECT_TRUE(won.defenders().empty());
  // The win must rest on the third group having been asked for, and just once.
  EXPECT_EQ(count(ops(won), spawn("spawn3", 0)), 1);
}

// ---- NewWaves ---------------------------------------------------------------------------------------

sim::BattleOptions newWavesMap() {
  // Ten and four make 14 enemies, one more than the thirteen deaths that win, so a victory by
  // count leaves one standing.
  sim::BattleOptions o =
      onMap({group({.name = "Enemy", .units = 10}), group({.name = "Enemy1", .units = 4})});
  return o;
}

// Runs the deploy to just past its last step and compares the selected calls with a timeline built
// from the level's intervals.
TEST(NewWaves, StagesItsArrivalAndOpensTheHudThirteenAndAHalfSecondsIntoTheDeploy) {
  sim::Battle b("NewWaves", newWavesMap());
  b.deploy();
  // 13.4 and 13.6 s stand on either side of 13.5 s, when the controls come back. The refused Fight
  // here leaves the deploy running, and the rest of the test relies on that.
  b.runUntil(13.4);
  EXPECT_FALSE(b.fight());
  b.runUntil(13.6);
  // The comparison is exact for these calls and blind to others; a call name left out of this list
  // could change without failing the test.
  std::vector<std::string> only = {"SetWinnable",
                                   "SetMultipleUnitSelectionButtonEnabled",
                                   "SetStandGuardButtonEnabled",
                                   "SetAutoOrdersButtonEnabled",
                                   "SetFightButtonEnabled",
                                   "EnableSelectionChange",
                                   "EnableCameraControl",
                                   "SpawnUnitsInternal",
                                   "FrameCamera",
                                   "HideDialog",
                                   "PlayVFX",
                                   "ReturnCamera"};
  // Times count from the start of the deploy, since both the mark and the time origin passed to
  // timedOps are 0.
  S expected = {"0 SetWinnable(false)",
                "0 SetMultipleUnitSelectionButtonEnabled(false)",
                "0 SetStandGuardButtonEnabled(false)",
                "0 SetAutoOrdersButtonEnabled(false)",
                "0 SetFightButtonEnabled(false)",
                "0 " + spawn("Enemy", 4),
                "0 " + spawn("Enemy1", 4),
                "0 " + spawn("titan", 9),
                "4.5 FrameCamera(\"cam\")",
                "7.5 HideDialog()"};
  // Warnings from 8 s, half a second apart; each group a second after its own warning. All warnings
  // were set at 7.5 s, before any group's timer, so at a shared moment the warning comes first.
  std::vector<std::pair<double, std::string>> arrivals;
  // k = 1 gives 8 s and k = 8 gives 11.5 s.
  for (int k = 1; k <= 8; ++k)
    arrivals.push_back(
        {7.5 + 0.5 * k, "PlayVFX(\"PA_SpawnReinforcement\", \"mil" + std::to_string(k) + "\")"});
  // The groups run from 9 s to 12.5 s and so overlap the warnings: at 9 s the third warning and
  // the first group fall together.
  for (int k = 1; k <= 8; ++k) arrivals.push_back({8.5 + 0.5 * k, spawn("Militia" + std::to_string(k), 4)});
  // The sort has to be stable: warnings were pushed first and so stay ahead of groups at equal
  // times. Half seconds are exact in a double, so 7.5 + 1.5 and 8.5 + 0.5 really compare equal.
  std::stable_sort(arrivals.begin(), arrivals.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [t, op] : arrivals) expected.push_back(num(t) + " " + op);
  // The controls return one second after the eighth group's 12.5 s.
  for (const char* op : {"ReturnCamera()", "SetAutoOrdersButtonEnabled(true)", "SetFightButtonEnabled(true)",
                         "SetMultipleUnitSelectionButtonEnabled(true)", "EnableSelectionChange(true)"})
    expected.push_back(std::string("13.5 ") + op);
  EXPECT_THAT(timedOps(b, 0, 0, only), ElementsAreArray(expected));
  EXPECT_TRUE(b.fight());
}

// The intro camera without its asterisk locks the Fight button, the selection and the camera; when it
// ends after the controls came back, nothing opens the Fight button again.
TEST(NewWaves, TheIntroCameraLocksAgainAndALateEndKeepsFightLocked) {
  sim::Battle b("NewWaves", newWavesMap());
  b.deploy();
  // Five seconds is well before the controls return at 13.5 s, so this first end of the camera
  // falls inside the staged arrival.
  b.runUntil(5);
  std::size_t mark = b.mark();
  b.cameraFinished("CAMERA_INTRO*");
  EXPECT_THAT(ops(b, mark), IsEmpty());
  b.cameraFinished("CAMERA_INTRO");
  // The mark was not moved after the name with the asterisk, so this list also confirms that the
  // earlier end added nothing.
  EXPECT_THAT(ops(b, mark), ElementsAreArray(S{"EnableCameraControl(false)", "EnableSelectionChange(false)",
                                               "SetFightButtonEnabled(false)"}));
  // Past 13.5 s the controls have already been given back once, so a lock set from here on has no
  // later step to undo it.
  b.runUntil(14);
  mark = b.mark();
  b.cameraFinished("CAMERA_INTRO");
  // The long wait shows that no timer is still pending that would open Fight or the camera again.
  b.runUntil(60);
  EXPECT_FALSE(b.fight());
  EXPECT_EQ(count(ops(b, mark), "EnableCameraControl(true)"), 0);
}

TEST(NewWaves, TheThirteenthEnemyDeathWinsAtOnceAndThreeHundredSecondsLose) {
  sim::Battle b("NewWaves", newWavesMap());
  b.deploy();
  // Fight is refused before 13.5 s, so both battles of this test wait until 14 s.
  b.runUntil(14);
  ASSERT_TRUE(b.fight());
  // The pattern covers "Enemy" and "Enemy1", which together hold the 14 units; the ten of "Enemy"
  // would not be enough.
  one_off::killN(b, "Enemy*", 12);
  EXPECT_FALSE(b.outcome().has_value());
  std::size_t mark = b.mark();
  one_off::killOne(b, "Enemy*");
  EXPECT_THAT(ops(b, mark), ElementsAreArray(S{"Win()"}));
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Victory);
  // The fourteenth enemy still stands, so the win came from the count of deaths and not from an
  // empty field.
  EXPECT_FALSE(b.defenders().empty());

  sim::Battle lost("NewWaves", newWavesMap());
  lost.deploy();
  lost.runUntil(14);
  // Taken before Fight, because the battle clock is set at the moment the battle starts.
  mark = lost.mark();
  ASSERT_TRUE(lost.fight());
  // The deploy has used up 14 s, so times are read from here; otherwise the loss would appear at
  // 314 instead of 300.
  const double t0 = lost.now();
  // Twelve deaths are one short of the win, which leaves the clock to decide the battle.
  one_off::killN(lost, "Enemy*", 12);
  lost.advance(301);
  EXPECT_THAT(timedOps(lost, mark, t0, {"SetBattleTimeoutTime", "Lose"}),
              ElementsAreArray(S{"0 SetBattleTimeoutTime(300, 0)", "300 Lose()"}));
  ASSERT_TRUE(lost.outcome().has_value());
  EXPECT_EQ(lost.outcome()->kind, sim::Outcome::Kind::Defeat);
}

// The preview gives all groups at once, the eight militia groups included, though in the battle
// these wait on timers. The figure after the @ is the level.
TEST(NewWaves, ThePreviewShowsAllElevenGroups) {
  EXPECT_THAT(previewSpawnCalls("NewWaves"),
              ElementsAreArray(S{"Enemy@4", "Enemy1@4", "titan@9", "Militia1@4", "Militia2@4", "Militia3@4",
                                 "Militia4@4", "Militia5@4", "Militia6@4", "Militia7@4", "Militia8@4"}));
}

// ---- Grindable1 -------------------------------------------------------------------------------------

// One battle, played the same way on both maps: the intro, Fight, kills through the last wave with a
// player loss among them, and enemies reaching the centre.
S holdTheCentre(const char* level) {
  // Both maps get the same groups and the same castle level, so any difference between the two
  // results comes from the levels' scripts.
  sim::BattleOptions o =
      onMap({group({.name = "rand1"}), group({.name = "rand2"}), group({.name = "rand3"})});
  o.host.castleLevel = 13;
  sim::Battle b(level, o);
  b.deploy();
  b.cameraFinished("CAMERA_INTRO*");
  // An empty result marks a refused Fight. Two empty lists would compare equal, but the test also
  // looks for named calls in the SP_21 list, so a refusal on both maps still fails.
  if (!b.fight()) return {};
  for (int k = 1; k <= 7; ++k) {
    one_off::killOne(b, "rand*");
    // The player's loss falls in the middle of the enemy kills, so a level that counted it would
    // bring its waves at other moments.
    if (k == 4) b.kill(attacker(b));
  }
  // One of the player's own units enters first, then an enemy at the same instant, and a second
  // enemy a second later. The loss comes at 3 s, so the later entry does not put it off.
  b.enter("protect", attacker(b));
  b.enter("protect", b.units("rand*").front());
  b.advance(1);
  b.enter("protect", b.units("rand*").back());
  b.advance(5);
  S out = timedOps(b, 0, 0);
  // The reason is added to the calls so that two battles with the same calls but different ends do
  // not pass as equal. The fallback text avoids reading an empty outcome.
  out.push_back(b.outcome() ? b.outcome()->reason : "no outcome");
  return out;
}

TEST(Grindable1, PlaysTheHoldTheCentreBattleCallForCall) {
  // SP_21 serves as the reference: the first check compares Grindable1 with it in full, and the
  // second makes sure that the reference itself reached the last wave and the loss.
  const S centre = holdTheCentre("SP_21");
  EXPECT_THAT(holdTheCentre("Grindable1"), ElementsAreArray(centre));
  EXPECT_THAT(centre, ContainsInOrder(S{"0 " + respawn("rand3", 11), "0 SetWinnable(true)",
                                        "0 " + line("TXT_SP21_2"), "3 Lose()", "Lose"}));
  EXPECT_THAT(previewSpawnCalls("Grindable1"), IsEmpty());
}

}  // namespace
}  // namespace bs::testing::prototypes
