// The grind levels: every member's groups and clock, the kill counts, the archers' posts, the trap
// areas, grind9's held victory, grind23's intro and trap, grind35's castle levels, and the previews.
#include <map>

#include "tests/levels/skirmish/skirmish_support.hpp"

namespace bs::testing::skirmish {
namespace {

using ::testing::ElementsAreArray;

// Plays the grind levels in a simulated battle and compares the host operations each one traces
// with expected lines. Two table-driven suites cover the behaviour the levels share, namely
// groups, clock, preview and kill target, and the single tests below them cover levels with
// timers, areas or locks of their own. A test usually brings its battle past the intro and into
// the fight, takes a mark, does one thing, and reads the operations from that mark on, so that
// earlier lines cannot satisfy the check.
struct GrindCase {
  std::string level;
  // The order matters, because the test compares the whole list position by position.
  std::vector<std::pair<std::string, double>> groups;  // spawned at deploy, in order
  std::string clock;                                   // the battle start's clock line; empty: none
};

// Each row is one level with the spawns its deploy must ask for. grind35 has no row because its
// spawn levels depend on the castle level, so a test of its own covers it. grind1 is the row with
// an empty clock, and grind9 the one whose clock differs from the shared string.
std::vector<GrindCase> grindCases() {
  const std::string c240 = "SetBattleTimeoutTime(240)";
  // Shorthand for the common layout of three groups at one level: spawns(5) stands for spawn,
  // spawn1 and spawn2, each at 5.
  auto spawns = [](double l) {
    return std::vector<std::pair<std::string, double>>{{"spawn", l}, {"spawn1", l}, {"spawn2", l}};
  };
  return {
      {"grind1", {{"Enemy", 4}, {"Enemy1", 3}, {"Enemy2", 4}}, ""},
      {"grind2", spawns(5), c240},
      {"grind3",
       {{"Enemy", 3},
        {"Archer1", 3},
        {"Archer2", 3},
        {"Archer3", 3},
        {"Archer4", 3},
        {"Archer5", 3},
        {"Archer6", 3}},
       c240},
      {"grind4", spawns(6), c240},
      {"grind5", {{"spawn", 6}, {"spawn2", 6}}, c240},
      {"grind6", {{"start", 6}, {"start1", 6}}, c240},
      {"grind6A", {{"start", 21}, {"start1", 21}, {"spawn2", 21}}, c240},
      {"grind7", {{"Enemy", 4}, {"Enemy1", 4}, {"Enemy2", 4}}, c240},
      {"grind7A", spawns(17), c240},
      {"grind8", spawns(14), c240},
      {"grind9", {{"Enemy", 4}, {"Archers", 4}}, "SetBattleTimeoutTime(300, 0)"},
      {"grind10", spawns(5), c240},
      {"grind11", {{"Enemy", 3}, {"Enemy1", 3}}, c240},
      {"grind12", spawns(6), c240},
      {"grind12A", spawns(17), c240},
      {"grind13", spawns(6), c240},
      {"grind13A", spawns(13), c240},
      {"grind14", spawns(20), c240},
      {"grind15", spawns(6), c240},
      {"grind16", {{"Enemy", 3}, {"Archer", 3}, {"Enemy1", 3}, {"Enemy2", 3}}, c240},
      {"grind16A", spawns(17), c240},
      {"grind17", spawns(5), c240},
      {"grind18", spawns(14), c240},
      {"grind19", {{"spawn", 6}, {"spawn1", 5}, {"spawn2", 6}}, c240},
      {"grind20", {{"Enemy", 4}, {"Enemy1", 4}}, c240},
      {"grind20A", spawns(21), c240},
      {"grind21", {{"spawn", 6}, {"spawn1", 7}, {"spawn2", 7}}, c240},
      {"grind22", spawns(6), c240},
      {"grind23", {{"start1", 5}}, c240},
      {"grind24", {{"start", 17}, {"spawn1", 17}, {"spawn2", 17}}, c240},
      {"grind25", {{"start", 21}, {"start1", 21}, {"spawn2", 21}}, c240},
      {"grind26", {{"spawn", 5}, {"spawn1", 5}}, c240},
      {"grind27", spawns(13), c240},
      {"grind28", {{"start", 17}}, c240},
      {"grind29", spawns(21), c240},
      {"grind30", {{"spawn", 17}, {"start", 17}}, c240},
      {"grind31", {{"start", 14}, {"start1", 14}}, c240},
      {"grind32", spawns(20), c240},
      {"grind33", spawns(13), c240},
      {"grind34", spawns(17), c240},
      {"grind34A", spawns(20), c240},
      {"grind37", spawns(14), c240},
  };
}

// The fixture keeps no state. Each test builds its own battle from the row, so cases cannot affect
// one another.
class GrindMembers : public ::testing::TestWithParam<GrindCase> {};

// Checks two phases of one battle: the spawns asked for at deploy, then the clock set once the
// fight begins.
TEST_P(GrindMembers, DeploySpawnsTheGroupsInOrderAndTheBattleStartSetsTheClock) {
  const GrindCase& c = GetParam();
  sim::Battle b(c.level);
  b.deploy();
  std::vector<std::string> deploy;
  // Other operations may stand between the spawns at deploy, so only the spawn lines are kept for
  // the comparison.
  for (const std::string& op : ops(b))
    if (op.rfind("SpawnUnitsInternal(", 0) == 0) deploy.push_back(op);
  std::vector<std::string> want;
  for (const auto& [g, l] : c.groups) want.push_back(spawn(g, l));
  // The match is exact, so a missing, extra or reordered spawn fails as well as a wrong level.
  EXPECT_THAT(deploy, ElementsAreArray(want));

  // Taken after the deploy, so the clock must be set by what follows, not by the deploy itself.
  const std::size_t m = b.mark();
  b.cameraFinished("CAMERA_INTRO*");
  // Five seconds outlast the intro locks. grind23, for one, gives its fight button back 3.6 s
  // after the camera ends, and before that fight() is refused.
  b.advance(5);
  ASSERT_TRUE(b.fight());
  b.advance(1);
  const std::vector<std::string> start = ops(b, m);
  // For a level without a clock, the prefix test rejects a timeout line with any arguments.
  // Otherwise the exact line must occur once, so a clock set twice fails too.
  if (c.clock.empty()) {
    for (const std::string& op : start) EXPECT_NE(op.rfind("SetBattleTimeoutTime(", 0), 0u) << op;
  } else {
    EXPECT_EQ(count(start, c.clock), 1);
  }
}

// Counts the preview's requests per group, leaving out those that bring no units.
TEST_P(GrindMembers, PreviewShowsEachGroupOnce) {
  const GrindCase& c = GetParam();
  std::map<std::string, int> seen;
  for (const sim::SpawnRequest& r : sim::preview(c.level, {}))
    if (r.units > 0) ++seen[r.spawnId];
  // Reading seen[g] inserts a zero for a group the preview left out, so an absent group fails as 0
  // against 1.
  for (const auto& [g, l] : c.groups) EXPECT_EQ(seen[g], 1) << g;
  // This pass also covers previewed groups that are not in the row, such as grind20's wave1 to
  // wave3, which must not be listed twice either.
  for (const auto& [g, n] : seen) EXPECT_EQ(n, 1) << g;
}

// The level name becomes the test name. GoogleTest needs such names to be unique and made of
// letters, digits and underscores, so a level can have one row only.
INSTANTIATE_TEST_SUITE_P(All, GrindMembers, ::testing::ValuesIn(grindCases()),
                         [](const auto& info) { return info.param.level; });

// One level with the groups to put on its map and the number of enemy deaths that wins it.
struct KillCase {
  std::string level;
  std::vector<std::string> groups;
  int kills;
};

class GrindKillCounts : public ::testing::TestWithParam<KillCase> {};

// Every group holds more enemies than the count needs, so only the level's own count can win.
TEST_P(GrindKillCounts, TheNthEnemyDeathWinsAndThePlayersLossesDoNotCount) {
  const KillCase& c = GetParam();
  std::vector<sim::GroupDecl> groups;
  // Eight units a group keep the field from being cleared first. The tightest row is grind20, with
  // 2 x 8 = 16 enemies for a target of 14.
  for (const std::string& g : c.groups) groups.push_back(group({.name = g, .units = 8, .type = "Raider"}));
  sim::Battle b(c.level, withGroups(groups));
  toFight(b, kToFight);
  // One of the player's units dies first. If the level counted it, the loop below would already
  // reach the target and the battle would be won one enemy early.
  b.kill(b.attackers().front());
  // Starting at 1 leaves the kill one short of the target: grind1 needs 9, so eight enemies die
  // here and the ninth after the mark.
  for (int k = 1; k < c.kills; ++k) b.kill(b.defenders().front());
  // Gives a delayed win time to show before the check that there is none yet.
  b.advance(1);
  EXPECT_FALSE(b.outcome().has_value());
  const std::size_t m = b.mark();
  b.kill(b.defenders().front());
  // Win() has to appear after the mark, which ties it to the last kill.
  EXPECT_THAT(ops(b, m), ContainsInOrder(std::vector<std::string>{"Win()"}));
  // An assertion rather than an expectation, since the next line dereferences the outcome.
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Victory);
}

// When adding a row, keep eight times the number of groups above the kill target, or clearing the
// field could end the battle before the count does.
INSTANTIATE_TEST_SUITE_P(All, GrindKillCounts,
                         ::testing::Values(KillCase{"grind1", {"Enemy", "Enemy1", "Enemy2"}, 9},
                                           KillCase{"grind3", {"Enemy", "Archer1", "Archer2"}, 10},
                                           KillCase{"grind7", {"Enemy", "Enemy1", "Enemy2"}, 11},
                                           KillCase{"grind9", {"Enemy", "Archers"}, 11},
                                           KillCase{"grind11", {"Enemy", "Enemy1"}, 10},
                                           KillCase{"grind16", {"Enemy", "Archer", "Enemy1", "Enemy2"}, 16},
                                           KillCase{"grind20", {"Enemy", "Enemy1"}, 14}),
                         [](const auto& info) { return info.param.level; });

// With one unit in each of the two groups, the second kill clears the field. The reason "rule"
// tells this victory from one the level's script declares, which the titan tests see as "Win".
TEST(Grind, BandLevelKeepsTheDefaultDeathLogAndIsWonByTheHost) {
  sim::Battle b("grind26", withGroups({group({.name = "spawn", .units = 1, .type = "Raider"}),
                                       group({.name = "spawn1", .units = 1, .type = "Raider"})}));
  toFight(b, kToFight);
  b.kill(b.defenders().front());
  int logged = 0;
  // Each comparison adds 0 or 1, so this counts the trace lines that report a destroyed unit. One
  // death must give one line.
  for (const std::string& l : b.trace().lines(0)) logged += l.find("Unit Destroyed: ") != std::string::npos;
  EXPECT_EQ(logged, 1);
  b.kill(b.defenders().front());
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->reason, "rule");
}

