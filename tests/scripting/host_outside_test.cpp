// An engine's host as an engine team writes it: in a namespace of its own, with names of its own that
// the interface must not hide (a `Unit`, a `Text`), and the operations it gives no behaviour to
// expanded from the library's one list of operations. That it compiles is half the test; the other
// half is that a real level plays its deploy on it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "scripting/host.hpp"
#include "scripting/level.hpp"
#include "scripting/registry.hpp"
#include "scripting/script_state.hpp"

namespace engine_side {

struct Unit {
  int hitPoints = 0;
};
using Text = int;

class EngineHost final : public bs::Host {
 public:
#define HOST_OP(Result, Name, Params, Names) \
  Result Name Params override {              \
    (void)std::forward_as_tuple Names;       \
    operations.push_back(#Name);             \
    return Result();                         \
  }
#include "scripting/host_ops.def"
#undef HOST_OP
  void ReportScriptError(std::string_view handler, std::string_view callback,
                         std::string_view message) override {
    errors.push_back(std::string(handler) + " " + std::string(callback) + ": " + std::string(message));
  }

  // Inside the class, the engine's own names are the ones found.
  Unit strongest() const { return Unit{100}; }
  Text answer() const { return 42; }

  std::vector<std::string> operations;
  std::vector<std::string> errors;
};

static_assert(std::is_same_v<decltype(std::declval<EngineHost&>().strongest()), Unit>);
static_assert(std::is_same_v<decltype(std::declval<EngineHost&>().answer()), int>);

// The operations given no behaviour, for an engine that gives a few of them their own.
class QuietHost : public bs::Host {
 public:
#define HOST_OP(Result, Name, Params, Names) \
  Result Name Params override {              \
    (void)std::forward_as_tuple Names;       \
    return Result();                         \
  }
#include "scripting/host_ops.def"
#undef HOST_OP
};

// An engine that ends the battle inside Win or Lose (or on a script error) and discards the state:
// right there, or, as the contract asks, once the call that reached it has returned.
class EndingEngine final : public QuietHost {
 public:
  void Win() override { end(); }
  void Lose() override { end(); }
  void ReportScriptError(std::string_view, std::string_view, std::string_view) override {
    if (endOnError) end();
  }
  void end() {
    if (deferred)
      over = true;
    else
      state.reset();
  }

  std::unique_ptr<bs::ScriptState> state;
  bool endOnError = false;
  bool deferred = false;
  bool over = false;
};

// Each of its handlers ends the battle from somewhere the library runs inside the call.
class EndsTheBattle final : public bs::Level {
 public:
  EndsTheBattle() {
    define("onDeployStart", [this] { AddTimer(1, Lose); });
    define("onLevelStart", [this] { SetTriggerCallbacks("gate", Win); });
    define("onKeyDown", [this] { AddTimer("soon", Lose); });
    define("closeLine", [this] { Lose(); });
  }
};

}  // namespace engine_side

namespace {

using ::testing::Contains;
using ::testing::IsEmpty;

TEST(HostOutsideTheLibrary, KeepsItsOwnNamesAndServesALevelThroughTheExpandedList) {
  engine_side::EngineHost host;
  EXPECT_EQ(host.strongest().hitPoints, 100);
  bs::ScriptState state(host, bs::gameLevels(), "AdventureElithen1");
  EXPECT_EQ(state.call("QueueAssets"), bs::ScriptState::CallResult::Called);
  EXPECT_EQ(state.call("onDeployStart"), bs::ScriptState::CallResult::Called);
  EXPECT_THAT(host.errors, IsEmpty());
  EXPECT_THAT(host.operations, Contains("GetPlayerCastleLevel"));
  EXPECT_THAT(host.operations, Contains("SpawnUnitsInternal"));
}

}  // namespace

namespace {

using engine_side::EndingEngine;

struct Ending {
  const char* what;
  void (*play)(EndingEngine& engine);
};

const Ending kEndings[] = {
    {"a timer callback's Lose",
     [](EndingEngine& e) {
       e.state->call("onDeployStart");
       e.state->callWith("Tul_Timer", 5);
     }},
    {"the Win of a trigger replay",
     [](EndingEngine& e) {
       e.state->callWith("Tul_OnTriggerEnter", "gate", bs::UnitHandle(&e, 1));
       e.state->call("onLevelStart");
     }},
    {"a function the host invokes",
     [](EndingEngine& e) { e.state->invoke("line closed", e.state->lookup("closeLine")); }},
    {"the host's ReportScriptError",
     [](EndingEngine& e) {
       e.endOnError = true;
       e.state->call("onKeyDown");
     }},
};

void play(const Ending& ending, bool deferred) {
  EndingEngine engine;
  engine.deferred = deferred;
  engine.state = std::make_unique<bs::ScriptState>(
      engine, [] { return std::make_unique<engine_side::EndsTheBattle>(); });
  ending.play(engine);
  if (engine.over) engine.state.reset();
}

TEST(HostOutsideTheLibrary, DestroyingTheStateInsideOneOfItsCallsStopsTheProgramWithOneMessage) {
  for (const Ending& ending : kEndings) {
    SCOPED_TRACE(ending.what);
    EXPECT_DEATH(play(ending, false), "bs::ScriptState destroyed inside one of its own calls");
    // Discarded once the call has returned, as the contract asks, the state goes quietly.
    play(ending, true);
  }
}

}  // namespace

namespace engine_side {

// An engine that dispatches what an operation causes at once, from inside the operation (here the
// clock read of an AddTimer, and ReportScriptError), or, as the contract asks, queues it and delivers
// it once the call that reached the operation has returned.
class SynchronousEngine final : public QuietHost {
 public:
  using Event = bs::ScriptState::CallResult (*)(SynchronousEngine& engine);
  SynchronousEngine(Event event, bool deferred) : event(event), deferred(deferred) {}

