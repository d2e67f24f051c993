// The faction campaigns: the tables of the faction folders' files, joined in the campaigns' listing
// order. A template's rows are cut into several tables where a mission with a class of its own is
// listed among them.
#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels {

// Joins the campaigns' level tables into one list under the kind "faction_campaigns". Each table
// comes from a function defined in another source file and declared here by hand, and
// factionCampaignLevels passes those functions to kindTable in listing order. A new table needs
// both a declaration and a place in that list. The compiler does not compare these declarations
// with the definitions, so a wrong name shows up only when the program is linked.
std::vector<LevelEntry> elithen1To5Levels();
std::vector<LevelEntry> campaignElithen6Levels();
std::vector<LevelEntry> elithen7To3_5Levels();
std::vector<LevelEntry> campaignElithen3_6Levels();
std::vector<LevelEntry> mossmane1_1To1_3Levels();
std::vector<LevelEntry> campaignMossmane1_2Levels();
std::vector<LevelEntry> mossmane1_4To1_8Levels();
std::vector<LevelEntry> campaignMossmane1_9Levels();
std::vector<LevelEntry> mossmane2_1To2_10Levels();
std::vector<LevelEntry> campaignMossmane3_1Levels();
std::vector<LevelEntry> mossmane3_2To3_3Levels();
std::vector<LevelEntry> campaignMossmane3_4Levels();
std::vector<LevelEntry> mossmane3_5Levels();
std::vector<LevelEntry> campaignMossmane3_6Levels();
// The ragnar tables do not follow mission numbers: 10 comes straight after 1, and the tables for 4
// to 9 stand much further down, after the ranger ones.
std::vector<LevelEntry> campaignRagnar1Levels();
std::vector<LevelEntry> campaignRagnar10Levels();
std::vector<LevelEntry> ragnar2To2_5Levels();
std::vector<LevelEntry> campaignRagnar2_6Levels();
std::vector<LevelEntry> ragnar2_8To3_2Levels();
std::vector<LevelEntry> campaignRagnar3_3Levels();
std::vector<LevelEntry> ragnar3_4To3_5Levels();
std::vector<LevelEntry> campaignRagnar3_6Levels();
// From here to the 2_5 alternate come six tables that stand apart from their campaigns' main runs,
// one mossmane and five ragnar.
std::vector<LevelEntry> campaignMossmane1_10Levels();
std::vector<LevelEntry> campaignRagnar2_1Levels();
std::vector<LevelEntry> campaignRagnar2_2Levels();
std::vector<LevelEntry> campaignRagnar2_7Levels();
std::vector<LevelEntry> campaignRagnar2_10Levels();
std::vector<LevelEntry> campaignRagnar2_5AltLevels();
// The ranger tables stand together in number order, one function to a mission, so a mission can be
// moved in the listing without touching its neighbours.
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
// Resumes the ragnar campaign; 5 has a function of its own, which splits the run into 4, 5 and 6
// to 9.
std::vector<LevelEntry> ragnar4Levels();
std::vector<LevelEntry> campaignRagnar5Levels();
std::vector<LevelEntry> ragnar6To9Levels();
// Holds campaign_unak_1 alone, so that campaign_unak_2, a subclass with its own level rule, can be
// listed before campaign_unak_3.
std::vector<LevelEntry> unak1Levels();
std::vector<LevelEntry> campaignUnak2Levels();
// The name gives the first and last mission, not an unbroken run: the rows have no 2_4, 3_2 or
// 3_4, which come from the three tables after this one.
std::vector<LevelEntry> unak3To3_6Levels();
// This mission and the next two derive straight from Level instead of the campaign template, so
// they have no template row. Their place at the end puts them after campaign_unak_3_6 despite
// their lower numbers.
std::vector<LevelEntry> campaignUnak2_4Levels();
std::vector<LevelEntry> campaignUnak3_2Levels();
std::vector<LevelEntry> campaignUnak3_4Levels();

// Passes the functions themselves and calls none of them here.
std::vector<LevelEntry> factionCampaignLevels() {
  // The order of this list is the listing order, so sorting it by name or number would change what
  // is listed where. A function declared above but left out here compiles without complaint, and
  // its missions are missing from the result.
  return kindTable("faction_campaigns", {elithen1To5Levels,
                                         campaignElithen6Levels,
                                         elithen7To3_5Levels,
                                         campaignElithen3_6Levels,
                                         mossmane1_1To1_3Levels,
                                         campaignMossmane1_2Levels,
                                         mossmane1_4To1_8Levels,
                                         campaignMossmane1_9Levels,
                                         mossmane2_1To2_10Levels,
                                         campaignMossmane3_1Levels,
                                         mossmane3_2To3_3Levels,
                                         campaignMossmane3_4Levels,
                                         mossmane3_5Levels,
                                         campaignMossmane3_6Levels,
                                         campaignRagnar1Levels,
                                         campaignRagnar10Levels,
                                         ragnar2To2_5Levels,
                                         campaignRagnar2_6Levels,
                                         ragnar2_8To3_2Levels,
                                         campaignRagnar3_3Levels,
                                         ragnar3_4To3_5Levels,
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
                                         unak3To3_6Levels,
                                         campaignUnak2_4Levels,
                                         campaignUnak3_2Levels,
                                         campaignUnak3_4Levels});
}

}  // namespace bs::levels
