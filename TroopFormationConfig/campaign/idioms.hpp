// Small pieces that the story campaign's levels and templates share: the HUD buttons they lock and
// unlock, their unit-level globals named in rows, and a spawn of a group at one of those globals.
#pragma once

#include <initializer_list>
#include <vector>

#include "scripting/idioms.hpp"
#include "scripting/level.hpp"

namespace bs::campaign {

// The HUD switches, in the order a level lists them: the runtime's shared idiom.
using idioms::Hud;
using idioms::setHud;

// The unit-level globals a template's rows refer to by name, and their values: the runtime's shared idiom.
using idioms::LevelGlobal;
using LevelGlobals = idioms::LevelGlobals<double>;

// The arrival warning and the losing clock: the runtime's shared idioms.
using idioms::losingClock;
using idioms::warn;

// A group and the global whose level it spawns at, and the spawn of such groups: the runtime's shared
// idiom.
using idioms::Spawn;
using idioms::spawnAll;

// The held-back deploy opening: no victory yet, the battle's starting troops (not the preview's), the
// level's `story` 0.2 s into deploy, and the HUD switches `hud` off until the story hands them back.
template <class L, class C1, class T, class C2, class Buttons>
void heldBackOpening(L& l, void (C1::*createStartingTroops)(T), void (C2::*story)(), const Buttons& hud) {
  l.SetWinnable(false);
  (l.*createStartingTroops)(false);
  l.AddTimer(0.2, story);
  setHud(l, hud, false);
}

// The deploy opening against the "Enemy" group: the group at `army`, no victory yet, and the battle's
// starting troops (not the preview's).
template <class L, class A, class C, class T>
void enemyOpening(L& l, const A& army, void (C::*createStartingTroops)(T)) {
  l.SpawnUnits("Enemy", army);
  l.SetWinnable(false);
  (l.*createStartingTroops)(false);
}

// An allied volley: Fireball at spell level 1 for the player's side at each locator, at one moment.
inline void alliedVolley(Level& l, std::initializer_list<const char*> locators) {
  for (const char* at : locators) l.CastSpell("Fireball", 1, at, 0);
}

}  // namespace bs::campaign
