// The prototype, test and example levels: the tables of every source file of this folder.
#include "TroopFormationConfig/kinds.hpp"
#include "TroopFormationConfig/prototypes/example_and_test_levels.hpp"
#include "TroopFormationConfig/prototypes/wave_prototypes.hpp"

namespace bs::levels {

// Gathers the folder's level tables into one list. The using-directive stays inside the function,
// so the short table names are visible here without spilling into bs::levels, where other kinds of
// level live.
std::vector<LevelEntry> prototypeLevels() {
  using namespace prototypes;
  // The list holds the table functions themselves, not their results: each takes no argument and
  // returns a vector of LevelEntry, and no table is built on this line before kindTable receives
  // them. A new source file needs its function declared in one of the two prototype headers and
  // named here, or its levels stay out of this list. killGatedWaveLevels and demoBattleLevels must
  // not be added, because they regroup tables already named and would list those levels twice.
  return kindTable("prototypes", {fortWavePrototypeLevels,
                                  defenceWaveLevels,
                                  NewWavesLevels,
                                  Grindable1Levels,
                                  RangerE3DemoLevels,
                                  brimo_demoLevels,
                                  brimo_demotestLevels,
                                  ScriptTestLevels,
                                  TZH_NewScriptStuff_egLevels,
                                  TestMapLevels,
                                  vfxexampleLevels,
                                  exampleLevels,
                                  XoScriptTestLevels,
                                  ForestLevels,
                                  dummyTestBedLevels,
                                  dorrTestLevels,
                                  EmptyLevelLevels,
                                  HeroMoveTestLevels,
                                  RPS_Miltia_PantherLevels,
                                  template4Levels,
                                  template14Levels,
                                  template3Levels,
                                  vp_small2Levels,
                                  CaptureTheElderStoneLevels,
                                  CaptureTheElderStone2Levels,
                                  ChargeAttacksLevels,
                                  ChargeAttacks_improvedLevels,
                                  HeroSpawningLevels,
                                  LargeScaleBattle_2Levels,
                                  TUL_7808Levels,
                                  T_1Levels,
                                  T_1ALTLevels,
                                  T_2Levels,
                                  Void_1Levels,
                                  WindingRoadLevels,
                                  WindingRoad2Levels});
}

}  // namespace bs::levels
