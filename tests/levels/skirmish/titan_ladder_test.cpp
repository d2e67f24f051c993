// The titan ladder: every member's deploy, battle start and preview; the castle-level tables at their
// row edges and beyond; the timelines of waves, traps, kill steps and bars; and the ways a battle ends.
#include <map>

#include "tests/levels/skirmish/titan_ladder_support.hpp"

namespace bs::testing::skirmish {
namespace {

using ::testing::ElementsAreArray;

// ---- every member: deploy, battle start, preview (castle level 10) -----------------------------------

struct MemberCase {
  // The id doubles as the suffix of the test's name. googletest allows only letters, digits and
  // underscores there and wants each name in a suite to differ, so a level can have just one row.
  std::string level;
  std::vector<std::string> deploy;   // the host operations of QueueAssets and onDeployStart
  std::vector<std::string> start;    // those of onLevelStart
  std::vector<std::string> preview;  // the groups the preview spawns, with their levels
  // googletest finds this by argument-dependent lookup, so a failing case is reported by its level
  // id and not as a dump of three string lists.
  friend void PrintTo(const MemberCase& c, std::ostream* os) { *os << c.level; }
};

// Each list is matched element by element and in order. A row therefore pins the sequence of
// operations and also rules out extra ones, so an operation added to a level must be added here at
// its exact place.
std::vector<MemberCase> memberCases() {
  // Wherever a deploy list has this effect it comes first, ahead of the first spawn.
  const std::string q = "QueueVFX(\"PA_SpawnReinforcement\")";
  const std::string qStones = "QueueVFX(\"ElderStone_EnergyPropStones\")";
  // Winning is withheld at deploy, except in titangrind_3a, where it is withheld at the battle
  // start. The test of forestalled waves relies on titangrind_1b, titangrind_2 and titangrind_2b
  // not having this operation.
  const std::string off = "SetWinnable(false)";
  const std::vector<std::string> plain = {kClock};
  // The bar is set up completely, with a marker at each fifth and the fill at zero, before the
  // clock is recorded. The markers match the fills 0.2, 0.4, 0.6, 0.8 and 1 that the timelines of
  // titangrind_6 and titangrind_6a expect.
  const std::vector<std::string> wavesBar = {"SetVictoryBarType(\"WAVES\")",
                                             "AddVictoryBarMarker(0.2)",
                                             "AddVictoryBarMarker(0.4)",
                                             "AddVictoryBarMarker(0.6)",
                                             "AddVictoryBarMarker(0.8)",
                                             "AddVictoryBarMarker(1)",
                                             fill(0),
                                             kClock};
  // These are the deploy lists that end by allowing the win, which is why the tier 1 ending test
  // finds the host winnable before the fight begins.
  const std::vector<std::string> tier1 = {spawn("titan", 5), spawn("pike", 2), "SetWinnable(true)"};
  // titangrind_3b and titangrind_3c agree in deploy, start and preview. Only their timelines tell
  // them apart: enemy1 is out by the sixth kill in one and by the fourth in the other.
  const std::vector<std::string> tier3bDeploy = {q, spawn("enemy", 14), off};
  const std::vector<std::string> tier3bPreview = {"enemy@14", "titan@35", "enemy1@13", "enemy2@12",
                                                  "enemy3@12"};
  // The whole force stands on the field at deploy, so the preview below repeats the same groups,
  // levels and order. Castle level 10 gives 8 and 18 here, between the rows for 4 and 11 in the
  // Table4b cases.
  const std::vector<std::string> tier4b = {spawn("titan", 18), spawn("skeleton", 8), spawn("unak", 8),
                                           spawn("archer", 8), spawn("elithen", 8),  spawn("militia", 8)};
  const std::vector<std::string> tier4bPreview = {"titan@18", "skeleton@8", "unak@8",
                                                  "archer@8", "elithen@8",  "militia@8"};
  // Shared by titangrind_6 and titangrind_6c. titangrind_6a needs its own list because it splits
  // the archers and the militia into two groups each.
  const std::vector<std::string> tier6Preview = {"elithen@15", "titan@30",    "skeleton@15",
                                                 "archer@17",  "mossmane@17", "militia@15"};
  // titangrind_5c and titangrind_6b have no row: their operations name individual units, and such
  // references exist only once a battle runs. Their own tests among the set pieces spell out
  // deploy, start and preview.
  return {
      {"titangrind_1", tier1, plain, {"titan@5", "pike@2"}},
      {"titangrind_1a", tier1, plain, {"titan@5", "pike@2"}},
      {"titangrind_1b", {spawn("titan", 6), spawn("pike", 2)}, plain, {"titan@6", "pike@2", "pike1@2"}},
      {"titangrind_2",
       {q, spawn("titan", 15), spawn("pikeman", 7), spawn("militia", 7), spawn("archer", 6),
        spawn("enemy", 5)},
       plain,
       {"titan@15", "pikeman@7", "militia@7", "archer@6", "enemy@5", "enemy1@6"}},
      {"titangrind_2a", {spawn("titan", 15), spawn("enemy", 6)}, plain, {"titan@15", "enemy@6", "enemy1@7"}},
      {"titangrind_2b",
       {spawn("titan", 18), spawn("enemy", 9)},
       plain,
       {"titan@18", "enemy@9", "enemy1@10", "enemy2@8", "enemy3@9"}},
      {"titangrind_2c",
       {q, spawn("enemy", 10)},
       plain,
       {"enemy@10", "titan@18", "enemy1@9", "enemy2@8", "enemy3@9"}},
      {"titangrind_3",
       {q, spawn("enemy", 10), spawn("titan", 25)},
       plain,
       {"enemy@10", "titan@25", "enemy1@9", "enemy2@9", "enemy3@9"}},
      {"titangrind_3a",
       {q, spawn("enemy", 10)},
       {off, kClock},
       {"enemy@10", "titan@25", "enemy1@9", "enemy2@9", "enemy3@9"}},
      {"titangrind_3b", tier3bDeploy, plain, tier3bPreview},
      {"titangrind_3c", tier3bDeploy, plain, tier3bPreview},
      {"titangrind_4",
       {q, spawn("enemy", 3), off},
       plain,
       {"enemy@3", "titan@7", "enemy1@4", "enemy2@3", "enemy3@4"}},
      {"titangrind_4a", {q, spawn("enemy", 3), off}, plain, {"enemy@3", "titan@7", "enemy1@4", "enemy2@3"}},
      {"titangrind_4b", tier4b, plain, tier4bPreview},
      {"titangrind_4c", tier4b, plain, tier4bPreview},
      {"titangrind_5",
       {spawn("titan", 22), spawn("archer", 11), spawn("pikeman", 11), off},
       plain,
       {"titan@22", "archer@11", "pikeman@11", "unak@11", "militia@11", "ragnar@11"}},
      {"titangrind_5a",
       {q, qStones, spawn("pikeman", 11), off},
       plain,
       {"pikeman@11", "titan@22", "unak@11", "archer1@11", "archer2@11", "militia1@11", "militia2@11",
        "militia3@11", "ragnar@11"}},
      {"titangrind_5b",
       {q, spawn("militia", 11), off, "AddTargetCircle(\"Capture1\")"},
       plain,
       {"militia@11", "titan@22", "unak@11", "archer@11", "militia1@11", "pikeman@11", "ragnar@11"}},
      {"titangrind_6", {q, spawn("elithen", 15), off}, wavesBar, tier6Preview},
      {"titangrind_6a",
       {q, spawn("elithen", 15), off},
       wavesBar,
       {"elithen@15", "titan@30", "skeleton@15", "archer@17", "archerr@17", "mossmane@17", "militia@15",
        "militiar@15"}},
      {"titangrind_6c",
       {q, "QueueVFX(\"ElderStone_EnergyProp\")", spawn("elithen", 15), off,
        "PlayVFX(\"ElderStone_EnergyProp\", \"elderstone\")",
        "PlayVFX(\"ElderStone_EnergyProp\", \"elderstone2\")"},
       {kClock, "SetVictoryBarEnabled(false)"},
       tier6Preview},
      {"titangrind_7",
       {q, spawn("elithen", 17), spawn("pikeman", 17), spawn("archerstart", 17), off,
        "AddTargetCircle(\"circle\")"},
       {kClock, fill(0)},
       {"elithen@17", "pikeman@17", "archerstart@17", "titan@34", "skeleton@17", "archer@17", "mossmane@17",
        "ragnar@17", "unak@17", "militia@17"}},
      {"titangrind_7a",
       {spawn("militia", 17), spawn("pikeman", 17), spawn("archer", 17), spawn("elithen", 17),
        spawn("unak", 17), spawn("titan", 34), off},
       plain,
       {"militia@17", "pikeman@17", "archer@17", "elithen@17", "unak@17", "titan@34", "mossmane@17",
        "ragnar@17"}},
      {"titangrind_7b",
       {q, spawn("left", 17), spawn("right", 17), spawn("back", 17), off},
       plain,
       {"left@17", "right@17", "back@17", "titan@34", "mossmane@17", "elithen@17", "ragnar@17", "unak@17"}},
      {"titangrind_7c",
       {q, qStones, spawn("pikeman", 17), spawn("archer", 17), off},
       {fill(0), kClock},
       {"pikeman@17", "archer@17", "titan@34", "archer1@17", "mossmane@17", "elithen@17", "ragnar@17",
        "unak@17", "militia@17"}},
  };
}

// The fixture holds no state. Each case builds its own battle, so rows cannot affect one another
// and may run in any order.
class TitanLadderMembers : public ::testing::TestWithParam<MemberCase> {};

// One battle is taken through deploy and into the fight, and each phase is compared on its own.
// The preview comes last and does not use that battle.
TEST_P(TitanLadderMembers, DeployBattleStartAndPreview) {
  const MemberCase& c = GetParam();
  sim::Battle b(c.level);
  b.deploy();
  EXPECT_THAT(ops(b), ElementsAreArray(c.deploy));
  // The mark has to fall between the deploy check and the fight. Taken earlier, it would let
  // deploy operations into the start list; taken later, it would lose the start operations.
  const std::size_t m = b.mark();
  // An assertion and not an expectation, since comparing start operations means nothing if the
  // fight did not begin.
  ASSERT_TRUE(b.fight());
  EXPECT_THAT(ops(b, m), ElementsAreArray(c.start));
  EXPECT_THAT(previewOf(c.level), ElementsAreArray(c.preview));
}

// The generator turns the level id into the last part of the test name, so a single level can be
// picked with a filter.
INSTANTIATE_TEST_SUITE_P(All, TitanLadderMembers, ::testing::ValuesIn(memberCases()),
                         [](const auto& info) { return info.param.level; });

// The preview of the plain tier-5 level names the starting groups again among the later ones.
TEST(TitanLadder, Tier5PreviewNamesTheWholeForceInItsOwnOrder) {
  // The raw call trace is read here because the preview list in the member table shows six groups
  // for this level, while nine spawn calls are made: titan, archer and pikeman are asked for
  // twice.
  sim::Trace trace;
  sim::preview("titangrind_5", {}, &trace);
  std::vector<std::string> asked;
  // Only spawn calls are kept, each cut just after its closing parenthesis so that the result
  // following the arrow is dropped and the text can equal what spawn() builds. If the arrow were
  // missing, npos + 1 would wrap to 0 and leave an empty string, which fails the comparison.
  for (const std::string& line : trace.calls())
    if (line.rfind("SpawnUnitsInternal(", 0) == 0) asked.push_back(line.substr(0, line.find(") -> ") + 1));
  EXPECT_THAT(asked, ElementsAreArray({spawn("titan", 22), spawn("archer", 11), spawn("pikeman", 11),
                                       spawn("titan", 22), spawn("unak", 11), spawn("archer", 11),
                                       spawn("militia", 11), spawn("pikeman", 11), spawn("ragnar", 11)}));
}

// ---- castle-level tables ----------------------------------------------------------------------------

struct TableCase {
  std::string name;  // the table and the castle level
  std::string level;
  // Kept as a double like the setting it feeds. The case name uses it cast to int, so two rows of
  // one table must differ in their whole part.
  double castle;
  // The spawn ids whose levels stand for the three table columns. Any group that reads the column
  // will do; for Tier6B the titan column is observed through "Leader".
  std::string armyGroup, army1Group, titanGroup;
  // The levels expected for those three groups. A zero is a real expectation: it is what the
  // tables give outside their range.
  double army, army1, titan;
  friend void PrintTo(const TableCase& c, std::ostream* os) { *os << c.name; }
};

class TitanLadderTables : public ::testing::TestWithParam<TableCase> {};

// The battle's deploy and the preview read the same row.
TEST_P(TitanLadderTables, CastleLevelPicksTheRow) {
  const TableCase& c = GetParam();
  // The castle level is handed over twice, through these settings for the preview and through the
  // host options for the battle. Both must carry the same value, or the comparison at the end
  // would set two different rows against each other.
  sim::SimSettings s;
  s.castleLevel = c.castle;
  std::map<std::string, double> got;
  // emplace keeps the first level seen for an id, so a group that appears again later does not
  // overwrite it.
  for (const sim::SpawnRequest& r : sim::preview(c.level, s)) got.emplace(r.spawnId, r.level);
  // An id the preview never asked for reads as 0 through operator[], so a row with nonzero levels
  // fails if its group is missing or renamed.
  EXPECT_EQ(got[c.armyGroup], c.army);
  EXPECT_EQ(got[c.army1Group], c.army1);
  EXPECT_EQ(got[c.titanGroup], c.titan);

  sim::BattleOptions o;
  o.host.castleLevel = c.castle;
  sim::Battle b(c.level, o);
  b.deploy();
  // This covers the groups present at deploy, not the later waves. Each must have the level the
  // preview gave the same id, and the id is printed because the loop would otherwise hide which
  // group differs.
  for (const sim::SpawnRequest& r : b.host().spawnRequests()) EXPECT_EQ(r.level, got[r.spawnId]) << r.spawnId;
}

// Rows sit on both sides of each place where a table changes its step, so that a boundary shifted
// by one castle level is caught.
std::vector<TableCase> tableCases() {
  std::vector<TableCase> out;
  // Expands one table into cases. A row is read as castle level, Army, Army1, Titan; the row {14,
  // 12, 12, 24} of Tier5 becomes the case Tier5_castle14, expecting pikeman 12, archer 12 and
  // titan 24.
  auto add = [&](const std::string& table, const std::string& level, const std::string& a,
                 const std::string& a1, const std::string& t, std::vector<std::vector<double>> rows) {
    for (const auto& r : rows)
      out.push_back({table + "_castle" + std::to_string(static_cast<int>(r[0])), level, r[0], a, a1, t, r[1],
                     r[2], r[3]});
  };
  // castle level, Army, Army1, Titan
  add("Table4b", "titangrind_4b", "skeleton", "unak", "titan",
      {{0, 0, 0, 0},
       {1, 1, 1, 1},
       {2, 1, 1, 2},
       {3, 1, 2, 4},
       {4, 2, 3, 6},
       {11, 9, 9, 20},
       {12, 10, 10, 21},
       {14, 12, 12, 24},
       {15, 13, 13, 28},
       {19, 17, 17, 36},
       {20, 18, 18, 40},
       {25, 23, 23, 40}});
  // Castle levels 1 to 13 share the lowest row, and from there the troops stand two below the
  // castle level: 14 gives 12 and 24 gives 22. Level 25 lies past the table and yields zeros,
  // unlike Table4b, which still gives 23, 23 and 40 there.
  add("Tier5", "titangrind_5", "pikeman", "archer", "titan",
      {{1, 11, 11, 22},
       {13, 11, 11, 22},
       {14, 12, 12, 24},
       {15, 13, 13, 28},
       {19, 17, 17, 36},
       {20, 18, 18, 38},
       {22, 20, 20, 44},
       {24, 22, 22, 50},
       {25, 0, 0, 0}});
  // Army and Army1 differ at the low end, 15 against 17, and meet only at castle level 20, where
  // both are 18. That is why the two columns are watched through different groups, elithen and
  // archer.
  add("Tier6A", "titangrind_6", "elithen", "archer", "titan",
      {{1, 15, 17, 30},
       {17, 15, 17, 30},
       {18, 16, 18, 33},
       {19, 17, 18, 36},
       {20, 18, 18, 38},
       {24, 22, 22, 50},
       {25, 0, 0, 0}});
  // This differs from Tier6A only at castle levels 18 and 19, where Army1 is 16 and 17 and not 18
  // and 18. Those two rows are what show which table a level reads.
  add("Tier6B", "titangrind_6b", "skeleton", "archer", "Leader",
      {{1, 15, 17, 30},
       {17, 15, 17, 30},
       {18, 16, 16, 33},
       {19, 17, 17, 36},
       {20, 18, 18, 38},
       {24, 22, 22, 50},
       {25, 0, 0, 0}});
  // The flat part reaches up to castle level 19, further than in the other tables; the first step
  // is at 20, where the troops go from 17 to 18 and the titan from 34 to 38.
  add("Tier7", "titangrind_7", "pikeman", "elithen", "titan",
      {{1, 17, 17, 34},
       {19, 17, 17, 34},
       {20, 18, 18, 38},
       {21, 19, 19, 40},
       {23, 21, 21, 46},
       {24, 22, 22, 50},
       {25, 0, 0, 0}});
  return out;
}

INSTANTIATE_TEST_SUITE_P(All, TitanLadderTables, ::testing::ValuesIn(tableCases()),
                         [](const auto& info) { return info.param.name; });

// ---- timelines --------------------------------------------------------------------------------------

}  // namespace

// This body plays every timeline case, those of the Plain instantiation below and those of
// SetPieces in the variants file. Within a beat the order is fixed: kills first, then one unit
// entering an area, then the wait, and only then the comparison.
TEST_P(TitanLadderTimeline, EachBeatBringsExactlyItsSteps) {
  const TimelineCase& c = GetParam();
  sim::Battle b(c.level, ladderMap());
  b.deploy();
  ASSERT_TRUE(b.fight());
  // Counts kills over the whole battle, because killTo is a running total and not a number per
  // beat. After a beat with killTo 4, a beat with killTo 5 kills one more unit.
  int killed = 0;
  // Moves on with each entry, so successive entries use different units where the side has
  // several. The count is shared by both sides and wraps round the size of the side.
  std::size_t walkers = 0;
  for (std::size_t k = 0; k < c.beats.size(); ++k) {
    const Beat& beat = c.beats[k];
    SCOPED_TRACE("beat " + std::to_string(k + 1));
    // Set before the kills, so operations caused by the kills, the entry and the wait all land in
    // the one list of this beat.
    const std::size_t m = b.mark();
    for (; killed < beat.killTo; ++killed) {
      // Guards front(), which is undefined on an empty vector. The list is asked for anew at each
      // kill because a kill can bring a wave.
      ASSERT_FALSE(b.defenders().empty());
      b.kill(b.defenders().front());
    }
    if (!beat.enter.empty()) {
      // 0 picks the attackers and any other value the defenders. Cases that send a defender in
      // first and expect no operations show that an area ignores the enemy side.
      const std::vector<UnitHandle> side = beat.enterBy == 0 ? b.attackers() : b.defenders();
      ASSERT_FALSE(side.empty());
      b.enter(beat.enter, side[walkers++ % side.size()]);
    }
    b.advance(beat.wait);
    // An empty list is a check too: it states that nothing at all happened during the beat.
    EXPECT_THAT(ops(b, m), ElementsAreArray(beat.ops));
  }
  // Timelines stop while the battle is still undecided, so a case must not clear the field after
  // the win is allowed. Endings have tests of their own.
  EXPECT_FALSE(b.outcome().has_value());
}

namespace {

// Waits add up over the beats, and small offsets put each comparison just before or just after a
// step is due. For titangrind_2 nothing has happened at 9.9 s, the warnings are there at 10.1 s
// and enemy1 at 11.1 s. Kill steps are bracketed the same way: titangrind_3a is silent up to kill
// 4 and spawns enemy1 at kill 5. Changing one wait shifts all later beats of that case.
INSTANTIATE_TEST_SUITE_P(
    Plain, TitanLadderTimeline,
    ::testing::Values(
        TimelineCase{"titangrind_1b",
                     {{.enter = "pass", .ops = {spawn("pike1", 2), "SetWinnable(true)"}},
                      {.enter = "pass", .ops = {}}}},
        TimelineCase{"titangrind_2",
                     {{.wait = 9.9, .ops = {}},
                      {.wait = 0.2, .ops = warnings({"vfx1", "vfx2", "vfx3", "vfx4", "vfx5"})},
                      {.wait = 1, .ops = {spawn("enemy1", 6), "SetWinnable(true)"}}}},
        TimelineCase{"titangrind_2a",
                     {{.enterBy = 1, .enter = "trap", .ops = {}},
                      {.enter = "trap", .ops = {spawn("enemy1", 7), "SetWinnable(true)"}}}},
        TimelineCase{"titangrind_2b",
                     {{.wait = 9.9, .ops = {}},
                      {.wait = 0.2, .ops = {spawn("enemy1", 10)}},
                      {.wait = 10, .ops = {spawn("enemy2", 8)}},
                      {.wait = 10, .ops = {spawn("enemy3", 9), "SetWinnable(true)"}}}},
        TimelineCase{"titangrind_2c",
                     {{.enter = "trap", .ops = {spawn("militia", 10)}},
                      {.wait = 8.05, .ops = warnings(vfxLocators(1, 6))},
                      {.wait = 1, .ops = {spawn("enemy1", 9)}},
                      {.wait = 10, .ops = warnings(vfxLocators(1, 6))},
                      {.wait = 1, .ops = {spawn("enemy2", 8)}},
                      {.wait = 12, .ops = warnings(vfxLocators(1, 6))},
                      {.wait = 1, .ops = {spawn("enemy3", 9), spawn("titan", 18), "SetWinnable(true)"}}}},
        TimelineCase{"titangrind_3",
                     {{.wait = 15.05, .ops = {spawn("enemy1", 9)}},
                      {.wait = 10, .ops = {spawn("enemy2", 9)}},
                      {.enterBy = 1, .enter = "pass", .ops = {}},
                      {.enter = "pass", .wait = 1, .ops = warnings(vfxLocators(1, 4))},
                      {.wait = 1, .ops = {spawn("enemy3", 9), "SetWinnable(true)"}},
                      {.enter = "pass", .wait = 3, .ops = {}}}},
        TimelineCase{"titangrind_3a",
                     {{.killTo = 4, .ops = {}},
                      {.killTo = 5, .ops = {spawn("enemy1", 9)}},
                      {.killTo = 10, .ops = {spawn("enemy2", 9)}},
                      {.killTo = 15, .ops = {spawn("enemy3", 9), "SetWinnable(true)"}},
                      {.wait = 3.05, .ops = warnings({"vfx1"})},
                      {.wait = 1, .ops = {spawn("titan", 25)}}}},
        TimelineCase{"titangrind_3b",
                     {{.killTo = 6, .ops = {spawn("enemy1", 13)}},
                      {.killTo = 9, .ops = {spawn("enemy2", 12)}},
                      {.killTo = 15, .ops = {}},
                      {.wait = 3.05, .ops = warnings(vfxLocators(1, 3))},
                      {.wait = 1, .ops = {"SetWinnable(true)", spawn("titan", 35), spawn("enemy3", 12)}}}},
        TimelineCase{"titangrind_3c",
                     {{.killTo = 4, .ops = {spawn("enemy1", 13)}},
                      {.killTo = 9, .ops = {spawn("enemy2", 12)}},
                      {.killTo = 14, .ops = {}},
                      {.wait = 3.05, .ops = warnings({"vfx1"})},
                      {.wait = 1, .ops = {"SetWinnable(true)", spawn("titan", 35), spawn("enemy3", 12)}}}},
        TimelineCase{"titangrind_4",
                     {{.killTo = 5, .ops = {spawn("enemy1", 4)}},
                      {.killTo = 8, .ops = {spawn("enemy2", 3)}},
                      {.killTo = 10, .ops = {}},
                      {.wait = 0.15, .ops = warnings(vfxLocators(1, 3))},
                      {.wait = 1, .ops = {spawn("titan", 7), spawn("enemy3", 4), "SetWinnable(true)"}}}},
        TimelineCase{"titangrind_4a",
                     {{.killTo = 5, .ops = {}},
                      {.wait = 0.15, .ops = warnings({"vfx1", "vfx2"})},
                      {.wait = 1, .ops = {spawn("enemy1", 4)}},
                      {.killTo = 10, .ops = {}},
                      {.wait = 0.15, .ops = warnings(vfxLocators(3, 8))},
                      {.wait = 1, .ops = {spawn("enemy2", 3), spawn("titan", 7), "SetWinnable(true)"}}}},
        TimelineCase{"titangrind_5",
                     {{.enterBy = 1, .enter = "trap", .ops = {}},
                      {.enter = "trap", .ops = {spawn("militia", 11)}},
                      {.enter = "trap", .ops = {}},
                      {.enter = "trap1", .ops = {spawn("unak", 11), spawn("ragnar", 11)}},
                      {.killTo = 9, .ops = {}},
                      {.killTo = 10, .ops = {"SetWinnable(true)"}}}},
        TimelineCase{"titangrind_6",
                     {{.killTo = 1, .ops = {}},
                      {.killTo = 2, .ops = warnings({"mossenter", "mossenter1"})},
                      {.wait = 1, .ops = {spawn("mossmane", 17)}},
                      {.killTo = 3, .ops = {fill(0.2)}},
                      {.killTo = 4, .ops = warnings({"militiaenter", "militiaenter1"})},
                      {.wait = 1, .ops = {spawn("militia", 15)}},
                      {.killTo = 5, .ops = {fill(0.4)}},
                      {.killTo = 6, .ops = warnings({"archerenter", "archerenter1"})},
                      {.wait = 1, .ops = {spawn("archer", 17)}},
                      {.killTo = 7, .ops = {fill(0.6)}},
                      {.killTo = 8, .ops = {}},
                      {.wait = 0.55, .ops = {respawn("skeleton", 15)}},
                      {.wait = 2.5, .ops = warnings({"titanenter"})},
                      {.wait = 1, .ops = {spawn("titan", 30)}},
                      {.killTo = 9, .ops = {fill(0.8)}},
                      {.killTo = 11, .ops = {}},
                      {.killTo = 12, .ops = {"SetWinnable(true)", fill(1)}}}},
        TimelineCase{
            "titangrind_7",
            {{.killTo = 3, .ops = {fill(0.25)}},
             {.killTo = 4, .ops = {"AddTargetCircleWithArrow(\"circle\")"}},
             {.enter = "impact1", .ops = {spawn("militia", 17)}},
             {.enter = "ambush", .ops = {spawn("mossmane", 17), spawn("ragnar", 17), spawn("unak", 17)}},
             {.wait = 1.05, .ops = warnings({"spawn", "spawn1", "titan"})},
             {.wait = 1, .ops = {spawn("titan", 34), spawn("archer", 17)}},
             {.wait = 8, .ops = {"ClearTargetCircles()"}},
             {.killTo = 7, .ops = {fill(0.5)}},
             {.killTo = 10, .ops = {fill(0.75)}},
             {.killTo = 12, .ops = {}},
             {.killTo = 13, .ops = {fill(1), "SetWinnable(true)"}}}},
        TimelineCase{"titangrind_7a",
                     {{.enter = "trap", .ops = {spawn("mossmane", 17), spawn("ragnar", 17)}},
                      {.killTo = 12, .ops = {}},
                      {.killTo = 13, .ops = {"SetWinnable(true)"}}}}),
    [](const auto& info) { return info.param.level; });

// A player's unit already inside an area when the battle starts springs it as the area is armed: the
// sprung steps show where each level arms its areas, before or after the clock.
struct ArmedCase {
  std::string level, area;
  // The start operations in order, leaving out the GetUnits and SetUnitStandGuard lines that the
  // test filters away.
  std::vector<std::string> start;
  friend void PrintTo(const ArmedCase& c, std::ostream* os) { *os << c.level; }
};

class TitanLadderArming : public ::testing::TestWithParam<ArmedCase> {};

TEST_P(TitanLadderArming, AUnitInsideSpringsTheAreaAsItIsArmed) {
  const ArmedCase& c = GetParam();
  sim::BattleOptions o = ladderMap();
  // The added group provides a side-0 unit that is already on the field during deploy. The
  // assertion further down requires it to be the only attacker at that point.
  o.host.groups.push_back(group({.name = "[START]scouts", .units = 1, .side = 0, .type = "Raider"}));
  sim::Battle b(c.level, o);
  b.deploy();
  ASSERT_EQ(b.attackers().size(), 1u);
  // The unit walks in before the fight, while the area is not yet armed. Marking afterwards keeps
  // whatever the entry itself records out of the list.
  b.enter(c.area, b.attackers().front());
  const std::size_t m = b.mark();
  ASSERT_TRUE(b.fight());
  std::vector<std::string> got;
  // rfind with position 0 is a prefix test. Stand guard lines name a unit by reference, which a
  // fixed table cannot state, so they are dropped along with the unit queries.
  for (const std::string& op : ops(b, m))
    if (op.rfind("GetUnits", 0) != 0 && op.rfind("SetUnitStandGuard", 0) != 0) got.push_back(op);
  EXPECT_THAT(got, ElementsAreArray(c.start));
}

// The place of kClock in a row is the point of the case. In titangrind_7 the militia follows the
// clock and the empty bar, so the area is armed last; in titangrind_7c the portal stones come
// between the bar and the clock.
INSTANTIATE_TEST_SUITE_P(
    All, TitanLadderArming,
    ::testing::Values(
        ArmedCase{"titangrind_1b", "pass", {spawn("pike1", 2), "SetWinnable(true)", kClock}},
        ArmedCase{"titangrind_2c", "trap", {spawn("militia", 10), kClock}},
        ArmedCase{"titangrind_5", "trap1", {spawn("unak", 11), spawn("ragnar", 11), kClock}},
        ArmedCase{"titangrind_7", "impact1", {kClock, fill(0), spawn("militia", 17)}},
        ArmedCase{"titangrind_7a", "trap", {spawn("mossmane", 17), spawn("ragnar", 17), kClock}},
        ArmedCase{"titangrind_5a", "trap", {stones("glowright"), kClock}},
        ArmedCase{"titangrind_5b", "Capture1", {spawn("pikeman", 11), kClock}},
        ArmedCase{"titangrind_5c",
                  "trap",
                  {spawn("militia", 11), warning("spawn3"), "GiveNamedUnitMoveOrder(\"titan\", \"retreat\")",
                   "SetCanGrowAwareness(\"titan\", false)", spawn("archer", 11), kClock}},
        ArmedCase{"titangrind_6c", "exit", {kClock, "SetVictoryBarEnabled(false)", respawn("skeleton", 15)}},
        ArmedCase{"titangrind_7c", "trap", {fill(0), stones("portal"), kClock}}),
    [](const auto& info) { return info.param.level; });

// ---- endings ----------------------------------------------------------------------------------------

TEST(TitanLadder, Tier1IsWinnableFromDeployAndWonWhenTitanAndPikeFall) {
  for (const char* level : {"titangrind_1", "titangrind_1a"}) {
    SCOPED_TRACE(level);
    sim::Battle b(level, ladderMap());
    b.deploy();
    // Checked before the fight, since later it would no longer show that deploy alone allowed the
    // win.
    EXPECT_TRUE(b.host().winnable());
    ASSERT_TRUE(b.fight());
    killAll(b);
    ASSERT_TRUE(b.outcome().has_value());
    // "rule" is the reason given when the field is cleared while winning is allowed. A scripted
    // victory, as in titangrind_6b, reports "Win" instead.
    EXPECT_EQ(b.outcome()->reason, "rule");
  }
}

// A wave that comes later (by the clock, or when a unit walks into an area) never comes once the field is
// cleared before it. Each row first lets its wave come, so that its absence after the clearing means
// something.
TEST(TitanLadder, LaterWavesAreForestalledByClearingTheField) {
  struct Row {
    const char* level;
    std::string wave;       // the wave's spawn
    const char* area = "";  // the area that releases it ("": the clock does)
  };
  // The first two rows leave the area empty and wait for the clock, with waves due at about 11 s
  // and 10 s. The third depends on a unit entering "pass".
  for (const Row& row : {Row{"titangrind_2", spawn("enemy1", 6)}, Row{"titangrind_2b", spawn("enemy1", 10)},
                         Row{"titangrind_1b", spawn("pike1", 2), "pass"}}) {
    SCOPED_TRACE(row.level);
    {
      // The control battle runs 39 s in all, well past both timed waves, so a misspelt or wrong
      // wave string fails here and cannot pass unnoticed as absent below.
      sim::Battle b(row.level, ladderMap());
      b.deploy();
      ASSERT_TRUE(b.fight());
      b.advance(9);
      if (*row.area) b.enter(row.area, attacker(b));
      b.advance(30);
      EXPECT_THAT(ops(b), ::testing::Contains(row.wave)) << "the wave never comes, even uncleared";
    }
    // A fresh battle is needed because the control has already released the wave.
    sim::Battle b(row.level, ladderMap());
    b.deploy();
    ASSERT_TRUE(b.fight());
    // Nine seconds is just short of the earliest timed wave at 10 s, so clearing now comes before
    // it.
    b.advance(9);
    killAll(b);
    ASSERT_TRUE(b.outcome().has_value());
    EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Victory);
    EXPECT_THAT(ops(b), LacksLine(row.wave));
  }
}

// Fewer enemies than the threshold: the victory never returns and the clock's Lose decides.
TEST(TitanLadder, AThresholdBeyondTheMapsEnemiesEndsInTheTimedDefeat) {
  for (const char* level : {"titangrind_4", "titangrind_5", "titangrind_3b"}) {
    SCOPED_TRACE(level);
    sim::BattleOptions o;
    // With a single unit in each made-up group the kill thresholds stay out of reach: titangrind_5
    // opens with three groups, while its win needs ten kills.
    o.host.madeUpGroupUnits = 1;
    sim::Battle b(level, o);
    b.deploy();
    ASSERT_TRUE(b.fight());
    const double start = b.now();
    killAll(b);
    // 299 s and then 2 s more put the limit of 300 s between two checks: still undecided before
    // it, lost after it.
    b.advance(299);
    EXPECT_FALSE(b.outcome().has_value());
    b.advance(2);
    ASSERT_TRUE(b.outcome().has_value());
    EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Defeat);
    EXPECT_EQ(b.outcome()->reason, "Lose");
    // The tolerance accepts a clock that stops at the defeat as well as one that runs on for the
    // full 301 s.
    EXPECT_NEAR(b.now() - start, 300, 1.01);
  }
}

