// Region 2b's double-tap lesson: one corner line and the HUD free from the start; the fourth enemy
// death wins and a 330-second clock loses.
#include "TroopFormationConfig/campaign/chapter2_battle.hpp"
#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels::ch2 {
namespace {

using campaign::Hud;

class Campaign2b_2 final : public Level {
 public:
  Campaign2b_2() {
    define(handler::onDeployStart, &Campaign2b_2::onDeployStart);
    define(handler::onLevelStart, &Campaign2b_2::onLevelStart);
    define(handler::onUnitDestroyed, &Campaign2b_2::onUnitDestroyed);
    define(handler::createStartingTroops, &Campaign2b_2::createStartingTroops);
  }

 private:
  void onDeployStart() {
    EnableSelectionChange(true);
    SpawnUnits("Enemy", Army);
    SpawnUnits("pat2", Army);
    campaign::setHud(*this, {Hud::MultipleSelection, Hud::AutoOrders, Hud::Fight}, true);
    ShowDialogInPosition(idioms::kGuardPortrait, "TXT_FTUE_CAMPAIGN_DOUBLE_TAP", "BOTTOM_LEFT");
    AddTimer(6.5, HideDialog);
    // Named for callbacks the level never defines: the area keeps none.
    SetTriggerCallbacks("unitPosition", nil, nil);
  }
  void createStartingTroops(bool forPlinthInspector) {
    if (!forPlinthInspector) return;
    SpawnUnits("Enemy", Army);
    SpawnUnits("pat2", Army);
  }
  void onLevelStart() {
    SetWinnable(false);
    idioms::losingClock(*this, 330);
  }
  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    if (++destroyed == 4) Win();
  }

  int Army = 1;
  int destroyed = 0;
};

}  // namespace

std::vector<LevelEntry> campaign2b_2Levels() { return {level<Campaign2b_2>("campaign2b_2")}; }

}  // namespace bs::levels::ch2
