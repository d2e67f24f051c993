// The unit levels follow the player's castle level, worked out afresh each time the starting groups are
// made (for the battle and for the inspector). Castle levels 4 and 5 give 6 and 3: the table's middle
// band starts below the load values.
#include "TroopFormationConfig/faction_campaigns/faction_campaign.hpp"

namespace bs::levels {
namespace {
using enum LevelGlobal;

const FactionCampaignLevel kRow = {
    .army = 6,
    .army1 = 7,
    .army2 = 7,
    .spellLevel = 0,
    .starting = {{"start", Army}, {"start1", Army}},
    .deploy = kHostRuleDeploy,
};

class CampaignUnak2 final : public FactionCampaign {
 public:
  CampaignUnak2() : FactionCampaign(kRow) {}

 private:
  void createStartingTroops(Value forPlinthInspector) override {
    Rank = toInteger<int>(GetPlayerCastleLevel());
    if (Rank >= 12) {
      SpellLevel = 12;
      Army = 10;
      Army1 = 11;
      Army2 = 12;
    } else if (Rank >= 5) {
      SpellLevel = Rank - 2;
      Army = Rank - 2;
      Army1 = Rank - 1;
      Army2 = Rank;
    }
    FactionCampaign::createStartingTroops(forPlinthInspector);
  }
};

}  // namespace

std::vector<LevelEntry> campaignUnak2Levels() {
  return {missionLevel<CampaignUnak2>("campaign_unak_2", kRow)};
}

}  // namespace bs::levels
