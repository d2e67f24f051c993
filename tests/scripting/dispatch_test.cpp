// The script state as the host uses it: building it (library, then level, with no host call but the
// castle level), looking handlers up by name at every event, and script errors ending one call only.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/scripting/probe_level.hpp"
#include "tests/support/trace_select.hpp"

using namespace bs;
using namespace bs::testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {
// Defines nothing at all, so whatever still happens in its battle comes from the library or the
// host.
class NoHandlers final : public Level {};

// A level whose load does what loads may do: assign globals (from the army balance among others),
// build a randomised list and seed the random source from the wall clock.
class Loading final : public Level {
 public:
  Loading() {
    // Seeding comes before the first draw, which makes firstDraw depend on the clock alone.
    randomseed(wallclock());
    firstDraw = random(1, 1000000);
    CreateRandomisedListOfThings("List_Waves", "w1", "w2", "w3");
    define("QueueAssets", &Loading::QueueAssets);
    define("onDeployStart", &Loading::onDeployStart);
  }
  void QueueAssets() { QueueVFX("PA_SpawnReinforcement"); }
  void onDeployStart() { SpawnUnits("start", Army); }

  // Kept so that a test can compare the draws of two battles.
  std::int64_t firstDraw;
  // This initialiser runs before the constructor's body, so the library must know the castle level
  // by the time the level is built. Castle level 7 gives 6 here.
  double Army = GetArmyBalanceNormal();
};

// Counts deaths; the restart reads its top-level default again.
class Counter final : public Level {
 public:
  Counter() {
    define("onDeployStart", [this] { print("restarted", HasBattleBeenRestarted(), "destroyed", destroyed); });
    define("onUnitDestroyed", [this](UnitHandle) { ++destroyed; });
  }
  int destroyed = 0;
};
}  // namespace

// Events are raised both before and after Fight, including a box closing and a timer firing when
// neither is pending. None of them may count as an error: an event without a handler is noted in
// the trace as "(no handler)" and the battle goes on.
TEST(Dispatch, ALevelWithoutHandlersLoadsAndEveryEventFindsNothing) {
  sim::BattleOptions o = onMap({group({.name = "[START]enemy", .units = 2, .type = "Militia"})});
  sim::Battle b([] { return std::make_unique<NoHandlers>(); }, o);
  b.deploy();
  b.cameraFinished("CAMERA_INTRO*");
  b.select(b.defenders().front());
  b.boxClose();
  // These two names belong to the library, so they do find a function, which must cope with an id
  // it holds nothing for.
  b.dispatch("Tul_MessageBoxFinished", {Value(1)});
  b.dispatch("Tul_Timer", {Value(0)});
  ASSERT_TRUE(b.fight());
  b.cameraFinished("BATTLE_START");
  b.enter("trap", b.defenders().front());
  b.kill(b.defenders().front());
  EXPECT_EQ(b.scriptErrors(), 0) << b.trace().text();
  // A direct call tells a missing handler apart from one that ran or failed.
  EXPECT_EQ(b.state().call("onLevelStart"), ScriptState::CallResult::Missing);
  EXPECT_EQ(b.state().call("onunitdestroyed"), ScriptState::CallResult::Missing);  // letter case counts
  // Only the library's own callbacks and its default death handler had anything to do.
  EXPECT_THAT(b.host().log(), ElementsAre("trigger enter:trap by Militia side:1",
                                          "Unit Destroyed:  [Unit 'Militia' side:1 spawnId:'[START]enemy']"));
  EXPECT_THAT(b.trace().lines(), ContainsInOrder(std::vector<std::string>{"> QueueAssets() (no handler)",
                                                                          "> onDeployStart() (no handler)",
                                                                          "> onLevelStart() (no handler)"}));
}

