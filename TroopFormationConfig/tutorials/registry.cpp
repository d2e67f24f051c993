// The first-battle tutorials: the scripted and cinematic first battles, the lesson battles and the
// tutorial prototypes.
#include "TroopFormationConfig/tutorials/registry.hpp"

#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels {

std::vector<LevelEntry> tutorialLevels() {
  std::vector<LevelEntry> all;
  for (auto table : {tutorials::scriptedFirstBattleLevels, tutorials::cinematicFirstBattleLevels,
                     tutorials::orderLessonLevels, tutorials::killGatedLessonLevels,
                     tutorials::tutorialPrototypeLevels, tutorials::conceptBattleLevels})
    for (LevelEntry& e : table()) all.push_back(std::move(e));
  return all;
}

}  // namespace bs::levels
