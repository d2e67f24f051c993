// The story campaign's chapter 3: the tables of every source file of the chapter.
#include "TroopFormationConfig/campaign/chapter3/tables.hpp"

namespace bs::levels {

std::vector<LevelEntry> campaignChapter3Levels() {
  return joined({ch3::assassinationLevels, ch3::campaign3a_3Levels, ch3::campaign3b_2Levels,
                 ch3::campaign3c_2Levels, ch3::campaign3d_6Levels, ch3::campaign3e_1Levels,
                 ch3::campaign3e_2Levels, ch3::campaign3e_4Levels, ch3::campaign3e_5Levels,
                 ch3::campaign3e_6Levels, ch3::lossZoneDefenceLevels, ch3::trapFillerLevels,
                 ch3::waveBarDefenceLevels});
}

}  // namespace bs::levels
