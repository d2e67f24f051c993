// The single-player missions: the tables of every source file of this folder.
#include "TroopFormationConfig/single_player/hold_the_centre.hpp"
#include "TroopFormationConfig/single_player/single_player.hpp"

namespace bs::levels {

std::vector<LevelEntry> singlePlayerLevels() {
  using namespace single_player;
  std::vector<LevelEntry> all = {kindLevel<HoldTheCentre>("SP_21", "single_player")};
  for (auto table : {sp1ALevels,
                     sp1DLevels,
                     sp2ALevels,
                     sp2BLevels,
                     sp3Levels,
                     sp3BLevels,
                     sp4Levels,
                     sp5Levels,
                     sp6Levels,
                     sp7Levels,
                     sp8Levels,
                     sp9Levels,
                     sp13Levels,
                     sp14Levels,
                     sp14OldLevels,
                     sp15Levels,
                     sp19Levels,
                     sp22Levels,
                     spC3M1Levels,
                     reinforcementsLevels,
                     spBattledropsLevels,
                     sp16Levels,
                     sp18Levels,
                     spellRainLevels,
                     briefingLevels,
                     missionChainLevels,
                     aKingdomLostLevels,
                     aKingdomLostALTLevels,
                     aKingdomReclaimedLevels}) {
    auto part = table();
    all.insert(all.end(), std::make_move_iterator(part.begin()), std::make_move_iterator(part.end()));
  }
  return all;
}

}  // namespace bs::levels
