// The timer queue as the host drives it: AddTimer requests, Tul_Timer calls at the requested times,
// and the level's callbacks in queue order.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/scripting/probe_level.hpp"

using namespace bs;
using namespace bs::testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(TimerQueue, EqualDueTimesRunInInsertionOrderAndTheFrontIsAlwaysRequested) {
  ProbeBattle t;
  Probe& p = t.probe;
  p.on("onDeployStart", [&p] {
    p.AddTimer(5, &Probe::tick, "five");
    p.AddTimer(3, &Probe::tick, "a");
    p.AddTimer(3, &Probe::tock, "b");
    p.AddTimer(3, &Probe::tick, "c");
    p.AddTimer(4.5, &Probe::tick, "later");
    p.AddTimer(0.1, &Probe::tack, "first");
  });
  t.battle.deploy();
  // Every addition asks for the front record: the 3 s record once it is queued before the 5 s one.
  EXPECT_THAT(t.calls(), ContainsInOrder(std::vector<std::string>{
                             "ScriptSetNextTimer(5)", "ScriptSetNextTimer(3)", "ScriptSetNextTimer(3)",
                             "ScriptSetNextTimer(3)", "ScriptSetNextTimer(3)", "ScriptSetNextTimer(0.1)"}));
  t.battle.advance(10);
  EXPECT_THAT(t.log(), ElementsAre("tack first", "tick a", "tock b", "tick c", "tick later", "tick five"));
  // One call of Tul_Timer per due moment; the three equal records run in one call.
  std::vector<std::string> timerEvents;
  for (const std::string& l : t.battle.trace().lines())
    if (l.rfind("> Tul_Timer", 0) == 0) timerEvents.push_back(l);
  EXPECT_THAT(timerEvents,
              ElementsAre("> Tul_Timer(0.1)", "> Tul_Timer(3)", "> Tul_Timer(4.5)", "> Tul_Timer(5)"));
  EXPECT_EQ(t.battle.state().library().pendingTimers(), 0u);
}

TEST(TimerQueue, ZeroAndNegativeDelaysRunAtTheNextTulTimerNeverInsideAddTimer) {
  ProbeBattle t;
  Probe& p = t.probe;
  t.battle.advance(7);
  p.on("onUnitSelected", [&p] {
    p.AddTimer(0, &Probe::tick, "zero");
    p.AddTimer(-2, &Probe::tock, "negative");
    p.print("handler done");
  });
  t.battle.deploy();
  const std::size_t mark = t.battle.mark();
  t.battle.select(UnitHandle());
  EXPECT_THAT(t.log(), ElementsAre("handler done"));
  // Due at 7 and at 5: the negative one is the front record and runs first.
  EXPECT_THAT(t.calls(mark),
              ElementsAre("ScriptSetNextTimer(7)", "ScriptSetNextTimer(5)", "ScriptPrint(\"handler done\")"));
  t.battle.advance(0);
  EXPECT_THAT(t.log(), ElementsAre("handler done", "tock negative", "tick zero"));
}

TEST(TimerQueue, TimersAddedByACallbackRunInTheSameCallWhenDueAndWaitOtherwise) {
  ProbeBattle t;
  Probe& p = t.probe;
  p.on("step", [&p] {
    p.print("step");
    p.AddTimer(0, &Probe::tick, "same call");
    p.AddTimer(0.5, &Probe::tick, "next request");
  });
  p.on("onDeployStart", [&p] {
    p.AddTimer(1, p.state().lookup("step"));
    p.AddTimer(1, &Probe::tock, "already due");
    p.AddTimer(2, &Probe::tack, "two");
  });
  t.battle.deploy();
  const std::size_t mark = t.battle.mark();
  t.battle.advance(1);
  // The new zero-delay record goes behind the record already due at 1 s.
  EXPECT_THAT(t.log(), ElementsAre("step", "tock already due", "tick same call"));
  EXPECT_THAT(t.battle.trace().lines(mark),
              ContainsInOrder(std::vector<std::string>{"> Tul_Timer(1)", "ScriptPrint(\"tick same call\")",
                                                       "ScriptSetNextTimer(1.5)"}));
  t.battle.advance(1);
  EXPECT_THAT(t.log(),
              ElementsAre("step", "tock already due", "tick same call", "tick next request", "tack two"));
}

