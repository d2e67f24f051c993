// campaign4f_1: two approach routes and the direct one. The first route area entered, or the first
// kill, fixes the route for the battle; each route has its own kill counter, its own victory-bar
// steps and its own moment for the awakening, and the eighth kill counted on it wins.
#include "TroopFormationConfig/campaign/chapter4_8/one_offs.hpp"

namespace bs::levels::ch48 {

namespace {

// Steers the whole battle by one field, left: 0 is the direct route, 1 the "leftside" area, 2 the
// "bypass" area. The trigger callbacks set it, and onUnitDestroyed reads it to choose which
// counter to raise. Both the callbacks and the first kill on the direct route call closeRoutes, so
// that the value no longer changes and no kills are split between counters. The routes meet again
// in afterCount, which holds their common bar steps and the win.
class Campaign4f_1 final : public OneOffBattle {
 public:
  Campaign4f_1() {
    define(handler::QueueAssets, &Campaign4f_1::QueueAssets);
    define(handler::onDeployStart, &Campaign4f_1::onDeployStart);
    define(handler::createStartingTroops, &Campaign4f_1::createStartingTroops);
    define(handler::onCameraAnimationFinish, &Campaign4f_1::onCameraAnimationFinish);
    define(handler::onLevelStart, &Campaign4f_1::onLevelStart);
    define(handler::onUnitDestroyed, &Campaign4f_1::onUnitDestroyed);
  }

 private:
  void QueueAssets() {}

  void onDeployStart() {
    SetWinnable(false);
    createStartingTroops(false);
    setHud(*this, kThreeButtons, false);
  }

  void createStartingTroops(bool forPlinthInspector) {
    SpawnUnits("leftb", Army2);
    SpawnUnits("leftf", Army2);
    // Beyond this point come the four groups that awake brings in battle; the preview shows them
    // at once.
    if (!forPlinthInspector) return;
    SpawnUnits("archer", Army2);
    SpawnUnits("archer1", Army2);
    SpawnUnits("pikeman", Army2);
    SpawnUnits("pikeman1", Army2);
  }

  // Three lines at the top left and the HUD back; the camera control stays off.
  void onCameraAnimationFinish(std::string cameraName) {
    if (cameraName != "CAMERA_INTRO*") return;
    // All four delays run from the same moment, so the lines follow 5 s apart and the HUD returns
    // 5 s after the last one.
    AddTimer(0.1, &Campaign4f_1::talkinghead1);
    AddTimer(5.1, &Campaign4f_1::talkinghead2);
    AddTimer(10.1, &Campaign4f_1::talkinghead3);
    AddTimer(15.1, &Campaign4f_1::buttonunlock);
  }

  void topLeft(const char* key) { ShowDialogInPosition(idioms::kGuardPortrait, key, "TOP_LEFT"); }
  void talkinghead1() {
    topLeft("TXT_CAMPAIGN_4F_1_1");
    EnableCameraControl(false);
  }
  void talkinghead2() { topLeft("TXT_CAMPAIGN_4F_1_2"); }
  void talkinghead3() { topLeft("TXT_CAMPAIGN_4F_3_4"); }
  void buttonunlock() { setHud(*this, kThreeButtons, true); }

  void onLevelStart() {
    SetVictoryBarFill(0.4);
    ClearTargetCircles();
    SetTriggerCallbacks("bypass", &Campaign4f_1::bypass_onTriggerEnter);
    SetTriggerCallbacks("leftside", &Campaign4f_1::leftside_onTriggerEnter);
  }

  void closeRoutes() {
    DisableTrigger("bypass");
    DisableTrigger("leftside");
  }

  void bypass_onTriggerEnter(UnitHandle unit) {
    // Defenders crossing the area must not fix the route, so they leave both triggers armed.
    if (!unit.attacker()) return;
    closeRoutes();
    line("TXT_CAMPAIGN_4F_3_5");
    awake();
    left = 2;
  }

  void leftside_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    closeRoutes();
    left = 1;
  }

  void awake() {
    line("TXT_CAMPAIGN_4F_1_3");
    // The bar falls here: on the direct route from 0.45 to 0.2 at the fourth kill, then up to 0.7
    // at the sixth. On the bypass it drops from 0.4 on entry, before any kill is counted.
    SetVictoryBarFill(0.2);
    // The groups arrive 2.5 s apart, the last 8.5 s after the call. Nothing checks that they have
    // come or died: eight counted kills win regardless.
    AddTimer(1, SpawnUnits, "pikeman", Army2);
    AddTimer(3.5, SpawnUnits, "archer", Army2);
    AddTimer(6, SpawnUnits, "pikeman1", Army2);
    AddTimer(8.5, SpawnUnits, "archer1", Army2);
  }

  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    if (left == 0) {
      ++killed;
      if (killed == 1) {
        // The first kill settles on the direct route; with the areas left open, a later entry
        // would change left and restart the count from zero in another counter.
        closeRoutes();
        SetVictoryBarFill(0.45);
      }
      if (killed == 4) awake();
      afterCount(killed);
    } else if (left == 1) {
      ++dead;
      if (dead == 3) SetVictoryBarFill(0.5);
      if (dead == 4) awake();
      afterCount(dead);
    } else {
      // Route 2 has no awake step, because entering the bypass has already called it. The fourth
      // kill sends the two starting groups to charge instead.
      ++destroyed;
      if (destroyed == 4) {
        GiveNamedUnitMoveOrder("leftb", "chargeb");
        GiveNamedUnitMoveOrder("leftf", "chargef");
        line("TXT_CAMPAIGN_4F_3_6");
        SetVictoryBarFill(0.5);
      }
      afterCount(destroyed);
    }
  }

  // The steps every route shares.
  void afterCount(int count) {
    if (count == 6) SetVictoryBarFill(0.7);
    if (count == 8) win();
  }

  void win() {
    SetVictoryBarFill(1);
    Win();
  }

  int Army2 = 5;
  int left = 0;
  int killed = 0;
  int dead = 0;
  int destroyed = 0;
};

}  // namespace

std::vector<LevelEntry> campaign4f_1Levels() { return {level<Campaign4f_1>("campaign4f_1")}; }

}  // namespace bs::levels::ch48
