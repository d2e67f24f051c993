// The waves-bar defence: the victory bar shows wave markers, enemy waves arrive at fixed counts of
// defender deaths, and the host's victory rule, suspended at deploy, holds again from one of them.
// The level never sets the bar's fill and calls no outcome itself.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "scripting/idioms.hpp"
#include "scripting/level.hpp"

namespace bs::levels::ch48 {

struct WavesStep {
  enum Kind { Group, Line, Winnable } kind = Group;
  idioms::GroupSpawn spawn{};
  std::string key{};
};

inline WavesStep wave(idioms::GroupSpawn s) { return {WavesStep::Group, std::move(s), {}}; }
inline WavesStep line(std::string key) { return {WavesStep::Line, {}, std::move(key)}; }
inline const WavesStep kWinnable = {WavesStep::Winnable, {}, {}};

struct WavesThreshold {
  int kills = 0;
  std::vector<WavesStep> steps{};
};

struct WavesBarLevel {
  int army = 6;
  bool armyInCreate = false;                   // `Army` and `Army2` are set by createStartingTroops
  std::vector<idioms::GroupSpawn> starting{};  // spawned by createStartingTroops before its flag test
  // Where set, onDeployStart spawns these itself and never calls createStartingTroops.
  std::vector<idioms::GroupSpawn> deployGroups{};
  std::vector<double> markers{};
  std::vector<WavesThreshold> thresholds{};
  bool protectArea = false;  // "protect" registered at Fight under a callback name never written
  std::string introLine{};   // a line when the intro camera ends
  std::vector<idioms::GroupSpawn> previewLater{};  // requested under the preview flag
  bool preview = true;  // false: no createStartingTroops for the host, so the inspector shows nothing
};

// Refuses (TableError) a member `name` with a threshold no count of defender deaths reaches: its
// `kills` below 1, so its waves, and the victory rule where it comes back there, would never come.
// Every table of members checks its rows with it as it registers them.
void checkWavesBarRow(std::string_view name, const WavesBarLevel& row);

class WavesBar final : public Level {
 public:
  explicit WavesBar(const WavesBarLevel& row);

 private:
  void onDeployStart();
  void createStartingTroops(Value forPlinthInspector);
  void onLevelStart();
  void SetupVictoryBar();
  void onUnitDestroyed(UnitHandle unit);
  void onCameraAnimationFinish(std::string cameraName);
  void request(const idioms::GroupSpawn& s) { idioms::request(*this, s, {.Army = Army}); }

  const WavesBarLevel& row_;
  int destroyed = 0;
  Value Army;  // every group of these levels spawns at it, its second tier included
};

}  // namespace bs::levels::ch48
