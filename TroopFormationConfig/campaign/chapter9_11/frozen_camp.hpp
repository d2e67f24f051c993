// Frozen and awake groups of the frozen-camp battles: a frozen group stands guard unit by unit and
// grows no awareness; waking switches both back. The awareness switch is given once per living unit,
// so a group with none is left untouched.
#pragma once

#include "TroopFormationConfig/campaign/chapter9_11/common.hpp"

namespace bs::levels::ch911 {

inline void setFrozen(Level& l, const char* group, bool frozen) {
  for (UnitHandle u : l.GetUnits(group, "*", 1)) {
    l.SetUnitStandGuard(u, frozen);
    l.SetCanGrowAwareness(group, !frozen);
  }
}

}  // namespace bs::levels::ch911
