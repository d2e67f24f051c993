// Chapter 4 defence: two starting groups and three waves at defender-kill counts; the level fills the
// waves bar a tenth per kill up to ten and makes the battle winnable from the seventh. Framed intro
// with two lines.
#include "TroopFormationConfig/campaign/chapter4_8/framed_intro.hpp"
#include "TroopFormationConfig/campaign/chapter4_8/one_offs.hpp"

namespace bs::levels::ch48 {

namespace {
class Campaign4c_6 final : public FramedIntroLevel {
 public:
  Campaign4c_6() : FramedIntroLevel("TXT_CAMPAIGN_4C_6_1", "TXT_CAMPAIGN_4C_6_2") {
    define(handler::onDeployStart, &Campaign4c_6::onDeployStart);
    define(handler::createStartingTroops, &Campaign4c_6::createStartingTroops);
    define(handler::onLevelStart, &Campaign4c_6::onLevelStart);
    define(handler::onUnitDestroyed, &Campaign4c_6::onUnitDestroyed);
  }

 private:
  void onDeployStart() {
    createStartingTroops(false);
    lockHud();
  }
  void createStartingTroops(Value forPlinthInspector) {
    SpawnUnits("start", Army);
    SpawnUnits("start2", Army);
    if (!previewing(forPlinthInspector)) return;
    SpawnUnits("wave1", Army2);
    SpawnUnits("wave2", Army2);
    SpawnUnits("wave3", Army2);
  }
  void onLevelStart() {
    SetupVictoryBar();
    SetWinnable(false);
  }
  void SetupVictoryBar() {
    SetVictoryBarType("WAVES");
    for (double at : {3.0 / 10, 6.0 / 10, 8.0 / 10, 1.0}) AddVictoryBarMarker(at);
  }
  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    ++destroyed;
    if (destroyed > 10) return;
    if (destroyed == 2) SpawnUnits("wave1", Army2);
    if (destroyed == 5) SpawnUnits("wave2", Army2);
    if (destroyed == 7) SpawnUnits("wave3", Army2);
    SetVictoryBarFill(destroyed / 10.0);
    if (destroyed == 7) SetWinnable(true);
  }

  int destroyed = 0;
  int Army = 4;
  int Army2 = 4;
};
}  // namespace

std::vector<LevelEntry> campaign4c_6Levels() { return {level<Campaign4c_6>("campaign4c_6")}; }

}  // namespace bs::levels::ch48
