// An ambush encounter that tops up a thin starting force during deploy, sends "spawn1" at the second
// defender death and "spawn2" at the third, and is unwinnable until "spawn2" is out.
#pragma once

#include "scripting/level.hpp"

namespace bs::levels {

class ambush_med final : public Level {
 public:
  ambush_med();

 private:
  void onDeployStart();
  void createStartingTroops(Value forPlinthInspector);
  void onUnitDestroyed(UnitHandle unit);

  void applyTable();

  int destroyed = 0;
  Value Army = Value(0);
  Value Army2;  // no value below site level 10
  double Rank = 0;
};

}  // namespace bs::levels
