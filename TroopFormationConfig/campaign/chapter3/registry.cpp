// The story campaign's chapter 3: the tables of its files, in the order the game lists its levels.
#include <vector>

#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels {

namespace ch3 {
// Joins the chapter's level tables into one list under the "campaign" kind. The functions declared
// here are defined in the chapter's own sources, and the declarations must stay inside ch3 so that
// they name those same functions at link time.
std::vector<LevelEntry> campaign3c_1Levels();
std::vector<LevelEntry> campaign3c_4Levels();
std::vector<LevelEntry> campaign3c_6Levels();
std::vector<LevelEntry> campaign3d_1Levels();
std::vector<LevelEntry> campaign3a_3Levels();
std::vector<LevelEntry> campaign3b_2Levels();
std::vector<LevelEntry> campaign3c_2Levels();
std::vector<LevelEntry> campaign3d_6Levels();
std::vector<LevelEntry> campaign3e_1Levels();
std::vector<LevelEntry> campaign3e_2Levels();
std::vector<LevelEntry> campaign3e_4Levels();
std::vector<LevelEntry> campaign3e_5Levels();
std::vector<LevelEntry> campaign3e_6Levels();
std::vector<LevelEntry> lossZoneDefenceLevels();
std::vector<LevelEntry> trapFillerLevels();
std::vector<LevelEntry> campaign3d_2Levels();
std::vector<LevelEntry> campaign3d_4Levels();
}  // namespace ch3

// The functions are handed over by name, without being called here. A new table needs both a
// declaration above and an entry in this list: with the declaration alone the code still builds,
// but its levels go unlisted. An entry's place sets its place in the list.
std::vector<LevelEntry> campaignChapter3Levels() {
  return kindTable("campaign", {ch3::campaign3c_1Levels, ch3::campaign3c_4Levels, ch3::campaign3c_6Levels,
                                ch3::campaign3d_1Levels, ch3::campaign3a_3Levels, ch3::campaign3b_2Levels,
                                ch3::campaign3c_2Levels, ch3::campaign3d_6Levels, ch3::campaign3e_1Levels,
                                ch3::campaign3e_2Levels, ch3::campaign3e_4Levels, ch3::campaign3e_5Levels,
                                ch3::campaign3e_6Levels, ch3::lossZoneDefenceLevels, ch3::trapFillerLevels,
                                ch3::campaign3d_2Levels, ch3::campaign3d_4Levels});
}

}  // namespace bs::levels
