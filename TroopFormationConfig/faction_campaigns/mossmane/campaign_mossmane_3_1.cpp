// The third kill opens the portal: two groups behind its warning, and 3 s later two more behind a
// second warning. The mossmane come at the second kill; the battle is winnable 3 s after the ninth.
#include "TroopFormationConfig/faction_campaigns/faction_campaign.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels {
namespace {
using enum LevelGlobal;

const FactionCampaignLevel kRow = {
    .army = 9,
    .army1 = 9,
    .spellLevel = 11,
    .starting = {{"start", Army}},
    .thresholds = {{2, {effect({"mossFX"}), spawnGroup("moss")}}, {9, {later(1, "moss1", {endingAfter(2)})}}},
    .preview = {{"start1", Army}, {"start2", Army}, {"start3", Army}, {"start4", Army}},
};

class CampaignMossmane3_1 final : public FactionCampaign {
 public:
  CampaignMossmane3_1() : FactionCampaign(kRow) {
    define("troop", &CampaignMossmane3_1::troop);
    define("portal", &CampaignMossmane3_1::portal);
    define("troop1", &CampaignMossmane3_1::troop1);
  }

 private:
  void onKill(UnitHandle) override {
    if (destroyed != 3) return;
    PlayVFX(idioms::kWarningEffect, "portal");
    AddTimer(1, &CampaignMossmane3_1::troop);
  }
  void troop() {
    SpawnUnits("start1", Army);
    SpawnUnits("start3", Army);
    AddTimer(3, &CampaignMossmane3_1::portal);
  }
  void portal() {
    PlayVFX(idioms::kWarningEffect, "portal");
    AddTimer(1, &CampaignMossmane3_1::troop1);
  }
  void troop1() {
    SpawnUnits("start2", Army);
    SpawnUnits("start4", Army);
  }
};

}  // namespace

std::vector<LevelEntry> campaignMossmane3_1Levels() {
  return {missionLevel<CampaignMossmane3_1>("campaign_mossmane_3_1", kRow)};
}

}  // namespace bs::levels
