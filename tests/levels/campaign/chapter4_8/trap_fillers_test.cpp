// The trap fillers of chapters 4 and 6 across their rows: everything the deploy phase does, what
// each trap brings and for whom, and what the plinth inspector sees; and campaign4c_5, whose kill
// counter brings a trap's group when the player has not walked into it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "TroopFormationConfig/kinds.hpp"
#include "tests/support/call_readers.hpp"

// The tables of the files of rows of the campaign-wide templates, as the chapters' registry joins them.
namespace bs::levels::ch48 {
std::vector<LevelEntry> chapter4TrapFillerLevels();
std::vector<LevelEntry> campaign4c_5Levels();
std::vector<LevelEntry> chapter6TrapFillerLevels();
std::vector<LevelEntry> leaderAssassinationLevels();
std::vector<LevelEntry> campaign4f_3Levels();
}  // namespace bs::levels::ch48

namespace bs {
namespace {

using testing::group;
using testing::calls::actions;
using testing::calls::Lines;

struct Trap {
  const char* area;
  std::string spawn;  // the one host call the first attacker causes
};

struct TrapFillerCase {
  const char* level;
  Lines deploy;  // every action of QueueAssets and onDeployStart, in order
  std::vector<Trap> traps;
  Lines preview;
};

std::string spawn(const char* group, int level) {
  return "SpawnUnitsInternal(\"" + std::string(group) + "\", false, " + std::to_string(level) + ", 0, true)";
}
const std::string kQueueStone = R"(QueueVFX("ElderStone_EnergyProp"))";
std::string stone(const char* at) {
  return "PlayVFX(\"ElderStone_EnergyProp\", \"" + std::string(at) + "\")";
}
const std::string kStones = R"(PlayVFX("ElderStone_EnergyPropStones", "trigger1"))";
// The three starting groups at the level they are previewed at.
Lines three(int level) {
  const std::string at = "@" + std::to_string(level);
  return {"start" + at, "start1" + at, "start2" + at};
}

const TrapFillerCase kCases[] = {
    {"campaign4a_1", {R"(QueueVFX("ElderStone_EnergyPropStones"))", kStones}, {}, {}},
    {"campaign4a_4", {kStones}, {}, {}},
    {"campaign4b_1",
     {kQueueStone, spawn("start", 0), spawn("start1", 0), stone("stone"), stone("stone1"), stone("stone2"),
      stone("stone3"), stone("stone4"), stone("stone5")},
     {{"trap", spawn("start2", 0)}},
     three(0)},
    {"campaign4b_4",
     {kQueueStone, spawn("start", 0), spawn("start1", 0), stone("stone")},
     {{"trap", spawn("start2", 0)}},
     three(0)},
    {"campaign4b_5",
     {kQueueStone, spawn("start", 0), spawn("start1", 0), spawn("start2", 0), stone("stone"), stone("stone1"),
      stone("stone2")},
     {},
     three(0)},
    {"campaign4c_3",
     {spawn("start", 0)},
     {{"trap", spawn("start1", 0)}, {"trap1", spawn("start2", 0)}},
     three(0)},
    {"campaign4c_5",
     {kQueueStone, R"(QueueVFX("ElderStone_EnergyPropStones"))", stone("fx1"),
      R"(PlayVFX("ElderStone_EnergyPropStones", "fx2"))", R"(PlayVFX("ElderStone_EnergyPropStones", "fx3"))",
      spawn("start", 5)},
     {{"trap", spawn("start1", 5)}, {"trap1", spawn("start2", 5)}},
     three(5)},
    {"campaign6a_1", {spawn("start", 5), spawn("start1", 5), spawn("start2", 5)}, {}, three(5)},
    {"campaign6a_2", {spawn("start", 5), spawn("start1", 5)}, {{"trap", spawn("start2", 5)}}, three(5)},
    {"campaign6a_3",
     {spawn("start", 6)},
     {{"trap", spawn("start2", 6)}, {"trap1", spawn("start1", 6)}},
     three(6)},
    {"campaign6a_4", {spawn("start", 6), spawn("start1", 6), spawn("start2", 6)}, {}, three(6)},
    {"campaign6a_6",
     {spawn("start", 6)},
     {{"trap", spawn("start1", 6)}, {"trap1", spawn("start2", 6)}},
     three(6)},
    {"campaign6c_1", {}, {{"trigger1", spawn("spawn1", 6)}}, {"spawn1@6"}},
    {"campaign6e_2", {spawn("start", 7), spawn("start1", 7)}, {{"trap", spawn("start2", 7)}}, three(7)},
};

// A guard group the map places itself, so that levels without starting groups still have a defender.
sim::BattleOptions guardedMap() {
  sim::BattleOptions o;
  o.host.groups = {group({.name = "[START]Guards", .units = 2, .type = "Skeleton"})};
  return o;
}

class TrapFillerRows : public ::testing::TestWithParam<TrapFillerCase> {};

TEST_P(TrapFillerRows, DeployTrapsAndPreview) {
  const TrapFillerCase& c = GetParam();
  sim::Battle b(c.level, guardedMap());
  b.deploy();
  EXPECT_EQ(actions(b), c.deploy);

  ASSERT_TRUE(b.fight());
  const UnitHandle guard = b.units("[START]Guards").front();
  const std::vector<UnitHandle> army = b.attackers();
  for (const Trap& t : c.traps) {
    SCOPED_TRACE(t.area);
    // A defender leaves the trap armed; the first attacker fires it; the next finds it disabled.
    std::size_t mark = b.mark();
    b.enter(t.area, guard);
    EXPECT_TRUE(actions(b, mark).empty());
    b.enter(t.area, army[0]);
    EXPECT_EQ(actions(b, mark), Lines{t.spawn});
    mark = b.mark();
    b.enter(t.area, army[1]);
    EXPECT_TRUE(actions(b, mark).empty());
  }
  if (c.traps.empty()) {
    const std::size_t mark = b.mark();
    b.enter("trap", army[0]);
    EXPECT_TRUE(actions(b, mark).empty());
  }
  EXPECT_FALSE(b.outcome());

  EXPECT_EQ(testing::previewOf(c.level), c.preview);
}

INSTANTIATE_TEST_SUITE_P(Chapters4And6, TrapFillerRows, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.level); });

