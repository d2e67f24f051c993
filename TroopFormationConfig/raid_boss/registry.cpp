// The raid boss levels: every element in every tier, one template.
#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels {

namespace raid_boss {
std::vector<LevelEntry> raidBossLevels();
}

std::vector<LevelEntry> raidBossLevels() { return kindTable("raid_boss", {raid_boss::raidBossLevels}); }

}  // namespace bs::levels
