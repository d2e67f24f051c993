// The PvP defence maps: site maps of the shared form whose battle may bring reinforcement waves once
// Fight is pressed, each wave warned by "PA_SpawnReinforcement" at its locators 1 s before it comes.
// The chain keeps no state: each step is a level function that schedules the next.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "scripting/level.hpp"

namespace bs::levels {

struct PvpWave {
  std::vector<std::string> warnAt{};  // no places: the step plays nothing and only schedules the wave
  std::vector<std::string> groups{};
};

struct PvpMap {
  bool queueAssets = true;
  std::vector<PvpWave> waves{};  // at most four; the first is warned from onLevelStart
  double warningAfterWave = 5;   // from a wave to the next wave's warning
  bool suspendVictory = false;   // no victory from Fight until the last wave has come
  bool defeatClock = false;      // lost 300 s after Fight
};

// Refuses (TableError) a map `name` with more waves than the template has wave functions for.
void checkPvpMap(std::string_view name, const PvpMap& map);

class PvpDefenceMap final : public Level {
 public:
  explicit PvpDefenceMap(const PvpMap& map);

 private:
  void QueueAssets();
  void onDeployStart();
  void createStartingTroops(Value forPlinthInspector);
  void onLevelStart();

  void warn(std::size_t wave);
  void spawnWave(std::size_t wave);

  const PvpMap map_;
  std::vector<Function> vfx_, spawnWave_;  // by wave; vfx_[0] is unused (onLevelStart warns wave 1)

  [[maybe_unused]] int SpellLevel = 0;  // read by nothing
  int Army = 0;
  int Army1 = 0;
  [[maybe_unused]] int Rank = 0;
};

}  // namespace bs::levels
