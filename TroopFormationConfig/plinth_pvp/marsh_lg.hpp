// A hazard map: enemy poison clouds fall on one of two areas at random every one to five seconds,
// from the start of the deploy phase to the end of the battle.
#pragma once

#include "scripting/level.hpp"

namespace bs::levels {

class marsh_lg final : public Level {
 public:
  marsh_lg();

 private:
  void onDeployStart();
  void poisongas();

  int SpellLevel = 5;
};

}  // namespace bs::levels
