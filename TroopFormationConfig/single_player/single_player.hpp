// The single-player missions' tables, one function per source file; registry.cpp joins them.
#pragma once

#include <vector>

#include "TroopFormationConfig/kinds.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels::single_player {

// The briefing portrait of every early mission.
using idioms::kGuardPortrait;

// Gives each mission table a function without parameters that returns its LevelEntry list by
// value. In sources such as sp_16.cpp and sp_18.cpp the level class sits in an unnamed namespace,
// so the function declared here is the way to reach it from outside. A new table needs its
// declaration in this list before code including the header can call it.
std::vector<LevelEntry> holdTheCentreLevels();
std::vector<LevelEntry> sp1ALevels();
std::vector<LevelEntry> sp1DLevels();
std::vector<LevelEntry> sp2ALevels();
std::vector<LevelEntry> sp2BLevels();
std::vector<LevelEntry> sp3Levels();
std::vector<LevelEntry> sp3BLevels();
std::vector<LevelEntry> sp4Levels();
std::vector<LevelEntry> sp5Levels();
std::vector<LevelEntry> sp6Levels();
std::vector<LevelEntry> sp7Levels();
std::vector<LevelEntry> sp8Levels();
std::vector<LevelEntry> sp9Levels();
std::vector<LevelEntry> sp13Levels();
std::vector<LevelEntry> sp15Levels();
std::vector<LevelEntry> sp14Levels();
std::vector<LevelEntry> sp14OldLevels();
std::vector<LevelEntry> sp19Levels();
std::vector<LevelEntry> sp22Levels();
std::vector<LevelEntry> spC3M1Levels();
std::vector<LevelEntry> reinforcementsLevels();
std::vector<LevelEntry> spBattledropsLevels();
std::vector<LevelEntry> sp16Levels();
std::vector<LevelEntry> sp18Levels();
// Three entries from one class: SP_5_1, SP_5_2 and SP_5_3 differ in the row handed to SpellRain.
std::vector<LevelEntry> spellRainLevels();
std::vector<LevelEntry> briefingLevels();
std::vector<LevelEntry> castleFightLevels();
std::vector<LevelEntry> spMission7Levels();
std::vector<LevelEntry> spMission8Levels();
std::vector<LevelEntry> spMission8ALTLevels();
std::vector<LevelEntry> aKingdomLostLevels();
std::vector<LevelEntry> aKingdomLostALTLevels();
std::vector<LevelEntry> aKingdomReclaimedLevels();

}  // namespace bs::levels::single_player
