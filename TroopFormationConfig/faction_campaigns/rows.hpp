// The faction campaigns' member tables: one row per mission, stating only what differs from the
// plain template battle.
#pragma once

#include <string>
#include <vector>

#include "TroopFormationConfig/faction_campaigns/faction_campaign.hpp"

namespace bs::levels {

struct FactionCampaignRow {
  std::string name;
  FactionCampaignLevel level;
};

const std::vector<FactionCampaignRow>& elithenCampaignRows();
const std::vector<FactionCampaignRow>& mossmaneCampaignRows();
const std::vector<FactionCampaignRow>& ragnarCampaignRows();

}  // namespace bs::levels
