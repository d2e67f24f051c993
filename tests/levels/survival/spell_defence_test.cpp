// The spell-defence contests: deploy, the intro that unlocks Fight, the battle's timeline per level,
// the respawn rule and its phases, the loss-zone check, the empty preview and automatic play.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/levels/survival/survival_support.hpp"
#include "tests/support/trace_matchers.hpp"

namespace bs::testing::survival {
namespace {

using ::testing::IsEmpty;

// Runs the SpellDefence levels in the simulator and compares their logged calls, mostly as
// "+seconds call" lines counted from a chosen moment. A contest opens in a fixed order: deploy,
// the end of the intro camera, about eight seconds of intro, then Fight, whose time is the zero
// for the timeline and respawn checks. The parameterised tests share one table of per-level
// values, while the others probe single rules on fresh battles. Expected lines are often just
// prefixes, so a check that depends on the closing arguments spells them out or searches for them.
const std::string kGuard = "\"talkingheads/full/guard\", ";

// Deploy, the intro camera's end, and Fight once the intro has unlocked the controls.
double toContest(sim::Battle& b) {
  // The controls unlock 8 s after the camera ends, so 8.5 leaves half a second to spare; Fight is
  // refused before that.
  b.deploy();
  b.cameraFinished("CAMERA_INTRO*");
  b.advance(8.5);
  // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void.
  EXPECT_TRUE(b.fight()) << b.trace().text();
  return b.now();
}

// The roster's first spawn at deploy reads "false, 20, 0, true" instead, so this text tells a
// return from the original placement. The timed sets of the contest arrive with this form too.
std::string respawn(const std::string& group) {
  return "SpawnUnitsInternal(\"" + group + "\", true, 20, -1, true)";
}

TEST(SpellDefence, DeployPlacesTitansLocksControlsAndArmsTheLossZone) {
  sim::Battle b("SpellDefence_3");
  b.deploy();
  EXPECT_TRUE(startsInOrder(
      ops(b),
      {"SpawnUnitsInternal(\"AllyTitanA", "SpawnUnitsInternal(\"AllyTitanB", "EnableSelectionChange(false)",
       "SetMultipleUnitSelectionButtonEnabled(false)", "SetAutoOrdersButtonEnabled(false)",
       "SetFightButtonEnabled(false)", "SpawnUnitsInternal(\"AllyTitan1\", false, 60, 0, true)",
       "SpawnUnitsInternal(\"AllyTitan2\", false, 60, 0, true)",
       "SpawnUnitsInternal(\"S1\", false, 20, 0, true)", "SpawnUnitsInternal(\"S8\", false, 20, 0, true)",
       "AddTargetCircleWithArrow(\"lose\")"}));
  // The ordered check above gives just the start of these two names, so the rest of the call is
  // checked here: it ends in false, where AllyTitan1 and AllyTitan2 end in true.
  for (const std::string& l : ops(b))
    if (l.rfind("SpawnUnitsInternal(\"AllyTitanA", 0) == 0 ||
        l.rfind("SpawnUnitsInternal(\"AllyTitanB", 0) == 0) {
      EXPECT_NE(l.find(", false, 60, 0, false)"), std::string::npos) << l;
    }
  // Deploy leaves the victory setting alone; SetWinnable(false) comes with Fight.
  EXPECT_EQ(countStarting(ops(b), "SetWinnable("), 0);
}

TEST(SpellDefence, TheIntroUnlocksFightEightSecondsAfterTheCamera) {
  sim::Battle b("SpellDefence_3");
  b.deploy();
  const std::size_t mark = b.mark();
  b.cameraFinished("CAMERA_INTRO");  // not the intro camera's exact name: nothing
  EXPECT_EQ(countStarting(ops(b, mark), "ShowDialog"), 0);
  // Zero for the times below. The mark is older, so a call caused by the wrong camera name would
  // still be among the lines.
  const double end = b.now();
  b.cameraFinished("CAMERA_INTRO*");
  // Half a second before the unlock Fight must be refused. The next 2 s reach 9.5, past the last
  // HideDialog at 9.
  b.advance(7.5);
  EXPECT_FALSE(b.fight());
  b.advance(2);
  EXPECT_TRUE(startsInOrder(
      timedOps(b, mark, end),
      {"+0 ShowDialogEternalInPosition(" + kGuard + "\"TXT_SPELLDEFENCE_LEVEL_1\", \"BOTTOM_LEFT\")",
       "+0 FrameCamera(\"camera\")", "+3 ReturnCamera()", "+3 HideDialog()",
       "+5 ShowDialogEternalInPosition(" + kGuard + "\"TXT_SPELLDEFENCE_LEVEL_2\", \"BOTTOM_LEFT\")",
       "+8 EnableSelectionChange(true)", "+8 SetMultipleUnitSelectionButtonEnabled(true)",
       "+8 SetAutoOrdersButtonEnabled(true)", "+8 SetFightButtonEnabled(true)", "+9 HideDialog()"}));
  EXPECT_TRUE(b.fight());
}

struct ContestCase {
  std::string level;
  // A contest uses six steps in a row, so the next level starts six higher: SpellDefence_1 takes 1
  // to 6, SpellDefence_2 starts at 7.
  int firstStep;
  // Seconds after Fight, paired by index with firstOfSet: spawnAt[1] is when the group
  // firstOfSet[1] arrives.
  std::array<double, 5> spawnAt;
  std::string fifthSpell;
  std::array<std::string, 5> firstOfSet;
  // True where AllyTitan1 and AllyTitan2 join the two titans that every level fields.
  bool fixedAllyTitans;
};

// GoogleTest finds this by argument-dependent lookup and prints the level's name instead of the
// struct's raw bytes.
void PrintTo(const ContestCase& c, std::ostream* os) { *os << c.level; }

const std::array<std::string, 5> kSets3To5 = {"MM1", "UM1", "SHR1", "UL1", "ER1"};

class SpellDefenceLevels : public ::testing::TestWithParam<ContestCase> {};

TEST_P(SpellDefenceLevels, RunTheirTimelineAndWinAtOneHundredAndEightySeconds) {
  const ContestCase& c = GetParam();
  sim::Battle b(c.level);
  b.deploy();
  b.cameraFinished("CAMERA_INTRO*");
  b.advance(8.5);
  // Set after the intro but before Fight, so that the +0 lines are included; toContest would leave
  // no place for it.
  const std::size_t mark = b.mark();
  ASSERT_TRUE(b.fight());
  const double start = b.now();
  // Five seconds past the end, so the win at 180 falls inside the recorded lines.
  b.advance(185);
  const std::vector<std::string> lines = timedOps(b, mark, start);
  EXPECT_TRUE(startsInOrder(
      lines, {"+0 SetWinnable(false)", "+0 SetBattleTimeoutTime(180, 0)", "+0 SetVictoryBarEnabled(false)",
              "+0 WinIfLose(true)", "+0 FadeDeadUnits()", "+0 GiveUnitMoveOrder("}));
  // %g drops trailing zeros, giving "+20 " where std::to_string would give "20.000000". The space
  // keeps +1 from matching +10.
  auto at = [](double t, const std::string& call) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "+%g ", t);
    return buf + call;
  };
  EXPECT_TRUE(startsInOrder(
      lines, {at(1, "UseContestWaveMultiplier(" + std::to_string(c.firstStep) + ")"),
              at(1, "GiveSpellImmediate(\"Fireball\", 25)"), at(1, "GiveSpellImmediate(\"PoisonCloud\", 25)"),
              at(1, "GiveSpellImmediate(\"" + c.fifthSpell + "\", 25)"),
              at(c.spawnAt[0], respawn(c.firstOfSet[0]))}));
  EXPECT_EQ(countStarting(lines, "+1 GiveSpellImmediate("), 25);
  // The first step comes at 1 s and the others at multiples of 30: SpellDefence_3 uses 13 at 1, 14
  // at 30 and so on to 18 at 150.
  for (int k = 0; k < 6; ++k)
    EXPECT_TRUE(startsInOrder(lines, {at(k == 0 ? 1 : 30 * k, "UseContestWaveMultiplier(" +
                                                                  std::to_string(c.firstStep + k) + ")")}));
  for (int k = 0; k < 5; ++k) EXPECT_TRUE(startsInOrder(lines, {at(c.spawnAt[k], respawn(c.firstOfSet[k]))}));
  EXPECT_EQ(countStarting(lines, "+1 GiveSpellImmediate(\"" + c.fifthSpell + "\""), 5);
  // Pick-ups every 30 s at each point, from 20, 40 and 60 s.
  EXPECT_TRUE(startsInOrder(
      lines, {"+20 DropSpell(", "+40 DropSpell(", "+50 DropSpell(", "+60 DropSpell(", "+170 DropSpell("}));
  // The timeout set at Fight is also 180 s; this line shows that the script calls Win() itself at
  // that moment.
  EXPECT_TRUE(startsInOrder(lines, {"+180 Win()"}));
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Victory);
}

