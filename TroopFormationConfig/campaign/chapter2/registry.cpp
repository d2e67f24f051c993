// The story campaign's chapter 2: the tables of every source file of the chapter.
#include "TroopFormationConfig/campaign/chapter2/tables.hpp"

namespace bs::levels {

std::vector<LevelEntry> campaignChapter2Levels() {
  return joined({ch2::campaign2_1Levels, ch2::campaign2_2Levels, ch2::campaign2_2_aLevels,
                 ch2::campaign2_3Levels, ch2::campaign2a_1Levels, ch2::campaign2a_1_aLevels,
                 ch2::campaign2a_2Levels, ch2::campaign2a_3Levels, ch2::campaign2a_4Levels,
                 ch2::campaign2b_1Levels, ch2::campaign2b_2Levels, ch2::campaign2b_3Levels,
                 ch2::campaign2b_4Levels});
}

}  // namespace bs::levels
