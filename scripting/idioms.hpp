// The recurring moves of level scripts, each written once. A helper makes exactly the host calls, in
// the same order, that a level writing the move out by hand makes; where levels differ (which buttons,
// which delays, which locators) the helper takes it as a parameter, and a level that differs in another
// way writes the move itself.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "scripting/level.hpp"

namespace bs::idioms {

// The usual level table: castle (or plinth) level 3 or lower gives 1, higher gives the level minus 2.
inline double usualLevel(double rank) { return rank <= 3 ? 1 : rank - 2; }

// The HUD switches of the lock and unlock idiom. Levels differ in which they switch and in what order,
// so a level lists them; setHud calls them in that order.
enum class Hud { Fight, AutoOrders, StandGuard, MultipleSelection, SelectionChange, CameraControl };

inline void setHud(Level& l, std::initializer_list<Hud> buttons, bool on) {
  for (Hud h : buttons) {
    switch (h) {
      case Hud::Fight:
        l.SetFightButtonEnabled(on);
        break;
      case Hud::AutoOrders:
        l.SetAutoOrdersButtonEnabled(on);
        break;
      case Hud::StandGuard:
        l.SetStandGuardButtonEnabled(on);
        break;
      case Hud::MultipleSelection:
        l.SetMultipleUnitSelectionButtonEnabled(on);
        break;
      case Hud::SelectionChange:
        l.EnableSelectionChange(on);
        break;
      case Hud::CameraControl:
        l.EnableCameraControl(on);
        break;
    }
  }
}
template <class Buttons>
void setHud(Level& l, const Buttons& buttons, bool on) {
  for (Hud h : buttons) setHud(l, {h}, on);
}

// The patrol step: an area answers the first attacker that walks in, once. True when `unit` is an
// attacker, and the area's trigger is then off; the level goes on with what the area brings.
inline bool firstAttackerIn(Level& l, std::string_view area, const UnitHandle& unit) {
  if (!unit.attacker()) return false;
  l.DisableTrigger(area);
  return true;
}

// The arrival warning: the reinforcement effect at each locator now, the group `delay` seconds later.
inline void reinforce(Level& l, std::initializer_list<std::string_view> locators, std::string_view group,
                      const Value& unitLevel, double delay = 1) {
  for (std::string_view at : locators) l.PlayVFX("PA_SpawnReinforcement", Value(at));
  l.AddTimer(delay, l.SpawnUnits, std::string(group), unitLevel);
}

// The standstill step: every unit of the group on stand guard, then its awareness growth off.
inline void standstill(Level& l, std::string_view group, std::string_view unitPattern = "*",
                       std::optional<double> side = std::nullopt) {
  for (UnitHandle u : l.GetUnits(group, unitPattern, side)) l.SetUnitStandGuard(u, true);
  l.SetCanGrowAwareness(group, false);
}

}  // namespace bs::idioms