// The two steps bracket the moment: nothing at 9.9 s after the fight begins, all six orders by
// 10.1 s.
TEST(Grind, ArchersGoToTheirPostsTenSecondsIn) {
  sim::Battle b("grind3");
  toFight(b, kToFight);
  const std::size_t m = b.mark();
  b.advance(9.9);
  EXPECT_THAT(ops(b, m), LacksLine("GiveNamedUnitMoveOrder(\"Archer1\", \"archer1\")"));
  b.advance(0.2);
  std::vector<std::string> want;
  // Group and destination differ only in the capital letter: Archer1 goes to archer1, and so on to
  // Archer6.
  for (int k = 1; k <= 6; ++k)
    want.push_back("GiveNamedUnitMoveOrder(\"Archer" + std::to_string(k) + "\", \"archer" +
                   std::to_string(k) + "\")");
  EXPECT_THAT(ops(b, m), ContainsInOrder(want));
}

// Each area is tried with an enemy or with two entries by the player's side, and the spawn lines
// are counted after a fresh mark.
TEST(Grind, TrapAreasReleaseTheirWaveOnceForThePlayersFirstUnit) {
  sim::Battle b("grind20");
  toFight(b, kToFight);
  const UnitHandle enemy = b.defenders().front();
  const UnitHandle mine = b.attackers().front();
  std::size_t m = b.mark();
  // An enemy walks in first. It must neither release the wave nor use the trap up, since the loop
  // below still expects trigger1 to work.
  b.enter("trigger1", enemy);
  EXPECT_THAT(ops(b, m), LacksLine(spawn("wave1", 4)));
  // The third wave comes one level lower than the other two.
  const struct {
    std::string area, wave;
    double level;
  } traps[] = {{"trigger1", "wave1", 4}, {"trigger2", "wave2", 4}, {"trigger3", "wave3", 3}};
  for (const auto& t : traps) {
    m = b.mark();
    b.enter(t.area, mine);
    // The second entry must add nothing: the count below covers both entries and has to be 1.
    b.enter(t.area, b.attackers().back());
    const std::vector<std::string> got = ops(b, m);
    EXPECT_EQ(count(got, spawn(t.wave, t.level)), 1) << t.area;
  }
}