TEST(TitanLadder, Tier5IsWonAfterKillTenWithoutItsTraps) {
  // The three groups are the ones this level spawns at deploy, 1 + 5 + 5 = 11 defenders. Ten kills
  // therefore leave one alive without any trap being sprung.
  sim::Battle b("titangrind_5", withGroups({group({.name = "titan", .units = 1, .type = "Raider"}),
                                            group({.name = "archer", .units = 5, .type = "Raider"}),
                                            group({.name = "pikeman", .units = 5, .type = "Raider"})}));
  b.deploy();
  ASSERT_TRUE(b.fight());
  for (int k = 0; k < 10; ++k) b.kill(b.defenders().front());
  // Ten kills allow the win but do not bring it; one defender still stands, and its fall decides
  // the battle.
  EXPECT_FALSE(b.outcome().has_value());
  killAll(b);
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->reason, "rule");
}

// The titan comes 4 s after the winnable step: clearing the field within those seconds wins without it.
TEST(TitanLadder, Tier3aCanBeWonBeforeItsTitanArrives) {
  sim::Battle b("titangrind_3a", ladderMap());
  b.deploy();
  ASSERT_TRUE(b.fight());
  // The fifteenth kill is the step that allows the win and starts the wait for the titan.
  for (int k = 0; k < 15; ++k) b.kill(b.defenders().front());
  const std::size_t m = b.mark();
  killAll(b);
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Victory);
  // Five seconds reach past the moment the titan was due, so its absence shows that the ended
  // battle no longer releases it.
  b.advance(5);
  EXPECT_THAT(ops(b, m), LacksLine(spawn("titan", 25)));
}

