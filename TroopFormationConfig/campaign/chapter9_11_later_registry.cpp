// The later battles of chapters 9 to 11: the volley-wave battles, the patrols, the staged and set-piece
// battles and the titan gauntlet. Each level file holds its own registration.
#include "TroopFormationConfig/campaign/chapter9_11_later/later_levels.hpp"
#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels {

std::vector<LevelEntry> campaignChapter9To11LaterLevels() {
  using namespace later;
  std::vector<LevelEntry> out = volleyWaveLevels();
  for (auto entry : {campaign10_1Level, campaign10_2Level, campaign10_5Level, campaign10_9Level,
                     campaign10c_4Level, campaign10c_6Level, campaign10a_4Level, campaign10a_5Level,
                     campaign10a_6Level, campaign10b_5Level, campaign11_1Level, campaign11_10Level,
                     campaign11_3Level, campaign11_4Level, campaign11_6Level, campaign11_9Level})
    out.push_back(entry());
  return out;
}

}  // namespace bs::levels
