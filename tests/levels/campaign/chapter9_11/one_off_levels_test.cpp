// The volley-wave and hand-scripted one-off battles of chapters 9 to 11 driven on the simulated host:
// the volley-wave members by their table, the one-off battles along their main roads, and every level
// under automatic play on a map of its own.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "TroopFormationConfig/kinds.hpp"
#include "tests/levels/campaign/chapter9_11/own_map_levels.hpp"
#include "tests/support/battle_steps.hpp"
#include "tests/support/one_off_battles.hpp"

namespace bs::testing::one_off {
namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using S = std::vector<std::string>;

const S& kLevels = kOwnMapLevels;

TEST(Chapter9To11Table, RegistersEachLevelOnceAsCampaign) {
  std::set<std::string> names;
  for (const LevelEntry& e : levels::campaignChapter9To11Levels()) {
    EXPECT_EQ(e.kind, "campaign") << e.name;
    EXPECT_TRUE(names.insert(e.name).second) << e.name;
  }
  for (const std::string& level : kLevels) EXPECT_TRUE(names.contains(level)) << level;
}

struct PreviewCase {
  const char* level;
  S groups;  // as previewOf shows it
};
void PrintTo(const PreviewCase& c, std::ostream* os) { *os << c.level; }

// The groups at one level; a name that ends in "!" is respawned.
S at(const S& groups, const std::string& level) {
  S out;
  for (const std::string& g : groups)
    out.push_back(g.ends_with('!') ? g.substr(0, g.size() - 1) + "@" + level + " again" : g + "@" + level);
  return out;
}

const PreviewCase kPreviews[] = {
    {"campaign10_3", at({"wave1", "wave2", "wave3", "wave4a", "wave4b", "wave4c"}, "23")},
    {"campaign10c_1", at({"left", "right", "midleft", "midright", "ambush", "ambush1"}, "24")},
    {"campaign10_1", at({"easyarmy", "ambush1", "ambush2", "ambush3", "ambush4"}, "23")},
    {"campaign10_2", at({"walk", "walk1", "start", "start1", "ambush", "ambush1"}, "23")},
    {"campaign10_5", at({"patrol", "patrol1", "patrol2", "scout", "rear"}, "23")},
    {"campaign10_9", at({"Enemy", "leftpat", "rightpat"}, "23")},
    {"campaign10c_4",
     cat({at({"spawn1L", "spawn1R", "spawn2L", "spawn2R"}, "24"),
          at({"spawnL!", "spawnR!", "spawnL!", "spawnR!", "spawnL!", "spawnR!", "spawnL!", "spawnR!"},
             "24")})},
    {"campaign10c_6",
     cat({at({"start", "start1", "start2", "start3", "startambush"}, "25"), {"starttitan@44"}})},
    {"campaign10a_4", at({"camp1", "camp2", "spawn3"}, "24")},
    {"campaign10a_5", {"Enemy@23", "titanspawn@32", "spawn1@23", "spawn2@23"}},
    {"campaign10a_6", {"titan@32"}},
    {"campaign10b_5", cat({{"Leader@38"}, at({"behind", "party", "party2", "Enemy"}, "24")})},
    {"campaign11_1", at({"reinforce", "spawn1", "spawn2"}, "24")},
    {"campaign11_10",
     cat({{"rediruzu@60"},
          at({"unakA1", "unakA2", "unakA3", "unakA4"}, "15"),
          at({"unakB1", "unakB2", "unakB3"}, "30"),
          {"start@15", "start2@15", "hero1@40", "heroA@15", "ragnar2@50"},
          at({"ragnarA", "ragnarB", "ragnarB1", "ragnarB2", "ragnarB3", "ragnarB4"}, "20")})},
    {"campaign11_3", at({"Enemy", "reinforce", "wave", "wave2"}, "25")},
    {"campaign11_4", at({"attacker", "defender", "wave1", "wave2"}, "24")},
    {"campaign11_6",
     cat({at({"militia", "pike1", "pike2", "unak5", "unak6", "archer3", "archer4", "ambush", "finalspawn"},
             "25"),
          {"Titan@42"}})},
    {"campaign11_9", at({"wave1", "wave2", "wave3", "wave4", "titan"}, "25")},
};

class Chapter9To11OneOffPreview : public ::testing::TestWithParam<PreviewCase> {};

TEST_P(Chapter9To11OneOffPreview, ShowsEachGroupAtItsLevel) {
  EXPECT_THAT(previewOf(GetParam().level), ElementsAreArray(GetParam().groups));
}

INSTANTIATE_TEST_SUITE_P(Levels, Chapter9To11OneOffPreview, ::testing::ValuesIn(kPreviews),
                         [](const auto& info) { return std::string(info.param.level); });

struct AutoCase {
  const char* level;
  std::optional<sim::Outcome::Kind> outcome;  // none: the run ends undecided
  const char* reason = "";
};
void PrintTo(const AutoCase& c, std::ostream* os) { *os << c.level; }

using K = sim::Outcome::Kind;
// On the host's made-up map: automatic play walks into campaign10_5's forbidden area and lets a captive
// of campaign11_4 die; campaign11_10 never reaches the kills that bring its last leader, and
// campaign11_6 is won only at "escape" after its ninth kill, which automatic play does not reach.
const AutoCase kAutoCases[] = {
    {"campaign10_3", K::Victory, "rule"},  {"campaign10c_1", K::Victory, "rule"},
    {"campaign10_1", K::Victory, "rule"},  {"campaign10_2", K::Victory, "rule"},
    {"campaign10_5", K::Defeat, "Lose"},   {"campaign10_9", K::Victory, "rule"},
    {"campaign10c_4", K::Victory, "rule"}, {"campaign10c_6", K::Victory, "rule"},
    {"campaign10a_4", K::Victory, "rule"}, {"campaign10a_5", K::Victory, "rule"},
    {"campaign10a_6", K::Victory, "Win"},  {"campaign10b_5", K::Victory, "rule"},
    {"campaign11_1", K::Victory, "rule"},  {"campaign11_10", std::nullopt},
    {"campaign11_3", K::Victory, "Win"},   {"campaign11_4", K::Defeat, "Lose"},
    {"campaign11_6", std::nullopt},        {"campaign11_9", K::Victory, "rule"},
};

class Chapter9To11OneOffAutoPlay : public ::testing::TestWithParam<AutoCase> {};

TEST_P(Chapter9To11OneOffAutoPlay, PlaysToItsEndWithoutScriptErrorsOrRunaway) {
  const AutoCase& c = GetParam();
  sim::BattleOptions o;
  o.autoPlay = true;
  o.end = 900;
  sim::Battle b(c.level, o);
  b.deploy();
  b.run();
  expectAutoPlayEnd(b, c.outcome, c.reason);
}

TEST(Chapter9To11Table, TheAutoPlayTableCoversEveryLevel) {
  S names;
  for (const AutoCase& c : kAutoCases) names.push_back(c.level);
  EXPECT_EQ(names, kLevels);
}

INSTANTIATE_TEST_SUITE_P(Levels, Chapter9To11OneOffAutoPlay, ::testing::ValuesIn(kAutoCases),
                         [](const auto& info) { return std::string(info.param.level); });

}  // namespace
}  // namespace bs::testing::one_off