// Making a randomised list, seeding and drawing stay inside the script state, so the trace of a
// freshly built battle holds the castle level and nothing more. The host calls of QueueAssets and
// onDeployStart appear once the battle is deployed, in that order.
TEST(Dispatch, LoadingReadsOnlyTheCastleLevelAndTheLevelSeesItAlready) {
  sim::BattleOptions o = onMap({}, 7);
  sim::Battle b([] { return std::make_unique<Loading>(); }, o);
  // Built: the library's one host call, nothing of the level's load.
  EXPECT_THAT(b.trace().lines(), ElementsAre("GetPlayerCastleLevel() -> 7"));
  // The cast holds because this battle's factory makes a Loading; the tests below that reach into
  // their level rely on the same.
  auto& level = static_cast<Loading&>(b.state().level());
  EXPECT_EQ(level.Army, 6);
  // The list was made during the load, and it is still held by the library with its three entries.
  EXPECT_EQ(b.state().library().GetSizeOfRandomisedList(std::vector<Value>{Value("List_Waves")}), 3);
  b.deploy();
  EXPECT_THAT(b.trace().lines(), ElementsAre("GetPlayerCastleLevel() -> 7", "> QueueAssets()",
                                             "QueueVFX(\"PA_SpawnReinforcement\")", "> onDeployStart()",
                                             "SpawnUnitsInternal(\"start\", false, 6, 0, true) -> 3"));
  // The level seeded the state's one random source from the wall clock: the same clock, the same draws.
  sim::Battle again([] { return std::make_unique<Loading>(); }, o);
  // A second battle with the same options reads the same simulated clock, so seed and first draw
  // repeat.
  EXPECT_EQ(static_cast<Loading&>(again.state().level()).firstDraw, level.firstDraw);
}

// The first enemy dies before Fight and meets the library's default handler. Fight then runs
// onLevelStart, which defines the level's own, and the second death goes there. A handler looked
// up once at load would log the default line twice.
TEST(Dispatch, HandlersAreLookedUpAtEveryEventSoALateDefinitionTakesEffect) {
  ProbeBattle t(onMap({group({.name = "[START]enemy", .units = 3, .type = "Militia"})}));
  Probe& p = t.probe;
  p.on("onLevelStart",
       [&p] { p.on("onUnitDestroyed", [&p](UnitHandle u) { p.print("level handler", u.spawnId()); }); });
  p.on("onDeployStart", [&p] { p.SetWinnable(false); });
  t.battle.deploy();
  t.battle.kill(t.battle.defenders().front());
  ASSERT_TRUE(t.battle.fight());
  t.battle.kill(t.battle.defenders().front());
  EXPECT_THAT(t.log(), ElementsAre("Unit Destroyed:  [Unit 'Militia' side:1 spawnId:'[START]enemy']",
                                   "level handler [START]enemy"));
}

// A later definition under the same name replaces the earlier one, so "first definition" is not
// logged. The third selection, after the name is undefined, logs nothing.
TEST(Dispatch, TheLaterOfTwoDefinitionsAndAReplacementMadeWhileRunningCount) {
  ProbeBattle t;
  Probe& p = t.probe;
  p.on("onDeployStart", [&p] { p.print("first definition"); });
  p.on("onDeployStart", [&p] { p.print("second definition"); });
  p.on("onUnitSelected", [&p] {
    // The handler replaces its own entry while it is running. Its body and captures have to
    // outlive that entry, since the print on the next line still uses them; the replacement
    // answers from the next selection on.
    p.on("onUnitSelected", [&p] { p.print("replacement"); });
    p.print("original runs to its end");
  });
  t.battle.deploy();
  t.battle.select(UnitHandle());
  t.battle.select(UnitHandle());
  p.off("onUnitSelected");
  t.battle.select(UnitHandle());
  EXPECT_THAT(t.log(), ElementsAre("second definition", "original runs to its end", "replacement"));
  EXPECT_EQ(t.battle.state().call("onUnitSelected"), ScriptState::CallResult::Missing);
}

// One line in the log shows that the default did not run as well: a level's handler takes the
// place of the library's and does not add to it.
TEST(Dispatch, ALevelsOnUnitDestroyedReplacesTheLibrarysDefault) {
  ProbeBattle t(onMap({group({.name = "[START]enemy", .units = 1, .type = "Militia"})}));
  t.probe.on("onUnitDestroyed", &Probe::tick);
  t.battle.deploy();
  t.battle.kill(t.battle.defenders().front());
  EXPECT_THAT(t.log(), ElementsAre("tick [Unit 'Militia' side:1 spawnId:'[START]enemy']"));
}

