// campaign8d_2: a run along waypoints, each releasing its wave once, in any order; victory 3 s after
// the first player unit reaches the last waypoint, whatever enemies remain. The auto orders button
// stays off for the battle.
#include "TroopFormationConfig/campaign/chapter4_8/one_offs.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels::ch48 {

namespace {

// Four areas are armed at deploy, and each callback lets only the first attacker through before it
// starts its own timer. The callbacks share no progress state, so the last waypoint ends the
// battle even if earlier ones were skipped and their waves never came. Alongside this, a timed
// camera move shows the goal while the buttons are off.
class Campaign8d_2 final : public OneOffBattle {
 public:
  Campaign8d_2() {
    define(handler::onDeployStart, &Campaign8d_2::onDeployStart);
    define(handler::createStartingTroops, &Campaign8d_2::createStartingTroops);
    define(handler::onLevelStart, &Campaign8d_2::onLevelStart);
  }

 private:
  void onDeployStart() {
    SetTriggerCallbacks("waypoint_1a", &Campaign8d_2::onTriggerEnter_Waypoint1A);
    SetTriggerCallbacks("waypoint_1b", &Campaign8d_2::onTriggerEnter_Waypoint1B);
    SetTriggerCallbacks("waypoint_1c", &Campaign8d_2::onTriggerEnter_Waypoint1C);
    SetTriggerCallbacks("start_zone", &Campaign8d_2::onTriggerEnter_Start_Zone);
    setHud(*this, {Hud::MultipleSelection, Hud::AutoOrders, Hud::Fight, Hud::StandGuard}, false);
    AddTargetCircle("waypoint_1c");
    // The goal is framed at 4.5 s and the camera returns 3 s later, so the buttons come back 7.5 s
    // after deploy begins.
    AddTimer(4.5, &Campaign8d_2::showGoal);
  }

  void createStartingTroops(bool forPlinthInspector) {
    if (!forPlinthInspector) return;
    for (const char* wave : {"wave1", "wave2", "wave3"}) SpawnUnits(wave, Army);
  }

  void showGoal() {
    FrameCamera("waypoint_1c");
    AddTimer(3, &Campaign8d_2::camReturn);
  }

  void camReturn() {
    ReturnCamera();
    // This list leaves out Hud::AutoOrders, which the deploy list turned off; adding it here would
    // bring that button back.
    setHud(*this, {Hud::MultipleSelection, Hud::Fight, Hud::StandGuard}, true);
  }

  // Victory comes from the explicit Win() in finish; nothing in this class makes the battle
  // winnable again.
  void onLevelStart() { SetWinnable(false); }

  void onTriggerEnter_Start_Zone(UnitHandle unit) {
    if (!idioms::firstAttackerIn(*this, "start_zone", unit)) return;
    AddTimer(1, &Campaign8d_2::SpawnWaveOne);
  }

  void SpawnWaveOne() {
    line("TXT_CAMPAIGN8D_2_3");
    // The line is hidden 2 s after it shows, which is 3 s after the first attacker entered
    // "start_zone".
    AddTimer(2, HideDialog);
    SpawnUnits("wave1", Army);
  }

  void onTriggerEnter_Waypoint1A(UnitHandle unit) {
    if (!idioms::firstAttackerIn(*this, "waypoint_1a", unit)) return;
    // The delay belongs to this waypoint alone. A unit that reaches "waypoint_1b" within the next
    // 4 s brings "wave3" before "wave2".
    AddTimer(5, SpawnUnits, "wave2", Army);
  }

  void onTriggerEnter_Waypoint1B(UnitHandle unit) {
    if (!idioms::firstAttackerIn(*this, "waypoint_1b", unit)) return;
    AddTimer(1, SpawnUnits, "wave3", Army);
  }

  void onTriggerEnter_Waypoint1C(UnitHandle unit) {
    if (!idioms::firstAttackerIn(*this, "waypoint_1c", unit)) return;
    ClearTargetCircles();
    AddTimer(3, &Campaign8d_2::finish);
  }

  void finish() { Win(); }

  int Army = 20;
};

}  // namespace

std::vector<LevelEntry> campaign8d_2Levels() { return {level<Campaign8d_2>("campaign8d_2")}; }

}  // namespace bs::levels::ch48
