// campaign4c_4: the captive rescue. Two patrols walk their waypoints while the player keeps out of six
// alarm areas: reaching the captives first frees them to join the player, an alarm first has them
// executed. After either, a titan joins at the 4th kill and the 9th makes the battle winnable; the
// battle is lost at 180 s.
#include "TroopFormationConfig/campaign/chapter4_8/one_offs.hpp"

namespace bs::levels::ch48 {

namespace {

// Three fields carry the outcome between handlers and are never reset. The rescue or the alarm,
// whichever comes first, sets free, which stops the patrol orders and rules out a later rescue;
// freed records that it was the rescue; alerted lets alert() run only once.
class Campaign4c_4 final : public OneOffBattle {
 public:
  Campaign4c_4() {
    define(handler::QueueAssets, &Campaign4c_4::QueueAssets);
    define(handler::onDeployStart, &Campaign4c_4::onDeployStart);
    define(handler::createStartingTroops, &Campaign4c_4::createStartingTroops);
    define(handler::onCameraAnimationFinish, &Campaign4c_4::onCameraAnimationFinish);
    define(handler::onLevelStart, &Campaign4c_4::onLevelStart);
    define(handler::onUnitDestroyed, &Campaign4c_4::onUnitDestroyed);
  }

 private:
  void QueueAssets() { QueueVFX(idioms::kWarningEffect); }

  void onDeployStart() {
    SetWinnable(false);
    SetVictoryBarEnabled(false);
    createStartingTroops(false);
    setHud(*this, kThreeButtons, false);
    // Spawned here and not in createStartingTroops, so a preview does not show the captives.
    SpawnUnits("captive");
  }

  void createStartingTroops(bool forPlinthInspector) {
    SpawnUnits("start2", Army);
    SpawnUnits("start1", Army);
    if (!forPlinthInspector) return;
    SpawnUnits("titan", Titan);
    SpawnUnits("start1", Army);
    SpawnUnits("start2", Army);
    SpawnUnits("spawn1", Army);
  }

  // ---- intro: the captives' place, then the camp ----

  void onCameraAnimationFinish(std::string cameraName) {
    if (cameraName != "CAMERA_INTRO*") return;
    AddTimer(0.1, &Campaign4c_4::framecamera);
  }

  // Counted from the end of the intro camera, this framing starts at 0.1 s and is released at 5.1
  // s, the second runs from 6.1 s to 11.1 s, and the buttons return at 12.1 s. Each step schedules
  // the next, so a changed delay shifts everything after it.
  void framecamera() {
    FrameCamera("trigger2");
    line("TXT_CAMPAIGN_4C_4_INTRO");
    EnableCameraControl(false);
    AddTimer(5, ReturnCamera);
    AddTimer(6, &Campaign4c_4::framecamera1);
  }

  void framecamera1() {
    FrameCamera("camera");
    EnableCameraControl(false);
    line("TXT_CAMPAIGN_4C_4_INTRO_2");
    AddTimer(5, ReturnCamera);
    AddTimer(6, &Campaign4c_4::buttonunlock);
  }

  void buttonunlock() {
    // Ends the lock set in onDeployStart. Nothing else in the level gives the buttons back, so the
    // camera chain has to reach this step.
    setHud(*this, kThreeButtons, true);
    AddTargetCircle("trigger2");
  }

  // ---- battle start ----

  void onLevelStart() {
    SetWinnable(false);
    SetVictoryBarEnabled(false);
    SetTriggerCallbacks("trigger1", &Campaign4c_4::trigger1_onTriggerEnter);
    SetTriggerCallbacks("trigger2", &Campaign4c_4::trigger2_onTriggerEnter);
    SetTriggerCallbacks("trigger3", &Campaign4c_4::trigger3_onTriggerEnter);
    SetTriggerCallbacks("trigger4", &Campaign4c_4::trigger4_onTriggerEnter);
    SetTriggerCallbacks("trigger5", &Campaign4c_4::trigger5_onTriggerEnter);
    SetTriggerCallbacks("trigger6", &Campaign4c_4::trigger6_onTriggerEnter);
    SetTriggerCallbacks("trigger7", &Campaign4c_4::trigger7_onTriggerEnter);
    // One handler serves all four traps because the alarm does not depend on which of them was
    // entered.
    for (const char* trap : {"trap", "trap1", "trap2", "trap3"})
      SetTriggerCallbacks(trap, &Campaign4c_4::trap_onTriggerEnter);
    Patrol1();
    Patrol2();
    SetAI();
    SetFriendly();
    idioms::losingClock(*this, 180);
  }

  void sendGroup(const char* group, const char* waypoint) {
    for (UnitHandle u : GetUnits(group, "*", 1)) GiveUnitMoveOrder(u, waypoint);
  }
  void Patrol1() { sendGroup("start2", "trigger5"); }
  void Patrol2() { sendGroup("start1", "trigger4"); }

