// A staged rescue: sides 2 and 3 fight harmlessly as scenery until the first attacker reaches
// "NEW_SHAPE"; then side 2 joins the player, side 3 the enemy, and both deal damage again.
#pragma once

#include "scripting/level.hpp"

namespace bs::levels {

class pve_rescue final : public Level {
 public:
  pve_rescue();

 private:
  void onDeployStart();
  void onLevelStart();
  void SetAI1();
  void SetAI2();
  void onTriggerEnter_trigger_NEW_SHAPE(UnitHandle unit);
};

}  // namespace bs::levels
