// The site maps: each brings its battle list while onDeployStart runs and shows it on the plinth
// inspector, repeats adding nothing; the random-group food sites draw their group, the castle site's
// curtain strikes on its own clock, and UT_1_Gra_Wide is won three seconds after the eighth kill.
#include <limits>
#include <map>
#include <set>

#include "tests/levels/plinth_pvp/plinth_support.hpp"

namespace bs::testing::plinth {
namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// The battle strings have the form group@level, in request order. An empty list means that the map
// must request no group at all.
struct SiteCase {
  const char* level;
  bool shared;  // the preview requests the battle list and then its own list again
  std::vector<std::string> battle;
};

// The lists shared by many rows. In kUnsetThree the level -1 marks groups requested without a unit
// level, which is different from level 0.
const std::vector<std::string> kTwo = {"start@0", "start1@0"};
const std::vector<std::string> kThree = {"start@0", "start1@0", "start3@0"};
const std::vector<std::string> kUnsetThree = {"start@0", "start1@-1", "start3@-1"};

// Both the order and the level of the requests count. B_PlayerCastle_13_to_18_A has an empty list,
// so its shared flag adds nothing to the expected preview, and UT_1_Gra_Wide is the row whose
// groups come at level 13.
const std::vector<SiteCase> kSites = {
    {"B_VP1_gra_med", true, {"start@0", "start1@0", "start2@0"}},
    {"B_VP1_gra_med_alt1", true, {"start@0", "start1@0", "start2@0", "start3@0"}},
    {"B_VP1_gra_med_ap", true, {"start@0", "start1@0", "start2@0", "start3@0"}},
    {"B_VP1_gra_sml", true, kTwo},
    {"B_VP1_gra_wide", true, {"start@0", "start1@0", "start2@0", "start3@0"}},
    {"B_VP2_gra_sml", true, kTwo},
    {"B_VP2_gra_wide", true, kThree},
    {"B_VP3_gra_sml", true, {"start@0", "start1@0", "start2@0"}},
    {"B_VP4_gra_med", true, kThree},
    {"B_VP4_gra_sml", true, kTwo},
    {"B_VP4_gra_wide", true, kThree},
    {"B_VP5_gra_med", true, kThree},
    {"B_VP5_gra_sml", true, kTwo},
    {"B_VP5_gra_wide", true, kThree},
    {"B_VP6_gra_med", true, kThree},
    {"B_VP6_gra_sml", true, kTwo},
    {"B_VP6_gra_wide", true, kThree},
    {"B_VP7_gra_med", true, kThree},
    {"B_VP8_gra_med", true, kThree},
    {"B_VP8_gra_sml", true, kTwo},
    {"B_VP8_gra_wide", true, kThree},
    {"B_VP9_gra_med", true, {"start@0", "start1@0", "start2@0"}},
    {"B_VP9_gra_wide", true, kThree},
    {"B_VP10_gra_med", true, kThree},
    {"B_VP10_gra_sml", true, kTwo},
    {"B_VP10_gra_sml_alt2", true, kTwo},
    {"B_VP11_gra_med", true, kThree},
    {"B_VP11_gra_sml", true, {"spawn@0", "spawn1@0"}},
    {"B_VP11_gra_wide", true, kThree},
    {"B_VP12_gra_med", true, kThree},
    {"B_VP12_gra_sml", true, kTwo},
    {"B_VP12_gra_sml_alt1", true, kTwo},
    {"B_VP12_gra_wide", true, kThree},
    {"119_PvP_Maps/B_PlayerCastle_13_to_18_Varn1", false, {"Group1@0", "start@0"}},
    {"119_PvP_Maps/B_PlayerCastle_19_to_25_Varn2", false, {"Group1@0", "start@0"}},
    {"B_PlayerCastle_13_to_18_A", true, {}},
    {"B_Food1_gra_med", true, kUnsetThree},
    {"B_Food1_gra_med_a", true, kThree},
    {"B_Food1_gra_med_alt1", true, kUnsetThree},
    {"B_Food1_gra_sml", true, kTwo},
    {"B_Food1_gra_sml_alt2", true, kTwo},
    {"B_Food1_gra_wide", true, kThree},
    {"B_Food1_gra_wide_alt1", true, kThree},
    {"B_Food2_gra_sml", true, kTwo},
    {"B_Food2_gra_wide", true, kThree},
    {"B_Food3_gra_med", true, kThree},
    {"B_Food3_gra_sml", true, kTwo},
    {"B_Food3_gra_wide", true, kThree},
    {"B_Food3_gra_wide_alt2", true, kThree},
    {"B_Food4_gra_med", true, {"start@0", "start1@-1", "start3@0"}},
    {"B_Food4_gra_med_alt1", true, {"start@0", "start1@-1", "start3@0"}},
    {"B_Gold1_gra_wide", true, kThree},
    {"Crystal_01a", false, {"Group1@0", "Titan1@0"}},
    {"Crystal_01b", false, {"Group1@0", "Titan1@0"}},
    {"Crystal_8d", false, {"Group1@0"}},
    {"med_valley", true, {"start@0", "start1@0", "start2@0", "start3@0"}},
    {"militia_sml", true, kTwo},
    {"UT_1_Gra_Wide", true, {"start@13", "start2@13", "start3@13", "start4@13"}},
};

class SiteMap : public ::testing::TestWithParam<SiteCase> {};

TEST_P(SiteMap, BringsItsBattleListWhileDeployStartsAndNothingAfter) {
  const SiteCase& c = GetParam();
  sim::Battle b(c.level);
  const std::size_t start = b.mark();
  b.deploy();
  EXPECT_THAT(spawnsOf(b, start), ElementsAreArray(c.battle));
  // From here on the test offers the script several occasions to spawn again: the end of the intro
  // camera, Fight, a defender's death and the seconds between them. A request after this mark
  // fails the test even if it would add no unit.
  const std::size_t afterDeploy = b.mark();
  b.cameraFinished("CAMERA_INTRO*");
  b.advance(3);
  ASSERT_TRUE(b.fight());
  b.advance(5);
  // A map with an empty battle list may have no defender, and front() needs one to exist.
  if (!b.defenders().empty()) b.kill(b.defenders().front());
  b.advance(5);
  EXPECT_THAT(spawnsOf(b, afterDeploy), IsEmpty());
  EXPECT_EQ(b.scriptErrors(), 0) << b.trace().text();
}

TEST_P(SiteMap, PreviewShowsTheBattleListEachGroupOnce) {
  const SiteCase& c = GetParam();
  std::vector<std::string> expected = c.battle;
  // The repeat comes as a whole second pass and not group by group. For kTwo the result is
  // start@0, start1@0, start@0 (nothing), start1@0 (nothing).
  if (c.shared)
    for (const std::string& r : c.battle) expected.push_back(r + " (nothing)");
  EXPECT_THAT(previewSpawnCalls(c.level), ElementsAreArray(expected));
}

INSTANTIATE_TEST_SUITE_P(Sites, SiteMap, ::testing::ValuesIn(kSites), [](const auto& info) {
  std::string name = info.param.level;
  // Test names may not hold the slash that the 119_PvP_Maps paths contain.
  for (char& ch : name)
    if (ch == '/') ch = '_';
  return name;
});

TEST(SiteMaps, APreviewAfterTheDeployPhaseSpawnsNothingNew) {
  sim::Battle b("B_VP1_gra_med");
  b.deploy();
  const std::size_t mark = b.mark();
  // The argument true selects the preview path of the same script function. Deploy has already
  // placed the three groups, so both passes of the preview, six requests in all, come back with
  // nothing.
  b.dispatch("createStartingTroops", {Value(true)});
  std::vector<std::string> nothing;
  for (int twice = 0; twice < 2; ++twice)
    for (const char* g : {"start@0 (nothing)", "start1@0 (nothing)", "start2@0 (nothing)"})
      nothing.push_back(g);
  EXPECT_THAT(spawnsOf(b, mark), ElementsAreArray(nothing));
}

TEST(LightningCurtain, StrikesHalfASecondIntoDeployAndThenEveryOneToTenSecondsForever) {
  sim::Battle b("119_PvP_Maps/B_PlayerCastle_19_to_25_Varn2");
  // Read before deploy(), since the curtain's clock starts with the deploy phase and not with
  // Fight.
  const double zero = b.now();
  b.deploy();
  b.advance(20);
  ASSERT_TRUE(b.fight());
  // With the 20 s before Fight this makes at least 620 s. A first strike at 0.5 s and gaps of at
  // most 10 s then give no fewer than 62 strikes, which is why the count below must exceed 60.
  b.advance(600);
  std::vector<double> strikes;
  for (const sim::TraceEntry& e : b.trace().entries())
    if (e.kind == sim::TraceEntry::Kind::Call && e.text == "CastSpell(\"Lightning\", 25, \"shock\", 1)")
      strikes.push_back(e.time - zero);
  // An assertion and not an expectation, because front(), begin() and rbegin() below need elements
  // to read.
  ASSERT_GT(strikes.size(), 60u);
  EXPECT_DOUBLE_EQ(strikes.front(), 0.5);
  std::set<double> gaps;
  // The gaps are rounded to milliseconds so that the error of subtracting two doubles does not
  // hide a whole number. The later loop then demands exact whole seconds.
  for (std::size_t i = 1; i < strikes.size(); ++i)
    gaps.insert(std::round((strikes[i] - strikes[i - 1]) * 1000) / 1000);
  EXPECT_GE(*gaps.begin(), 1);
  EXPECT_LE(*gaps.rbegin(), 10);
  for (double g : gaps) EXPECT_EQ(g, std::round(g));
  // A last strike past 600 s shows that the curtain is still running at the end; a chain that
  // stopped early could not reach it.
  EXPECT_GE(strikes.back(), 600);
  for (const std::string& r : previewSpawnCalls("119_PvP_Maps/B_PlayerCastle_19_to_25_Varn2"))
    EXPECT_EQ(r.find("Lightning"), std::string::npos);
}

// The castle site reads its plinth level into unit levels but spawns nothing from them.
TEST(CastleSite, ReadsThePlinthLevelEachTimeAndRequestsNoGroup) {
  // A fresh battle for each level, from 0 up to 25. The exact match on one line proves both halves
  // of the test: the level is read once per deploy and no spawn follows it.
  for (double plinth : {0.0, 1.0, 4.0, 12.0, 25.0}) {
    sim::Battle b("B_PlayerCastle_13_to_18_A", withPlinth(plinth));
    const std::size_t mark = b.mark();
    b.deploy();
    EXPECT_THAT(ops(b, mark), ElementsAreArray({"GetPlinthLevel()"})) << plinth;
  }
}

// What differs between these sites shows in the preview: readsPlinth tells whether its group level
// follows the plinth, showsStart whether it also requests "start" after the drawn group.
struct FoodCase {
  const char* level;
  bool readsPlinth;
  bool showsStart;
};
const FoodCase kFood[] = {{"NP_Food_01", true, true},
                          {"NP_Food_01a", false, false},
                          {"NP_Food_01b", false, false},
                          {"NP_Food_02a", true, false}};

TEST(RandomFoodSites, TheBattleBringsOneDrawnGroupAtLevelZeroEachAboutAsOften) {
  for (const FoodCase& c : kFood) {
    std::map<std::string, int> seen;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
      // A plinth of 12 is chosen so that a mistaken use of it would show: the preview turns 12
      // into level 10, whereas the battle must stay at level 0.
      sim::BattleOptions o = withPlinth(12);
      o.seed = seed;
      sim::Battle b(c.level, o);
      const std::size_t mark = b.mark();
      b.deploy();
      const std::vector<std::string> spawns = spawnsOf(b, mark);
      // Exactly one request per battle, asserted here because the next line takes the front of the
      // list.
      ASSERT_EQ(spawns.size(), 1u) << c.level;
      ++seen[spawns.front()];
      EXPECT_THAT(ops(b, mark), LacksLine("GetPlinthLevel()"));
    }
    // Checked before the loop, since seen[g] inserts a missing key with a count of 0 and would
    // change the size.
    EXPECT_EQ(seen.size(), 3u) << c.level;
    // An even draw gives about 100 of the 300 battles to each group, with a standard deviation
    // near 8, so 70 leaves wide room for chance but catches a clear bias. The seeds are the fixed
    // numbers 1 to 300.
    for (const char* g : {"Group1@0", "Group2@0", "Group3@0"}) EXPECT_GT(seen[g], 70) << c.level << " " << g;
  }
}

