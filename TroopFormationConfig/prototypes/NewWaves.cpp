// A staged arrival during the deploy phase: the enemy army and its titan, the camera on "cam", then
// eight militia groups, each a second after its warning; the HUD opens 13.5 s into the deploy phase.
// The battle is won at the thirteenth enemy death and lost when its 300 s run out.
#include <string>
#include <utility>

#include "TroopFormationConfig/prototypes/wave_prototypes.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels::prototypes {

namespace {

using idioms::Hud;

class NewWaves final : public Level {
 public:
  NewWaves() {
    define(handler::QueueAssets, &NewWaves::QueueAssets);
    define(handler::onDeployStart, &NewWaves::onDeployStart);
    define(handler::onCameraAnimationFinish, &NewWaves::onCameraAnimationFinish);
    define(handler::onLevelStart, &NewWaves::onLevelStart);
    define(handler::onUnitDestroyed, &NewWaves::onUnitDestroyed);
    define(handler::createStartingTroops, &NewWaves::createStartingTroops);
    define("showTitan", &NewWaves::showTitan);
    define("removeText", &NewWaves::removeText);
    define("spawnMilitia", &NewWaves::spawnMilitia);
    defineMilitia(std::make_integer_sequence<int, 8>{});
    define("returnCam", &NewWaves::returnCam);
    define("EnableControls", &NewWaves::EnableControls);
  }

 private:
  // VFX1 to VFX8 and militia1 to militia8.
  template <int... K>
  void defineMilitia(std::integer_sequence<int, K...>) {
    (defineMilitiaGroup<K + 1>(), ...);
  }
  template <int K>
  void defineMilitiaGroup() {
    define("VFX" + std::to_string(K), &NewWaves::VFX<K>);
    define("militia" + std::to_string(K), &NewWaves::militia<K>);
  }

  void QueueAssets() { QueueVFX(idioms::kWarningEffect); }

  void onDeployStart() {
    SetWinnable(false);
    idioms::setHud(*this, {Hud::MultipleSelection, Hud::StandGuard, Hud::AutoOrders, Hud::Fight}, false);
    SpawnUnits("Enemy", Army2);
    SpawnUnits("Enemy1", Army2);
    SpawnUnits("titan", Titan);
    AddTimer(4.5, &NewWaves::showTitan);
  }

  void showTitan() {
    FrameCamera("cam");
    AddTimer(3.0, &NewWaves::removeText);
    AddTimer(3.0, &NewWaves::spawnMilitia);
  }
  void removeText() { HideDialog(); }

  // The warnings half a second apart, each group a second after its own.
  void spawnMilitia() { scheduleWarnings(std::make_integer_sequence<int, 8>{}); }
  template <int... K>
  void scheduleWarnings(std::integer_sequence<int, K...>) {
    (AddTimer(0.5 * (K + 1), &NewWaves::VFX<K + 1>), ...);
  }
  template <int K>
  void VFX() {
    PlayVFX(idioms::kWarningEffect, "mil" + std::to_string(K));
    AddTimer(1.0, &NewWaves::militia<K>);
  }
  // The odd groups at Army, the even ones at Army2.
  template <int K>
  void militia() {
    SpawnUnits("Militia" + std::to_string(K), K % 2 ? Army : Army2);
    if (K == 8) AddTimer(1.0, &NewWaves::returnCam);
  }

  // The stand-guard button and the camera control stay off for the rest of the battle.
  void returnCam() {
    ReturnCamera();
    EnableControls();
  }
  void EnableControls() {
    idioms::setHud(*this, {Hud::AutoOrders, Hud::Fight, Hud::MultipleSelection, Hud::SelectionChange}, true);
  }

  // Only the intro camera's name without the asterisk; should it end after the controls came back,
  // the Fight button is locked again for good.
  void onCameraAnimationFinish(std::string cameraName) {
    if (cameraName != "CAMERA_INTRO") return;
    EnableCameraControl(false);
    EnableSelectionChange(false);
    SetFightButtonEnabled(false);
  }

  void onLevelStart() { idioms::losingClock(*this, 300); }

  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    if (++destroyed == 13) Win();
  }

  void createStartingTroops(Value forPlinthInspector) {
    if (!forPlinthInspector.truthy()) return;
    SpawnUnits("Enemy", Army2);
    SpawnUnits("Enemy1", Army2);
    SpawnUnits("titan", Titan);
    for (int k = 1; k <= 8; ++k) SpawnUnits("Militia" + std::to_string(k), k % 2 ? Army : Army2);
  }

  int destroyed = 0;
  double Army = 4;
  double Army2 = 4;
  double Titan = 9;
};

}  // namespace

std::vector<LevelEntry> NewWavesLevels() { return {level<NewWaves>("NewWaves")}; }

}  // namespace bs::levels::prototypes
