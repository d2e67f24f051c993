#include "TroopFormationConfig/plinth_pvp/marsh_lg.hpp"

#include <string>

namespace bs::levels {

marsh_lg::marsh_lg() {
  define("onDeployStart", &marsh_lg::onDeployStart);
  define("poisongas", &marsh_lg::poisongas);
}

void marsh_lg::onDeployStart() { poisongas(); }

void marsh_lg::poisongas() {
  CastSpell("PoisonCloud", SpellLevel, "poison" + std::to_string(random(1, 2)), 1);
  AddTimer(random(1, 5), &marsh_lg::poisongas);
}

}  // namespace bs::levels
