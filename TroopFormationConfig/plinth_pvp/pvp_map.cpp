// The PvP defence template and its maps.
#include "TroopFormationConfig/plinth_pvp/pvp_map.hpp"

#include <iterator>

#include "TroopFormationConfig/kinds.hpp"
#include "TroopFormationConfig/shared/table_refs.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels {

namespace {
// Runs a timed chain of reinforcement waves from level functions that schedule one another. The
// constructor builds a spawn function for each wave and a warning function for each wave after the
// first, and registers them by name. Fight warns the first wave, and from then on each spawn
// schedules the next warning and each warning its own spawn. The last spawn ends the chain and
// lifts any hold on victory. Both name arrays are indexed by wave, so they must stay the same
// length.
constexpr const char* kSpawnNames[] = {"spawnWaveOne", "spawnWaveTwo", "spawnWaveThree", "spawnWaveFour"};
constexpr const char* kVfxNames[] = {"", "vfxTwo", "vfxThree", "vfxFour"};
}  // namespace

void checkPvpMap(std::string_view name, const PvpMap& map) {
  // Guards the constructor, which indexes the name arrays by wave without a check of its own; a
  // fifth wave would read past their end.
  checkRowCount(name, "waves", map.waves.size(), "kSpawnNames", std::size(kSpawnNames));
}

PvpDefenceMap::PvpDefenceMap(const PvpMap& map) : map_(map) {
  if (map_.queueAssets) define(handler::QueueAssets, &PvpDefenceMap::QueueAssets);
  define(handler::onDeployStart, &PvpDefenceMap::onDeployStart);
  define(handler::createStartingTroops, &PvpDefenceMap::createStartingTroops);
  define(handler::onLevelStart, &PvpDefenceMap::onLevelStart);
  for (std::size_t k = 0; k < map_.waves.size(); ++k) {
    // k is captured by value because the loop variable is gone when the timer fires. The captured
    // this ties the function to this object, which must stay in place.
    Function spawn([this, k] { spawnWave(k); }, kSpawnNames[k]);
    define(kSpawnNames[k], spawn);
    spawnWave_.push_back(spawn);
    Function vfx;
    if (k > 0) {
      vfx = Function([this, k] { warn(k); }, kVfxNames[k]);
      define(kVfxNames[k], vfx);
    }
    // Pushed for wave 0 too, as an empty Function, so that vfx_[k] always belongs to wave k.
    vfx_.push_back(vfx);
  }
}

void PvpDefenceMap::QueueAssets() { QueueVFX(idioms::kWarningEffect); }

void PvpDefenceMap::onDeployStart() { createStartingTroops(nil); }

void PvpDefenceMap::createStartingTroops(Value forPlinthInspector) {
  SpawnUnits("start", Army);
  SpawnUnits("start1", Army1);
  if (!forPlinthInspector.truthy()) return;
  // The starting groups are requested a second time for the preview, on top of the two requests
  // above.
  SpawnUnits("start", Army);
  SpawnUnits("start1", Army1);
  for (const PvpWave& w : map_.waves)
    for (const std::string& g : w.groups) SpawnUnits(g, Army);
}

void PvpDefenceMap::onLevelStart() {
  // A map without waves skips the chain; front() on an empty vector would be undefined.
  if (!map_.waves.empty()) {
    idioms::warn(*this, map_.waves.front().warnAt);
    AddTimer(1.0, spawnWave_.front());
  }
  // Only the spawn of the last wave undoes this, so a map that sets suspendVictory needs at least
  // one wave.
  if (map_.suspendVictory) SetWinnable(false);
  if (map_.defeatClock) AddTimer(300, Lose);
}

void PvpDefenceMap::warn(std::size_t wave) {
  idioms::warn(*this, map_.waves[wave].warnAt);
  // With a 5 s gap, as in "PVP11_Dorr", the first warning plays at 0 s, wave one comes at 1 s, the
  // second warning at 6 s and wave two at 7 s.
  AddTimer(1.0, spawnWave_[wave]);
}

void PvpDefenceMap::spawnWave(std::size_t wave) {
  for (const std::string& g : map_.waves[wave].groups) SpawnUnits(g, Army);
  // Written as wave + 1 rather than size() - 1, which would wrap round for an empty list because
  // the type is unsigned.
  if (wave + 1 < map_.waves.size()) {
    AddTimer(map_.warningAfterWave, vfx_[wave + 1]);
    return;
  }
  if (map_.suspendVictory) SetWinnable(true);
}

namespace {

// The two PVP11_Dorr scripts differ only in how soon the second warning follows the first wave.
PvpMap pvp11(double warningAfterWave) {
  return {.waves = {{.warnAt = {"vfx1"}, .groups = {"wave1"}},
                    {.warnAt = {"vfx2", "vfx3"}, .groups = {"wave2", "wave3"}}},
          .warningAfterWave = warningAfterWave,
          .suspendVictory = true,
          .defeatClock = true};
}

// A wave a group, warned at "vfx<k>" where `warned`.
std::vector<PvpWave> oneGroupWaves(int count, bool warned) {
  std::vector<PvpWave> out;
  // Counts from 1 to match the locator and group names: a count of 4 gives "wave1" to "wave4".
  // Unwarned waves get an empty warnAt but keep the same timing.
  for (int k = 1; k <= count; ++k) {
    const std::string n = std::to_string(k);
    out.push_back({.warnAt = warned ? std::vector<std::string>{"vfx" + n} : std::vector<std::string>{},
                   .groups = {"wave" + n}});
  }
  return out;
}

const std::vector<std::pair<std::string, PvpMap>>& pvpMaps() {
  static const std::vector<std::pair<std::string, PvpMap>> table = {
      {"PVP11_Dorr", pvp11(5)},
      {"119_PvP_Maps/PVP11_Dorr", pvp11(1)},
      {"PVP12_Dorr", {}},
      {"PVP13_Dorr", {.queueAssets = false}},
      {"PVP16_Dorr",
       {.waves = {{.warnAt = {"vfx1", "vfx2"}, .groups = {"wave1"}},
                  {.warnAt = {"vfx3", "vfx5"}, .groups = {"wave2", "wave3"}}}}},
      {"PVP19_Dorr", {.queueAssets = false, .defeatClock = true}},
      {"PVP23_Dorr", {.waves = oneGroupWaves(4, true)}},
      {"LightningTroopTest_PVP14", {.queueAssets = false}},
      {"LightningTroopTest_PVP15", {.queueAssets = false}},
      {"LightningTroopTest_PVP27", {.waves = oneGroupWaves(4, false)}},
  };
  return table;
}

}  // namespace

std::vector<LevelEntry> pvpMapLevels() {
  std::vector<LevelEntry> out;
  for (const auto& [name, map] : pvpMaps()) {
    checkPvpMap(name, map);
    out.push_back(level<PvpDefenceMap>(name, map));
  }
  return out;
}

}  // namespace bs::levels
