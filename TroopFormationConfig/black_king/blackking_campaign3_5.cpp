// Stop the enemy reaching "fail": groups arrive at the second, fourth and sixth enemy deaths, the
// titan 5.5 s after the sixth; the ninth death wins the battle 8 s later, and the first defender in
// "fail" loses it 5 s later.
#include "TroopFormationConfig/black_king/black_king.hpp"

namespace bs::levels::black_king {
namespace {

// Progress hangs on one number, the count of dead defenders. The groups it releases add to the
// same count when they die, so the thresholds depend on how many units each group holds.
class Campaign3_5 final : public Level {
 public:
  Campaign3_5() {
    define(handler::QueueAssets, &Campaign3_5::QueueAssets);
    define(handler::onDeployStart, &Campaign3_5::onDeployStart);
    define(handler::onCameraAnimationFinish, &Campaign3_5::onCameraAnimationFinish);
    define(handler::onLevelStart, &Campaign3_5::onLevelStart);
    define(handler::onUnitDestroyed, &Campaign3_5::onUnitDestroyed);
    define(handler::createStartingTroops, &Campaign3_5::createStartingTroops);
    define("framecamera", &Campaign3_5::framecamera);
    define("framecamera1", &Campaign3_5::framecamera1);
    define("buttonunlock", &Campaign3_5::buttonunlock);
    define("dialogtitan", &Campaign3_5::dialogtitan);
    define("spawntitan", &Campaign3_5::spawntitan);
    define("fail_onTriggerEnter", &Campaign3_5::fail_onTriggerEnter);
    define("defeat", &Campaign3_5::defeat);
  }

 private:
  void QueueAssets() { QueueVFX(kGlow); }
  void onDeployStart() {
    // Must precede the spawn below, which reads the tiers set in this call.
    createStartingTroops(false);
    SpawnUnits("start", t_.Army1);
    PlayVFX(kGlow, "portalglow");
    PlayVFX(kGlow, "portalglow1");
    // The buttons stay off through both intro shots and come back in buttonunlock, 0.1 + 7.5 + 7.5
    // = 15.1 s after the intro animation ends.
    idioms::setHud(*this, kFourButtons, false);
  }
  void onCameraAnimationFinish(std::string cameraName) {
    if (cameraName == "CAMERA_INTRO*") AddTimer(0.1, &Campaign3_5::framecamera);
  }
  void framecamera() {
    framedLine(*this, kGuardPortrait, "TXT_BLACKKING_CAMPAIGN3_5_1", "camera", 7);
    // The shot is given 7 s; the extra half second keeps the next one from starting on top of its
    // end.
    AddTimer(7.5, &Campaign3_5::framecamera1);
  }
  void framecamera1() {
    framedLine(*this, kGuardPortrait, "TXT_BLACKKING_CAMPAIGN3_5_2", "camera1", 7);
    AddTimer(7.5, &Campaign3_5::buttonunlock);
  }
  void buttonunlock() { idioms::setHud(*this, kFourButtons, true); }
  void onLevelStart() {
    // Not switched back on anywhere in this class, so clearing the field between two groups does
    // not end the battle; the win comes from the timer set at the ninth death.
    SetWinnable(false);
    SetTriggerCallbacks("fail", &Campaign3_5::fail_onTriggerEnter, nil);
    DisableAiSpells();
  }
  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    ++destroyed;
    // The count rises by one per call, so each case is met once and in ascending order. Odd steps
    // such as the third death fall through to default and do nothing.
    switch (destroyed) {
      case 2:
        SpawnUnits("spawn", t_.Army1);
        ShowDialog(kGuardPortrait, "TXT_BLACKKING_CAMPAIGN3_5_3");
        break;
      case 4:
        ShowDialog(kGuardPortrait, "TXT_BLACKKING_CAMPAIGN3_5_4");
        SpawnUnits("spawn2", t_.Army1);
        break;
      case 6:
        ShowDialog(kGuardPortrait, "TXT_BLACKKING_CAMPAIGN3_5_5");
        SpawnUnits("spawn3", t_.Army1);
        AddTimer(5, &Campaign3_5::dialogtitan);
        // Half a second behind the spoken line, so the announcement is up before the titan
        // appears.
        AddTimer(5.5, &Campaign3_5::spawntitan);
        break;
      case 9:
        ShowDialogEternal(kGuardPortrait, "TXT_BLACKKING_CAMPAIGN3_5_WIN");
        // The line has no end of its own, so it is taken down here, half a second before the win.
        AddTimer(7.5, HideDialog);
        AddTimer(8, Win);
        break;
      default:
        break;
    }
  }
  void dialogtitan() { ShowDialog(kGuardPortrait, "TXT_BLACKKING_CAMPAIGN3_5_6"); }
  void spawntitan() { SpawnUnits("titan", t_.Army2); }
  void fail_onTriggerEnter(UnitHandle unit) {
    // An attacker walking in returns at once and leaves the trigger armed for the first defender.
    if (!unit.defender()) return;
    SpawnUnits("spawn1", t_.Army1);
    ShowDialog(kGuardPortrait, "TXT_BLACKKING_CAMPAIGN3_5_LOSE");
    // The effect and place names must match those played in onDeployStart for the portals to go
    // dark.
    StopVFX(kGlow, "portalglow");
    StopVFX(kGlow, "portalglow1");
    // Keeps the defenders that follow from spawning "spawn1" again and queueing further defeats.
    DisableTrigger("fail");
    AddTimer(5, &Campaign3_5::defeat);
  }
  void defeat() { Lose(); }
  void createStartingTroops(Value forPlinthInspector) {
    Rank = GetPlayerCastleLevel();
    t_ = castleTiers(Rank, {.floor = 14});
    RespawnUnits("start", t_.Army1);
    if (!forPlinthInspector.truthy()) return;
    SpawnUnits("start", t_.Army1);
    for (const char* g : {"spawn", "spawn1", "spawn2", "spawn3"}) SpawnUnits(g, t_.Army1);
    SpawnUnits("titan", t_.Army2);
  }

  double Rank = 0;
  Tiers t_;
  int destroyed = 0;
};

}  // namespace

std::vector<LevelEntry> blackking_campaign3_5Levels() {
  return {level<Campaign3_5>("blackking_campaign3_5")};
}

}  // namespace bs::levels::black_king
