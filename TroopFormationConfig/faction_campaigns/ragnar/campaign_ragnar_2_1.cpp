// One reinforcement, sent at the first death of any side after which two or fewer of the starting
// groups' defenders are left: the right-hand or the left-hand group at even odds. Winnable at the
// fifth defender death.
#include "TroopFormationConfig/faction_campaigns/faction_campaign.hpp"

namespace bs::levels {
namespace {
using enum LevelGlobal;

const FactionCampaignLevel kRow = {
    .army = 12,
    .army1 = 12,
    .army2 = 12,
    .spellLevel = 9,  // `Army3` is never set: its groups reach the host at level -1
    .starting = {{"start", Army3}, {"start1", Army}},
    .thresholds = {{5, {winnable()}}},
    .deploy = kSuspendFirstDeploy,
    .battleStart = {hideDialog()},
    .preview = {{"start", Army3}, {"start1", Army}, {"ragnar_reinforcement_r", Army3}},
};

class CampaignRagnar2_1 final : public FactionCampaign {
 public:
  CampaignRagnar2_1() : FactionCampaign(kRow) {
    define(handler::onUnitDestroyed, &CampaignRagnar2_1::onUnitDestroyed);
  }

 private:
  void onUnitDestroyed(UnitHandle unit) {
    const std::size_t left = GetUnits("*", "*start*", 1).size();
    if (left <= 2 && !sentReinforcements) {
      if (random() < 0.5)
        SpawnUnits("ragnar_reinforcement_r", Army3);
      else
        SpawnUnits("ragnar_reinforcement_l", Army3);
      sentReinforcements = true;
    }
    FactionCampaign::onUnitDestroyed(unit);
  }

  bool sentReinforcements = false;
};

}  // namespace

std::vector<LevelEntry> campaignRagnar2_1Levels() {
  return {missionLevel<CampaignRagnar2_1>("campaign_ragnar_2_1", kRow)};
}

}  // namespace bs::levels
