// The rows of the campaign-wide trap-filler and assassination templates in chapters 4 to 8 (and the
// lesson form of campaign2_1), each played to its end under automatic play on a map the host makes up:
// no script error, no runaway, and the outcome that the road leads to.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "TroopFormationConfig/kinds.hpp"
#include "sim/battle.hpp"
#include "tests/support/battle_steps.hpp"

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

using K = sim::Outcome::Kind;

struct AutoCase {
  const char* level;
  std::optional<K> outcome = std::nullopt;  // none: the run ends undecided
  const char* reason = "";
  bool restarted = false;
};

std::ostream& operator<<(std::ostream& os, const AutoCase& c) {
  return os << c.level << (c.restarted ? " (restarted)" : "");
}

// The trap fillers leave the end to the host's rule; the stones-only levels and campaign6c_1 spawn
// nothing at deploy, so on a made-up map no defender stands when the battle begins. The assassinations
// win by the target's death, which automatic play reaches first. Automatic play never selects or
// orders, so a first attempt at campaign2_1_variant waits in its order lesson for good.
const AutoCase kCases[] = {
    {"campaign4a_1", K::Victory, "rule"},
    {"campaign4a_4", K::Victory, "rule"},
    {"campaign4b_1", K::Victory, "rule"},
    {"campaign4b_4", K::Victory, "rule"},
    {"campaign4b_5", K::Victory, "rule"},
    {"campaign4c_3", K::Victory, "rule"},
    {"campaign4c_5", K::Victory, "rule"},
    {"campaign6a_1", K::Victory, "rule"},
    {"campaign6a_2", K::Victory, "rule"},
    {"campaign6a_3", K::Victory, "rule"},
    {"campaign6a_4", K::Victory, "rule"},
    {"campaign6a_6", K::Victory, "rule"},
    {"campaign6c_1", K::Victory, "rule"},
    {"campaign6e_2", K::Victory, "rule"},
    {"campaign8c_4", K::Victory, "Win"},
    {"campaign6g_6", K::Victory, "Win"},
    {"campaign7b_6", K::Victory, "Win"},
    {"campaign8a_2", K::Victory, "Win"},
    {"campaign8b_3", K::Victory, "Win"},
    {"campaign4f_3", K::Victory, "Win"},
    {"campaign2_1_variant"},
    {"campaign2_1_variant", K::Victory, "Win", true},
};

class Chapter4To8TemplateRowsAutoPlay : public ::testing::TestWithParam<AutoCase> {};

TEST_P(Chapter4To8TemplateRowsAutoPlay, PlaysToItsEndWithoutScriptErrors) {
  const AutoCase& c = GetParam();
  sim::BattleOptions o;
  o.autoPlay = true;
  o.end = 900;
  o.host.restarted = c.restarted;
  sim::Battle b(c.level, o);
  b.deploy();
  b.run();
  testing::expectAutoPlayEnd(b, c.outcome, c.reason);
  (void)sim::preview(c.level, {});  // the preview call itself must not fail
}

INSTANTIATE_TEST_SUITE_P(Levels, Chapter4To8TemplateRowsAutoPlay, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                           return std::string(info.param.level) + (info.param.restarted ? "_restarted" : "");
                         });

TEST(Chapter4To8TemplateRowTables, TheTrapFillerAndAssassinationTablesRegisterExactlyTheirLevels) {
  const auto assassinations = [] {
    std::vector<LevelEntry> all = levels::ch48::leaderAssassinationLevels();
    for (LevelEntry& e : levels::ch48::campaign4f_3Levels()) all.push_back(std::move(e));
    return all;
  };
  const auto names = [](const std::vector<LevelEntry>& table) {
    std::set<std::string> out;
    for (const LevelEntry& e : table) {
      const LevelEntry* registered = gameLevels().find(e.name);
      EXPECT_TRUE(registered && registered->kind == "campaign") << e.name;
      EXPECT_TRUE(out.insert(e.name).second) << e.name;
    }
    return out;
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
