// The faction campaigns: every template mission of every faction's table, under its level name.
#include <functional>

#include "TroopFormationConfig/faction_campaigns/ragnar_unak_campaign.hpp"
#include "TroopFormationConfig/faction_campaigns/ranger_campaign.hpp"
#include "TroopFormationConfig/faction_campaigns/rows.hpp"
#include "TroopFormationConfig/faction_campaigns/set_pieces.hpp"
#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels {

namespace {
void addRows(std::vector<LevelEntry>& out, const std::vector<FactionCampaignRow>& rows) {
  for (const FactionCampaignRow& r : rows) {
    // The rows live as long as the program, so each level refers to its row.
    out.push_back(kindLevel<FactionCampaign>(r.name, "faction_campaigns", std::cref(r.level)));
  }
}
}  // namespace

std::vector<LevelEntry> factionCampaignLevels() {
  std::vector<LevelEntry> out;
  addRows(out, elithenCampaignRows());
  addRows(out, mossmaneCampaignRows());
  addRows(out, ragnarCampaignRows());
  for (LevelEntry& e : mossmaneRagnarSetPieces()) out.push_back(std::move(e));
  for (LevelEntry& e : rangerCampaignLevels()) out.push_back(std::move(e));
  for (LevelEntry& e : ragnarUnakCampaignLevels()) out.push_back(std::move(e));
  return out;
}

}  // namespace bs::levels
