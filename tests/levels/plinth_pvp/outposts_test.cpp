// The kill-count and trigger outposts: groups at fixed counts of defender deaths (counted from Fight,
// or from load in two of them), or at the first attacker in "trigger1"; all without a level.
#include <map>

#include "tests/levels/plinth_pvp/plinth_support.hpp"

namespace bs::testing::plinth {
namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Eight guards outlast the kill-count test, which takes one during deploy and six after Fight. One
// is left at the end, so front() on the garrison finds a unit for each of those kills.
sim::BattleOptions garrisoned() {
  sim::BattleOptions o;
  sim::GroupDecl g;
  g.name = "[START]garrison";
  g.side = 1;
  g.units = {{"Guard", 8}};
  o.host.groups = {g};
  return o;
}

std::vector<UnitHandle> garrison(const sim::Battle& b) { return b.units("[START]garrison"); }

struct KillCase {
  const char* level;
  // If true, the death during deploy counts: B_Outpost1_sml then reaches its 2 with the first
  // death after Fight, while B_Outpost3_med, counting from Fight, needs two.
  bool countsFromLoad;
  std::map<int, std::vector<std::string>> at;  // the count of defender deaths and what it brings
  // If false, the preview must list no spawns at all, though the level does spawn in play.
  bool preview;
};

// Groups stand in the order of their requests, since the lists are compared element by element.
const std::vector<KillCase> kKillCount = {
    {"B_Outpost1_med", false, {{1, {"spawn1@-1", "spawn2@-1", "spawn3@-1"}}}, true},
    {"B_Outpost1_sml", true, {{2, {"spawn1@-1", "spawn2@-1", "spawn3@-1"}}}, true},
    {"B_Outpost1_wide",
     false,
     {{2, {"spawn1@-1", "spawn2@-1", "spawn3@-1", "spawn4@-1"}},
      {4, {"spawn5@-1", "spawn6@-1", "spawn7@-1"}}},
     true},
    {"B_Outpost3_med", false, {{2, {"spawn1@-1"}}}, false},
    {"B_Outpost3_sml", true, {{2, {"spawn1@-1"}}}, false},
    {"B_Outpost7_med", false, {{2, {"spawn1@-1", "spawn2@-1"}}}, true},
    {"B_Outpost7_sml", false, {{1, {"spawn2@-1"}}}, false},
    {"B_Outpost7_wide", false, {{2, {"spawn1@-1", "spawn2@-1", "spawn3@-1"}}}, true},
};

class KillCountOutpost : public ::testing::TestWithParam<KillCase> {};

TEST_P(KillCountOutpost, BringsEachThresholdsGroupsOnceAtTheDefenderDeathThatReachesIt) {
  const KillCase& c = GetParam();
  sim::Battle b(c.level, garrisoned());
  b.deploy();
  b.kill(garrison(b).front());  // during deploy: counted only where the counter exists from load
  ASSERT_TRUE(b.fight());
  // The break ends the loop after one attacker, and with no attackers the check is skipped. This
  // death must not move the counter, so `counted` below leaves it out.
  for (UnitHandle u : b.attackers()) {
    const std::size_t mark = b.mark();
    b.kill(u);
    EXPECT_THAT(spawnsOf(b, mark), IsEmpty());
    break;
  }
  int counted = c.countsFromLoad ? 1 : 0;
  for (int k = 0; k < 6; ++k) {
    const std::size_t mark = b.mark();
    b.kill(garrison(b).front());
    ++counted;
    // A count without an entry expects no spawns, which also shows that a threshold does not fire
    // again at later deaths.
    const auto it = c.at.find(counted);
    EXPECT_THAT(spawnsOf(b, mark),
                ElementsAreArray(it == c.at.end() ? std::vector<std::string>{} : it->second))
        << "death " << counted;
  }
  EXPECT_EQ(b.scriptErrors(), 0) << b.trace().text();

  std::vector<std::string> preview;
  // The map runs in ascending count, so B_Outpost1_wide expects spawn1 to spawn4 and then spawn5
  // to spawn7.
  if (c.preview)
    for (const auto& [count, groups] : c.at) preview.insert(preview.end(), groups.begin(), groups.end());
  EXPECT_THAT(previewSpawnCalls(c.level), ElementsAreArray(preview));
}

INSTANTIATE_TEST_SUITE_P(Outposts, KillCountOutpost, ::testing::ValuesIn(kKillCount),
                         [](const auto& info) { return std::string(info.param.level); });

TEST(TriggerOutpost, TheFirstAttackerInTheAreaBringsTwoGroupsOnce) {
  for (const char* level : {"B_Outpost2_med", "B_Outpost8_med"}) {
    sim::Battle b(level, garrisoned());
    b.deploy();
    ASSERT_TRUE(b.fight());
    ASSERT_FALSE(b.attackers().empty());
    std::size_t mark = b.mark();
    b.enter("trigger1", garrison(b).front());
    EXPECT_THAT(spawnsOf(b, mark), IsEmpty()) << level;
    mark = b.mark();
    b.enter("trigger1", b.attackers().front());
    EXPECT_THAT(ops(b, mark), ContainsInOrder(std::vector<std::string>{
                                  "SpawnUnitsInternal(\"spawn1\", false, -1, 0, true)",
                                  "SpawnUnitsInternal(\"spawn2\", false, -1, 0, true)"}));
    mark = b.mark();
    // After the first entry, neither a further attacker's entry nor a defender's death may add a
    // group.
    b.enter("trigger1", b.attackers().back());
    b.kill(garrison(b).front());
    EXPECT_THAT(spawnsOf(b, mark), IsEmpty()) << level;
    EXPECT_THAT(previewSpawnCalls(level), ElementsAreArray({"spawn1@-1", "spawn2@-1"}));
  }
}

}  // namespace
}  // namespace bs::testing::plinth