// The library runs box callbacks from its own Tul_MessageBoxFinished. A level that defines that
// name cuts this off, so neither tick nor tock is logged and the two closings only count up the
// phase.
TEST(Dispatch, ANoArgumentTulMessageBoxFinishedDisablesThePendingCallbacks) {
  ProbeBattle t;
  Probe& p = t.probe;
  int phase = 0;
  p.on("Tul_MessageBoxFinished", [&p, &phase] { p.print("phase", ++phase); });
  p.on("onDeployStart", [&p] {
    p.ShowMessageBox("T", "B", &Probe::tick, "never");
    p.ShowMessageBoxes("T1", "B1", "T2", "B2", &Probe::tock);
  });
  t.battle.deploy();
  t.battle.boxClose();
  t.battle.boxClose();
  // The box id the host passes is dropped for the level's version that takes none.
  EXPECT_THAT(t.log(), ElementsAre("phase 1", "phase 2"));
  EXPECT_THAT(t.errors(), IsEmpty());
}

// A handler may declare fewer or more parameters than the event passes. The spell event brings a
// name and a level, so the third parameter arrives as nil rather than as an error.
TEST(Dispatch, HandlersTakeTheArgumentsTheyDeclare) {
  ProbeBattle t(onMap({group({.name = "[START]enemy", .units = 1, .type = "Militia"})}));
  Probe& p = t.probe;
  // id() gives the unit's type, "Militia", not the spawn id of its group.
  p.on("onUnitOrderGiven", [&p](UnitHandle u) { p.print("ordered", u.id()); });
  p.on("onSpellCast",
       [&p](std::string spell, double level, Value missing) { p.print(spell, level, missing); });
  t.battle.deploy();
  t.battle.order(t.battle.defenders().front(), "STAND_GROUND");
  t.battle.cast("Fireball", 3);
  EXPECT_THAT(t.log(), ElementsAre("ordered Militia", "Fireball 3 nil"));
}

// One way for a script to fail, the handler it fails in and the message that must be reported.
struct FailingHandler {
  const char* what;
  const char* handler;
  // Runs in the middle of the handler, between the statements that must take effect and the one
  // that must not.
  std::function<void(Probe&)> fail;
  std::function<void(sim::Battle&)> raise;  // the event that reaches the handler
  const char* message;
};

class ScriptErrors : public ::testing::TestWithParam<FailingHandler> {};

// The handler turns winning off, queues a timer, fails and would then turn winning on again. What
// came before the error stands: the timer still fires a second later and winning stays off. What
// follows it does not run, and the next event is handled as usual.
TEST_P(ScriptErrors, EndOnlyTheCallTheyAreRaisedInAndAreReportedUnderItsName) {
  ProbeBattle t(onMap({group({.name = "[START]enemy", .units = 2, .type = "Militia"}),
                       group({.name = "[START]hero", .units = 1, .side = 0, .type = "Soldier"})}));
  Probe& p = t.probe;
  const FailingHandler& row = GetParam();
  p.on(row.handler, [&p, &row] {
    p.SetWinnable(false);
    p.AddTimer(1, &Probe::tick, "queued before the error");
    row.fail(p);
    p.SetWinnable(true);
  });
  p.on("onUnitSelected", [&p] { p.print("next event"); });
  // The mark is taken before deployment because in one row the failing handler is onDeployStart
  // itself.
  const std::size_t mark = t.battle.mark();
  t.battle.deploy();
  row.raise(t.battle);
  t.battle.select(UnitHandle());
  t.battle.advance(1);
  EXPECT_THAT(t.errors(mark), ElementsAre(std::string("! error in ") + row.handler + ": " + row.message));
  EXPECT_THAT(t.calls(mark),
              ContainsInOrder(std::vector<std::string>{"SetWinnable(false)", "ScriptPrint(\"next event\")",
                                                       "ScriptPrint(\"tick queued before the error\")"}));
  EXPECT_THAT(t.calls(mark), LacksLine(std::string("SetWinnable(true)")));
  EXPECT_FALSE(t.battle.host().winnable());
}

