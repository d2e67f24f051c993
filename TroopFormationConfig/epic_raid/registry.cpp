// The epic raid levels: one template, its members in one table.
#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels {

namespace epic_raid {
std::vector<LevelEntry> epicRaidLevels();
}

std::vector<LevelEntry> epicRaidLevels() { return kindTable("epic_raid", {epic_raid::epicRaidLevels}); }

}  // namespace bs::levels
