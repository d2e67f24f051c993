// The enemy titan is framed and marked; the first player unit in either area sends it and its leader
// off, and its death wins half a second later.
#include "TroopFormationConfig/faction_campaigns/faction_campaign.hpp"

namespace bs::levels {
namespace {
using enum LevelGlobal;

const FactionCampaignLevel kRow = {
    .army = 9,
    .titan = 18,
    .spellLevel = 9,
    .starting = {{"Titan", Titan}, {"Leader1", Army}, {"start", Army}},
    .traps = {{.area = "rivertrigger",
               .steps = {order("Titan", "rivermove"), order("Leader1", "rivermove")},
               .callback = "onTriggerEnter_trigger_rivertrigger",
               .disarmFirst = true,
               .disarms = {"rivertrigger", "camptrigger"}},
              {.area = "camptrigger",
               .steps = {order("Titan", "campmove"), order("Leader1", "campmove")},
               .callback = "onTriggerEnter_trigger_camptrigger",
               .disarmFirst = true,
               .disarms = {"rivertrigger", "camptrigger"}}},
    .groupDeaths = {{.group = "Titan", .steps = {later(0.5, "YouWin", {win()})}}},
    .deploy = {Deploy::Traps, Deploy::StartingTroops},       // then the titan framed and marked
    .levelStart = {barType("ASSASSINATION"), noAiSpells()},  // then the titan marked again
};

class CampaignMossmane2_6 final : public FactionCampaign {
 public:
  CampaignMossmane2_6() : FactionCampaign(kRow) {
    define(handler::onDeployStart, &CampaignMossmane2_6::onDeployStart);
    define(handler::onLevelStart, &CampaignMossmane2_6::onLevelStart);
  }

 private:
  void onDeployStart() {
    FactionCampaign::onDeployStart();
    for (UnitHandle u : GetUnits("*", "Titan", 1)) {
      IntroCamFrameUnit(u);
      AddAssassinationTarget(u);
    }
  }
  void onLevelStart() {
    FactionCampaign::onLevelStart();
    for (UnitHandle u : GetUnits("*", "Titan", 1)) AddAssassinationTarget(u);
  }
};

}  // namespace

std::vector<LevelEntry> campaignMossmane2_6Levels() {
  return {missionLevel<CampaignMossmane2_6>("campaign_mossmane_2_6", kRow)};
}

}  // namespace bs::levels