// One unit a group lets two kills empty the field, where a level that can be won would end in
// victory.
TEST(Grind, Grind9HoldsVictoryBackAndLosesAtItsClock) {
  sim::Battle b("grind9", withGroups({group({.name = "Enemy", .units = 1, .type = "Raider"}),
                                      group({.name = "Archers", .units = 1, .type = "Raider"})}));
  b.deploy();
  // SetWinnable(false) has to come before the spawns in the trace.
  EXPECT_THAT(ops(b), ContainsInOrder(std::vector<std::string>{"SetWinnable(false)", spawn("Enemy", 4),
                                                               spawn("Archers", 4)}));
  toFight(b, kToFight);
  EXPECT_THAT(ops(b), ContainsInOrder(std::vector<std::string>{"SetBattleTimeoutTime(300, 0)"}));
  b.kill(b.defenders().front());
  b.kill(b.defenders().front());
  b.advance(10);
  EXPECT_FALSE(b.outcome().has_value()) << "the field is clear, but the victory is held back";
  // Plays on until the battle ends by itself. With no enemy left, the 300 s clock is what remains
  // to decide it.
  b.run();
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Defeat);
}

// The map's intro camera locks the controls; they come back 4 s later, so the battle can start.
TEST(Grind, Grind9IntroLockIsLiftedSoFightCanBePressed) {
  // fight() returns whether the battle could be started, so it serves here as the probe for the
  // lock, once during it and once after.
  sim::Battle b("grind9");
  b.deploy();
  const std::size_t m = b.mark();
  b.cameraFinished("CAMERA_INTRO");
  EXPECT_FALSE(b.fight());
  b.advance(4);
  // The order shows three controls switched off at the camera's end and the same three switched on
  // again afterwards.
  EXPECT_THAT(ops(b, m), ContainsInOrder(std::vector<std::string>{
                             "EnableCameraControl(false)", "EnableSelectionChange(false)",
                             "SetFightButtonEnabled(false)", "EnableCameraControl(true)",
                             "EnableSelectionChange(true)", "SetFightButtonEnabled(true)"}));
  EXPECT_TRUE(b.fight());
}

