// Set the ambush: the player takes up two marked positions; 8 s later an enemy patrol comes, then three
// more groups in two steps, after which the host's victory rule acts again. Lost after 240 s.
#include "TroopFormationConfig/single_player/single_player.hpp"

namespace bs::levels::single_player {
namespace {

// Two counters gate the ambush, and timers run it from there. The moveto areas raise placement and
// rearguard, and positioncheck() starts the chain once both are at least 1: patrolstarts() after 8
// s, wave2() at 16 s and wave3() at 36 s. Winning stays blocked until wave3() has brought the last
// groups. The defeat timer runs from level start, so both positions must be taken by about 204 s
// for the last wave to come at all.
class SP_9 final : public Level {
 public:
  SP_9() {
    define(handler::onDeployStart, &SP_9::onDeployStart);
    define(handler::createStartingTroops, &SP_9::createStartingTroops);
    define(handler::onLevelStart, &SP_9::onLevelStart);
    define(handler::onCameraAnimationFinish, &SP_9::onCameraAnimationFinish);
    define("moveto1_onTriggerEnter", &SP_9::moveto1_onTriggerEnter);
    define("moveto2_onTriggerEnter", &SP_9::moveto2_onTriggerEnter);
    define("earlyattack_onTriggerEnter", &SP_9::earlyattack_onTriggerEnter);
    define("startattack_onTriggerEnter", &SP_9::startattack_onTriggerEnter);
    define("positioncheck", &SP_9::positioncheck);
    define("patrolstarts", &SP_9::patrolstarts);
    define("wave2", &SP_9::wave2);
    define("wave3", &SP_9::wave3);
    define("outoftime", &SP_9::outoftime);
  }

 private:
  static constexpr const char* kAtOnce = "this popup at 0 second";

  void onDeployStart() {
    // With false this only sets Army and spawns nothing.
    createStartingTroops(false);
    AddTargetCircle("moveto2");
    AddTargetCircle("moveto1");
  }
  // Every group comes from the battle's events; the preview shows them all.
  void createStartingTroops(bool forPlinthInspector) {
    Army = 5;
    if (!forPlinthInspector) return;
    SpawnUnits("spawn1", Army);
    SpawnUnits("spawn2", Army1);
    SpawnUnits("spawn3", Army1);
    SpawnUnits("early1", Army);
    SpawnUnits("spawn4", Army2);
  }
  void onCameraAnimationFinish(std::string camera) {
    if (camera == "CAMERA_INTRO*") ShowDialog(kGuardPortrait, "TXT_SP9_1");
  }
  void onLevelStart() {
    SetVictoryBarEnabled(false);
    AddTimer(240, &SP_9::outoftime);
    SetWinnable(false);
    SetTriggerCallbacks("moveto1", &SP_9::moveto1_onTriggerEnter);
    SetTriggerCallbacks("moveto2", &SP_9::moveto2_onTriggerEnter);
    SetTriggerCallbacks("startattack", &SP_9::startattack_onTriggerEnter);
    SetTriggerCallbacks("early", &SP_9::earlyattack_onTriggerEnter);
  }
  // A position counts any unit that reaches it; only the player's own unit takes it.
  void moveto1_onTriggerEnter(UnitHandle unit) {
    // The count goes up before the side is checked. If a defender has stepped into moveto2 and an
    // attacker then reaches moveto1, both counters are 1 and the ambush starts.
    ++placement;
    if (!unit.attacker()) return;
    HideDialog();
    DisableTrigger("moveto1");
    ShowDialog(kGuardPortrait, "TXT_SP9_3");
    positioncheck();
  }
  void moveto2_onTriggerEnter(UnitHandle unit) {
    ++rearguard;
    if (!unit.attacker()) return;
    HideDialog();
    DisableTrigger("moveto2");
    ShowDialog(kGuardPortrait, "TXT_SP9_4");
    positioncheck();
  }
  void positioncheck() {
    if (placement < 1 || rearguard < 1) return;
    // Switching off both positions keeps further entries from starting the patrol timer again; the
    // early area goes too, so its group can no longer be set off.
    DisableTrigger("moveto1");
    DisableTrigger("moveto2");
    DisableTrigger("early");
    AddTimer(8.0, &SP_9::patrolstarts);
    ClearTargetCircles();
  }
  // Answers a unit of either side, but only until positioncheck() disables the area.
  void earlyattack_onTriggerEnter(UnitHandle) {
    SpawnUnits("early1", Army);
    HideDialog();
    ShowDialog(kGuardPortrait, "TXT_SP9_12");
  }
  void startattack_onTriggerEnter(UnitHandle unit) {
    // Waits for an enemy to arrive; the player's own units pass without using up the line.
    if (!unit.defender()) return;
    HideDialog();
    ShowDialog(kGuardPortrait, "TXT_SP9_8", kAtOnce);
    DisableTrigger("startattack");
  }
  void patrolstarts() {
    HideDialog();
    ShowDialog(kGuardPortrait, "TXT_SP9_6", kAtOnce);
    SpawnUnits("spawn1", Army);
    SetVictoryBarEnabled(true);
    AddTimer(8.0, &SP_9::wave2);
  }
  void wave2() {
    SpawnUnits("spawn2", Army);
    AddTimer(20.0, &SP_9::wave3);
  }
  void wave3() {
    SpawnUnits("spawn3", Army);
    SpawnUnits("spawn4", Army2);
    // Allowed only now, after both spawns, so that beating the patrol or the second group early
    // does not end the battle.
    SetWinnable(true);
  }
  void outoftime() { Lose(); }

  // All three are equal, so preview and battle pass the same values, although spawn2 and spawn3
  // take Army1 in the preview and Army in the waves. createStartingTroops() sets Army again, so a
  // new value has to be entered there as well.
  double Army = 5, Army1 = 5, Army2 = 5;
  int placement = 0, rearguard = 0;
};

}  // namespace

std::vector<LevelEntry> sp9Levels() { return {level<SP_9>("SP_9")}; }

}  // namespace bs::levels::single_player
