// Reach the waypoint: a camera tour during deploy shows the goal and a cave, areas on the way release
// the waves, and from the seventh enemy death on, an attacker in the goal wins 3 s later. Lost after
// 330 s; killing every enemy does not win by itself.
#include "TroopFormationConfig/single_player/single_player.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels::single_player {
namespace {

using idioms::Hud;

// Runs a waypoint mission as a chain of timers and trigger callbacks. Deploy locks the HUD
// buttons, binds the three wave areas and starts the camera tour, whose last step unlocks the
// buttons. Entering a wave area starts a short timer that spawns its group, while enemy deaths
// feed a counter that binds the goal area. The level is made unwinnable at deploy and stays so,
// which leaves the explicit win in finish as the way to victory.
class SP_C3M1 final : public Level {
 public:
  SP_C3M1() {
    define(handler::onDeployStart, &SP_C3M1::onDeployStart);
    define(handler::onLevelStart, &SP_C3M1::onLevelStart);
    define(handler::onUnitDestroyed, &SP_C3M1::onUnitDestroyed);
    define(handler::createStartingTroops, &SP_C3M1::createStartingTroops);
    define("onTriggerEnter_Start_Zone", &SP_C3M1::onTriggerEnter_Start_Zone);
    define("onTriggerEnter_Waypoint1B", &SP_C3M1::onTriggerEnter_Waypoint1B);
    define("onTriggerEnter_spawn_lastwave", &SP_C3M1::onTriggerEnter_spawn_lastwave);
    define("onTriggerEnter_Waypoint1a", &SP_C3M1::onTriggerEnter_Waypoint1a);
    define("showGoal", &SP_C3M1::showGoal);
    define("camReturn1", &SP_C3M1::camReturn1);
    define("showCave", &SP_C3M1::showCave);
    define("camReturn2", &SP_C3M1::camReturn2);
    define("removeText", &SP_C3M1::removeText);
    define("SpawnWaveOne", &SP_C3M1::SpawnWaveOne);
    define("SpawnWaveTwo", &SP_C3M1::SpawnWaveTwo);
    define("SpawnLastWave", &SP_C3M1::SpawnLastWave);
    define("finish", &SP_C3M1::finish);
    define("EnableControls", &SP_C3M1::EnableControls);
  }

 private:
  // Locking and unlocking share this list, so a button added here is also given back after the
  // tour.
  static constexpr std::initializer_list<Hud> kHud = {Hud::StandGuard, Hud::MultipleSelection,
                                                      Hud::AutoOrders, Hud::Fight};

  void onDeployStart() {
    // Trigger and handler names differ here: spawn_wave2 goes to the Waypoint1B handler. The goal
    // area gets no callback yet, so reaching it early has no effect at that moment.
    SetTriggerCallbacks("spawn_wave2", &SP_C3M1::onTriggerEnter_Waypoint1B);
    SetTriggerCallbacks("spawn_lastwave", &SP_C3M1::onTriggerEnter_spawn_lastwave);
    SetTriggerCallbacks("start_zone", &SP_C3M1::onTriggerEnter_Start_Zone);
    SetWinnable(false);
    idioms::setHud(*this, kHud, false);
    AddTargetCircle("waypoint_1a");
    AddTimer(4.5, &SP_C3M1::showGoal);
  }
  void showGoal() {
    FrameCamera("waypoint_1a");
    // All three delays count from this call, 4.5 s into deploy: the camera returns at 7.5 s, the
    // text is hidden at 8.5 s and the cave follows at 9 s. The hide must stay ahead of the cave,
    // or it would close the cave's dialog.
    AddTimer(3.0, &SP_C3M1::camReturn1);
    AddTimer(4.5, &SP_C3M1::showCave);
    AddTimer(4.0, &SP_C3M1::removeText);
  }
  void camReturn1() { ReturnCamera(); }
  void showCave() {
    FrameCamera("cave");
    ShowDialogEternalInPosition(kGuardPortrait, "TXT_MISSIONSP_C3M1_2", "BOTTOM_LEFT");
    AddTimer(4.0, &SP_C3M1::camReturn2);
    AddTimer(4.0, &SP_C3M1::removeText);
  }
  void camReturn2() {
    ReturnCamera();
    // Reached 4.5 + 4.5 + 4 = 13 s into deploy; until then the buttons stay locked.
    EnableControls();
  }
  void EnableControls() { idioms::setHud(*this, kHud, true); }
  void removeText() { HideDialog(); }
  // Never called by the level itself: only the preview asks for the waves.
  void createStartingTroops(bool forPlinthInspector) {
    if (!forPlinthInspector) return;
    // Groups and levels repeat those of the timed spawns below, so a change to a wave belongs in
    // both places.
    SpawnUnits("wave1", Army1);
    SpawnUnits("wave2", Army1);
    SpawnUnits("lastwave", Army);
  }
  void onLevelStart() { idioms::losingClock(*this, 330); }
  void onTriggerEnter_Start_Zone(UnitHandle unit) {
    if (!idioms::firstAttackerIn(*this, "start_zone", unit)) return;
    AddTimer(4, &SP_C3M1::SpawnWaveOne);
  }
  void onTriggerEnter_Waypoint1B(UnitHandle unit) {
    if (!unit.attacker()) return;
    AddTimer(1, &SP_C3M1::SpawnWaveTwo);
    // Comes after the attacker test, so a defender crossing the area does not use it up. Without
    // it, each further attacker would start another timer and spawn the wave again.
    DisableTrigger("spawn_wave2");
  }
  void onTriggerEnter_spawn_lastwave(UnitHandle unit) {
    if (!unit.attacker()) return;
    AddTimer(1, &SP_C3M1::SpawnLastWave);
    DisableTrigger("spawn_lastwave");
  }
  void onTriggerEnter_Waypoint1a(UnitHandle unit) {
    if (!idioms::firstAttackerIn(*this, "waypoint_1a", unit)) return;
    AddTimer(3, &SP_C3M1::finish);
  }
  void SpawnWaveOne() {
    ShowDialogInPosition(kGuardPortrait, "TXT_CAMPAIGN8D_2_3", "BOTTOM_LEFT");
    AddTimer(3.5, &SP_C3M1::removeText);
    SpawnUnits("wave1", Army1);
  }
  void SpawnWaveTwo() { SpawnUnits("wave2", Army1); }
  void SpawnLastWave() { SpawnUnits("lastwave", Army); }
  // The goal is armed at the seventh death; an attacker already inside wins without moving.
  void onUnitDestroyed(UnitHandle unit) {
    // The count rises only for defenders, because the test on the left stops the increment for
    // other units. Comparing with == binds the goal once: the eighth death gives 8 and skips it.
    if (unit.defender() && ++destroyed == 7)
      SetTriggerCallbacks("waypoint_1a", &SP_C3M1::onTriggerEnter_Waypoint1a);
  }
  void finish() {
    ClearTargetCircles();
    Win();
  }

  // Levels handed to SpawnUnits: the first two waves use 2, the last wave 1.
  double Army = 1, Army1 = 2;
  int destroyed = 0;
};

}  // namespace

std::vector<LevelEntry> spC3M1Levels() { return {level<SP_C3M1>("SP_C3M1")}; }

}  // namespace bs::levels::single_player
