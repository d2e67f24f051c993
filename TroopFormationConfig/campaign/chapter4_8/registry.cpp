// The story campaign's chapters 4 to 8: the tables of their files, in the order the game lists their
// levels.
#include <vector>

#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels {

namespace ch48 {
// These declarations must agree with the definitions in name, namespace and return type; a
// mismatch shows up when the program is linked, not when this file is compiled. Declaring a table
// does not register it: it must also be listed in campaignChapter4To8Levels.
std::vector<LevelEntry> killCountFillerLevels();
// One function may stand for several levels: this one adds ten, from campaign7a_1 to campaign8e_2,
// as one unbroken block at its place in the list.
std::vector<LevelEntry> killCountWinLevels();
std::vector<LevelEntry> campaign4a_5Levels();
std::vector<LevelEntry> campaign4d_1Levels();
std::vector<LevelEntry> campaign4d_2Levels();
std::vector<LevelEntry> campaign4f_2Levels();
std::vector<LevelEntry> campaign4f_4Levels();
std::vector<LevelEntry> campaign7b_4Levels();
std::vector<LevelEntry> campaign8e_1Levels();
std::vector<LevelEntry> wavesBarLevels();
std::vector<LevelEntry> campaign4c_6Levels();
std::vector<LevelEntry> campaign4d_5Levels();
std::vector<LevelEntry> campaign4e_5Levels();
// Adds campaign6b_3, campaign7a_6 and campaign8e_6 together, so levels of three chapters sit side
// by side here.
std::vector<LevelEntry> patrolRunLevels();
std::vector<LevelEntry> campaign4c_1Levels();
std::vector<LevelEntry> campaign6g_3Levels();
std::vector<LevelEntry> campaign7a_4Levels();
std::vector<LevelEntry> campaign8b_1Levels();
std::vector<LevelEntry> campaign8e_5Levels();
std::vector<LevelEntry> campaign6b_4Levels();
std::vector<LevelEntry> campaign6c_4Levels();
std::vector<LevelEntry> campaign6d_4Levels();
std::vector<LevelEntry> campaign6e_4Levels();
std::vector<LevelEntry> campaign8a_4Levels();
std::vector<LevelEntry> campaign4a_2Levels();
std::vector<LevelEntry> campaign4b_2Levels();
std::vector<LevelEntry> campaign4c_2Levels();
std::vector<LevelEntry> campaign4c_4Levels();
std::vector<LevelEntry> campaign4d_3Levels();
std::vector<LevelEntry> campaign4d_6Levels();
std::vector<LevelEntry> campaign4f_1Levels();
std::vector<LevelEntry> campaign51Levels();
std::vector<LevelEntry> campaign59Levels();
std::vector<LevelEntry> campaign6c_2Levels();
std::vector<LevelEntry> campaign6d_3Levels();
std::vector<LevelEntry> campaign7c_1Levels();
std::vector<LevelEntry> campaign7c_2Levels();
std::vector<LevelEntry> campaign8a_6Levels();
std::vector<LevelEntry> campaign8b_4Levels();
std::vector<LevelEntry> campaign8c_6Levels();
std::vector<LevelEntry> campaign8d_2Levels();
std::vector<LevelEntry> campaign8d_5Levels();
std::vector<LevelEntry> campaign8d_6Levels();
// The trap fillers are joined from three tables, with campaign4c_5 between chapter 4's and chapter
// 6's; merging or regrouping them would move that level.
std::vector<LevelEntry> chapter4TrapFillerLevels();
std::vector<LevelEntry> campaign4c_5Levels();
std::vector<LevelEntry> chapter6TrapFillerLevels();
// Building this table checks the kill steps of its five rows, so a row with a step below 1 is
// refused while the levels are being registered, not in battle.
std::vector<LevelEntry> leaderAssassinationLevels();
std::vector<LevelEntry> campaign4f_3Levels();
}  // namespace ch48

// The list holds the functions themselves, not their results, and passes them to kindTable with
// the kind "campaign". Its order is the order of the levels and does not follow their names:
// campaign7b_4 and campaign8e_1 come ahead of campaign4c_6, so sorting the list would change it. A
// new table needs both a declaration above and a place here.
std::vector<LevelEntry> campaignChapter4To8Levels() {
  return kindTable(
      "campaign",
      {ch48::killCountFillerLevels,    ch48::killCountWinLevels,        ch48::campaign4a_5Levels,
       ch48::campaign4d_1Levels,       ch48::campaign4d_2Levels,        ch48::campaign4f_2Levels,
       ch48::campaign4f_4Levels,       ch48::campaign7b_4Levels,        ch48::campaign8e_1Levels,
       ch48::wavesBarLevels,           ch48::campaign4c_6Levels,        ch48::campaign4d_5Levels,
       ch48::campaign4e_5Levels,       ch48::patrolRunLevels,           ch48::campaign4c_1Levels,
       ch48::campaign6g_3Levels,       ch48::campaign7a_4Levels,        ch48::campaign8b_1Levels,
       ch48::campaign8e_5Levels,       ch48::campaign6b_4Levels,        ch48::campaign6c_4Levels,
       ch48::campaign6d_4Levels,       ch48::campaign6e_4Levels,        ch48::campaign8a_4Levels,
       ch48::campaign4a_2Levels,       ch48::campaign4b_2Levels,        ch48::campaign4c_2Levels,
       ch48::campaign4c_4Levels,       ch48::campaign4d_3Levels,        ch48::campaign4d_6Levels,
       ch48::campaign4f_1Levels,       ch48::campaign51Levels,          ch48::campaign59Levels,
       ch48::campaign6c_2Levels,       ch48::campaign6d_3Levels,        ch48::campaign7c_1Levels,
       ch48::campaign7c_2Levels,       ch48::campaign8a_6Levels,        ch48::campaign8b_4Levels,
       ch48::campaign8c_6Levels,       ch48::campaign8d_2Levels,        ch48::campaign8d_5Levels,
       ch48::campaign8d_6Levels,       ch48::chapter4TrapFillerLevels,  ch48::campaign4c_5Levels,
       ch48::chapter6TrapFillerLevels, ch48::leaderAssassinationLevels, ch48::campaign4f_3Levels});
}

}  // namespace bs::levels
