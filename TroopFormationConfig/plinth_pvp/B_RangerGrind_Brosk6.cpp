#include "TroopFormationConfig/plinth_pvp/B_RangerGrind_Brosk6.hpp"

namespace bs::levels {

namespace {
const SiteMap& broskMap() {
  static const SiteMap map{.battle = {{"start", "Army"}, {"start1", "Army1"}, {"start2", "Army2"}},
                           .plinth = PlinthTable::RangerA,
                           .castleLevel = true};
  return map;
}
}  // namespace

B_RangerGrind_Brosk6::B_RangerGrind_Brosk6() : SiteMapLevel(broskMap()) {
  define("onDeployStart", &B_RangerGrind_Brosk6::onDeployStart);
}

void B_RangerGrind_Brosk6::onDeployStart() {
  createStartingTroops(nil);
  ShowDialog("talkingheads/full/guard", "TXT_RGRIND_1");
  SetPanningCamera(50, -10, 90, -0.8, -0.3);
}

}  // namespace bs::levels
