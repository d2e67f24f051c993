// Every example, test bed, template and mechanic prototype: registered under its exact name and
// played under automatic play (as `battlescript check` plays it) to its expected end, with no script
// error but the one the portal defence's refused second wave raises.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "scripting/registry.hpp"
#include "sim/battle.hpp"
#include "sim/scenario.hpp"

namespace bs::testing::prototypes {
namespace {

using Kind = sim::Outcome::Kind;

struct AutoRow {
  const char* level;
  std::optional<Kind> outcome;  // none: only the end of the run stops it
  int errors = 0;
};

class ExamplesAndPrototypesAutoPlay : public ::testing::TestWithParam<AutoRow> {};

TEST_P(ExamplesAndPrototypesAutoPlay, IsRegisteredAndPlaysToItsExpectedEnd) {
  const LevelEntry* entry = gameLevels().find(GetParam().level);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->kind, "prototypes");
  sim::Battle b(GetParam().level, sim::Scenario::defaultOptions());
  b.deploy();
  b.run();
  EXPECT_FALSE(b.runawayStopped());
  EXPECT_EQ(b.scriptErrors(), GetParam().errors);
  ASSERT_EQ(b.outcome().has_value(), GetParam().outcome.has_value());
  if (GetParam().outcome) {
    EXPECT_EQ(b.outcome()->kind, *GetParam().outcome);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Levels, ExamplesAndPrototypesAutoPlay,
    ::testing::Values(
        // The cancelled popup, the box chain and the reserves; no group is ever left for its victory.
        AutoRow{"ScriptTest", std::nullopt}, AutoRow{"TZH_NewScriptStuff_eg", Kind::Defeat},
        AutoRow{"TestMap", Kind::Victory}, AutoRow{"vfxexample", Kind::Victory},
        AutoRow{"example", Kind::Victory}, AutoRow{"XoScriptTest", Kind::Victory},
        AutoRow{"Forest", Kind::Victory}, AutoRow{"RangerDummy", Kind::Victory},
        AutoRow{"RangerDummyMelee", Kind::Victory}, AutoRow{"RPStestbedVarchers", Kind::Victory},
        AutoRow{"dorr_test02", Kind::Victory}, AutoRow{"dorr_test03", Kind::Victory},
        // The stubs have no way to win.
        AutoRow{"EmptyLevel", std::nullopt}, AutoRow{"HeroMoveTest", std::nullopt},
        AutoRow{"RPS_Miltia_Panther", std::nullopt}, AutoRow{"template4", Kind::Victory},
        AutoRow{"template 14", Kind::Victory}, AutoRow{"template3", Kind::Victory},
        AutoRow{"vp_small2", Kind::Victory},
        // Automatic play walks an attacker into the fatal area.
        AutoRow{"CaptureTheElderStone", Kind::Defeat}, AutoRow{"CaptureTheElderStone2", Kind::Defeat},
        AutoRow{"ChargeAttacks", Kind::Victory}, AutoRow{"ChargeAttacks_improved", Kind::Victory},
        AutoRow{"HeroSpawning", Kind::Victory}, AutoRow{"LargeScaleBattle_2", Kind::Victory},
        AutoRow{"TUL_7808", Kind::Defeat}, AutoRow{"T_1", Kind::Victory}, AutoRow{"T_1ALT", Kind::Victory},
        AutoRow{"T_2", Kind::Victory}, AutoRow{"Void_1", Kind::Victory},
        AutoRow{"WindingRoad", Kind::Defeat}, AutoRow{"WindingRoad2", Kind::Victory}),
    [](const auto& info) {
      std::string name = info.param.level;
      for (char& c : name)
        if (c == ' ') c = '_';
      return name;
    });

}  // namespace
}  // namespace bs::testing::prototypes
