// The tutorial levels' tables, one per source file; registry.cpp joins them.
#pragma once

#include <vector>

#include "scripting/registry.hpp"

namespace bs::levels::tutorials {

std::vector<LevelEntry> scriptedFirstBattleLevels();
std::vector<LevelEntry> battleTutorial4Levels();
std::vector<LevelEntry> secureYourCityLevels();
std::vector<LevelEntry> secureTheCityNewVariantLevels();
std::vector<LevelEntry> spMission8ALTBLevels();
std::vector<LevelEntry> spMission8ALTCLevels();
std::vector<LevelEntry> tutorialLevels();
std::vector<LevelEntry> ftueConcept1Levels();
std::vector<LevelEntry> ftueConcept2Levels();

}  // namespace bs::levels::tutorials
