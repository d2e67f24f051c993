// Break through: two areas on the way each release a group when the player reaches them, the first
// death in the garrison "spawn3" releases whatever is still held back, and the eighth enemy death gives
// the host back its rule that a field without enemies is a victory.
#include "TroopFormationConfig/single_player/single_player.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels::single_player {
namespace {

class SP_13 final : public Level {
 public:
  SP_13() {
    define(handler::onDeployStart, &SP_13::onDeployStart);
    define(handler::createStartingTroops, &SP_13::createStartingTroops);
    define(handler::onLevelStart, &SP_13::onLevelStart);
    define(handler::onCameraAnimationFinish, &SP_13::onCameraAnimationFinish);
    define(handler::onUnitDestroyed, &SP_13::onUnitDestroyed);
    define("trigger1_onTriggerEnter", &SP_13::trigger1_onTriggerEnter);
    define("trigger2_onTriggerEnter", &SP_13::trigger2_onTriggerEnter);
  }

 private:
  void onDeployStart() {
    SetWinnable(false);
    createStartingTroops(false);
  }
  void createStartingTroops(bool forPlinthInspector) {
    spawnGarrison();
    if (forPlinthInspector) {
      spawnGarrison();
      SpawnUnits("spawn1", Army);
      SpawnUnits("spawn2", Army);
    }
  }
  void spawnGarrison() {
    SpawnUnits("spawn4", Army1);
    SpawnUnits("spawn3", Army1);
  }
  void panCamera() { SetPanningCamera(-26.1, -149.3, 42.2, 0.4, -0.42); }
  void onCameraAnimationFinish(std::string camera) {
    if (camera != "CAMERA_INTRO*") return;
    panCamera();
    AddTimer(1.0, ShowDialogEternal, kGuardPortrait, "TXT_SP13_1");
    AddTimer(7, HideDialog);
  }
  void onLevelStart() {
    SetTriggerCallbacks("trigger1", &SP_13::trigger1_onTriggerEnter);
    SetTriggerCallbacks("trigger2", &SP_13::trigger2_onTriggerEnter);
    SetBattleTimeoutTime(360, 0);
    panCamera();
  }
  void trigger1_onTriggerEnter(UnitHandle unit) {
    if (!idioms::firstAttackerIn(*this, "trigger1", unit)) return;
    SpawnUnits("spawn1", Army);
    spawnedone = 1;
  }
  void trigger2_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    ShowDialog(kGuardPortrait, "TXT_SP13_3");
    DisableTrigger("trigger2");
    SpawnUnits("spawn2", Army);
    spawnedtwo = 1;
  }
  // A group already brought by its area is asked for again only in name: each group comes once.
  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    ++destroyed;
    if (unit.spawnId() == "spawn3") {
      if (spawnedone == 0) SpawnUnits("spawn1", Army);
      if (spawnedtwo == 0) SpawnUnits("spawn2", Army);
    }
    if (destroyed == 8) SetWinnable(true);
  }

  double Army = 14, Army1 = 14;
  int destroyed = 0, spawnedone = 0, spawnedtwo = 0;
};

}  // namespace

std::vector<LevelEntry> sp13Levels() { return {level<SP_13>("SP_13")}; }

}  // namespace bs::levels::single_player
