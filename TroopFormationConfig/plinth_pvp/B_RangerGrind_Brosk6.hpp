// A ranger grind site whose deploy phase opens with a guard's line and a fixed camera view.
#pragma once

#include "TroopFormationConfig/plinth_pvp/site_map.hpp"

namespace bs::levels {

class B_RangerGrind_Brosk6 final : public SiteMapLevel {
 public:
  B_RangerGrind_Brosk6();

 private:
  void onDeployStart();
};

}  // namespace bs::levels
