// The survival battles: one wave machine, a row per map.
#include <functional>

#include "TroopFormationConfig/kinds.hpp"
#include "TroopFormationConfig/survival/survival.hpp"

namespace bs::levels {

std::vector<LevelEntry> survivalLevels() {
  return {
      survivalLevel1Entry(),
      level<Survival>("Survival_Level2", "survival", std::cref(survivalLevel2())),
      level<Survival>("Survival_Level2_1", "survival", std::cref(survivalLevel2_1())),
      level<Survival>("Survival_Level3", "survival", std::cref(survivalLevel3())),
      level<Survival>("Survival_Level4", "survival", std::cref(survivalLevel4())),
  };
}

}  // namespace bs::levels
