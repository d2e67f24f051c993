// Fight is locked for the first 3 s of deploy; the bar is hidden until the second kill.
#include "TroopFormationConfig/faction_campaigns/faction_campaign.hpp"

namespace bs::levels {
namespace {
using enum LevelGlobal;
using idioms::Hud;

const FactionCampaignLevel kRow = {
    .army = 8,
    .army1 = 8,
    .spellLevel = 11,
    .starting = {{"start", Army}},
    .thresholds = {{2, {spawnGroup("start1", None), barEnabled(true)}}, {6, {endingAfter(6)}}},
    .deploy = {Deploy::Suspend, Deploy::StartingTroops},  // then the talk's timer and the HUD lock
    .levelStart = {barEnabled(false)},
    .hudLock = {Hud::MultipleSelection, Hud::StandGuard, Hud::AutoOrders, Hud::Fight},
    .preview = {{"start1", Army1}},
};

class CampaignMossmane3_4 final : public FactionCampaign {
 public:
  CampaignMossmane3_4() : FactionCampaign(kRow) {
    define(handler::onDeployStart, &CampaignMossmane3_4::onDeployStart);
    define("talk", &CampaignMossmane3_4::talk);
    define("startgame", &CampaignMossmane3_4::startgame);
  }

 private:
  void onDeployStart() {
    FactionCampaign::onDeployStart();
    AddTimer(1.0, &CampaignMossmane3_4::talk);
    idioms::setHud(*this, kRow.hudLock, false);
  }
  void talk() { AddTimer(2.0, &CampaignMossmane3_4::startgame); }
  void startgame() { idioms::setHud(*this, kRow.hudLock, true); }
};

}  // namespace

std::vector<LevelEntry> campaignMossmane3_4Levels() {
  return {missionLevel<CampaignMossmane3_4>("campaign_mossmane_3_4", kRow)};
}

}  // namespace bs::levels
