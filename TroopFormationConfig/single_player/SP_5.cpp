// Flank the archers: a step counter follows the player from the briefing through a move area and a
// flank area to the two archer posts. The first archer death after the flank makes the battle winnable,
// the second wins 3 s later; the wrong way, or being slow, brings extra enemies.
#include "TroopFormationConfig/single_player/single_player.hpp"

namespace bs::levels::single_player {
namespace {

// phase orders the mission and destroyed counts the archers. The cameras set steps 1 and 2, a move
// area 3, a flank area 4, and the archer deaths 5 and 6. Left and right are equal alternatives:
// entering one side takes the step and closes both areas of that pair. onUnitDestroyed() offers
// each death to both archer groups, and archerDown() decides whether it counts.
class SP_5 final : public Level {
 public:
  SP_5() {
    define(handler::onCameraAnimationFinish, &SP_5::onCameraAnimationFinish);
    define(handler::onLevelStart, &SP_5::onLevelStart);
    define(handler::onUnitDestroyed, &SP_5::onUnitDestroyed);
    define("WrongWay_onTriggerEnter", &SP_5::WrongWay_onTriggerEnter);
    define("MoveLeftConfirmed_onTriggerEnter", &SP_5::MoveLeftConfirmed_onTriggerEnter);
    define("Move_Right_Confirmed_onTriggerEnter", &SP_5::Move_Right_Confirmed_onTriggerEnter);
    define("Flank_Left_Confirmed_onTriggerEnter", &SP_5::Flank_Left_Confirmed_onTriggerEnter);
    define("Flank_Right_Confirmed_onTriggerEnter", &SP_5::Flank_Right_Confirmed_onTriggerEnter);
    define("TooLate", &SP_5::TooLate);
    define("MyonUnitDestroyed1", &SP_5::MyonUnitDestroyed1);
    define("MyonUnitDestroyed2", &SP_5::MyonUnitDestroyed2);
  }

 private:
  void onCameraAnimationFinish(std::string camera) {
    if (camera == "CAMERA_INTRO*") {
      ShowDialogDismiss(kGuardPortrait, "TXT_SP5_9");
      phase = 1;
    } else if (camera == "BATTLE_START") {
      ShowDialogDismiss(kGuardPortrait, "TXT_SP5_2");
      phase = 2;
    }
  }
  void onLevelStart() {
    SetTriggerCallbacks("WRONG_WAY", &SP_5::WrongWay_onTriggerEnter);
    SetTriggerCallbacks("MoveLeftConfirmed", &SP_5::MoveLeftConfirmed_onTriggerEnter);
    SetTriggerCallbacks("Flank_Left_Confirmed", &SP_5::Flank_Left_Confirmed_onTriggerEnter);
    SetTriggerCallbacks("Move_Right_Confirmed", &SP_5::Move_Right_Confirmed_onTriggerEnter);
    SetTriggerCallbacks("Flank_Right_Confirmed", &SP_5::Flank_Right_Confirmed_onTriggerEnter);
    SetBattleTimeoutTime(180, 0);
    // This leaves 10 s between the late enemies and the 180 s limit.
    AddTimer(170, &SP_5::TooLate);
  }
  void WrongWay_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    // Jumping to 4 passes over the move and flank steps: their areas need 2 or 3 and stay quiet,
    // archer deaths can begin to count, and TooLate() finds a step above 2 and does not bring the
    // same group again.
    phase = 4;
    SpawnUnits("More_Enemy_Troops");
    ShowDialog(kGuardPortrait, "TXT_SP5_3");
    DisableTrigger("WRONG_WAY");
  }
  void disarmMoves() {
    DisableTrigger("MoveLeftConfirmed");
    DisableTrigger("Move_Right_Confirmed");
  }
  void disarmFlanks() {
    DisableTrigger("Flank_Left_Confirmed");
    DisableTrigger("Flank_Right_Confirmed");
  }
  void MoveLeftConfirmed_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker() || phase != 2) return;
    ShowDialog(kGuardPortrait, "TXT_SP5_4");
    phase = 3;
    disarmMoves();
  }
  void Move_Right_Confirmed_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker() || phase != 2) return;
    phase = 3;
    disarmMoves();
    ShowDialog(kGuardPortrait, "TXT_SP5_4");
  }
  void flank(UnitHandle unit, const char* key) {
    // Step 3 means that a move area came first; a flank area entered before that is ignored and
    // stays armed for a later entry.
    if (!unit.attacker() || phase != 3) return;
    phase = 4;
    disarmFlanks();
    ShowDialog(kGuardPortrait, key);
  }
  void Flank_Left_Confirmed_onTriggerEnter(UnitHandle unit) { flank(unit, "TXT_SP5_5"); }
  void Flank_Right_Confirmed_onTriggerEnter(UnitHandle unit) { flank(unit, "TXT_SP5_6"); }
  void TooLate() {
    // A step of 2 or below at 170 s means no move area has been taken; a player who has reached 3
    // is spared the extra group.
    if (phase > 2) return;
    SpawnUnits("More_Enemy_Troops");
    ShowDialog(kGuardPortrait, "TXT_SP5_3");
  }
  void onUnitDestroyed(UnitHandle unit) {
    // A spawn id can equal only one of the two group names, so a single death gets past the check
    // in archerDown() at most once.
    MyonUnitDestroyed1(unit);
    MyonUnitDestroyed2(unit);
  }
  void MyonUnitDestroyed1(UnitHandle unit) { archerDown(unit, "CAMPARCHERLVL1_RIGHT[START]"); }
  void MyonUnitDestroyed2(UnitHandle unit) { archerDown(unit, "CAMPARCHERLVL1_LEFT[START]"); }
  // One death takes one step: the first counted archer opens the victory, the second wins.
  void archerDown(UnitHandle unit, const char* group) {
    if (unit.spawnId() != group) return;
    // The group is not remembered, so two deaths from one group count as well as one from each.
    // The else matters: with two separate ifs the first death would set 5 and 1 and at once match
    // the second test too. Archers that fall before step 4 are not counted.
    if (phase == 4 && destroyed == 0) {
      ShowDialog(kGuardPortrait, "TXT_SP5_7");
      SetWinnable(true);
      phase = 5;
      destroyed = 1;
    } else if (phase == 5 && destroyed == 1) {
      ShowDialog(kGuardPortrait, "TXT_SP5_8");
      phase = 6;
      destroyed = 2;
      AddTimer(3.0, Win);
    }
  }

  int phase = 0, destroyed = 0;
};

}  // namespace

std::vector<LevelEntry> sp5Levels() { return {level<SP_5>("SP_5")}; }

}  // namespace bs::levels::single_player
