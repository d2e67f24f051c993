// The story campaign's chapter 9 to 11 levels of this table: the kill-count win and kill-count wave
// templates, and beside them the trap, ambush and hazard-zone levels, the capture and zone-denial
// levels, the assassination and frozen-camp
// levels, the commander battle, the spell-rain
// levels, the terror-storm capture, the
// ambushes on the way to the objective the allied group to be reached, the
// siege and the three-stage portal battle.
#include <memory>
#include <utility>

#include "TroopFormationConfig/campaign/chapter9_11/one_offs.hpp"
#include "TroopFormationConfig/campaign/chapter9_11/tables.hpp"
#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels {

std::vector<LevelEntry> campaignChapter9To11Levels() {
  std::vector<LevelEntry> out;
  for (auto table : {ch911::killCountWinLevels, ch911::killCountWaveLevels})
    for (LevelEntry& e : table()) out.push_back(std::move(e));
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
  for (const auto& [name, make] : oneOffs) out.push_back({name, "campaign", make});
  return out;
}

}  // namespace bs::levels
