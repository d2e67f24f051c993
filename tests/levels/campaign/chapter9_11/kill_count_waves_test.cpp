// The kill-count wave members: waves at counts of deaths, the victory rule lifted at the last count,
// the bars, the members' own timed steps, and their previews.
#include "tests/levels/campaign/chapter9_11/support.hpp"

namespace bs::testing::ch911 {
namespace {

// The lists follow the order of the battle: deploy, fight, then steps. The first number of a step
// counts deaths since the step before, not since the start. An empty list demands that no call is
// made.
struct WavesCase {
  const char* level;
  int camp;  // the map's own defenders
  Calls deploy;
  Calls levelStart;
  std::vector<Step> steps;
  Calls preview;
};

void PrintTo(const WavesCase& c, std::ostream* os) { *os << c.level; }

// Goes through num() so that the fraction is written the same way as in the recorded calls.
std::string marker(double fraction) { return "AddVictoryBarMarker(" + num(fraction) + ")"; }
// Markers sit at 4, 8 and 11 deaths and at the end, as shares of the total. bar(16) gives 4/16 =
// 0.25, 8/16 = 0.5, 11/16 = 0.6875 and 1. The parameter is a double because 4 / 16 in whole
// numbers would be 0.
Calls bar(double of) {
  return {"SetVictoryBarType(\"WAVES\")", marker(4 / of), marker(8 / of), marker(11 / of), marker(1.0)};
}
std::string terror(const char* at) { return std::string("CastSpell(\"Terror\", 5, \"") + at + "\", 0)"; }

// For campaign9a_3 the steps 1, 3, 1, 2, 1, 2, 2 add up to deaths 1, 4, 5, 7, 8, 10 and 12, so the
// rule is lifted at the eighth and the last two deaths bring nothing. In campaign9c_1 the step
// with 0 deaths only waits for the rule to be lifted after the casts. In campaign11_5 the rule is
// lifted at death 16 and the same call comes again at death 17.
const WavesCase kWavesCases[] = {
    {"campaign9a_3",
     2,
     {winnable(false)},
     bar(16),
     {{1, {spawn("spawn1a", 21)}},
      {3, {spawn("spawn1", 21)}},
      {1, {spawn("spawn2a", 21)}},
      {2, {spawn("spawn2", 21)}},
      {1, {spawn("spawn3a", 21), winnable(true)}},
      {2, {spawn("spawn3", 21)}},
      {2, {}}},
     {"spawn1@21", "spawn1a@21", "spawn2@21", "spawn2a@21", "spawn3a@21", "spawn3@21"}},
    {"campaign9b_6",
     4,
     {winnable(false)},
     bar(16),
     {{4, {spawn("spawn1", 22), spawn("ragnar", 22)}},
      {4, {spawn("spawn2", 22)}},
      {3, {spawn("spawn3", 22), spawn("Titan", 32), winnable(true)}}},
     {"spawn0@22", "spawn1@22", "spawn2@22", "spawn3@22", "Titan@32", "ragnar@22"}},
    {"campaign9c_1",
     0,
     {winnable(false), spawn("start", 22)},
     {},
     {{6, {respawn("start1", 22)}},
      {5, {}, 1, {terror("spirit"), terror("spirit1")}},
      {1, {}},
      {0, {}, 5.95, {winnable(true)}}},
     {"start@22", "start1@22"}},
    {"campaign9c_3",
     0,
     {winnable(false), spawn("start", 22)},
     {},
     {{6, {spawn("start1", 22)}}, {4, {winnable(true)}}, {1, {}}},
     {"start@22", "start1@22"}},
    {"campaign9c_5",
     0,
     {winnable(false), spawn("start", 22)},
     {},
     {{6, {spawn("start1", 22)}}, {2, {spawn("start2", 22)}}, {3, {winnable(true)}}},
     {"start@22", "start1@22", "start2@22"}},
    {"campaign9d_1",
     4,
     {winnable(false)},
     bar(18),
     {{4, {spawn("spawn1", 22)}}, {4, {spawn("spawn2", 22)}}, {3, {spawn("spawn3", 22), winnable(true)}}},
     {"spawn3@22", "spawn2@22", "spawn1@22"}},
    {"campaign10_6",
     0,
     {spawn("Enemy", 23), winnable(false)},
     {},
     {{4, {line("TXT_CAMPAIGN_10_6_1")}, 2, {spawn("spawn1", 23), spawn("titan", 38)}}, {6, {"Win()"}}},
     {"spawn1@23", "titan@38", "Enemy@23"}},
    {"campaign10_7",
     6,
     {},
     {},
     {{4, {spawn("spawn2", 23)}}, {6, {spawn("spawn1", 23)}}, {1, {}}},
     {"spawn1@23", "spawn2@23"}},
    {"campaign11_5",
     0,
     {"QueueVFX(\"PA_SpawnReinforcement\")", "QueueVFX(\"ElderStone_EnergyProp\")", spawn("Enemy", 25),
      winnable(false), vfx("ElderStone_EnergyProp", "fx1")},
     {"SetVictoryBarType(\"WAVES\")"},
     {{4,
       {warning("fx2"), warning("fx3"), warning("fx4"), warning("fx5"), warning("fx6")},
       1,
       {spawn("wave1", 25)},
       0},
      {5, {warning("fx7"), warning("fx8"), warning("fx9")}, 1, {spawn("wave2", 25)}},
      {4, {warning("fx10"), warning("fx11"), warning("fx13")}, 1, {spawn("wave3", 25)}},
      {2, {}},
      {1, {winnable(true)}},
      {1, {winnable(true)}, 0, {}, 0}},
     {"wave3@25", "wave1@25", "wave2@25", "Enemy@25"}},
};

class LateKillCountWavesMember : public ::testing::TestWithParam<WavesCase> {};

TEST_P(LateKillCountWavesMember, BringsItsWavesAtItsCounts) {
  const WavesCase& c = GetParam();
  sim::Battle b(c.level, withCamp(c.camp));
  std::size_t mark = b.mark();
  b.deploy();
  // A fresh mark for each phase keeps the calls of deploy out of the list for the fight.
  EXPECT_THAT(ops(b, mark), ElementsAreArray(c.deploy));
  mark = b.mark();
  ASSERT_TRUE(b.fight());
  EXPECT_THAT(ops(b, mark), ElementsAreArray(c.levelStart));
  playSteps(b, c.steps);
  // The preview order is fixed too, and it need not be the order of arrival: campaign9d_1 lists
  // spawn3 first although it comes last.
  EXPECT_THAT(previewOf(c.level), ElementsAreArray(c.preview));
}

// The level names hold only letters, digits and underscores, which GoogleTest requires of a
// parameter name.
INSTANTIATE_TEST_SUITE_P(Members, LateKillCountWavesMember, ::testing::ValuesIn(kWavesCases),
                         [](const auto& info) { return std::string(info.param.level); });

// Once winnable, the battle is won as soon as no defender is left, later waves still to come or not.
TEST(LateKillCountWaves, WinnableFromTheEighthDeathWithoutTheLastWave) {
  // A camp of 4 and groups of one unit. Deaths 1, 4, 5, 7 and 8 each add one defender, so 4 + 5 =
  // 9 stand in all. The rule is lifted at the eighth death, the ninth empties the field and wins,
  // and spawn3, due at the tenth, never comes.
  sim::Battle b("campaign9a_3", withCamp(4, 1));
  b.deploy();
  ASSERT_TRUE(b.fight());
  while (!b.over() && !b.defenders().empty()) b.kill(b.defenders().front());
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->kind, Kind::Victory);
  // "rule" is the win for having no defender left; a level that calls Win() itself gives the
  // reason "Win".
  EXPECT_EQ(b.outcome()->reason, "rule");
  // Mark 0 covers the whole battle from its beginning.
  EXPECT_THAT(ops(b, 0), LacksLine(spawn("spawn3", 21)));
}

// The last wave comes before the rule is lifted, so it must be beaten too.
TEST(LateKillCountWaves, TheLastWaveStandsWhenTheRuleIsLifted) {
  for (const char* level : {"campaign9b_6", "campaign9d_1"}) {
    sim::Battle b(level, withCamp(11, 1));
    b.deploy();
    ASSERT_TRUE(b.fight());
    // Both levels bring spawn3 and then lift the rule at death 4 + 4 + 3 = 11. The camp of 11
    // alone supplies enough defenders to reach that count.
    for (int i = 0; i < 11; ++i) b.kill(b.defenders().front());
    EXPECT_FALSE(b.outcome().has_value()) << level;
    // The rule is back in force here, yet there is no outcome, because defenders are still
    // standing.
    EXPECT_TRUE(b.host().winnable()) << level;
    while (!b.over() && !b.defenders().empty()) b.kill(b.defenders().front());
    ASSERT_TRUE(b.outcome().has_value()) << level;
    EXPECT_EQ(b.outcome()->reason, "rule") << level;
  }
}

TEST(LateKillCountWaves, TimedFirstWaveAndIntroLine) {
  // The preview of campaign9b_6 names spawn0, but no step in the table brings it: it depends on
  // time, not on deaths.
  sim::Battle first("campaign9b_6", withCamp(4));
  first.deploy();
  ASSERT_TRUE(first.fight());
  std::size_t mark = first.mark();
  first.cameraFinished("CAMERA_INTRO*");
  first.cameraFinished("BATTLE_START");
  first.advance(2.9);
  EXPECT_THAT(ops(first, mark), ::testing::IsEmpty());
  // The two checks close in on the 3 s: nothing at 2.9, spawn0 at 3.1. The mark is not renewed, so
  // the list also shows that it came only once.
  first.advance(0.2);
  EXPECT_THAT(ops(first, mark), ElementsAreArray(Calls{spawn("spawn0", 22)}));

  sim::Battle skel("campaign9d_1", withCamp(4));
  skel.deploy();
  mark = skel.mark();
  skel.cameraFinished("BATTLE_START");
  skel.cameraFinished("CAMERA_INTRO*");
  // Two camera ends are reported, yet the line must appear only once. No fight has been started
  // here.
  EXPECT_THAT(ops(skel, mark), ElementsAreArray(Calls{line("TXT_DEFENSE_SKEL_INTRO")}));
}

// The Terror casts lift the suspension 7 s after the 11th death, winning then if nobody is left.
TEST(LateKillCountWaves, TerrorLevelIsWonSevenSecondsAfterTheEleventhDeath) {
  // The sixth death finishes the start group of 6, and the next group arrives at that same death,
  // so there is still a defender to take for the kills up to the eleventh.
  sim::Battle b("campaign9c_1", withCamp(0, 6));
  b.deploy();
  ASSERT_TRUE(b.fight());
  for (int i = 0; i < 11; ++i) b.kill(b.defenders().front());
  // The time is taken before the rest are killed, because the wait runs from the eleventh death
  // and not from the last one.
  const double eleventh = b.now();
  while (!b.defenders().empty()) b.kill(b.defenders().front());
  b.runUntil(eleventh + 6.9);
  // The field is empty, but the rule is still suspended, so no victory comes yet.
  EXPECT_FALSE(b.outcome().has_value());
  b.runUntil(eleventh + 7.1);
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->reason, "rule");
}

