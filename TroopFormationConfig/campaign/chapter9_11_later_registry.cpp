// The registrations of this table; empty until its levels are written.
#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels {

std::vector<LevelEntry> campaignChapter9To11LaterLevels() { return {}; }

}  // namespace bs::levels