// Follows the level from its locked deploy through the unlock to the area that brings its second
// group.
TEST(Grind, Grind23FramesTheCampBeforeFightAndItsAreaBringsStartOnce) {
  sim::Battle b("grind23");
  b.deploy();
  // The match is exact, so the deploy may do nothing else. The std::string wrappers give the
  // braced list a single element type, which its deduction needs.
  EXPECT_THAT(ops(b), ElementsAreArray({spawn("start1", 5), std::string("SetAutoOrdersButtonEnabled(false)"),
                                        std::string("SetFightButtonEnabled(false)"),
                                        std::string("SetMultipleUnitSelectionButtonEnabled(false)")}));
  b.cameraFinished("CAMERA_INTRO*");
  // 3.5 s is just short of the unlock, and the further 0.2 s makes 3.7 s, just past it.
  b.advance(3.5);
  EXPECT_FALSE(b.fight()) << "the buttons come back 3.6 s after the intro";
  b.advance(0.2);
  EXPECT_THAT(ops(b), ContainsInOrder(std::vector<std::string>{
                          "FrameCamera(\"camUnak\")", "EnableCameraControl(false)", "ReturnCamera()",
                          "SetAutoOrdersButtonEnabled(true)", "SetFightButtonEnabled(true)",
                          "SetMultipleUnitSelectionButtonEnabled(true)"}));
  ASSERT_TRUE(b.fight());
  b.advance(1);
  const std::size_t m = b.mark();
  // An enemy in the area must not call the group.
  b.enter("spawnTrigger", b.defenders().front());
  EXPECT_THAT(ops(b, m), LacksLine(spawn("start", 5)));
  b.enter("spawnTrigger", b.attackers().front());
  b.enter("spawnTrigger", b.attackers().back());
  // Both entries trace a spawn request, yet the group ends with three units, an odd total that two
  // equal spawns could not give.
  EXPECT_EQ(count(ops(b, m), spawn("start", 5)), 2) << "the area stays armed; the second asks in vain";
  EXPECT_EQ(b.units("start").size(), 3u);
}

