// The story campaign's chapters 4 to 8: the template tables, the rows of the campaign-wide trap-filler
// and assassination templates, and the one-off battles, each of which holds its own registration.
#include "TroopFormationConfig/campaign/chapter4_8/one_offs.hpp"
#include "TroopFormationConfig/campaign/chapter4_8/tables.hpp"
#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels {

std::vector<LevelEntry> campaignChapter4To8Levels() {
  using namespace ch48;
  std::vector<LevelEntry> out = joined({killCountFillerLevels, killCountWinLevels, oneOffFillerLevels,
                                        wavesBarLevels, patrolRunLevels, captureLevels, stagedBattleLevels});
  for (auto entry :
       {campaign4a_2Level, campaign4b_2Level, campaign4c_2Level, campaign4c_4Level, campaign4d_3Level,
        campaign4d_6Level, campaign4f_1Level, campaign51Level, campaign59Level, campaign6c_2Level,
        campaign6d_3Level, campaign7c_1Level, campaign7c_2Level, campaign8a_6Level, campaign8b_4Level,
        campaign8c_6Level, campaign8d_2Level, campaign8d_5Level, campaign8d_6Level})
    out.push_back(entry());
  for (LevelEntry& e : joined({trapFillerLevels, leaderAssassinationLevels, campaign4f_3Levels}))
    out.push_back(std::move(e));
  return out;
}

}  // namespace bs::levels
