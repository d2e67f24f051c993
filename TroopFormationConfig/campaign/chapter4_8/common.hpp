// What the template levels of chapters 4 to 8 share: a group spawn as a table row states it (which
// group, spawned or respawned, at which of the level's unit levels; in the shared templates' header),
// an effect at a locator and the HUD buttons their intros lock.
#pragma once

#include <string>
#include <vector>

#include "TroopFormationConfig/shared/group_spawns.hpp"
#include "scripting/idioms.hpp"
#include "scripting/level.hpp"
#include "scripting/registry.hpp"

namespace bs::levels::ch48 {

struct EffectAt {
  std::string effect;
  std::string locator;
};

// The HUD buttons most chapter 4 intros lock at deploy and unlock after the intro, in that order.
inline void setIntroHud(Level& l, bool on) {
  idioms::setHud(l, {idioms::Hud::AutoOrders, idioms::Hud::Fight, idioms::Hud::MultipleSelection}, on);
}

}  // namespace bs::levels::ch48