// ---- campaign4c_5: the kill counter stands in for unfired traps ----

TEST(Campaign4c_5, TheSecondAndFifthDefenderDeathsBringTheGroupsOfUnfiredTraps) {
  sim::Battle b("campaign4c_5");
  b.deploy();
  ASSERT_TRUE(b.fight());
  b.kill(b.attackers().front());  // the player's losses are not counted
  std::size_t mark = b.mark();
  b.kill(b.units("start").at(0));
  EXPECT_TRUE(actions(b, mark).empty());
  b.kill(b.units("start").at(0));
  EXPECT_EQ(actions(b, mark), Lines{spawn("start1", 5)});

  // The trap fired afterwards asks for its group again, which brings no one, and is spent all the same.
  mark = b.mark();
  b.enter("trap", b.attackers().at(0));
  b.enter("trap", b.attackers().at(1));
  EXPECT_EQ(actions(b, mark), Lines{spawn("start1", 5)});
  EXPECT_EQ(b.units("start1").size(), 3u);

  mark = b.mark();
  b.kill(b.units("start").at(0));
  b.kill(b.units("start1").at(0));
  EXPECT_TRUE(actions(b, mark).empty());
  b.kill(b.units("start1").at(0));
  EXPECT_EQ(actions(b, mark), Lines{spawn("start2", 5)});
  EXPECT_FALSE(b.outcome());
}

TEST(Campaign4c_5, FiredTrapsLeaveTheKillCounterNothingToBring) {
  sim::Battle b("campaign4c_5");
  b.deploy();
  ASSERT_TRUE(b.fight());
  b.enter("trap", b.attackers().at(0));
  b.enter("trap1", b.attackers().at(0));
  const std::size_t mark = b.mark();
  for (int i = 0; i < 6; ++i) b.kill(b.defenders().front());
  EXPECT_TRUE(testing::calls::opsStarting(b, "SpawnUnitsInternal", mark).empty());
}

TEST(TrapFillerChapters4And6, DestroyingTheStartingGroupsWinsWithoutTheTrapGroup) {
  sim::Battle b("campaign6e_2");
  b.deploy();
  ASSERT_TRUE(b.fight());
  for (UnitHandle u : b.defenders()) b.kill(u);
  ASSERT_TRUE(b.outcome());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Victory);
  EXPECT_TRUE(b.units("start2").empty());
}

TEST(Chapter4To8TemplateRowTables, TheTrapFillerAndAssassinationTablesRegisterExactlyTheirLevels) {
  const auto names = [](const std::vector<LevelEntry>& table) {
    std::set<std::string> out;
    for (const LevelEntry& e : table) {
      const LevelEntry* registered = gameLevels().find(e.name);
      EXPECT_TRUE(registered && registered->kind == "campaign") << e.name;
      EXPECT_TRUE(out.insert(e.name).second) << e.name;
    }
    return out;
  };
  const auto assassinations = [&] {
    return levels::joined({levels::ch48::leaderAssassinationLevels, levels::ch48::campaign4f_3Levels});
  };
  EXPECT_EQ(
      names(levels::joined({levels::ch48::chapter4TrapFillerLevels, levels::ch48::campaign4c_5Levels,
                            levels::ch48::chapter6TrapFillerLevels})),
      (std::set<std::string>{"campaign4a_1", "campaign4a_4", "campaign4b_1", "campaign4b_4", "campaign4b_5",
                             "campaign4c_3", "campaign4c_5", "campaign6a_1", "campaign6a_2", "campaign6a_3",
                             "campaign6a_4", "campaign6a_6", "campaign6c_1", "campaign6e_2"}));
  EXPECT_EQ(names(assassinations()), (std::set<std::string>{"campaign8c_4", "campaign6g_6", "campaign7b_6",
                                                            "campaign8a_2", "campaign8b_3", "campaign4f_3"}));
}

}  // namespace
}  // namespace bs
