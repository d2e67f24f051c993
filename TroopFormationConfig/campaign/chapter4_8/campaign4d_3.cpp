// campaign4d_3: four spell pick-ups lie on the field from the end of the intro camera, two framings
// show the way, and a trap brings the dead wave. The host's own rules end the battle.
#include "TroopFormationConfig/campaign/chapter4_8/one_offs.hpp"

namespace bs::levels::ch48 {

namespace {

// The intro camera's end drives the whole presentation through timers, while the trap works
// independently of it, being armed already at deploy.
class Campaign4d_3 final : public OneOffBattle {
 public:
  Campaign4d_3() {
    define(handler::QueueAssets, &Campaign4d_3::QueueAssets);
    define(handler::onDeployStart, &Campaign4d_3::onDeployStart);
    define(handler::createStartingTroops, &Campaign4d_3::createStartingTroops);
    define(handler::onCameraAnimationFinish, &Campaign4d_3::onCameraAnimationFinish);
  }

 private:
  void QueueAssets() { QueueVFX("ElderStone_EnergyProp"); }

  void onDeployStart() {
    SpawnUnits("Enemy", Army1);
    PlayVFX("ElderStone_EnergyProp", "fx1");
    // With false this spawns nothing, but the call is still needed: it sets the Army value that
    // the trap's wave uses later.
    createStartingTroops(false);
    SetTriggerCallbacks("trap", &Campaign4d_3::trap_onTriggerEnter);
    setHud(*this, kThreeButtons, false);
  }

  void createStartingTroops(bool forPlinthInspector) {
    // Replaces the initial 5 before either use of Army, so "deadwave" is spawned with 4 in preview
    // and battle alike, while "Enemy" keeps the 5 of Army1.
    Army = 4;
    if (!forPlinthInspector) return;
    SpawnUnits("deadwave", Army);
    SpawnUnits("Enemy", Army1);
  }

  void trap_onTriggerEnter(UnitHandle unit) {
    // Defenders crossing the trap neither spring it nor use it up; the first attacker does both.
    if (!unit.attacker()) return;
    SpawnUnits("deadwave", Army);
    DisableTrigger("trap");
  }

  void onCameraAnimationFinish(std::string cameraName) {
    if (cameraName != "CAMERA_INTRO*") return;
    dropSpells(*this,
               {{"Fireball", "drop4"}, {"Lightning", "drop3"}, {"Freeze", "drop2"}, {"PoisonCloud", "drop1"}},
               4);
    FrameCamera("camera");
    EnableCameraControl(false);
    // All these delays count from the same moment: line at 1 s, camera back at 6.5, second framing
    // at 7, back again at 12, buttons at 13. Changing one does not move the others, so their order
    // must be kept by hand.
    AddTimer(1, &Campaign4d_3::talkinghead);
    AddTimer(6.5, ReturnCamera);
    AddTimer(7, &Campaign4d_3::framecamera1);
    AddTimer(12, ReturnCamera);
    AddTimer(13, &Campaign4d_3::buttonunlock);
  }

  void talkinghead() { line("TXT_CAMPAIGN4D_3_1"); }

  void framecamera1() {
    FrameCamera("camera1");
    line("TXT_CAMPAIGN_4D_3_2");
    EnableCameraControl(false);
  }

  void buttonunlock() { setHud(*this, kThreeButtons, true); }

  int Army = 5;
  int Army1 = 5;
};

}  // namespace

std::vector<LevelEntry> campaign4d_3Levels() { return {level<Campaign4d_3>("campaign4d_3")}; }

}  // namespace bs::levels::ch48
