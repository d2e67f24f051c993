// What the 300 s titan trials share: the host's victory held back until the trial gives it back, a
// battle clock that loses the battle when it runs out, and the count of enemy deaths.
#pragma once

#include "scripting/idioms.hpp"
#include "scripting/level.hpp"

namespace bs::levels::skirmish {

// The losing clock every trial starts with.
inline constexpr double kTrialSeconds = 300;

// A field without enemies is no win until the trial says so.
inline void holdVictory(Level& l) { l.SetWinnable(false); }

// An enemy death raises `destroyed` and answers true; the player's own losses are not counted.
inline bool countEnemyDeath(const UnitHandle& unit, int& destroyed) {
  if (!unit.defender()) return false;
  ++destroyed;
  return true;
}

}  // namespace bs::levels::skirmish
