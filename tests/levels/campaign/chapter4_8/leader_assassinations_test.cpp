// The chapter 4-8 assassinations. The fleeing-leader form across its rows: the deploy and level-start
// steps, what each defender kill count does, and the win by the target group's death half a second
// later; then each member's own road, and campaign4f_3's archers under the storm.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "tests/support/call_readers.hpp"

namespace bs {
namespace {

using ::bs::testing::ContainsInOrder;
using testing::group;
using testing::calls::actions;
using testing::calls::Lines;
using testing::calls::timesOf;
using testing::calls::with;

// Plays level scripts on a simulated battle and compares the host calls they log with expected
// text, call by call. Most tests deploy, start the fight, take a mark in the log, cause something
// (a kill, an area entry, a clock advance) and read what was logged since the mark. The builders
// and constants here produce that text, with "@" standing for a unit handle that is filled in once
// the unit exists. One table drives the shared leader form, and single tests cover timings and
// kill orders the table cannot show. The campaign4f_3 tests strip the randomly placed storm casts
// before exact comparisons.
std::string spawn(const char* g, int level) {
  return "SpawnUnitsInternal(\"" + std::string(g) + "\", false, " + std::to_string(level) + ", 0, true)";
}
const std::string kClock = "SetBattleTimeoutTime(240, 0)";
const std::string kSuspend = "SetWinnable(false)";
const std::string kBar = R"(SetVictoryBarType("ASSASSINATION"))";
const Lines kDeployMark = {"IntroCamFrameUnit(@)", "AddAssassinationTarget(@)"};
// The move order must stay first, because campaign8b_3's start row takes element [0] alone and
// writes out the other two lines itself. The hold parameter is only the name of the middle call:
// sendAndHold("point2") gives the move to "point2", SetUnitStandGuard(@, true), then awareness
// switched off.
Lines sendAndHold(const char* point, const char* hold = "SetUnitStandGuard") {
  return {"GiveNamedUnitMoveOrder(\"Leader\", \"" + std::string(point) + "\")",
          std::string(hold) + "(@, true)", R"(SetCanGrowAwareness("Leader", false))"};
}

struct LeaderCase {
  const char* level;
  const char* winGroup;  // its one unit is also the marked target
  Lines deploy;          // before the deploy marking, which ends onDeployStart
  Lines start;           // onLevelStart, "@" for the recreated target
  // Keyed by the running number of kills. A count with no entry is still checked: that kill must
  // log nothing at all.
  std::map<int, Lines> kills;
  // "group@level" in the order the preview lists them, which need not be spawn order: campaign7b_6
  // deploys "Enemy" first but previews "Leader" first. A group brought by a kill may be listed
  // ("start2") or not (campaign8c_4's "start1").
  Lines preview;
};

const LeaderCase kLeaders[] = {
    {"campaign8c_4",
     "Leader",
     {spawn("Leader", 28), spawn("start", 19)},
     {kClock, kSuspend, kBar, "AddAssassinationTarget(@)"},
     {{2, sendAndHold("point2")}, {3, {spawn("start1", 19)}}, {9, sendAndHold("point3")}},
     {"Leader@28", "start@19"}},
    {"campaign6g_6",
     "startTitan",
     {spawn("startTitan", 19), spawn("start", 9)},
     {kClock, kSuspend, kBar, "AddAssassinationTarget(@)"},
     {{5, {R"(SpawnUnitsInternal("start2", true, 9, -1, true))"}}},
     {"startTitan@19", "start@9", "start2@9"}},
    {"campaign7b_6",
     "Leader",
     {spawn("Enemy", 16), spawn("Leader", 21)},
     {kClock, kSuspend, kBar, "AddAssassinationTarget(@)"},
     {},
     {"Leader@21", "Enemy@16"}},
    {"campaign8a_2",
     "Leader",
     {spawn("Leader", 26), spawn("Enemy", 18), spawn("Enemy1", 18)},
     {kClock, kSuspend, R"(ShowDialog("talkingheads/full/guard", "TXT_POPDES_CAMPAIGN8A_2"))", kBar,
      "AddAssassinationTarget(@)"},
     {},
     {"Leader@26", "Enemy@18", "Enemy1@18"}},
    {"campaign8b_3",
     "Leader",
     {R"(ShowDialog("talkingheads/full/guard", "TXT_CAMPAIGN8B_3_1"))", spawn("Enemy", 18),
      spawn("Enemy1", 18), spawn("Leader", 28)},
     {kClock, kSuspend, kBar, "AddAssassinationTarget(@)", sendAndHold("point1", "SetUnitStandGround")[0],
      "SetUnitStandGround(@, true)", R"(SetCanGrowAwareness("Leader", false))"},
     {{2, sendAndHold("point2", "SetUnitStandGround")}, {3, sendAndHold("point3", "SetUnitStandGround")}},
     {"Leader@28", "Enemy@18", "Enemy1@18"}},
};

// The target group as one unit (the hero's type for campaign6g_6); every other group nine units.
sim::BattleOptions leaderMap() {
  sim::BattleOptions o;
  // The main test kills nine units besides the target. campaign7b_6 has only its "Enemy" group to
  // supply them, so fewer than nine here would leave others() empty before the loop ends.
  o.host.madeUpGroupUnits = 9;
  // One unit each, so at(0) is the whole target group and a single kill empties it. The titan gets
  // a hero's type because campaign6g_6 finds the unit to mark by type, not by group.
  o.host.groups = {group({.name = "Leader", .units = 1}),
                   group({.name = "startTitan", .units = 1, .type = "HeroVerE_Titan", .titan = true})};
  return o;
}

// Built afresh on each call, because kills can bring new groups onto the field. The result is
// empty once only the target group is left, and at(0) on it would then throw.
std::vector<UnitHandle> others(sim::Battle& b, const char* winGroup) {
  std::vector<UnitHandle> out;
  for (UnitHandle u : b.defenders())
    if (b.host().unit(u)->spawnId != winGroup) out.push_back(u);
  return out;
}

class LeaderAssassinations : public ::testing::TestWithParam<LeaderCase> {};

// Checks deploy, level start and each of nine kills as separate slices of the log, then the win.
// Every slice is compared whole, so an extra call fails as surely as a missing one.
TEST_P(LeaderAssassinations, StepsByKillCountAndTheTargetsDeathWins) {
  const LeaderCase& c = GetParam();
  sim::Battle b(c.level, leaderMap());
  b.deploy();
  Lines deploy = c.deploy;
  for (const std::string& l : with(kDeployMark, b.units(c.winGroup).at(0))) deploy.push_back(l);
  EXPECT_EQ(actions(b), deploy);

  std::size_t mark = b.mark();
  ASSERT_TRUE(b.fight());  // no HUD lock
  // Read again after the fight starts: the unit is recreated then, so the handle used for the
  // deploy marking no longer fits the "@" lines.
  const UnitHandle target = b.units(c.winGroup).at(0);
  EXPECT_EQ(actions(b, mark), with(c.start, target));

  // No battle time passes in this loop, so only immediate effects show. For campaign8c_4, kill 2
  // sends the leader to "point2", kill 3 spawns "start1", kills 4 to 8 log nothing and kill 9
  // sends it to "point3". Delayed effects, such as campaign8b_3's win three seconds after the
  // ninth kill, have tests of their own.
  for (int count = 1; count <= 9; ++count) {
    SCOPED_TRACE(count);
    mark = b.mark();
    b.kill(others(b, c.winGroup).at(0));
    const auto step = c.kills.find(count);
    EXPECT_EQ(actions(b, mark), step == c.kills.end() ? Lines{} : with(step->second, target));
  }
  EXPECT_FALSE(b.outcome());

  b.kill(target);
  // 0.4 s and then 0.1 s bracket the half-second delay. It also ends well before campaign8b_3's
  // three-second win from the ninth kill, so the win seen here comes from the target's death.
  b.advance(0.4);
  EXPECT_FALSE(b.outcome());
  b.advance(0.1);
  ASSERT_TRUE(b.outcome());
  EXPECT_EQ(b.outcome()->reason, "Win");

  EXPECT_EQ(testing::previewOf(c.level, leaderMap().host), c.preview);
}

INSTANTIATE_TEST_SUITE_P(Chapters6To8, LeaderAssassinations, ::testing::ValuesIn(kLeaders),
                         [](const auto& info) { return std::string(info.param.level); });

TEST(LeaderAssassinations, WithTheTargetAliveNothingButTheHostsClockEndsTheBattle) {
  // campaign8b_3 is left out because there the ninth kill wins even with the leader alive.
  for (const char* level : {"campaign8c_4", "campaign6g_6", "campaign7b_6", "campaign8a_2"}) {
    SCOPED_TRACE(level);
    const char* winGroup = std::string(level) == "campaign6g_6" ? "startTitan" : "Leader";
    sim::Battle b(level, leaderMap());
    b.deploy();
    ASSERT_TRUE(b.fight());
    for (auto rest = others(b, winGroup); !rest.empty(); rest = others(b, winGroup)) b.kill(rest.front());
    b.advance(10);
    EXPECT_FALSE(b.outcome());
    // runUntil takes a time on the battle's own clock. The fight began at 0, so the 240 s limit
    // has just passed; the earlier check at 10 s shows that clearing the others decided nothing.
    b.runUntil(240 + 0.5);
    ASSERT_TRUE(b.outcome());
    EXPECT_EQ(b.outcome()->reason, "battle clock");
  }
}

TEST(Campaign8c_4, TheLeadersAwarenessReturnsFiveSecondsAfterTheNinthKill) {
  sim::Battle b("campaign8c_4", leaderMap());
  b.deploy();
  ASSERT_TRUE(b.fight());
  // Kills fall at 1, 2, ... 9 s, so the return is due at 14 s. Expecting exactly one time also
  // shows that the hold ordered at the second kill is not lifted by a timer of its own.
  for (int i = 0; i < 9; ++i) {
    b.advance(1);
    b.kill(others(b, "Leader").at(0));
  }
  const double ninth = b.now();
  b.advance(10);
  EXPECT_EQ(timesOf(b, R"(SetCanGrowAwareness("Leader", true))"), std::vector<double>{ninth + 5});
}

TEST(Campaign8c_4, TheLeaderDyingAsTheThirdKillStillBringsStart1AndWins) {
  sim::Battle b("campaign8c_4", leaderMap());
  b.deploy();
  ASSERT_TRUE(b.fight());
  b.kill(others(b, "Leader").at(0));
  b.kill(others(b, "Leader").at(0));
  const std::size_t mark = b.mark();
  // The target's own death counts as a kill: two others died before, so this is number three and
  // must still spawn "start1" before the win follows.
  b.kill(b.units("Leader").at(0));
  EXPECT_EQ(actions(b, mark), Lines{spawn("start1", 19)});
  b.advance(0.5);
  ASSERT_TRUE(b.outcome());
  EXPECT_EQ(b.outcome()->reason, "Win");
}

TEST(Campaign8b_3, TheNinthKillWinsThreeSecondsLaterAndTheOpeningLineIsHiddenAtSeven) {
  sim::Battle b("campaign8b_3", leaderMap());
  b.deploy();
  b.advance(4);
  ASSERT_TRUE(b.fight());
  // Fight starts at 4 s, yet the dialog goes at 7 s counted from deploy, so that timer survives
  // the change of phase.
  b.advance(3);
  EXPECT_EQ(timesOf(b, "HideDialog()"), std::vector<double>{7});
  for (int i = 0; i < 9; ++i) b.kill(others(b, "Leader").at(0));
  b.advance(2.9);
  EXPECT_FALSE(b.outcome());
  b.advance(0.1);
  ASSERT_TRUE(b.outcome());
  EXPECT_EQ(b.outcome()->reason, "Win");
  EXPECT_EQ(b.units("Leader").size(), 1u);
}

TEST(Campaign8b_3, TheLeaderKilledAsTheSecondKillIsSentOnFirstAndStillWins) {
  sim::Battle b("campaign8b_3", leaderMap());
  b.deploy();
  ASSERT_TRUE(b.fight());
  b.kill(others(b, "Leader").at(0));
  const UnitHandle leader = b.units("Leader").at(0);
  const std::size_t mark = b.mark();
  b.kill(leader);
  // The hold finds the leader's group empty.
  EXPECT_EQ(actions(b, mark), (Lines{R"(GiveNamedUnitMoveOrder("Leader", "point2"))",
                                     R"(SetCanGrowAwareness("Leader", false))"}));
  b.advance(0.5);
  ASSERT_TRUE(b.outcome());
  EXPECT_EQ(b.outcome()->reason, "Win");
}

TEST(Campaign6g_6, TheHeroIsMarkedByTypeWhereverItStandsAndOnlyTheTitansGroupWins) {
  sim::BattleOptions o = leaderMap();
  // The hero is listed last in "start", which is why back() finds it, while the win group holds a
  // titan of another type. This separates the marked unit from the unit whose death wins.
  o.host.groups = {{.name = "start", .side = 1, .units = {{"Skeleton", 4}, {"HeroVerE_Hero", 1}}},
                   group({.name = "startTitan", .units = 1, .type = "Titan_Enemy", .titan = true})};
  sim::Battle b("campaign6g_6", o);
  b.deploy();
  const UnitHandle hero = b.units("start").back();
  EXPECT_THAT(actions(b), ContainsInOrder(with(kDeployMark, hero)));
  ASSERT_TRUE(b.fight());
  b.kill(b.units("start").back());  // the marked hero
  b.advance(1);
  EXPECT_FALSE(b.outcome());
  b.kill(b.units("startTitan").at(0));
  b.advance(0.5);
  ASSERT_TRUE(b.outcome());
  EXPECT_EQ(b.outcome()->reason, "Win");
}

// ---- campaign4f_3 ----

constexpr const char* kStorm = R"(CastSpell("Lightning", 7, "storm)";

// Storm casts land at random moments and places, so they are dropped by their common prefix to let
// the remaining calls be compared exactly.
Lines withoutStorm(const Lines& lines) {
  Lines out;
  for (const std::string& l : lines)
    if (!l.starts_with(kStorm)) out.push_back(l);
  return out;
}

TEST(Campaign4f_3, DeployLocksTheHudMarksTheArchersAndStartsTheStorm) {
  sim::Battle b("campaign4f_3");
  b.deploy();
  Lines expected = {spawn("CampArcher", 6),
                    spawn("skeletonright", 6),
                    spawn("left", 6),
                    "SetAutoOrdersButtonEnabled(false)",
                    "SetFightButtonEnabled(false)",
                    "SetMultipleUnitSelectionButtonEnabled(false)"};
  for (UnitHandle archer : b.units("CampArcher"))
    for (const std::string& l : with(kDeployMark, archer)) expected.push_back(l);
  const Lines seen = actions(b);
  // The one call beyond the expected list is the first storm cast. Its locator is random, so only
  // its prefix is checked.
  ASSERT_EQ(seen.size(), expected.size() + 1);
  EXPECT_EQ(Lines(seen.begin(), seen.end() - 1), expected);
  EXPECT_TRUE(seen.back().starts_with(kStorm)) << seen.back();

  // The intro framing, 0.1 s after the intro camera; Fight only 12 s after the framing.
  b.advance(2);
  std::size_t mark = b.mark();
  b.cameraFinished("CAMERA_INTRO*");
  b.advance(0.1);
  EXPECT_EQ(withoutStorm(actions(b, mark)),
            (Lines{R"(FrameCamera("camera"))", "EnableCameraControl(false)",
                   R"(AddTargetCircleWithArrow("circle"))", R"(AddTargetCircleWithArrow("circle2"))",
                   R"(AddTargetCircleWithArrow("circle1"))"}));
  mark = b.mark();
  // The camera ended at 2 s and the framing came at 2.1 s. The camera is returned 5 s after that,
  // at 7.1 s, and the buttons 12 s after it, at 14.1 s; stopping at 14.09 s shows Fight still
  // refused.
  b.runUntil(14.09);
  EXPECT_EQ(withoutStorm(actions(b, mark)), Lines{"ReturnCamera()"});
  EXPECT_EQ(timesOf(b, "ReturnCamera()"), std::vector<double>{7.1});
  EXPECT_FALSE(b.fight());
  mark = b.mark();
  b.runUntil(14.1);
  EXPECT_EQ(withoutStorm(actions(b, mark)),
            (Lines{"SetAutoOrdersButtonEnabled(true)", "SetFightButtonEnabled(true)",
                   "SetMultipleUnitSelectionButtonEnabled(true)"}));

  mark = b.mark();
  ASSERT_TRUE(b.fight());
  Lines start = {kBar};
  for (UnitHandle archer : b.units("CampArcher"))
    start.push_back(with({"AddAssassinationTarget(@)"}, archer)[0]);
  start.push_back(R"(ShowDialog("talkingheads/full/guard", "TXT_CAMPAIGN_4F_3_3"))");
  EXPECT_EQ(withoutStorm(actions(b, mark)), start);
  EXPECT_TRUE(testing::calls::opsStarting(b, "SetWinnable").empty());
  EXPECT_TRUE(testing::calls::opsStarting(b, "SetBattleTimeoutTime").empty());
  EXPECT_TRUE(testing::calls::opsStarting(b, "EnableCameraControl(true)").empty());
}

TEST(Campaign4f_3, TheStormStrikesOneOfSevenLocatorsEveryOneToFiveWholeSeconds) {
  sim::BattleOptions o;
  o.end = 400;
  sim::Battle b("campaign4f_3", o);
  b.deploy();
  b.runUntil(2);
  b.cameraFinished("CAMERA_INTRO*");
  b.runUntil(20);
  ASSERT_TRUE(b.fight());  // the storm goes on through the change of phase
  b.runUntil(300);
  const std::vector<double> strikes = timesOf(b, kStorm);
  // With waits of at most five seconds, 300 s hold about sixty strikes at the very least, so this
  // bound does not depend on the draw.
  ASSERT_GT(strikes.size(), 50u);
  EXPECT_EQ(strikes.front(), 0);
  std::set<double> gaps;
  // Whole seconds are exact as doubles, so equal gaps collapse in the set. A single gap with a
  // fraction would add a sixth element and fail the comparison.
  for (std::size_t i = 1; i < strikes.size(); ++i) gaps.insert(strikes[i] - strikes[i - 1]);
  EXPECT_EQ(gaps, (std::set<double>{1, 2, 3, 4, 5}));
  std::set<std::string> at;
  for (const std::string& l : testing::calls::opsStarting(b, kStorm)) at.insert(l);
  std::set<std::string> seven;
  for (int k = 1; k <= 7; ++k) seven.insert(kStorm + std::to_string(k) + "\", 3)");
  EXPECT_EQ(at, seven);
}

// Leaves the battle just after the buttons unlock: 0.1 s to the framing plus 12 s. The pointer
// serves only as a truth value for ASSERT_TRUE, null when Fight was refused.
sim::Battle* inBattle(sim::Battle& b) {
  b.deploy();
  b.cameraFinished("CAMERA_INTRO*");
  b.advance(12.1);
  return b.fight() ? &b : nullptr;
}

TEST(Campaign4f_3, TheEnterTrapSendsTheGuardsToDefendOnce) {
  sim::Battle b("campaign4f_3");
  ASSERT_TRUE(inBattle(b));
  std::size_t mark = b.mark();
  // A defender goes in first to show that it neither springs the trap nor uses it up; the attacker
  // after it does both.
  b.enter("enter", b.units("left").at(0));
  b.enter("enter", b.attackers().at(0));
  EXPECT_EQ(withoutStorm(actions(b, mark)), (Lines{R"(GiveNamedUnitMoveOrder("left", "defendl"))",
                                                   R"(GiveNamedUnitMoveOrder("skeletonright", "defendr"))"}));
  mark = b.mark();
  b.enter("enter", b.attackers().at(1));
  EXPECT_TRUE(withoutStorm(actions(b, mark)).empty());
}

TEST(Campaign4f_3, TheThirdArchersDeathWinsHalfASecondLaterAndOtherDeathsNeverCount) {
  sim::Battle b("campaign4f_3");
  ASSERT_TRUE(inBattle(b));
  b.kill(b.units("left").at(0));
  b.kill(b.units("skeletonright").at(0));
  b.kill(b.units("CampArcher").at(0));
  b.kill(b.units("CampArcher").at(0));
  b.advance(2);
  EXPECT_FALSE(b.outcome());
  b.kill(b.units("CampArcher").at(0));
  b.advance(0.4);
  EXPECT_FALSE(b.outcome());
  b.advance(0.1);
  ASSERT_TRUE(b.outcome());
  EXPECT_EQ(b.outcome()->reason, "Win");
}

TEST(Campaign4f_3, TheHostsDefaultVictoryStaysInForce) {
  sim::Battle b("campaign4f_3");
  ASSERT_TRUE(inBattle(b));
  b.kill(b.units("CampArcher").at(0));
  for (UnitHandle u : b.units("left")) b.kill(u);
  for (UnitHandle u : b.units("skeletonright")) b.kill(u);
  EXPECT_FALSE(b.outcome());
  // The archers go last so that the third archer is also the last defender. Nothing advances the
  // clock afterwards, so the half-second win timer cannot be what ended the battle.
  b.kill(b.units("CampArcher").at(0));
  b.kill(b.units("CampArcher").at(0));  // the last defender: the host decides before the level's timer
  ASSERT_TRUE(b.outcome());
  EXPECT_EQ(b.outcome()->reason, "rule");
}

}  // namespace
}  // namespace bs