// The rows sit on both sides of a change at castle level 5. Below it spawn is the castle level
// minus 1 and spawn1 minus 2, so level 4 gives 3 and 2. From 5 on they are minus 2 and minus 3,
// and spawn2 joins at spawn's level, so 25 gives 23, 22 and 23. Levels may fall to 0 or below, as
// in the first row.
TEST(Grind, Grind35FollowsTheCastleLevel) {
  const struct {
    double castle;
    std::vector<std::string> spawns;
  } rows[] = {
      {1, {spawn("spawn", 0), spawn("spawn1", -1)}},
      {2, {spawn("spawn", 1), spawn("spawn1", 0)}},
      {4, {spawn("spawn", 3), spawn("spawn1", 2)}},
      {5, {spawn("spawn", 3), spawn("spawn1", 2), spawn("spawn2", 3)}},
      {25, {spawn("spawn", 23), spawn("spawn1", 22), spawn("spawn2", 23)}},
  };
  for (const auto& r : rows) {
    // Names the castle level in a failure message, as the rows share one test.
    SCOPED_TRACE(r.castle);
    sim::Battle b("grind35", withGroups({}, r.castle));
    b.deploy();
    std::vector<std::string> got;
    for (const std::string& op : ops(b))
      if (op.rfind("SpawnUnitsInternal(", 0) == 0) got.push_back(op);
    EXPECT_THAT(got, ElementsAreArray(r.spawns));
    const std::size_t m = b.mark();
    b.cameraFinished("CAMERA_INTRO*");
    EXPECT_THAT(ops(b, m), ContainsInOrder(std::vector<std::string>{
                               "ShowDialog(\"talkingheads/full/guard\", \"Prepare for battle, my Lord.\")"}));
    // No time passes between the camera's end and this, so the level must not lock the button for
    // its dialog.
    ASSERT_TRUE(b.fight());
    b.advance(2);
    // Read from before the fight, so a clock set at the camera's end or at the start would be
    // caught.
    EXPECT_THAT(ops(b, m),
                ::testing::Not(::testing::Contains(::testing::StartsWith("SetBattleTimeoutTime"))));
  }
  EXPECT_TRUE(sim::preview("grind35", {}).empty());
}

// The preview must include groups that arrive only through an area, such as grind23's start and
// grind20's waves. Entries read as group@level, in the order the preview gives them.
TEST(Grind, Grind23AndGrind20PreviewTheirLaterGroups) {
  EXPECT_THAT(previewOf("grind23"), ElementsAreArray({"start@5", "start1@5"}));
  EXPECT_THAT(previewOf("grind20"),
              ElementsAreArray({"Enemy@4", "Enemy1@4", "wave1@4", "wave2@4", "wave3@3"}));
}

}  // namespace
}  // namespace bs::testing::skirmish
