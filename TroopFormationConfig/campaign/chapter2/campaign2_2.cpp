// Chapter 2's stand-ground lesson: the player's titan is parked as an idle ally, a guide arrow points
// at the Stand guard button, and every stand-ground order sends the enemy waves charging. Warning
// lines come as defenders cross three areas in turn; three own losses lose the battle.
#include "TroopFormationConfig/campaign/chapter2_battle.hpp"
#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels::ch2 {
namespace {

using campaign::kKobar;

// Teaches one order through three strands that run side by side. The intro is a chain in which the
// end of each line, recognized by its key, starts the next step. The lesson counts selections in
// `shown` and stops pointing at the button once the order is given or a unit enters the
// "standground" area; the order also times the enemy charges. In battle the warning areas are
// hooked one after another, and the fourth kill leads to the win.
class Campaign2_2 final : public campaign::Chapter2Battle {
 public:
  Campaign2_2()
      : Chapter2Battle(
            {.startGroups = {"start", "wave1l", "wave1r", "wave2l", "wave2r"},
             .previewGroups = {"start", "wave1l", "wave1r", "wave2l", "wave2r", "wave3l", "wave3r"},
             .titanSpot = "titan",
             .parkTitan = true,
             .lossAt = 3}) {
    define(handler::onUnitSelected, &Campaign2_2::onUnitSelected);
    define(handler::onUnitOrderGiven, &Campaign2_2::onUnitOrderGiven);
    define("standground_onTriggerEnter", &Campaign2_2::standground_onTriggerEnter);
    define("prepare_onTriggerEnter", &Campaign2_2::prepare_onTriggerEnter);
    define("prepare1_onTriggerEnter", &Campaign2_2::prepare1_onTriggerEnter);
    define("prepare2_onTriggerEnter", &Campaign2_2::prepare2_onTriggerEnter);
    define("trigger_onTriggerEnter", &Campaign2_2::trigger_onTriggerEnter);
  }

 private:
  void afterStartingGroups() override {
    // Hooked during deploy, unlike "prepare" and "trigger", which wait for the battle, so units
    // moved into the area before the fight count too.
    SetTriggerCallbacks("standground", &Campaign2_2::standground_onTriggerEnter);
  }

  // ---- intro: three lines chained by their ends; the last unlocks Fight ----
  void introCameraEnded() override {
    DisableUserTitan();
    AddTimer(1, &Campaign2_2::opening);
  }
  void opening() {
    ShowDialogEternal(kKobar, "TXT_CAMPAIGN2_2_1");
    // Taking the line down is what moves the intro on: its end is reported to onTalkingHeadFinish
    // with its key, which opens the next step.
    AddTimer(8, HideDialog);
    FrameCamera("titancamera");
    AddTimer(8, ReturnCamera);
    EnableCameraControl(false);
  }
  void onTalkingHeadFinish(std::string key) override {
    print("onTalkingHeadFinish", key);
    if (key == "TXT_CAMPAIGN2_2_1") framecamera();
    if (key == "TXT_CAMPAIGN2_2_2") introtalk();
    if (key == "TXT_CAMPAIGN2_2_3") introend();
  }
  void framecamera() {
    ShowDialogEternal(kKobar, "TXT_CAMPAIGN2_2_2");
    AddTimer(6, HideDialog);
    FrameCamera("camera");
    // Outlasts the line, which is hidden at 6 s. When that timer ends the line, this return falls
    // about 2 s into the third one, and introtalk sets no return of its own.
    AddTimer(8, ReturnCamera);
    EnableCameraControl(false);
  }
  void introtalk() {
    ShowDialogEternal(kKobar, "TXT_CAMPAIGN2_2_3");
    AddTimer(6, HideDialog);
    playTapUnitMovie();
    FrameCamera("camera1");
  }
  void playTapUnitMovie() {
    if (!shouldPlayTapUnitMovie) return;
    // Cleared before the units are counted, so a call that finds too few pikemen uses up the only
    // showing as well.
    shouldPlayTapUnitMovie = false;
    UnitList pikemen = GetUnits("*", "Pikemen", 0);
    // The size test protects index 2: with two pikemen or fewer no movie is played.
    if (pikemen.size() >= 3) PlayTutorialMovieOnUnit("Media/UI/Tutorial_UnitCommands.swf", pikemen[2]);
  }
  void introend() { SetFightButtonEnabled(true); }

