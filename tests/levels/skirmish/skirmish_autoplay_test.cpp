// Every skirmish level played to its end under automatic play: no script error, no runaway.
#include "scripting/registry.hpp"
#include "tests/levels/skirmish/skirmish_support.hpp"

namespace bs::testing::skirmish {
namespace {

// Runs each level the registry lists as a skirmish to its end with nobody at the controls. Taking
// the names from the registry means a newly registered level is played without a change here.
std::vector<std::string> skirmishNames() {
  std::vector<std::string> out;
  for (const LevelEntry& e : gameLevels().all())
    if (e.kind == "skirmish") out.push_back(e.name);
  return out;
}

class SkirmishAutoPlay : public ::testing::TestWithParam<std::string> {};

TEST_P(SkirmishAutoPlay, PlaysToItsEndWithoutScriptErrors) {
  // A low, a middle and a high castle level, since levels such as grind35 choose their spawns by
  // it.
  for (double castle : {1.0, 10.0, 25.0}) {
    SCOPED_TRACE(castle);
    sim::BattleOptions o;
    o.autoPlay = true;
    o.host.castleLevel = castle;
    o.host.madeUpGroupUnits = 8;  // enough enemies for every kill step
    sim::Battle b(GetParam(), o);
    b.deploy();
    b.run();
    EXPECT_EQ(b.scriptErrors(), 0) << b.trace().text();
    EXPECT_FALSE(b.runawayStopped());
    // A battle that stops without an outcome fails, and the trace is printed to show where it
    // stuck.
    EXPECT_TRUE(b.outcome().has_value()) << b.trace().text();
  }
}

INSTANTIATE_TEST_SUITE_P(All, SkirmishAutoPlay, ::testing::ValuesIn(skirmishNames()),
                         [](const auto& info) { return info.param; });

TEST(SkirmishRegistry, HoldsItsLevels) {
  // The parts add up to 95, so registering or dropping a skirmish level means changing this sum.
  EXPECT_EQ(skirmishNames().size(), 43u + 4u + 7u + 8u + 5u + 1u + 27u);
  for (const char* name : {"grind1", "grind35", "grind37", "grind34A", "dailygrind_1", "dailygrind_4",
                           "TitanArena1_Dorr", "TitanArena7_Dorr", "titangrind_1", "titangrind_1a",
                           "titangrind_4c", "titangrind_5a", "titangrind_7c"})
    EXPECT_NE(gameLevels().find(name), nullptr) << name;
  // The grind numbering has a gap at 36, and the registry must keep it.
  EXPECT_EQ(gameLevels().find("grind36"), nullptr);
}

}  // namespace
}  // namespace bs::testing::skirmish
