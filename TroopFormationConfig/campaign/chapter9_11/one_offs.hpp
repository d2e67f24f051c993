// The one-off battles of chapters 9 to 11, each in the file of its name: what the hand-scripted ones
// share (the guard's talking head, the HUD lock of four switches with selection change left alone, move
// orders).
#pragma once

#include <initializer_list>

#include "TroopFormationConfig/campaign/idioms.hpp"
#include "TroopFormationConfig/kinds.hpp"
#include "scripting/level.hpp"

namespace bs::levels::ch911 {

using campaign::Hud;
inline constexpr std::initializer_list<Hud> kFourSwitches = {Hud::MultipleSelection, Hud::StandGuard,
                                                             Hud::AutoOrders, Hud::Fight};

// A group's move order: the group and the locator it walks to.
struct Order {
  const char* group;
  const char* to;
};

inline void giveOrders(Level& l, std::initializer_list<Order> orders) {
  for (const Order& o : orders) l.GiveNamedUnitMoveOrder(o.group, o.to);
}

}  // namespace bs::levels::ch911
