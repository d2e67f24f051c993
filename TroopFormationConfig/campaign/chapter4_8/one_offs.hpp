// The one-off battles of chapters 4 to 8, each in the file of its name: what the hand-scripted ones share
// (the guard's talking head, the HUD buttons switched in each level's own order, spell pick-ups, the
// random spell rain) and their registrations, and the makers of those that stand beside the templates.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "TroopFormationConfig/campaign/chapter4_8/common.hpp"
#include "TroopFormationConfig/kinds.hpp"
#include "scripting/idioms.hpp"
#include "scripting/level.hpp"

namespace bs::levels::ch48 {

inline constexpr const char* kGuard = "talkingheads/full/guard";

// The HUD buttons levels lock and unlock, switched in the order a level lists them.
using idioms::Hud;
using idioms::setHud;
inline constexpr std::initializer_list<Hud> kThreeButtons = {Hud::AutoOrders, Hud::Fight,
                                                             Hud::MultipleSelection};

// A spell pick-up placed on the field.
struct Drop {
  const char* spell;
  const char* locator;
};

inline void dropSpells(Level& l, std::initializer_list<Drop> drops, double spellLevel) {
  for (const Drop& d : drops) l.DropSpell(d.spell, spellLevel, d.locator);
}

class OneOffBattle : public Level {
 protected:
  void line(std::string_view key, const char* portrait = kGuard) { ShowDialog(portrait, key); }
};

// The registrations, one per level file.
LevelEntry campaign4a_2Level();
LevelEntry campaign4b_2Level();
LevelEntry campaign4c_2Level();
LevelEntry campaign4c_4Level();
LevelEntry campaign4d_3Level();
LevelEntry campaign4d_6Level();
LevelEntry campaign4f_1Level();
LevelEntry campaign51Level();
LevelEntry campaign59Level();
LevelEntry campaign6c_2Level();
LevelEntry campaign6d_3Level();
LevelEntry campaign7c_1Level();
LevelEntry campaign7c_2Level();
LevelEntry campaign8a_6Level();
LevelEntry campaign8b_4Level();
LevelEntry campaign8c_6Level();
LevelEntry campaign8d_2Level();
LevelEntry campaign8d_5Level();
LevelEntry campaign8d_6Level();

// The levels that stand beside the templates; the template tables register them.

std::unique_ptr<Level> makeCampaign4a_5();
std::unique_ptr<Level> makeCampaign4d_1();
std::unique_ptr<Level> makeCampaign4d_2();
std::unique_ptr<Level> makeCampaign4f_2();
std::unique_ptr<Level> makeCampaign4f_4();
std::unique_ptr<Level> makeCampaign7b_4();
std::unique_ptr<Level> makeCampaign8e_1();
std::unique_ptr<Level> makeCampaign4c_6();
std::unique_ptr<Level> makeCampaign4d_5();
std::unique_ptr<Level> makeCampaign4e_5();

}  // namespace bs::levels::ch48
