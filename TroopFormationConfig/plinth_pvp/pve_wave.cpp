// The wave-encounter template and its two maps.
#include "TroopFormationConfig/plinth_pvp/pve_wave.hpp"

#include "TroopFormationConfig/kinds.hpp"
#include "TroopFormationConfig/plinth_pvp/encounter_levels.hpp"
#include "TroopFormationConfig/shared/table_refs.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels {

// Turns rows of a table into wave encounters, each checked before its level entry is made. In
// play, the level switches victory off at deploy, then counts defender deaths and runs the steps
// of the threshold that matches the count. One of those steps has to be Winnable, since nothing
// else here switches victory back on. The step levels come from Army and Army2, which
// createStartingTroops sets.
void checkPveWave(std::string_view name, const PveWave& wave) {
  checkReleaseCounts(name, "thresholds", wave.thresholds, "kills", &WaveThreshold::kills);
}

PveWaveLevel::PveWaveLevel(const PveWave& wave) : wave_(wave) {
  define(handler::onDeployStart, &PveWaveLevel::onDeployStart);
  define(handler::createStartingTroops, &PveWaveLevel::createStartingTroops);
  define(handler::onLevelStart, &PveWaveLevel::onLevelStart);
  define(handler::onUnitDestroyed, &PveWaveLevel::onUnitDestroyed);
  define("SetupVictoryBar", &PveWaveLevel::SetupVictoryBar);
}

void PveWaveLevel::onDeployStart() {
  SetWinnable(false);
  createStartingTroops(nil);
}

void PveWaveLevel::createStartingTroops(Value forPlinthInspector) {
  Rank = GetPlinthLevel();
  applyEncounterTable(Rank, Army, Army1);
  // Must follow applyEncounterTable, which writes Army too; in the other order the table's value
  // would replace the fixed one. In "pve_wave1" this leaves Army at 4 and Army2 at 3.
  Army = Value(wave_.army);
  Army2 = Value(wave_.army2);
  // The deploy call passes nil and stops here, with the levels already set for the reinforcements.
  if (!forPlinthInspector.truthy()) return;
  for (const std::string& g : wave_.preview) SpawnUnits(g, Army);
}

void PveWaveLevel::SetupVictoryBar() {
  SetVictoryBarType("WAVES");
  for (double m : wave_.markers) AddVictoryBarMarker(m);
}

void PveWaveLevel::onLevelStart() {
  SetupVictoryBar();
  if (!wave_.openingLine.empty()) ShowDialog(idioms::kGuardPortrait, wave_.openingLine);
}

void PveWaveLevel::onUnitDestroyed(UnitHandle unit) {
  if (!unit.defender()) return;
  ++destroyed;
  for (const WaveThreshold& t : wave_.thresholds) {
    // Compares for equality, so a threshold runs once, as the count passes it. The loop goes on
    // after a match, so two thresholds with the same count would both run, in table order.
    if (t.kills != destroyed) continue;
    for (const WaveStep& s : t.steps) {
      // Steps run in the order written: the fourth death in "pve_wave1" allows victory, then
      // requests "Militia2" at level 3, then shows the line.
      switch (s.kind) {
        case WaveStepKind::Respawn:
          // A step's global is looked up by name: "Army2" gives Army2, and any other text, a
          // misspelling included, gives Army.
          RespawnUnits(s.text, global(s.global), nil);
          break;
        case WaveStepKind::Spawn:
          SpawnUnits(s.text, global(s.global));
          break;
        case WaveStepKind::Line:
          ShowDialog(idioms::kGuardPortrait, s.text);
          break;
        case WaveStepKind::Winnable:
          SetWinnable(true);
          break;
      }
    }
  }
}

namespace {

using enum WaveStepKind;

const std::vector<std::pair<std::string, PveWave>>& pveWaves() {
  // Built on the first call and kept, so the returned reference stays valid.
  static const std::vector<std::pair<std::string, PveWave>> table = {
      {"pve_wave1",
       {.army = 4,
        .army2 = 3,
        .preview = {"militia1", "militia1", "Militia2"},
        .markers = {2.0 / 10, 4.0 / 10, 6.0 / 10, 8.0 / 10, 1.0},
        .thresholds = {{1, {{Respawn, "militia1", "Army"}, {Line, "TXT_PVE_WAVES1_1"}}},
                       {4, {{Winnable}, {Spawn, "Militia2", "Army2"}, {Line, "TXT_PVE_WAVES1_2"}}},
                       {6, {{Respawn, "militia1", "Army"}}}}}},
      {"pve_wave2",
       {.army = 7,
        .army2 = 7,
        .preview = {"militia1", "militia2", "militia2"},
        .markers = {5.0 / 14, 10.0 / 14, 14.0 / 14, 1.0},
        .openingLine = "TXT_PVE_WAVES2_1",
        .thresholds = {{3, {{Respawn, "militia1", "Army"}, {Line, "TXT_PVE_WAVES1_2"}}},
                       {6, {{Winnable}, {Spawn, "militia2", "Army2"}, {Line, "TXT_PVE_WAVES1_2"}}},
                       {10, {{Spawn, "militia3", "Army"}}}}}},
  };
  return table;
}

}  // namespace

std::vector<LevelEntry> pveWaveLevels() {
  std::vector<LevelEntry> out;
  for (const auto& [name, wave] : pveWaves()) {
    checkPveWave(name, wave);
    out.push_back(level<PveWaveLevel>(name, wave));
  }
  return out;
}

}  // namespace bs::levels
