// The elder-stone field of the capture prototypes: the fatal area "dead", where any of the player's
// units that walks in costs the whole army and, a second later, the battle. The area is never
// disabled, so every attacker that enters repeats it.
#pragma once

#include "TroopFormationConfig/prototypes/example_and_test_levels.hpp"
#include "scripting/level.hpp"

namespace bs::levels::prototypes {

class ElderStoneField : public Level {
 protected:
  ElderStoneField() {
    define("dead_onTriggerEnter", &ElderStoneField::dead_onTriggerEnter);
    define("gameover", &ElderStoneField::gameover);
  }

  void armDeadArea() { SetTriggerCallbacks("dead", &ElderStoneField::dead_onTriggerEnter); }

  void dead_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    AddTimer(1, &ElderStoneField::gameover);
    ShowDialog(kGuardPortrait, "TXT_TOOFAR");
    for (UnitHandle u : GetUnits("*", "*", 0)) KillUnit(u);
  }
  void gameover() { Lose(); }
};

}  // namespace bs::levels::prototypes
