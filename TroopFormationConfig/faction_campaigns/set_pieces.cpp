// The registrations of the mossmane and ragnar one-of-a-kind missions.
#include "TroopFormationConfig/faction_campaigns/set_pieces.hpp"

namespace bs::levels {

// Pairs level names with factory functions and turns each pair into a registry entry, in array
// order. An entry stores the factory's address, so no level is built here.
std::vector<LevelEntry> mossmaneRagnarSetPieces() {
  const std::pair<const char*, std::unique_ptr<Level> (*)()> entries[] = {
      {"campaign_mossmane_1_10", makeCampaignMossmane1_10},
      {"campaign_ragnar_2_1", makeCampaignRagnar2_1},
      {"campaign_ragnar_2_2", makeCampaignRagnar2_2},
      {"campaign_ragnar_2_7", makeCampaignRagnar2_7},
      {"campaign_ragnar_2_10", makeCampaignRagnar2_10},
      {"campaign_ragnar_2_5_alt", makeCampaignRagnar2_5_alt},
  };
  std::vector<LevelEntry> out;
  // The last field is left empty for all of these missions.
  for (const auto& [name, make] : entries) out.push_back({name, "faction_campaigns", make, {}});
  return out;
}

}  // namespace bs::levels
