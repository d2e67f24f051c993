// A framed line points at the circle; `SkeletonsDead` counts the deaths of "spawn1" on every side, and
// the fourth brings the mossmane, moves the circle and calls the titan. The first player unit in
// "titanspawn" calls the titan too; whichever comes first brings it, and `titanAlive` keeps it to one.
#include "TroopFormationConfig/faction_campaigns/faction_campaign.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels {
namespace {
using enum LevelGlobal;
using idioms::Hud;

// Opens with a guided camera shot, then lets two separate events race to call the titan. The row
// locks part of the HUD in deploy, and a timer chain begun by the end of the intro camera unlocks
// the same list. Kills and the "titanspawn" area both lead to askHim, whose flag lets the first
// caller through; the warning, the titan and the chance to win then follow in that order.
const FactionCampaignLevel kRow = {
    .army = 8,
    .titan = 14,
    .spellLevel = 7,
    .starting = {{"start", Army1}, {"spawn1", Army}},
    .deploy = kHostRuleDeploy,  // suspended at the end of deploy, after the HUD lock
    .deploySteps = {hud(false), suspend()},
    .hudLock = {Hud::AutoOrders, Hud::Fight, Hud::MultipleSelection},
    .preview = {{"titan1", Titan}},
    .effects = {idioms::kWarningEffect, "ElderStone_EnergyPropStones"},
};

class CampaignMossmane1_9 final : public FactionCampaign {
 public:
  CampaignMossmane1_9() : FactionCampaign(kRow) {
    define(handler::onDeployStart, &CampaignMossmane1_9::onDeployStart);
    define(handler::onCameraAnimationFinish, &CampaignMossmane1_9::onCameraAnimationFinish);
    define(handler::onUnitDestroyed, &CampaignMossmane1_9::onUnitDestroyed);
    define("askHim", &CampaignMossmane1_9::askHim);
    define("titanarrival", &CampaignMossmane1_9::titanarrival);
    define("spawntitan", &CampaignMossmane1_9::spawntitan);
    define("newcircle", &CampaignMossmane1_9::newcircle);
    define("arrowcirclegone", &CampaignMossmane1_9::arrowcirclegone);
    define("framecamera", &CampaignMossmane1_9::framecamera);
    define("buttonunlock", &CampaignMossmane1_9::buttonunlock);
    define("titanspawn_onTriggerEnter", &CampaignMossmane1_9::titanspawn_onTriggerEnter);
  }

 private:
  void onDeployStart() {
    FactionCampaign::onDeployStart();
    SetTriggerCallbacks("titanspawn", &CampaignMossmane1_9::titanspawn_onTriggerEnter);
  }

  void onCameraAnimationFinish(std::string cameraName) {
    // Compared with ==, so the asterisk is an ordinary character of the name here and not a
    // wildcard.
    if (cameraName == "CAMERA_INTRO*") AddTimer(0.1, &CampaignMossmane1_9::framecamera);
  }
  void framecamera() {
    FrameCamera("circle");
    ShowDialogEternal(idioms::kGuardPortrait, "TXT_CAMPAIGN_MOSSMANE_1_9_1");
    AddTargetCircleWithArrow("circle");
    EnableCameraControl(false);
    AddTimer(7, ReturnCamera);
    // Both timers count from the framing, so control comes back at 7 s and the HUD follows 1 s
    // later.
    AddTimer(8, &CampaignMossmane1_9::buttonunlock);
  }
  void buttonunlock() {
    HideDialog();
    // Reads the row's own list, so a button added to hudLock is also released here.
    idioms::setHud(*this, kRow.hudLock, true);
    ClearTargetCircles();
    // Puts the circle back without its arrow once the line is over.
    AddTargetCircle("circle");
  }

  void titanspawn_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    DisableTrigger("titanspawn");
    askHim();
  }

  void onUnitDestroyed(UnitHandle unit) {
    // The && keeps other groups from being counted, and == 4 matches once: a fifth "spawn1" death
    // raises the count to 5 and passes by.
    if (unit.spawnId() == "spawn1" && ++SkeletonsDead == 4) {
      SpawnUnits("mossmane", Army1);
      ClearTargetCircles();
      newcircle();
      askHim();
    }
    // Stands outside the if, so the base still hears of deaths that do not count here.
    FactionCampaign::onUnitDestroyed(unit);
  }
  void newcircle() {
    AddTargetCircleWithArrow("circle2");
    AddTimer(15, &CampaignMossmane1_9::arrowcirclegone);
  }
  void arrowcirclegone() {
    ClearTargetCircles();
    AddTargetCircle("circle2");
  }

  void askHim() {
    if (titanAlive) return;
    // Set before the warning, not when the titan appears, so a second call during the 1 s wait is
    // turned away. It is not cleared when the titan dies.
    titanAlive = true;
    titanarrival();
  }
  void titanarrival() {
    PlayVFX(idioms::kWarningEffect, "spawnfx");
    AddTimer(1.0, &CampaignMossmane1_9::spawntitan);
  }
  void spawntitan() {
    SpawnUnits("titan1", Titan);
    // Comes after the spawn, so the win opens with the titan already called.
    SetWinnable(true);
  }

  int SkeletonsDead = 0;
  bool titanAlive = false;
};

}  // namespace

std::vector<LevelEntry> campaignMossmane1_9Levels() {
  return {missionLevel<CampaignMossmane1_9>("campaign_mossmane_1_9", kRow)};
}

}  // namespace bs::levels