TEST_P(SpellDefenceLevels, DeployFieldsTwoOrFourAlliedTitans) {
  const ContestCase& c = GetParam();
  sim::Battle b(c.level);
  b.deploy();
  EXPECT_EQ(countStarting(ops(b), "SpawnUnitsInternal(\"AllyTitan"), c.fixedAllyTitans ? 4 : 2);
  EXPECT_EQ(countStarting(ops(b), "SpawnUnitsInternal(\"AllyTitan1\""), c.fixedAllyTitans ? 1 : 0);
  // Eight roster groups come on top of the titans: 10 spawns on SpellDefence_1, 12 on the other
  // levels.
  EXPECT_EQ(countStarting(ops(b), "SpawnUnitsInternal("), (c.fixedAllyTitans ? 4 : 2) + 8);
}

TEST_P(SpellDefenceLevels, ThePreviewShowsNothing) {
  EXPECT_THAT(sim::preview(GetParam().level, {}), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    All, SpellDefenceLevels,
    ::testing::Values(
        ContestCase{"SpellDefence_1",
                    1,
                    {10, 25, 40, 60, 80},
                    "Rage",
                    {"ElithenBottomRight1", "SpearmenBottomLeft1", "ElithenBottomLeft1", "MaidenTopFarLeft1",
                     "MaidenBottomRight1"},
                    false},
        ContestCase{
            "SpellDefence_2", 7, {10, 25, 40, 60, 80}, "Rage", {"AR1", "STL1", "RTR2", "PTL2", "PL1"}, true},
        ContestCase{"SpellDefence_3", 13, {10, 25, 40, 60, 80}, "Terror", kSets3To5, true},
        ContestCase{"SpellDefence_4", 19, {10, 20, 35, 50, 65}, "Terror", kSets3To5, true},
        ContestCase{"SpellDefence_5", 25, {10, 20, 35, 50, 65}, "Terror", kSets3To5, true}),
    [](const auto& info) { return info.param.level; });

// A roster death is answered after the delay of the phase in force at the death; other deaths never.
TEST(SpellDefence, RespawnDelaysShortenWithThePhases) {
  struct Row {
    std::string level;
    std::string group;
    double deathAt;
    double answeredAt;  // negative: never
  };
  // The delays show the phases: S5 waits 25 s after a death at 59 but 15 s after one at 61, and 6
  // s at 100. The S1 death at 89 is answered at 104, so a delay already running is not shortened
  // when the next phase begins. Groups can differ within a phase: at 95, one waits 3 s and another
  // 6.
  const Row rows[] = {
      {"SpellDefence_3", "S5", 59, 84},
      {"SpellDefence_3", "S5", 61, 76},
      {"SpellDefence_3", "S5", 100, 106},
      {"SpellDefence_4", "MMR2", 70, 85},
      {"SpellDefence_1", "MossmaneBottomLeft1", 95, 98},
      {"SpellDefence_1", "MilitiaTopFarLeft1", 95, 101},
      {"SpellDefence_2", "PL1", 95, 101},
      {"SpellDefence_2", "S1", 89, 104},
      {"SpellDefence_2", "AR1", 30, -1},
      {"SpellDefence_2", "AM1", 95, -1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.level + " " + r.group + " at " + std::to_string(r.deathAt));
    sim::Battle b(r.level);
    const double start = toContest(b);
    b.runUntil(start + r.deathAt);
    const std::vector<UnitHandle> units = b.units(r.group);
    ASSERT_FALSE(units.empty());
    const std::size_t mark = b.mark();
    b.kill(units.front());
    // One second short of the win at 180, so the contest is still running for the whole watch.
    b.runUntil(start + 179);
    if (r.answeredAt < 0) {
      EXPECT_EQ(countStarting(ops(b, mark), "SpawnUnitsInternal(\"" + r.group + "\""), 0);
      continue;
    }
    char expected[64];
    std::snprintf(expected, sizeof expected, "+%g ", r.answeredAt);
    EXPECT_TRUE(startsInOrder(timedOps(b, mark, start), {expected + respawn(r.group)}));
  }
}

TEST(SpellDefence, EveryUnitOfARosterGroupBringsItBackAndTitansNeverReturn) {
  sim::Battle b("SpellDefence_3");
  const double start = toContest(b);
  const std::size_t mark = b.mark();
  const std::vector<UnitHandle> s1 = b.units("S1");
  ASSERT_EQ(s1.size(), 3u);
  for (const UnitHandle& u : s1) b.kill(u);
  for (const char* titan : {"AllyTitan1", "AllyTitanA*"})
    for (const UnitHandle& u : b.units(titan)) b.kill(u);
  // The deaths fall right at the start, where the delay is 25 s, so 26 is enough to see all the
  // answers.
  b.runUntil(start + 26);
  // One line per dead unit, not one per group: three deaths give three respawn calls.
  EXPECT_EQ(countStarting(ops(b, mark), respawn("S1")), 3);
  EXPECT_EQ(countStarting(ops(b, mark), "SpawnUnitsInternal(\"AllyTitan"), 0);
}

// "S1" stands in the loss zone from deploy: three enemies inside, so every check looks again 3 s later.
sim::BattleOptions crowdedZone() {
  sim::BattleOptions o;
  sim::GroupDecl g = group({.name = "S1"});
  // The same area name that deploy marks with a target circle and that the last case below enters.
  g.area = "lose";
  o.host.groups = {g};
  return o;
}

TEST(SpellDefence, ALossZoneCheckWinsOnExactlyOneEnemyInside) {
  {
    SCOPED_TRACE("two of three killed: the next re-check finds one");
    sim::Battle b("SpellDefence_3", crowdedZone());
    toContest(b);
    EXPECT_FALSE(b.outcome().has_value());
    const std::vector<UnitHandle> s1 = b.units("S1");
    ASSERT_EQ(s1.size(), 3u);
    const std::size_t mark = b.mark();
    b.kill(s1[0]);
    b.kill(s1[1]);
    const double killed = b.now();
    // Longer than the 3 s between checks, so one is bound to fall inside wherever the kills landed
    // in the cycle.
    b.advance(3.5);
    ASSERT_TRUE(b.outcome().has_value()) << b.trace().text();
    EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Victory);
    // Although 3.5 s were requested, the clock must stand no more than about 3 s on: the battle
    // stops at the win.
    EXPECT_LE(b.now() - killed, 3.01);
    EXPECT_THAT(
        ops(b, mark),
        ContainsInOrder(std::vector<std::string>{
            "ShowDialogInPosition(" + kGuard + "\"TXT_SPELLDEFENCE_LEVEL_3\", \"BOTTOM_LEFT\")", "Win()"}));
  }
  {
    SCOPED_TRACE("all three killed: the re-checks stop and the contest goes on");
    sim::Battle b("SpellDefence_3", crowdedZone());
    toContest(b);
    for (const UnitHandle& u : b.units("S1")) b.kill(u);
    // Long enough for three more checks. An empty zone is no win, in contrast to exactly one enemy
    // inside.
    b.advance(10);
    EXPECT_FALSE(b.outcome().has_value());
  }
  {
    SCOPED_TRACE("a player's unit enters while one enemy stands inside: won at once");
    sim::Battle b("SpellDefence_3", crowdedZone());
    toContest(b);
    const std::vector<UnitHandle> s1 = b.units("S1");
    b.kill(s1[0]);
    b.kill(s1[1]);
    ASSERT_FALSE(b.attackers().empty());
    const double now = b.now();
    b.enter("lose", b.attackers().front());
    ASSERT_TRUE(b.outcome().has_value());
    // The entry itself runs the check, so the win may not wait for the next 3 s look and the clock
    // must not have moved.
    EXPECT_DOUBLE_EQ(b.now(), now);
  }
}

}  // namespace
}  // namespace bs::testing::survival
