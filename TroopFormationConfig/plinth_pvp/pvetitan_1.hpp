// A leader hunt: won only by killing the enemy leader, marked on an assassination bar, within 240 s.
#pragma once

#include "scripting/level.hpp"

namespace bs::levels {

class pvetitan_1 final : public Level {
 public:
  pvetitan_1();

 private:
  void onDeployStart();
  void createStartingTroops(Value forPlinthInspector);
  void onLevelStart();
  void onUnitDestroyed(UnitHandle unit);
  void YouWin();

  Value Army = Value(0);
  Value Army1;  // set by the encounter table, read by nothing
  double Rank = 0;
};

}  // namespace bs::levels
