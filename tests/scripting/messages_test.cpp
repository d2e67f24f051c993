// Message boxes with their single pending callback, and chains of boxes, as the player closes them.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "scripting/script_state.hpp"
#include "sim/recording_host.hpp"
#include "tests/scripting/probe_level.hpp"

using namespace bs;
using namespace bs::testing;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {
// Returns the box-opening calls in trace order, starting at the mark. Searching backwards from
// position 0 makes rfind a plain prefix test.
std::vector<std::string> boxes(const ProbeBattle& t, std::size_t mark = 0) {
  std::vector<std::string> out;
  for (const std::string& c : t.battle.trace().calls(mark))
    if (c.rfind("ScriptShowMessageBox(", 0) == 0) out.push_back(c);
  return out;
}
}  // namespace

TEST(MessageBox, ClosingRunsTheCallbackWithItsArgumentsOnce) {
  ProbeBattle t;
  Probe& p = t.probe;
  p.on("onDeployStart", [&p] {
    // Opening the box does not block: the handler runs on and prints, while tick and its arguments
    // wait for the close.
    p.ShowMessageBox("TXT_TITLE", "TXT_BODY", &Probe::tick, "a", 2);
    p.print("returns at once");
  });
  t.battle.deploy();
  EXPECT_THAT(boxes(t), ElementsAre("ScriptShowMessageBox(\"TXT_TITLE\", \"TXT_BODY\")"));
  EXPECT_THAT(t.log(), ElementsAre("returns at once"));
  t.battle.boxClose();
  EXPECT_THAT(t.log(), ElementsAre("returns at once", "tick a 2"));
  // The callback was used up: a stray close runs nothing.
  t.battle.dispatch("Tul_MessageBoxFinished", {Value(99)});
  EXPECT_THAT(t.log(), ElementsAre("returns at once", "tick a 2"));
  EXPECT_THAT(t.errors(), IsEmpty());
}

TEST(MessageBox, WithoutACallbackClosingRunsNothing) {
  ProbeBattle t;
  Probe& p = t.probe;
  // With no function given, the close must pass quietly and not fail on an attempt to call
  // nothing.
  p.on("onDeployStart", [&p] { p.ShowMessageBox("T", "Literal text, not a key"); });
  t.battle.deploy();
  t.battle.boxClose();
  EXPECT_THAT(boxes(t), ElementsAre("ScriptShowMessageBox(\"T\", \"Literal text, not a key\")"));
  EXPECT_THAT(t.log(), IsEmpty());
  EXPECT_THAT(t.errors(), IsEmpty());
}

TEST(MessageBox, ASecondBoxReplacesThePendingCallback) {
  ProbeBattle t;
  Probe& p = t.probe;
  // There is one pending slot for all boxes, not one per box. The second call overwrites tick with
  // tock, so "first" is lost for good.
  p.on("onDeployStart", [&p] {
    p.ShowMessageBox("T1", "B1", &Probe::tick, "first");
    p.ShowMessageBox("T2", "B2", &Probe::tock, "second");
  });
  t.battle.deploy();
  t.battle.boxClose();  // the player closes the first box: the latest callback runs
  EXPECT_THAT(t.log(), ElementsAre("tock second"));
  // The second box closes with the slot already emptied by the first close, so tock does not run
  // again.
  t.battle.boxClose();
  EXPECT_THAT(t.log(), ElementsAre("tock second"));
}

TEST(MessageBox, ACallbackThatOpensABoxInstallsThatBoxsCallback) {
  ProbeBattle t;
  Probe& p = t.probe;
  // Opens a box while it runs as a callback itself. The slot must therefore be emptied before the
  // callback is called; clearing it afterwards would wipe out the tock installed here, and the
  // second close would print nothing.
  p.on("next", [&p] {
    p.print("next");
    p.ShowMessageBox("T2", "B2", &Probe::tock, "after second");
  });
  // Passes the function found under the name "next", so that handler has to be registered before
  // deploy runs this one.
  p.on("onDeployStart", [&p] { p.ShowMessageBox("T1", "B1", p.state().lookup("next")); });
  t.battle.deploy();
  t.battle.boxClose();
  t.battle.boxClose();
  EXPECT_THAT(t.log(), ElementsAre("next", "tock after second"));
  EXPECT_THAT(boxes(t),
              ElementsAre("ScriptShowMessageBox(\"T1\", \"B1\")", "ScriptShowMessageBox(\"T2\", \"B2\")"));
}

