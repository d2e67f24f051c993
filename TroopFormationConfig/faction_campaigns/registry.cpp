// The faction campaigns: the tables of the faction folders' files, joined in the campaigns' listing
// order.
#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels {

std::vector<LevelEntry> elithenLevels();
std::vector<LevelEntry> campaignElithen3_6Levels();
std::vector<LevelEntry> mossmaneChapter1Levels();
std::vector<LevelEntry> campaignMossmane1_9Levels();
std::vector<LevelEntry> mossmaneChapters2To3Levels();
std::vector<LevelEntry> campaignMossmane3_6Levels();
std::vector<LevelEntry> campaignRagnar1Levels();
std::vector<LevelEntry> campaignRagnar10Levels();
std::vector<LevelEntry> ragnarLevels();
std::vector<LevelEntry> campaignRagnar3_6Levels();
std::vector<LevelEntry> campaignMossmane1_10Levels();
std::vector<LevelEntry> campaignRagnar2_1Levels();
std::vector<LevelEntry> campaignRagnar2_2Levels();
std::vector<LevelEntry> campaignRagnar2_7Levels();
std::vector<LevelEntry> campaignRagnar2_10Levels();
std::vector<LevelEntry> campaignRagnar2_5AltLevels();
std::vector<LevelEntry> campaignRanger1_1Levels();
std::vector<LevelEntry> campaignRanger1_2Levels();
std::vector<LevelEntry> campaignRanger1_3Levels();
std::vector<LevelEntry> campaignRanger1_4Levels();
std::vector<LevelEntry> campaignRanger2_1Levels();
std::vector<LevelEntry> campaignRanger2_2Levels();
std::vector<LevelEntry> campaignRanger2_3Levels();
std::vector<LevelEntry> campaignRanger2_4Levels();
std::vector<LevelEntry> campaignRanger3_1Levels();
std::vector<LevelEntry> campaignRanger3_2Levels();
std::vector<LevelEntry> campaignRanger3_3Levels();
std::vector<LevelEntry> campaignRanger3_4Levels();
std::vector<LevelEntry> ragnar4Levels();
std::vector<LevelEntry> campaignRagnar5Levels();
std::vector<LevelEntry> ragnar6To9Levels();
std::vector<LevelEntry> unak1Levels();
std::vector<LevelEntry> campaignUnak2Levels();
std::vector<LevelEntry> unakLevels();
std::vector<LevelEntry> campaignUnak2_4Levels();
std::vector<LevelEntry> campaignUnak3_2Levels();
std::vector<LevelEntry> campaignUnak3_4Levels();

std::vector<LevelEntry> factionCampaignLevels() {
  return kindTable("faction_campaigns", {elithenLevels,
                                         campaignElithen3_6Levels,
                                         mossmaneChapter1Levels,
                                         campaignMossmane1_9Levels,
                                         mossmaneChapters2To3Levels,
                                         campaignMossmane3_6Levels,
                                         campaignRagnar1Levels,
                                         campaignRagnar10Levels,
                                         ragnarLevels,
                                         campaignRagnar3_6Levels,
                                         campaignMossmane1_10Levels,
                                         campaignRagnar2_1Levels,
                                         campaignRagnar2_2Levels,
                                         campaignRagnar2_7Levels,
                                         campaignRagnar2_10Levels,
                                         campaignRagnar2_5AltLevels,
                                         campaignRanger1_1Levels,
                                         campaignRanger1_2Levels,
                                         campaignRanger1_3Levels,
                                         campaignRanger1_4Levels,
                                         campaignRanger2_1Levels,
                                         campaignRanger2_2Levels,
                                         campaignRanger2_3Levels,
                                         campaignRanger2_4Levels,
                                         campaignRanger3_1Levels,
                                         campaignRanger3_2Levels,
                                         campaignRanger3_3Levels,
                                         campaignRanger3_4Levels,
                                         ragnar4Levels,
                                         campaignRagnar5Levels,
                                         ragnar6To9Levels,
                                         unak1Levels,
                                         campaignUnak2Levels,
                                         unakLevels,
                                         campaignUnak2_4Levels,
                                         campaignUnak3_2Levels,
                                         campaignUnak3_4Levels});
}

}  // namespace bs::levels
