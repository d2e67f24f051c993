// The story campaign's chapter 2: the tables of every source file of the chapter.
#include "TroopFormationConfig/campaign/chapter2/tables.hpp"

namespace bs::levels {

std::vector<LevelEntry> campaignChapter2Levels() {
  std::vector<LevelEntry> all;
  for (auto table :
       {chapter2_3::campaign2_1Levels, chapter2_3::campaign2_2Levels, chapter2_3::campaign2_2_aLevels,
        chapter2_3::campaign2_3Levels, chapter2_3::campaign2a_1Levels, chapter2_3::campaign2a_1_aLevels,
        chapter2_3::campaign2a_2Levels, chapter2_3::campaign2a_3Levels, chapter2_3::campaign2a_4Levels,
        chapter2_3::campaign2b_1Levels, chapter2_3::campaign2b_2Levels, chapter2_3::campaign2b_3Levels,
        chapter2_3::campaign2b_4Levels}) {
    auto part = table();
    all.insert(all.end(), std::make_move_iterator(part.begin()), std::make_move_iterator(part.end()));
  }
  return all;
}

}  // namespace bs::levels
