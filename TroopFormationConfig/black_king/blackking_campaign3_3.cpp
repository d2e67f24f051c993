// Escape: the player wins 8 s after the first check that finds more attackers than defenders in
// "escape"; two ambush areas, of which only the first entered fires; reinforcements and the titan at
// 41 s unless the check at 40 s found the attackers ahead; the failure line at 180 s, defeat at 185 s.
#include "TroopFormationConfig/black_king/black_king.hpp"

namespace bs::levels::black_king {
namespace {

// Three flags carry the state between timers: escape holds the latest verdict on who leads in the
// zone, victory makes the win one-shot, and skeleton marks the ambush as spent.
class Campaign3_3 final : public Level {
 public:
  Campaign3_3() {
    define(handler::QueueAssets, &Campaign3_3::QueueAssets);
    define(handler::onDeployStart, &Campaign3_3::onDeployStart);
    define(handler::onCameraAnimationFinish, &Campaign3_3::onCameraAnimationFinish);
    define(handler::onLevelStart, &Campaign3_3::onLevelStart);
    define(handler::createStartingTroops, &Campaign3_3::createStartingTroops);
    define("framecamera", &Campaign3_3::framecamera);
    define("framecamera1", &Campaign3_3::framecamera1);
    define("buttonunlock", &Campaign3_3::buttonunlock);
    define("triggercheck", &Campaign3_3::triggercheck);
    define("Success", &Campaign3_3::Success);
    define("Victory", &Campaign3_3::Victory);
    define("trigger1_onTriggerEnter", &Campaign3_3::trigger1_onTriggerEnter);
    define("trigger2_onTriggerEnter", &Campaign3_3::trigger2_onTriggerEnter);
    define("Spawn3Wave", &Campaign3_3::Spawn3Wave);
    define("Reinforce", &Campaign3_3::Reinforce);
    define("NextWave", &Campaign3_3::NextWave);
    define("Fail", &Campaign3_3::Fail);
  }

 private:
  void QueueAssets() { QueueVFX(kWarningEffect); }
  void onDeployStart() {
    // Comes first because it fills the tiers that the later spawns read.
    createStartingTroops(false);
    idioms::setHud(*this, kFourButtons, false);
  }
  void onCameraAnimationFinish(std::string cameraName) {
    // The asterisk is compared as an ordinary character; == on a string does no pattern matching.
    if (cameraName == "CAMERA_INTRO*") AddTimer(0.1, &Campaign3_3::framecamera);
  }
  void framecamera() {
    ShowDialogEternal(kGuardPortrait, "TXT_BLACKKING_CAMPAIGN3_3_INTRO1");
    AddTimer(8, HideDialog);
    AddTargetCircle("circle");
    FrameCamera("camera");
    EnableCameraControl(false);
    AddTimer(8, ReturnCamera);
    // Half a second after ReturnCamera, so the first shot is handed back before the second begins.
    // The buttons come back 0.1 + 8.5 + 7.5 = 16.1 s after the intro animation ends.
    AddTimer(8.5, &Campaign3_3::framecamera1);
  }
  void framecamera1() {
    framedLine(*this, kGuardPortrait, "TXT_BLACKKING_CAMPAIGN3_3_INTRO2", "camera1", 7);
    AddTimer(7.5, &Campaign3_3::buttonunlock);
  }
  void buttonunlock() { idioms::setHud(*this, kFourButtons, true); }
  void onLevelStart() {
    SetWinnable(false);
    SetTriggerCallbacks("trigger1", &Campaign3_3::trigger1_onTriggerEnter, nil);
    SetTriggerCallbacks("trigger2", &Campaign3_3::trigger2_onTriggerEnter, nil);
    AddTimer(180, &Campaign3_3::Fail);
    AddTimer(40, &Campaign3_3::Reinforce);
    SetBattleTimeoutTime(180);
    triggercheck();
  }
  // Called directly at battle start, then re-arms itself every second. A tie changes nothing: 3
  // attackers to 2 defenders sets escape, 3 to 3 keeps it, 2 to 3 clears it. An empty zone at the
  // start therefore leaves it false.
  void triggercheck() {
    const int defenders = CountDefendersInTrigger("escape");
    const int attackers = CountAttackersInTrigger("escape");
    if (defenders > attackers) escape = false;
    if (attackers > defenders) escape = true;
    AddTimer(1, &Campaign3_3::triggercheck);
    Success();
  }
  void Success() {
    // victory stays true once set, so later checks neither repeat the line nor queue a second win,
    // and losing the lead during the 8 s does not cancel the timer.
    if (!escape || victory) return;
    victory = true;
    AddTimer(8, &Campaign3_3::Victory);
    ShowDialog(kSoldier, "TXT_BLACKKING_CAMPAIGN3_3_WIN");
    FrameCamera("camera");
    EnableCameraControl(false);
  }
  void Victory() { Win(); }
  void trigger1_onTriggerEnter(UnitHandle unit) {
    // Defenders are turned away before anything is disabled, so their passing leaves both areas
    // armed.
    if (!unit.attacker()) return;
    SpawnUnits("spawn1", t_.Army1);
    skeleton = true;
    ShowDialog(kSoldier, "TXT_BLACKKING_CAMPAIGN3_3_1");
    DisableTrigger("trigger1");
    DisableTrigger("trigger2");
  }
  void trigger2_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker() || skeleton) return;
    skeleton = true;
    // This side brings "spawn1" at Army2 instead of the Army1 used by the first area, and "spawn3"
    // follows a second later.
    SpawnUnits("spawn1", t_.Army2);
    AddTimer(1, &Campaign3_3::Spawn3Wave);
    idioms::warn(*this, {"fx4", "fx5"});
    DisableTrigger("trigger1");
    DisableTrigger("trigger2");
  }
  void Spawn3Wave() { SpawnUnits("spawn3", t_.Army2); }
  void Reinforce() {
    // Returning here leaves NextWave unqueued, which skips its units and its SetWinnable(true)
    // alike; the battle then rests on the win timer that Success has already started.
    if (escape) return;
    ShowDialog(kGuardPortrait, "TXT_BLACKKING_CAMPAIGN3_3_2");
    idioms::warn(*this, {"fx1", "fx2", "fx3", "fx6"});
    AddTimer(1, &Campaign3_3::NextWave);
  }
  void NextWave() {
    SpawnUnits("spawn2", t_.Army2);
    SpawnUnits("titan", t_.Army2);
    // Switched on after both groups are requested, so a field already cleared by 41 s does not
    // count as a victory ahead of them.
    SetWinnable(true);
  }
  void Fail() {
    ShowDialog(kGuardPortrait, "TXT_BLACKKING_CAMPAIGN3_3_LOSE");
    AddTimer(5, Lose);
  }
  void createStartingTroops(Value forPlinthInspector) {
    Rank = GetPlayerCastleLevel();
    t_ = castleTiers(Rank, {.floor = 13});
    SpawnUnits("start", t_.Army1);
    SpawnUnits("start1", t_.Army1);
    // A true argument adds the later groups at once. onDeployStart passes false, which leaves them
    // to the triggers and timers.
    if (!forPlinthInspector.truthy()) return;
    for (const char* g : {"spawn3", "titan", "spawn1", "spawn2"}) SpawnUnits(g, t_.Army2);
  }

  double Rank = 0;
  Tiers t_;
  bool escape = false;
  bool skeleton = false;
  bool victory = false;
};

}  // namespace

std::vector<LevelEntry> blackking_campaign3_3Levels() {
  return {level<Campaign3_3>("blackking_campaign3_3")};
}

}  // namespace bs::levels::black_king
