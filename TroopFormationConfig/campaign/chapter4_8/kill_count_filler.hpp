// The kill-count filler: a short battle without dialogue, clock or victory bar. Starting groups stand
// at deploy, one-shot traps and defender-kill counts bring further groups, and the host's victory rule
// is held back until a kill count (in most members). The level itself never calls Win or Lose.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "TroopFormationConfig/campaign/chapter4_8/common.hpp"

namespace bs::levels::ch48 {

// One step of a kill threshold.
struct FillerStep {
  enum Kind { Group, TitanLater, Warn } kind = Group;
  GroupSpawn spawn{};  // Group: the group requested now; TitanLater: the group SpawnOneEnemyUnit brings
  std::string at{};    // Warn: the locator of the arrival warning
};

inline FillerStep step(GroupSpawn s) { return {FillerStep::Group, std::move(s), {}}; }

struct FillerThreshold {
  int kills = 0;
  std::vector<FillerStep> steps{};
};

// A one-shot trap: the first attacker in `area` brings `spawn`, and the area is disabled.
struct FillerTrap {
  std::string area;
  GroupSpawn spawn;
};

struct KillCountFillerLevel {
  int army = 7;
  int titan = 0;
  bool armyInCreate = false;  // `Army` is set by createStartingTroops, so the preview sees it too
  std::vector<std::string> queued{};
  std::vector<EffectAt> deployEffects{};                                 // played first thing at deploy
  std::vector<GroupSpawn> starting = {spawn("start"), spawn("start1")};  // createStartingTroops
  std::vector<GroupSpawn> afterStarting{};  // spawned by onDeployStart itself, after those
  std::vector<FillerTrap> deployTraps{};
  std::vector<FillerTrap> levelStartTraps{};
  bool trapDisablesFirst = false;  // the trap disables its area before it spawns
  std::vector<FillerThreshold> thresholds{};
  int winnableAt = 7;       // 0: SetWinnable is never called
  std::string introLine{};  // a line when the intro camera ends
  // What the preview adds under its flag after the starting groups again.
  std::vector<GroupSpawn> previewLater{};
};

// Refuses (TableError) a member `name` with a kill threshold no count of defender deaths reaches: its
// `kills` below 1, so its steps would never run. (`winnableAt` 0 is no such count: it leaves the
// victory rule alone.)
void checkKillCountFillerRow(std::string_view name, const KillCountFillerLevel& row);

class KillCountFiller final : public Level {
 public:
  explicit KillCountFiller(const KillCountFillerLevel& row);

 private:
  void QueueAssets();
  void onDeployStart();
  void createStartingTroops(Value forPlinthInspector);
  void onLevelStart();
  void onUnitDestroyed(UnitHandle unit);
  void onCameraAnimationFinish(std::string cameraName);
  void SpawnOneEnemyUnit();

  void arm(const std::vector<FillerTrap>& traps);
  void trapEntered(const FillerTrap& trap, UnitHandle unit);
  void request(const GroupSpawn& s) { ch48::request(*this, s, {.Army = Army, .Titan = Titan}); }

  const KillCountFillerLevel& row_;
  std::vector<Function> trapCallbacks_;  // one per trap, deploy traps first
  std::vector<std::string> callbackNames_;
  const GroupSpawn* titanLater_ = nullptr;

  int destroyed = 0;
  Value Army;
  Value Titan;
};

}  // namespace bs::levels::ch48
