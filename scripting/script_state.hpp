// One battle's script state: the library, the level, one namespace of host-called names, one random
// source. The host builds it, calls handlers by name one call at a time, and discards it at the end.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <set>
#include <vector>

#include "scripting/library.hpp"
#include "scripting/random.hpp"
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
  CallResult call(std::string_view name, Args args = {});
  template <class... A>
  CallResult callWith(std::string_view name, A&&... a) {
    const Value args[sizeof...(A) + 1] = {Value(std::forward<A>(a))..., Value()};
    return call(name, Args(args, sizeof...(A)));
  }
  // Calls a function the host was handed (a dialogue's close callback), guarded like a handler and
  // reported under `label`.
  CallResult invoke(std::string_view label, const Function& fn, Args args = {});
  bool defines(std::string_view name) const { return names_.find(name) != nullptr; }

  // The namespace: the library's defaults first, then whatever the level defines, at load or later.
  void define(std::string_view name, Function fn);
  Function lookup(std::string_view name) const;
  // A copy of `name` that lives as long as the state, for functions that carry their name.
  const char* intern(std::string_view name) { return names_kept_.emplace(name).first->c_str(); }
  // The name under which a function stands in the namespace, or its own name.
  std::string nameOf(const Function& fn) const;

  Host& host() const { return host_; }
  Library& library() { return library_; }
  RandomSource& random() { return random_; }
  Level& level() const { return *level_; }
  std::int64_t wallClock() const { return options_.wallClock ? options_.wallClock() : 0; }

  // The state whose level is being constructed on this thread, so a level's constructor needs no
  // arguments of its own to reach its state.
  static ScriptState* constructing();

 private:
  // The namespace: open addressing over a power-of-two table. The host looks a name up at every
  // event, so the lookup is an inline hash and, on a hit, one string compare.
  class NameTable {
   public:
    struct Entry {
      std::uint64_t hash = 0;
      std::string name;
      Function fn;
    };
    Function* find(std::string_view name);
    const Function* find(std::string_view name) const { return const_cast<NameTable*>(this)->find(name); }
    void set(std::string_view name, Function fn);
    const std::vector<Entry>& entries() const { return slots_; }

   private:
    // The length and the first and last eight bytes, mixed: a few instructions whatever the length.
    // Names that share all three only probe further; the compare on a hit keeps it exact.
    static std::uint64_t hash(std::string_view s) {
      std::uint64_t a = 0, b = 0;
      if (s.size() >= 8) {
        std::memcpy(&a, s.data(), 8);
        std::memcpy(&b, s.data() + s.size() - 8, 8);
      } else {
        std::memcpy(&a, s.data(), s.size());
      }
      std::uint64_t h = (s.size() * 0x9E3779B97F4A7C15ULL) ^ (a * 0xC2B2AE3D27D4EB4FULL);
      h = ((h << 31) | (h >> 33)) ^ (b * 0x165667B19E3779F9ULL);
      h *= 0x94D049BB133111EBULL;
      h ^= h >> 29;
      return h | 1;  // never 0, which marks a free slot
    }
    std::vector<Entry> slots_ = std::vector<Entry>(64);
    std::size_t mask_ = 63;  // slots_.size() - 1, kept so a lookup does not divide by the entry size
    std::size_t used_ = 0;
  };
  void defineLibraryDefaults();
  void build(const LevelFactory& makeLevel);

  Host& host_;
  Options options_;
  RandomSource random_;
  Library library_;
  NameTable names_;
  std::set<std::string, std::less<>> names_kept_;
  std::unique_ptr<Level> level_;
};

}  // namespace bs
