// The tutorial levels' registrations, one table per source file; registry.cpp joins them.
#pragma once

#include <vector>

#include "scripting/registry.hpp"

namespace bs::levels::tutorials {

std::vector<LevelEntry> scriptedFirstBattleLevels();   // BattleTutorialFTUE, BattleTutorial3
std::vector<LevelEntry> cinematicFirstBattleLevels();  // BattleTutorial4
std::vector<LevelEntry> orderLessonLevels();           // SecureYourCity, SecureTheCityNew, ...Variant
std::vector<LevelEntry> killGatedLessonLevels();       // SP_mission8ALT_b, SP_mission8ALT_c
std::vector<LevelEntry> tutorialPrototypeLevels();     // Tutorial
std::vector<LevelEntry> conceptBattleLevels();         // FTUE_Concept_1, FTUE_Concept_2

}  // namespace bs::levels::tutorials