  // ---- the stand-ground lesson, in both phases ----
  void onUnitSelected(UnitHandle unit) {
    CloseTutorialMovie();
    if (!unit.attacker()) return;
    ++shown;
    SetStandGuardButtonEnabled(true);
    // The first three selections of own units show the arrow and the fourth hides it. Adding 4
    // elsewhere jumps past this limit at once, even from 0.
    if (shown <= 3)
      ShowUIGuideArrow("StandGuardBtn");
    else
      HideUIGuideArrow("StandGuardBtn");
  }
  void onUnitOrderGiven(UnitHandle unit, std::string orderType) {
    if (!unit.attacker() || orderType != "STAND_GROUND") return;
    HideUIGuideArrow("StandGuardBtn");
    // All three delays count from the order, not from one another: the charges come at 0.5 s, 20 s
    // and 35 s. Each further order sets another three timers.
    AddTimer(0.5, &Campaign2_2::charge1);
    AddTimer(20, &Campaign2_2::charge2);
    AddTimer(35, &Campaign2_2::charge3);
    shown += 4;
  }
  void standground_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    ++triggered;
    // Counts entries, not different units, so one that leaves and comes back counts twice. The
    // first four entries put the unit on guard, and the fourth closes the area.
    if (triggered <= 4) SetUnitStandGuard(unit, true);
    if (triggered == 1) shown += 4;
    if (triggered == 4) DisableTrigger("standground");
  }
  void charge1() {
    GiveNamedUnitMoveOrder("wave1l", "chargel");
    GiveNamedUnitMoveOrder("wave1r", "charger");
  }
  void charge2() { GiveNamedUnitMoveOrder("wave2l", "charge"); }
  void charge3() { GiveNamedUnitMoveOrder("wave2r", "charge"); }

  // ---- battle ----
  void onLevelStart() override {
    CloseTutorialMovie();
    skeletonBattleStart();
    SetTriggerCallbacks("prepare", &Campaign2_2::prepare_onTriggerEnter);
    SetTriggerCallbacks("trigger", &Campaign2_2::trigger_onTriggerEnter);
  }
  void prepare_onTriggerEnter(UnitHandle unit) {
    if (!unit.defender()) return;
    ShowDialog(kKobar, "TXT_CAMPAIGN2_2_5");
    // The next area is hooked only 5 s later, which keeps the second warning from following at
    // once on the first.
    AddTimer(5, &Campaign2_2::prep1);
    DisableTrigger("prepare");
  }
  void prep1() { SetTriggerCallbacks("prepare1", &Campaign2_2::prepare1_onTriggerEnter); }
  void prepare1_onTriggerEnter(UnitHandle unit) {
    if (!unit.defender()) return;
    ShowDialog(kKobar, "TXT_CAMPAIGN2_2_6");
    AddTimer(5, &Campaign2_2::prep2);
    DisableTrigger("prepare1");
  }
  void prep2() { SetTriggerCallbacks("prepare2", &Campaign2_2::prepare2_onTriggerEnter); }
  void prepare2_onTriggerEnter(UnitHandle unit) {
    if (!unit.defender()) return;
    ShowDialog(kKobar, "TXT_CAMPAIGN2_2_7");
    DisableTrigger("prepare2");
  }
  void trigger_onTriggerEnter(UnitHandle unit) {
    // Answers the player's own units, apart from the chain of warnings that the defenders set off.
    if (!unit.attacker()) return;
    ShowDialog(kKobar, "TXT_CAMPAIGN2_2_4");
    DisableTrigger("trigger");
  }

  void onKill(int n) override {
    // An exact match, so a fifth kill does not start the win timer again.
    if (n == 4) {
      AddTimer(8, &Campaign2_2::win);
      ShowDialogEternal(kKobar, "TXT_CAMPAIGN2_2_8");
    }
  }

  // Not a plain count of selections: any value above 3 means that the arrow is no longer shown.
  int shown = 0;
  int triggered = 0;
  bool shouldPlayTapUnitMovie = true;
};

}  // namespace

std::vector<LevelEntry> campaign2_2Levels() { return {level<Campaign2_2>("campaign2_2")}; }

}  // namespace bs::levels::ch2
