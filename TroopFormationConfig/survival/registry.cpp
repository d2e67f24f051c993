// The survival battles (one wave machine, a row per map, and a one-off) and the spell-defence contests.
#include <functional>

#include "TroopFormationConfig/kinds.hpp"
#include "TroopFormationConfig/survival/spell_defence.hpp"
#include "TroopFormationConfig/survival/survival.hpp"

namespace bs::levels {

std::vector<LevelEntry> survivalLevels() {
  return {
      survivalLevel1Entry(),
      kindLevel<Survival>("Survival_Level2", "survival", std::cref(survivalLevel2())),
      kindLevel<Survival>("Survival_Level2_1", "survival", std::cref(survivalLevel2_1())),
      kindLevel<Survival>("Survival_Level3", "survival", std::cref(survivalLevel3())),
      kindLevel<Survival>("Survival_Level4", "survival", std::cref(survivalLevel4())),
      kindLevel<SpellDefence>("SpellDefence_1", "survival", std::cref(spellDefence1())),
      kindLevel<SpellDefence>("SpellDefence_2", "survival", std::cref(spellDefence2())),
      kindLevel<SpellDefence>("SpellDefence_3", "survival", std::cref(spellDefence3())),
      kindLevel<SpellDefence>("SpellDefence_4", "survival", std::cref(spellDefence4())),
      kindLevel<SpellDefence>("SpellDefence_5", "survival", std::cref(spellDefence5())),
  };
}

}  // namespace bs::levels
