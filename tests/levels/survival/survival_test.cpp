// The survival battles of 45 kill-gated waves: deploy and start, whole battles to the final death,
// the schedules of single thresholds, uncounted deaths, the clock's victory and the empty preview.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "tests/levels/survival/survival_support.hpp"
#include "tests/support/param_names.hpp"
#include "tests/support/trace_matchers.hpp"

namespace bs::testing::survival {
namespace {

using ::testing::IsEmpty;

// Plays whole simulated battles and checks the host calls they leave in the trace. Two tables
// drive the parameterized tests: one has a row per level with its totals, the other a row per
// level and death with the timed calls that must follow. A test typically starts the battle, takes
// a mark in the trace, kills units or lets time pass, and reads back the calls made since that
// mark, so where the mark is taken decides what a count includes. The last test repeats one battle
// under different wallclock values to collect its random choices.
struct LevelCase {
  std::string name;
  // Group spawned at deploy. It must match the starting group of the map mapFor picks: "wave1" on
  // groupMap, "enemy" on pointMap.
  std::string start;
  bool contest;  // the waves report their numbers and dead units fade
  // Defender deaths needed to win. killDefenders returns less than this if the battle ends sooner
  // or a wave fails to come.
  int finalDeath;
  int spoils;
  // Summed over the 44 waves after the first: 44 * 8 = 352 where a warning is eight effects. On
  // Survival_Level3 the warning grows from 4 to 12 effects, giving 16 + 36 + 48 + 60 + 264 = 424.
  int warnings;  // PlayVFX calls in a whole battle
  // Fireball casts whose second argument is 1; volleyCasts counts those where it is 25.
  int wallCasts;
  int volleyCasts;
  // One drop is three DropSpell calls, so 7 here means 21 calls in the trace.
  int drops;
};

// GoogleTest finds this overload by argument lookup and prints the level name in failure messages
// instead of the struct's raw bytes.
void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.name; }

const std::vector<LevelCase>& levelCases() {
  static const std::vector<LevelCase> all = {
      {"Survival_Level2", "enemy", true, 379, 87, 44 * 8, 12, 21 * 5, 7},
      {"Survival_Level2_1", "enemy", true, 379, 72, 44 * 8, 12, 21 * 5, 7},
      {"Survival_Level3", "enemy", true, 360, 55, 4 * 4 + 6 * 6 + 6 * 8 + 6 * 10 + 22 * 12, 12, 21 * 4, 9},
      {"Survival_Level4", "wave1", false, 379, 87, 44 * 8, 12, 21 * 5, 7},
  };
  return all;
}

class SurvivalLevels : public ::testing::TestWithParam<LevelCase> {};

TEST_P(SurvivalLevels, DeploysWaveOneAndStartsTheContest) {
  const LevelCase& c = GetParam();
  sim::Battle b(c.name, mapFor(c.name));
  b.deploy();
  // Fight has not been pressed yet, so the first spawn and the 600 second limit must come from
  // deploying alone.
  EXPECT_THAT(ops(b), ContainsInOrder(std::vector<std::string>{
                          "QueueVFX(\"PA_SpawnReinforcement\")",
                          "SpawnUnitsInternal(\"" + c.start + "\", false, 3, 0, true)",
                          "SetBattleTimeoutTime(600, 0)"}));
  const std::size_t mark = b.mark();
  ASSERT_TRUE(b.fight());
  std::vector<std::string> expected = {"SetWinnable(false)", "SetVictoryBarEnabled(false)",
                                       "WinIfLose(true)"};
  // These go to the front because the contest calls must precede SetWinnable(false).
  if (c.contest) expected.insert(expected.begin(), {"UseContestWaveMultiplier(1)", "FadeDeadUnits()"});
  EXPECT_THAT(ops(b, mark), ContainsInOrder(expected));
  // The ordered match says nothing about contest calls on Survival_Level4, nor about repeats
  // elsewhere, so the counts pin them to zero and one.
  EXPECT_EQ(countStarting(ops(b, mark), "UseContestWaveMultiplier("), c.contest ? 1 : 0);
  EXPECT_EQ(countStarting(ops(b, mark), "FadeDeadUnits("), c.contest ? 1 : 0);
}

TEST_P(SurvivalLevels, TheFinalDeathWinsAfterAllFortyFiveWaves) {
  const LevelCase& c = GetParam();
  sim::Battle b(c.name, mapFor(c.name));
  toFight(b, kToFight);
  // Taken once the fight has begun, which leaves wave 1's UseContestWaveMultiplier(1) out: the
  // count below is 44, for waves 2 to 45.
  const std::size_t mark = b.mark();
  EXPECT_EQ(killDefenders(b, c.finalDeath), c.finalDeath) << b.trace().text();
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Victory);
  EXPECT_EQ(b.outcome()->reason, "Win");
  // An end before 600 seconds shows that the deaths won the battle and not the victory timer.
  EXPECT_LT(b.now(), 600);
  EXPECT_EQ(b.scriptErrors(), 0);
  const std::vector<std::string> battle = ops(b, mark);
  EXPECT_EQ(countStarting(battle, "GiveDefenderSpoil("), c.spoils);
  EXPECT_EQ(countStarting(battle, "PlayVFX(\"PA_SpawnReinforcement\""), c.warnings);
  // The comma after the number is part of the prefix, so a value such as 10 would not be counted
  // as 1.
  EXPECT_EQ(countStarting(battle, "CastSpell(\"Fireball\", 1, "), c.wallCasts);
  EXPECT_EQ(countStarting(battle, "CastSpell(\"Fireball\", 25, "), c.volleyCasts);
  EXPECT_EQ(countStarting(battle, "DropSpell("), 3 * c.drops);
  EXPECT_EQ(countStarting(battle, "UseContestWaveMultiplier("), c.contest ? 44 : 0);
  if (c.contest) {
    EXPECT_THAT(battle, ContainsInOrder(std::vector<std::string>{"UseContestWaveMultiplier(2)",
                                                                 "UseContestWaveMultiplier(45)", "Win()"}));
  }
  // The death that wins schedules nothing more: the last call of the battle is its Win.
  EXPECT_EQ(battle.back(), "Win()");
}

