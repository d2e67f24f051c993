// Region 2a's portal run: a view of the portal and of the enemy, freeze pick-ups, and the area "end",
// armed from the deploy phase, which wins when the player's unit reaches it and loses when an enemy's
// does; a 330-second clock loses too.
#include "TroopFormationConfig/campaign/chapter2_battle.hpp"
#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels::ch2 {
namespace {

using campaign::Hud;

// The deploy phase is a chain in which each view schedules the next: portalview at 4.5 s,
// returnview at 9.5 s, then two very short steps, enemyview at about 9.6 s and unlock 7 s after
// that. A step that fails to set its timer would leave the HUD locked, because unlock ends the
// chain. The battle itself is decided in the trigger handler or by the clock, and no deaths are
// counted here.
class Campaign2a_3 final : public Level {
 public:
  Campaign2a_3() {
    define(handler::onDeployStart, &Campaign2a_3::onDeployStart);
    define(handler::onLevelStart, &Campaign2a_3::onLevelStart);
    define(handler::createStartingTroops, &Campaign2a_3::createStartingTroops);
    define("onTriggerEnter_End_Zone", &Campaign2a_3::onTriggerEnter_End_Zone);
  }

 private:
  void onDeployStart() {
    SpawnUnits("wave1", Army);
    SpawnUnits("Enemy", Army);
    SetTriggerCallbacks("end", &Campaign2a_3::onTriggerEnter_End_Zone);
    campaign::setHud(
        *this, {Hud::CameraControl, Hud::SelectionChange, Hud::MultipleSelection, Hud::AutoOrders}, false);
    SetFightButtonEnabled(false);
    AddTimer(4.5, &Campaign2a_3::portalview);
  }
  // Does nothing for false because onDeployStart spawns the same two groups itself. A group added
  // in one place has to be added in the other to keep them alike.
  void createStartingTroops(bool forPlinthInspector) {
    if (!forPlinthInspector) return;
    SpawnUnits("Enemy", Army);
    SpawnUnits("wave1", Army);
  }
  // Called again at the head of each view step, so the lock does not depend on what the camera
  // calls of the step before did to control.
  void lockView() {
    EnableCameraControl(false);
    EnableSelectionChange(false);
  }
  void portalview() {
    lockView();
    FrameCamera("portal_camera");
    AddTargetCircle("end");
    ShowDialogEternal(idioms::kGuardPortrait, "TXT_MISSION2A_3_1");
    AddTimer(5, HideDialog);
    AddTimer(5, &Campaign2a_3::returnview);
  }
  void returnview() {
    lockView();
    ReturnCamera();
    AddTimer(0.1, &Campaign2a_3::returnagain);
  }
  void returnagain() {
    lockView();
    ReturnCamera();
    AddTimer(0.005, &Campaign2a_3::clearcircles);
  }
  // Removes the mark on "end" before enemyview adds its own, so the two places are not marked
  // together. unlock marks "end" again, this time with an arrow.
  void clearcircles() {
    lockView();
    ClearTargetCircles();
    AddTimer(0.005, &Campaign2a_3::enemyview);
  }
  void enemyview() {
    lockView();
    AddTargetCircle("enemy");
    FrameCamera("enemy");
    ShowDialogEternal(idioms::kGuardPortrait, "TXT_MISSION2A_3_2");
    AddTimer(7, HideDialog);
    AddTimer(7, &Campaign2a_3::unlock);
  }
  void unlock() {
    ReturnCamera();
    for (const char* at : {"spell_drop", "spell_drop1", "spell_drop2", "spell_drop3"})
      DropSpell("Freeze", 2, at);
    ClearTargetCircles();
    AddTargetCircleWithArrow("end");
    // SelectionChange has to be in this list because lockView switched it off at every step.
    campaign::setHud(*this, {Hud::Fight, Hud::MultipleSelection, Hud::SelectionChange}, true);
  }
  void onLevelStart() {
    SetWinnable(false);
    SetVictoryBarEnabled(true);
    idioms::losingClock(*this, 330);
  }
  // Both branches disable the area before ending the battle, so a second unit arriving later
  // cannot bring the opposite result. A unit that is neither attacker nor defender changes nothing
  // and leaves the area armed.
  void onTriggerEnter_End_Zone(UnitHandle unit) {
    if (unit.attacker()) {
      DisableTrigger("end");
      ShowDialog(idioms::kGuardPortrait, "TXT_MISSION2A_3_3");
      Win();
    } else if (unit.defender()) {
      DisableTrigger("end");
      ShowDialog(idioms::kGuardPortrait, "TXT_MISSION2A_3_4");
      Lose();
    }
  }

  int Army = 1;
};

}  // namespace

std::vector<LevelEntry> campaign2a_3Levels() { return {level<Campaign2a_3>("campaign2a_3")}; }

}  // namespace bs::levels::ch2
