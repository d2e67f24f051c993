// A grind site of the fort-wave series that stages nothing: it only places the player's camera when the
// battle begins, and the host's own rules decide the battle.
#pragma once

#include "scripting/level.hpp"

namespace bs::levels {

class B_GrindS_Champion final : public Level {
 public:
  B_GrindS_Champion() { define("onLevelStart", &B_GrindS_Champion::onLevelStart); }

 private:
  void onLevelStart() { SetPanningCamera(-146.1, -138.9, 58, 0.87, -0.26); }
};

}  // namespace bs::levels
