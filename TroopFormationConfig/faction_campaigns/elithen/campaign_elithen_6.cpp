// A staged fight of sides 2 and 3, harmless from Fight until the sixth kill makes them the player's
// allies and the enemy. The intro's line and framed camera end in the HUD unlock, the warning at the
// three traps and, a second later, the first enemy group.
#include "TroopFormationConfig/faction_campaigns/faction_campaign.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels {
namespace {
using enum LevelGlobal;
using idioms::Hud;

const FactionCampaignLevel kRow = {
    .army = 9,
    .army1 = 9,
    .army2 = 7,
    .army3 = 4,
    .spellLevel = 7,
    .starting = {{"ally", Army3}, {"enemy", Army2}},
    .thresholds = {{3,
                    warned({"backtrap", "backtrap1", "backtrap2"},
                           {spawnGroup("start2", Army1), spawnGroup("start3", Army2)}, "SpawnTwoEnemyUnit")},
                   {8, {endgameAfter(1.0)}}},
    .timeout = 300,
    .deploySteps = {hud(false)},
    .hudLock = {Hud::MultipleSelection, Hud::AutoOrders, Hud::Fight, Hud::StandGuard},
    .preview = {{"start1", Army}, {"start2", Army1}, {"start3", Army2}},
};

class CampaignElithen6 final : public FactionCampaign {
 public:
  CampaignElithen6() : FactionCampaign(kRow) {
    define(handler::onLevelStart, &CampaignElithen6::onLevelStart);
    define("SetAI1", &CampaignElithen6::SetAI1);
    define("SetAI2", &CampaignElithen6::SetAI2);
    define(handler::onCameraAnimationFinish, &CampaignElithen6::onCameraAnimationFinish);
    define("startgame", &CampaignElithen6::startgame);
    define("SpawnOneEnemyUnit", &CampaignElithen6::SpawnOneEnemyUnit);
  }

 private:
  void onLevelStart() {
    FactionCampaign::onLevelStart();  // the clock
    SetAI1();
    SetAI2();
  }
  // Side 2 is allied to the player once for each of its units.
  void SetAI1() {
    for (UnitHandle u : GetUnits("*", "*", 2)) {
      DisableAttackDamage(u);
      EnableInvincibility(u);
      SetAlliedPlayers(2, 0);
    }
  }
  void SetAI2() { idioms::holdSide(*this, 3); }

  void onKill(UnitHandle) override {
    if (destroyed != 6) return;
    idioms::releaseSide(*this, "*", 2, 0, true);
    idioms::releaseSide(*this, "*", 3, 1, true);
  }

  void onCameraAnimationFinish(std::string cameraName) {
    if (cameraName != "CAMERA_INTRO*") return;
    ShowDialog(idioms::kGuardPortrait, "TXT_CAMPAIGN_ELITHEN_6_3");
    FrameCamera("camera");
    AddTimer(3.5, &CampaignElithen6::startgame);
    AddTimer(3.0, ReturnCamera);
  }
  void startgame() {
    HideDialog();
    idioms::setHud(*this, kRow.hudLock, true);
    AddTimer(1.0, &CampaignElithen6::SpawnOneEnemyUnit);
    idioms::warn(*this, {"lefttrap", "righttrap", "middletrap"});
  }
  void SpawnOneEnemyUnit() { SpawnUnits("start1", Army); }
};

}  // namespace

std::vector<LevelEntry> campaignElithen6Levels() {
  return {missionLevel<CampaignElithen6>("campaign_elithen_6", kRow)};
}

}  // namespace bs::levels
