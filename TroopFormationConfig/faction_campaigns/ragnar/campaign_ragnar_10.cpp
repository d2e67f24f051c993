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
    .groupDeaths = {{.group = "startTitan",
                     .steps = {eachUnit("*", "*", 2, {UnitAct::ToPlayer, UnitAct::EnableDamage}),
                               barType("NORMAL"), respawnGroup("start1")}}},
    .deploySteps = {eachUnit("*", "RagnarHeroVerB*", 1, {UnitAct::FrameIntro, UnitAct::AssassinationTarget}),
                    hud(false)},
    .levelStart = {call("SetAI1", {eachUnit("*", "*", 2, {UnitAct::DisableDamage})}), clockWithDefeat(360),
                   barType("ASSASSINATION"),
                   eachUnit("*", "RagnarHeroVerB*", 1, {UnitAct::AssassinationTarget})},
    .hudLock = {Hud::MultipleSelection, Hud::StandGuard, Hud::AutoOrders, Hud::Fight},
    .preview = {{"start", Army}, {"start1", Army}, {"start2", Army}, {"startTitan", Titan}},
    .effects = {idioms::kWarningEffect},
};

class CampaignRagnar10 final : public FactionCampaign {
 public:
  CampaignRagnar10() : FactionCampaign(kRow) {
    define("onCameraAnimationFinish", &CampaignRagnar10::onCameraAnimationFinish);
    define("framecamera", &CampaignRagnar10::framecamera);
    define("framecamera1", &CampaignRagnar10::framecamera1);
    define("SpawnTitan", &CampaignRagnar10::SpawnTitan);
    define("SpawnTitanUnit", &CampaignRagnar10::SpawnTitanUnit);
    define("startgametext", &CampaignRagnar10::startgametext);
    define("startgame", &CampaignRagnar10::startgame);
  }

 private:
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

std::vector<LevelEntry> campaignRagnar10Levels() { return {level<CampaignRagnar10>("campaign_ragnar_10")}; }

}  // namespace bs::levels
