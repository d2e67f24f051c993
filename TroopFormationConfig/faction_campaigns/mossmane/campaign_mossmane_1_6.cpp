// Side 3 fights beside the player from the second kill; every unit that walks into "switchsides" hands
// the living side-3 units to the player, and the first side-3 unit there also brings "spawn4" and
// disarms the area.
#include "TroopFormationConfig/faction_campaigns/faction_campaign.hpp"

namespace bs::levels {
namespace {
using enum LevelGlobal;

const FactionCampaignLevel kRow = {
    .army = 8,
    .spellLevel = 7,
    .starting = {{"start", Army}},
    .thresholds = {{2,
                    {spawnGroup("mossmane", None), allies(0, 3),
                     later(4.0, "SpawnOneEnemyUnit", {spawnGroup("spawn2")}),
                     later(5.5, "SpawnOneEnemyUnit2", {spawnGroup("spawn3")})}},
                   {5, {winnable(), respawnGroup("spawn4")}}},
    .deploy = kHostRuleDeploy,  // then the area; suspended at Fight, not in deploy
    .levelStart = {suspend()},
    .preview = {{"spawn2", Army}, {"spawn3", Army}, {"spawn4", Army, true}, {"spawn4", Army, true}},
};

class CampaignMossmane1_6 final : public FactionCampaign {
 public:
  CampaignMossmane1_6() : FactionCampaign(kRow) {
    define(handler::onDeployStart, &CampaignMossmane1_6::onDeployStart);
    define("onTriggerEnter_trigger_switchsides", &CampaignMossmane1_6::onTriggerEnter_trigger_switchsides);
  }

 private:
  void onDeployStart() {
    FactionCampaign::onDeployStart();
    SetTriggerCallbacks("switchsides", &CampaignMossmane1_6::onTriggerEnter_trigger_switchsides);
  }

  void onTriggerEnter_trigger_switchsides(UnitHandle unit) {
    if (unit.side() == 3) {
      DisableTrigger("switchsides");
      RespawnUnits("spawn4", Army);
    }
    for (UnitHandle u : GetUnits("*", "*", 3)) SwitchSide(u, 0);
  }
};

}  // namespace

std::vector<LevelEntry> campaignMossmane1_6Levels() {
  return {missionLevel<CampaignMossmane1_6>("campaign_mossmane_1_6", kRow)};
}

}  // namespace bs::levels
