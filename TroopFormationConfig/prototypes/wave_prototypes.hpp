// The wave-defence prototypes and the demo battles: their tables for the prototypes' registry.
#pragma once

#include <vector>

#include "TroopFormationConfig/kinds.hpp"
#include "TroopFormationConfig/prototypes/prototypes.hpp"

namespace bs::levels::prototypes {

std::vector<LevelEntry> fortWavePrototypeLevels();
// The defence waves, the staged arrival of NewWaves and the hold-the-centre map Grindable1.
std::vector<LevelEntry> killGatedWaveLevels();
std::vector<LevelEntry> demoBattleLevels();

// The one-off levels, each in the file of its name.
LevelEntry NewWavesLevel();
LevelEntry RangerE3DemoLevel();
LevelEntry brimo_demoLevel();
LevelEntry brimo_demotestLevel();

}  // namespace bs::levels::prototypes