TEST_P(SurvivalLevels, OnlyDefenderDeathsCount) {
  const LevelCase& c = GetParam();
  sim::Battle b(c.name, mapFor(c.name));
  toFight(b, kToFight);
  ASSERT_FALSE(b.attackers().empty());
  // The second wave needs two defender deaths. One attacker and one defender die here, so if
  // attackers counted, the total would be 2 and the wave would spawn within the 20 seconds watched
  // below.
  b.kill(b.attackers().front());
  b.kill(b.defenders().front());
  std::size_t mark = b.mark();
  b.advance(20);
  EXPECT_EQ(countStarting(ops(b, mark), "SpawnUnitsInternal("), 0);
  // This is the second defender death, so the same 20 second wait must now show a spawn.
  b.kill(b.defenders().front());
  mark = b.mark();
  b.advance(20);
  EXPECT_GT(countStarting(ops(b, mark), "SpawnUnitsInternal("), 0);
}

TEST_P(SurvivalLevels, TheVictoryTimerWinsAtSixHundredSeconds) {
  const LevelCase& c = GetParam();
  sim::Battle b(c.name, mapFor(c.name));
  toFight(b, kToFight);
  const double start = b.now();
  // Nobody is killed, which leaves the clock as the way to win: undecided at 599 seconds, won by
  // 601.
  b.advance(599);
  EXPECT_FALSE(b.outcome().has_value());
  b.advance(2);
  ASSERT_TRUE(b.outcome().has_value()) << b.trace().text();
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Victory);
  // The tolerance accepts a clock that stops at the win as well as one that runs the full 601
  // seconds.
  EXPECT_NEAR(b.now() - start, 600, 1.5);
}

