// The reinforcement test beds and their rows.
#include "TroopFormationConfig/prototypes/dorr_test.hpp"

#include <utility>
#include <vector>

#include "TroopFormationConfig/prototypes/example_and_test_levels.hpp"

namespace bs::levels::prototypes {

// Ties a row of opening text to a battle driven by one timer and by deaths. Victory is held back
// at the battle's start, and each death is then passed to two checks: one requests "spawn1" for an
// enemy death, the other frees the victory once the dead unit belonged to that group. The row is
// kept by reference and must outlive the level.
DorrTest::DorrTest(const DorrTestRow& row) : row_(row) {
  define(handler::onDeployStart, &DorrTest::onDeployStart);
  define(handler::onLevelStart, &DorrTest::onLevelStart);
  define(handler::onUnitDestroyed, &DorrTest::onUnitDestroyed);
  define("HeroUnitDestroyed1", &DorrTest::HeroUnitDestroyed1);
  define("HeroUnitDestroyed2", &DorrTest::HeroUnitDestroyed2);
  define("reinforcements", &DorrTest::reinforcements);
}

void DorrTest::onDeployStart() { ShowDialog(row_.portrait, row_.opening); }

void DorrTest::onLevelStart() {
  SetWinnable(false);
  AddTimer(15.0, &DorrTest::reinforcements);
}

void DorrTest::reinforcements() { SpawnUnits("spawn2"); }

void DorrTest::onUnitDestroyed(UnitHandle unit) {
  HeroUnitDestroyed1(unit);
  HeroUnitDestroyed2(unit);
}

// Every enemy death asks for "spawn1"; only the first brings it.
void DorrTest::HeroUnitDestroyed1(UnitHandle unit) {
  if (unit.defender()) SpawnUnits("spawn1");
}

// Every death in "spawn1", of whatever side, praises again.
void DorrTest::HeroUnitDestroyed2(UnitHandle unit) {
  // The enemy death that brings "spawn1" comes from another group and stops here; a later death
  // within "spawn1" passes.
  if (unit.spawnId() != "spawn1") return;
  ShowDialog(kGuardPortrait, "Well fought! Their reinforcements are falling back.");
  SetWinnable(true);
}

namespace {
const std::vector<std::pair<const char*, DorrTestRow>>& rows() {
  // Static, so the rows live on after the call; std::cref below hands each level a reference into
  // this table, not a copy.
  static const std::vector<std::pair<const char*, DorrTestRow>> table = {
      {"dorr_test02", {.portrait = "talkingheads/full/rediruzu", .opening = "TXT_SP16_2"}},
      {"dorr_test03", {.portrait = kGuardPortrait, .opening = "They are coming, we are not prepared!"}},
  };
  return table;
}
}  // namespace

std::vector<LevelEntry> dorrTestLevels() {
  std::vector<LevelEntry> out;
  for (const auto& [name, row] : rows()) out.push_back(level<DorrTest>(name, std::cref(row)));
  return out;
}

}  // namespace bs::levels::prototypes
