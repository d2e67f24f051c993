// Reach the waypoint past three skeleton traps: a camera tour during deploy shows the goal and a cave,
// each trap brings its skeletons once, and the first attacker in the goal wins 3 s later. Lost 330 s
// after Fight.
#include "TroopFormationConfig/single_player/single_player.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels::single_player {
namespace {

using idioms::Hud;

// Timers drive the tour during deploy, and area callbacks drive the battle. onDeployStart()
// registers the areas and queues the first steps; showGoal() and showBuilding() then queue the
// steps that undo them, so the order of the tour rests wholly on the delays. In battle a trap area
// goes through trap() to its own spawn method, while the waypoint area leads to finish(), which
// calls the win.
class SP_3 final : public Level {
 public:
  SP_3() {
    define(handler::onDeployStart, &SP_3::onDeployStart);
    define(handler::onLevelStart, &SP_3::onLevelStart);
    define(handler::createStartingTroops, &SP_3::createStartingTroops);
    define("onTriggerEnter_Skeleton1", &SP_3::onTriggerEnter_Skeleton1);
    define("onTriggerEnter_Skeleton2", &SP_3::onTriggerEnter_Skeleton2);
    define("onTriggerEnter_Skeleton3", &SP_3::onTriggerEnter_Skeleton3);
    define("onTriggerEnter_Waypoint1B", &SP_3::onTriggerEnter_Waypoint1B);
    define("showGoal", &SP_3::showGoal);
    define("showBuilding", &SP_3::showBuilding);
    define("camReturn", &SP_3::camReturn);
    define("returnCam", &SP_3::returnCam);
    define("removeText", &SP_3::removeText);
    define("EnableControls", &SP_3::EnableControls);
    define("SpawnWaveOne", &SP_3::SpawnWaveOne);
    define("SpawnWaveTwo", &SP_3::SpawnWaveTwo);
    define("SpawnWaveThree", &SP_3::SpawnWaveThree);
    define("finish", &SP_3::finish);
  }

 private:
  // One list serves both calls to setHud(), so a control added here is switched off at deploy and
  // switched back on by EnableControls().
  static constexpr std::initializer_list<Hud> kHud = {Hud::MultipleSelection, Hud::AutoOrders, Hud::Fight,
                                                      Hud::StandGuard};

  void onDeployStart() {
    EnableCameraControl(false);
    spawnStart();
    SetTriggerCallbacks("spawn_wave1", &SP_3::onTriggerEnter_Skeleton1);
    SetTriggerCallbacks("spawn_wave2", &SP_3::onTriggerEnter_Skeleton2);
    SetTriggerCallbacks("spawn_wave3", &SP_3::onTriggerEnter_Skeleton3);
    SetTriggerCallbacks("waypoint_1b", &SP_3::onTriggerEnter_Waypoint1B);
    AddTargetCircle("waypoint_1b");
    idioms::setHud(*this, kHud, false);
    // Counted from deploy start: text cleared at 5 s, goal shown at 5.5, its text cleared at 8.4,
    // camera returned at 8.5, cave shown at 9.5, camera returned and text cleared at 13.5,
    // controls back at 14. A longer goal shot must still end before 9.5, or its return would cut
    // into the cave shot.
    AddTimer(9.5, &SP_3::showBuilding);
    AddTimer(5.5, &SP_3::showGoal);
    AddTimer(5.0, &SP_3::removeText);
  }
  void spawnStart() {
    SpawnUnits("Enemy", Army);
    SpawnUnits("Enemy1", Army1);
    SpawnUnits("wave1", Army);
  }
  // Never called by the level itself: only the preview asks for it.
  void createStartingTroops(bool forPlinthInspector) {
    if (!forPlinthInspector) return;
    spawnStart();
    // In battle these three groups wait for their trap areas; the preview shows them from the
    // start.
    for (const char* g : {"Skeleton1", "Skeleton2", "Skeleton3"}) SpawnUnits(g, Army2);
  }
  void showGoal() {
    ShowDialogEternal(kGuardPortrait, "TXT_MISSION3C_5_1");
    FrameCamera("waypoint_1b");
    AddTimer(3, &SP_3::camReturn);
    AddTimer(2.9, &SP_3::removeText);
  }
  void showBuilding() {
    EnableCameraControl(false);
    FrameCamera("cave");
    ShowDialogEternal(kGuardPortrait, "TXT_MISSIONSP_3_2");
    AddTimer(4, &SP_3::returnCam);
    AddTimer(4, &SP_3::removeText);
    AddTimer(4.5, &SP_3::EnableControls);
  }
  void camReturn() { ReturnCamera(); }
  void returnCam() { ReturnCamera(); }
  void removeText() { HideDialog(); }
  void EnableControls() { idioms::setHud(*this, kHud, true); }
  void onLevelStart() {
    SetWinnable(false);
    SetVictoryBarEnabled(false);
    // Nothing in this class cancels this timer, so finish() has to win before it fires.
    AddTimer(330, Lose);
  }
  // The traps differ only in area and wave, so both come in as arguments. When firstAttackerIn()
  // returns false no timer is started; otherwise the wave runs 0.2 s later.
  void trap(UnitHandle unit, const char* area, void (SP_3::*wave)()) {
    if (!idioms::firstAttackerIn(*this, area, unit)) return;
    AddTimer(0.2, wave);
  }
  void onTriggerEnter_Skeleton1(UnitHandle unit) { trap(unit, "spawn_wave1", &SP_3::SpawnWaveOne); }
  void onTriggerEnter_Skeleton2(UnitHandle unit) { trap(unit, "spawn_wave2", &SP_3::SpawnWaveTwo); }
  void onTriggerEnter_Skeleton3(UnitHandle unit) { trap(unit, "spawn_wave3", &SP_3::SpawnWaveThree); }
  void SpawnWaveOne() {
    ShowDialog(kGuardPortrait, "TXT_MISSIONSP_3_3");
    SpawnUnits("Skeleton1", Army2);
  }
  void SpawnWaveTwo() { SpawnUnits("Skeleton2", Army2); }
  void SpawnWaveThree() { SpawnUnits("Skeleton3", Army2); }
  void onTriggerEnter_Waypoint1B(UnitHandle unit) {
    if (!unit.attacker()) return;
    ShowDialog(kGuardPortrait, "TXT_CAMPAIGN10C_6_5");
    AddTimer(2.9, &SP_3::removeText);
    // With the area off, a second attacker cannot queue another finish() during the 3 s wait.
    DisableTrigger("waypoint_1b");
    AddTimer(3, &SP_3::finish);
  }
  void finish() {
    ClearTargetCircles();
    Win();
  }

  double Army = 2, Army1 = 1, Army2 = 4;
};

}  // namespace

std::vector<LevelEntry> sp3Levels() { return {level<SP_3>("SP_3")}; }

}  // namespace bs::levels::single_player