TEST(RandomFoodSites, ThePreviewDrawsItsOwnGroupAtThePlinthDerivedLevel) {
  // Pairs of plinth level and expected unit level. From 3 upwards the listed pairs are the plinth
  // less 2, as in 12 to 10 and 25 to 23, while 0 stays 0 and 1 stays 1.
  const std::pair<double, int> levels[] = {{0, 0}, {1, 1}, {3, 1}, {4, 2}, {12, 10}, {25, 23}};
  for (const FoodCase& c : kFood) {
    for (const auto& [plinth, army] : levels) {
      sim::SimSettings s;
      s.plinthLevel = plinth;
      const std::vector<std::string> got = previewSpawnCalls(c.level, s);
      // Appended rather than `"@" + to_string(...)`: GCC 12 at -O3 sees a false overlap in the latter.
      std::string at = "@";
      // Sites that do not read the plinth must show level 0 for every pair in the table.
      at += std::to_string(c.readsPlinth ? army : 0);
      ASSERT_EQ(got.size(), c.showsStart ? 2u : 1u) << c.level;
      // Which group is drawn is left open; the test fixes its level and its place ahead of
      // "start".
      EXPECT_TRUE(got[0] == "Group1" + at || got[0] == "Group2" + at || got[0] == "Group3" + at) << got[0];
      if (c.showsStart) {
        EXPECT_EQ(got[1], "start" + at);
      }
    }
  }
}

