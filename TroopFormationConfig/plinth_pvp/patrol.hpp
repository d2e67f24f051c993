// A patrol run past glowing elder stones: three patrol areas each speak and may bring enemies once,
// and reaching "exit" brings the last groups and a reinforcement and makes the battle winnable.
#pragma once

#include "scripting/level.hpp"

namespace bs::levels {

class patrol final : public Level {
 public:
  patrol();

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

  int Army = 3;
};

}  // namespace bs::levels
