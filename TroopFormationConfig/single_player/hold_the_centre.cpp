// The single-player map that plays the hold-the-centre battle.
#include "TroopFormationConfig/shared/hold_the_centre.hpp"

#include "TroopFormationConfig/single_player/single_player.hpp"

namespace bs::levels::single_player {

std::vector<LevelEntry> holdTheCentreLevels() { return {level<HoldTheCentre>("SP_21")}; }

}  // namespace bs::levels::single_player