TEST(TimerQueue, HostOperationsRunWithExactlyTheStoredArguments) {
  ProbeBattle t(onMap({group({.name = "g", .units = 1, .type = "Militia"})}));
  Probe& p = t.probe;
  p.on("onDeployStart", [&p] {
    p.SetFightButtonEnabled(false);
    p.AddTimer(1, p.SetFightButtonEnabled, true);
    p.SpawnUnits("g");
    UnitHandle u = p.GetUnits("g").first();
    p.AddTimer(2, &Probe::tick, u, "text", 2.5, false, Value());
    p.AddTimer(3, p.ShowDialogInPosition, "portrait", "TXT_LINE", "BOTTOM_LEFT");
    p.AddTimer(4, p.RespawnUnits, "g", 7);
  });
  t.battle.deploy();
  const std::size_t mark = t.battle.mark();
  t.battle.advance(5);
  EXPECT_THAT(t.calls(mark),
              ContainsInOrder(std::vector<std::string>{
                  "SetFightButtonEnabled(true)",
                  "ScriptPrint(\"tick [Unit 'Militia' side:1 spawnId:'g'] text 2.5 false nil\")",
                  "ShowDialogInPosition(\"portrait\", \"TXT_LINE\", \"BOTTOM_LEFT\")",
                  "SpawnUnitsInternal(\"g\", true, 7, -1, true) -> 1"}));
  EXPECT_TRUE(t.battle.host().fightEnabled());
}

TEST(TimerQueue, CancelByFunctionRemovesEveryTimerOfItCancelByRecordOnlyThatRecord) {
  ProbeBattle t;
  Probe& p = t.probe;
  p.on("onDeployStart", [&p] {
    p.AddTimer(1, &Probe::tick, 1);
    TimerRecord second = p.AddTimer(2, &Probe::tock, 2);
    p.AddTimer(3, &Probe::tick, 3, "more");
    p.AddTimer(4, &Probe::tock, 4);
    p.AddTimer(5, &Probe::tick, 5);
    p.AddTimer(6, p.Lose);
    p.CancelTimer(&Probe::tick);
    p.CancelTimer(second);
    p.CancelTimer(p.Lose);
    // Nothing to cancel: changes nothing.
    p.CancelTimer(second);
    p.CancelTimer(nullptr);
    p.CancelTimer(&Probe::tack);
  });
  t.battle.deploy();
  EXPECT_EQ(t.battle.state().library().pendingTimers(), 1u);
  t.battle.advance(10);
  EXPECT_THAT(t.log(), ElementsAre("tock 4"));
  EXPECT_FALSE(t.battle.outcome().has_value());
}

TEST(TimerQueue, CancellingALongWaitAndReAddingWithZeroDelayRunsOnce) {
  ProbeBattle t;
  Probe& p = t.probe;
  p.on("onDeployStart", [&p] { p.AddTimer(40, &Probe::tick, "wave"); });
  p.on("onUnitSelected", [&p] {
    p.CancelTimer(&Probe::tick);
    p.AddTimer(0, &Probe::tick, "wave");
  });
  t.battle.deploy();
  t.battle.advance(5);
  t.battle.select(UnitHandle());
  t.battle.advance(60);
  EXPECT_THAT(t.log(), ElementsAre("tick wave"));
}

TEST(TimerQueue, CallbacksCancelLaterRecordsButNotThemselvesAndMayReArm) {
  ProbeBattle t;
  Probe& p = t.probe;
  int loops = 0;
  p.on("loop", [&p, &loops] {
    p.print("loop", ++loops);
    // Already out of the queue: cancelling its own function does not stop this run, and re-adding
    // queues it afresh.
    p.CancelTimer(p.state().lookup("loop"));
    if (loops < 3) p.AddTimer(1, p.state().lookup("loop"));
  });
  p.on("canceller", [&p] {
    p.print("canceller");
    p.CancelTimer(&Probe::tock);
  });
  p.on("onDeployStart", [&p] {
    p.AddTimer(1, p.state().lookup("loop"));
    p.AddTimer(1, p.state().lookup("canceller"));
    p.AddTimer(1, &Probe::tock, "due in the same call");
    p.AddTimer(2, &Probe::tock, "due later");
    p.AddTimer(2, &Probe::tick, "kept");
  });
  t.battle.deploy();
  t.battle.advance(10);
  EXPECT_THAT(t.log(), ElementsAre("loop 1", "canceller", "tick kept", "loop 2", "loop 3"));
}

