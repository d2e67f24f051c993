// The one-off battles of chapters 4 to 8, each in the file of its name: what the hand-scripted ones share
// (the guard's talking head, the HUD buttons switched in each level's own order, spell pick-ups, the
// random spell rain).
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "TroopFormationConfig/campaign/chapter4_8/common.hpp"
#include "TroopFormationConfig/kinds.hpp"
#include "scripting/idioms.hpp"
#include "scripting/level.hpp"

namespace bs::levels::ch48 {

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
  void line(std::string_view key, const char* portrait = idioms::kGuardPortrait) {
    ShowDialog(portrait, key);
  }
};

}  // namespace bs::levels::ch48
