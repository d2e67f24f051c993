// An engine's host as an engine team writes it: in a namespace of its own, with names of its own that
// the interface must not hide (a `Unit`, a `Text`), and the operations it gives no behaviour to
// expanded from the library's one list of operations. That it compiles is half the test; the other
// half is that a real level plays its deploy on it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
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

// An engine that dispatches what an operation causes at once, from inside the operation (the clock read
// of an AddTimer, a unit's side read for a crossing's line, the plinth level a timer or the level's
// constructor asks for, ReportScriptError), or, as the contract asks, queues it and delivers it once the
// call that reached the operation has returned. It builds the state in a room of its own, so that it
// can reach the state while the state's level is being constructed.
class SynchronousEngine final : public QuietHost {
 public:
  using Event = bs::ScriptState::CallResult (*)(SynchronousEngine& engine);
  SynchronousEngine(Event event, bool deferred) : event(event), deferred(deferred) {}
  ~SynchronousEngine() override {
    if (built) state->~ScriptState();
  }

  void build();

  double ScriptGetTime() override {
    arrive();
    return now;
  }
  bs::op::Num GetUnitSide(bs::op::Unit) override {
    arrive();
    return 0;
  }
  bs::op::Num GetPlinthLevel() override {
    arrive();
    return 1;
  }
  void ShowDialog(bs::op::Text, bs::op::Text, bs::op::OptAny extra) override {
    if (extra) handed = extra->asFunction();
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

  alignas(bs::ScriptState) unsigned char room[sizeof(bs::ScriptState)];
  bs::ScriptState* const state = reinterpret_cast<bs::ScriptState*>(room);
  bool built = false;
  Event event;
  bool deferred;
  bool armed = false;    // the next of those operations causes the event
  bool waiting = false;  // the event, queued
  double now = 0;
  int errors = 0;
  bs::Function handed;  // the function of the level's dialogue line
};

// Each way into the library adds a timer, so each asks the engine's clock; a timer runs a host operation
// as its callback; the constructor hands the engine a dialogue's function, which only counts, and asks
// for the plinth level.
class AddsTimers final : public bs::Level {
 public:
  AddsTimers() {
    define("onDeployStart", [this] { AddTimer(1, &AddsTimers::rearm); });
    define("onLevelStart", [this] { AddTimer(1, &AddsTimers::rearm); });
    define("onKeyDown", [this] { AddTimer("soon", &AddsTimers::rearm); });
    define("onCutsceneSkip", [this] { AddTimer(1, GetPlinthLevel); });
    define("closeLine", &AddsTimers::closeLine);
    SetTriggerCallbacks("gate", &AddsTimers::entered);
    ShowDialog("guard", "TXT_HELLO", &AddsTimers::closeLine);
    GetPlinthLevel();
  }
  void rearm() { AddTimer(10, &AddsTimers::rearm); }
  void entered(bs::UnitHandle) { AddTimer(1, &AddsTimers::rearm); }
  void closeLine() { ++linesClosed; }
  int linesClosed = 0;
};

void SynchronousEngine::build() {
  new (room) bs::ScriptState(*this, [] { return std::make_unique<AddsTimers>(); });
  built = true;
}

}  // namespace engine_side

