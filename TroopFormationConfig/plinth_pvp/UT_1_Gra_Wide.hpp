// A site map of the shared form with a victory of its own: the host's victory waits until eight
// defenders have fallen, and the battle is won 3 s after the eighth.
#pragma once

#include "TroopFormationConfig/plinth_pvp/site_map.hpp"

namespace bs::levels {

class UT_1_Gra_Wide final : public SiteMapLevel {
 public:
  UT_1_Gra_Wide();

 private:
  void onDeployStart();
  void createStartingTroops(Value forPlinthInspector);
  void onCameraAnimationFinish(std::string cameraName);
  void onLevelStart();
  void onUnitDestroyed(UnitHandle unit);
  void victory();

  int destroyed = 0;
};

}  // namespace bs::levels
