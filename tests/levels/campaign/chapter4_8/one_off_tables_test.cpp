// Tables over the hand-scripted one-off battles of chapters 4 to 8: the plinth inspector's preview, the
// random spell rains, and each battle played to its end under automatic play.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>

#include "tests/support/one_off_battles.hpp"
#include "tests/support/param_names.hpp"

namespace bs::testing::one_off {
namespace {

using ::testing::ElementsAreArray;
using S = std::vector<std::string>;

// ---- preview ----------------------------------------------------------------------------------------

struct PreviewCase {
  std::string level;
  S requests;  // "<group> <level>", with " again" for a respawn
};
// GoogleTest finds this overload through the type's namespace and uses it to show the row in
// failure messages; without it the struct would be printed as raw bytes.
void PrintTo(const PreviewCase& c, std::ostream* os) { *os << c.level; }

class Chapter4To8OneOffPreview : public ::testing::TestWithParam<PreviewCase> {};

TEST_P(Chapter4To8OneOffPreview, ListsTheGroupsTheBattleBrings) {
  // Flattens each request to one string, so a failure shows group, level and respawn together.
  // ElementsAreArray then compares order and repeats too: campaign4c_2 must list "wave1" and
  // "wave2" twice.
  S got;
  for (const sim::SpawnRequest& r : sim::preview(GetParam().level, {}))
    got.push_back(r.spawnId + " " + num(r.level) + (r.respawn ? " again" : ""));
  EXPECT_THAT(got, ElementsAreArray(GetParam().requests));
}

// Rows follow the preview's order, not the order of play: campaign6d_3 spawns "start" at deploy,
// yet it is listed last. An empty list, as for campaign59, means that the preview must return
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Levels, Chapter4To8OneOffPreview,
    ::testing::Values(
        PreviewCase{"campaign4a_2", {"flank 5", "Enemy 5"}},
        PreviewCase{"campaign4b_2", {"spawn1 5", "defend1 5", "defend 5", "defend2 6"}},
        PreviewCase{
            "campaign4c_2",
            {"start 5", "wave1 5 again", "wave2 5 again", "start 5 again", "wave1 5 again", "wave2 5 again"}},
        PreviewCase{"campaign4c_4", {"start2 4", "start1 4", "titan 9", "spawn1 4"}},
        PreviewCase{"campaign4d_3", {"deadwave 4", "Enemy 5"}},
        PreviewCase{"campaign4d_6", {"titan 9", "Enemy 6", "Enemy1 6"}},
        PreviewCase{"campaign4f_1",
                    {"leftb 5", "leftf 5", "archer 5", "archer1 5", "pikeman 5", "pikeman1 5"}},
        PreviewCase{"campaign51", {"start 15", "spawn2 15", "spawn1 15", "titan 22"}},
        PreviewCase{"campaign59", {}}, PreviewCase{"campaign6c_2", {"traitor 6", "loyal 6"}},
        PreviewCase{"campaign6d_3", {"wave1 7", "wave2 7", "wave3 7", "wave4 7", "Leader 18", "start 7"}},
        PreviewCase{"campaign7c_1",
                    {"Reinforcement_Right1 16", "Reinforcement_Left1 16", "Reinforcement_Right2 16",
                     "Reinforcement_Left2 16"}},
        PreviewCase{"campaign7c_2", {"Reinforcement_1 17", "Reinforcement_2 17", "Reinforcement_3 17"}},
        PreviewCase{"campaign8a_6", {"start 18", "Titan 28", "Enemy 18", "startTrap 18"}},
        PreviewCase{"campaign8b_4", {"spawn1 19", "Enemy 19", "volstan 24"}},
        PreviewCase{"campaign8c_6", {"start 20", "start1 20", "startTitan 30"}},
        PreviewCase{"campaign8d_2", {"wave1 20", "wave2 20", "wave3 20"}},
        PreviewCase{"campaign8d_5", {"lightwizard 19", "firewizard 19", "Leader 30", "start 19"}},
        PreviewCase{"campaign8d_6", {"Leader 30", "titangroup 20", "start 20"}}),
    ByLevel());

// ---- random spell rains -------------------------------------------------------------------------------

struct RainCase {
  std::string level;
  std::string spell;
  int spellLevel;
  // Locator names are this prefix followed by a number from 1 to locators, such as "strikes3".
  std::string prefix;
  int locators;
  int side;
  // In whole seconds. It is both the upper bound for a wait and the number of different waits that
  // must turn up.
  int longestDelay;
};
// Prints the prefix as well, because campaign8d_5 has two rains and its rows would otherwise look
// the same.
void PrintTo(const RainCase& c, std::ostream* os) { *os << c.level << " " << c.prefix; }

class Chapter4To8SpellRain : public ::testing::TestWithParam<RainCase> {};

// Every cast at one of the numbered locators, every wait a whole number of seconds from 1 to the
// longest, and over a few battles every locator and every wait drawn.
TEST_P(Chapter4To8SpellRain, CastsAtRandomLocatorsAfterRandomWholeSecondWaits) {
  const RainCase& c = GetParam();
  // Shared by all three seeds: a single battle need not draw every value, so coverage is judged on
  // the union after the loop.
  std::set<int> locators, waits;
  for (std::uint64_t seed : {1u, 2u, 3u}) {
    sim::BattleOptions o = onMap();
    o.seed = seed;
    sim::Battle b(c.level, o);
    b.deploy();
    b.cameraFinished("CAMERA_INTRO*");
    ASSERT_TRUE(b.fight());
    b.runUntil(300);
    // Stops inside the quoted locator name, so the rest of a matching call starts with the locator
    // number. It also keeps campaign8d_5's "strikes" and "ice" rains apart.
    const std::string head =
        "CastSpell(\"" + c.spell + "\", " + std::to_string(c.spellLevel) + ", \"" + c.prefix;
    std::vector<double> times;
    for (const sim::TraceEntry& e : b.trace().entries()) {
      if (e.kind != sim::TraceEntry::Kind::Call || !e.text.starts_with(head)) continue;
      int k = 0, side = -1, n = 0;
      // Splits what follows the head. For a tail of 3", 3) the locator is 3, the side is 3 and %n
      // stores 6, the characters read. %n does not count as a conversion, hence the expected 2;
      // comparing n with the tail's length then rules out trailing text.
      ASSERT_EQ(std::sscanf(e.text.c_str() + head.size(), "%d\", %d)%n", &k, &side, &n), 2) << e.text;
      ASSERT_EQ(static_cast<std::size_t>(n), e.text.size() - head.size()) << e.text;
      EXPECT_EQ(side, c.side) << e.text;
      EXPECT_TRUE(k >= 1 && k <= c.locators) << e.text;
      locators.insert(k);
      times.push_back(e.time);
    }
    // Guards the checks below, which would pass without testing anything if the rain had never
    // started. Even waits of 8 s throughout would give over thirty casts in 300 s.
    ASSERT_GT(times.size(), 20u);
    for (std::size_t i = 1; i < times.size(); ++i) {
      const double wait = times[i] - times[i - 1];
      EXPECT_DOUBLE_EQ(wait, std::round(wait));
      EXPECT_TRUE(wait >= 1 && wait <= c.longestDelay) << wait;
      // Rounded before the cast to int, since a difference of two times may come out just under
      // the whole number and would be cut to the one below.
      waits.insert(static_cast<int>(std::round(wait)));
    }
  }
  // Every value was already checked to lie between 1 and the limit, so having as many distinct
  // values as the limit means that each one was drawn.
  EXPECT_EQ(static_cast<int>(locators.size()), c.locators);
  EXPECT_EQ(static_cast<int>(waits.size()), c.longestDelay);
}

INSTANTIATE_TEST_SUITE_P(Levels, Chapter4To8SpellRain,
                         ::testing::Values(RainCase{"campaign51", "Fireball", 5, "strikes", 7, 3, 8},
                                           RainCase{"campaign8d_5", "Lightning", 5, "strikes", 3, 1, 4},
                                           RainCase{"campaign8d_5", "Lightning", 5, "ice", 3, 1, 4},
                                           RainCase{"campaign8d_6", "Fireball", 3, "strikes", 6, 3, 2}),
                         ByPrintedRow());

// ---- automatic play -------------------------------------------------------------------------------------

struct AutoCase {
  std::string level;
  std::vector<sim::GroupDecl> groups;
  std::string outcome;  // "= victory (Win)" and the like; empty: the run ends without one
};
void PrintTo(const AutoCase& c, std::ostream* os) { *os << c.level; }

class Chapter4To8OneOffAutoPlay : public ::testing::TestWithParam<AutoCase> {};

// Nothing here steers the battle after deploy; automatic play carries it until it is decided or
// the 900 s limit is reached. Script errors and a runaway stop are checked apart from the outcome,
// since a faulty script could still end in the expected way.
TEST_P(Chapter4To8OneOffAutoPlay, PlaysToItsEndWithoutAScriptError) {
  const AutoCase& c = GetParam();
  sim::BattleOptions o = onMap(c.groups);
  o.autoPlay = true;
  o.end = 900;
  sim::Battle b(c.level, o);
  b.deploy();
  b.run();
  EXPECT_EQ(b.scriptErrors(), 0) << b.trace().text();
  EXPECT_FALSE(b.runawayStopped());
  // Stays empty when no outcome was recorded, which is what the stalled row expects. If there were
  // several, the last would count.
  std::string outcome;
  for (const sim::TraceEntry& e : b.trace().entries())
    if (e.kind == sim::TraceEntry::Kind::Outcome) outcome = e.text;
  EXPECT_EQ(outcome, c.outcome);
}

const std::string kWin = "= victory (Win)", kRule = "= victory (rule)";

// Group sizes are set where a level's kill thresholds need them. campaign8b_4 reaches its tenth
// kill with twelve in "Enemy" and ends by the rule, but stalls with the default size.
INSTANTIATE_TEST_SUITE_P(
    Levels, Chapter4To8OneOffAutoPlay,
    ::testing::Values(
        AutoCase{"campaign4a_2", {}, kWin}, AutoCase{"campaign4b_2", {}, kWin},
        AutoCase{"campaign4c_2", {}, kRule},
        AutoCase{"campaign4c_4", {group({.name = "camp[START]", .units = 6})}, kRule},
        AutoCase{"campaign4d_3", {}, kRule},
        AutoCase{"campaign4d_6", {group({.name = "Enemy1", .units = 6})}, kRule},
        AutoCase{"campaign4f_1", {}, kWin}, AutoCase{"campaign51", {}, kRule},
        // The hero's type is what the marking looks for; a hero that never dies leaves the host's clock.
        AutoCase{"campaign59", {group({.name = "evilhero", .units = 1, .type = "AIHERO_Evil"})}, kWin},
        AutoCase{"campaign6c_2",
                 {group({.name = "traitor", .units = 2, .side = 0}),
                  group({.name = "loyal", .units = 2, .side = 3}), group({.name = "Enemy[START]"})},
                 kRule},
        AutoCase{"campaign6d_3", {group({.name = "start", .units = 20})}, kWin},
        AutoCase{"campaign7c_1", {group({.name = "Enemy[START]", .units = 12})}, kRule},
        AutoCase{"campaign7c_2", {group({.name = "Enemy[START]", .units = 4})}, kRule},
        AutoCase{"campaign8a_6", {}, kRule},
        AutoCase{"campaign8b_4", {group({.name = "Enemy", .units = 12})}, kRule},
        AutoCase{"campaign8c_6",
                 {group({.name = "start", .units = 4}), group({.name = "start1", .units = 5})},
                 kRule},
        AutoCase{"campaign8d_2", {group({.name = "Enemy[START]"})}, kWin},
        AutoCase{"campaign8d_5", {}, kRule}, AutoCase{"campaign8d_6", {}, kRule},
        // Too few enemies for the thresholds: the battle stalls, as on a map smaller than the level's counts.
        AutoCase{"campaign8b_4", {group({.name = "Enemy"})}, ""}),
    [](const auto& info) {
      // campaign8b_4 appears twice, and GoogleTest needs distinct names within a suite, so the row
      // without an outcome gets a suffix.
      return testName(info.param.level + (info.param.outcome.empty() ? "_Undecided" : ""));
    });

}  // namespace
}  // namespace bs::testing::one_off
