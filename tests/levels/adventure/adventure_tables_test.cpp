// The adventure template on tables of the test's own: the battle row a name row finds, the refusal of a
// name row that finds none or whose battle has a kill wave without its count, and waves released
// without a warning, by each kind of release.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "TroopFormationConfig/adventure/adventure.hpp"
#include "TroopFormationConfig/shared/table_refs.hpp"
#include "tests/levels/adventure/adventure_support.hpp"
#include "tests/support/param_names.hpp"

namespace bs::testing::adventure {
namespace {

using levels::adventure::Adventure;
using levels::adventure::adventureEntries;
using levels::adventure::AdventureFaction;
using levels::adventure::AdventureFactionId;
using levels::adventure::AdventureLevel;
using levels::adventure::AdventureRelease;
using levels::adventure::AdventureRow;
using levels::adventure::AdventureWave;
using ::testing::ElementsAreArray;

const std::vector<AdventureFaction> kOneFaction = {{.word = "ELITHEN", .level1 = {"H_280"}}};

// Battle rows told apart by their army, which the starting group spawns at.
std::vector<AdventureLevel> battles(std::initializer_list<std::pair<int, const char*>> rows) {
  std::vector<AdventureLevel> out;
  for (const auto& [number, variant] : rows)
    out.push_back({.number = number, .variant = variant, .army = 10 * number + (*variant ? 5 : 0)});
  return out;
}

// The army that the level registered under `name` spawns its starting group at.
std::string startOf(const std::vector<LevelEntry>& entries, const std::string& name) {
  for (const LevelEntry& e : entries) {
    if (e.name != name) continue;
    sim::Battle b(e.make);
    b.deploy();
    for (const std::string& op : ops(b, 0))
      if (op.rfind("SpawnUnitsInternal(\"start\"", 0) == 0) return op;
    return "no start in\n" + b.trace().text();
  }
  return "no level " + name;
}

// A variant written beside the row it varies, before the rows after it: every name still plays its
// own battle, the variant's name the variant.
TEST(AdventureTables, NameRowsFindTheirBattleByLevelAndVariantWhereverItStands) {
  const std::vector<AdventureLevel> table = battles({{1, ""}, {2, ""}, {2, "Kills"}, {3, ""}});
  const std::vector<AdventureRow> names = {{"A1", AdventureFactionId::Elithen, 1},
                                           {"A2", AdventureFactionId::Elithen, 2},
                                           {"A3", AdventureFactionId::Elithen, 3},
                                           {"A2Kills", AdventureFactionId::Elithen, 2, "Kills"}};
  const std::vector<LevelEntry> entries = adventureEntries(names, table, kOneFaction);
  EXPECT_EQ(startOf(entries, "A1"), spawn("start", 10));
  EXPECT_EQ(startOf(entries, "A2"), spawn("start", 20));
  EXPECT_EQ(startOf(entries, "A3"), spawn("start", 30));
  EXPECT_EQ(startOf(entries, "A2Kills"), spawn("start", 25));
}

struct BadName {
  const char* what;
  AdventureRow row;
  std::vector<AdventureLevel> battles;
  const char* refusal;
};

void PrintTo(const BadName& c, std::ostream* os) { *os << c.what; }

class AdventureBadName : public ::testing::TestWithParam<BadName> {};

TEST_P(AdventureBadName, IsRefusedAsOneLineNamingTheRowTheTableAndItsSize) {
  const BadName& c = GetParam();
  const std::vector<AdventureRow> names = {{"Fine", AdventureFactionId::Elithen, 1}, c.row};
  try {
    adventureEntries(names, c.battles, kOneFaction);
    ADD_FAILURE() << "accepted";
  } catch (const levels::TableError& e) {
    EXPECT_STREQ(e.what(), c.refusal);
  }
}

const std::vector<AdventureLevel> kTwelve = battles({{1, ""},
                                                     {2, ""},
                                                     {3, ""},
                                                     {4, ""},
                                                     {5, ""},
                                                     {6, ""},
                                                     {7, ""},
                                                     {8, ""},
                                                     {9, ""},
                                                     {10, ""},
                                                     {11, ""},
                                                     {12, ""}});

INSTANTIATE_TEST_SUITE_P(
    Rows, AdventureBadName,
    ::testing::Values(BadName{"LevelPastTheTable",
                              {"Bad", AdventureFactionId::Elithen, 14},
                              kTwelve,
                              "Bad: level 14 is no row of adventureTable(), which has 12 rows"},
                      BadName{"LevelZero",
                              {"Bad", AdventureFactionId::Elithen, 0},
                              kTwelve,
                              "Bad: level 0 is no row of adventureTable(), which has 12 rows"},
                      BadName{
                          "VariantNotWritten",
                          {"Bad", AdventureFactionId::Elithen, 12, "Kills"},
                          kTwelve,
                          "Bad: level 12 variant \"Kills\" is no row of adventureTable(), which has 12 rows"},
                      BadName{"BattleWrittenTwice",
                              {"Bad", AdventureFactionId::Elithen, 2},
                              battles({{1, ""}, {2, ""}, {2, ""}}),
                              "Bad: level 2 is two rows of adventureTable(), which has 3 rows"},
                      BadName{"KillsWaveWithoutACount",
                              {"Bad", AdventureFactionId::Elithen, 2},
                              [] {
                                std::vector<AdventureLevel> rows = kTwelve;
                                rows[1].waves = {{.kills = 3}, {.warnAt = {"vfx1"}}};  // no .by: Kills
                                return rows;
                              }(),
                              "Bad: waves[1].kills 0 releases nothing: the deaths count from 1"},
                      BadName{"FactionWithoutARow",
                              {"Bad", AdventureFactionId::Human, 1},
                              kTwelve,
                              "Bad: faction 1 is outside factionTable(), which has 1 row (0 to 0)"}),
    bs::testing::ByPrintedRow());

// ---- waves without a warning ----------------------------------------------------------------------

struct Unwarned {
  const char* name;
  AdventureRelease by;
};

void PrintTo(const Unwarned& c, std::ostream* os) { *os << c.name; }

class AdventureUnwarnedWave : public ::testing::TestWithParam<Unwarned> {};

// An unwarned first wave, with a delay that it does not use, and a second wave no kill reaches, so the
// first is not the last and brings no titan. Its group comes with the kill, the entry or the Fight that
// releases it, and a second kill or entry 1 s later brings nothing more.
TEST_P(AdventureUnwarnedWave, SpawnsAtItsReleaseAndOnlyThen) {
  const AdventureRelease by = GetParam().by;
  const AdventureLevel row = {
      .number = 1,
      .army = 10,
      .titan = 30,
      .waves = {{.by = by, .kills = 1, .delay = 5}, {.kills = 100, .warnAt = {"vfx1"}}},
      .winnable = 100};
  sim::Battle b([&] { return std::unique_ptr<Level>(new Adventure(row, kOneFaction.front())); }, onMap(3));
  std::size_t mark = 0;
  toFight(b, kToFight, &mark);
  double zero = b.now();
  if (by != AdventureRelease::Timer) {
    b.advance(10);
    mark = b.mark();
    zero = b.now();
  }
  for (std::size_t k = 0; k < 2; ++k) {
    if (by == AdventureRelease::Kills) b.kill(b.defenders().front());
    if (by == AdventureRelease::Trigger) b.enter("trigger1", b.attackers()[k]);
    b.advance(1);
  }
  b.advance(10);
  EXPECT_THAT(timedOps(b, mark, zero, {"SpawnUnitsInternal", "PlayVFX"}),
              ElementsAreArray({"0 " + spawn("wave1", 10)}));
  EXPECT_EQ(b.scriptErrors(), 0) << b.trace().text();
}

INSTANTIATE_TEST_SUITE_P(EachRelease, AdventureUnwarnedWave,
                         ::testing::Values(Unwarned{"Kills", AdventureRelease::Kills},
                                           Unwarned{"Trigger", AdventureRelease::Trigger},
                                           Unwarned{"Timer", AdventureRelease::Timer}),
                         bs::testing::ByPrintedRow());

}  // namespace
}  // namespace bs::testing::adventure
