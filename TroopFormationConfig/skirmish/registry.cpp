// The repeatable skirmishes: grind levels and the daily battle order.
#include "TroopFormationConfig/skirmish/skirmish.hpp"

namespace bs::levels {

std::vector<LevelEntry> skirmishLevels() {
  std::vector<LevelEntry> out = skirmish::grindLevels();
  out.push_back(skirmish::grind23Level());
  out.push_back(skirmish::grind35Level());
  for (LevelEntry& e : skirmish::dailyGrindLevels()) out.push_back(std::move(e));
  return out;
}

}  // namespace bs::levels
