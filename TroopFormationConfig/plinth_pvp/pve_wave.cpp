#include "TroopFormationConfig/plinth_pvp/pve_wave.hpp"

#include "TroopFormationConfig/plinth_pvp/encounter_levels.hpp"

namespace bs::levels {

namespace {
constexpr const char* kPortrait = "talkingheads/full/guard";
}

PveWaveLevel::PveWaveLevel(const PveWave& wave) : wave_(wave) {
  define("onDeployStart", &PveWaveLevel::onDeployStart);
  define("createStartingTroops", &PveWaveLevel::createStartingTroops);
  define("onLevelStart", &PveWaveLevel::onLevelStart);
  define("onUnitDestroyed", &PveWaveLevel::onUnitDestroyed);
  define("SetupVictoryBar", &PveWaveLevel::SetupVictoryBar);
}

void PveWaveLevel::onDeployStart() {
  SetWinnable(false);
  createStartingTroops(nil);
}

void PveWaveLevel::createStartingTroops(Value forPlinthInspector) {
  Rank = GetPlinthLevel();
  applyEncounterTable(Rank, Army, Army1);
  Army = Value(wave_.army);
  Army2 = Value(wave_.army2);
  if (!forPlinthInspector.truthy()) return;
  for (const std::string& g : wave_.preview) SpawnUnits(g, Army);
}

void PveWaveLevel::SetupVictoryBar() {
  SetVictoryBarType("WAVES");
  for (double m : wave_.markers) AddVictoryBarMarker(m);
}

void PveWaveLevel::onLevelStart() {
  SetupVictoryBar();
  if (!wave_.openingLine.empty()) ShowDialog(kPortrait, wave_.openingLine);
}

void PveWaveLevel::onUnitDestroyed(UnitHandle unit) {
  if (!unit.defender()) return;
  ++destroyed;
  for (const WaveThreshold& t : wave_.thresholds) {
    if (t.kills != destroyed) continue;
    for (const WaveStep& s : t.steps) {
      switch (s.kind) {
        case WaveStepKind::Respawn:
          RespawnUnits(s.text, global(s.global), nil);
          break;
        case WaveStepKind::Spawn:
          SpawnUnits(s.text, global(s.global));
          break;
        case WaveStepKind::Line:
          ShowDialog(kPortrait, s.text);
          break;
        case WaveStepKind::Winnable:
          SetWinnable(true);
          break;
      }
    }
  }
}

}  // namespace bs::levels
