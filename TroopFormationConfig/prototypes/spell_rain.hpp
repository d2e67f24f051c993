// An endless spell rain: one step casts the spell at once on one of a row of numbered locators, drawn
// at random, and schedules the same step again a random whole number of seconds later. Nothing cancels
// it, so it falls from its first step until the battle's script state is discarded.
#pragma once

#include <string>

#include "scripting/level.hpp"

namespace bs::levels::prototypes {

struct SpellRain {
  const char* spell;
  const char* locator;  // the locators are this name followed by 1 to `places`
  int places;
  int maxDelay;     // the next step comes 1 to maxDelay seconds later
  double side = 3;  // 3: the spell strikes both sides
};

// One step: the place is drawn first, then the delay.
template <class L>
void rainStep(L& level, const SpellRain& rain, double spellLevel, void (L::*again)()) {
  const auto place = level.state().random().integer(1, rain.places);
  level.CastSpell(rain.spell, spellLevel, rain.locator + std::to_string(place), rain.side);
  level.AddTimer(static_cast<double>(level.state().random().integer(1, rain.maxDelay)), again);
}

}  // namespace bs::levels::prototypes
