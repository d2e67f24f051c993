// The stand-ground battle of chapter 2 with the titan playing and no lesson: the first wave charges as
// the battle starts; the second wave's groups charge at the first and second enemy deaths, first held
// without awareness if a player unit has entered "standground". Four own losses lose the battle.
#include "TroopFormationConfig/campaign/chapter2_battle.hpp"
#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels::ch2 {
namespace {

using campaign::kKobar;

class Campaign2_2a final : public campaign::Chapter2Battle {
 public:
  Campaign2_2a()
      : Chapter2Battle(
            {.startGroups = {"start", "wave1l", "wave1r", "wave2l", "wave2r"},
             .previewGroups = {"start", "wave1l", "wave1r", "wave2l", "wave2r", "wave3l", "wave3r"},
             .titanSpot = "titan",
             .lossAt = 4}) {
    define("standground_onTriggerEnter", &Campaign2_2a::standground_onTriggerEnter);
    define("trigger_onTriggerEnter", &Campaign2_2a::trigger_onTriggerEnter);
  }

 private:
  void afterStartingGroups() override {
    SetTriggerCallbacks("standground", &Campaign2_2a::standground_onTriggerEnter);
  }
  void standground_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    aware = 1;
    DisableTrigger("standground");
  }

  void introCameraEnded() override { AddTimer(1, &Campaign2_2a::framecamera); }
  void framecamera() {
    ShowDialogEternal(kKobar, "TXT_CAMPAIGN2_2_2");
    AddTimer(7, HideDialog);
    FrameCamera("camera");
    AddTimer(6.8, ReturnCamera);
    EnableCameraControl(false);
  }
  void onTalkingHeadFinish(std::string key) override {
    if (key == "TXT_CAMPAIGN2_2_2") SetFightButtonEnabled(true);
  }

  void onLevelStart() override {
    CloseTutorialMovie();
    skeletonBattleStart();
    SetTriggerCallbacks("trigger", &Campaign2_2a::trigger_onTriggerEnter);
    militiacharge();
  }
  void militiacharge() { AddTimer(0.1, &Campaign2_2a::charge1); }
  void charge1() {
    GiveNamedUnitMoveOrder("wave1l", "chargel");
    GiveNamedUnitMoveOrder("wave1r", "charger");
  }
  void charge3() { GiveNamedUnitMoveOrder("wave2r", "charge"); }
  void trigger_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    ShowDialog(kKobar, "TXT_CAMPAIGN2_2_4");
    DisableTrigger("trigger");
  }

  void onKill(int n) override {
    if (n == 1) awarenesscheck();
    if (n == 2) awarenesscheck1();
    if (n == 4) {
      AddTimer(8, &Campaign2_2a::win);
      ShowDialogEternal(kKobar, "TXT_CAMPAIGN2_2_8");
    }
  }
  // Held without awareness when the player is already at the zone, charging otherwise; charged anyway.
  void awarenesscheck() {
    if (aware == 0)
      GiveNamedUnitMoveOrder("wave2l", "charge");
    else
      standstill("wave2l");
    GiveNamedUnitMoveOrder("wave2l", "charge");
  }
  void awarenesscheck1() {
    if (aware == 0)
      AddTimer(3, &Campaign2_2a::charge3);
    else
      standstill("wave2r");
    GiveNamedUnitMoveOrder("wave2r", "charge");
  }

  int aware = 0;
};

}  // namespace

std::vector<LevelEntry> campaign2_2_aLevels() { return {level<Campaign2_2a>("campaign2_2_a")}; }

}  // namespace bs::levels::ch2
