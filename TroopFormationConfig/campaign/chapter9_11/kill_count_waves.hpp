// The kill-count waves: the host's victory rule is suspended while waves are still to come, fixed
// counts of deaths bring the further groups, and the last count lifts the suspension (or wins at once),
// so the battle is won once the last wave is beaten. Some members show a "WAVES" victory bar; the
// members' own steps (a timed first wave, Terror casts, a titan after a line, warned waves) are steps
// of their thresholds.
#pragma once

#include <string_view>
#include <vector>

#include "TroopFormationConfig/campaign/chapter9_11/common.hpp"

namespace bs::levels::ch911 {

// What onDeployStart does, in the member's order.
enum class Deploy { Suspend, Create, DeployGroups, ElderStone };

struct WaveStep {
  enum Kind { Group, Winnable, WinNow, Terror, TitanAfterLine, WarnedWave } kind = Group;
  GroupRequest group{""};
  int wave = 0;                   // WarnedWave: which of wave1spawn .. wave3spawn
  std::vector<const char*> at{};  // WarnedWave: the warning's locators
};

struct Threshold {
  int kills = 0;
  std::vector<WaveStep> steps{};
};

struct KillCountWavesLevel {
  LevelGlobals globals{};
  std::vector<Deploy> deploy = {Deploy::Suspend, Deploy::Create};
  std::vector<GroupRequest> deployGroups{};  // spawned by onDeployStart itself
  std::vector<GroupRequest> starting{};      // spawned by createStartingTroops before its flag test
  std::vector<GroupRequest> preview{};       // requested under the preview flag
  std::vector<Threshold> thresholds{};
  bool countEveryDeath = false;       // every death of any side raises the counter
  int winnableAbove = 0;              // above this count every counted death calls SetWinnable(true)
  bool bar = false;                   // onLevelStart sets the "WAVES" bar type ...
  std::vector<double> markers{};      // ... and, through SetupVictoryBar, these markers
  const char* introLine = nullptr;    // a line when the intro fly-by ends
  GroupRequest firstSpawn{nullptr};   // FirstSpawn's group, 3 s after the opening camera after Fight
  std::vector<GroupRequest> later{};  // what SpawnOneEnemyUnit brings
  const char* laterLine = nullptr;    // the line shown as SpawnOneEnemyUnit is scheduled
  std::vector<GroupRequest> waves{};  // wave1spawn .. wave3spawn, each one group
  std::vector<const char*> queued{};
};

// Refuses (TableError) a member `name` with a threshold no count of deaths reaches: its `kills` below
// 1, so its steps, the victory rule's return or the win among them, would never run. (`winnableAbove`
// 0 is no such count: it leaves the victory rule to the thresholds.)
void checkKillCountWavesRow(std::string_view name, const KillCountWavesLevel& row);

}  // namespace bs::levels::ch911
