// The patrol run: no enemy at the start; the army walks past patrol areas to an exit within five
// minutes. Each area, for the first attacker, shows a line and brings enemy groups; the exit brings the
// last groups and restores the host's victory rule. Elder-stone props glow throughout; Lose at 300 s.
#pragma once

#include <string>
#include <vector>

#include "TroopFormationConfig/campaign/chapter4_8/common.hpp"

namespace bs::levels::ch48 {

struct PatrolArea {
  std::string line{};  // shown first; none when empty
  std::vector<GroupSpawn> groups{};
};

struct PatrolRunLevel {
  int army = 6;
  std::vector<std::string> queued = {idioms::kWarningEffect, "ElderStone_EnergyProp",
                                     "ElderStone_EnergyPropStones"};
  std::vector<EffectAt> deployEffects = {{"ElderStone_EnergyPropStones", "stone1"},
                                         {"ElderStone_EnergyPropStones", "stone2"},
                                         {"ElderStone_EnergyPropStones", "stone3"},
                                         {"ElderStone_EnergyProp", "elderstone"}};
  std::string deployLine = "TXT_POPDES_PATROL_1";
  PatrolArea patrol2 = {"TXT_POPDES_PATROL_3", {}};
  PatrolArea patrol3 = {"TXT_POPDES_PATROL_2", {spawn("spawn1")}};
  PatrolArea patrol4 = {"", {spawn("spawn2"), respawn("spawn4")}};
  std::vector<GroupSpawn> exitGroups = {spawn("spawn3"), respawn("spawn4")};
  // The exit's warnings, and "reinforce1" 2 s after them (spawnme), when there are any.
  std::vector<std::string> exitWarnings = {"impact1", "impact2", "impact3"};
  LevelGlobal reinforceAt = LevelGlobal::None;
  std::vector<std::string> preview = {"spawn1", "spawn2", "spawn3", "spawn4", "spawn4"};
};

class PatrolRun final : public Level {
 public:
  explicit PatrolRun(const PatrolRunLevel& row);

 private:
  void QueueAssets();
  void onDeployStart();
  void createStartingTroops(Value forPlinthInspector);
  void onLevelStart();
  void patrol2_onTriggerEnter(UnitHandle unit);
  void patrol3_onTriggerEnter(UnitHandle unit);
  void patrol4_onTriggerEnter(UnitHandle unit);
  void exit_onTriggerEnter(UnitHandle unit);
  void spawnme();

  void patrol(const char* area, const PatrolArea& what, UnitHandle unit);
  void request(const GroupSpawn& s) { ch48::request(*this, s, {.Army = Army}); }

  const PatrolRunLevel& row_;
  int Army;
};

}  // namespace bs::levels::ch48
