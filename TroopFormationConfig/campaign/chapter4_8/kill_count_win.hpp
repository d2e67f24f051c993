// The kill-count win: one "Enemy" group opens the battle, the host's victory rule stays suspended, and
// the level calls Win itself at the N-th defender death, however many enemies still stand. The clocked
// members (chapter 8) also run a 240 s battle clock and suspend the victory rule only at Fight.
#pragma once

#include "TroopFormationConfig/campaign/chapter4_8/common.hpp"

namespace bs::levels::ch48 {

struct KillCountWinLevel {
  int army = 14;
  int winAt = 7;
  bool clocked = false;
};

class KillCountWin final : public Level {
 public:
  explicit KillCountWin(const KillCountWinLevel& row);

 private:
  void onDeployStart();
  void createStartingTroops(Value forPlinthInspector);
  void onLevelStart();
  void onUnitDestroyed(UnitHandle unit);

  const KillCountWinLevel& row_;
  int destroyed = 0;
  int Army;
};

}  // namespace bs::levels::ch48
