// A ranger grind site whose deploy phase opens with a guard's line and a fixed camera view.
#include "TroopFormationConfig/kinds.hpp"
#include "TroopFormationConfig/shared/site_map.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels {

namespace {

const SiteMap& broskMap() {
  static const SiteMap map{.battle = {{"start", "Army"}, {"start1", "Army1"}, {"start2", "Army2"}},
                           .plinth = PlinthTable::RangerA,
                           .castleLevel = true};
  return map;
}

class BRangerGrindBrosk6 final : public SiteMapLevel {
 public:
  BRangerGrindBrosk6();

 private:
  void onDeployStart();
};

}  // namespace

BRangerGrindBrosk6::BRangerGrindBrosk6() : SiteMapLevel(broskMap()) {
  define(handler::onDeployStart, &BRangerGrindBrosk6::onDeployStart);
}

void BRangerGrindBrosk6::onDeployStart() {
  createStartingTroops(nil);
  ShowDialog(idioms::kGuardPortrait, "TXT_RGRIND_1");
  SetPanningCamera(50, -10, 90, -0.8, -0.3);
}

std::vector<LevelEntry> bRangerGrindBrosk6Levels() {
  return {level<BRangerGrindBrosk6>("B_RangerGrind_Brosk6")};
}

}  // namespace bs::levels
