// The raid boss levels: every element in every tier, "RaidBoss" + element + tier digit.
#include "TroopFormationConfig/kinds.hpp"
#include "TroopFormationConfig/raid_boss/raid_boss.hpp"

namespace bs::levels {

std::vector<LevelEntry> raidBossLevels() {
  std::vector<LevelEntry> out;
  for (const raid_boss::Element& element : raid_boss::elements())
    for (const raid_boss::Tier& tier : raid_boss::tiers())
      out.push_back(kindLevel<raid_boss::RaidBoss>(
          std::string("RaidBoss") + element.name + std::to_string(tier.tier), "raid_boss", &element, &tier));
  return out;
}

}  // namespace bs::levels
