// The one-off battles of chapters 9 to 11, each in the file of its name: what the hand-scripted ones
// share (the guard's talking head, the HUD lock of four switches with selection change left alone, move
// orders), the registrations of those whose file holds its own, and the makers of the others.
#pragma once

#include <initializer_list>
#include <memory>

#include "TroopFormationConfig/campaign/idioms.hpp"
#include "TroopFormationConfig/kinds.hpp"
#include "scripting/level.hpp"

namespace bs::levels::ch911 {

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

std::unique_ptr<Level> makeCampaign9a_2();
std::unique_ptr<Level> makeCampaign9d_2();
std::unique_ptr<Level> makeCampaign10_4();
std::unique_ptr<Level> makeCampaign10b_1();
std::unique_ptr<Level> makeCampaign10b_3();
std::unique_ptr<Level> makeCampaign10b_4();
std::unique_ptr<Level> makeCampaign10c_3();
std::unique_ptr<Level> makeCampaign11_8();
std::unique_ptr<Level> makeCampaign10a_3();
std::unique_ptr<Level> makeCampaign10c_5();
std::unique_ptr<Level> makeCampaign9c_4();
std::unique_ptr<Level> makeCampaign11_2();
std::unique_ptr<Level> makeCampaign11_7();
std::unique_ptr<Level> makeCampaign9c_2();
std::unique_ptr<Level> makeCampaign10_8();
std::unique_ptr<Level> makeCampaign10a_2();
std::unique_ptr<Level> makeCampaign10_10();
std::unique_ptr<Level> makeCampaign10b_2();
std::unique_ptr<Level> makeCampaign10b_6();
std::unique_ptr<Level> makeCampaign9a_4();
std::unique_ptr<Level> makeCampaign9b_2();
std::unique_ptr<Level> makeCampaign9d_4();
std::unique_ptr<Level> makeCampaign9d_6();
std::unique_ptr<Level> makeCampaign9b_1();
std::unique_ptr<Level> makeCampaign9b_4();
std::unique_ptr<Level> makeCampaign9b_5();
std::unique_ptr<Level> makeCampaign9c_6();

}  // namespace bs::levels::ch911
