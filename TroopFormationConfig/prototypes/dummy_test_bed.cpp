// The dummy test beds and their rows.
#include "TroopFormationConfig/prototypes/dummy_test_bed.hpp"

#include "TroopFormationConfig/prototypes/example_and_test_levels.hpp"

namespace bs::levels::prototypes {

DummyTestBed::DummyTestBed(const DummyTestBedRow& row) : row_(row) {
  define(handler::onDeployStart, &DummyTestBed::onDeployStart);
  define(handler::createStartingTroops, &DummyTestBed::createStartingTroops);
  define(handler::onLevelStart, &DummyTestBed::onLevelStart);
}

void DummyTestBed::onDeployStart() {
  createStartingTroops(false);
  DisableAiSpells();
}

// The battle's groups whatever the flag; the preview's repeated requests spawn nothing new, but for
// groups a member never brings into its battle.
void DummyTestBed::createStartingTroops(bool forPlinthInspector) {
  for (const DummyGroup& g : row_.groups) SpawnUnits(g.group, g.level);
  if (!forPlinthInspector) return;
  for (const DummyGroup& g : row_.previewAgain) SpawnUnits(g.group, g.level);
}

void DummyTestBed::onLevelStart() {
  for (const DummyGroup& g : row_.groups) SetCanGrowAwareness(g.group, false);
}

namespace {

const std::vector<std::pair<const char*, DummyTestBedRow>>& rows() {
  // RangerDummy's globals Casual, Easy and Medium; RangerDummyMelee sets only Casual, yet its preview
  // asks for the two groups of the other levels too.
  static const Value Casual = Value(9), Easy = Value(10), Medium = Value(15), MeleeCasual = Value(15);
  static const std::vector<std::pair<const char*, DummyTestBedRow>> table = {
      {"RangerDummy",
       {.groups = {{"Casual", Casual},
                   {"Easy", Easy},
                   {"Medium", Medium},
                   {"TitanCasual", Casual},
                   {"TitanEasy", Easy},
                   {"TitanMedium", Medium}},
        .previewAgain = {{"Casual", Casual}, {"Easy", Easy}, {"Medium", Medium}}}},
      {"RangerDummyMelee",
       {.groups = {{"Casual", MeleeCasual}, {"TitanCasual", MeleeCasual}},
        .previewAgain = {{"Casual", MeleeCasual}, {"Easy", Value()}, {"Medium", Value()}}}},
      {"RPStestbedVarchers",
       {.groups = {{"a", Value(1)}, {"b", Value(3)}, {"c", Value(5)}},
        .previewAgain = {{"a", Value(1)}, {"b", Value(3)}, {"c", Value(5)}}}},
  };
  return table;
}

}  // namespace

std::vector<LevelEntry> dummyTestBedLevels() {
  std::vector<LevelEntry> out;
  for (const auto& [name, row] : rows()) out.push_back(level<DummyTestBed>(name, std::cref(row)));
  return out;
}

}  // namespace bs::levels::prototypes
