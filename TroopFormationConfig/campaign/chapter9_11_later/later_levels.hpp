// What the later chapter 9-11 battles share: the guard's talking head, the HUD lock of four switches
// (selection change left alone), and the registrations, one per level file.
#pragma once

#include <initializer_list>

#include "TroopFormationConfig/campaign/idioms.hpp"
#include "TroopFormationConfig/kinds.hpp"
#include "scripting/level.hpp"

namespace bs::levels::later {

inline constexpr const char* kGuard = "talkingheads/full/guard";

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

std::vector<LevelEntry> volleyWaveLevels();
LevelEntry campaign10_2Level();
LevelEntry campaign10_9Level();
LevelEntry campaign10_1Level();
LevelEntry campaign10_5Level();
LevelEntry campaign10c_4Level();
LevelEntry campaign10c_6Level();
LevelEntry campaign10a_4Level();
LevelEntry campaign10a_5Level();
LevelEntry campaign10a_6Level();
LevelEntry campaign10b_5Level();
LevelEntry campaign11_10Level();
LevelEntry campaign11_1Level();
LevelEntry campaign11_3Level();
LevelEntry campaign11_4Level();
LevelEntry campaign11_6Level();
LevelEntry campaign11_9Level();

}  // namespace bs::levels::later