  // Reaches only the side 1 units present at battle start. The "spawn1" group and the titan arrive
  // later and get no guard order from here.
  void SetAI() {
    for (UnitHandle u : GetUnits("*", "*", 1)) SetUnitStandGuard(u, true);
  }

  // The captives stand on side 2 until released, which is why this lookup and the one in gonegone
  // ask for 2 where the enemy lookups ask for 1.
  void SetFriendly() {
    for (UnitHandle u : GetUnits("captive", "*", 2)) EnableInvincibility(u);
  }

  // ---- patrols: the first of a group to reach a waypoint sends the whole group on ----

  void patrol(UnitHandle unit, const char* group, const char* next) {
    // A waypoint reports whoever enters it, so the group check keeps a "start1" unit crossing
    // "trigger5" from redirecting "start2". The waypoints stay armed: "start2" shuttles between
    // "trigger5" and "trigger3", and later arrivals of the group merely repeat the same order.
    if (free || unit.spawnId() != group) return;
    sendGroup(group, next);
  }
  void trigger3_onTriggerEnter(UnitHandle unit) { patrol(unit, "start2", "trigger5"); }
  void trigger5_onTriggerEnter(UnitHandle unit) { patrol(unit, "start2", "trigger3"); }
  void trigger6_onTriggerEnter(UnitHandle unit) { patrol(unit, "start1", "trigger4"); }
  void trigger4_onTriggerEnter(UnitHandle unit) { patrol(unit, "start1", "trigger6"); }

  // ---- the alarm: six areas that stay armed for the battle ----

  void alarmArea(UnitHandle unit) {
    if (unit.attacker()) LeashOff();
  }
  void trigger1_onTriggerEnter(UnitHandle unit) { alarmArea(unit); }
  void trigger7_onTriggerEnter(UnitHandle unit) { alarmArea(unit); }
  void trap_onTriggerEnter(UnitHandle unit) { alarmArea(unit); }

  // Reached from an alarm area, or from the timer 2 s after a rescue. It can run many times, as
  // the areas are not disabled; the steps here bear repeating, and the counter protects the one
  // that does not.
  void LeashOff() {
    free = true;
    ClearTargetCircles();
    DisableTrigger("trigger2");
    ++alerted;
    // If the player trips an alarm 1 s after the rescue, that call makes alerted 1 and plays the
    // line; the rescue's own timer then makes it 2 and skips alert().
    if (alerted == 1) alert();
    for (UnitHandle u : GetUnits("spawn1", "*", 1)) SetUnitStandGuard(u, false);
  }

  void alert() {
    // Only an alarm that beat the rescue finds freed at 0, and so only then are the captives
    // executed.
    if (freed == 0) {
      line("TXT_CAMPAIGN_4C_4_ALERT_2");
      gone();
    } else if (freed == 1) {
      line("TXT_CAMPAIGN_4C_4_ALERT", "talkingheads/full/soldier");
    }
  }

  // The execution.
  void gone() {
    idioms::warn(*this, {"fx1", "fx2", "fx3"});
    AddTimer(1, &Campaign4c_4::gonegone);
  }

  void gonegone() {
    for (UnitHandle u : GetUnits("captive", "*", 2)) {
      KillUnit(u);
      HideDeadUnit(u);
    }
  }

  // ---- the rescue ----

  void trigger2_onTriggerEnter(UnitHandle unit) {
    // Testing free as well as disabling the trigger means that a rescue cannot begin once the
    // alarm has been raised.
    if (!unit.attacker() || free) return;
    free = true;
    // Must be set before LeashOff can run: an alarm tripped during the next two seconds would
    // otherwise still find 0 and execute the captives being freed.
    freed = 1;
    line("TXT_CAMPAIGN_4C_4_FREE", "talkingheads/full/ragnarwar");
    AddTimer(1, &Campaign4c_4::SpawnCaptives);
    DisableTrigger("trigger2");
    ClearTargetCircles();
    AddTimer(2, &Campaign4c_4::LeashOff);
    SpawnUnits("spawn1", Army);
    SetVictoryBarEnabled(true);
  }

  // Moves the captives from side 2 to side 0, the player's.
  void SpawnCaptives() { idioms::releaseSide(*this, "captive", 2, 0, true); }

  // ---- kills ----

  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    ++destroyed;
    // Kills made before the rescue or alarm are counted too. After two early kills, the second one
    // that follows is number 4 and brings the titan.
    if (!free) {
      if (destroyed == 1) SetVictoryBarEnabled(true);
      return;
    }
    if (destroyed == 4) idioms::reinforce(*this, {"trigger2"}, "titan", Titan);
    // Only permits a victory; unlike the timed escapes, this level never calls Win() itself.
    if (destroyed == 9) SetWinnable(true);
  }

  int Army = 4;
  int Titan = 9;
  int destroyed = 0;
  bool free = false;
  int freed = 0;
  int alerted = 0;
};

}  // namespace

std::vector<LevelEntry> campaign4c_4Levels() { return {level<Campaign4c_4>("campaign4c_4")}; }

}  // namespace bs::levels::ch48
