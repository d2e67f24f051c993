// Chapter 4 defence: an "Enemy" group, a titan warned in at the fifth defender kill and Win 6 s after
// the sixth; the level sets the bar's fill itself. Its intro frames the view and marks "capture" with
// a target circle that nothing tests.
#include "TroopFormationConfig/campaign/chapter4_8/common.hpp"
#include "TroopFormationConfig/campaign/chapter4_8/one_offs.hpp"
#include "TroopFormationConfig/campaign/idioms.hpp"

namespace bs::levels::ch48 {

namespace {
class Campaign4e_5 final : public Level {
 public:
  Campaign4e_5() {
    define(handler::QueueAssets, &Campaign4e_5::QueueAssets);
    define(handler::onDeployStart, &Campaign4e_5::onDeployStart);
    define(handler::createStartingTroops, &Campaign4e_5::createStartingTroops);
    define(handler::onCameraAnimationFinish, &Campaign4e_5::onCameraAnimationFinish);
    define(handler::onLevelStart, &Campaign4e_5::onLevelStart);
    define(handler::onUnitDestroyed, &Campaign4e_5::onUnitDestroyed);
  }

 private:
  void QueueAssets() { QueueVFX(idioms::kWarningEffect); }
  void onDeployStart() {
    campaign::enemyOpening(*this, Army, &Campaign4e_5::createStartingTroops);
    setIntroHud(*this, false);
  }
  void createStartingTroops(Value forPlinthInspector) {
    // The titan spawns here for the preview alone; in battle it comes from spawntitan, so a change
    // to its group or level concerns both places.
    if (!previewing(forPlinthInspector)) return;
    SpawnUnits("Enemy", Army);
    SpawnUnits("titan", Titan);
  }
  void onCameraAnimationFinish(std::string cameraName) {
    // A plain string comparison: the asterisk is an ordinary character here, not a wildcard.
    if (cameraName == "CAMERA_INTRO*") AddTimer(0.1, &Campaign4e_5::framecamera);
  }
  void framecamera() {
    ShowDialogInPosition(idioms::kGuardPortrait, "TXT_CAMPAIGN_4E_5_1", "TOP_LEFT");
    FrameCamera("camera");
    AddTimer(5, ReturnCamera);
    EnableCameraControl(false);
    AddTargetCircleWithArrow("capture");
    AddTimer(6, &Campaign4e_5::framecamera1);
  }
  void framecamera1() {
    ShowDialogInPosition(idioms::kGuardPortrait, "TXT_CAMPAIGN_4E_5_2", "TOP_LEFT");
    // Clear first, then add: in the other order the new circle would be wiped along with the old
    // one.
    ClearTargetCircles();
    AddTargetCircle("capture");
    AddTimer(6, &Campaign4e_5::buttonunlock);
  }
  void buttonunlock() { setIntroHud(*this, true); }
  void onLevelStart() { SetVictoryBarFill(0.4); }
  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    ++destroyed;
    if (destroyed == 5) {
      ShowDialog(idioms::kGuardPortrait, "TXT_CAMPAIGN_4E_5_3");
      PlayVFX(idioms::kWarningEffect, "titanspawn");
      AddTimer(1, &Campaign4e_5::spawntitan);
      SetVictoryBarFill(0.7);
    }
    // Any defender can be the sixth kill, so the win does not require the titan's death. The count
    // rises by one per kill, so this test matches once.
    if (destroyed == 6) {
      AddTimer(6, &Campaign4e_5::win);
      SetVictoryBarFill(1);
    }
  }
  void spawntitan() { SpawnUnits("titan", Titan); }
  void win() { Win(); }

  int destroyed = 0;
  int Army = 6;
  int Titan = 10;
};
}  // namespace

std::vector<LevelEntry> campaign4e_5Levels() { return {level<Campaign4e_5>("campaign4e_5")}; }

}  // namespace bs::levels::ch48
