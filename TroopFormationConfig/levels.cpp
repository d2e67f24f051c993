#include "TroopFormationConfig/kinds.hpp"

namespace bs {

const LevelRegistry& gameLevels() {
  static const LevelRegistry registry = [] {
    LevelRegistry r;
    for (auto table : {levels::tutorialLevels, levels::campaignChapter2And3Levels,
                       levels::campaignChapter4To8TemplateLevels, levels::campaignChapter4To8StoryLevels,
                       levels::campaignChapter4To8TrapFillerLevels, levels::campaignChapter4To8AssassinationLevels,
                       levels::campaignChapter9To11Levels, levels::campaignChapter9To11LaterLevels, levels::adventureLevels, levels::epicRaidLevels,
                       levels::raidBossLevels, levels::survivalLevels, levels::factionCampaignLevels,
                       levels::blackKingLevels, levels::skirmishLevels, levels::plinthPvpLevels,
                       levels::singlePlayerLevels, levels::prototypeLevels})
      r.add(table());
    return r;
  }();
  return registry;
}

}  // namespace bs
