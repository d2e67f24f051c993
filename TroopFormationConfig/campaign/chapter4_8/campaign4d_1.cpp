// Chapter 4 filler: a titan and an "Enemy" group that cast no spells; the host's rules end it.
#include "TroopFormationConfig/campaign/chapter4_8/common.hpp"
#include "TroopFormationConfig/campaign/chapter4_8/one_offs.hpp"

namespace bs::levels::ch48 {

namespace {
class Campaign4d_1 final : public Level {
 public:
  Campaign4d_1() {
    define(handler::onDeployStart, &Campaign4d_1::onDeployStart);
    define(handler::onLevelStart, &Campaign4d_1::onLevelStart);
    define(handler::createStartingTroops, &Campaign4d_1::createStartingTroops);
  }

 private:
  void onDeployStart() {
    SpawnUnits("Titan", Titan);
    SpawnUnits("Enemy", Army);
  }
  void onLevelStart() { DisableAiSpells(); }
  void createStartingTroops(Value forPlinthInspector) {
    if (!previewing(forPlinthInspector)) return;
    SpawnUnits("Titan", Titan);
    SpawnUnits("Enemy", Army);
  }

  int Army = 5;
  int Titan = 10;
};
}  // namespace

std::vector<LevelEntry> campaign4d_1Levels() { return {level<Campaign4d_1>("campaign4d_1")}; }

}  // namespace bs::levels::ch48
