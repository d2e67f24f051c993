// The chapter 4-8 assassinations: the fleeing-leader form of chapters 6 to 8 and the archer targets
// of chapter 4.
#include "TroopFormationConfig/campaign/chapter4_8_assassination/tables.hpp"
#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels {

std::vector<LevelEntry> campaignChapter4To8AssassinationLevels() {
  std::vector<LevelEntry> all;
  for (auto table :
       {chapter4_8_assassination::leaderAssassinationLevels, chapter4_8_assassination::campaign4f_3Levels}) {
    auto part = table();
    all.insert(all.end(), std::make_move_iterator(part.begin()), std::make_move_iterator(part.end()));
  }
  return all;
}

}  // namespace bs::levels
