// The spawning wrappers over SpawnUnitsInternal with their defaults, the one-line shortcuts and the
// two text functions.
#include <functional>
#include <string>
#include <vector>

#include "tests/scripting/probe_level.hpp"

using namespace bs;
using namespace bs::testing;
using ::testing::ElementsAre;

// `hostCall` is the exact trace line, returned unit count included. The group g on the test's map
// has two units, hence the `-> 2` in the rows.
struct SpawnCall {
  const char* what;
  std::function<void(Probe&)> call;
  const char* hostCall;
};

class SpawnDefaults : public ::testing::TestWithParam<SpawnCall> {};

// Compares the whole call list, so a wrapper that made a second host call would fail just like one
// that passed a wrong default.
TEST_P(SpawnDefaults, OnlyArgumentsWithNoValueTakeTheirDefaults) {
  ProbeBattle t(onMap({group({.name = "g", .units = 2, .type = "Militia"})}));
  Probe& p = t.probe;
  const SpawnCall& row = GetParam();
  p.on("onDeployStart", [&p, &row] { row.call(p); });
  t.battle.deploy();
  EXPECT_THAT(t.calls(), ElementsAre("GetPlayerCastleLevel() -> 10", row.hostCall));
}

// Default-constructed, so it stands for an argument that is passed but has no value. Its static
// storage lets the rows' captureless lambdas use it.
const Value kNeverSet;  // a level global that the level never assigned

// Spawning fills in -1, 0, true and respawning -1, -1, true. A default replaces a missing or unset
// argument, not a particular number: 0 stays 0, and the -1 given in SpawnNoBuffsGiven reaches the
// host.
INSTANTIATE_TEST_SUITE_P(
    Spawning, SpawnDefaults,
    ::testing::Values(SpawnCall{"SpawnNoLevel", [](Probe& p) { p.SpawnUnits("g"); },
                                "SpawnUnitsInternal(\"g\", false, -1, 0, true) -> 2"},
                      SpawnCall{"SpawnLevel", [](Probe& p) { p.SpawnUnits("g", 14); },
                                "SpawnUnitsInternal(\"g\", false, 14, 0, true) -> 2"},
                      SpawnCall{"SpawnUnsetGlobal", [](Probe& p) { p.SpawnUnits("g", kNeverSet); },
                                "SpawnUnitsInternal(\"g\", false, -1, 0, true) -> 2"},
                      SpawnCall{"SpawnExplicitZero", [](Probe& p) { p.SpawnUnits("g", 0); },
                                "SpawnUnitsInternal(\"g\", false, 0, 0, true) -> 2"},
                      SpawnCall{"SpawnAllGiven", [](Probe& p) { p.SpawnUnits("g", 5, 2, false); },
                                "SpawnUnitsInternal(\"g\", false, 5, 2, false) -> 2"},
                      SpawnCall{"SpawnNoAggroButBuffsOff",
                                [](Probe& p) { p.SpawnUnits("g", 5, kNeverSet, false); },
                                "SpawnUnitsInternal(\"g\", false, 5, 0, false) -> 2"},
                      SpawnCall{"SpawnNoBuffsGiven", [](Probe& p) { p.SpawnUnits("g", 5, -1, kNeverSet); },
                                "SpawnUnitsInternal(\"g\", false, 5, -1, true) -> 2"},
                      SpawnCall{"SpawnPlayerUnitsIsSpawnUnits", [](Probe& p) { p.SpawnPlayerUnits("g", 3); },
                                "SpawnUnitsInternal(\"g\", false, 3, 0, true) -> 2"},
                      SpawnCall{"RespawnNoLevel", [](Probe& p) { p.RespawnUnits("g"); },
                                "SpawnUnitsInternal(\"g\", true, -1, -1, true) -> 2"},
                      SpawnCall{"RespawnUnsetGlobal", [](Probe& p) { p.RespawnUnits("g", kNeverSet); },
                                "SpawnUnitsInternal(\"g\", true, -1, -1, true) -> 2"},
                      SpawnCall{"RespawnExplicitZeros", [](Probe& p) { p.RespawnUnits("g", 0, 0); },
                                "SpawnUnitsInternal(\"g\", true, 0, 0, true) -> 2"}),
    [](const auto& info) { return std::string(info.param.what); });

