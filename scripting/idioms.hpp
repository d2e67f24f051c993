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

// The HUD buttons levels lock in onDeployStart and unlock by timer, in the order levels switch them.
enum Hud : unsigned {
  kSelection = 1u << 0,   // EnableSelectionChange
  kFight = 1u << 1,       // SetFightButtonEnabled
  kAutoOrders = 1u << 2,  // SetAutoOrdersButtonEnabled
  kStandGuard = 1u << 3,  // SetStandGuardButtonEnabled
  kMultiSelect = 1u << 4, // SetMultipleUnitSelectionButtonEnabled
  kAllButtons = kSelection | kFight | kAutoOrders | kStandGuard | kMultiSelect,
};

// Switches the given buttons, in the order of the enum, to `on`.
inline void setHud(Level& l, unsigned buttons, bool on) {
  if (buttons & kSelection) l.EnableSelectionChange(on);
  if (buttons & kFight) l.SetFightButtonEnabled(on);
  if (buttons & kAutoOrders) l.SetAutoOrdersButtonEnabled(on);
  if (buttons & kStandGuard) l.SetStandGuardButtonEnabled(on);
  if (buttons & kMultiSelect) l.SetMultipleUnitSelectionButtonEnabled(on);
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
