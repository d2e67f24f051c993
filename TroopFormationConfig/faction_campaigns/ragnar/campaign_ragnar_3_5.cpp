// Sides 2 and 3 fight without dealing damage until the third kill hands them to the player (of side 2
// only the units the pattern "ally" finds); the ragnar group follows 4 s later.
#include "TroopFormationConfig/faction_campaigns/faction_campaign.hpp"

namespace bs::levels {
namespace {
using enum LevelGlobal;

const FactionCampaignLevel kRow = {
    .army = 14,
    .army1 = 14,
    .spellLevel = 11,
    .starting = {{"start", Army1}, {"hero1", None}, {"hero2", None}},
    .thresholds = {{5, {spawnGroup("start1"), spawnGroup("start3")}},
                   {12, {later(6, "ending", {winnable()})}}},
    .deploy = kSuspendFirstDeploy,
    .deploySteps = {spawnGroup("enemy")},
    .preview = {{"start1", Army}, {"start2", Army}, {"start3", Army}, {"enemy", Army}},
};

class CampaignRagnar3_5 final : public FactionCampaign {
 public:
  CampaignRagnar3_5() : FactionCampaign(kRow) {
    define(handler::onLevelStart, &CampaignRagnar3_5::onLevelStart);
    define("SetAI1", &CampaignRagnar3_5::SetAI1);
    define("SetAI2", &CampaignRagnar3_5::SetAI2);
    define("ragnar", &CampaignRagnar3_5::ragnar);
  }

 private:
  void onLevelStart() {
    SetAI1();
    SetAI2();
  }
  void SetAI1() {
    for (UnitHandle u : GetUnits("*", "*", 2)) DisableAttackDamage(u);
  }
  void SetAI2() {
    for (UnitHandle u : GetUnits("*", "*", 3)) DisableAttackDamage(u);
  }

  void onKill(UnitHandle) override {
    if (destroyed != 3) return;
    for (UnitHandle u : GetUnits("*", "ally", 2)) {
      SwitchSide(u, 0);
      EnableAttackDamage(u);
    }
    idioms::releaseSide(*this, "*", 3, 0, false);
    AddTimer(4, &CampaignRagnar3_5::ragnar);
  }
  void ragnar() { SpawnUnits("start2", Army); }
};

}  // namespace

std::vector<LevelEntry> campaignRagnar3_5Levels() {
  return {missionLevel<CampaignRagnar3_5>("campaign_ragnar_3_5", kRow)};
}

}  // namespace bs::levels
