// The kingdom road's set-up: the glowing elder stones of the map (one great stone, then the numbered
// stones) and the road's 360 s clock, lost when it runs out. Other road maps share it with a different
// number of stones, so it lives here for every folder to use.
#pragma once

#include <string>

#include "scripting/level.hpp"

namespace bs::levels::single_player::kingdom_road {

inline constexpr const char* kStoneGlow = "ElderStone_EnergyProp";
inline constexpr const char* kStonesGlow = "ElderStone_EnergyPropStones";
inline constexpr double kRoadSeconds = 360;

inline void queueElderStones(Level& l) {
  l.QueueVFX(kStoneGlow);
  l.QueueVFX(kStonesGlow);
}

// The great stone at "stone", then "stone1" to "stone<stones>".
inline void lightElderStones(Level& l, int stones) {
  l.PlayVFX(kStoneGlow, "stone");
  for (int i = 1; i <= stones; ++i) l.PlayVFX(kStonesGlow, "stone" + std::to_string(i));
}

// The shown clock and the defeat at its very end, by the level's own `lose` function.
template <class Lose>
void startRoadClock(Level& l, Lose&& lose) {
  l.SetBattleTimeoutTime(kRoadSeconds, 0);
  l.AddTimer(kRoadSeconds, std::forward<Lose>(lose));
}

}  // namespace bs::levels::single_player::kingdom_road
