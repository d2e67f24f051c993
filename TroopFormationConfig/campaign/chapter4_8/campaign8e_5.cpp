// The hold variant: any attacker in "Capture1" takes it; the zone must then be held for 59.5 s against
// "spawn2" every 12 s. Before the capture, each poll that finds it empty of attackers asks for "spawn1"
// 12 s later, and each attacker leaving it starts one more poll.
#include "TroopFormationConfig/campaign/chapter4_8/capture.hpp"
#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels::ch48 {
namespace {

class Campaign8e_5 final : public CapturePoll {
 public:
  Campaign8e_5() : CapturePoll("Capture1", false) {
    define(handler::onDeployStart, &Campaign8e_5::onDeployStart);
    define(handler::createStartingTroops, &Campaign8e_5::createStartingTroops);
    define(handler::onCameraAnimationFinish, &Campaign8e_5::onCameraAnimationFinish);
    define(handler::onLevelStart, &Campaign8e_5::onLevelStart);
    define("Capture1_onTriggerLeave", &Campaign8e_5::Capture1_onTriggerLeave);
  }

 private:
  void onDeployStart() {
    createStartingTroops(false);
    SpawnUnits("start", Army);
  }
  void createStartingTroops(Value forPlinthInspector) {
    if (!previewing(forPlinthInspector)) return;
    SpawnUnits("spawn1", Army);
    for (int i = 0; i < 4; ++i) RespawnUnits("spawn2", Army);
    SpawnUnits("start", Army);
  }
  void onCameraAnimationFinish(std::string cameraName) {
    if (cameraName == "CAMERA_INTRO*") ShowDialog(idioms::kGuardPortrait, "TXT_CAMPAIGN8E_5_1");
  }
  void onLevelStart() {
    SetTriggerCallbacks("Capture1", nil, &Campaign8e_5::Capture1_onTriggerLeave);
    triggercheck();
    SetWinnable(false);
    SetVictoryBarEnabled(false);
    AddTargetCircle("Capture1");
  }
  void Capture1_onTriggerLeave(UnitHandle unit) {
    if (!Captured1 && unit.attacker()) AddTimer(3, &Campaign8e_5::triggercheck);
  }
  void whenNotTaken() override { AddTimer(12, &Campaign8e_5::enemywave); }
  void enemywave() { SpawnUnits("spawn1", Army); }
  void whenTaken() override { wincondition(); }
  void wincondition() {
    cancelPolls();
    SpawnUnits("spawn1", Army);
    AddTimer(59.5, &Campaign8e_5::Victory);
    SetBattleTimeoutTime(60.0, 0);
    AddTimer(12, &Campaign8e_5::Spawnloop);
  }
  void Spawnloop() {
    RespawnUnits("spawn2", Army);
    AddTimer(12, &Campaign8e_5::Spawnloop);
  }
  void Victory() { Win(); }

  int Army = 20;
};

}  // namespace

std::vector<LevelEntry> campaign8e_5Levels() { return {level<Campaign8e_5>("campaign8e_5")}; }

}  // namespace bs::levels::ch48
