// The shape of the concept battles for a first battle: kill the skeletons until the host may call the
// victory. Victory is suspended at deploy, an opening line is shown, and the host's victory rule comes
// back at a kill count.
#pragma once

#include "scripting/level.hpp"

namespace bs::levels::tutorials {

inline constexpr const char* kHeroPortrait = "Portraits/PaladdinHero";

class ConceptBattle : public Level {
 protected:
  ConceptBattle(const char* openingLine, int winnableAt)
      : openingLine_(openingLine), winnableAt_(winnableAt) {
    define(handler::onDeployStart, &ConceptBattle::onDeployStart);
    define(handler::onLevelStart, &ConceptBattle::onLevelStart);
    define(handler::onUnitDestroyed, &ConceptBattle::onUnitDestroyed);
  }

  virtual void afterOpening() {}
  virtual void onKill() {}
  void line(const char* text) { ShowDialog(kHeroPortrait, text); }

  int destroyed = 0;

 private:
  void onDeployStart() { SetWinnable(false); }

  void onLevelStart() {
    SetCinematicTimeout(-1);
    line(openingLine_);
    afterOpening();
  }

  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    ++destroyed;
    onKill();
    if (destroyed == winnableAt_) SetWinnable(true);
  }

  const char* openingLine_;
  int winnableAt_;
};

}  // namespace bs::levels::tutorials
