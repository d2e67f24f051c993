// The story campaign's chapter 2: the tables of its files, in the order the game lists its levels.
#include <vector>

#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels {

namespace ch2 {
// Joins chapter 2's fourteen tables into one list under the kind "campaign". The declarations
// repeat signatures whose definitions live in other source files, so a renamed table or changed
// return type must be matched here or the link fails. campaignChapter2Levels passes the functions
// themselves to kindTable, uncalled, and their sequence in that braced list, not the sequence of
// the declarations, is the listing order to keep.
std::vector<LevelEntry> campaign2_1Levels();
std::vector<LevelEntry> campaign2_1_variantLevels();
std::vector<LevelEntry> campaign2_2Levels();
std::vector<LevelEntry> campaign2_2_aLevels();
std::vector<LevelEntry> campaign2_3Levels();
std::vector<LevelEntry> campaign2a_1Levels();
std::vector<LevelEntry> campaign2a_1_aLevels();
std::vector<LevelEntry> campaign2a_2Levels();
std::vector<LevelEntry> campaign2a_3Levels();
std::vector<LevelEntry> campaign2a_4Levels();
std::vector<LevelEntry> campaign2b_1Levels();
std::vector<LevelEntry> campaign2b_2Levels();
std::vector<LevelEntry> campaign2b_3Levels();
std::vector<LevelEntry> campaign2b_4Levels();
}  // namespace ch2

std::vector<LevelEntry> campaignChapter2Levels() {
  return kindTable("campaign", {ch2::campaign2_1Levels, ch2::campaign2_1_variantLevels,
                                ch2::campaign2_2Levels, ch2::campaign2_2_aLevels, ch2::campaign2_3Levels,
                                ch2::campaign2a_1Levels, ch2::campaign2a_1_aLevels, ch2::campaign2a_2Levels,
                                ch2::campaign2a_3Levels, ch2::campaign2a_4Levels, ch2::campaign2b_1Levels,
                                ch2::campaign2b_2Levels, ch2::campaign2b_3Levels, ch2::campaign2b_4Levels});
}

}  // namespace bs::levels
