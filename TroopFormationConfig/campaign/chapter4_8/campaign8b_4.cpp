// campaign8b_4: one group released by kills, then Volstan arrives under a camera framing; the battle
// becomes winnable at the 10th kill.
#include "TroopFormationConfig/campaign/chapter4_8/one_offs.hpp"

namespace bs::levels::ch48 {

namespace {

// The defender kill count steers the whole battle: kill 4 releases "spawn1", kill 9 starts the
// camera scene and kill 10 lifts the block on winning set at deploy. Only the scene uses timers.
class Campaign8b_4 final : public OneOffBattle {
 public:
  Campaign8b_4() {
    define(handler::QueueAssets, &Campaign8b_4::QueueAssets);
    define(handler::onDeployStart, &Campaign8b_4::onDeployStart);
    define(handler::createStartingTroops, &Campaign8b_4::createStartingTroops);
    define(handler::onCameraAnimationFinish, &Campaign8b_4::onCameraAnimationFinish);
    define(handler::onUnitDestroyed, &Campaign8b_4::onUnitDestroyed);
  }

 private:
  void QueueAssets() { QueueVFX(idioms::kWarningEffect); }

  void onDeployStart() {
    SetWinnable(false);
    SpawnUnits("Enemy", Army1);
    createStartingTroops(false);
  }

  void createStartingTroops(bool forPlinthInspector) {
    // Deploy passes false and gets nothing from here, which is why it spawns "Enemy" itself.
    if (!forPlinthInspector) return;
    SpawnUnits("spawn1", Army);
    SpawnUnits("Enemy", Army1);
    SpawnUnits("volstan", Army2);
  }

  void onCameraAnimationFinish(std::string cameraName) {
    if (cameraName == "CAMERA_INTRO*") line("TXT_CAMPAIGN8B_4_1");
  }

  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    ++destroyed;
    if (destroyed == 4) {
      SpawnUnits("spawn1", Army);
      line("TXT_CAMPAIGN8B_4_2");
    }
    if (destroyed == 9) {
      PlayVFX(idioms::kWarningEffect, "volstanfx");
      framecamera();
    }
    // The count alone decides this: the 10th defender to die need not come from "volstan", and no
    // timer is waited for.
    if (destroyed == 10) SetWinnable(true);
  }

  void framecamera() {
    FrameCamera("camvolstan");
    // Both delays run from the moment of framing, not one after the other. The group appears at 2
    // s and the camera returns at 5 s, which leaves 3 s with it in view.
    AddTimer(2, &Campaign8b_4::volstanappears);
    AddTimer(5, ReturnCamera);
    EnableCameraControl(false);
  }

  void volstanappears() { SpawnUnits("volstan", Army2); }

  int Army = 19;
  int Army1 = 19;
  int Army2 = 24;
  int destroyed = 0;
};

}  // namespace

std::vector<LevelEntry> campaign8b_4Levels() { return {level<Campaign8b_4>("campaign8b_4")}; }

}  // namespace bs::levels::ch48
