// The story campaign's chapters 9 to 11: the tables of their files, in the order the game lists their
// levels.
#include <vector>

#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels {

namespace ch911 {
// Gathers the level tables of these chapters by declaring one function per table and handing them
// all to kindTable under the kind "campaign". The functions are declared here by hand, so the
// compiler does not compare them with their definitions: a definition in another namespace or with
// other parameters is a different function, and the mismatch appears only when linking. A new
// table needs two edits, a declaration in this block and an entry in the list below.
std::vector<LevelEntry> killCountWinLevels();
std::vector<LevelEntry> killCountWaveLevels();
// Where a number is skipped among the functions named after a level, that level is a row of a
// shared table. campaign9a_3, for instance, comes from killCountWaveLevels, which is why no
// campaign9a_3Levels is declared.
std::vector<LevelEntry> campaign9a_2Levels();
std::vector<LevelEntry> campaign9d_2Levels();
std::vector<LevelEntry> campaign10_4Levels();
std::vector<LevelEntry> campaign10b_1Levels();
std::vector<LevelEntry> campaign10b_3Levels();
std::vector<LevelEntry> campaign10b_4Levels();
std::vector<LevelEntry> campaign10c_3Levels();
std::vector<LevelEntry> campaign11_8Levels();
std::vector<LevelEntry> campaign10a_3Levels();
std::vector<LevelEntry> campaign10c_5Levels();
std::vector<LevelEntry> campaign9c_4Levels();
std::vector<LevelEntry> campaign11_2Levels();
std::vector<LevelEntry> campaign11_7Levels();
std::vector<LevelEntry> campaign9c_2Levels();
std::vector<LevelEntry> campaign10_8Levels();
std::vector<LevelEntry> campaign10a_2Levels();
std::vector<LevelEntry> campaign10_10Levels();
std::vector<LevelEntry> campaign10b_2Levels();
std::vector<LevelEntry> campaign10b_6Levels();
std::vector<LevelEntry> campaign9a_4Levels();
std::vector<LevelEntry> campaign9b_2Levels();
std::vector<LevelEntry> campaign9d_4Levels();
std::vector<LevelEntry> campaign9d_6Levels();
std::vector<LevelEntry> campaign9b_1Levels();
std::vector<LevelEntry> campaign9b_4Levels();
std::vector<LevelEntry> campaign9b_5Levels();
std::vector<LevelEntry> campaign9c_6Levels();
// Supplies campaign10_3 and campaign10c_1, the two levels built on the fireball volley handlers.
std::vector<LevelEntry> volleyWaveLevels();
std::vector<LevelEntry> campaign10_1Levels();
std::vector<LevelEntry> campaign10_2Levels();
std::vector<LevelEntry> campaign10_5Levels();
std::vector<LevelEntry> campaign10_9Levels();
std::vector<LevelEntry> campaign10c_4Levels();
std::vector<LevelEntry> campaign10c_6Levels();
std::vector<LevelEntry> campaign10a_4Levels();
std::vector<LevelEntry> campaign10a_5Levels();
std::vector<LevelEntry> campaign10a_6Levels();
std::vector<LevelEntry> campaign10b_5Levels();
std::vector<LevelEntry> campaign11_1Levels();
std::vector<LevelEntry> campaign11_10Levels();
std::vector<LevelEntry> campaign11_3Levels();
std::vector<LevelEntry> campaign11_4Levels();
std::vector<LevelEntry> campaign11_6Levels();
std::vector<LevelEntry> campaign11_9Levels();
}  // namespace ch911

std::vector<LevelEntry> campaignChapter9To11Levels() {
  // The functions themselves are passed, not their results, so this list builds no table on its
  // own. The entries follow the order of the declarations above, which makes the two easy to
  // compare. A function that is declared but left out here still compiles and links, and its
  // levels are simply absent from the result, so check both places after adding or renaming one.
  return kindTable("campaign",
                   {ch911::killCountWinLevels,  ch911::killCountWaveLevels, ch911::campaign9a_2Levels,
                    ch911::campaign9d_2Levels,  ch911::campaign10_4Levels,  ch911::campaign10b_1Levels,
                    ch911::campaign10b_3Levels, ch911::campaign10b_4Levels, ch911::campaign10c_3Levels,
                    ch911::campaign11_8Levels,  ch911::campaign10a_3Levels, ch911::campaign10c_5Levels,
                    ch911::campaign9c_4Levels,  ch911::campaign11_2Levels,  ch911::campaign11_7Levels,
                    ch911::campaign9c_2Levels,  ch911::campaign10_8Levels,  ch911::campaign10a_2Levels,
                    ch911::campaign10_10Levels, ch911::campaign10b_2Levels, ch911::campaign10b_6Levels,
                    ch911::campaign9a_4Levels,  ch911::campaign9b_2Levels,  ch911::campaign9d_4Levels,
                    ch911::campaign9d_6Levels,  ch911::campaign9b_1Levels,  ch911::campaign9b_4Levels,
                    ch911::campaign9b_5Levels,  ch911::campaign9c_6Levels,  ch911::volleyWaveLevels,
                    ch911::campaign10_1Levels,  ch911::campaign10_2Levels,  ch911::campaign10_5Levels,
                    ch911::campaign10_9Levels,  ch911::campaign10c_4Levels, ch911::campaign10c_6Levels,
                    ch911::campaign10a_4Levels, ch911::campaign10a_5Levels, ch911::campaign10a_6Levels,
                    ch911::campaign10b_5Levels, ch911::campaign11_1Levels,  ch911::campaign11_10Levels,
                    ch911::campaign11_3Levels,  ch911::campaign11_4Levels,  ch911::campaign11_6Levels,
                    ch911::campaign11_9Levels});
}

}  // namespace bs::levels
