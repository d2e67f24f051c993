// The scripting examples, test beds, stubs, level templates and mechanic prototypes of this folder:
// one table function per source file, for the folder's registry.
#pragma once

#include <vector>

#include "TroopFormationConfig/kinds.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels::prototypes {

using idioms::kGuardPortrait;

// Scripting examples.
std::vector<LevelEntry> ScriptTestLevels();
std::vector<LevelEntry> TZH_NewScriptStuff_egLevels();
std::vector<LevelEntry> TestMapLevels();
std::vector<LevelEntry> vfxexampleLevels();
std::vector<LevelEntry> exampleLevels();
// Test beds, stubs and level templates.
std::vector<LevelEntry> XoScriptTestLevels();
std::vector<LevelEntry> ForestLevels();
std::vector<LevelEntry> dummyTestBedLevels();
std::vector<LevelEntry> dorrTestLevels();
std::vector<LevelEntry> EmptyLevelLevels();
std::vector<LevelEntry> HeroMoveTestLevels();
std::vector<LevelEntry> RPS_Miltia_PantherLevels();
std::vector<LevelEntry> template4Levels();
std::vector<LevelEntry> template14Levels();
std::vector<LevelEntry> template3Levels();
std::vector<LevelEntry> vp_small2Levels();
// Mechanic prototypes and early test missions.
std::vector<LevelEntry> CaptureTheElderStoneLevels();
std::vector<LevelEntry> CaptureTheElderStone2Levels();
std::vector<LevelEntry> ChargeAttacksLevels();
std::vector<LevelEntry> ChargeAttacks_improvedLevels();
std::vector<LevelEntry> HeroSpawningLevels();
std::vector<LevelEntry> LargeScaleBattle_2Levels();
std::vector<LevelEntry> TUL_7808Levels();
std::vector<LevelEntry> T_1Levels();
std::vector<LevelEntry> T_1ALTLevels();
std::vector<LevelEntry> T_2Levels();
std::vector<LevelEntry> Void_1Levels();
std::vector<LevelEntry> WindingRoadLevels();
std::vector<LevelEntry> WindingRoad2Levels();

}  // namespace bs::levels::prototypes
