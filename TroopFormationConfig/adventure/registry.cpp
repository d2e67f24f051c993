// The adventure levels: seven factions, twelve levels each, one template.
#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels {

namespace adventure {
std::vector<LevelEntry> adventureLevels();
}

std::vector<LevelEntry> adventureLevels() { return kindTable("adventure", {adventure::adventureLevels}); }

}  // namespace bs::levels
