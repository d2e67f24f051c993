// A tiny level for the library's tests: each test installs only the handler bodies it needs, and the
// level offers a few callbacks with identity that log their name and arguments, so the order in which
// the library calls them shows in the log.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "scripting/level.hpp"
#include "sim/battle.hpp"
#include "tests/support/test_maps.hpp"
#include "tests/support/trace_matchers.hpp"

namespace bs::testing {

class Probe final : public Level {
 public:
  // Puts `fn` into the state's namespace under `name`, as a level's load or handler would.
  template <class F>
  void on(const char* name, F&& fn) {
    define(name, std::forward<F>(fn));
  }
  void off(const char* name) { undefine(name); }

  // Callbacks with identity: "<name> <arg> <arg>...".
  void tick(Args args) { say("tick", args); }
  void tock(Args args) { say("tock", args); }
  void tack(Args args) { say("tack", args); }

  using Level::random;

 private:
  void say(const char* name, Args args) {
    std::vector<Value> line{Value(name)};
    line.insert(line.end(), args.begin(), args.end());
    library().print(Args(line));
  }
};

// One battle on the simulated host with a Probe as its level.
struct ProbeBattle {
  explicit ProbeBattle(sim::BattleOptions options = {})
      : battle([] { return std::make_unique<Probe>(); }, std::move(options)),
        probe(static_cast<Probe&>(battle.state().level())) {}

  // The ScriptPrint lines from the `from`-th on.
  std::vector<std::string> log(std::size_t from = 0) const {
    const auto& all = battle.host().log();
    return from < all.size()
               ? std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(from), all.end())
               : std::vector<std::string>{};
  }
  std::size_t logMark() const { return battle.host().log().size(); }
  // Host calls since `mark`, without the clock reads that every AddTimer makes.
  std::vector<std::string> calls(std::size_t mark = 0) const {
    std::vector<std::string> out;
    for (std::string& c : battle.trace().calls(mark))
      if (c.rfind("ScriptGetTime()", 0) != 0) out.push_back(std::move(c));
    return out;
  }
  // Script errors reported since `mark`, as "! error in <handler>: <message>".
  std::vector<std::string> errors(std::size_t mark = 0) const {
    std::vector<std::string> out;
    const auto& entries = battle.trace().entries();
    for (std::size_t i = mark; i < entries.size(); ++i)
      if (entries[i].kind == sim::TraceEntry::Kind::Error) out.push_back(entries[i].text);
    return out;
  }

  mutable sim::Battle battle;
  Probe& probe;
};

}  // namespace bs::testing