namespace {

using engine_side::SynchronousEngine;
using Result = bs::ScriptState::CallResult;

// Where the state's own work reaches an operation the engine dispatches from, and the errors it reports
// by itself. The level's constructor is reached by building the state armed.
struct Inside {
  const char* what;
  std::optional<Result> (*call)(SynchronousEngine& e);
  int errors;
};

const Inside kInside[] = {
    {"AddTimer's clock read in a handler",
     [](SynchronousEngine& e) -> std::optional<Result> {
       e.armed = true;
       return e.state->call("onDeployStart");
     },
     0},
    {"AddTimer's clock read in a timer's callback",
     [](SynchronousEngine& e) -> std::optional<Result> {
       e.state->call("onDeployStart");
       e.now = 5;
       e.armed = true;
       return e.state->callWith("Tul_Timer", 5);
     },
     0},
    {"a host operation run as a timer's callback",
     [](SynchronousEngine& e) -> std::optional<Result> {
       e.state->call("onCutsceneSkip");
       e.now = 5;
       e.armed = true;
       return e.state->callWith("Tul_Timer", 5);
     },
     0},
    {"a crossing's read of the unit's side",
     [](SynchronousEngine& e) -> std::optional<Result> {
       e.armed = true;
       return e.state->callWith("Tul_OnTriggerEnter", "gate", bs::UnitHandle(&e, 1));
     },
     0},
    {"ReportScriptError",
     [](SynchronousEngine& e) -> std::optional<Result> {
       e.armed = true;
       return e.state->call("onKeyDown");
     },
     1},
    {"the level's constructor", nullptr, 0},
};

// What the engine does to the state from there: each is stopped. Delivered after the call, each works.
struct Nested {
  const char* what;
  SynchronousEngine::Event call;
};

const Nested kNested[] = {
    {"calls a handler", [](SynchronousEngine& e) { return e.state->call("onLevelStart"); }},
    {"calls Tul_Timer", [](SynchronousEngine& e) { return e.state->callWith("Tul_Timer", e.now + 1); }},
    {"calls a crossing",
     [](SynchronousEngine& e) {
       return e.state->callWith("Tul_OnTriggerEnter", "gate", bs::UnitHandle(&e, 1));
     }},
    {"invokes a function",
     [](SynchronousEngine& e) { return e.state->invoke("line closed", e.state->lookup("closeLine")); }},
    {"runs the function it was handed",
     [](SynchronousEngine& e) {
       e.handed(bs::Args());
       return Result::Called;
     }},
    {"runs a function it looked up",
     [](SynchronousEngine& e) {
       e.state->lookup("closeLine").run(bs::Args());
       return Result::Called;
     }},
    {"calls the library's Tul_Timer",
     [](SynchronousEngine& e) {
       e.state->library().Tul_Timer(e.now + 1);
       return Result::Called;
     }},
    {"cancels the library's timers",
     [](SynchronousEngine& e) {
       e.state->library().CancelAllTimers();
       return Result::Called;
     }},
    {"prints through the level",
     [](SynchronousEngine& e) {
       e.state->level().print("from the engine");
       return Result::Called;
     }},
    {"defines a name",
     [](SynchronousEngine& e) {
       e.state->define("onKeyUp", e.state->lookup("closeLine"));
       return Result::Called;
     }},
    {"draws from the random source",
     [](SynchronousEngine& e) {
       e.state->random().fraction();
       return Result::Called;
     }},
};

// The one line the program stops with, whole, as a pattern.
std::string wholeLine(std::string_view line) {
  std::string pattern = "^";
  for (char c : line) {
    if (std::string_view("\\^$.|?*+()[]{}").find(c) != std::string_view::npos) pattern += '\\';
    pattern += c;
  }
  return pattern + "\n$";
}

const std::string kCalledInside = wholeLine(
    "bs::ScriptState called inside one of its own calls (from a host operation or from ReportScriptError); "
    "queue the event and deliver it after the call that reached the host has returned");

// Brings the engine to the place: builds the state armed, to reach its level's constructor, or builds
// it and makes the place's call.
void reach(SynchronousEngine& engine, const Inside& inside) {
  if (!inside.call) {
    engine.armed = true;
    engine.build();
    return;
  }
  engine.build();
  EXPECT_EQ(inside.call(engine), inside.errors ? Result::Failed : Result::Called);
}

// Plays the place with the event dispatched there (stopping the program) or queued and delivered after
// the call, which must then have come out as without the event.
void play(const Inside& inside, SynchronousEngine::Event event, bool deferred) {
  SynchronousEngine engine(event, deferred);
  if (!deferred) {
    // The line reaches the terminal even when the engine holds back its standard error stream.
    static char held[1 << 12];
    std::setvbuf(stderr, held, _IOFBF, sizeof held);
  }
  reach(engine, inside);
  ASSERT_TRUE(engine.waiting);
  EXPECT_FALSE(engine.state->running());
  EXPECT_EQ(event(engine), Result::Called);
  EXPECT_EQ(engine.errors, inside.errors);
}

TEST(HostOutsideTheLibrary, ReachingTheStateFromInsideAnOperationStopsTheProgramWithOneMessage) {
  for (const Inside& inside : kInside) {
    for (const Nested& nested : kNested) {
      SCOPED_TRACE(std::string("the engine ") + nested.what + " from " + inside.what);
      EXPECT_DEATH(play(inside, nested.call, false), kCalledInside);
      play(inside, nested.call, true);
    }
  }
}

// What the engine may ask from there: the queries answer, and the call goes on as without them.
struct Asked {
  bool running = false;
  bool defines = false;
  std::string name;
  std::vector<std::string> areas;
} asked;

Result ask(SynchronousEngine& e) {
  asked.running = e.state->running();
  asked.defines = e.state->defines("closeLine");
  asked.name = e.state->nameOf(e.state->lookup("closeLine"));
  e.state->library().pendingTimers();  // answers, and stops nothing: the timers are compared below
  asked.areas = e.state->library().triggerNames();
  return Result::Called;
}

TEST(HostOutsideTheLibrary, TheStatesQueriesAnswerFromInsideAnOperation) {
  for (const Inside& inside : kInside) {
    SCOPED_TRACE(inside.what);
    asked = Asked();
    SynchronousEngine engine(&ask, false);
    reach(engine, inside);
    EXPECT_TRUE(asked.running);
    EXPECT_TRUE(asked.defines);
    EXPECT_EQ(asked.name, "closeLine");
    EXPECT_EQ(asked.areas, std::vector<std::string>{"gate"});
    EXPECT_FALSE(engine.state->running());
    // The same call with the event queued leaves the same timers.
    SynchronousEngine alone(&ask, true);
    reach(alone, inside);
    EXPECT_EQ(alone.state->library().pendingTimers(), engine.state->library().pendingTimers());
  }
}

// An engine that plays two battles on one thread: from inside an operation of the one, a call of the
// other is that state's own call, and runs; reaching into the other's library directly does not.
SynchronousEngine* other = nullptr;

TEST(HostOutsideTheLibrary, AnotherStateOnTheThreadIsCalledFromInsideAnOperationAsACallOfItsOwn) {
  const SynchronousEngine::Event callTheOther = [](SynchronousEngine&) {
    return other->state->call("onLevelStart");
  };
  const SynchronousEngine::Event reachIntoTheOther = [](SynchronousEngine&) {
    other->state->library().CancelAllTimers();
    return Result::Called;
  };
  const auto play = [](SynchronousEngine::Event event) {
    SynchronousEngine second(nullptr, true);
    second.build();
    other = &second;
    SynchronousEngine first(event, false);
    first.build();
    first.armed = true;
    EXPECT_EQ(first.state->call("onDeployStart"), Result::Called);
    EXPECT_EQ(first.state->library().pendingTimers(), 1u);
    return second.state->library().pendingTimers();
  };
  EXPECT_EQ(play(callTheOther), 1u);
  EXPECT_DEATH(play(reachIntoTheOther), kCalledInside);
}

// The state's level is built by the state, and only the level reaches the state while it is built.
template <class State>
concept OffersTheStateBeingBuilt = requires {
  State::constructing();
};
static_assert(!OffersTheStateBeingBuilt<bs::ScriptState>);

}  // namespace