// The one member that never suspends the rule is won whenever no defender is left.
TEST(LateKillCountWaves, NeverSuspendedRuleWinsBeforeAnyWave) {
  // The camp of 3 is gone before the fourth death, which would have brought spawn2.
  sim::Battle b("campaign10_7", withCamp(3));
  b.deploy();
  ASSERT_TRUE(b.fight());
  while (!b.over() && !b.defenders().empty()) b.kill(b.defenders().front());
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->reason, "rule");
  EXPECT_THAT(ops(b, 0), LacksLine(spawn("spawn2", 23)));
}

// The titan member wins at its 10th death while the titan still stands.
TEST(LateKillCountWaves, TenthDeathWinsWithTheTitanStanding) {
  // Of the first 6 defenders 4 die, which leaves 2. The next wave follows 2 s later, so the 3 s
  // played below are enough to have the titan on the field.
  sim::Battle b("campaign10_6", withCamp(0, 6));
  b.deploy();
  ASSERT_TRUE(b.fight());
  for (int i = 0; i < 4; ++i) b.kill(b.defenders().front());
  b.advance(3);
  ASSERT_FALSE(b.units("titan").empty());
  // Deaths 5 to 10. The list of others is built anew on each pass, since every kill changes the
  // defenders, and the titan is left out so that it survives.
  for (int i = 0; i < 6 && !b.over(); ++i) {
    std::vector<UnitHandle> others;
    for (UnitHandle u : b.defenders())
      if (u.spawnId() != "titan") others.push_back(u);
    // front() on an empty vector would be undefined, so the test stops here if only the titan is
    // left.
    ASSERT_FALSE(others.empty());
    b.kill(others.front());
  }
  ASSERT_TRUE(b.outcome().has_value());
  // The level's own Win() must end it; the rule could not, with the titan among the defenders.
  EXPECT_EQ(b.outcome()->reason, "Win");
  EXPECT_FALSE(b.units("titan").empty());
}

}  // namespace
}  // namespace bs::testing::ch911
