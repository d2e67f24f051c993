// Epic raid events: timed contest battles against defenders that come back in waves. Every member
// reports its contest step 0.3 s into the battle, counts a defeat as a victory and calls Win when its
// time is up. A member is a row of EpicRaidRow; the wave-start form decides how a released wave arrives.
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "scripting/level.hpp"

namespace bs::levels::epic_raid {

// The named unit levels every member sets at load: ArmyN holds N, TitanN the titan ladder.
inline constexpr int Army3 = 3, Army4 = 4, Army5 = 5, Army6 = 6, Army7 = 7, Army8 = 8, Army9 = 9, Army10 = 10,
                     Army11 = 11, Army12 = 12, Army13 = 13, Army14 = 14, Army15 = 15, Army16 = 16,
                     Army17 = 17, Army18 = 18, Army19 = 19, Army20 = 20, Army21 = 21, Army22 = 22,
                     Army23 = 23, Army24 = 24, Army25 = 25;
inline constexpr int Titan1 = 10, Titan2 = 20, Titan3 = 30, Titan4 = 40, Titan5 = 50, Titan6 = 55,
                     Titan7 = 60;

// A spawn id, or the next item of a randomised list taken at the moment the group is spawned.
struct Pick {
  Pick(const char* spawnId) : id(spawnId) {}
  Pick(std::string id, bool drawn) : id(std::move(id)), drawn(drawn) {}
  std::string id = {};
  bool drawn = false;
};
inline Pick draw(const char* list) { return Pick(list, true); }

struct Entry {
  Pick pick = "";
  int level = 0;
};
using Groups = std::vector<Entry>;
// Groups at one unit level, in order.
Groups at(int level, std::initializer_list<Pick> picks);
Groups join(std::initializer_list<Groups> parts);
// "<prefix>first" to "<prefix>last": the warning locators named by numbers.
std::vector<std::string> range(const std::string& prefix, int first, int last);
std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts);

// One part of a wave in the sub-group draw form. A slot draws a whole number between equal bounds,
// which names one of its sub-groups; a fixed part is always the same.
struct WavePart {
  int slot = 0;                          // 1 to 3; 0 for a fixed part
  int pick = 1;                          // a slot's draw bounds, both ends
  bool silent = false;                   // a slot that plays no effect in its turn
  std::vector<std::string> warnAt = {};  // a fixed part's effects
  std::string function = {};             // a fixed part's group function, "" for effects only
  Groups groups = {};
};

struct Wave {
  int threshold = 0;                     // kill count that releases it
  double at = 0;                         // clock-driven: its warning, in seconds after the battle start
  std::vector<std::string> warnAt = {};  // warning locators, in order
  std::vector<std::string> spoils = {};  // given by the wave function before its groups
  Groups groups = {};                    // respawned in order
  std::vector<WavePart> parts = {};      // sub-group draw form only
};

struct RandomList {
  std::string name = {};
  std::vector<std::string> items = {};
};

enum class WaveStart {
  Warned,        // warning function at +0.5 s, wave function at +1.5 s
  Unwarned,      // the wave function alone, at `waveDelay`
  SubGroupDraw,  // the wave function at `waveDelay` warns and schedules each sub-group 1 s later
  ClockDriven,   // no kill-gated waves: each wave's warning at its time, the groups 1 s later
};
enum class BattleClock { AtDeploy, AtLevelStart, None };

struct EpicRaidRow {
  int contestIndex = 1;
  int introLines = 4;  // keys TXT_EPIC_RAID_LEVEL_<index>_TALKING_HEAD_V1 ...
  std::vector<std::string> spoils = {};
  std::vector<RandomList> lists = {};
  bool respawnStart = false;  // wave 1 by RespawnUnits instead of SpawnUnits
  Groups start = {};
  std::vector<Wave> waves = {};  // waves 2 and later
  int winnableCount = 0;
  WaveStart form = WaveStart::Warned;
  double waveDelay = 1.5;
  int firstFunctionNumber = 2;  // the number in the name of the first released wave's functions
  bool sharedWarning = false;   // one warning function, vfxWave, for every wave
  // Sub-group draw form: the warning locators of each slot's sub-groups.
  std::vector<std::vector<std::vector<std::string>>> subGroups = {};
  BattleClock clock = BattleClock::AtDeploy;
  double winAt = 300;
  bool contestIndexLast = false;  // the contest-index timer after WinIfLose instead of after the spoils
};

// Refuses (TableError) a member `name` whose sub-group draw reads past its tables: a slot that is not
// one of the three, or not a row of `subGroups`, or a pick past its slot's sub-groups; and one whose
// waves are released by kills with a wave no battle reaches (`threshold` below 1).
void checkEpicRaidRow(std::string_view name, const EpicRaidRow& row);

class EpicRaid final : public Level {
 public:
  explicit EpicRaid(const EpicRaidRow& row);

 private:
  void QueueAssets();
  void onDeployStart();
  void onLevelStart();
  void onUnitDestroyed(UnitHandle unit);
  void introText();
  void turnOnHUD();
  void waveMultiplier();
  void setHud(bool on);

  void release(std::size_t wave);
  void spawn(const Groups& groups);
  void spawnWave(std::size_t wave);
  void drawWave(std::size_t wave);
  // Names a level function and puts it into the namespace, as the level's own global.
  Function function(std::string name, std::function<void()> body);

  const EpicRaidRow row_;  // its own copy: the wave functions refer into it
  std::deque<std::string> names_;
  std::vector<Function> warnings_;                     // per wave; empty where the form has none
  std::vector<Function> spawns_;                       // per wave: the wave function
  std::vector<std::vector<Function>> groupFunctions_;  // per wave, per part
  std::map<std::string, std::int64_t> draws_;          // randomSpawn1, randomSpawn1a, ...

  int destroyed = 0;
  std::int64_t randomIntroText1 = 0;
};

}  // namespace bs::levels::epic_raid
