// The random spell rain: one spell at a locator drawn at random among a numbered set (prefix1 ..
// prefixN), then the same step again after a random whole number of seconds (1 to the longest wait),
// until the battle ends or the level cancels the step (CancelTimer with it). The draws come from the
// script state's generator, the locator first, then the wait; the levels never seed it themselves.
#pragma once

#include <cstdint>
#include <string>

#include "scripting/level.hpp"

namespace bs::levels::ch48 {

// One rain: the spell, the locators prefix1..prefixN, the casting side, and the longest wait in whole
// seconds before the next cast.
struct SpellRain {
  const char* spell;
  const char* prefix;
  int locators;
  int side;
  int longestDelay;
};

// One cast of `rain` at `spellLevel`, then `step` (the level's function that calls this) again. Two
// rains of one level need two steps, so that each can be cancelled by itself.
template <class L>
void rainOnce(L& level, const SpellRain& rain, double spellLevel, void (L::*step)()) {
  const std::int64_t at = level.state().random().integer(1, rain.locators);
  level.CastSpell(rain.spell, spellLevel, std::string(rain.prefix) + std::to_string(at), rain.side);
  level.AddTimer(static_cast<double>(level.state().random().integer(1, rain.longestDelay)), step);
}

}  // namespace bs::levels::ch48
