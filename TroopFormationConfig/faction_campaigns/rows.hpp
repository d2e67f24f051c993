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

}  // namespace bs::levels
