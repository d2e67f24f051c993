// The battles staged to show the game to an audience.
#include "TroopFormationConfig/prototypes/wave_prototypes.hpp"

namespace bs::levels::prototypes {

std::vector<LevelEntry> demoBattleLevels() {
  return {RangerE3DemoLevel(), brimo_demoLevel(), brimo_demotestLevel()};
}

}  // namespace bs::levels::prototypes