  double ScriptGetTime() override {
    arrive();
    return now;
  }
  void ReportScriptError(std::string_view, std::string_view, std::string_view) override {
    ++errors;
    arrive();
  }
  void arrive() {
    if (!armed) return;
    armed = false;
    if (deferred)
      waiting = true;
    else
      event(*this);
  }

  std::unique_ptr<bs::ScriptState> state;
  Event event;
  bool deferred;
  bool armed = false;    // the next operation causes the event
  bool waiting = false;  // the event, queued
  double now = 0;
  int errors = 0;
};

// Each way into the library adds a timer, so each asks the engine's clock.
class AddsTimers final : public bs::Level {
 public:
  AddsTimers() {
    define("onDeployStart", [this] { AddTimer(1, &AddsTimers::rearm); });
    define("onLevelStart", [this] { AddTimer(1, &AddsTimers::rearm); });
    define("onKeyDown", [this] { AddTimer("soon", &AddsTimers::rearm); });
    define("closeLine", [this] { AddTimer(1, &AddsTimers::rearm); });
    SetTriggerCallbacks("gate", &AddsTimers::entered);
  }
  void rearm() { AddTimer(10, &AddsTimers::rearm); }
  void entered(bs::UnitHandle) { AddTimer(1, &AddsTimers::rearm); }
};

}  // namespace engine_side

namespace {

using engine_side::SynchronousEngine;
using Result = bs::ScriptState::CallResult;

// Where the state's own call reaches the operation the engine dispatches from, and the errors it
// reports by itself.
struct Inside {
  const char* what;
  Result (*call)(SynchronousEngine& e);
  int errors;
};

const Inside kInside[] = {
    {"inside a handler",
     [](SynchronousEngine& e) {
       e.armed = true;
       return e.state->call("onDeployStart");
     },
     0},
    {"inside a timer's callback",
     [](SynchronousEngine& e) {
       e.state->call("onDeployStart");
       e.now = 5;
       e.armed = true;
       return e.state->callWith("Tul_Timer", 5);
     },
     0},
    {"inside ReportScriptError",
     [](SynchronousEngine& e) {
       e.armed = true;
       return e.state->call("onKeyDown");
     },
     1},
};

// What the engine calls from there.
struct Nested {
  const char* what;
  SynchronousEngine::Event call;
};

const Nested kNested[] = {
    {"a handler", [](SynchronousEngine& e) { return e.state->call("onLevelStart"); }},
    {"Tul_Timer", [](SynchronousEngine& e) { return e.state->callWith("Tul_Timer", e.now + 1); }},
    {"a crossing",
     [](SynchronousEngine& e) {
       return e.state->callWith("Tul_OnTriggerEnter", "gate", bs::UnitHandle(&e, 1));
     }},
    {"a function it was handed",
     [](SynchronousEngine& e) { return e.state->invoke("line closed", e.state->lookup("closeLine")); }},
};

void play(const Inside& inside, const Nested& nested, bool deferred) {
  SynchronousEngine engine(nested.call, deferred);
  engine.state =
      std::make_unique<bs::ScriptState>(engine, [] { return std::make_unique<engine_side::AddsTimers>(); });
  EXPECT_EQ(inside.call(engine), inside.errors ? Result::Failed : Result::Called);
  // Delivered once the call has returned, the event is an ordinary call.
  ASSERT_TRUE(engine.waiting);
  EXPECT_EQ(nested.call(engine), Result::Called);
  EXPECT_EQ(engine.errors, inside.errors);
}

TEST(HostOutsideTheLibrary, CallingTheStateInsideOneOfItsCallsStopsTheProgramWithOneMessage) {
  for (const Inside& inside : kInside) {
    for (const Nested& nested : kNested) {
      SCOPED_TRACE(std::string(nested.what) + " called " + inside.what);
      EXPECT_DEATH(play(inside, nested, false), "bs::ScriptState called inside one of its own calls");
      play(inside, nested, true);
    }
  }
}

}  // namespace
