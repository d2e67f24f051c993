// An ambush encounter: a further group and a guard's line at the third defender death.
#pragma once

#include "scripting/level.hpp"

namespace bs::levels {

class pve_ambush final : public Level {
 public:
  pve_ambush();

 private:
  void onDeployStart();
  void createStartingTroops(Value forPlinthInspector);
  void onCameraAnimationFinish(std::string cameraName);
  void onUnitDestroyed(UnitHandle unit);

  int destroyed = 0;
  Value Army = Value(0);
  Value Army1;  // no value until the encounter table sets it
  double Rank = 0;
};

}  // namespace bs::levels