TEST(TimerQueue, CancelAllTimersFromACallbackStopsEveryLaterRecordAndMakesNoRequest) {
  ProbeBattle t;
  Probe& p = t.probe;
  p.on("skipIntro", [&p] {
    p.print("skip");
    p.CancelAllTimers();
  });
  p.on("onDeployStart", [&p] {
    p.AddTimer(1, &Probe::tick, "before");
    p.AddTimer(2, p.state().lookup("skipIntro"));
    p.AddTimer(2, &Probe::tick, "same call");
    p.AddTimer(8, &Probe::tick, "later");
  });
  t.battle.deploy();
  t.battle.advance(1.5);
  const std::size_t mark = t.battle.mark();
  t.battle.advance(20);
  EXPECT_THAT(t.log(), ElementsAre("tick before", "skip"));
  EXPECT_THAT(t.calls(mark), ElementsAre("ScriptPrint(\"skip\")"));
  EXPECT_EQ(t.battle.state().library().pendingTimers(), 0u);
}

TEST(TimerQueue, TulTimerWithNothingDueOnlyRepeatsTheRequestAndWithAnEmptyQueueDoesNothing) {
  ProbeBattle t;
  Probe& p = t.probe;
  t.battle.deploy();
  std::size_t mark = t.battle.mark();
  t.battle.dispatch("Tul_Timer", {Value(3)});
  EXPECT_THAT(t.battle.trace().calls(mark), IsEmpty());

  p.on("onUnitSelected", [&p] { p.AddTimer(10, &Probe::tick, "x"); });
  t.battle.select(UnitHandle());
  mark = t.battle.mark();
  t.battle.dispatch("Tul_Timer", {Value(4)});  // a stale or early call
  EXPECT_THAT(t.battle.trace().calls(mark), ElementsAre("ScriptSetNextTimer(10)"));
  EXPECT_THAT(t.log(), IsEmpty());
}

TEST(TimerQueue, AnErrorInACallbackEndsTheCallLeavingLaterRecordsQueuedWithoutANewRequest) {
  ProbeBattle t;
  Probe& p = t.probe;
  p.on("broken", [&p] {
    p.print("broken runs");
    p.AddTimer(50, &Probe::tack, "added before the error");
    p.GetUnits("*").first().get("bogus");
    p.print("never");
  });
  p.on("onDeployStart", [&p] {
    p.AddTimer(1, &Probe::tick, "first");
    p.AddTimer(2, p.state().lookup("broken"));
    p.AddTimer(2, &Probe::tick, "same moment");
    p.AddTimer(3, &Probe::tick, "later");
  });
  t.battle.deploy();
  t.battle.advance(1);
  // The host's call for the 2 s request, made by hand so that nothing else runs before the checks.
  t.battle.host().takeTimerRequest();
  t.battle.host().setNow(2);
  const std::size_t mark = t.battle.mark();
  t.battle.dispatch("Tul_Timer", {Value(2)});
  EXPECT_THAT(t.errors(mark),
              ElementsAre("! error in Tul_Timer (fn:broken): Key bogus not defined for Units"));
  // The AddTimer inside the callback announced the front record (the other 2 s record) before the error;
  // no request follows the error.
  EXPECT_THAT(t.calls(mark),
              ElementsAre("ScriptPrint(\"broken runs\")", "ScriptSetNextTimer(2)", "GetUnits(\"*\") -> []"));
  EXPECT_EQ(t.battle.state().library().pendingTimers(), 3u);
  // That standing request lets the records left behind run.
  t.battle.advance(100);
  EXPECT_THAT(t.log(), ElementsAre("tick first", "broken runs", "tick same moment", "tick later",
                                   "tack added before the error"));
}

// The failed call asks for nothing after its error; the simulated host calls again at the same time,
// so the timer due with the failed one and the battle's later ones (the level's own Lose) still run.
TEST(TimerQueue, AfterAFailedCallTheSimulatedHostCallsAgainAndTheLaterTimersRun) {
  ProbeBattle t;
  Probe& p = t.probe;
  p.on("broken", [&p] { p.AddTimer("soon", &Probe::tack); });
  p.on("onDeployStart", [&p] {
    p.AddTimer(1, p.state().lookup("broken"));
    p.AddTimer(1, &Probe::tick, "due with it");
    p.AddTimer(2, &Probe::tick, "the next wave");
    p.AddTimer(30, p.Lose);
  });
  t.battle.deploy();
  const std::size_t mark = t.battle.mark();
  t.battle.advance(60);
  const std::string error =
      "! error in Tul_Timer (fn:broken): AddTimer requires a number as the first parameter";
  EXPECT_THAT(t.errors(mark), ElementsAre(error));
  EXPECT_THAT(t.battle.trace().lines(mark),
              ContainsInOrder(std::vector<std::string>{
                  "> Tul_Timer(1)", error, "> Tul_Timer(1)", "ScriptPrint(\"tick due with it\")",
                  "ScriptSetNextTimer(2)", "> Tul_Timer(2)", "ScriptPrint(\"tick the next wave\")",
                  "> Tul_Timer(30)", "Lose()", "= defeat (Lose)"}));
  EXPECT_EQ(t.battle.state().library().pendingTimers(), 0u);
}

