/*
 * Builds the game's registry on the first call, adding the kinds' tables in the listed order.
 * Later calls run no table again and return the same object, by const reference, for the program's
 * life.
 */
#include "TroopFormationConfig/kinds.hpp"

namespace bs {

const LevelRegistry& gameLevels() {
  static const LevelRegistry registry = [] {
    LevelRegistry r;
    for (auto table :
         {levels::tutorialLevels, levels::campaignChapter2Levels, levels::campaignChapter3Levels,
          levels::campaignChapter4To8Levels, levels::campaignChapter9To11Levels, levels::adventureLevels,
          levels::epicRaidLevels, levels::raidBossLevels, levels::survivalLevels,
          levels::factionCampaignLevels, levels::blackKingLevels, levels::skirmishLevels,
          levels::plinthPvpLevels, levels::singlePlayerLevels, levels::prototypeLevels})
      r.add(table());
    return r;
  }();
  return registry;
}

}  // namespace bs
