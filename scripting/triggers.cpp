// Trigger bookkeeping: which units are inside each area, and the level's enter and leave callbacks.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "scripting/host.hpp"
#include "scripting/library.hpp"
#include "scripting/text.hpp"

namespace bs {

TriggerTable& Library::addTrigger(std::string_view trigger) {
  TriggerTable& t = triggers_.emplace_back();
  t.name = std::string(trigger);
  triggerIndex_.push_back({TextKey::of(trigger), &t});
  return t;
}

namespace {
// Copies a short text into a line being built: up to sixteen bytes with two overlapping moves, without
// a call into the C library (a crossing line is a handful of short parts).
char* put(char* p, std::string_view s) {
  const std::size_t n = s.size();
  const char* d = s.data();
  if (n > 16) {
    std::memcpy(p, d, n);
  } else if (n >= 8) {
    std::uint64_t a, b;
    std::memcpy(&a, d, 8);
    std::memcpy(&b, d + n - 8, 8);
    std::memcpy(p, &a, 8);
    std::memcpy(p + n - 8, &b, 8);
  } else if (n >= 4) {
    std::uint32_t a, b;
    std::memcpy(&a, d, 4);
    std::memcpy(&b, d + n - 4, 4);
    std::memcpy(p, &a, 4);
    std::memcpy(p + n - 4, &b, 4);
  } else {
    for (std::size_t i = 0; i < n; ++i) p[i] = d[i];
  }
  return p + n;
}
}  // namespace

// "trigger enter:<trigger> by <id> side:<side>", and its leave twin. Every crossing logs one, so it is
// built inline in the crossing itself: measured and copied in one pass on the stack, not appended part
// by part (each append stores the size and a terminator again).
template <bool Enter>
BS_HOT_INLINE void Library::logCrossing(std::string_view trigger, UnitHandle unit) {
  // Both openings have the same length: the line starts with a copy of a fixed size.
  constexpr std::size_t kWhat = 14;
  const char* what = Enter ? "trigger enter:" : "trigger leave:";
  unit.require("id");
  const std::string_view id = host_->GetUnitId(unit);  // valid until the next operation: copied at once
  char buf[256];
  if (kWhat + trigger.size() + id.size() + 32 > sizeof buf) [[unlikely]] {
    logLongCrossing(std::string_view(what, kWhat), trigger, id, unit);
    return;
  }
  std::memcpy(buf, what, kWhat);
  char* p = put(buf + kWhat, trigger);
  std::memcpy(p, " by ", 4);
  p = put(p + 4, id);
  std::memcpy(p, " side:", 6);
  p += 6;
  const int s = unit.side();
  if (s >= 0 && s < 10) [[likely]] {
    *p++ = static_cast<char>('0' + s);
    host_->ScriptPrint(std::string_view(buf, static_cast<std::size_t>(p - buf)));
    return;
  }
  std::string& out = line();
  out.assign(buf, p);
  appendNumber(out, s);
  writeLine();
}

// The same line when its parts do not fit the stack buffer: built in the line buffer.
void Library::logLongCrossing(std::string_view what, std::string_view trigger, std::string_view id,
                              UnitHandle unit) {
  using namespace std::string_view_literals;
  std::string& out = line();
  out.assign(what);
  out += trigger;
  out += " by "sv;
  out += id;
  out += " side:"sv;
  appendNumber(out, unit.side());
  writeLine();
}

// The callback may replace or remove the area's callbacks while it runs, so it is called through a
// copy: the copy keeps the body of a function written in place alive, and it is what an error out of
// the callback is laid on, which must name the callback that ran, not what stands in its place now.
BS_HOT_INLINE void Library::callCrossing(const Function& fn, UnitHandle unit) {
  if (!fn) return;
  const Value arg[] = {Value(unit)};
  const Function running = fn;
  runCallback(running, Args(arg));
}

// A crossing: its line, then the area's units and count, then the level's callback.
template <bool Enter>
BS_HOT_INLINE void Library::cross(std::string_view trigger, UnitHandle unit) {
  logCrossing<Enter>(trigger, unit);
  TriggerTable& t = tableOf(trigger);
  auto it = std::find(t.units.begin(), t.units.end(), unit);
  if constexpr (Enter) {
    if (it == t.units.end()) t.units.push_back(unit);
    ++t.count;
    callCrossing(t.callback, unit);
  } else {
    if (it != t.units.end()) t.units.erase(it);
    --t.count;
    callCrossing(t.callbackLeave, unit);
  }
}

void Library::Tul_OnTriggerEnter(std::string_view trigger, UnitHandle unit) {
  detail::enterScripts();
  cross<true>(trigger, unit);
}
void Library::Tul_OnTriggerLeave(std::string_view trigger, UnitHandle unit) {
  detail::enterScripts();
  cross<false>(trigger, unit);
}

// The host calls a crossing by name at every crossing: the namespace's function reads the host's two
// values as any bound function would and runs the crossing in place, one call from the namespace.
template <bool Enter>
void Library::crossingThunk(const Function& self, Args args, Value*) {
  static_cast<Library*>(self.target())
      ->cross<Enter>(detail::fromValue<std::string_view>(args.size() > 0 ? &args[0] : nullptr),
                     detail::fromValue<UnitHandle>(args.size() > 1 ? &args[1] : nullptr));
}

Function Library::crossingHandler(bool enter) {
  return enter ? Function::make(&crossingThunk<true>, this, 0, "Tul_OnTriggerEnter")
               : Function::make(&crossingThunk<false>, this, 0, "Tul_OnTriggerLeave");
}

void Library::SetTriggerCallbacks(std::string_view trigger, Function fn, Function fnLeave) {
  detail::enterScripts();
  TriggerTable& t = tableOf(trigger);
  t.callback = fn;
  t.callbackLeave = std::move(fnLeave);
  // Replay for the units recorded inside, in order of entry, whatever the count says: a unit the host
  // placed inside reports no entry, and its exit alone would bring the count to 0 with others inside.
  // A unit that left before its turn is skipped; one that entered during the replay is not visited
  // (its own entry reached the callback). An error in the callback ends the replay and unwinds the
  // level's calling handler with it.
  if (t.units.empty() || !fn) return;
  const std::vector<UnitHandle> inside = t.units;
  for (const UnitHandle& u : inside) {
    if (std::find(t.units.begin(), t.units.end(), u) == t.units.end()) continue;
    callCrossing(fn, u);
    if (!(t.callback == fn)) break;
  }
}

void Library::DisableTrigger(std::string_view trigger) {
  detail::enterScripts();
  TriggerTable& t = tableOf(trigger);
  t.callback = Function();
  t.callbackLeave = Function();
}

UnitList Library::CheckUnitsInTrigger(std::string_view trigger, const Value& side) {
  detail::enterScripts();
  return host_->GetUnitsInTrigger(trigger, side);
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
