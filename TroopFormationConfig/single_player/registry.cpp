// The single-player missions: the tables of every source file of this folder.
#include "TroopFormationConfig/single_player/single_player.hpp"

namespace bs::levels {

// Gathers the folder's level tables into one list for the single-player kind. Each source file
// offers a function that returns its own entries, and this one hands those functions to kindTable
// together with the kind's name. The using directive lets them be listed without their namespace.
std::vector<LevelEntry> singlePlayerLevels() {
  using namespace single_player;
  // The functions are passed by name, not called here. One function may supply several missions:
  // holdTheCentreLevels gives SP_21 alone, while spMission8ALTLevels gives two and briefingLevels
  // six. A further mission in a listed file needs no change here, but a new function must be added
  // to this list for its levels to join the table.
  return kindTable("single_player", {holdTheCentreLevels,
                                     sp1ALevels,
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
                                     castleFightLevels,
                                     spMission7Levels,
                                     spMission8Levels,
                                     spMission8ALTLevels,
                                     aKingdomLostLevels,
                                     aKingdomLostALTLevels,
                                     aKingdomReclaimedLevels});
}

}  // namespace bs::levels
