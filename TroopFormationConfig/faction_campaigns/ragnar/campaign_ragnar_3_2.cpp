// Two groups sent off at the third kill and held there a moment: on stand guard, their awareness off
// for 0.2 s.
#include "TroopFormationConfig/faction_campaigns/faction_campaign.hpp"

namespace bs::levels {
namespace {
using enum LevelGlobal;

// The third kill is left to onKill; the row holds only the end rule, so the battle turns winnable
// at the seventh kill, four after the groups are sent off.
const FactionCampaignLevel kRow = {
    .army = 14,
    .army1 = 14,
    .spellLevel = 11,
    .starting = {{"start", Army1}, {"start1", Army}, {"start2", Army}},
    .thresholds = {{7, {winnable()}}},
    .deploy = kSuspendFirstDeploy,
};

class CampaignRagnar3_2 final : public FactionCampaign {
 public:
  CampaignRagnar3_2() : FactionCampaign(kRow) { define("awarenesson", &CampaignRagnar3_2::awarenesson); }

 private:
  void onKill(UnitHandle) override {
    // Equality, not a lower bound, so that kills four and later send no second order and start no
    // second timer.
    if (destroyed != 3) return;
    GiveNamedUnitMoveOrder("start1", "go1");
    GiveNamedUnitMoveOrder("start2", "go2");
    // The guard set here is not lifted by awarenesson, which gives back awareness alone.
    for (const char* type : {"start1", "start2"})
      for (UnitHandle u : GetUnits("*", type, 1)) SetUnitStandGuard(u, true);
    SetCanGrowAwareness("start1", false);
    SetCanGrowAwareness("start2", false);
    AddTimer(0.2, &CampaignRagnar3_2::awarenesson);
  }
  void awarenesson() {
    SetCanGrowAwareness("start1", true);
    SetCanGrowAwareness("start2", true);
  }
};

}  // namespace

std::vector<LevelEntry> campaignRagnar3_2Levels() {
  return {missionLevel<CampaignRagnar3_2>("campaign_ragnar_3_2", kRow)};
}

}  // namespace bs::levels