struct BadAddTimer {
  const char* what;
  std::vector<Value> args;  // the Probe's `tick` stands where the row holds the text "<tick>"
  const char* message;
};

class AddTimerErrors : public ::testing::TestWithParam<BadAddTimer> {};

TEST_P(AddTimerErrors, RaiseTheFixedMessageBeforeAnythingChanges) {
  ProbeBattle t;
  Probe& p = t.probe;
  const BadAddTimer& row = GetParam();
  p.on("onDeployStart", [&p, &row] {
    p.AddTimer(30, &Probe::tock, "earlier");
    std::vector<Value> args = row.args;
    for (Value& v : args)
      if (v == Value("<tick>")) v = p.toValue(&Probe::tick);
    p.library().AddTimer(Args(args));
    p.print("after");
  });
  t.battle.deploy();
  EXPECT_THAT(t.errors(), ElementsAre(std::string("! error in onDeployStart: ") + row.message));
  EXPECT_THAT(t.log(), IsEmpty());
  EXPECT_EQ(t.battle.state().library().pendingTimers(), 1u);
  // Only the first, good AddTimer read the clock and made a request.
  EXPECT_THAT(t.battle.trace().calls(),
              ElementsAre("GetPlayerCastleLevel() -> 10", "ScriptGetTime() -> 0", "ScriptSetNextTimer(30)"));
}

const char* const kNumber = "AddTimer requires a number as the first parameter";
const char* const kFunction = "AddTimer requires a function to be passed";

