#include "scripting/script_state.hpp"

#include <stdexcept>

#include "scripting/bind.hpp"
#include "scripting/host.hpp"
#include "scripting/level.hpp"
#include "scripting/registry.hpp"
#include "scripting/text.hpp"

namespace bs {

namespace {
thread_local ScriptState* tConstructing = nullptr;
}

ScriptState* ScriptState::constructing() { return tConstructing; }

ScriptState::ScriptState(Host& host, const LevelRegistry& levels, std::string_view level, Options options)
    : host_(host), options_(std::move(options)), random_(options_.seed), library_(host, random_) {
  const LevelEntry* entry = levels.find(level);
  if (!entry) throw std::invalid_argument("unknown level: " + std::string(level));
  build(entry->make);
}

ScriptState::ScriptState(Host& host, const LevelFactory& makeLevel, Options options)
    : host_(host), options_(std::move(options)), random_(options_.seed), library_(host, random_) {
  build(makeLevel);
}

ScriptState::~ScriptState() = default;

void ScriptState::build(const LevelFactory& makeLevel) {
  defineLibraryDefaults();
  struct Guard {
    ScriptState* previous = tConstructing;
    ~Guard() { tConstructing = previous; }
  } guard;
  tConstructing = this;
  level_ = makeLevel();
}

void ScriptState::defineLibraryDefaults() {
  define("Tul_Timer", bindMember<&Library::Tul_Timer>(&library_, "Tul_Timer"));
  define("Tul_OnTriggerEnter", library_.crossingHandler(true));
  define("Tul_OnTriggerLeave", library_.crossingHandler(false));
  define("Tul_MessageBoxFinished",
         bindMember<&Library::Tul_MessageBoxFinished>(&library_, "Tul_MessageBoxFinished"));
  define("onUnitDestroyed", bindMember<&Library::onUnitDestroyed>(&library_, "onUnitDestroyed"));
}

void ScriptState::NameTable::set(std::string_view name, Function fn) {
  const TextKey k = TextKey::of(name);
  if (const std::uint32_t entry = probe(k, name); entry != kNoEntry) {
    entries_[entry].fn = std::move(fn);
    return;
  }
  if ((entries_.size() + 1) * 2 > slots_.size()) {
    slots_.assign(slots_.size() * 2, Slot{});
    mask_ = slots_.size() - 1;
    for (std::uint32_t i = 0; i < entries_.size(); ++i) index(hash(entries_[i].key), i);
  }
  for (Recent& r : recent_) r = Recent{};
  entries_.push_back(Entry{k, std::string(name), std::move(fn)});
  index(hash(k), static_cast<std::uint32_t>(entries_.size() - 1));
}

void ScriptState::NameTable::index(std::uint64_t h, std::uint32_t entry) {
  std::size_t i = h & mask_;
  while (slots_[i].tag) i = (i + 1) & mask_;
  slots_[i] = Slot{tagOf(h), entry};
}

void ScriptState::define(std::string_view name, Function fn) { names_.set(name, std::move(fn)); }

const char* ScriptState::intern(std::string_view name) { return names_kept_.emplace(name).first->c_str(); }

Function ScriptState::lookup(std::string_view name) const {
  const Function* f = names_.find(name);
  return f ? *f : Function();
}

std::string ScriptState::nameOf(const Function& fn) const {
  for (const NameTable::Entry& e : names_.entries())
    if (e.fn && e.fn == fn) return e.name;
  return fn.name();
}

namespace {
// The guard around every call into the scripts: a script error ends this call only and is reported
// under `name`. Shared by a call by name and a call of a function the host holds.
BS_HOT_INLINE ScriptState::CallResult guarded(Host& host, std::string_view name, const Function& fn,
                                              Args args) {
  try {
    fn.run(args);
    return ScriptState::CallResult::Called;
  } catch (const ScriptError& e) {
    host.ReportScriptError(name, e.what());
  } catch (const std::exception& e) {
    // Nothing a level does may bring the host down: any other failure ends this call like a script error.
    host.ReportScriptError(name, e.what());
  }
  return ScriptState::CallResult::Failed;
}
}  // namespace

ScriptState::CallResult ScriptState::call(std::string_view name, Args args) {
  const Function* found = names_.find(name);
  if (!found || !*found) return CallResult::Missing;
  // The handler may redefine its own name while it runs. A function written in place owns its body,
  // so it is called through a copy that keeps the body alive; every other kind of function has read
  // what it needs of its entry before its body runs, and is called in place.
  if (found->held()) {
    const Function fn = *found;
    return guarded(host_, name, fn, args);
  }
  return guarded(host_, name, *found, args);
}

ScriptState::CallResult ScriptState::invoke(std::string_view name, const Function& fn, Args args) {
  return guarded(host_, name, fn, args);
}

}  // namespace bs
