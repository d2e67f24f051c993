// The spell pick-up rotation: one pick-up at a time, laid at the next place of a fixed endless round
// (a guide arrow to it first), the next one only when the level asks again, after the player's cast.
// Other maps lay their pick-ups the same way, so it lives here for every folder to use.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "scripting/level.hpp"

namespace bs::levels::single_player {

class SpellDropRotation {
 public:
  SpellDropRotation(std::string spell, double level, std::vector<std::string> places)
      : spell_(std::move(spell)), level_(level), places_(std::move(places)) {}

  // Lays the pick-up at the current place and moves the round on; returns the place used.
  const std::string& dropNext(Level& l) {
    const std::string& place = places_[dropped_];
    l.ShowGuideArrowForNextSpellDrop();
    l.DropSpell(spell_, level_, place);
    dropped_ = (dropped_ + 1) % places_.size();
    return place;
  }
  // The place of the next pick-up, counted from 0 (the level's `dropped`).
  std::size_t dropped() const { return dropped_; }

 private:
  std::string spell_;
  double level_;
  std::vector<std::string> places_;
  std::size_t dropped_ = 0;
};

}  // namespace bs::levels::single_player
