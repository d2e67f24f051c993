// The wave-defence prototypes and the demo battles: their tables for the prototypes' registry.
#pragma once

#include <vector>

#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels::prototypes {

std::vector<LevelEntry> fortWavePrototypeLevels();
std::vector<LevelEntry> defenceWaveLevels();
std::vector<LevelEntry> NewWavesLevels();
std::vector<LevelEntry> Grindable1Levels();
std::vector<LevelEntry> RangerE3DemoLevels();
std::vector<LevelEntry> brimo_demoLevels();
std::vector<LevelEntry> brimo_demotestLevels();

// The levels in which enemy deaths bring the next enemies, and the battles staged to show the game to
// an audience: groups of the tables above, for the tests that walk them (the registry joins the
// tables themselves).
inline std::vector<LevelEntry> killGatedWaveLevels() {
  return joined({defenceWaveLevels, NewWavesLevels, Grindable1Levels});
}
inline std::vector<LevelEntry> demoBattleLevels() {
  return joined({RangerE3DemoLevels, brimo_demoLevels, brimo_demotestLevels});
}

}  // namespace bs::levels::prototypes
