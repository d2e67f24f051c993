// The wave encounters: no enemy spawned at deploy beyond what the battle map places, militia groups at
// kill counts under a "WAVES" victory bar, and the host's victory held back until one of the counts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "scripting/level.hpp"

namespace bs::levels {

enum class WaveStepKind { Respawn, Spawn, Line, Winnable };

struct WaveStep {
  WaveStepKind kind;
  std::string text{};    // the group, or the line's text key
  std::string global{};  // the global that gives the group's level
};

struct WaveThreshold {
  int kills = 0;
  std::vector<WaveStep> steps{};
};

struct PveWave {
  double army = 0;  // fixed after the encounter table, whatever the site level
  double army2 = 0;
  std::vector<std::string> preview{};  // requested at Army
  std::vector<double> markers{};
  std::string openingLine{};  // after the bar is set up; none when empty
  std::vector<WaveThreshold> thresholds{};
};

// Refuses (TableError) an encounter `name` with a threshold no count of defender deaths reaches: its
// `kills` below 1, so its steps, the victory rule's return among them, would never run.
void checkPveWave(std::string_view name, const PveWave& wave);

class PveWaveLevel final : public Level {
 public:
  explicit PveWaveLevel(const PveWave& wave);

 private:
  void onDeployStart();
  void createStartingTroops(Value forPlinthInspector);
  void onLevelStart();
  void onUnitDestroyed(UnitHandle unit);
  void SetupVictoryBar();

  Value& global(const std::string& name) { return name == "Army2" ? Army2 : Army; }

  const PveWave wave_;
  int destroyed = 0;
  Value Army = Value(0);
  Value Army1;  // set by the encounter table, read by nothing
  Value Army2;
  double Rank = 0;
};

}  // namespace bs::levels