TEST(RandomFoodSites, PreviewsInOneLoadedScriptGoThroughTheThreeGroupsEachCycle) {
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    sim::BattleOptions o;
    o.seed = seed;
    // One battle serves all six calls, because the cycle lives in the loaded script. Building a
    // new battle for each call would start the draw afresh.
    sim::Battle b("NP_Food_01a", o);
    std::vector<std::string> drawn;
    for (int call = 0; call < 6; ++call) {
      const std::size_t mark = b.mark();
      b.dispatch("createStartingTroops", {Value(true)});
      const std::vector<std::string> spawns = spawnsOf(b, mark);
      ASSERT_EQ(spawns.size(), 1u);
      drawn.push_back(spawns.front().substr(0, spawns.front().find("@")));
    }
    // Calls 1 to 3 must name three different groups, and so must calls 4 to 6. A group may still
    // come twice in a row across the border, as the third and the fourth draw.
    EXPECT_EQ(std::set<std::string>(drawn.begin(), drawn.begin() + 3).size(), 3u);
    EXPECT_EQ(std::set<std::string>(drawn.begin() + 3, drawn.end()).size(), 3u);
  }
}

TEST(UT1GraWide, SuspendsTheVictoryAndWinsThreeSecondsAfterTheEighthDefenderDeath) {
  sim::BattleOptions o;
  // The test needs at least nine defenders standing: seven deaths, the eighth, and one more after
  // it.
  o.host.madeUpGroupUnits = 4;
  sim::Battle b("UT_1_Gra_Wide", o);
  const std::size_t start = b.mark();
  b.deploy();
  EXPECT_THAT(ops(b, start),
              ContainsInOrder(std::vector<std::string>{spawn("start4", 13), "SetWinnable(false)"}));
  // Neither of these camera names may bring the guard's line; it has to wait for the name with the
  // asterisk.
  for (const char* camera : {"CAMERA_INTRO", "BATTLE_START"}) b.cameraFinished(camera);
  EXPECT_THAT(ops(b, start), LacksLine("ShowDialogDismiss(\"talkingheads/full/guard\", \"TXT_ADF_2\")"));
  b.cameraFinished("CAMERA_INTRO*");
  EXPECT_EQ(ops(b, start).back(), "ShowDialogDismiss(\"talkingheads/full/guard\", \"TXT_ADF_2\")");
  ASSERT_TRUE(b.fight());
  // One attacker dies first, to show that such deaths are not counted. If they were, the seven
  // defender deaths below would already make eight and the battle would be won within the 10 s
  // wait. The break limits the loop to a single kill.
  for (UnitHandle u : b.attackers()) {
    b.kill(u);
    break;
  }
  for (int k = 1; k <= 7; ++k) b.kill(b.defenders().front());
  b.advance(10);
  EXPECT_FALSE(b.outcome().has_value());
  b.kill(b.defenders().front());
  // Times below count from this death, and the mark is set after it, so the slice holds just what
  // the eighth death sets off later.
  const double eighth = b.now();
  const std::size_t mark = b.mark();
  // A ninth death in the same second must not start a second countdown; that would add another
  // pair of lines at second 3 and fail the exact match. SetWinnable(true) has to come before
  // Win().
  b.kill(b.defenders().front());
  b.advance(5);
  EXPECT_THAT(ops(b, mark, true, eighth), ElementsAreArray({"3 SetWinnable(true)", "3 Win()"}));
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Victory);
}

}  // namespace
}  // namespace bs::testing::plinth

