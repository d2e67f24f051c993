// Chapter 4 filler: one "Enemy" group and a framed intro with one line; the host's rules end it.
#include "TroopFormationConfig/campaign/chapter4_8/framed_intro.hpp"
#include "TroopFormationConfig/campaign/chapter4_8/one_offs.hpp"

namespace bs::levels::ch48 {

namespace {
class Campaign4d_2 final : public FramedIntroLevel {
 public:
  Campaign4d_2() : FramedIntroLevel("TXT_CAMPAIGN_4D2_INTRO") {
    define(handler::onDeployStart, &Campaign4d_2::onDeployStart);
    define(handler::createStartingTroops, &Campaign4d_2::createStartingTroops);
  }

 private:
  void onDeployStart() {
    SpawnUnits("Enemy", Army);
    lockHud();
  }
  void createStartingTroops(Value forPlinthInspector) {
    if (previewing(forPlinthInspector)) SpawnUnits("Enemy", Army);
  }

  int Army = 4;
};
}  // namespace

std::vector<LevelEntry> campaign4d_2Levels() { return {level<Campaign4d_2>("campaign4d_2")}; }

}  // namespace bs::levels::ch48
