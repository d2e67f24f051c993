// The finale: the enemy hero marked for assassination, a titan that lands during the framed intro, and
// a side-2 army that deals no damage until the titan falls and then joins the player. The intro frames
// the map, then the titan behind its warning; Fight opens 8 s after the titan stands.
#include "TroopFormationConfig/faction_campaigns/faction_campaign.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels {
namespace {
using enum LevelGlobal;
using idioms::Hud;

const FactionCampaignLevel kRow = {
    .army = 13,
    .army1 = 13,
    .army2 = 13,
    .army3 = 13,
    .titan = 14,
    .spellLevel = 0,
    .starting = {{"start", Army}},
    .thresholds = {{10, {respawnGroup("start2")}}, {17, {endgameAfter(4)}}},
    .deploy = {Deploy::StartingTroops, Deploy::Suspend},  // then the hero marked and the HUD lock
    .hudLock = {Hud::MultipleSelection, Hud::StandGuard, Hud::AutoOrders, Hud::Fight},
    .preview = {{"start", Army}, {"start1", Army}, {"start2", Army}, {"startTitan", Titan}},
    .effects = {idioms::kWarningEffect},
};

class CampaignRagnar10 final : public FactionCampaign {
 public:
  CampaignRagnar10() : FactionCampaign(kRow) {
    define(handler::onDeployStart, &CampaignRagnar10::onDeployStart);
    define(handler::onLevelStart, &CampaignRagnar10::onLevelStart);
    define("SetAI1", &CampaignRagnar10::SetAI1);
    define(handler::onCameraAnimationFinish, &CampaignRagnar10::onCameraAnimationFinish);
    define("framecamera", &CampaignRagnar10::framecamera);
    define("framecamera1", &CampaignRagnar10::framecamera1);
    define("SpawnTitan", &CampaignRagnar10::SpawnTitan);
    define("SpawnTitanUnit", &CampaignRagnar10::SpawnTitanUnit);
    define("startgametext", &CampaignRagnar10::startgametext);
    define("startgame", &CampaignRagnar10::startgame);
  }

 private:
  void onDeployStart() {
    FactionCampaign::onDeployStart();
    for (UnitHandle u : GetUnits("*", "RagnarHeroVerB*", 1)) {
      IntroCamFrameUnit(u);
      AddAssassinationTarget(u);
    }
    idioms::setHud(*this, kRow.hudLock, false);
  }

  void onLevelStart() {
    SetAI1();
    SetBattleTimeoutTime(360, 0);
    AddTimer(360, Lose);
    SetVictoryBarType("ASSASSINATION");
    for (UnitHandle u : GetUnits("*", "RagnarHeroVerB*", 1)) AddAssassinationTarget(u);
  }
  void SetAI1() {
    for (UnitHandle u : GetUnits("*", "*", 2)) DisableAttackDamage(u);
  }

  // The titan's fall hands side 2 to the player.
  void onKill(UnitHandle unit) override {
    if (unit.spawnId() != "startTitan") return;
    idioms::releaseSide(*this, "*", 2, 0, false);
    SetVictoryBarType("NORMAL");
    RespawnUnits("start1", Army);
  }

  void onCameraAnimationFinish(std::string cameraName) {
    if (cameraName == "CAMERA_INTRO*") AddTimer(0.1, &CampaignRagnar10::framecamera);
  }
  void framecamera() {
    FrameCamera("cam1");
    EnableCameraControl(false);
    AddTimer(5, ReturnCamera);
    AddTimer(6, &CampaignRagnar10::framecamera1);
  }
  void framecamera1() {
    FrameCamera("titan");
    EnableCameraControl(false);
    SpawnTitan();
    AddTimer(7, ReturnCamera);
  }
  void SpawnTitan() {
    PlayVFX(idioms::kWarningEffect, "titan");
    AddTimer(1, &CampaignRagnar10::SpawnTitanUnit);
  }
  void SpawnTitanUnit() {
    SpawnUnits("startTitan", Titan);
    AddTimer(2, &CampaignRagnar10::startgametext);
  }
  void startgametext() { AddTimer(6, &CampaignRagnar10::startgame); }
};

}  // namespace

std::vector<LevelEntry> campaignRagnar10Levels() {
  return {missionLevel<CampaignRagnar10>("campaign_ragnar_10", kRow)};
}

}  // namespace bs::levels
