// A victory-point site of the shared form with two glowing elder stones, lit once its three groups
// have been requested.
#include "TroopFormationConfig/prototypes/example_and_test_levels.hpp"
#include "TroopFormationConfig/shared/site_map.hpp"

namespace bs::levels::prototypes {
namespace {

const SiteMap& vpSmall2Map() {
  static const SiteMap map{.battle = {{"start", "Army"}, {"start1", "Army1"}, {"start2", "Army2"}}};
  return map;
}

class vp_small2 final : public SiteMapLevel {
 public:
  vp_small2() : SiteMapLevel(vpSmall2Map()) {
    define(handler::QueueAssets, &vp_small2::QueueAssets);
    define(handler::onDeployStart, &vp_small2::onDeployStart);
  }

 private:
  void QueueAssets() { QueueVFX("ElderStone_EnergyProp"); }
  void onDeployStart() {
    SiteMapLevel::onDeployStart();
    PlayVFX("ElderStone_EnergyProp", "stone");
    PlayVFX("ElderStone_EnergyProp", "stone1");
  }
};

}  // namespace

std::vector<LevelEntry> vp_small2Levels() { return {level<vp_small2>("vp_small2")}; }

}  // namespace bs::levels::prototypes
