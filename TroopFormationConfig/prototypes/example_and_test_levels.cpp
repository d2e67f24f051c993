// Joins the tables of the examples, test beds, templates and mechanic prototypes.
#include "TroopFormationConfig/prototypes/example_and_test_levels.hpp"

namespace bs::levels::prototypes {

// Calls each listed table function in turn and gathers the entries into one vector, in the order
// of the list. A function that is declared in the header but not listed here adds nothing to the
// result.
std::vector<LevelEntry> exampleAndTestLevels() {
  std::vector<LevelEntry> all;
  // The names decay to pointers of one type, which lets the braced list be deduced; a function
  // with another signature would not compile here.
  for (auto table : {ScriptTestLevels,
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
                     WindingRoad2Levels}) {
    // Kept in a variable because both iterators must come from the same vector; its entries are
    // then moved out, not copied.
    auto part = table();
    all.insert(all.end(), std::make_move_iterator(part.begin()), std::make_move_iterator(part.end()));
  }
  return all;
}

}  // namespace bs::levels::prototypes