// Until the titan stands on the field no clearing wins; then the titan and the last group must fall.
TEST(TitanLadder, Tier3bAndTier4AreWonOnlyAfterTheirTitan) {
  // The number is the kill at which each level sets its titan on the way: 15 and 10, as in their
  // timelines.
  for (const auto& [level, kills] : {std::pair{"titangrind_3b", 15}, std::pair{"titangrind_4", 10}}) {
    SCOPED_TRACE(level);
    sim::Battle b(level, ladderMap());
    b.deploy();
    ASSERT_TRUE(b.fight());
    for (int k = 0; k < kills; ++k) b.kill(b.defenders().front());
    killAll(b);
    // Half a second is shorter than either delay, about 4 s for titangrind_3b and just over 1 s
    // for titangrind_4, so the field is empty here and the battle must still be open.
    b.advance(0.5);
    EXPECT_FALSE(b.outcome().has_value());
    // Now both delays have passed. Defenders on the field show that the titan's wave has come and
    // that its arrival alone decides nothing.
    b.advance(5);
    EXPECT_FALSE(b.defenders().empty());
    EXPECT_FALSE(b.outcome().has_value());
    killAll(b);
    ASSERT_TRUE(b.outcome().has_value());
    EXPECT_EQ(b.outcome()->reason, "rule");
  }
}

