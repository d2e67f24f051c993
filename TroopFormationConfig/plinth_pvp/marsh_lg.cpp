// A hazard map: enemy poison clouds fall on one of two areas at random every one to five seconds,
// from the start of the deploy phase to the end of the battle.
#include <string>

#include "TroopFormationConfig/kinds.hpp"
#include "scripting/level.hpp"

namespace bs::levels {

namespace {

class MarshLg final : public Level {
 public:
  MarshLg();

 private:
  void onDeployStart();
  void poisongas();

  int SpellLevel = 5;
};

}  // namespace

MarshLg::MarshLg() {
  define(handler::onDeployStart, &MarshLg::onDeployStart);
  define("poisongas", &MarshLg::poisongas);
}

void MarshLg::onDeployStart() { poisongas(); }

void MarshLg::poisongas() {
  CastSpell("PoisonCloud", SpellLevel, "poison" + std::to_string(random(1, 2)), 1);
  AddTimer(random(1, 5), &MarshLg::poisongas);
}

std::vector<LevelEntry> marshLgLevels() { return {level<MarshLg>("marsh_lg")}; }

}  // namespace bs::levels
