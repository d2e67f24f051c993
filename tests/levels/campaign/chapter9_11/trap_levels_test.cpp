// The trap, ambush and hazard-zone levels: what each puts on the field, what its areas do for the
// first attacker (and not for other sides), its kill-count end, and its preview.
#include "tests/levels/campaign/chapter9_11/support.hpp"

namespace bs::testing::ch911 {
namespace {

// What one area does for two attackers in turn. Leaving `again` out means that the second entry
// must call nothing.
struct AreaEntry {
  const char* area;
  Calls first;       // the first attacker's entry
  Calls again = {};  // a second attacker's entry
};

// One level's expected calls in the order the test meets them: during the deploy phase, at Fight,
// then area by area in a single battle. The preview is checked apart from that battle.
struct TrapCase {
  const char* level;
  Calls deploy;
  Calls levelStart;
  std::vector<AreaEntry> areas;
  Calls preview;
};

void PrintTo(const TrapCase& c, std::ostream* os) { *os << c.level; }

// An empty `first`, as for the trigger of campaign10c_3, says that nothing happens at the moment
// of entry; its effects come later and TimedAmbush checks them. Where `again` repeats `first`, as
// for the freeze_zone of campaign9a_2, the area acts for each of the two attackers.
const TrapCase kTrapCases[] = {
    {"campaign9d_2",
     {spawn("Enemy", 23)},
     {},
     {{"spawntrigger", {spawn("spawn1", 23)}, {spawn("spawn1", 23)}}},
     {"spawn1@23", "Enemy@23"}},
    {"campaign10_4",
     {winnable(false), "AddTargetCircle(\"exit\")"},
     {},
     {{"victory_zone", {spawn("spawn5", 23), winnable(true)}},
      {"ambush2", {spawn("spawn2", 23), spawn("spawn1", 23), line("TXT_CAMPAIGN10_4_AMBUSH")}}},
     {"spawn1t@23", "spawn2@23", "spawn1@23", "spawn5@23"}},
    {"campaign10b_1",
     {winnable(false), spawn("start", 24)},
     {},
     {{"trap", {spawn("ambush1", 24), spawn("ambush2", 24)}}},
     {"start@24", "ambush@24", "ambush1@24", "ambush2@24"}},
    {"campaign10b_3", {spawn("Enemy", 24)}, {}, {{"trap", {respawn("spawn", 24)}}}, {"spawn@24", "Enemy@24"}},
    {"campaign10b_4",
     {spawn("start", 24)},
     {winnable(false)},
     {{"trap", {spawn("start1", 24)}}},
     {"start@24", "start1@24"}},
    {"campaign10c_3",
     {"QueueVFX(\"PA_SpawnReinforcement\")", spawn("Enemy", 24), winnable(false)},
     {},
     {{"trigger", {}}},
     {"Enemy@24", "ambush@24", "ambush2@24"}},
    {"campaign11_8",
     {spawn("Enemy", 25), spawn("Enemy1", 25), spawn("ragnar", 25), winnable(true)},
     {},
     {},
     {"Enemy@25", "Enemy1@25", "ragnar@25"}},
    {"campaign9a_2",
     {spawn("Enemy", 21), spawn("Enemy1", 21)},
     {},
     {{"freeze_zone",
       {"CastSpell(\"Freeze\", 10, \"freeze_zone\", 1)"},
       {"CastSpell(\"Freeze\", 10, \"freeze_zone\", 1)"}}},
     {"Enemy@21", "Enemy1@21"}},
};

class LateTrapLevel : public ::testing::TestWithParam<TrapCase> {};

TEST_P(LateTrapLevel, ItsAreasActForTheFirstAttackerOnly) {
  const TrapCase& c = GetParam();
  // The camp of two supplies a defender to walk into the areas even where the deploy phase spawns
  // none, as in campaign10_4.
  sim::Battle b(c.level, withCamp(2));
  std::size_t mark = b.mark();
  b.deploy();
  EXPECT_THAT(ops(b, mark), ElementsAreArray(c.deploy));
  mark = b.mark();
  ASSERT_TRUE(b.fight());
  EXPECT_THAT(ops(b, mark), ElementsAreArray(c.levelStart));
  for (const AreaEntry& a : c.areas) {
    mark = b.mark();
    ASSERT_FALSE(b.defenders().empty());
    // The defender goes in before the attackers. If its entry used up an area that acts once, the
    // first attacker's check below would fail as well.
    b.enter(a.area, b.defenders().front());
    EXPECT_THAT(ops(b, mark), ::testing::IsEmpty()) << a.area << " by a defender";
    std::vector<UnitHandle> army = b.attackers();
    // Two different attackers are needed for the first and the repeated entry.
    ASSERT_GE(army.size(), 2u);
    mark = b.mark();
    b.enter(a.area, army[0]);
    EXPECT_THAT(ops(b, mark), ElementsAreArray(a.first)) << a.area;
    mark = b.mark();
    b.enter(a.area, army[1]);
    EXPECT_THAT(ops(b, mark), ElementsAreArray(a.again)) << a.area << " again";
  }
  EXPECT_THAT(previewOf(c.level), ElementsAreArray(c.preview));
}

INSTANTIATE_TEST_SUITE_P(Levels, LateTrapLevel, ::testing::ValuesIn(kTrapCases),
                         [](const auto& info) { return std::string(info.param.level); });

// A level's kill counts as steps for playSteps, and the way its battle must end.
struct CountCase {
  const char* level;
  std::vector<Step> steps;
  const char* reason;  // how the battle ends once every defender is dead
};

void PrintTo(const CountCase& c, std::ostream* os) { *os << c.level; }

// A step is kills, the calls at its last kill, a wait and the calls after that wait. For
// campaign10b_1 the fifth death brings the ambush, the tenth (5 + 5) makes the battle winnable one
// second later, and the eleventh brings nothing.
const CountCase kCountCases[] = {
    {"campaign10b_1", {{5, {spawn("ambush", 24)}}, {5, {}, 1, {winnable(true)}}, {1, {}}}, "rule"},
    {"campaign10b_4", {{11, {}, 8, {"HideDialog()", winnable(true)}}, {1, {}}}, "rule"},
    {"campaign10c_3", {{10, {}, 3, {"Win()"}}}, "Win"},
};

class LateKillCountEnd : public ::testing::TestWithParam<CountCase> {};

TEST_P(LateKillCountEnd, ItsCountsActOnceAndEndTheBattle) {
  const CountCase& c = GetParam();
  // The longest list of steps takes 11 + 1 = 12 kills, so a camp of 20 cannot run out before the
  // counts are through.
  sim::Battle b(c.level, withCamp(20));
  b.deploy();
  ASSERT_TRUE(b.fight());
  // If these two deaths were counted, each step's calls would come two kills early and playSteps
  // would report them as calls before the expected death.
  for (int i = 0; i < 2; ++i) b.kill(b.attackers().front());  // the player's losses count for nothing
  // For campaign10c_3 the battle is already over after this, because Win() falls 3 s after the
  // tenth death. The other two are still running, and the loop below ends them by killing the
  // defenders that are left.
  playSteps(b, c.steps);
  while (!b.over() && !b.defenders().empty()) b.kill(b.defenders().front());
  b.advance(1);
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->kind, Kind::Victory);
  EXPECT_EQ(b.outcome()->reason, c.reason);
}

INSTANTIATE_TEST_SUITE_P(Levels, LateKillCountEnd, ::testing::ValuesIn(kCountCases),
                         [](const auto& info) { return std::string(info.param.level); });

// The shared count of both freeze zones: two Freezes in all, the third entry disables its own zone.
TEST(FreezeZones, TwoFreezesInAllAndTheThirdEntryDisablesItsZone) {
  const std::string freeze1 = "CastSpell(\"Freeze\", 10, \"freeze_zone\", 1)";
  const std::string freeze2 = "CastSpell(\"Freeze\", 10, \"freeze_zone2\", 1)";
  // Areas entered one after another, each by a different attacker, and the full list of casts they
  // may cause.
  struct Row {
    std::vector<const char*> entries;
    Calls casts;
  };
  // In the first row freeze_zone uses up both Freezes, so the later entry into freeze_zone2 gets
  // none. In the second each zone casts once, and the three entries after that cast nothing, which
  // shows that the count is shared and not kept per zone.
  const Row rows[] = {
      {{"freeze_zone", "freeze_zone", "freeze_zone", "freeze_zone2", "freeze_zone"}, {freeze1, freeze1}},
      {{"freeze_zone", "freeze_zone2", "freeze_zone2", "freeze_zone", "freeze_zone2"}, {freeze1, freeze2}},
  };
  for (const Row& r : rows) {
    sim::Battle b("campaign9a_2", withCamp(0));
    b.deploy();
    ASSERT_TRUE(b.fight());
    const std::size_t mark = b.mark();
    std::vector<UnitHandle> army = b.attackers();
    // Each entry takes its own unit, so five attackers are needed; `at` throws if the army is
    // smaller.
    for (std::size_t i = 0; i < r.entries.size(); ++i) b.enter(r.entries[i], army.at(i));
    EXPECT_THAT(ops(b, mark), ElementsAreArray(r.casts));
  }
}

// The timed ambush, counted from the first attacker's entry.
TEST(TimedAmbush, LineWarningsAndGroupsFollowTheEntry) {
  sim::Battle b("campaign10c_3", withCamp(0));
  b.deploy();
  ASSERT_TRUE(b.fight());
  const std::size_t mark = b.mark();
  const double zero = b.now();
  b.enter("trigger", b.attackers().front());
  // The last group is due 11.5 s after the entry, so 12 s take in the whole ambush.
  b.advance(12);
  // The times count from the entry. Each group stands one second after its warning: 7 to 8 s for
  // the first, 10.5 to 11.5 s for the second.
  EXPECT_THAT(timedOps(b, mark, zero),
              ElementsAreArray(Calls{"5.5 " + line("TXT_CAMPAIGN_10C_3_1"), "7 " + warning("ambushFX"),
                                     "8 " + spawn("ambush", 24), "8.5 HideDialog()",
                                     "10.5 " + warning("ambush2FX"), "11.5 " + spawn("ambush2", 24)}));
}

// The victory zone restores the rule only after its own group stands, and the ambush still springs.
TEST(VictoryZone, RuleComesBackWithSpawn5OnTheField) {
  sim::Battle b("campaign10_4", withCamp(0));
  b.deploy();
  ASSERT_TRUE(b.fight());
  b.enter("victory_zone", b.attackers().front());
  // No camp was asked for and this level's deploy phase spawns no defender, so the field is empty
  // until spawn5 arrives. If the rule came back before the group, the battle could end at this
  // point.
  EXPECT_FALSE(b.over());
  EXPECT_FALSE(b.units("spawn5").empty());
  // The ambush is entered after the victory zone has already acted, which shows that the one does
  // not switch off the other.
  b.enter("ambush2", b.attackers().front());
  EXPECT_FALSE(b.units("spawn2").empty());
  while (!b.over() && !b.defenders().empty()) b.kill(b.defenders().front());
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->reason, "rule");
}

}  // namespace
}  // namespace bs::testing::ch911