TEST(TitanLadder, Tier6TitanFallingBeforeKillTwelveDoesNotEndTheBattle) {
  sim::Battle b("titangrind_6", ladderMap());
  b.deploy();
  ASSERT_TRUE(b.fight());
  // The eighth kill starts the titan's approach, which takes about 4 s in this level's timeline,
  // so the 5 s below are enough.
  for (int k = 0; k < 8; ++k) b.kill(b.defenders().front());
  b.advance(5);
  ASSERT_EQ(b.units("titan").size(), 1u);
  // This is the ninth kill. The win is allowed only at the twelfth, so the fall of the titan must
  // leave the battle open.
  b.kill(b.units("titan").front());
  b.advance(1);
  EXPECT_FALSE(b.outcome().has_value());
}

// Only the levels that count kills replace the library's death handler and its log line.
TEST(TitanLadder, LevelsThatCountNoKillsKeepTheLibrarysDeathLog) {
  // The flag tells whether the library's line is expected. Two levels without kill steps stand
  // against two whose steps depend on kills.
  for (const auto& [level, logged] : {std::pair{"titangrind_2", true}, std::pair{"titangrind_4b", true},
                                      std::pair{"titangrind_4", false}, std::pair{"titangrind_7b", false}}) {
    SCOPED_TRACE(level);
    sim::Battle b(level, ladderMap());
    b.deploy();
    ASSERT_TRUE(b.fight());
    const std::size_t m = b.mark();
    b.kill(b.defenders().front());
    int lines = 0;
    // The raw trace lines are searched, as the log line is not one of the operations compared
    // elsewhere. Each match adds one, so a line logged twice would fail as well.
    for (const std::string& l : b.trace().lines(m)) lines += l.find("Unit Destroyed: ") != std::string::npos;
    EXPECT_EQ(lines, logged ? 1 : 0);
  }
}

}  // namespace
}  // namespace bs::testing::skirmish