TEST_P(SurvivalLevels, ThePreviewShowsNothing) {
  const LevelCase& c = GetParam();
  EXPECT_THAT(sim::preview(c.name, mapFor(c.name).host), IsEmpty());
}

// The level name becomes the test name, so it must be unique in the table and hold just letters,
// digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(All, SurvivalLevels, ::testing::ValuesIn(levelCases()),
                         [](const auto& info) { return info.param.name; });

// One threshold's schedule: the calls after the death that reaches it, timed from that death.
struct ThresholdCase {
  std::string level;
  // Counted from 1: the test kills death - 1 defenders first, and the next kill is the one that
  // reaches the threshold.
  int death;
  std::vector<std::string> calls;  // in order, among the calls of the next 10 s
};

void PrintTo(const ThresholdCase& c, std::ostream* os) { *os << c.level << " death " << c.death; }

// Builds the call as the trace prints it. `first` switches the fourth argument from -1 to 0:
// spawn("Titan4", true, 40) gives SpawnUnitsInternal("Titan4", true, 40, -1, true), and
// spawn("wave25", false, 25, true) ends in 25, 0, true).
std::string spawn(const std::string& group, bool again, int level, bool first = false) {
  return "SpawnUnitsInternal(\"" + group + "\", " + (again ? "true" : "false") + ", " +
         std::to_string(level) + (first ? ", 0, true)" : ", -1, true)");
}

// Both ends are included, so warningAt("+2", 1, 8) yields eight lines, vfx1 to vfx8, all at the
// same time.
std::vector<std::string> warningAt(const std::string& at, int from, int to) {
  std::vector<std::string> out;
  for (int k = from; k <= to; ++k)
    out.push_back(at + " PlayVFX(\"PA_SpawnReinforcement\", \"vfx" + std::to_string(k) + "\")");
  return out;
}

// Order is kept, and it matters, because the threshold test matches the calls in sequence.
std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Holds no time, so a row puts its own in front, as in "+2 " + kFireKing.
const std::string kFireKing =
    "ShowDialogInPosition(\"talkingheads/full/guard\", \"TXT_SURVIVAL_WAVE_FIRE_KING\", \"BOTTOM_LEFT\")";
const std::string kEnemySpells =
    "ShowDialogInPosition(\"talkingheads/full/guard\", \"TXT_SURVIVAL_ENEMY_SPELLS\", \"BOTTOM_LEFT\")";