namespace bs::testing::plinth {
namespace {

// Both levels are set in each row although a map's spawns may follow just one of them. The row
// then shows which one the map uses.
struct RangerCase {
  const char* level;
  double plinth, castle;
  std::vector<std::string> battle;
};

// The rows for Brosk, Brosk1 and Brosk6 hold the plinth at 7 and vary the castle; those for
// B_RangerGrind_02 and pike_river hold the castle at 25 and vary the plinth. Levels do not rise
// steadily, so a value cannot be inferred from its neighbours: pike_river asks for start1@2 at
// plinth 2 but start1@1 at plinth 3.
const std::vector<RangerCase> kRanger = {
    {"B_RangerGrind_Brosk", 7, 1, {"start@1", "start1@1", "start2@1"}},
    {"B_RangerGrind_Brosk", 7, 2, {"start@1", "start1@2", "start2@2"}},
    {"B_RangerGrind_Brosk", 7, 3, {"start@1", "start1@1", "start2@2"}},
    {"B_RangerGrind_Brosk1", 7, 10, {"start@8", "start1@8", "start2@9"}},
    {"B_RangerGrind_Brosk6", 7, 25, {"start@23", "start1@23", "start2@24"}},
    {"B_RangerGrind_02", 4, 25, {"start@2", "start1@3", "start3@4"}},
    {"B_RangerGrind_02", 11, 25, {"start@10", "start1@10", "start3@11"}},
    {"B_RangerGrind_02", 12, 25, {"start@11", "start1@12", "start3@12"}},
    {"B_RangerGrind_02", 19, 25, {"start@18", "start1@19", "start3@19"}},
    {"B_RangerGrind_02", 20, 25, {"start@19", "start1@19", "start3@19"}},
    {"B_RangerGrind_02", 30, 25, {"start@29", "start1@29", "start3@29"}},
    {"B_RangerGrind_02", 0, 25, {"start@0", "start1@0", "start3@0"}},
    {"B_RangerGrind_Brosk2", 40, 1, {"start@38", "start1@38"}},
    {"B_RangerGrind_Brosk2", 2.5, 1, {"start@0", "start1@0"}},
    {"pike_river", 1, 25, {"start@1", "start1@1"}},
    {"pike_river", 2, 25, {"start@1", "start1@2"}},
    {"pike_river", 3, 25, {"start@1", "start1@1"}},
    {"pike_river", 4, 25, {"start@2", "start1@3"}},
    {"pike_river", 5, 25, {"start@3", "start1@3"}},
    {"pike_river", 30, 25, {"start@28", "start1@28"}},
    {"pike_river", 0, 25, {"start@0", "start1@0"}},
};

TEST(LevelTables, LevelsComeFromTheLevelReadAtEverySpawningInBattleAndPreview) {
  for (const RangerCase& c : kRanger) {
    sim::Battle b(c.level, withPlinth(c.plinth, c.castle));
    const std::size_t mark = b.mark();
    b.deploy();
    EXPECT_THAT(spawnsOf(b, mark), ElementsAreArray(c.battle)) << c.level << " " << c.plinth;
    // The preview gets the same host levels as the battle, so it must request the same units and
    // then repeat the list without adding any.
    std::vector<std::string> preview = c.battle;
    for (const std::string& r : c.battle) preview.push_back(r + " (nothing)");
    EXPECT_THAT(previewSpawnCalls(c.level, withPlinth(c.plinth, c.castle).host), ElementsAreArray(preview))
        << c.level;
  }
}

// The guard in front of each level table: a level no row matches (below 1, a fraction below 20, NaN)
// leaves the unit levels as they were, the level the map had before it read one; 20 and above, +inf
// included, take the last row.
struct GuardCase {
  const char* level;
  double plinth;
  std::vector<std::string> battle;
};

// Comparisons with NaN are false, so it falls through each row of a table, the open-ended last one
// included. Infinity does match that last row.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Each level's spawns before it reads a level: a site map's unit levels 0, ambush_med's Army 0, and the
// encounter table's Army unset (-1).
const std::vector<std::string> kRangerUnread = {"start@0", "start1@0", "start3@0"};
const std::vector<std::string> kAmbushUnread = {"start@0"};
const std::vector<std::string> kEncounterUnread = {"spawn2@-1"};

// The infinity rows show how a last row gets its level. Where it is computed from the level read,
// 25 gives 24 and infinity stays infinite; ambush_med has a fixed 19 for both. The value 2.5 lies
// between two whole levels and matches no row.
const std::vector<GuardCase> kGuards = {
    {"B_RangerGrind_02", kNaN, kRangerUnread},
    {"B_RangerGrind_02", -kInf, kRangerUnread},
    {"B_RangerGrind_02", 0, kRangerUnread},
    {"B_RangerGrind_02", 2.5, kRangerUnread},
    {"B_RangerGrind_02", 5, {"start@3", "start1@5", "start3@5"}},
    {"B_RangerGrind_02", 25, {"start@24", "start1@24", "start3@24"}},
    {"B_RangerGrind_02", kInf, {"start@inf", "start1@inf", "start3@inf"}},
    {"ambush_med", kNaN, kAmbushUnread},
    {"ambush_med", -kInf, kAmbushUnread},
    {"ambush_med", 0, kAmbushUnread},
    {"ambush_med", 2.5, kAmbushUnread},
    {"ambush_med", 5, {"start@3"}},
    {"ambush_med", 25, {"start@19"}},
    {"ambush_med", kInf, {"start@19"}},
    {"pve_ambush", kNaN, kEncounterUnread},
    {"pve_ambush", -kInf, kEncounterUnread},
    {"pve_ambush", 0, kEncounterUnread},
    {"pve_ambush", 2.5, kEncounterUnread},
    {"pve_ambush", 5, {"spawn2@5"}},
    {"pve_ambush", 25, {"spawn2@24"}},
    {"pve_ambush", kInf, {"spawn2@inf"}},
};

TEST(LevelTables, ALevelNoRowMatchesLeavesTheUnitLevelsAsTheyWere) {
  for (const GuardCase& c : kGuards) {
    // The castle level stays at 25 throughout, so differences between the rows of one map come
    // from the plinth alone.
    sim::Battle b(c.level, withPlinth(c.plinth, 25));
    const std::size_t mark = b.mark();
    b.deploy();
    EXPECT_THAT(spawnsOf(b, mark), ElementsAreArray(c.battle)) << c.level << " at " << c.plinth;
  }
}

TEST(RangerGrind, Brosk6OpensWithTheGuardAndItsCameraViewAfterItsGroups) {
  sim::Battle b("B_RangerGrind_Brosk6");
  const std::size_t mark = b.mark();
  b.deploy();
  // The order matters here: the castle level is read before the groups are requested, and the
  // dialog and the camera move come after start2, the last of the three.
  EXPECT_THAT(ops(b, mark), ContainsInOrder(std::vector<std::string>{
                                "GetPlayerCastleLevel()", spawn("start2", 9),
                                "ShowDialog(\"talkingheads/full/guard\", \"TXT_RGRIND_1\")",
                                "SetPanningCamera(50, -10, 90, -0.8, -0.3)"}));
  sim::Trace trace;
  sim::preview("B_RangerGrind_Brosk6", {}, &trace);
  // The preview runs the same level, yet a dialog or a camera move in it would disturb whoever is
  // just looking at the site, so neither call may appear in its trace.
  for (const std::string& call : trace.calls()) {
    EXPECT_EQ(call.find("ShowDialog"), std::string::npos);
    EXPECT_EQ(call.find("SetPanningCamera"), std::string::npos);
  }
}

}  // namespace
}  // namespace bs::testing::plinth
