#include "TroopFormationConfig/plinth_pvp/pvp_map.hpp"

namespace bs::levels {

namespace {
constexpr const char* kWarning = "PA_SpawnReinforcement";
constexpr const char* kSpawnNames[] = {"spawnWaveOne", "spawnWaveTwo", "spawnWaveThree", "spawnWaveFour"};
constexpr const char* kVfxNames[] = {"", "vfxTwo", "vfxThree", "vfxFour"};
}  // namespace

PvpDefenceMap::PvpDefenceMap(const PvpMap& map) : map_(map) {
  if (map_.queueAssets) define("QueueAssets", &PvpDefenceMap::QueueAssets);
  define("onDeployStart", &PvpDefenceMap::onDeployStart);
  define("createStartingTroops", &PvpDefenceMap::createStartingTroops);
  define("onLevelStart", &PvpDefenceMap::onLevelStart);
  for (std::size_t k = 0; k < map_.waves.size(); ++k) {
    Function spawn([this, k] { spawnWave(k); }, kSpawnNames[k]);
    define(kSpawnNames[k], spawn);
    spawnWave_.push_back(spawn);
    Function vfx;
    if (k > 0) {
      vfx = Function([this, k] { warn(k); }, kVfxNames[k]);
      define(kVfxNames[k], vfx);
    }
    vfx_.push_back(vfx);
  }
}

void PvpDefenceMap::QueueAssets() { QueueVFX(kWarning); }

void PvpDefenceMap::onDeployStart() { createStartingTroops(nil); }

void PvpDefenceMap::createStartingTroops(Value forPlinthInspector) {
  SpawnUnits("start", Army);
  SpawnUnits("start1", Army1);
  if (!forPlinthInspector.truthy()) return;
  SpawnUnits("start", Army);
  SpawnUnits("start1", Army1);
  for (const PvpWave& w : map_.waves)
    for (const std::string& g : w.groups) SpawnUnits(g, Army);
}

void PvpDefenceMap::onLevelStart() {
  if (!map_.waves.empty()) {
    for (const std::string& at : map_.waves.front().warnAt) PlayVFX(kWarning, at);
    AddTimer(1.0, spawnWave_.front());
  }
  if (map_.suspendVictory) SetWinnable(false);
  if (map_.defeatClock) AddTimer(300, Lose);
}

void PvpDefenceMap::warn(std::size_t wave) {
  for (const std::string& at : map_.waves[wave].warnAt) PlayVFX(kWarning, at);
  AddTimer(1.0, spawnWave_[wave]);
}

void PvpDefenceMap::spawnWave(std::size_t wave) {
  for (const std::string& g : map_.waves[wave].groups) SpawnUnits(g, Army);
  if (wave + 1 < map_.waves.size()) {
    AddTimer(map_.warningAfterWave, vfx_[wave + 1]);
    return;
  }
  if (map_.suspendVictory) SetWinnable(true);
}

}  // namespace bs::levels
