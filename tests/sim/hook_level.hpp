// A test level whose handlers are given by the test: each test states only the handlers it needs,
// written against the level's own members (host operations and library functions by their names).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "scripting/level.hpp"
#include "sim/battle.hpp"

namespace bs::testing {

class HookLevel final : public Level {
 public:
  using Handler = std::function<void(HookLevel&, const Value&, const Value&)>;

  struct Script {
    std::vector<std::pair<std::string, Handler>> handlers;

    Script& on(std::string name, std::function<void(HookLevel&)> f) {
      handlers.emplace_back(std::move(name), [f](HookLevel& l, const Value&, const Value&) { f(l); });
      return *this;
    }
    Script& on(std::string name, std::function<void(HookLevel&, const Value&)> f) {
      handlers.emplace_back(std::move(name), [f](HookLevel& l, const Value& a, const Value&) { f(l, a); });
      return *this;
    }
    Script& on(std::string name, std::function<void(HookLevel&, const Value&, const Value&)> f) {
      handlers.emplace_back(std::move(name), std::move(f));
      return *this;
    }
    LevelFactory factory() const {
      return [copy = *this] { return std::make_unique<HookLevel>(copy); };
    }
  };

  explicit HookLevel(Script script) : script_(std::move(script)) {
    // The names live in script_, which outlives every Function that points at them.
    for (const auto& [name, handler] : script_.handlers) {
      const Handler* h = &handler;
      define(name.c_str(), [this, h](Value a, Value b) { (*h)(*this, a, b); });
    }
  }

  using Level::random;
  // A callback for AddTimer and the like; `name` must be a literal (it is shown in the trace).
  template <class F>
  Function fn(const char* name, F&& f) {
    return Function(std::forward<F>(f), name);
  }

 private:
  Script script_;
};

inline sim::Battle makeBattle(const HookLevel::Script& script, sim::BattleOptions options = {}) {
  return sim::Battle(script.factory(), std::move(options));
}

}  // namespace bs::testing
