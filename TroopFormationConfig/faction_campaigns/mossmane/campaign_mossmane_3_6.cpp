// The titan arrives behind its warning 5 s into deploy, Fight opens at 9.8 s; the player's first loss
// brings help.
#include "TroopFormationConfig/faction_campaigns/faction_campaign.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels {
namespace {
using enum LevelGlobal;
using idioms::Hud;

// Delays the start of the fight behind a chain of timers. Deploy runs the base setup, locks the
// HUD buttons of the row and starts talk, which leads through the titan's spawn to startgame. The
// lock and the unlock share kRow.hudLock, so both act on the same buttons. Kill and loss
// thresholds stay in the row as data.
const FactionCampaignLevel kRow = {
    .army = 10,
    .army1 = 10,
    .titan = 20,
    .spellLevel = 11,
    .starting = {{"start", Army}},
    .thresholds = {{3, {respawnGroup("start2")}}, {7, {endingAfter(6)}}},
    .attackerThresholds = {{1, {spawnGroup("backup")}}},
    .deploy = {Deploy::Suspend, Deploy::StartingTroops},  // then the titan's timer and the HUD lock
    .hudLock = {Hud::MultipleSelection, Hud::StandGuard, Hud::AutoOrders, Hud::Fight},
    .preview = {{"start2", Army}, {"starttitan", Titan}},
    .effects = {idioms::kWarningEffect},
};

class CampaignMossmane3_6 final : public FactionCampaign {
 public:
  CampaignMossmane3_6() : FactionCampaign(kRow) {
    define(handler::onDeployStart, &CampaignMossmane3_6::onDeployStart);
    define("talk", &CampaignMossmane3_6::talk);
    define("starttitan", &CampaignMossmane3_6::starttitan);
    define("startgame", &CampaignMossmane3_6::startgame);
  }

 private:
  void onDeployStart() {
    // Needed because this method hides the base's onDeployStart, which handles the row's deploy
    // list.
    FactionCampaign::onDeployStart();
    AddTimer(4, &CampaignMossmane3_6::talk);
    idioms::setHud(*this, kRow.hudLock, false);
  }
  // The effect plays at "titan", while the group spawned a second later is named "starttitan".
  void talk() {
    PlayVFX(idioms::kWarningEffect, "titan");
    AddTimer(1, &CampaignMossmane3_6::starttitan);
  }
  void starttitan() {
    SpawnUnits("starttitan", Titan);
    // The last link of the chain: 4 + 1 + 4.8 gives 9.8 s from deploy. Nothing else in this class
    // unlocks the HUD, so a broken link would leave it locked.
    AddTimer(4.8, &CampaignMossmane3_6::startgame);
  }
  void startgame() { idioms::setHud(*this, kRow.hudLock, true); }
};

}  // namespace

std::vector<LevelEntry> campaignMossmane3_6Levels() {
  return {missionLevel<CampaignMossmane3_6>("campaign_mossmane_3_6", kRow)};
}

}  // namespace bs::levels
