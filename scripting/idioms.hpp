// The recurring moves of level scripts, each written once. A helper makes exactly the host calls, in
// the same order, that a level writing the move out by hand makes; where levels differ (which buttons,
// which delays, which locators) the helper takes it as a parameter, and a level that differs in another
// way writes the move itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "scripting/level.hpp"

namespace bs::idioms {

// The guard's portrait, the face of most lines a level shows.
inline constexpr const char* kGuardPortrait = "talkingheads/full/guard";
// The effect that warns of an arrival at a locator.
inline constexpr const char* kWarningEffect = "PA_SpawnReinforcement";

// The usual level table: castle (or plinth) level 3 or lower gives 1, higher gives the level minus 2.
inline double usualLevel(double rank) { return rank <= 3 ? 1 : rank - 2; }

// The HUD switches of the lock and unlock idiom. Levels differ in which they switch and in what order,
// so a level lists them; setHud calls them in that order.
enum class Hud { Fight, AutoOrders, StandGuard, MultipleSelection, SelectionChange, CameraControl };

void setHud(Level& l, std::initializer_list<Hud> buttons, bool on);
template <class Buttons>
void setHud(Level& l, const Buttons& buttons, bool on) {
  for (Hud h : buttons) setHud(l, {h}, on);
}

// The patrol step: an area answers the first attacker that walks in, once. True when `unit` is an
// attacker, and the area's trigger is then off; the level goes on with what the area brings.
bool firstAttackerIn(Level& l, std::string_view area, const UnitHandle& unit);

// The arrival warning: the warning effect at each locator, in their order.
template <class Locators>
void warn(Level& l, const Locators& locators) {
  for (const auto& at : locators) l.PlayVFX(kWarningEffect, at);
}
void warn(Level& l, std::initializer_list<std::string_view> locators);

// The arrival warning at each locator now, the group `delay` seconds later.
void reinforce(Level& l, std::initializer_list<std::string_view> locators, std::string_view group,
               const Value& unitLevel, double delay = 1);

// The losing clock: a battle clock of `seconds` shown, and the battle lost when it runs out.
void losingClock(Level& l, double seconds);

// The unit-level globals a level's rows name for their spawns; None spawns with no level given.
enum class LevelGlobal { Army, Army1, Army2, Army3, Titan, Ally, Leader, None };

// The values of a level's unit-level globals, as numbers (a level keeping them here) or as Values (a
// level passing its own); a global the level does not keep stays at its start value and no row names it.
template <class T>
struct LevelGlobals {
  T Army{}, Army1{}, Army2{}, Army3{}, Titan{}, Ally{}, Leader{};

  Value of(LevelGlobal which) const {
    switch (which) {
      case LevelGlobal::Army:
        return Army;
      case LevelGlobal::Army1:
        return Army1;
      case LevelGlobal::Army2:
        return Army2;
      case LevelGlobal::Army3:
        return Army3;
      case LevelGlobal::Titan:
        return Titan;
      case LevelGlobal::Ally:
        return Ally;
      case LevelGlobal::Leader:
        return Leader;
      case LevelGlobal::None:
        break;
    }
    return Value();
  }
};

// A group and the unit-level global whose level it spawns at, as a row names it.
struct Spawn {
  const char* group;
  LevelGlobal tier = LevelGlobal::Army;
};

// Each group of `spawns`, in order, at the level its global holds.
void spawnAll(Level& l, const LevelGlobals<double>& g, const std::vector<Spawn>& spawns);

// A group spawned, or spawned again at every call (RespawnUnits), at one of the level's globals.
struct GroupSpawn {
  std::string group;
  bool respawn = false;
  LevelGlobal at = LevelGlobal::Army;
};

// Requests `s` at the level it names among the level's `globals`.
void request(Level& l, const GroupSpawn& s, const LevelGlobals<Value>& globals);

// createStartingTroops' flag as a script tests it.
inline bool previewing(const Value& forPlinthInspector) { return forPlinthInspector.truthy(); }

// The standstill step: every unit of the group on stand guard, then its awareness growth off.
void standstill(Level& l, std::string_view group, std::string_view unitPattern = "*",
                std::optional<double> side = std::nullopt);

// The staged fight: every unit on `side` deals no damage and takes none until it is released.
void holdSide(Level& l, int side);

// The staged fight's end: every unit of the group on side `from` goes over to side `to` and deals
// damage again; `vulnerable` also ends its invincibility (a level that keeps it passes false).
void releaseSide(Level& l, std::string_view group, int from, int to, bool vulnerable);

// The random spell rain: one spell at a locator drawn at random among a numbered set (prefix1 ..
// prefixN), then the same step again after a random whole number of seconds (1 to the longest wait),
// until the battle ends or the level cancels the step (CancelTimer with it). The draws come from the
// script state's generator, the locator first, then the wait.
struct SpellRain {
  const char* spell;
  const char* prefix;  // the locators are prefix1 .. prefix<locators>
  int locators;
  int side = 3;  // 3: the spell hurts both armies
  int longestDelay;
};

// One cast of `rain` at `spellLevel`, then `step` (the level's function that calls this) again. Two
// rains of one level need two steps, so that each can be cancelled by itself.
template <class L>
void rainOnce(L& level, const SpellRain& rain, double spellLevel, void (L::*step)()) {
  const std::int64_t at = level.state().random().integer(1, rain.locators);
  level.CastSpell(rain.spell, spellLevel, std::string(rain.prefix) + std::to_string(at), rain.side);
  level.AddTimer(static_cast<double>(level.state().random().integer(1, rain.longestDelay)), step);
}

// The timed spawn chain: each link has a warning step and an arrival step, each a level function under a
// name of its own; the warning queues its link's arrival, the arrival queues the next link's warning.
// The level writes what each step does (which effects, which groups); the chain keeps the steps' names
// and functions and queues them. `define` is the level's own, so the steps stand in its namespace.
class SpawnChain {
 public:
  using Step = std::function<void(std::size_t link)>;
  using Namer = std::function<std::string(std::size_t link)>;
  using Definer = std::function<void(std::string_view name, const Function& step)>;

  SpawnChain(Level& level, std::size_t links, const Namer& warnName, const Namer& arriveName, Step warn,
             Step arrive, const Definer& define);
  SpawnChain(const SpawnChain&) = delete;
  SpawnChain& operator=(const SpawnChain&) = delete;

  std::size_t size() const { return warn_.size(); }
  // Link k's warning, as a function a level may queue itself.
  const Function& warning(std::size_t k) const { return warn_[k]; }
  // Link k's arrival `delay` seconds from now.
  void arriveAfter(std::size_t k, double delay);
  // Link k+1's warning `delay` seconds from now; after the last link, nothing.
  void nextAfter(std::size_t k, double delay);

 private:
  Level& level_;
  Step warnStep_, arriveStep_;
  std::deque<std::string> names_;  // stable: the functions keep pointers to their names
  std::vector<Function> warn_, arrive_;
};

}  // namespace bs::idioms
