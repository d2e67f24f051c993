// What the 300 s titan trials share: the host's victory held back until the trial gives it back, a
// battle clock that loses the battle when it runs out, and the count of enemy deaths.
#pragma once

#include "scripting/level.hpp"

namespace bs::levels::skirmish {

inline constexpr double kTrialSeconds = 300;

// A field without enemies is no win until the trial says so.
inline void holdVictory(Level& l) { l.SetWinnable(false); }

// The clock shown from the battle's start, and the defeat when it runs out.
inline void startTrialClock(Level& l) {
  l.SetBattleTimeoutTime(kTrialSeconds, 0);
  l.AddTimer(kTrialSeconds, l.Lose);
}

// An enemy death raises `destroyed` and answers true; the player's own losses are not counted.
inline bool countEnemyDeath(const UnitHandle& unit, int& destroyed) {
  if (!unit.defender()) return false;
  ++destroyed;
  return true;
}

}  // namespace bs::levels::skirmish
