// The story campaign's chapters 2 and 3: the tables of every source file of these chapters.
#include "TroopFormationConfig/campaign/chapter2_3.hpp"

namespace bs::levels {

// Builds one list from the level tables of both chapters, calling each table function in turn and
// appending what it returns. The result keeps the order of the braced list, and within a table the
// order of its own entries.
std::vector<LevelEntry> campaignChapter2And3Levels() {
  std::vector<LevelEntry> all;
  // The braces hold function pointers, so every table must have the same signature for the loop's
  // type to be deduced.
  for (auto table :
       {chapter2_3::campaign2_1Levels,  chapter2_3::campaign2_2Levels,   chapter2_3::campaign2_2_aLevels,
        chapter2_3::campaign2_3Levels,  chapter2_3::campaign2a_1Levels,  chapter2_3::campaign2a_1_aLevels,
        chapter2_3::campaign2a_2Levels, chapter2_3::campaign2a_3Levels,  chapter2_3::campaign2a_4Levels,
        chapter2_3::campaign2b_1Levels, chapter2_3::campaign2b_2Levels,  chapter2_3::campaign2b_3Levels,
        chapter2_3::campaign2b_4Levels, chapter2_3::assassinationLevels, chapter2_3::campaign3a_3Levels,
        chapter2_3::campaign3b_2Levels, chapter2_3::campaign3c_2Levels,  chapter2_3::campaign3d_6Levels,
        chapter2_3::campaign3e_1Levels, chapter2_3::campaign3e_2Levels,  chapter2_3::campaign3e_4Levels,
        chapter2_3::campaign3e_5Levels, chapter2_3::campaign3e_6Levels,  chapter2_3::lossZoneDefenceLevels,
        chapter2_3::trapFillerLevels,   chapter2_3::waveBarDefenceLevels}) {
    auto part = table();
    // part is a local about to go out of scope, so its entries are moved rather than copied.
    all.insert(all.end(), std::make_move_iterator(part.begin()), std::make_move_iterator(part.end()));
  }
  return all;
}

}  // namespace bs::levels