// Where a row lists both, the warning comes one second before the wave: +7 and +8 for death 60,
// +0.5 and +1.5 for death 148. Survival_Level2 and Survival_Level2_1 both have a row for death 170
// because they spawn different groups there.
const std::vector<ThresholdCase>& thresholdCases() {
  static const std::vector<ThresholdCase> all = {
      {"Survival_Level2", 2,
       joined({{"+2 HideDialog()"},
               warningAt("+2", 1, 8),
               {"+3 UseContestWaveMultiplier(2)", "+3 " + spawn("MilitiaPortalLeft2", true, 4),
                "+3 " + spawn("ArcherPortalRight2", true, 4)}})},
      {"Survival_Level2", 60,
       joined({{"+2 DropSpell"},
               {"+2 HideDialog()"},
               warningAt("+7", 1, 8),
               {"+8 UseContestWaveMultiplier(14)"}})},
      {"Survival_Level2", 102,
       joined(
           {warningAt("+1", 1, 8),
            {"+2 " + kFireKing, "+2 UseContestWaveMultiplier(20)", "+2 " + spawn("RagnarCaveLeft1", true, 20),
             "+2 " + spawn("Titan4", true, 40), "+5 HideDialog()"}})},
      {"Survival_Level2", 148,
       joined({{"+0.3 " + kEnemySpells},
               warningAt("+0.5", 1, 8),
               {"+0.5 CastSpell(\"Fireball\", 25, \"fireball3\", 1)",
                "+0.5 CastSpell(\"Fireball\", 25, \"fireball20\", 1)", "+1.5 UseContestWaveMultiplier(25)",
                "+1.5 " + spawn("MilitiaPortalLeft1", true, 25), "+1.5 " + spawn("Titan4", true, 50),
                "+3 HideDialog()"}})},
      {"Survival_Level2",
       159,
       {"+0.3 CastSpell(\"Fireball\", 25, \"fireball3\", 1)",
        "+0.5 PlayVFX(\"PA_SpawnReinforcement\", \"vfx1\")", "+1.5 UseContestWaveMultiplier(26)",
        "+1.5 GiveDefenderSpoil(\"D_1\")", "+1.5 GiveDefenderSpoil(\"D_5\")",
        "+1.5 " + spawn("ArcherPortalLeft1", true, 25), "+3 HideDialog()"}},
      {"Survival_Level2",
       170,
       {"+0.3 CastSpell(\"Fireball\", 25, \"fireball3\", 1)",
        "+1 CastSpell(\"Fireball\", 1, \"fireball17\", 0)",
        "+1 CastSpell(\"Fireball\", 1, \"fireball19\", 0)", "+3 HideDialog()",
        "+5 PlayVFX(\"PA_SpawnReinforcement\", \"vfx1\")", "+6 UseContestWaveMultiplier(27)",
        "+6 " + spawn("Titan4", true, 55)}},
      {"Survival_Level2_1",
       170,
       {"+6 UseContestWaveMultiplier(27)", "+6 " + spawn("PikemenPortalLeft1", true, 25)}},
      {"Survival_Level2_1",
       75,
       {"+2.5 UseContestWaveMultiplier(16)", "+2.5 " + spawn("PikemenPortalRight2", true, 13),
        "+2.5 " + spawn("PikemenPortalRight2", true, 13), "+2.5 " + spawn("UnakCaveMid2", true, 13)}},
      {"Survival_Level4",
       148,
       {"+1.5 " + spawn("wave25", false, 25, true), "+1.5 " + spawn("wave25", true, 25),
        "+1.5 " + spawn("Titan5", false, 50, true)}},
      {"Survival_Level4",
       225,
       {"+1.5 GiveDefenderSpoil(\"D_6\")", "+1.5 GiveDefenderSpoil(\"D_10\")",
        "+1.5 " + spawn("wave30", true, 25), "+1.5 " + spawn("wave31", true, 25),
        "+1.5 " + spawn("Titan6", true, 40)}},
      {"Survival_Level3", 2,
       joined({{"+2 HideDialog()"}, warningAt("+2", 1, 4), {"+3 UseContestWaveMultiplier(2)"}})},
      {"Survival_Level3", 12,
       joined({{"+2 CastSpell(\"Fireball\", 1, \"fireball1\", 0)",
                "+2 CastSpell(\"Fireball\", 1, \"fireball3\", 0)", "+3 HideDialog()"},
               warningAt("+6", 1, 6),
               {"+7 UseContestWaveMultiplier(6)"}})},
      {"Survival_Level3",
       195,
       {"+0.3 CastSpell(\"Fireball\", 25, \"fireball7\", 1)",
        "+0.3 CastSpell(\"Fireball\", 25, \"fireball11\", 1)",
        "+0.5 PlayVFX(\"PA_SpawnReinforcement\", \"vfx12\")", "+1.5 UseContestWaveMultiplier(31)",
        "+2 DropSpell", "+3 HideDialog()"}},
      {"Survival_Level3",
       349,
       {"+0.3 CastSpell", "+1.5 UseContestWaveMultiplier(45)", "+1.5 GiveDefenderSpoil(\"D_16\")"}},
  };
  return all;
}

class SurvivalThresholds : public ::testing::TestWithParam<ThresholdCase> {};

