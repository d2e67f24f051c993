// The first-battle tutorials: the scripted and cinematic first battles, the lesson battles and the
// tutorial prototypes.
#include "TroopFormationConfig/tutorials/registry.hpp"

#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels {

std::vector<LevelEntry> tutorialLevels() {
  using namespace tutorials;
  return kindTable("tutorials", {scriptedFirstBattleLevels, battleTutorial4Levels, secureYourCityLevels,
                                 secureTheCityNewVariantLevels, spMission8ALTBLevels, spMission8ALTCLevels,
                                 tutorials::tutorialLevels, ftueConcept1Levels, ftueConcept2Levels});
}

}  // namespace bs::levels
