// The story campaign's chapter 3: the tables of every source file of the chapter.
#include "TroopFormationConfig/campaign/chapter3/tables.hpp"

namespace bs::levels {

std::vector<LevelEntry> campaignChapter3Levels() {
  return joined(
      {chapter2_3::assassinationLevels, chapter2_3::campaign3a_3Levels, chapter2_3::campaign3b_2Levels,
       chapter2_3::campaign3c_2Levels, chapter2_3::campaign3d_6Levels, chapter2_3::campaign3e_1Levels,
       chapter2_3::campaign3e_2Levels, chapter2_3::campaign3e_4Levels, chapter2_3::campaign3e_5Levels,
       chapter2_3::campaign3e_6Levels, chapter2_3::lossZoneDefenceLevels, chapter2_3::trapFillerLevels,
       chapter2_3::waveBarDefenceLevels});
}

}  // namespace bs::levels
