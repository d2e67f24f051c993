// The hold-the-centre battle of the single-player missions, on the map Grindable1.
#include "TroopFormationConfig/prototypes/wave_prototypes.hpp"
#include "TroopFormationConfig/shared/hold_the_centre.hpp"

namespace bs::levels::prototypes {

std::vector<LevelEntry> Grindable1Levels() { return {level<single_player::HoldTheCentre>("Grindable1")}; }

}  // namespace bs::levels::prototypes