TEST(MessageBox, APendingCallbackThatIsNotCallableFailsAtTheCloseAndIsCleared) {
  ProbeBattle t;
  Probe& p = t.probe;
  // The value is not checked when the box opens, so deploying reports no error. The failure
  // appears at the close, under the name of the closing event.
  p.on("onDeployStart", [&p] { p.ShowMessageBox("T", "B", Value("not a function"), 1); });
  t.battle.deploy();
  EXPECT_THAT(t.errors(), IsEmpty());
  t.battle.boxClose();
  EXPECT_THAT(t.errors(), ElementsAre("! error in Tul_MessageBoxFinished: attempt to call a string value"));
  // A second closing event adds no error, which shows that the bad value left the slot even though
  // calling it failed.
  t.battle.dispatch("Tul_MessageBoxFinished", {Value(2)});
  EXPECT_EQ(t.errors().size(), 1u);
}

TEST(MessageBoxChain, OpensEachBoxWhenThePreviousClosesThenCallsTheFunction) {
  ProbeBattle t;
  Probe& p = t.probe;
  p.on("onDeployStart", [&p] {
    // Texts are taken in pairs of title and body until a function turns up; what follows the
    // function, here "x" and 7, becomes its arguments.
    p.ShowMessageBoxes("T1", "B1", "T2", "B2", "T3", "B3", &Probe::tick, "x", 7);
    p.print("returns at once");
  });
  t.battle.deploy();
  EXPECT_THAT(boxes(t), ElementsAre("ScriptShowMessageBox(\"T1\", \"B1\")"));
  t.battle.boxClose();
  EXPECT_THAT(boxes(t),
              ElementsAre("ScriptShowMessageBox(\"T1\", \"B1\")", "ScriptShowMessageBox(\"T2\", \"B2\")"));
  t.battle.boxClose();
  // The third box is open now, but tick must still wait until that one closes too.
  EXPECT_EQ(boxes(t).size(), 3u);
  EXPECT_THAT(t.log(), ElementsAre("returns at once"));
  t.battle.boxClose();
  EXPECT_THAT(boxes(t),
              ElementsAre("ScriptShowMessageBox(\"T1\", \"B1\")", "ScriptShowMessageBox(\"T2\", \"B2\")",
                          "ScriptShowMessageBox(\"T3\", \"B3\")"));
  EXPECT_THAT(t.log(), ElementsAre("returns at once", "tick x 7"));
  t.battle.boxClose();
  EXPECT_THAT(t.log(), ElementsAre("returns at once", "tick x 7"));
}

// One argument list for a chain and what it should lead to. Both logs are compared whole, so
// logAtEnd must repeat whatever logAtOnce already holds.
struct ChainShape {
  const char* what;
  std::vector<Value> args;  // "<tick>" stands for the Probe's `tick`
  std::vector<std::string> boxes;
  std::vector<std::string> logAtOnce;
  std::vector<std::string> logAtEnd;
};

class MessageBoxChains : public ::testing::TestWithParam<ChainShape> {};

TEST_P(MessageBoxChains, EndWhereTheArgumentsSay) {
  ProbeBattle t;
  Probe& p = t.probe;
  const ChainShape& row = GetParam();
  p.on("onDeployStart", [&p, &row] {
    // The row is const and was built before any Probe existed, so the placeholder is replaced in a
    // copy, once there is a Probe to turn its method into a value.
    std::vector<Value> args = row.args;
    for (Value& v : args)
      if (v == Value("<tick>")) v = p.toValue(&Probe::tick);
    // Goes through the library with a ready list, because the number of arguments differs from row
    // to row.
    p.library().ShowMessageBoxes(Args(args));
  });
  t.battle.deploy();
  EXPECT_THAT(t.log(), ElementsAreArray(row.logAtOnce));
  // No row opens more than two boxes, so the remaining closes check that a finished chain does
  // nothing further.
  for (int i = 0; i < 6; ++i) t.battle.boxClose();
  EXPECT_THAT(boxes(t), ElementsAreArray(row.boxes));
  EXPECT_THAT(t.log(), ElementsAreArray(row.logAtEnd));
  EXPECT_THAT(t.errors(), IsEmpty());
}

