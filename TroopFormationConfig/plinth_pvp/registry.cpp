// The plinth and PvP battle maps: the world-map site maps as rows of the site template, the maps with
// battles of their own, and the rows of the other plinth templates.
#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels {

std::vector<LevelEntry> siteMapLevels();
std::vector<LevelEntry> ut1GraWideLevels();
std::vector<LevelEntry> bRangerGrindBrosk6Levels();
std::vector<LevelEntry> pvetitan1Levels();
std::vector<LevelEntry> pveAmbushLevels();
std::vector<LevelEntry> ambushMedLevels();
std::vector<LevelEntry> marshLgLevels();
std::vector<LevelEntry> patrolLevels();
std::vector<LevelEntry> pveRescueLevels();
std::vector<LevelEntry> kingOfTheHillLevels();
std::vector<LevelEntry> pveWaveLevels();
std::vector<LevelEntry> outpostLevels();
std::vector<LevelEntry> spellOutpostLevels();
std::vector<LevelEntry> pvpMapLevels();
std::vector<LevelEntry> fortWaveLevels();
std::vector<LevelEntry> bGrindSChampionLevels();

std::vector<LevelEntry> plinthPvpLevels() {
  return kindTable("plinth_pvp", {siteMapLevels, ut1GraWideLevels, bRangerGrindBrosk6Levels, pvetitan1Levels,
                                  pveAmbushLevels, ambushMedLevels, marshLgLevels, patrolLevels,
                                  pveRescueLevels, kingOfTheHillLevels, pveWaveLevels, outpostLevels,
                                  spellOutpostLevels, pvpMapLevels, fortWaveLevels, bGrindSChampionLevels});
}

}  // namespace bs::levels
