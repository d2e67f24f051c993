/*
 * Turns short requests from a level into sequences of Level calls that switch buttons, warn and
 * spawn, or hold and release units. The free functions keep no state and act at once, except for
 * steps they hand to AddTimer. SpawnChain builds and defines two steps per link when constructed,
 * then queues them by index; the steps point back to it, so it must outlive them.
 */
#include "scripting/idioms.hpp"

namespace bs::idioms {

void setHud(Level& l, std::initializer_list<Hud> buttons, bool on) {
  for (Hud h : buttons) {
    switch (h) {
      case Hud::Fight:
        l.SetFightButtonEnabled(on);
        break;
      case Hud::AutoOrders:
        l.SetAutoOrdersButtonEnabled(on);
        break;
      case Hud::StandGuard:
        l.SetStandGuardButtonEnabled(on);
        break;
      case Hud::MultipleSelection:
        l.SetMultipleUnitSelectionButtonEnabled(on);
        break;
      case Hud::SelectionChange:
        l.EnableSelectionChange(on);
        break;
      case Hud::CameraControl:
        l.EnableCameraControl(on);
        break;
    }
  }
}

bool firstAttackerIn(Level& l, std::string_view area, const UnitHandle& unit) {
  // A unit that is no attacker leaves the trigger on for a later one.
  if (!unit.attacker()) return false;
  l.DisableTrigger(area);
  return true;
}

void warn(Level& l, std::initializer_list<std::string_view> locators) {
  // The explicit template argument picks the header's template; a plain warn(l, locators) would
  // choose this overload again and recurse without end.
  warn<std::initializer_list<std::string_view>>(l, locators);
}

void reinforce(Level& l, std::initializer_list<std::string_view> locators, std::string_view group,
               const Value& unitLevel, double delay) {
  warn(l, locators);
  // The spawn runs after this call returns, so the group goes in as an owning string, not a view.
  l.AddTimer(delay, l.SpawnUnits, std::string(group), unitLevel);
}

void losingClock(Level& l, double seconds) {
  l.SetBattleTimeoutTime(seconds, 0);
  l.AddTimer(seconds, l.Lose);
}

void spawnAll(Level& l, const LevelGlobals<double>& g, const std::vector<Spawn>& spawns) {
  for (const Spawn& s : spawns) l.SpawnUnits(s.group, g.of(s.tier));
}

void request(Level& l, const GroupSpawn& s, const LevelGlobals<Value>& globals) {
  const Value level = globals.of(s.at);
  if (s.respawn)
    l.RespawnUnits(s.group, level);
  else
    l.SpawnUnits(s.group, level);
}

void standstill(Level& l, std::string_view group, std::string_view unitPattern, std::optional<double> side) {
  for (UnitHandle u : l.GetUnits(group, unitPattern, side)) l.SetUnitStandGuard(u, true);
  // Applies to the whole group: unitPattern and side narrow only the loop above.
  l.SetCanGrowAwareness(group, false);
}

void holdSide(Level& l, int side) {
  for (UnitHandle u : l.GetUnits("*", "*", side)) {
    l.DisableAttackDamage(u);
    l.EnableInvincibility(u);
  }
}

void releaseSide(Level& l, std::string_view group, int from, int to, bool vulnerable) {
  for (UnitHandle u : l.GetUnits(group, "*", from)) {
    l.SwitchSide(u, to);
    l.EnableAttackDamage(u);
    if (vulnerable) l.DisableInvincibility(u);
  }
}

SpawnChain::SpawnChain(Level& level, std::size_t links, const Namer& warnName, const Namer& arriveName,
                       Step warn, Step arrive, const Definer& define)
    : level_(level), warnStep_(std::move(warn)), arriveStep_(std::move(arrive)) {
  for (std::size_t k = 0; k < links; ++k) {
    // A deque's emplace_back moves no earlier string, so these pointers stay good as links are
    // added.
    const char* w = names_.emplace_back(warnName(k)).c_str();
    const char* a = names_.emplace_back(arriveName(k)).c_str();
    warn_.emplace_back([this, k] { warnStep_(k); }, w);
    arrive_.emplace_back([this, k] { arriveStep_(k); }, a);
    define(w, warn_.back());
    define(a, arrive_.back());
  }
}

void SpawnChain::arriveAfter(std::size_t k, double delay) { level_.AddTimer(delay, arrive_[k]); }

void SpawnChain::nextAfter(std::size_t k, double delay) {
  // With 3 links, k = 2 tests 3 < 3 and queues nothing.
  if (k + 1 < warn_.size()) level_.AddTimer(delay, warn_[k + 1]);
}

}  // namespace bs::idioms