// A title without a body opens no box, so five texts give two boxes and T3 is dropped. A function
// in first place runs at once and takes T1 and B1 as its arguments. A number where a title or
// function is due ends the chain without an error, and the function behind it is not run.
INSTANTIATE_TEST_SUITE_P(MessageBoxChain, MessageBoxChains,
                         ::testing::Values(ChainShape{"FiveTextsMakeTwoBoxes",
                                                      {Value("T1"), Value("B1"), Value("T2"), Value("B2"),
                                                       Value("T3")},
                                                      {"ScriptShowMessageBox(\"T1\", \"B1\")",
                                                       "ScriptShowMessageBox(\"T2\", \"B2\")"},
                                                      {},
                                                      {}},
                                           ChainShape{"FunctionFirstRunsAtOnce",
                                                      {Value("<tick>"), Value("T1"), Value("B1")},
                                                      {},
                                                      {"tick T1 B1"},
                                                      {"tick T1 B1"}},
                                           ChainShape{"FunctionWithoutArguments",
                                                      {Value("T1"), Value("B1"), Value("<tick>")},
                                                      {"ScriptShowMessageBox(\"T1\", \"B1\")"},
                                                      {},
                                                      {"tick"}},
                                           ChainShape{"ANumberEndsTheChainSilently",
                                                      {Value("T1"), Value("B1"), Value(5), Value("<tick>")},
                                                      {"ScriptShowMessageBox(\"T1\", \"B1\")"},
                                                      {},
                                                      {}},
                                           ChainShape{"ATitleAloneOpensNothing", {Value("T1")}, {}, {}, {}},
                                           ChainShape{"NoArguments", {}, {}, {}, {}}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(MessageBoxChain, ALaterBoxTakesOverTheChainsPendingStep) {
  ProbeBattle t;
  Probe& p = t.probe;
  // The chain keeps its next step in the same slot as a single box's callback. The later box
  // replaces that step, so T2 is not opened and "chain end" is not printed; the first close runs
  // tock and the second finds nothing.
  p.on("onDeployStart", [&p] {
    p.ShowMessageBoxes("T1", "B1", "T2", "B2", &Probe::tick, "chain end");
    p.ShowMessageBox("Other", "Box", &Probe::tock, "latest");
  });
  t.battle.deploy();
  t.battle.boxClose();
  t.battle.boxClose();
  EXPECT_THAT(t.log(), ElementsAre("tock latest"));
  EXPECT_THAT(boxes(t), ElementsAre("ScriptShowMessageBox(\"T1\", \"B1\")",
                                    "ScriptShowMessageBox(\"Other\", \"Box\")"));
}

TEST(MessageBoxChain, BoxesDoNotPauseTimers) {
  ProbeBattle t;
  Probe& p = t.probe;
  p.on("onDeployStart", [&p] {
    p.ShowMessageBoxes("T1", "B1", &Probe::tick, "closed");
    p.AddTimer(2, &Probe::tock, "timer");
  });
  t.battle.deploy();
  // The timer is due after 2 seconds and the box is still open at 3, so tock has to come before
  // tick.
  t.battle.advance(3);
  t.battle.boxClose();
  EXPECT_THAT(t.log(), ElementsAre("tock timer", "tick closed"));
}

namespace {
// An engine that refuses to open a box titled "REFUSED", by throwing as the contract allows.
class RefusingHost final : public sim::RecordingHost {
 public:
  // Stores the handler and the message and drops the middle argument, which gives the "single:
  // ..." form compared at the end.
  void ReportScriptError(std::string_view handler, std::string_view, std::string_view message) override {
    errors.push_back(std::string(handler) + ": " + std::string(message));
  }
  std::vector<std::string> log;
  std::vector<std::string> errors;

 protected:
  void act_ScriptShowMessageBox(Text title, Text) override {
    if (title == "REFUSED") throw std::runtime_error("no room for another box");
  }
  void act_ScriptPrint(Text line) override { log.emplace_back(line); }
};
}  // namespace

// A box's callback becomes pending only once the box has opened: a refused box, alone or in a chain,
// leaves the pending callback as it was, and its own never runs at the close of another box.
TEST(MessageBox, ABoxTheHostRefusesNeverMakesItsCallbackPending) {
  // Declared before the state that is built on it, so it is destroyed after it.
  RefusingHost host;
  ScriptState state(host, [] { return std::make_unique<Probe>(); });
  // The cast holds because the factory above creates a Probe.
  Probe& p = static_cast<Probe&>(state.level());
  p.on("single", [&p] {
    p.ShowMessageBox("T1", "B1", &Probe::tick, "first box");
    // The throw ends the handler and the call returns Failed, but tick from the first box must
    // still be pending, with tock not put in its place.
    p.ShowMessageBox("REFUSED", "B2", &Probe::tock, "refused box");
  });
  p.on("chain", [&p] { p.ShowMessageBoxes("T3", "B3", "REFUSED", "B4", &Probe::tack, "chain end"); });
  EXPECT_EQ(state.call("single"), ScriptState::CallResult::Failed);
  state.callWith("Tul_MessageBoxFinished", 1);  // the first box closes
  EXPECT_THAT(host.log, ElementsAre("tick first box"));
  // Succeeds because T3 opens normally; the refusal waits in the chain's second step.
  EXPECT_EQ(state.call("chain"), ScriptState::CallResult::Called);
  // Closing T3 runs the step that tries to open the refused box. The exception therefore surfaces
  // in the closing event, and the error is reported under that name and not under "chain".
  EXPECT_EQ(state.callWith("Tul_MessageBoxFinished", 2), ScriptState::CallResult::Failed);
  // Neither tack nor a repeat of the failed step may be pending now, so the log stays as it was.
  state.callWith("Tul_MessageBoxFinished", 3);  // a box of the host's own closes
  EXPECT_THAT(host.log, ElementsAre("tick first box"));
  EXPECT_THAT(host.errors, ElementsAre("single: no room for another box",
                                       "Tul_MessageBoxFinished: no room for another box"));
}
