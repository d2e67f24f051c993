// The survival battles: 45 waves of enemies, each released by the defender death that finishes off
// everything released before it. One class plays every survival map; each map is a SurvivalLevel row:
// its threshold schedule, its wave table and the locators of its warnings, wall breaks and volleys.
#pragma once

#include <array>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "scripting/level.hpp"

namespace bs::levels {

// One group a wave brings. `first`: the group's first spawn in the battle (SpawnUnits); otherwise it
// comes again (RespawnUnits), which is also how a group listed twice in one wave comes twice.
struct SurvivalSpawn {
  std::string group;
  bool first = false;
};

struct SurvivalWave {
  int level = 0;  // unit level of every group of the wave
  std::vector<SurvivalSpawn> spawns{};
  SurvivalSpawn titan{};  // no group: no titan
  int titanLevel = 0;
  std::vector<std::string> spoils{};  // granted before anything spawns, in order
};

// What one wave threshold schedules, in seconds after the death that reached it. Steps due at the
// same moment run in the order they are listed here: extra, text clear, warning, wave, volley.
struct SurvivalThreshold {
  int kills = 0;
  std::string extra{};  // a spell drop, wall break or line, by function name; none when empty
  double extraAt = 0;
  double clearAt = -1;  // negative: no text clear
  std::string warning = "vfxWave";
  double warnAt = 0;
  double waveAt = 0;
  double volleyAt = -1;  // negative: no enemy volley
};

struct SurvivalLevel {
  std::string start = "enemy";  // wave 1, spawned at deploy
  bool contestIndex = true;     // each wave reports its number; the battle start reports 1
  bool fadeDeadUnits = true;
  // The warning functions by name, each with its locators in order.
  std::vector<std::pair<std::string, std::vector<std::string>>> warnings{};
  std::vector<std::vector<std::string>> walls{};  // destroyWall1 .. destroyWallN, their fireball locators
  std::vector<std::string> volley{};              // EnemySpellDrop's locators
  std::vector<SurvivalThreshold> thresholds{};    // the thresholds of waves 2, 3, ... in order
  int finalThreshold = 0;                         // the death that wins the battle
  std::vector<SurvivalWave> waves{};              // waves 2, 3, ... in order
};

// Refuses (TableError) a map `name` whose thresholds read past its tables: more thresholds than waves
// after the first, or a threshold's warning or extra step that names none of the level's functions;
// and one with a threshold no battle reaches (`kills` below 1).
void checkSurvivalRow(std::string_view name, const SurvivalLevel& row);

class Survival final : public Level {
 public:
  explicit Survival(const SurvivalLevel& row);

  void QueueAssets();
  void onDeployStart();
  void onLevelStart();
  void onUnitDestroyed(UnitHandle unit);
  void createStartingTroops(bool forPlinthInspector);

  void removeText();
  void EnemySpellDrop();
  void FireKing();
  void EnemySpells();

 private:
  template <class F>
  Function levelFunction(std::string name, F&& body);
  Function step(const std::string& name) const;
  void scheduleThreshold(std::size_t index);
  void spawnWave(std::size_t index);
  void dropSpells(int drop);
  void spawn(const SurvivalSpawn& s, int level);

  const SurvivalLevel& row_;
  std::deque<std::string> names_;
  std::map<std::string, Function, std::less<>> steps_;
  int destroyed = 0;
  std::array<int, 7> randSpawn_{};
};

}  // namespace bs::levels
