// The kill-count win: one "Enemy" group opens the battle, the host's victory rule stays suspended, and
// the level calls Win itself at the N-th defender death, however many enemies still stand. A clocked
// member also runs a 240 s battle clock and suspends the victory rule only at Fight; one of them
// suspends it already at deploy instead and wins 3 s after its last kill. A member is a row.
#pragma once

#include "scripting/level.hpp"

namespace bs::campaign {

struct KillCountWinRow {
  int army;
  int winAt;
  bool clocked = true;
  bool delayedVictory = false;  // suspended at deploy; `victory` 3 s after the last kill
};

class KillCountWin final : public Level {
 public:
  explicit KillCountWin(const KillCountWinRow& row) : row_(row), Army(row.army) {
    define(handler::onDeployStart, &KillCountWin::onDeployStart);
    define(handler::createStartingTroops, &KillCountWin::createStartingTroops);
    if (row_.clocked) define(handler::onLevelStart, &KillCountWin::onLevelStart);
    define(handler::onUnitDestroyed, &KillCountWin::onUnitDestroyed);
    if (row_.delayedVictory) define("victory", &KillCountWin::victory);
  }

 private:
  void onDeployStart() {
    if (!row_.clocked) {
      SpawnUnits("Enemy", Army);
      createStartingTroops(false);
      SetWinnable(false);
      return;
    }
    createStartingTroops(false);
    SpawnUnits("Enemy", Army);
    if (row_.delayedVictory) SetWinnable(false);
  }

  void createStartingTroops(Value forPlinthInspector) {
    if (forPlinthInspector.truthy()) SpawnUnits("Enemy", Army);
  }

  void onLevelStart() {
    SetBattleTimeoutTime(240, 0);
    if (!row_.delayedVictory) SetWinnable(false);
  }

  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    ++destroyed;
    if (destroyed != row_.winAt) return;
    if (row_.delayedVictory)
      AddTimer(3, &KillCountWin::victory);
    else
      Win();
  }

  void victory() {
    SetWinnable(true);
    Win();
  }

  const KillCountWinRow& row_;
  int destroyed = 0;
  int Army;
};

}  // namespace bs::campaign
