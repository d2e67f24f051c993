// Phased flanking: the talking heads follow the player through three areas, reinforcements come at
// 155 s, and the fall of any enemy pikeman wins 3 s later.
#include "TroopFormationConfig/single_player/single_player.hpp"

namespace bs::levels::single_player {
namespace {

// phase carries the mission from step to step: 1 after the intro camera, 2 at level start, 3 and 4
// in the first two areas, 5 when the reinforcements come. An area answers only at its own step, so
// entering them out of order does nothing. The wins differ: a pikeman's death counts at whatever
// step, while onDefenderDestroyed() needs step 5.
class SP_4 final : public Level {
 public:
  SP_4() {
    define(handler::onDeployStart, &SP_4::onDeployStart);
    define(handler::onCameraAnimationFinish, &SP_4::onCameraAnimationFinish);
    define(handler::onLevelStart, &SP_4::onLevelStart);
    define(handler::onUnitDestroyed, &SP_4::onUnitDestroyed);
    define(handler::onDefenderDestroyed, &SP_4::onDefenderDestroyed);
    define("First_Trigger_onTriggerEnter", &SP_4::First_Trigger_onTriggerEnter);
    define("More_Skeletons_onTriggerEnter", &SP_4::More_Skeletons_onTriggerEnter);
    define("Spell_Pickup_onTriggerEnter", &SP_4::Spell_Pickup_onTriggerEnter);
    define("TooLate", &SP_4::TooLate);
    define("YouWon", &SP_4::YouWon);
  }

 private:
  void onDeployStart() {
    SetTriggerCallbacks("First_Trigger", &SP_4::First_Trigger_onTriggerEnter);
    SetTriggerCallbacks("More_Skeletons", &SP_4::More_Skeletons_onTriggerEnter);
    SetTriggerCallbacks("Spell_Pickup", &SP_4::Spell_Pickup_onTriggerEnter);
  }
  // Only the intro camera briefs: the battle's opening camera must not set the mission back to step 1.
  void onCameraAnimationFinish(std::string camera) {
    if (camera != "CAMERA_INTRO*") return;
    ShowDialogDismiss(kGuardPortrait, "TXT_SP4_1B");
    phase = 1;
  }
  void onLevelStart() {
    SetVictoryBarEnabled(false);
    SetWinnable(false);
    SetDisplayTimer(160, 0);
    AddTimer(155, &SP_4::TooLate);
    // If the intro camera has not set step 1, the opening skeletons and their line are skipped,
    // and the areas, which need step 2, 3 or 4, stay silent too.
    if (phase != 1) return;
    SpawnUnits("Skeleton1");
    SpawnUnits("Skeleton2");
    ShowDialog(kGuardPortrait, "TXT_SP4_2");
    phase = 2;
  }
  void First_Trigger_onTriggerEnter(UnitHandle unit) {
    // The area stays enabled; moving on to 3 is what keeps later entries quiet.
    if (!unit.attacker() || phase != 2) return;
    ShowDialog(kGuardPortrait, "TXT_SP4_3");
    phase = 3;
  }
  void More_Skeletons_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker() || phase != 3) return;
    ShowDialog(kGuardPortrait, "TXT_SP4_4");
    phase = 4;
    DisableTrigger("More_Skeletons");
    SetWinnable(true);
  }
  void Spell_Pickup_onTriggerEnter(UnitHandle) {
    // phase stays at 4 here, so encouragement is what guards against a second showing.
    if (phase != 4 || encouragement != 0) return;
    ShowDialog(kGuardPortrait, "TXT_SP4_5");
    encouragement = 1;
    DisableTrigger("Spell_Pickup");
  }
  void TooLate() {
    SpawnUnits("ReinforcementSkeletons3");
    ShowDialog(kGuardPortrait, "TXT_SP4_6");
    // Set whatever the step was, so areas that have not answered yet fall silent from here on, 5 s
    // before the displayed 160 s run out.
    phase = 5;
  }
  void onUnitDestroyed(UnitHandle unit) {
    // find() matches the name anywhere in the id, with exact case; npos means it does not occur.
    if (unit.id().find("CampPikemen") == std::string::npos) return;
    ShowDialog(kGuardPortrait, "TXT_SP4_7");
    AddTimer(3, &SP_4::YouWon);
  }
  void YouWon() { Win(); }
  void onDefenderDestroyed() {
    if (phase == 5) Win();
  }

  int phase = 0, encouragement = 0;
};

}  // namespace

std::vector<LevelEntry> sp4Levels() { return {level<SP_4>("SP_4")}; }

}  // namespace bs::levels::single_player
