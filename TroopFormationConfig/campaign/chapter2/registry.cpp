// The story campaign's chapter 2: the tables of every source file of the chapter.
#include "TroopFormationConfig/campaign/chapter2/tables.hpp"

namespace bs::levels {

std::vector<LevelEntry> campaignChapter2Levels() {
  return joined(
      {chapter2_3::campaign2_1Levels, chapter2_3::campaign2_2Levels, chapter2_3::campaign2_2_aLevels,
       chapter2_3::campaign2_3Levels, chapter2_3::campaign2a_1Levels, chapter2_3::campaign2a_1_aLevels,
       chapter2_3::campaign2a_2Levels, chapter2_3::campaign2a_3Levels, chapter2_3::campaign2a_4Levels,
       chapter2_3::campaign2b_1Levels, chapter2_3::campaign2b_2Levels, chapter2_3::campaign2b_3Levels,
       chapter2_3::campaign2b_4Levels});
}

}  // namespace bs::levels
