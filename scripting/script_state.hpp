// One battle's script state: the library, the level, one namespace of host-called names, one random
// source. The host builds it, calls handlers by name one call at a time, and discards it at the end.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "scripting/host_call.hpp"
#include "scripting/library.hpp"
#include "scripting/random.hpp"
#include "scripting/text.hpp"
#include "scripting/value.hpp"

namespace bs {

class Host;
class Level;
class ScriptState;
class LevelRegistry;

using LevelFactory = std::function<std::unique_ptr<Level>()>;

class ScriptState {
 public:
  struct Options {
    std::uint64_t seed = RandomSource::kDefaultSeed;
    // The wall clock, in whole seconds, that levels seed the random source from.
    std::function<std::int64_t()> wallClock = [] { return std::int64_t{1700000000}; };
  };

  enum class CallResult { Called, Missing, Failed };

  // Builds the state: the library (which reads the castle level), then the level by its name or its
  // script location. Throws std::invalid_argument for an unknown level; calls no handler.
  ScriptState(Host& host, const LevelRegistry& levels, std::string_view level, Options options);
  ScriptState(Host& host, const LevelRegistry& levels, std::string_view level)
      : ScriptState(host, levels, level, Options{}) {}
  ScriptState(Host& host, const LevelFactory& makeLevel, Options options);
  ScriptState(Host& host, const LevelFactory& makeLevel) : ScriptState(host, makeLevel, Options{}) {}
  ~ScriptState();
  ScriptState(const ScriptState&) = delete;
  ScriptState& operator=(const ScriptState&) = delete;

  // Looks `name` up at this moment and calls it. A missing name does nothing. A script error ends
  // this call only: it is reported to the host and the state carries on.
  // The state must not be destroyed or called (call, invoke) inside one of its own calls, the level's
  // construction included (from a host operation, or from the host's ReportScriptError): either stops
  // the program with a message on stderr. Nor may the host, from inside an operation, run a function of
  // the state or change it through its library, its level, its random source or its namespace: that
  // stops the program too. The queries (defines, lookup, nameOf, running, the library's const
  // members) answer at any time.
  CallResult call(std::string_view name, Args args = {});
  template <class... A>
  CallResult callWith(std::string_view name, A&&... a) {
    const Value args[sizeof...(A) + 1] = {Value(std::forward<A>(a))..., Value()};
    return call(name, Args(args, sizeof...(A)));
  }
  // Calls a function the host was handed (a dialogue's close callback), guarded like a handler and
  // reported under `label`.
  CallResult invoke(std::string_view label, const Function& fn, Args args = {});
  // Whether `call(name)` would find something to call at this moment (a name the level undefined
  // keeps its entry, empty, and is not defined).
  bool defines(std::string_view name) const {
    const Function* f = names_.find(name);
    return f && *f;
  }
  // Whether one of the state's calls is running (call, invoke, or the level's construction): an event
  // that arises now is queued, and delivered once running() answers false.
  bool running() const { return calls_ != 0; }

  // The namespace: the library's defaults first, then whatever the level defines, at load or later.
  void define(std::string_view name, Function fn);
  Function lookup(std::string_view name) const;
  // A copy of `name` that lives as long as the state, for functions that carry their name.
  const char* intern(std::string_view name);
  // The name under which a function stands in the namespace, or its own name.
  std::string nameOf(const Function& fn) const;

  Host& host() const { return host_; }
  Library& library() { return library_; }
  RandomSource& random() {
    detail::enterScripts();
    return random_;
  }
  Level& level() const {
    detail::enterScripts();
    return *level_;
  }
  std::int64_t wallClock() const { return options_.wallClock ? options_.wallClock() : 0; }

 private:
  friend class Level;
  // The state whose level is being constructed on this thread, so a level's constructor needs no
  // arguments of its own to reach its state. The level's alone: a host has its state from the
  // constructor's caller, once the constructor has returned.
  static ScriptState* constructing();

  // The namespace: the entries in the order they were first defined, and an index of open addressing
  // over a power-of-two table of small slots. The host looks a name up at every event, so the lookup
  // is inline: the name's key, hashed; a slot whose tag matches; a compare of keys. The slots are
  // small so that the index of a level with hundreds of names stays a few cache lines.
  class NameTable {
   public:
    struct Entry {
      TextKey key;
      std::string name;
      Function fn;  // empty once undefined; the entry keeps its place
    };
    const Function* find(std::string_view name) const {
      const TextKey k = TextKey::of(name);
      // The host calls a few names over and over (the timer, the two crossings): the last hits are
      // kept by their keys in front of the table, two places picked by a bit of the last word.
      Recent& r = recent_[(k.last >> 56) & 1];
      if (r.fn && k.size <= TextKey::kExact && r.key == k) return r.fn;
      const std::uint32_t entry = probe(k, name);
      if (entry == kNoEntry) return nullptr;
      r = Recent{k, &entries_[entry].fn};
      return r.fn;
    }
    void set(std::string_view name, Function fn);
    const std::vector<Entry>& entries() const { return entries_; }

   private:
    struct Slot {
      std::uint32_t tag = 0;  // 0: free
      std::uint32_t entry = 0;
    };
    // The first and last words and the length, mixed by two multiplications side by side, the high
    // half folded into the low bits that pick the slot. Names that share all three only probe further.
    static std::uint64_t hash(const TextKey& k) {
      std::uint64_t h = (k.first * 0xC2B2AE3D27D4EB4FULL) ^ ((k.last + k.size) * 0x9E3779B97F4A7C15ULL);
      return h ^ (h >> 32);
    }
    static std::uint32_t tagOf(std::uint64_t h) { return static_cast<std::uint32_t>(h >> 32) | 1; }
    static constexpr std::uint32_t kNoEntry = UINT32_MAX;
    // The entry that holds `name` (whose key is `k`), or kNoEntry.
    std::uint32_t probe(const TextKey& k, std::string_view name) const {
      const std::uint64_t h = hash(k);
      const std::uint32_t tag = tagOf(h);
      for (std::size_t i = h & mask_;; i = (i + 1) & mask_) {
        const Slot s = slots_[i];
        if (s.tag == 0) return kNoEntry;
        if (s.tag == tag && k.matches(entries_[s.entry].key, entries_[s.entry].name, name)) return s.entry;
      }
    }
    struct Recent {
      TextKey key;
      const Function* fn = nullptr;  // into entries_: forgotten whenever an entry is added
    };
    // A cache of the last hits, not part of the table's contents: a lookup, which changes nothing in
    // the table, keeps its hit here.
    mutable Recent recent_[2];
    void index(std::uint64_t h, std::uint32_t entry);
    std::vector<Entry> entries_;
    std::vector<Slot> slots_ = std::vector<Slot>(64);
    std::size_t mask_ = 63;  // slots_.size() - 1
  };
  void defineLibraryDefaults();
  void build(const LevelFactory& makeLevel);
  CallResult guarded(std::string_view name, const Function& fn, Args args);
  void report(std::string_view name, const char* message);

  Host& host_;
  Options options_;
  RandomSource random_;
  Library library_;
  NameTable names_;
  std::set<std::string, std::less<>> names_kept_;
  std::unique_ptr<Level> level_;
  // Calls into the state now running: call, invoke, and the level's construction.
  int calls_ = 0;
};

}  // namespace bs
