// Every template level of chapters 4 to 8 played to its end under automatic play: no script error, no
// runaway, and the end each level's own rules lead to. The map holds enough defenders in every group
// the level brings for its kill counts; where a level relies on the map for more (a starting group it
// does not spawn, a zone the player must walk into, the sides of staged parties), the case says so.
#include <optional>

#include "tests/levels/campaign/chapter4_8/support.hpp"

namespace bs::testing::ch48 {
namespace {

using Kind = sim::Outcome::Kind;

struct AutoCase {
  const char* level;
  std::optional<Kind> kind;  // none: the level stalls (its end is the host's) and the run ends undecided
  const char* reason = "";   // Win, Lose, rule, battle clock
  std::vector<sim::GroupDecl> extra{};  // further map groups (placed at deploy when named [START])
  const char* zone = nullptr;           // an attacker walks into it at 80 s, well into the battle
};

void PrintTo(const AutoCase& c, std::ostream* os) { *os << c.level; }

// Every group the level's preview names, ten defenders each (a titan alone), and the case's extras.
sim::BattleOptions ampleMap(const AutoCase& c) {
  sim::BattleOptions o;
  o.autoPlay = true;
  o.host.groups = c.extra;
  for (const sim::SpawnRequest& r : sim::preview(c.level, {})) {
    bool known = false;
    for (const sim::GroupDecl& g : o.host.groups) known = known || g.name == r.spawnId;
    if (known) continue;
    const bool titan = r.spawnId.find("itan") != std::string::npos;
    sim::GroupDecl g = group(r.spawnId, 1, titan ? 1 : 10);
    g.titan = titan;
    o.host.groups.push_back(g);
  }
  return o;
}

class Chapter4To8AutoPlay : public ::testing::TestWithParam<AutoCase> {};

TEST_P(Chapter4To8AutoPlay, PlaysToItsEndWithoutScriptErrors) {
  const AutoCase& c = GetParam();
  sim::Battle b(c.level, ampleMap(c));
  b.deploy();
  if (c.zone) {
    b.runUntil(60);
    ASSERT_EQ(b.host().phase(), sim::Phase::Battle);
    const std::string zone = c.zone;
    b.at(b.now() + 20, [&b, zone] {
      if (!b.attackers().empty()) b.enter(zone, b.attackers().front());
    });
  }
  b.run();
  EXPECT_EQ(b.scriptErrors(), 0) << b.trace().text();
  EXPECT_FALSE(b.runawayStopped());
  if (!c.kind) {
    EXPECT_FALSE(b.outcome().has_value()) << b.trace().text();
    return;
  }
  ASSERT_TRUE(b.outcome().has_value()) << b.trace().text();
  EXPECT_EQ(b.outcome()->kind, *c.kind) << b.trace().text();
  EXPECT_EQ(b.outcome()->reason, c.reason) << b.trace().text();
}

const std::vector<sim::GroupDecl> kStagedParties = {group("[START]allies", 2, 4),
                                                    group("[START]raiders", 3, 4)};

const AutoCase kCases[] = {
    // Kill-count fillers: the victory rule, once the winnable count is met and no enemy is left.
    {"campaign4a_6", Kind::Victory, "rule"},
    {"campaign4d_4", Kind::Victory, "rule"},
    {"campaign6b_2", Kind::Victory, "rule"},
    {"campaign6c_3", Kind::Victory, "rule"},
    {"campaign6d_1", Kind::Victory, "rule"},
    {"campaign6e_1", Kind::Victory, "rule"},
    {"campaign6e_3", Kind::Victory, "rule"},
    {"campaign6f_1", Kind::Victory, "rule"},
    {"campaign6f_2", Kind::Victory, "rule"},
    {"campaign6f_4", Kind::Victory, "rule"},
    {"campaign6g_1", Kind::Victory, "rule"},
    {"campaign6g_2", Kind::Victory, "rule"},
    {"campaign6g_4", Kind::Victory, "rule"},
    {"campaign6g_5", Kind::Victory, "rule"},
    {"campaign7a_3", Kind::Victory, "rule"},
    {"campaign7a_5", Kind::Victory, "rule"},
    {"campaign7b_5", Kind::Victory, "rule"},
    {"campaign7c_3", Kind::Victory, "rule"},
    {"campaign7c_4", Kind::Victory, "rule"},
    {"campaign8a_1", Kind::Victory, "rule"},
    {"campaign8a_5", Kind::Victory, "rule"},
    {"campaign8c_2", Kind::Victory, "rule"},
    {"campaign8c_3", Kind::Victory, "rule"},
    {"campaign8c_5", Kind::Victory, "rule"},
    {"campaign8d_4", Kind::Victory, "rule"},
    // Kill-count win: the level's Win at its count.
    {"campaign7a_1", Kind::Victory, "Win"},
    {"campaign7a_2", Kind::Victory, "Win"},
    {"campaign7b_1", Kind::Victory, "Win"},
    {"campaign7b_2", Kind::Victory, "Win"},
    {"campaign7b_3", Kind::Victory, "Win"},
    {"campaign8a_3", Kind::Victory, "Win"},
    {"campaign8b_2", Kind::Victory, "Win"},
    {"campaign8c_1", Kind::Victory, "Win"},
    {"campaign8d_3", Kind::Victory, "Win"},
    {"campaign8e_2", Kind::Victory, "Win"},
    // One-off fillers: the host's rules.
    {"campaign4a_5", Kind::Victory, "rule"},
    {"campaign4d_1", Kind::Victory, "rule"},
    {"campaign4d_2", Kind::Victory, "rule"},
    {"campaign4f_2", Kind::Victory, "rule"},
    {"campaign4f_4", Kind::Victory, "rule"},
    {"campaign7b_4", Kind::Victory, "rule"},
    {"campaign8e_1", Kind::Victory, "rule"},
    // Waves bar.
    {"campaign6b_1", Kind::Victory, "rule", {group("[START]militia", 1, 2)}},
    {"campaign6d_2", Kind::Victory, "rule"},
    {"campaign6f_3", Kind::Victory, "rule"},
    {"campaign8d_1", Kind::Victory, "rule"},
    {"campaign8e_3", Kind::Victory, "rule"},
    {"campaign4c_6", Kind::Victory, "rule"},
    {"campaign4d_5", Kind::Victory, "Win"},
    {"campaign4e_5", Kind::Victory, "Win"},
    // Patrol runs: the areas, then the exit, then the last enemies.
    {"campaign6b_3", Kind::Victory, "rule"},
    {"campaign7a_6", Kind::Victory, "rule"},
    {"campaign8e_6", Kind::Victory, "rule"},
    // Capture: won by kills, by the zone, or by holding out; lost at 360 s when nobody takes the zone.
    {"campaign4c_1", Kind::Victory, "Win"},
    {"campaign6g_3", Kind::Victory, "Win", {}, "Capture"},
    {"campaign6g_3", Kind::Defeat, "Lose"},
    {"campaign7a_4", Kind::Victory, "Win", {}, "capture"},
    {"campaign7a_4", Kind::Defeat, "Lose"},
    {"campaign8b_1", Kind::Victory, "Win"},
    {"campaign8e_5", Kind::Victory, "Win", {}, "Capture1"},
    // Staged battles.
    {"campaign6b_4", Kind::Victory, "rule", kStagedParties},
    {"campaign6c_4",
     Kind::Victory,
     "rule",
     {group("left2", 2, 3), group("left3", 3, 3), group("right2", 2, 3), group("right3", 3, 3)}},
    {"campaign6d_4", Kind::Victory, "Win", {group("allies", 2, 4), group("enemy2", 3, 4)}},
    {"campaign6e_4", Kind::Victory, "rule", {group("Ally", 2, 4), group("[START]raiders", 3, 4)}},
    {"campaign8a_4", Kind::Victory, "rule", kStagedParties},
};

INSTANTIATE_TEST_SUITE_P(AllLevels, Chapter4To8AutoPlay, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string name = info.param.level;
  if (info.param.zone)
    name += "_zoneTaken";
  else if (!info.param.kind || *info.param.kind == Kind::Defeat)
    name += "_stalls";
  return name;
});

}  // namespace
}  // namespace bs::testing::ch48
