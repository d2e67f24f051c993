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

namespace {
// A call into the state: counted until it returns or unwinds, and with a count of the host operations
// its code makes of its own, so that its code runs past the door wherever the host called from.
class Running {
 public:
  explicit Running(int& calls) : calls_(calls), outerOperations_(detail::tOperations) {
    ++calls_;
    detail::tOperations = 0;
  }
  ~Running() {
    detail::tOperations = outerOperations_;
    --calls_;
  }
  Running(const Running&) = delete;
  Running& operator=(const Running&) = delete;

 private:
  int& calls_;
  int outerOperations_;
};
}  // namespace

// A host that ends the battle inside a call (in its Lose, its Win) and destroys the state there would
// leave the call, the library and the level to go on in freed memory: the program stops here instead,
// in every build.
ScriptState::~ScriptState() {
  if (calls_ != 0) [[unlikely]]
    detail::stopInsideACall("destroyed", "destroy it only after the call that reached the host has returned");
}

// The level's construction counts as a call: what a host operation that the constructor makes does to
// the state meets the same door as from inside any other call.
void ScriptState::build(const LevelFactory& makeLevel) {
  defineLibraryDefaults();
  struct Guard {
    ScriptState* previous = tConstructing;
    ~Guard() { tConstructing = previous; }
  } guard;
  tConstructing = this;
  const Running running(calls_);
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

void ScriptState::define(std::string_view name, Function fn) {
  detail::enterScripts();
  names_.set(name, std::move(fn));
}

const char* ScriptState::intern(std::string_view name) {
  detail::enterScripts();
  return names_kept_.emplace(name).first->c_str();
}

Function ScriptState::lookup(std::string_view name) const {
  const Function* f = names_.find(name);
  return f ? *f : Function();
}

std::string ScriptState::nameOf(const Function& fn) const {
  for (const NameTable::Entry& e : names_.entries())
    if (e.fn && e.fn == fn) return e.name;
  return fn.name();
}

// The guard around every call into the scripts: a script error ends this call only and is reported
// under `name`. Shared by a call by name and a call of a function the host holds. It counts the calls
// running, so that a state destroyed or called inside one is caught.
BS_HOT_INLINE ScriptState::CallResult ScriptState::guarded(std::string_view name, const Function& fn,
                                                           Args args) {
  const Running running(calls_);
  try {
    fn.runInside(args);
    return CallResult::Called;
  } catch (const ScriptError& e) {
    report(name, e.what());
  } catch (const std::exception& e) {
    // Nothing a level does may bring the host down: any other failure ends this call like a script error.
    report(name, e.what());
  } catch (...) {
    // Passes through to the host untouched; the callback it came out of is not left for a later report.
    library_.takeFailedCallback();
    throw;
  }
  return CallResult::Failed;
}

// The report names the library-run callback the error came out of (a timer's, an area's, a box's),
// by the name the namespace knows it by, as traces print it; none when the handler raised it itself.
void ScriptState::report(std::string_view name, const char* message) {
  const Function failed = library_.takeFailedCallback();
  std::string callback;
  if (failed) {
    callback = nameOf(failed);
    if (callback.empty() || callback == "?") callback = "anonymous";
  }
  HostCall(host_)->ReportScriptError(name, callback, message);
}

// A call that enters the state while one of its calls is running would run the library inside itself:
// a timer's loop, a crossing or a callback would go on over records the inner call changed or freed.
// The program stops here instead, in every build, before anything is looked up.
ScriptState::CallResult ScriptState::call(std::string_view name, Args args) {
  if (calls_ != 0) [[unlikely]]
    detail::calledInsideACall();
  const Function* found = names_.find(name);
  if (!found || !*found) return CallResult::Missing;
  // The handler may redefine its own name while it runs. A function written in place owns its body,
  // so it is called through a copy that keeps the body alive; every other kind of function has read
  // what it needs of its entry before its body runs, and is called in place.
  if (found->held()) {
    const Function fn = *found;
    return guarded(name, fn, args);
  }
  return guarded(name, *found, args);
}

ScriptState::CallResult ScriptState::invoke(std::string_view name, const Function& fn, Args args) {
  if (calls_ != 0) [[unlikely]]
    detail::calledInsideACall();
  return guarded(name, fn, args);
}

}  // namespace bs