// The first row needs no event of its own, as deployment already reaches its handler. It also
// shows that the text "1" is not taken for a number. In the last row looking up an undefined name
// is not an error; calling what the lookup returned is.
INSTANTIATE_TEST_SUITE_P(
    Dispatch, ScriptErrors,
    ::testing::Values(
        FailingHandler{"BadAddTimer", "onDeployStart", [](Probe& p) { p.AddTimer("1", &Probe::tock); },
                       [](sim::Battle&) {}, "AddTimer requires a number as the first parameter"},
        FailingHandler{"UnknownUnitKey", "onUnitDestroyed",
                       [](Probe& p) { p.GetUnits("*", "*", 1).first().get("level"); },
                       [](sim::Battle& b) { b.kill(b.defenders().front()); },
                       "Key level not defined for Units"},
        FailingHandler{"UnitWrite", "onCameraAnimationFinish",
                       [](Probe& p) { p.GetUnits("*", "*", 0).first().set("health", Value(1)); },
                       [](sim::Battle& b) { b.cameraFinished("CAMERA_INTRO*"); }, "Cannot assign to units"},
        FailingHandler{"CallingAnUndefinedName", "onTalkingHeadFinish",
                       [](Probe& p) { p.state().lookup("removeText")(Args()); },
                       [](sim::Battle& b) { b.dispatch("onTalkingHeadFinish", {Value("TXT_LINE")}); },
                       "attempt to call a nil value"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(Dispatch, AnErrorInOnDeployStartLeavesTheEarlierStatementsInForce) {
  ProbeBattle t;
  Probe& p = t.probe;
  p.on("onDeployStart", [&p] {
    p.EnableSelectionChange(false);
    p.SetFightButtonEnabled(false);
    // The misspelt name gives an empty function, which AddTimer refuses by raising an error. The
    // handler ends here, so the Fight button stays disabled and the fight below is refused.
    p.AddTimer(1, p.state().lookup("unlock_misspelt"));
    p.SetFightButtonEnabled(true);
  });
  t.battle.deploy();
  EXPECT_FALSE(t.battle.host().fightEnabled());
  EXPECT_FALSE(t.battle.fight());
  // Calling the handler again runs into the same error, and the result is Failed, not Missing,
  // because a handler does exist.
  EXPECT_EQ(t.battle.state().call("onDeployStart"), ScriptState::CallResult::Failed);
}

// Five deaths in the first battle leave its counter at 5. The second battle builds a new Counter
// from the factory, so it reports 0 although the host says that the battle was restarted.
TEST(Dispatch, ARestartedBattleStartsFromTheLevelsDefaults) {
  sim::BattleOptions o = onMap({group({.name = "[START]enemy", .units = 5, .type = "Militia"})});
  sim::Battle first([] { return std::make_unique<Counter>(); }, o);
  first.deploy();
  for (int i = 0; i < 5; ++i) first.kill(first.defenders().front());
  EXPECT_EQ(static_cast<Counter&>(first.state().level()).destroyed, 5);
  o.host.restarted = true;
  sim::Battle second([] { return std::make_unique<Counter>(); }, o);
  second.deploy();
  EXPECT_THAT(first.host().log(), ElementsAre("restarted false destroyed 0"));
  EXPECT_THAT(second.host().log(), ElementsAre("restarted true destroyed 0"));
  EXPECT_THAT(second.trace().calls(),
              ContainsInOrder(std::vector<std::string>{"GetPlayerCastleLevel() -> 10",
                                                       "HasBattleBeenRestarted() -> true"}));
}

// The namespace decides a hit by a key of a name's length and three of its words, and grows its index
// as names are added: every name finds its own function however many there are, names that share
// their first, second and last eight bytes are still told apart, and a function standing under two
// names is named by the one defined first.
TEST(Dispatch, EveryNameFindsItsOwnFunctionAmongHundredsAndNearTwins) {
  ProbeBattle t;
  ScriptState& s = t.battle.state();
  // The short names sit at and around the eight-byte word edges, with lengths of 7, 8, 9, 16, 17
  // and 24, where an error in cutting a name into words would show. The last two are 37 bytes long
  // and differ in bytes 22 to 29, outside the three words that are compared.
  std::vector<std::string> names = {"a", "ab", "abc", "abcd", "abcdefg", "abcdefgh", "abcdefghi",
                                    "abcdefghijklmnop", "abcdefghijklmnopq", "abcdefghijklmnopqrstuvwx",
                                    // 25 and more bytes, equal in their first, second and last words
                                    "Tul_OnTrig_X_gerEnterXXXXXXXXgerEnter",
                                    "Tul_OnTrig_X_gerEnterYYYYYYYYgerEnter"};
  for (int i = 0; i < 300; ++i) names.push_back("handler_" + std::to_string(i));
  std::string ran;
  // Each function carries its own copy of its name and writes it to ran, so a lookup that lands on
  // another entry is seen by the name it leaves.
  for (const std::string& n : names) s.define(n, Function([&ran, n] { ran = n; }));
  for (const std::string& n : names) {
    ran.clear();
    EXPECT_EQ(s.call(n), ScriptState::CallResult::Called) << n;
    EXPECT_EQ(ran, n);
  }
  // Near misses: the empty name, a length between two defined ones, a change in the last of 24
  // bytes, the number after the last handler, and a third twin that shares length and compared
  // words with two defined names.
  for (const char* missing :
       {"", "abcde", "abcdefghijklmnopqrstuvwy", "handler_300", "Tul_OnTrig_X_gerEnterZZZZZZZZgerEnter"})
    EXPECT_EQ(s.call(missing), ScriptState::CallResult::Missing) << missing;

  // A name found again and again stays right while the table grows, and when it is redefined or
  // undefined.
  s.call("handler_7");
  for (int i = 0; i < 300; ++i) s.define("later_" + std::to_string(i), Function([] {}));
  // The earlier call already left "handler_7" in ran; without clearing it the check would pass
  // even if the next call ran nothing.
  ran.clear();
  s.call("handler_7");
  EXPECT_EQ(ran, "handler_7");
  s.define("handler_7", Function([&ran] { ran = "redefined"; }));
  s.call("handler_7");
  EXPECT_EQ(ran, "redefined");
  // Defining an empty function is how a name is undefined.
  s.define("handler_7", Function());
  EXPECT_EQ(s.call("handler_7"), ScriptState::CallResult::Missing);

  const Function shared([] {});
  s.define("definedFirst", shared);
  for (int i = 0; i < 300; ++i) s.define("more_" + std::to_string(i), Function([] {}));
  s.define("definedLater", shared);
  EXPECT_EQ(s.nameOf(shared), "definedFirst");
  // Once the first name is gone, the function is reported under the name it still stands under.
  s.define("definedFirst", Function());
  EXPECT_EQ(s.nameOf(shared), "definedLater");
}

// `defines` answers what `call` would do at that moment: a name the level undefined keeps its entry in
// the namespace, but nothing is called under it.
TEST(Dispatch, DefinesAnswersWhatCallWouldDo) {
  ProbeBattle t;
  Probe& p = t.probe;
  p.on("defined", [] {});
  p.on("undefinedLater", [] {});
  p.off("undefinedLater");
  // Undefining works on the library's names as well, and the default does not come back in its
  // place.
  p.off("onUnitDestroyed");  // the library's default, undefined by the level
  ScriptState& s = t.battle.state();
  const std::pair<const char*, bool> names[] = {{"defined", true},
                                                {"undefinedLater", false},
                                                {"onUnitDestroyed", false},
                                                {"Tul_Timer", true},
                                                {"neverDefined", false}};
  for (const auto& [name, defined] : names) {
    EXPECT_EQ(s.defines(name), defined) << name;
    // The comparison is with Missing only: a function called here without its usual arguments may
    // fail, but it was found, and that is what defines promises.
    EXPECT_EQ(s.call(name) != ScriptState::CallResult::Missing, defined) << name;
  }
  // A level of the catalogue whose load undefines a handler its template defines.
  sim::Battle variant("campaign2_1_variant");
  EXPECT_FALSE(variant.state().defines("onTalkingHeadFinish"));
  EXPECT_EQ(variant.state().call("onTalkingHeadFinish"), ScriptState::CallResult::Missing);
}

// An error that comes out of a callback the library runs for the level is reported with the name the
// level defined that callback under (the innermost, when one ran another), as traces print it; one
// the handler raised itself names none, also after an earlier callback's error.
struct CallbackFailure {
  const char* what;
  // Registers the callback under test; left empty in the row where an event does the registering.
  std::function<void(Probe&)> setUp;       // in onDeployStart
  std::function<void(sim::Battle&)> play;  // after deploy
  // The report up to the callback's name; the test adds the message, which is the same in each
  // row.
  const char* error;
};

class CallbackErrors : public ::testing::TestWithParam<CallbackFailure> {};

// Looks up a name nobody defined and calls the empty function it gets, which raises "attempt to
// call a nil value".
void failHere(Probe& p) { p.state().lookup("removeText")(Args()); }

// Four names are defined with bodies that fail alike, so only the name in the report tells which
// of them ran. The key event comes last and fails in its handler directly: its report must not
// carry the name left over from the callback before it.
TEST_P(CallbackErrors, NameTheCallbackThatFailed) {
  ProbeBattle t(onMap({group({.name = "[START]player", .units = 2, .side = 0, .type = "Soldier"})}));
  Probe& p = t.probe;
  const CallbackFailure& row = GetParam();
  for (const char* name : {"spawnwave2", "trap_onTriggerEnter", "trap_onTriggerLeave", "afterBox"})
    p.on(name, [&p] { failHere(p); });
  // Registering an enter callback runs it at once for a unit already inside the area, so
  // registerTrap itself fails when someone stands in the trap.
  p.on("registerTrap", [&p] { p.SetTriggerCallbacks("trap", p.state().lookup("trap_onTriggerEnter")); });
  p.on("onDeployStart", [&p, &row] { row.setUp(p); });
  p.on("onKeyDown", [&p] { failHere(p); });
  t.battle.deploy();
  row.play(t.battle);
  t.battle.key("K");
  EXPECT_THAT(t.errors(), ElementsAre(std::string(row.error) + ": attempt to call a nil value",
                                      "! error in onKeyDown: attempt to call a nil value"));
}

// The function is fetched from the namespace because its name is found through the function
// itself. A lambda written in place stands under no name and is reported as "anonymous".
Function named(Probe& p, const char* name) { return p.state().lookup(name); }

// The rows go through the ways the library runs a callback: timers, entering and leaving an area,
// closing a box or the last box of a chain, and the replay on registering. In the last row
// registerTrap runs as a timer callback and the trap callback inside it, and the report names the
// inner one.
INSTANTIATE_TEST_SUITE_P(
    Dispatch, CallbackErrors,
    ::testing::Values(
        CallbackFailure{"TimerCallback", [](Probe& p) { p.AddTimer(1, named(p, "spawnwave2")); },
                        [](sim::Battle& b) { b.advance(2); }, "! error in Tul_Timer (fn:spawnwave2)"},
        CallbackFailure{"AnonymousTimerCallback",
                        [](Probe& p) { p.AddTimer(1, Function([&p] { failHere(p); })); },
                        [](sim::Battle& b) { b.advance(2); }, "! error in Tul_Timer (fn:anonymous)"},
        CallbackFailure{"EnterCallback",
                        [](Probe& p) { p.SetTriggerCallbacks("trap", named(p, "trap_onTriggerEnter")); },
                        [](sim::Battle& b) { b.enter("trap", b.attackers().front()); },
                        "! error in Tul_OnTriggerEnter (fn:trap_onTriggerEnter)"},
        CallbackFailure{
            "LeaveCallback",
            [](Probe& p) { p.SetTriggerCallbacks("trap", Function(), named(p, "trap_onTriggerLeave")); },
            [](sim::Battle& b) {
              b.enter("trap", b.attackers().front());
              b.leave("trap", b.attackers().front());
            },
            "! error in Tul_OnTriggerLeave (fn:trap_onTriggerLeave)"},
        CallbackFailure{
            "MessageBoxCallback", [](Probe& p) { p.ShowMessageBox("T", "B", named(p, "afterBox")); },
            [](sim::Battle& b) { b.boxClose(); }, "! error in Tul_MessageBoxFinished (fn:afterBox)"},
        CallbackFailure{"FunctionAfterAChainOfBoxes",
                        [](Probe& p) { p.ShowMessageBoxes("T1", "B1", "T2", "B2", named(p, "afterBox")); },
                        [](sim::Battle& b) {
                          b.boxClose();
                          b.boxClose();
                        },
                        "! error in Tul_MessageBoxFinished (fn:afterBox)"},
        CallbackFailure{"ReplayInAHandler", [](Probe&) {},
                        [](sim::Battle& b) {
                          // The unit enters while the area has no callback, so nothing fails until
                          // registerTrap is dispatched and replays the entry.
                          b.enter("trap", b.attackers().front());
                          b.dispatch("registerTrap");
                        },
                        "! error in registerTrap (fn:trap_onTriggerEnter)"},
        CallbackFailure{"ReplayInATimerCallback", [](Probe& p) { p.AddTimer(1, named(p, "registerTrap")); },
                        [](sim::Battle& b) {
                          // The unit is inside before the timer registers the callback at 1 s, so
                          // the failure happens within Tul_Timer.
                          b.enter("trap", b.attackers().front());
                          b.advance(2);
                        },
                        "! error in Tul_Timer (fn:trap_onTriggerEnter)"}),
    [](const auto& info) { return std::string(info.param.what); });

// Callbacks the library runs in place (a level's member functions), each of which changes what the
// library holds for it (its area's callbacks, the timer queue, the pending box) and then fails. A
// callback standing in the place one of them held is named too, so a report that named it would show.
class ChangesItsOwnRecord final : public Level {
 public:
  ChangesItsOwnRecord() {
    define("replaceThenFail", &ChangesItsOwnRecord::replaceThenFail);
    define("disableThenFail", &ChangesItsOwnRecord::disableThenFail);
    define("cancelThenFail", &ChangesItsOwnRecord::cancelThenFail);
    define("reopenThenFail", &ChangesItsOwnRecord::reopenThenFail);
    define("replacement", &ChangesItsOwnRecord::quiet);
    // The pointer is read when the event comes, not at load, so a test can still set it once the
    // battle is built.
    define("onDeployStart", [this] { setUp(*this); });
    // A selection registers the callback from inside a handler, which replays it for a unit
    // already in the area.
    define("onUnitSelected", [this] { SetTriggerCallbacks("trap", &ChangesItsOwnRecord::replaceThenFail); });
  }
  // By the time this fails the area holds quiet for both entering and leaving, so a report that
  // looked the callback up in the area again would print "replacement".
  void replaceThenFail() {
    SetTriggerCallbacks("trap", &ChangesItsOwnRecord::quiet, &ChangesItsOwnRecord::quiet);
    fail();
  }
  // Here the area's callbacks are gone before the failure, leaving no record from which the name
  // could be read afterwards.
  void disableThenFail() {
    DisableTrigger("trap");
    fail();
  }
  // The queue is emptied while one of its callbacks is running, so the name has to come from the
  // running function and not from the queue.
  void cancelThenFail() {
    CancelAllTimers();
    fail();
  }
  // A new box takes the pending place with quiet as its callback before the failure.
  void reopenThenFail() {
    ShowMessageBox("T2", "B2", &ChangesItsOwnRecord::quiet);
    fail();
  }
  void quiet() {}

  // Does nothing unless a test sets it before deployment.
  void (*setUp)(ChangesItsOwnRecord&) = [](ChangesItsOwnRecord&) {};

 private:
  // Calling an empty function raises the same nil error as calling an undefined name.
  static void fail() { Function()(Args()); }
};

// Plain function pointers are enough here, since the rows capture nothing and receive the level or
// battle they act on.
struct ChangeThenFailure {
  const char* what;
  void (*setUp)(ChangesItsOwnRecord&);  // in onDeployStart
  void (*play)(sim::Battle&);           // after deploy
  const char* error;
};

class ChangeThenFail : public ::testing::TestWithParam<ChangeThenFailure> {};

// Exactly one error line is expected, so a callback that ran twice or a second report under
// another name would fail the test as well.
TEST_P(ChangeThenFail, TheReportNamesTheCallbackThatWasRunning) {
  sim::Battle b([] { return std::make_unique<ChangesItsOwnRecord>(); },
                onMap({group({.name = "[START]player", .units = 2, .side = 0, .type = "Soldier"})}));
  const ChangeThenFailure& row = GetParam();
  // This has to happen before deploy(), which raises the onDeployStart that calls it.
  static_cast<ChangesItsOwnRecord&>(b.state().level()).setUp = row.setUp;
  b.deploy();
  row.play(b);
  EXPECT_THAT(scriptErrorLines(b), ElementsAre(std::string(row.error) + ": attempt to call a nil value"));
}

using Changes = ChangesItsOwnRecord;
// One unit enters, so a callback that fails on entry is reported once.
void enterTrap(sim::Battle& b) { b.enter("trap", b.attackers().front()); }
// For callbacks set on leaving: the rows that use this pass an empty function for entering, so the
// first event runs nothing and the failure comes with the second.
void enterAndLeaveTrap(sim::Battle& b) {
  b.enter("trap", b.attackers().front());
  b.leave("trap", b.attackers().front());
}

// Each row pairs a callback with the record it disturbs: the area's callbacks on entering, on
// leaving and on replay, the timer queue, and the pending box. In each case the report must give
// the name of the function that was running, whatever now stands in its place.
INSTANTIATE_TEST_SUITE_P(
    Dispatch, ChangeThenFail,
    ::testing::Values(
        ChangeThenFailure{"EnterCallbackReplacesItsAreasCallbacks",
                          [](Changes& l) { l.SetTriggerCallbacks("trap", &Changes::replaceThenFail); },
                          enterTrap, "! error in Tul_OnTriggerEnter (fn:replaceThenFail)"},
        ChangeThenFailure{"EnterCallbackDisablesItsArea",
                          [](Changes& l) { l.SetTriggerCallbacks("trap", &Changes::disableThenFail); },
                          enterTrap, "! error in Tul_OnTriggerEnter (fn:disableThenFail)"},
        ChangeThenFailure{
            "LeaveCallbackReplacesItsAreasCallbacks",
            [](Changes& l) { l.SetTriggerCallbacks("trap", Function(), &Changes::replaceThenFail); },
            enterAndLeaveTrap, "! error in Tul_OnTriggerLeave (fn:replaceThenFail)"},
        ChangeThenFailure{
            "LeaveCallbackDisablesItsArea",
            [](Changes& l) { l.SetTriggerCallbacks("trap", Function(), &Changes::disableThenFail); },
            enterAndLeaveTrap, "! error in Tul_OnTriggerLeave (fn:disableThenFail)"},
        ChangeThenFailure{"ReplayedCallbackReplacesItsAreasCallbacks", [](Changes&) {},
                          [](sim::Battle& b) {
                            // Nothing is registered yet when the unit enters. The selection then
                            // registers replaceThenFail, which runs at once for that unit, so the
                            // error belongs to onUnitSelected and not to Tul_OnTriggerEnter.
                            enterTrap(b);
                            b.select(UnitHandle());
                          },
                          "! error in onUnitSelected (fn:replaceThenFail)"},
        ChangeThenFailure{"TimerCallbackCancelsEveryTimer",
                          [](Changes& l) { l.AddTimer(1, &Changes::cancelThenFail); },
                          [](sim::Battle& b) { b.advance(2); }, "! error in Tul_Timer (fn:cancelThenFail)"},
        ChangeThenFailure{"BoxCallbackOpensANewBox",
                          [](Changes& l) { l.ShowMessageBox("T", "B", &Changes::reopenThenFail); },
                          [](sim::Battle& b) { b.boxClose(); },
                          "! error in Tul_MessageBoxFinished (fn:reopenThenFail)"}),
    [](const auto& info) { return std::string(info.param.what); });
