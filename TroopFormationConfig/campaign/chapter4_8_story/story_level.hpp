// What the one-off story battles of chapters 4 to 8 share: the guard's talking head, the HUD buttons
// switched in each level's own order, the arrival warning, and the random spell rain (one spell at a
// randomly drawn numbered locator, again after a random whole number of seconds, until the level
// cancels the step that casts it).
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "TroopFormationConfig/kinds.hpp"
#include "scripting/level.hpp"

namespace bs::levels::campaign {

inline constexpr const char* kGuard = "talkingheads/full/guard";
inline constexpr const char* kWarning = "PA_SpawnReinforcement";

// The HUD buttons levels lock and unlock; each level switches them in the order it lists them.
enum class Button { AutoOrders, Fight, MultiSelect, StandGuard };
inline constexpr std::initializer_list<Button> kThreeButtons = {Button::AutoOrders, Button::Fight,
                                                                Button::MultiSelect};

// One random spell rain: the spell, the locators prefix1..prefixN, the casting side, and the longest
// wait in whole seconds before the next cast.
struct SpellRain {
  const char* spell;
  const char* prefix;
  int locators;
  int side;
  int longestDelay;
};

// A spell pick-up placed on the field.
struct Drop {
  const char* spell;
  const char* locator;
};

class StoryLevel : public Level {
 protected:
  void line(std::string_view key, const char* portrait = kGuard) { ShowDialog(portrait, key); }

  void setButtons(std::initializer_list<Button> buttons, bool on) {
    for (Button b : buttons) {
      switch (b) {
        case Button::AutoOrders:
          SetAutoOrdersButtonEnabled(on);
          break;
        case Button::Fight:
          SetFightButtonEnabled(on);
          break;
        case Button::MultiSelect:
          SetMultipleUnitSelectionButtonEnabled(on);
          break;
        case Button::StandGuard:
          SetStandGuardButtonEnabled(on);
          break;
      }
    }
  }

  // The arrival warning at each locator now, the group `delay` seconds later.
  void warnThenSpawn(std::initializer_list<const char*> locators, const char* group, const Value& unitLevel,
                     double delay = 1) {
    for (const char* at : locators) PlayVFX(kWarning, at);
    AddTimer(delay, SpawnUnits, group, unitLevel);
  }

  void dropSpells(std::initializer_list<Drop> drops, double spellLevel) {
    for (const Drop& d : drops) DropSpell(d.spell, spellLevel, d.locator);
  }

  // One cast of `rain` at `spellLevel`, then `step` (the level's function that calls this) again. The
  // level ends the rain with CancelTimer(step); two rains of one level need two steps.
  template <class L>
  void rainOnce(const SpellRain& rain, double spellLevel, void (L::*step)()) {
    const std::int64_t at = random(1, rain.locators);
    CastSpell(rain.spell, spellLevel, std::string(rain.prefix) + std::to_string(at), rain.side);
    AddTimer(static_cast<double>(random(1, rain.longestDelay)), step);
  }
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
