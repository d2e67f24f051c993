// The black king campaign: the template and chapters 1 and 2 on the level shape, the third chapter's
// set pieces, the Fallen King and the boss battle.
#include "TroopFormationConfig/black_king/black_king.hpp"
#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels {

std::vector<LevelEntry> blackKingLevels() {
  using namespace black_king;
  std::vector<LevelEntry> out = shapeLevels();
  for (LevelEntry e :
       {blackking_campaign3_1Level(), blackking_campaign3_2Level(), blackking_campaign3_3Level(),
        blackking_campaign3_4Level(), blackking_campaign3_5Level(), blackking_campaign3_6Level(),
        blackking_campaign3_7Level(), boss_1Level()})
    out.push_back(std::move(e));
  return out;
}

}  // namespace bs::levels
