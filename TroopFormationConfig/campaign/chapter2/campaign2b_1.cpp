// Region 2b's position lesson: the player is shown a marked position; any unit that enters it clears
// the mark. The fourth enemy death wins and a 330-second clock loses.
#include "TroopFormationConfig/campaign/chapter2_battle.hpp"
#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels::ch2 {
namespace {

using campaign::Hud;

// Deployment shows one line, then positionview marks and frames the spot at 5.5 s, the camera
// returns at 9.5 s and unlock frees the HUD at 12 s. The mark is independent of that chain: it
// stays through unlock and into battle until a unit steps into the area. Winning depends on the
// death count alone, not on the position being taken.
class Campaign2b_1 final : public Level {
 public:
  Campaign2b_1() {
    define(handler::onDeployStart, &Campaign2b_1::onDeployStart);
    define(handler::onLevelStart, &Campaign2b_1::onLevelStart);
    define(handler::onUnitDestroyed, &Campaign2b_1::onUnitDestroyed);
    define(handler::createStartingTroops, &Campaign2b_1::createStartingTroops);
    define("onTriggerEnter_unitPosition", &Campaign2b_1::onTriggerEnter_unitPosition);
  }

 private:
  void onDeployStart() {
    ShowDialogEternal(idioms::kGuardPortrait, "TXT_MISSION3B_1_3");
    EnableCameraControl(false);
    EnableSelectionChange(false);
    SpawnUnits("Enemy", Army);
    SpawnUnits("Enemy1", Army1);
    SetTriggerCallbacks("unitPosition", &Campaign2b_1::onTriggerEnter_unitPosition);
    campaign::setHud(*this, {Hud::MultipleSelection, Hud::AutoOrders, Hud::Fight}, false);
    AddTimer(4, HideDialog);
    AddTimer(5.5, &Campaign2b_1::positionview);
  }
  // Repeats the two spawns of onDeployStart for the true case, so both lists must change together.
  void createStartingTroops(bool forPlinthInspector) {
    if (!forPlinthInspector) return;
    SpawnUnits("Enemy", Army);
    SpawnUnits("Enemy1", Army1);
  }
  void positionview() {
    EnableCameraControl(false);
    EnableSelectionChange(false);
    AddTargetCircle("unitPosition");
    FrameCamera("unitPosition");
    ShowDialogEternal(idioms::kGuardPortrait, "TXT_EVENT_BLACKKING1_6_1");
    AddTimer(4, ReturnCamera);
    AddTimer(4, HideDialog);
    AddTimer(6.5, &Campaign2b_1::unlock);
  }
  void unlock() { campaign::setHud(*this, {Hud::Fight, Hud::MultipleSelection, Hud::SelectionChange}, true); }
  // The area is not disabled here, so it goes on reacting to later entries too.
  void onTriggerEnter_unitPosition(UnitHandle) { ClearTargetCircles(); }
  void onLevelStart() {
    SetWinnable(false);
    SetVictoryBarEnabled(true);
    idioms::losingClock(*this, 330);
  }
  void onUnitDestroyed(UnitHandle unit) {
    // The player's own losses are left out: after three enemy and two player deaths the count is
    // 3, and the battle goes on.
    if (!unit.defender()) return;
    if (++destroyed == 4) Win();
  }

  int Army = 1, Army1 = 1;
  int destroyed = 0;
};

}  // namespace

std::vector<LevelEntry> campaign2b_1Levels() { return {level<Campaign2b_1>("campaign2b_1")}; }

}  // namespace bs::levels::ch2
