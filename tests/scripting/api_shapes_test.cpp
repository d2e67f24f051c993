// Compiles the shapes in which levels call the library and the host, and runs them once.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "scripting/level.hpp"
#include "sim/battle.hpp"
#include "tests/support/test_maps.hpp"
#include "tests/support/trace_select.hpp"

using namespace bs;
using namespace bs::testing;

namespace {
// Each call here is written in a form a level may use, so a library signature that stops accepting
// one breaks the build. Running them checks that none raises a script error; the results of the
// calls are not compared with anything.
class Shapes final : public Level {
 public:
  Shapes() {
    randomseed(wallclock());
    // The list is made while the level loads, so it exists under this name by the time
    // onDeployStart draws from it.
    CreateRandomisedListOfThings("List_Units", "a", "b", "c");
    define("onDeployStart", &Shapes::onDeployStart);
    define("onLevelStart", [this] { SetBattleTimeoutTime(300); });
  }
  void onDeployStart() {
    SetTriggerCallbacks("trap", &Shapes::trap_onTriggerEnter);
    SetTriggerCallbacks("zone", &Shapes::trap_onTriggerEnter, &Shapes::trap_onTriggerLeave);
    SetTriggerCallbacks("none", nil, nil);
    // This timer is cancelled through its record before any time passes, so step does not run; the
    // cancel by function that follows meets a queue from which it is already gone.
    TimerRecord r = AddTimer(5, &Shapes::step, 3, "x");
    CancelTimer(r);
    CancelTimer(&Shapes::step);
    AddTimer(1, RespawnUnits, "wave", Army);
    AddTimer(2, ShowDialogInPosition, "p", "TXT_A", "BOTTOM_LEFT");
    AddTimer(3, [this] { HideDialog(); });
    ShowDialog("p", "TXT_B", &Shapes::said);
    UnitList us = GetUnits("*", "*", 1);
    for (UnitHandle u : us) SetUnitStandGuard(u, true);
    FrameCamera(us.first());
    FrameCamera("camera");
    GiveUnitMoveOrder("Enemy", "charge");
    KillUnit(us.first(), true);
    StopVFX("fx");
    CastSpell("Fireball", 1, "strike1", 0.1);
    Value item = GetRandomisedRandomThing("List_Units");
    // A drawn item comes back as a Value, so its kind is tested before it is read as text.
    if (item.isText()) SpawnUnits(item.asText(), Army);
    int n = GetSizeOfRandomisedList("List_Units");
    print("size", n, item, us.first());
    double lvl = GetArmyBalanceNormal();
    SetArmyBalanceSystemLevel(lvl);
    if (startswith("campaign", "camp")) DisableNecromancer();
    ShowMessageBoxes("T1", "B1", "T2", "B2", &Shapes::said);
    OppositionSizeControl_SetUp(9, "g1", "g2");
    AddTimer(300, Lose);
    AddVisualTimer(10, Win);
    int x = random(1, 6);
    (void)x;
  }
  void step(int n, std::string s) { print(n, s); }
  void said() {}
  void trap_onTriggerEnter(UnitHandle u) {
    if (u.attacker()) DisableTrigger("trap");
  }
  void trap_onTriggerLeave(UnitHandle) {}
  Value Army;  // never set: reaches the wrappers as no value
};
}  // namespace

TEST(ApiShapes, LevelCallsCompileAndRun) {
  sim::Battle b([] { return std::make_unique<Shapes>(); });
  b.deploy();
  // Twenty seconds reach the timers at 1, 2 and 3 s and the visual timer at 10 s, but not Lose at
  // 300 s.
  b.advance(20);
  EXPECT_EQ(b.scriptErrors(), 0) << b.trace().text();
}

