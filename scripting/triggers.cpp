// Trigger bookkeeping: which units are inside each area, and the level's enter and leave callbacks.
#include <algorithm>

#include "scripting/host.hpp"
#include "scripting/library.hpp"
#include "scripting/text.hpp"

namespace bs {

TriggerTable& Library::_GetTriggerTable(std::string_view trigger) {
  // A battle map has at most 32 areas: a linear search beats hashing the name.
  for (TriggerTable* t : triggerIndex_)
    if (sameText(t->name, trigger)) return *t;
  TriggerTable& t = triggers_.emplace_back();
  t.name = std::string(trigger);
  triggerIndex_.push_back(&t);
  return t;
}

// "trigger enter:<trigger> by <id> side:<side>", and its leave twin.
void Library::logCrossing(std::string_view what, std::string_view trigger, UnitHandle unit) {
  using namespace std::string_view_literals;
  unit.require("id");
  std::string& out = line();
  out += what;
  out += trigger;
  out += " by "sv;
  out += host_.GetUnitId(unit);  // valid until the next operation: appended at once
  out += " side:"sv;
  appendNumber(out, unit.side());
  writeLine();
}

void Library::Tul_OnTriggerEnter(std::string_view trigger, UnitHandle unit) {
  logCrossing(std::string_view("trigger enter:"), trigger, unit);
  TriggerTable& t = _GetTriggerTable(trigger);
  if (std::find(t.units.begin(), t.units.end(), unit) == t.units.end()) t.units.push_back(unit);
  ++t.count;
  // A copy: the callback may replace the area's callbacks while it runs.
  if (Function cb = t.callback) cb.call(unit);
}

void Library::Tul_OnTriggerLeave(std::string_view trigger, UnitHandle unit) {
  logCrossing(std::string_view("trigger leave:"), trigger, unit);
  TriggerTable& t = _GetTriggerTable(trigger);
  auto it = std::find(t.units.begin(), t.units.end(), unit);
  if (it != t.units.end()) t.units.erase(it);
  --t.count;
  if (Function cb = t.callbackLeave) cb.call(unit);
}

void Library::SetTriggerCallbacks(std::string_view trigger, Function fn, Function fnLeave) {
  TriggerTable& t = _GetTriggerTable(trigger);
  t.callback = fn;
  t.callbackLeave = std::move(fnLeave);
  if (t.count <= 0 || !fn) return;
  // Replay for the units already inside, in order of entry. A unit that left before its turn is
  // skipped; one that entered during the replay is not visited (its own entry reached the callback).
  const std::vector<UnitHandle> inside = t.units;
  for (const UnitHandle& u : inside) {
    if (std::find(t.units.begin(), t.units.end(), u) == t.units.end()) continue;
    fn.call(u);
    if (!(t.callback == fn)) break;
  }
}

void Library::DisableTrigger(std::string_view trigger) {
  TriggerTable& t = _GetTriggerTable(trigger);
  t.callback = Function();
  t.callbackLeave = Function();
}

UnitList Library::CheckUnitsInTrigger(std::string_view trigger, const Value& side) {
  return host_.GetUnitsInTrigger(trigger, side);
}
UnitList Library::CheckDefendersInTrigger(std::string_view trigger) {
  return CheckUnitsInTrigger(trigger, 1);
}
UnitList Library::CheckAttackersInTrigger(std::string_view trigger) {
  return CheckUnitsInTrigger(trigger, 0);
}
int Library::CountUnitsInTrigger(std::string_view trigger, const Value& side) {
  return static_cast<int>(CheckUnitsInTrigger(trigger, side).size());
}
int Library::CountDefendersInTrigger(std::string_view trigger) { return CountUnitsInTrigger(trigger, 1); }
int Library::CountAttackersInTrigger(std::string_view trigger) { return CountUnitsInTrigger(trigger, 0); }

}  // namespace bs
