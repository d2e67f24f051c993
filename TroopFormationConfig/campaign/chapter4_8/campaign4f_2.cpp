// Chapter 4 filler: three enemy groups, one of which, "left", is sent to attack 10 s after Fight with
// a line; the host's rules end it.
#include "TroopFormationConfig/campaign/chapter4_8/common.hpp"
#include "TroopFormationConfig/campaign/chapter4_8/one_offs.hpp"

namespace bs::levels::ch48 {

namespace {
class Campaign4f_2 final : public Level {
 public:
  Campaign4f_2() {
    define(handler::onDeployStart, &Campaign4f_2::onDeployStart);
    define(handler::onLevelStart, &Campaign4f_2::onLevelStart);
    define(handler::createStartingTroops, &Campaign4f_2::createStartingTroops);
  }

 private:
  void onDeployStart() {
    createStartingTroops(false);
    SpawnUnits("Enemy", Army);
    SpawnUnits("Enemy1", Army1);
  }
  void createStartingTroops(Value forPlinthInspector) {
    SpawnUnits("left", Army);
    if (!previewing(forPlinthInspector)) return;
    SpawnUnits("Enemy", Army);
    SpawnUnits("Enemy1", Army1);
  }
  void onLevelStart() { AddTimer(10, &Campaign4f_2::attack); }
  void attack() {
    GiveNamedUnitMoveOrder("left", "attack");
    ShowDialog(idioms::kGuardPortrait, "TXT_CAMPAIGN_4F_2_1");
  }

  int Army = 6;
  int Army1 = 5;
};
}  // namespace

std::vector<LevelEntry> campaign4f_2Levels() { return {level<Campaign4f_2>("campaign4f_2")}; }

}  // namespace bs::levels::ch48