// A function written in place keeps its body (and what it captured) while any copy of it is left,
// through copies, moves, assignments and self-assignment, and lets it go with the last one.
TEST(ApiShapes, AFunctionWrittenInPlaceLivesAsLongAsItsLastCopy) {
  auto captured = std::make_shared<int>(7);
  // The weak pointer does not keep the number alive, and the shared one is moved into the lambda
  // below. From then on the function's body is the sole owner, so expired() tells whether that
  // body still exists.
  std::weak_ptr<int> watch = captured;
  int calls = 0;
  Function f([captured = std::move(captured), &calls] { calls += *captured; });
  {
    Function copy = f;
    Function moved = std::move(copy);
    Function assigned;
    assigned = moved;
    const Function& same = assigned;
    assigned = same;
    moved = Function();
    assigned.run(Args());
    EXPECT_TRUE(assigned == f);
    // f gives up its own hold and takes over the one in assigned, so after the block f is the last
    // holder.
    f = std::move(assigned);
  }
  EXPECT_FALSE(watch.expired());
  f.run(Args());
  // The body ran twice, once through assigned and once through f, and both copies add to the same
  // counter: 0 + 7 + 7 = 14.
  EXPECT_EQ(calls, 14);
  f = Function();
  EXPECT_TRUE(watch.expired());
}

namespace {
// Functions that throw nothing and lambdas that take the arguments as they come, at every place the
// library takes a function; AddTimer also takes print, the library's own.
class QuietAndRaw final : public Level {
 public:
  QuietAndRaw() {
    define(handler::onKeyDown, &QuietAndRaw::quiet);
    define(handler::onCameraAnimationFinish, [this](const Args& a) noexcept { show("camera", a); });
    define(handler::onDeployStart, &QuietAndRaw::onDeployStart);
  }
  void onDeployStart() {
    SetTriggerCallbacks("trap", &QuietAndRaw::entered, [this](Args a) { show("left", a); });
    AddTimer(1, &QuietAndRaw::ticked, 2, "x");
    AddTimer(
        1, [this](const Args& a) noexcept { show("timer", a); }, 3, true);
    AddTimer(1, print, "tick", 4);
    AddVisualTimer(
        2, [this](Args a) noexcept { show("visual", a); }, "v");
    AddTimer(5, &QuietAndRaw::late);
    // late is due at 5 s and is cancelled here by its function, so its line must be missing from
    // the expected log.
    CancelTimer(&QuietAndRaw::late);
    ShowMessageBox("T", "B", &QuietAndRaw::quiet, "box");
  }
  void quiet(std::string s) noexcept { print("quiet", s); }
  void entered(UnitHandle u) const noexcept { print("entered", u.spawnId()); }
  void ticked(int n, std::string s) noexcept {
    print("ticked", n, s);
    // These boxes open from inside a timer callback at 1 s; their function runs when the test
    // closes the box after advance(3), with 5 and "y" as its arguments.
    ShowMessageBoxes(
        "T1", "B1", [this](const Args& a) { show("boxes", a); }, 5, "y");
  }
  void late() noexcept { print("late"); }

 private:
  // Joins the label and each argument's text with spaces into one line, so 3 and true under
  // "timer" give "timer 3 true".
  void show(const char* at, Args a) {
    std::string line = at;
    for (const Value& v : a) line += " " + v.str();
    print(line);
  }
};
}  // namespace

TEST(ApiShapes, FunctionsThatThrowNothingAndLambdasTakingArgsAreCalledWithTheirArguments) {
  sim::Battle b([] { return std::make_unique<QuietAndRaw>(); },
                onMap({group({.name = "[START]enemy", .units = 1, .type = "Militia"})}));
  b.deploy();
  // Only lines logged after deployment are compared, starting with the key event.
  const std::size_t from = b.host().log().size();
  b.key("K");
  b.cameraFinished("CAM");
  b.enter("trap", b.defenders().front());
  b.leave("trap", b.defenders().front());
  b.boxClose();
  b.advance(3);
  b.boxClose();
  // The clock passes 5 s here, so a late that was still queued would add its line after "boxes 5
  // y".
  b.advance(10);
  EXPECT_EQ(b.scriptErrors(), 0) << b.trace().text();
  EXPECT_THAT(logSince(b, from),
              ::testing::ElementsAre("quiet K", "camera CAM", "trigger enter:trap by Militia side:1",
                                     "entered [START]enemy", "trigger leave:trap by Militia side:1",
                                     "left [Unit 'Militia' side:1 spawnId:'[START]enemy']", "quiet box",
                                     "ticked 2 x", "timer 3 true", "tick 4", "visual v", "boxes 5 y"));
}
