// What the one-off story battles of chapters 4 to 8 share: the guard's talking head, the HUD buttons
// switched in each level's own order (the runtime's idiom), spell pick-ups, and the random spell rain.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "TroopFormationConfig/campaign/chapter4_8_story/spell_rain.hpp"
#include "TroopFormationConfig/kinds.hpp"
#include "scripting/idioms.hpp"
#include "scripting/level.hpp"

namespace bs::levels::campaign {

inline constexpr const char* kGuard = "talkingheads/full/guard";
inline constexpr const char* kWarning = "PA_SpawnReinforcement";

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

class StoryLevel : public Level {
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

}  // namespace bs::levels::campaign
