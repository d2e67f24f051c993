// campaign6c_2: traitors. A group on the player's side turns to the enemy when a unit enters one area,
// and loyal troops on side 3 join the player when a unit enters another. Until the first player unit
// has entered an area, every unit that enters it sets off its switch.
#include "TroopFormationConfig/campaign/chapter4_8/one_offs.hpp"

namespace bs::levels::ch48 {

namespace {

class Campaign6c_2 final : public OneOffBattle {
 public:
  Campaign6c_2() {
    define(handler::onDeployStart, &Campaign6c_2::onDeployStart);
    define(handler::createStartingTroops, &Campaign6c_2::createStartingTroops);
    define(handler::onCameraAnimationFinish, &Campaign6c_2::onCameraAnimationFinish);
  }

 private:
  void onDeployStart() {
    SetTriggerCallbacks("switchsides1", &Campaign6c_2::onTriggerEnter_trigger_switchsides1);
    SetTriggerCallbacks("switchsides", &Campaign6c_2::onTriggerEnter_trigger_switchsides);
    SpawnUnits("traitor", Army);
    SpawnUnits("loyal", Army);
  }

  void createStartingTroops(bool forPlinthInspector) {
    if (!forPlinthInspector) return;
    SpawnUnits("traitor", Army);
    SpawnUnits("loyal", Army);
  }

  void onCameraAnimationFinish(std::string cameraName) {
    if (cameraName == "CAMERA_INTRO*") line("TXT_CAMPAIGN6C_2_1");
  }

  void onTriggerEnter_trigger_switchsides1(UnitHandle unit) {
    if (unit.attacker()) {
      DisableTrigger("switchsides1");
      line("TXT_CAMPAIGN6C_2_3");
    }
    for (UnitHandle u : GetUnits("traitor*", "*", 0)) SwitchSide(u, 1);
  }

  void onTriggerEnter_trigger_switchsides(UnitHandle unit) {
    if (unit.attacker()) {
      DisableTrigger("switchsides");
      line("TXT_CAMPAIGN6C_2_2", "talkingheads/full/Kobar");
    }
    for (UnitHandle u : GetUnits("*", "*", 3)) SwitchSide(u, 0);
  }

  int Army = 6;
};

}  // namespace

std::vector<LevelEntry> campaign6c_2Levels() { return {level<Campaign6c_2>("campaign6c_2")}; }

}  // namespace bs::levels::ch48
