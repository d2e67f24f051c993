// Chapter 4 filler: an "Enemy" group with its titan beside the lit elder stones, a framed intro with
// one line, and no enemy spells; the host's rules end it.
#include "TroopFormationConfig/campaign/chapter4_8/framed_intro.hpp"
#include "TroopFormationConfig/campaign/chapter4_8/one_offs.hpp"

namespace bs::levels::ch48 {

namespace {
class Campaign4a_5 final : public FramedIntroLevel {
 public:
  Campaign4a_5() : FramedIntroLevel("TXT_CAMPAIGN_4A_5_1") {
    define(handler::QueueAssets, &Campaign4a_5::QueueAssets);
    define(handler::onDeployStart, &Campaign4a_5::onDeployStart);
    define(handler::onLevelStart, &Campaign4a_5::onLevelStart);
    define(handler::createStartingTroops, &Campaign4a_5::createStartingTroops);
  }

 private:
  void QueueAssets() { QueueVFX("ElderStone_EnergyPropStones"); }
  void onDeployStart() {
    PlayVFX("ElderStone_EnergyPropStones", "trigger1");
    lockHud();
    SpawnUnits("Enemy", Army);
    SpawnUnits("Titan", Titan);
  }
  void onLevelStart() { DisableAiSpells(); }
  void createStartingTroops(Value forPlinthInspector) {
    if (!previewing(forPlinthInspector)) return;
    SpawnUnits("Enemy", Army);
    SpawnUnits("Titan", Titan);
  }

  int Army = 4;
  int Titan = 8;
};
}  // namespace

std::vector<LevelEntry> campaign4a_5Levels() { return {level<Campaign4a_5>("campaign4a_5")}; }

}  // namespace bs::levels::ch48