INSTANTIATE_TEST_SUITE_P(TimerQueue, AddTimerErrors,
                         ::testing::Values(BadAddTimer{"NoArguments", {}, kNumber},
                                           BadAddTimer{"NoDelay", {Value(), Value("<tick>")}, kNumber},
                                           BadAddTimer{"TextDelay", {Value("5"), Value("<tick>")}, kNumber},
                                           BadAddTimer{"TruthDelay", {Value(true), Value("<tick>")}, kNumber},
                                           BadAddTimer{"DelayOnly", {Value(1)}, kFunction},
                                           BadAddTimer{
                                               "UndefinedFunction", {Value(1), Value(Function())}, kFunction},
                                           BadAddTimer{"TextCallback", {Value(1), Value("tick")}, kFunction},
                                           BadAddTimer{"NumberCallback", {Value(1), Value(5)}, kFunction}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(TimerQueue, AnUndefinedNameAsCallbackEndsTheHandler) {
  ProbeBattle t;
  Probe& p = t.probe;
  p.on("onDeployStart", [&p] {
    p.SetWinnable(false);
    p.AddTimer(2, p.state().lookup("spawnwave_misspelt"));
    p.SetWinnable(true);
  });
  t.battle.deploy();
  EXPECT_THAT(t.errors(), ElementsAre("! error in onDeployStart: AddTimer requires a function to be passed"));
  EXPECT_THAT(t.calls(), ElementsAre("GetPlayerCastleLevel() -> 10", "SetWinnable(false)"));
}

TEST(TimerQueue, AddVisualTimerShowsTheCountDownThenQueuesEvenWhenAddTimerFails) {
  ProbeBattle t;
  Probe& p = t.probe;
  p.on("onDeployStart", [&p] {
    p.AddVisualTimer(10, p.Win);
    p.AddVisualTimer("ten", p.Win);
  });
  t.battle.deploy();
  EXPECT_THAT(t.calls(), ElementsAre("GetPlayerCastleLevel() -> 10", "SetDisplayTimer(10, 0)",
                                     "ScriptSetNextTimer(10)", "SetDisplayTimer(\"ten\", 0)"));
  EXPECT_THAT(t.errors(),
              ElementsAre("! error in onDeployStart: AddTimer requires a number as the first parameter"));
  // Cancelled only through its callback.
  p.on("onUnitSelected", [&p] { p.CancelTimer(p.Win); });
  t.battle.select(UnitHandle());
  t.battle.advance(20);
  EXPECT_FALSE(t.battle.outcome().has_value());
}

TEST(TimerQueue, TimersAddedDuringDeployRunInTheBattle) {
  ProbeBattle t;
  Probe& p = t.probe;
  p.on("onDeployStart", [&p] {
    p.SetWinnable(false);
    p.AddTimer(10, &Probe::tick, "in battle");
  });
  p.on("onLevelStart", [&p] { p.print("level start"); });
  t.battle.deploy();
  t.battle.advance(2);
  ASSERT_TRUE(t.battle.fight());
  t.battle.advance(10);
  EXPECT_THAT(t.log(), ElementsAre("level start", "tick in battle"));
}

// A battle's worth of records with many equal due times, thinned by cancellation by record and by
// function: what is left runs in due-time order and, among equal times, in order of insertion.
TEST(TimerQueue, ManyRecordsThinnedByCancellationRunInDueTimeThenInsertionOrder) {
  ProbeBattle t;
  Probe& p = t.probe;
  struct Expected {
    double due;
    int order;
    std::string line;
  };
  std::vector<Expected> expected;
  p.on("onDeployStart", [&] {
    std::vector<TimerRecord> records;
    for (int i = 0; i < 600; ++i) {
      const double due = 1 + (i * 37 % 50) * 0.5;  // 50 distinct times, twelve records each
      const std::string n = std::to_string(i);
      if (i % 5 == 4) {
        p.AddTimer(due, &Probe::tock, n);  // all of these go by function below
        continue;
      }
      records.push_back(p.AddTimer(due, &Probe::tick, n));
      if (i % 3 != 0) expected.push_back({due, i, "tick " + n});
    }
    // Records of i % 3 == 0 (among the ticks) are cancelled by their handles, in a scattered order.
    std::vector<TimerRecord> doomed;
    int tickIndex = 0;
    for (int i = 0; i < 600; ++i) {
      if (i % 5 == 4) continue;
      if (i % 3 == 0) doomed.push_back(records[static_cast<std::size_t>(tickIndex)]);
      ++tickIndex;
    }
    for (std::size_t k = 0; k < doomed.size(); k += 2) p.CancelTimer(doomed[k]);
    for (std::size_t k = 1; k < doomed.size(); k += 2) p.CancelTimer(doomed[k]);
    p.CancelTimer(&Probe::tock);
    // Cancelling a record twice, or one already gone, changes nothing.
    p.CancelTimer(doomed.front());
  });
  t.battle.deploy();
  EXPECT_EQ(t.battle.state().library().pendingTimers(), expected.size());
  t.battle.advance(30);
  std::stable_sort(expected.begin(), expected.end(),
                   [](const Expected& a, const Expected& b) { return a.due < b.due; });
  std::vector<std::string> want;
  for (const Expected& e : expected) want.push_back(e.line);
  EXPECT_EQ(t.log(), want);
  EXPECT_EQ(t.battle.state().library().pendingTimers(), 0u);
}

// A due time no clock reaches (NaN, +inf, or a sum past the largest number) is never due: it is never
// asked for, not even while it is the only record, no call runs it, Tul_Timer(inf) included, and the
// records behind it still run. It stays queued until it is cancelled.
TEST(TimerQueue, ADueTimeThatIsNeverDueIsNeverAnnouncedNorRun) {
  const std::pair<const char*, double> delays[] = {
      {"NaN", std::nan("")}, {"+inf", HUGE_VAL}, {"past the largest number", 1.7e308}};
  for (const auto& [what, delay] : delays) {
    SCOPED_TRACE(what);
    ProbeBattle t;
    Probe& p = t.probe;
    p.on("onDeployStart", [&p, delay = delay] { p.AddTimer(delay, &Probe::tack, "never"); });
    p.on("onUnitSelected", [&p] {
      p.AddTimer(2, &Probe::tick, "two");
      p.AddTimer(1, &Probe::tock, "one");
    });
    t.battle.host().setNow(1e308);
    t.battle.deploy();
    EXPECT_THAT(t.calls(), ElementsAre("GetPlayerCastleLevel() -> 10"));
    t.battle.host().setNow(0);
    t.battle.select(UnitHandle());
    t.battle.advance(10);
    t.battle.dispatch("Tul_Timer", {Value(HUGE_VAL)});
    EXPECT_THAT(t.log(), ElementsAre("tock one", "tick two"));
    std::vector<std::string> requests;
    for (const std::string& c : t.calls())
      if (c.rfind("ScriptSetNextTimer(", 0) == 0) requests.push_back(c);
    EXPECT_THAT(requests,
                ElementsAre("ScriptSetNextTimer(2)", "ScriptSetNextTimer(1)", "ScriptSetNextTimer(2)"));
    EXPECT_EQ(t.battle.state().library().pendingTimers(), 1u);
    p.CancelTimer(&Probe::tack);
    EXPECT_EQ(t.battle.state().library().pendingTimers(), 0u);
  }
}

// Due times of either sign, tiny and huge ones, -inf and both zeros run in numeric order; -0 and 0 are
// one due time, so those records keep their order of insertion.
TEST(TimerQueue, DueTimesRunInNumericOrderWhateverTheirSignAndBothZerosAreOneTime) {
  ProbeBattle t;
  Probe& p = t.probe;
  p.on("onUnitSelected", [&p] {
    const std::pair<double, const char*> rows[] = {
        {2.5, "2.5"},        {-0.0, "-0 first"}, {-1e300, "-1e300"}, {0.0, "0"},
        {-HUGE_VAL, "-inf"}, {-0.5, "-0.5"},     {1e-300, "1e-300"}, {-1e-300, "-1e-300"},
        {-0.0, "-0 last"},   {1e300, "1e300"},   {-2.5, "-2.5"}};
    for (const auto& [delay, label] : rows) p.AddTimer(delay, &Probe::tick, label);
  });
  t.battle.deploy();
  // A clock at -0 keeps a -0 delay's due time at -0, beside the 0 of a 0 delay.
  t.battle.host().setNow(-0.0);
  t.battle.select(UnitHandle());
  t.battle.dispatch("Tul_Timer", {Value(HUGE_VAL)});
  EXPECT_THAT(t.log(), ElementsAre("tick -inf", "tick -1e300", "tick -2.5", "tick -0.5", "tick -1e-300",
                                   "tick -0 first", "tick 0", "tick -0 last", "tick 1e-300", "tick 2.5",
                                   "tick 1e300"));
}

// Whatever way a record leaves the queue, its slot lets go of what the record held: a function
// written in place (with what it captured) and the arguments.
TEST(TimerQueue, ARecordThatLeavesTheQueueHoldsNothingAlive) {
  struct Way {
    const char* what;
    void (*leave)(ProbeBattle& t, TimerRecord record);
  };
  const Way ways[] = {
      {"ran", [](ProbeBattle& t, TimerRecord) { t.battle.advance(2); }},
      {"cancelled by record", [](ProbeBattle& t, TimerRecord r) { t.probe.CancelTimer(r); }},
      {"cancelled with all", [](ProbeBattle& t, TimerRecord) { t.probe.CancelAllTimers(); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.what);
    ProbeBattle t;
    Probe& p = t.probe;
    auto captured = std::make_shared<int>(1);
    auto argument = std::make_shared<int>(2);
    TimerRecord record;
    p.on("onDeployStart", [&] {
      Function inPlace([keep = captured] { (void)keep; });
      record = p.AddTimer(1, inPlace, Function([keep = argument](Value) { (void)keep; }));
    });
    t.battle.deploy();
    ASSERT_EQ(captured.use_count(), 2);
    ASSERT_EQ(argument.use_count(), 2);
    way.leave(t, record);
    EXPECT_EQ(t.battle.state().library().pendingTimers(), 0u);
    EXPECT_EQ(captured.use_count(), 1);
    EXPECT_EQ(argument.use_count(), 1);
  }
}

// A record's arguments are built before its callback is checked: when the check fails, none of them
// stays behind for the next record.
TEST(TimerQueue, AnAddTimerThatFailsLeavesNoArgumentsToTheNextRecord) {
  ProbeBattle t;
  Probe& p = t.probe;
  p.on("onDeployStart", [&p] { p.AddTimer(1, p.state().lookup("undefined"), "stale", 1); });
  p.on("onUnitSelected", [&p] { p.AddTimer(1, &Probe::tick, "fresh"); });
  t.battle.deploy();
  t.battle.select(UnitHandle());
  t.battle.advance(2);
  EXPECT_THAT(t.errors(), ElementsAre("! error in onDeployStart: AddTimer requires a function to be passed"));
  EXPECT_THAT(t.log(), ElementsAre("tick fresh"));
}
