// One reinforcement when two or fewer defenders are left, the third group of it 2 s after the other
// two; from then on every death that leaves no defender alive wins 2 s later. The fires burn from
// deploy; the host's own victory holds only during deploy.
#include "TroopFormationConfig/faction_campaigns/faction_campaign.hpp"

namespace bs::levels {
namespace {
using enum LevelGlobal;

const FactionCampaignLevel kRow = {
    .army = 13,
    .army3 = 13,
    .spellLevel = 9,
    .starting = {{"start", Army}, {"ragnar", Army3}},
    .deploy = kHostRuleDeploy,  // suspended at Fight, and only the level's Win ends it as a victory
    .deploySteps = {play("firedamage", {"Big_Fire_Effect_1", "Big_Fire_Effect_2", "Big_Fire_Effect_3"}),
                    play("fireUnak", {"Fire_Effect_1", "Fire_Effect_2", "Fire_Effect_3"})},
    .levelStart = {suspend(), barEnabled(false)},
    .battleStart = {hideDialog()},
    .preview = {{"reinforcement_1", Army3},
                {"reinforcement_2", Army},
                {"reinforcement_3", Army},
                {"ragnar", Army3}},
    .effects = {"firedamage", "fireUnak"},
};

class CampaignRagnar2_2 final : public FactionCampaign {
 public:
  CampaignRagnar2_2() : FactionCampaign(kRow) {
    define(handler::onUnitDestroyed, &CampaignRagnar2_2::onUnitDestroyed);
  }

 private:
  void onUnitDestroyed(UnitHandle) {
    const std::size_t n = GetUnits("*", "*", 1).size();
    if (n <= 2 && !sentReinforcements) {
      SpawnUnits("reinforcement_1", Army3);
      SpawnUnits("reinforcement_2");
      AddTimer(2, SpawnUnits, std::string("reinforcement_3"));
      sentReinforcements = true;
    } else if (n == 0 && sentReinforcements) {
      AddTimer(2, Win);
    }
  }

  bool sentReinforcements = false;
};

}  // namespace

std::vector<LevelEntry> campaignRagnar2_2Levels() {
  return {missionLevel<CampaignRagnar2_2>("campaign_ragnar_2_2", kRow)};
}

}  // namespace bs::levels
