// The spell-defence contests: 180 seconds of enemies marching on the loss zone "lose", held off with
// free spells, pick-ups and allied titans; killed enemies of the roster come back ever sooner. One
// class plays every map; a SpellDefenceLevel row holds what a map and its contest steps make differ.
#pragma once

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "scripting/level.hpp"

namespace bs::levels {

struct SpellDefenceLevel {
  int contestBase = 0;  // the six contest steps are base + 1 .. base + 6, 30 s apart
  std::string fifthFreeSpell = "Terror";
  std::array<double, 5> spawnAt = {10, 25, 40, 60, 80};  // spawn sets 1 to 5, seconds into the battle
  bool fixedAllyTitans = true;                           // "AllyTitan1" and "AllyTitan2" at deploy
  std::vector<std::string> start{};                      // spawned at deploy, in order
  std::array<std::vector<std::string>, 5> sets{};        // respawned by spawn1 .. spawn5, in order
  // The roster of groups whose deaths are answered by a respawn is the start groups and the sets, less
  // these; its groups in `quickInPhase3` come back after 3 s in the last phase instead of 6 s.
  std::vector<std::string> notRespawned{};
  std::vector<std::string> quickInPhase3{};
};

class SpellDefence final : public Level {
 public:
  explicit SpellDefence(const SpellDefenceLevel& row);

  void onDeployStart();
  void onCameraAnimationFinish(const std::string& cameraName);
  void onLevelStart();
  void onUnitDestroyed(UnitHandle unit);
  void createStartingTroops(bool forPlinthInspector);
  void onTriggerEnter_lose(UnitHandle unit);

  void getReady();
  void removeText();
  void enableControls();
  void commandUnits();
  void triggercheck();
  void freespells();
  void timerValueChange2();
  void timerValueChange3();

 private:
  template <class F>
  Function levelFunction(std::string name, F&& body);
  void controls(bool enabled);
  void spellDrop(int point);
  bool inRoster(const std::string& spawnId) const;

  const SpellDefenceLevel& row_;
  std::deque<std::string> names_;
  std::array<Function, 6> setWaveMultiplier_;
  std::array<Function, 5> spawn_;
  std::array<Function, 3> spellDrop_;

  int ArmyLevel = 20;
  int AllyTitanLevel = 60;
  int SpellLevel = 25;
  int timer = 1;
};

}  // namespace bs::levels