TEST_P(SurvivalThresholds, ScheduleTheirStepsFromTheDeath) {
  const ThresholdCase& c = GetParam();
  sim::Battle b(c.level, mapFor(c.level));
  toFight(b, kToFight);
  ASSERT_EQ(killDefenders(b, c.death - 1), c.death - 1);
  // The threshold's schedule starts with the death that reaches it, not one before.
  const std::size_t before = b.mark();
  // killDefenders returns right after its last kill without waiting for a new wave, so a row must
  // name a death whose victim is already on the field.
  ASSERT_FALSE(b.defenders().empty());
  EXPECT_EQ(countStarting(ops(b, before), "SpawnUnitsInternal("), 0);
  b.kill(b.defenders().front());
  const double death = b.now();
  // Long enough for the latest offset in the table, +8; a row with a later call needs a longer
  // wait.
  b.advance(10);
  std::vector<std::string> lines = timedOps(b, before, death);
  // Prefix matches for lines given without arguments ("+2 DropSpell").
  std::size_t next = 0;
  // Walks the trace once, and a line can satisfy one expected call at most. The two identical
  // PikemenPortalRight2 spawns after death 75 therefore need two lines, while unlisted calls in
  // between are passed over.
  for (const std::string& l : lines)
    if (next < c.calls.size() && l.rfind(c.calls[next], 0) == 0) ++next;
  // The call named here is where matching stalled; those after it were not tried.
  EXPECT_EQ(next, c.calls.size()) << "first missing: " << (next < c.calls.size() ? c.calls[next] : "") << "\n"
                                  << ::testing::PrintToString(lines);
}

INSTANTIATE_TEST_SUITE_P(All, SurvivalThresholds, ::testing::ValuesIn(thresholdCases()),
                         [](const auto& info) {
                           // The level is part of the name because deaths 148 and 170 occur under
                           // more than one level.
                           return info.param.level + "_Death" + std::to_string(info.param.death);
                         });

// Each spell drop draws its own triple: over many battles the first drop picks all four.
TEST(SurvivalSpellDrops, TheFirstDropChoosesEveryTripleOverManyBattles) {
  std::set<std::string> seen;
  for (int seed = 0; seed < 40; ++seed) {
    sim::BattleOptions o = pointMap();
    // The wallclock is the one input that differs between the forty battles, so differing drops
    // must stem from it.
    o.wallclock = 1700000000 + seed;
    sim::Battle b("Survival_Level2", o);
    toFight(b, kToFight);
    // The seventh death sets off the first drop, which follows within the 3 seconds after the
    // mark.
    ASSERT_EQ(killDefenders(b, 7), 7);
    const std::size_t mark = b.mark();
    b.advance(3);
    std::string triple;
    // The three calls are joined in trace order with no separator, which makes one drop one string
    // in the set.
    for (const std::string& l : ops(b, mark))
      if (l.rfind("DropSpell(", 0) == 0) triple += l;
    // A battle without a drop would add an empty string and fail the comparison below.
    seen.insert(triple);
  }
  // Set equality works both ways: all four triples must turn up, and no mixture of them may.
  EXPECT_EQ(seen, (std::set<std::string>{"DropSpell(\"Fireball\", 6, \"spell1\")DropSpell(\"Fireball\", 6, "
                                         "\"spell2\")DropSpell(\"Shield\", 6, \"spell3\")",
                                         "DropSpell(\"Terror\", 6, \"spell1\")DropSpell(\"Lightning\", 6, "
                                         "\"spell2\")DropSpell(\"MeteorStrike\", 6, \"spell3\")",
                                         "DropSpell(\"RaiseDead\", 6, \"spell1\")DropSpell(\"Fireball\", 6, "
                                         "\"spell2\")DropSpell(\"Freeze\", 6, \"spell3\")",
                                         "DropSpell(\"Terror\", 6, \"spell1\")DropSpell(\"RaiseDead\", 6, "
                                         "\"spell2\")DropSpell(\"Shield\", 6, \"spell3\")"}));
}

}  // namespace
}  // namespace bs::testing::survival