// The first spawn of g gives its 2 units, the second 0, and the two respawns 2 each. The "*" then
// gives 1, from h alone, because g counts as spawned.
TEST(Spawning, AGroupSpawnsOnceButRespawnsAtEveryCall) {
  ProbeBattle t(onMap({group({.name = "g", .units = 2, .type = "Militia"}),
                       group({.name = "h", .units = 1, .type = "Militia"})}));
  Probe& p = t.probe;
  p.on("onDeployStart", [&p] {
    const int first = p.SpawnUnits("g", 4);
    const int second = p.SpawnUnits("g", 4);
    const int again = p.RespawnUnits("g", 4);
    const int more = p.RespawnUnits("g", 4);
    const int rest = p.SpawnUnits("*", 4);  // every group not yet spawned
    p.print(first, second, again, more, rest);
  });
  t.battle.deploy();
  EXPECT_THAT(t.log(), ElementsAre("2 0 2 2 1"));
  // 2 + 2 + 2 + 1: respawned units join those already on the field and replace none of them.
  EXPECT_EQ(t.battle.defenders().size(), 7u);
}

TEST(Spawning, ShortcutsCallTheirHostOperations) {
  ProbeBattle t(onMap({group({.name = "[START]g", .units = 1, .type = "Militia"})}));
  Probe& p = t.probe;
  p.on("onDeployStart", [&p] {
    p.SwitchBarricadesToAttacker();
    p.SwitchBarricadesToDefender();
    // The handler spawns nothing itself; the "[START]g" unit is already there as unit#1, so
    // first() has a unit to return.
    p.SwitchSideToPlayer(p.GetUnits("*").first());
    // Accounts for the last two host calls: the target circles are cleared before the new one is
    // added, so the order matters.
    p.ForceGiveMoveOrder("marker1");
  });
  // Taken after the battle is built, which leaves out the GetPlayerCastleLevel call that a list
  // read from mark 0 begins with.
  const std::size_t mark = t.battle.mark();
  t.battle.deploy();
  EXPECT_THAT(t.calls(mark),
              ElementsAre("SwitchBarricades(true)", "SwitchBarricades(false)", "GetUnits(\"*\") -> [unit#1]",
                          "SwitchSide(unit#1, 0)", "ClearTargetCircles()", "AddTargetCircle(\"marker1\")"));
  EXPECT_EQ(t.battle.attackers().size(), 1u);
}

struct Affix {
  const char* text;
  const char* affix;
  bool starts;
  bool ends;
};

TEST(TextFunctions, CompareBytesAtTheStartAndTheEnd) {
  // The rows fix the edges: an empty affix matches at both ends, even of an empty text; an affix
  // longer than the text does not match; case counts; and the brackets in "[START]" are plain
  // characters, not a pattern.
  const std::vector<Affix> rows = {
      {"campaign10_1", "camp", true, false},
      {"campaign10_1", "", true, true},
      {"", "", true, true},
      {"abc", "abcd", false, false},
      {"abc", "abc", true, true},
      {"Trigger_1", "trigger", false, false},
      {"spawn[START]", "[START]", false, true},
      {"a", "ab", false, false},
      {"ab", "b", false, true},
  };
  for (const Affix& r : rows) {
    EXPECT_EQ(Level::startswith(r.text, r.affix), r.starts) << r.text << " / " << r.affix;
    EXPECT_EQ(Level::endswith(r.text, r.affix), r.ends) << r.text << " / " << r.affix;
  }
}
