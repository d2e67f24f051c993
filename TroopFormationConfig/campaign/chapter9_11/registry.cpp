// The story campaign's chapters 9 to 11: the kill-count win, kill-count wave and volley-wave templates,
// and the one-off battles (traps, ambushes and hazard zones, captures and zone denial, assassinations and
// frozen camps, the commander battle, spell rains, the terror storm, objectives and allied groups, the
// siege, the portal battle, patrols, staged battles, set pieces and the titan gauntlet).
#include <memory>
#include <utility>

#include "TroopFormationConfig/campaign/chapter9_11/one_offs.hpp"
#include "TroopFormationConfig/campaign/chapter9_11/tables.hpp"
#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels {

std::vector<LevelEntry> campaignChapter9To11Levels() {
  std::vector<LevelEntry> out = joined({ch911::killCountWinLevels, ch911::killCountWaveLevels});
  const std::pair<const char*, std::unique_ptr<Level> (*)()> oneOffs[] = {
      {"campaign9a_2", ch911::makeCampaign9a_2},   {"campaign9d_2", ch911::makeCampaign9d_2},
      {"campaign10_4", ch911::makeCampaign10_4},   {"campaign10b_1", ch911::makeCampaign10b_1},
      {"campaign10b_3", ch911::makeCampaign10b_3}, {"campaign10b_4", ch911::makeCampaign10b_4},
      {"campaign10c_3", ch911::makeCampaign10c_3}, {"campaign11_8", ch911::makeCampaign11_8},
      {"campaign10a_3", ch911::makeCampaign10a_3}, {"campaign10c_5", ch911::makeCampaign10c_5},
      {"campaign9c_4", ch911::makeCampaign9c_4},   {"campaign11_2", ch911::makeCampaign11_2},
      {"campaign11_7", ch911::makeCampaign11_7},   {"campaign9c_2", ch911::makeCampaign9c_2},
      {"campaign10_8", ch911::makeCampaign10_8},   {"campaign10a_2", ch911::makeCampaign10a_2},
      {"campaign10_10", ch911::makeCampaign10_10}, {"campaign10b_2", ch911::makeCampaign10b_2},
      {"campaign10b_6", ch911::makeCampaign10b_6}, {"campaign9a_4", ch911::makeCampaign9a_4},
      {"campaign9b_2", ch911::makeCampaign9b_2},   {"campaign9d_4", ch911::makeCampaign9d_4},
      {"campaign9d_6", ch911::makeCampaign9d_6},   {"campaign9b_1", ch911::makeCampaign9b_1},
      {"campaign9b_4", ch911::makeCampaign9b_4},   {"campaign9b_5", ch911::makeCampaign9b_5},
      {"campaign9c_6", ch911::makeCampaign9c_6},
  };
  for (const auto& [name, make] : oneOffs) out.push_back({name, "campaign", make, {}});
  for (LevelEntry& e : ch911::volleyWaveLevels()) out.push_back(std::move(e));
  for (auto entry : {ch911::campaign10_1Level, ch911::campaign10_2Level, ch911::campaign10_5Level,
                     ch911::campaign10_9Level, ch911::campaign10c_4Level, ch911::campaign10c_6Level,
                     ch911::campaign10a_4Level, ch911::campaign10a_5Level, ch911::campaign10a_6Level,
                     ch911::campaign10b_5Level, ch911::campaign11_1Level, ch911::campaign11_10Level,
                     ch911::campaign11_3Level, ch911::campaign11_4Level, ch911::campaign11_6Level,
                     ch911::campaign11_9Level})
    out.push_back(entry());
  return out;
}

}  // namespace bs::levels
