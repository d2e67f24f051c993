// The battle driver on the simulated host: phases, the outcome rules, the clocks, the delivery of the
// events that host operations cause, recreation at Fight, preview and the runaway guard.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "tests/sim/hook_level.hpp"
#include "tests/support/trace_lines.hpp"
#include "tests/support/trace_matchers.hpp"

using namespace bs;
using namespace bs::testing;

namespace {

// ---- outcome ------------------------------------------------------------------------------------------

struct OutcomeCase {
  // A case is a level, the actions taken once the battle runs, and what must be known afterwards.
  // `outcome` and `over` are checked separately because a silent victory is recorded while the
  // battle goes on.
  const char* name;
  HookLevel::Script script;
  std::function<void(sim::Battle&)> play;  // after deploy and Fight
  const char* outcome;                     // the one outcome line, or "" for none
  bool over;
  friend void PrintTo(const OutcomeCase& c, std::ostream* os) { *os << c.name; }
};

class OutcomeRules : public ::testing::TestWithParam<OutcomeCase> {};

// The script's own calls and the driver's kills and time steps are all covered by the same two
// checks: how many outcomes the trace holds, and whether the battle is over.
TEST_P(OutcomeRules, FirstOutcomeCountsAndRulesApplyAfterEachCall) {
  const OutcomeCase& c = GetParam();
  sim::Battle b = makeBattle(c.script);
  b.deploy();
  ASSERT_TRUE(b.fight());
  c.play(b);
  const Lines lines = b.trace().lines();
  int outcomes = 0;
  // Counting entries by kind catches an outcome of any wording. The comparison yields 0 or 1, so
  // the sum is the number of outcomes.
  for (const sim::TraceEntry& e : b.trace().entries()) outcomes += e.kind == sim::TraceEntry::Kind::Outcome;
  if (*c.outcome) {
    // Both counts are needed: the first rules out a second outcome with a different text, the
    // second shows that the single one is the expected one.
    EXPECT_EQ(outcomes, 1) << b.trace().text();
    EXPECT_EQ(count(lines, c.outcome), 1) << b.trace().text();
  } else {
    EXPECT_EQ(outcomes, 0) << b.trace().text();
  }
  EXPECT_EQ(b.over(), c.over) << b.trace().text();
}

// No group named "Enemy" is configured here, so the host makes up three units for it. The tests
// rely on the numbering that follows: 1..3 in deploy, 4..6 after Fight, and the six Soldiers from
// 7 on.
HookLevel::Script spawnOne() {
  return HookLevel::Script().on("onDeployStart", [](HookLevel& l) { l.SpawnUnits("Enemy", 1); });
}

// Side 1 means the defenders and any other value the attackers. The kills go through the driver
// one at a time, so handlers run in between. A wave that a handler spawns meanwhile outlives the
// loop, and some tests depend on that.
void killAll(sim::Battle& b, int side) {
  for (UnitHandle u : side == 1 ? b.defenders() : b.attackers()) b.kill(u);
}

INSTANTIATE_TEST_SUITE_P(
    Battle, OutcomeRules,
    ::testing::Values(OutcomeCase{"WinThenLoseInOneCall",
                                  spawnOne().on("onLevelStart",
                                                [](HookLevel& l) {
                                                  // Both calls are made inside one handler. Win comes
                                                  // first and stands, so Lose must neither replace it
                                                  // nor add a second outcome line.
                                                  l.Win();
                                                  l.Lose();
                                                }),
                                  [](sim::Battle&) {}, "= victory (Win)", true},
                      OutcomeCase{"LoseThenWinByTimer",
                                  spawnOne().on("onLevelStart",
                                                [](HookLevel& l) {
                                                  // Lose at 1 s ends the battle, so the Win due at 2 s
                                                  // changes nothing although the clock is advanced by
                                                  // 5 s.
                                                  l.AddTimer(1, l.Lose);
                                                  l.AddTimer(2, l.Win);
                                                }),
                                  [](sim::Battle& b) { b.advance(5); }, "= defeat (Lose)", true},
                      OutcomeCase{"SilentVictoryRunsOnUntilWin",
                                  spawnOne().on("onLevelStart",
                                                [](HookLevel& l) {
                                                  // The outcome is recorded at once but the battle is
                                                  // not over. Advancing by 2 s stops short of the Lose
                                                  // at 3 s, so the case sees the state in between.
                                                  l.WinSilently();
                                                  l.AddTimer(3, l.Lose);
                                                }),
                                  [](sim::Battle& b) { b.advance(2); }, "= silent victory (WinSilently)",
                                  false},
                      OutcomeCase{"SilentVictoryEndsAtTheNextLose",
                                  spawnOne().on("onLevelStart",
                                                [](HookLevel& l) {
                                                  // Same level, but 5 s of play reaches the Lose at 3
                                                  // s. That call ends the battle without writing a new
                                                  // outcome, so the silent victory is still the one
                                                  // line in the trace.
                                                  l.WinSilently();
                                                  l.AddTimer(3, l.Lose);
                                                }),
                                  [](sim::Battle& b) { b.advance(5); }, "= silent victory (WinSilently)",
                                  true},
                      OutcomeCase{"LastDefenderDeadIsVictory", spawnOne(),
                                  [](sim::Battle& b) { killAll(b, 1); }, "= victory (rule)", true},
                      OutcomeCase{"NotWinnableSuspendsVictory",
                                  spawnOne().on("onLevelStart", [](HookLevel& l) { l.SetWinnable(false); }),
                                  [](sim::Battle& b) { killAll(b, 1); }, "", false},
                      OutcomeCase{"WinnableAgainDecidesAtOnce",
                                  spawnOne().on("onLevelStart",
                                                [](HookLevel& l) {
                                                  // The defenders die while victory is suspended. When
                                                  // the timer makes the battle winnable at 5 s, the
                                                  // rules are applied after that call and find no
                                                  // defender left, so no further death is needed.
                                                  l.SetWinnable(false);
                                                  l.AddTimer(5, l.SetWinnable, true);
                                                }),
                                  [](sim::Battle& b) {
                                    killAll(b, 1);
                                    b.advance(10);
                                  },
                                  "= victory (rule)", true},
                      OutcomeCase{"ArmyGoneIsDefeatEvenWhenNotWinnable",
                                  spawnOne().on("onLevelStart", [](HookLevel& l) { l.SetWinnable(false); }),
                                  [](sim::Battle& b) { killAll(b, 0); }, "= defeat (rule)", true},
                      OutcomeCase{"WinIfLoseTurnsArmyLossIntoVictory",
                                  spawnOne().on("onLevelStart", [](HookLevel& l) { l.WinIfLose(true); }),
                                  [](sim::Battle& b) { killAll(b, 0); }, "= victory (rule)", true},
                      OutcomeCase{"WinIfLoseTurnsLoseIntoVictory",
                                  spawnOne().on("onLevelStart",
                                                [](HookLevel& l) {
                                                  // The setting changes the kind of the outcome and
                                                  // not its cause, so the expected line reads
                                                  // "victory" but still names Lose in brackets.
                                                  l.WinIfLose(true);
                                                  l.Lose();
                                                }),
                                  [](sim::Battle&) {}, "= victory (Lose)", true},
                      OutcomeCase{"WinIfLoseTurnsTheBattleClockIntoVictory",
                                  spawnOne().on("onLevelStart",
                                                [](HookLevel& l) {
                                                  // The clock runs out at 5 s, inside the 10 s that
                                                  // are played. Its default result is a defeat, which
                                                  // the setting turns round just as it does for an
                                                  // explicit Lose.
                                                  l.WinIfLose(true);
                                                  l.SetBattleTimeoutTime(5, 0);
                                                }),
                                  [](sim::Battle& b) { b.advance(10); }, "= victory (battle clock)", true},
                      OutcomeCase{"WinIfLoseFalseKeepsDefeat",
                                  spawnOne().on("onLevelStart",
                                                [](HookLevel& l) {
                                                  // The last call counts: switching the setting off
                                                  // again restores the plain defeat.
                                                  l.WinIfLose(true);
                                                  l.WinIfLose(false);
                                                  l.Lose();
                                                }),
                                  [](sim::Battle&) {}, "= defeat (Lose)", true},
                      OutcomeCase{"NextWaveFromTheLastDeathHandlerKeepsTheBattleGoing",
                                  spawnOne().on("onUnitDestroyed",
                                                [](HookLevel& l, const Value& u) {
                                                  // The condition is true for the last defender alone,
                                                  // since the dead unit is no longer listed. The new
                                                  // wave is on the field before the victory rule is
                                                  // applied, so the rule finds defenders and decides
                                                  // nothing. Spawning after the rule had run would be
                                                  // too late.
                                                  if (u.asUnit().defender() &&
                                                      l.GetUnits("*", "*", 1).empty())
                                                    l.SpawnUnits("wave1", 1);
                                                }),
                                  [](sim::Battle& b) { killAll(b, 1); }, "", false}),
    [](const auto& info) { return std::string(info.param.name); });

// This level spawns no defender, so the victory rule would also apply at Fight. Win is called
// within onLevelStart, before the rules get their turn, which is why the outcome names Win.
TEST(Battle, LaterOutcomeCallsAreRecordedAndIgnored) {
  sim::Battle b = makeBattle(HookLevel::Script().on("onLevelStart", [](HookLevel& l) {
    l.Win();
    l.Lose();
    l.print("still running");
  }));
  b.deploy();
  b.fight();
  // The handler is not cut short by its own Win: the later calls still run and are traced. Lose
  // appears as a call without an outcome line after it.
  EXPECT_THAT(b.trace().lines(),
              ContainsInOrder(Lines{"Win()", "= victory (Win)", "Lose()", "ScriptPrint(\"still running\")"}));
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Victory);
}

TEST(Battle, SideEmptiedIsReportedEachTimeBeforeTheRules) {
  sim::Battle b = makeBattle(HookLevel::Script()
                                 .on("onDeployStart", [](HookLevel& l) { l.SpawnUnits("Enemy", 1); })
                                 .on("onDefenderDestroyed", [](HookLevel& l) {
                                   // RespawnUnits is needed because SpawnUnits places a group once
                                   // per battle. The trace shows the difference as the `true` that
                                   // follows the group's name.
                                   if (l.GetUnits("Enemy*", "*", 1).empty()) l.RespawnUnits("Enemy", 1);
                                 }));
  b.deploy();
  b.fight();
  // Taken after Fight, so the lines compared below leave out the spawn made in deploy.
  const std::size_t mark = b.mark();
  // The first round kills units 4..6, and the death of 6 empties the side and brings three new
  // units. The second round kills those, so the side is emptied twice in one battle.
  killAll(b, 1);
  killAll(b, 1);
  const Lines lines = b.trace().lines(mark);
  EXPECT_EQ(count(lines, "> onDefenderDestroyed()"), 2) << b.trace().text();
  EXPECT_FALSE(b.outcome()) << "the handler spawned a new wave each time";
  EXPECT_THAT(lines, ContainsInOrder(Lines{"> onUnitDestroyed(unit#6)", "> onDefenderDestroyed()",
                                           "SpawnUnitsInternal(\"Enemy\", true, 1, -1, true) -> 3"}));
}

// A side without units is normal in deploy, so ten seconds there must pass without a decision. The
// same empty side decides the battle as soon as Fight has been pressed.
TEST(Battle, RulesDoNotApplyDuringDeploy) {
  sim::Battle b = makeBattle(HookLevel::Script());
  b.deploy();
  b.advance(10);
  EXPECT_FALSE(b.outcome()) << "no defender in deploy decides nothing";
  b.fight();
  EXPECT_EQ(b.trace().lines().back(), "= victory (rule)") << "no defender at Fight: the victory rule";
}

// ---- clocks ---------------------------------------------------------------------------------------------

TEST(Clock, TimerDueTimeEqualsTheClockAtItsCall) {
  // The timer set second is due first, so the expected order also shows that timers run by due
  // time and not in the order they were added. The value passed to Tul_Timer is the moment that
  // was asked for, and the clock read inside the callback must equal it.
  sim::Battle b = makeBattle(HookLevel::Script().on("onDeployStart", [](HookLevel& l) {
    l.AddTimer(2.25, l.fn("tick", [&l] { l.ScriptGetTime(); }));
    l.AddTimer(0.1, l.fn("early", [] {}));
  }));
  b.deploy();
  b.advance(5);
  EXPECT_THAT(timedLines(b.trace()),
              ContainsInOrder(Lines{"0.100 > Tul_Timer(0.1)", "2.250 > Tul_Timer(2.25)",
                                    "2.250 ScriptGetTime() -> 2.25"}));
  // The clock goes on to the end of the requested span even though the last timer was due at 2.25
  // s.
  EXPECT_DOUBLE_EQ(b.now(), 5);
}

// The host keeps one request at a time. Asking for 3 after 5 replaces the earlier request and does
// not queue behind it, so nothing happens at 5 s.
TEST(Clock, OnlyTheLastTimerRequestIsPending) {
  sim::Battle b = makeBattle(HookLevel::Script().on("onDeployStart", [](HookLevel& l) {
    l.ScriptSetNextTimer(5);
    l.ScriptSetNextTimer(3);
  }));
  b.deploy();
  b.advance(10);
  const Lines lines = timedLines(b.trace());
  EXPECT_EQ(count(lines, "3.000 > Tul_Timer(3)"), 1);
  EXPECT_THAT(lines, LacksLine("5.000 > Tul_Timer(5)"));
}

// Raises a script error on purpose by reading a key that units do not have. The tests match the
// message it produces.
void failHere(HookLevel& l) { l.GetUnits("nobody").first().get("bogus"); }

// An error ends a Tul_Timer call; the host calls again at its time as long as each failed call ran a
// callback, so the timers due with the failed ones still run. A level's own Tul_Timer that fails
// runs no callback, and is called once a request.
TEST(Clock, AFailedTimerCallIsFollowedAtItsTimeWhileEachRanACallback) {
  sim::Battle b = makeBattle(HookLevel::Script().on("onDeployStart", [](HookLevel& l) {
    // All four timers are due at the same moment. Each failure ends its Tul_Timer call, so three
    // failing callbacks take three calls and the fourth call gets to "fine": four calls and three
    // errors at 1 s.
    for (int i = 0; i < 3; ++i) l.AddTimer(1, l.fn("broken", [&l] { failHere(l); }));
    l.AddTimer(1, l.fn("fine", [&l] { l.print("fine"); }));
  }));
  b.deploy();
  b.advance(5);
  const Lines lines = timedLines(b.trace());
  EXPECT_EQ(count(lines, "1.000 > Tul_Timer(1)"), 4);
  EXPECT_EQ(count(lines, "1.000 ! error in Tul_Timer (fn:broken): Key bogus not defined for Units"), 3);
  EXPECT_THAT(b.host().log(), ::testing::ElementsAre("fine"));

  // The level supplies its own Tul_Timer, which takes the place of the one that runs timer
  // callbacks. As no callback runs before the failure, calling again would only fail the same way,
  // and one request must give exactly one call.
  sim::Battle own = makeBattle(HookLevel::Script()
                                   .on("Tul_Timer", [](HookLevel& l) { failHere(l); })
                                   .on("onDeployStart", [](HookLevel& l) { l.ScriptSetNextTimer(1); }));
  own.deploy();
  own.advance(5);
  EXPECT_EQ(count(timedLines(own.trace()), "1.000 > Tul_Timer(1)"), 1);
  EXPECT_EQ(own.scriptErrors(), 1);
}

// The end of the run limits every way of moving the clock, however far the caller asks to go.
TEST(Clock, NothingRunsPastTheEndOfTheRun) {
  sim::BattleOptions o;
  o.end = 30;
  sim::Battle b = makeBattle(spawnOne().on("onLevelStart",
                                           [](HookLevel& l) {
                                             // The first timer lies inside the run and the second
                                             // beyond its end at 30 s, so Win must not be called
                                             // and no outcome may exist afterwards.
                                             l.AddTimer(20, l.fn("inTime", [] {}));
                                             l.AddTimer(40, l.Win);
                                           }),
                             o);
  b.deploy();
  b.fight();
  // Asks for far more than is left; the clock must stop at 30.
  b.advance(1000);
  EXPECT_DOUBLE_EQ(b.now(), 30);
  EXPECT_TRUE(b.ended());
  EXPECT_EQ(sim::Trace::line(b.trace().entries().back()), "30.000 # end of run");
  // Once the run has ended, advancing or running again must leave the trace as it is, without a
  // second end note.
  const std::size_t size = b.trace().size();
  b.advance(100);
  b.run();
  EXPECT_EQ(b.trace().size(), size);
  EXPECT_FALSE(b.outcome());
}

// `fightAt` is how long deploy lasts before Fight is pressed, and `timeout` is the result the
// scenario gives to a battle clock that runs out. `expected` includes the time, so it checks the
// moment as well as the result.
struct ClockCase {
  const char* name;
  HookLevel::Script script;
  double fightAt;
  sim::Outcome::Kind timeout;
  const char* expected;  // the timed outcome line
  friend void PrintTo(const ClockCase& c, std::ostream* os) { *os << c.name; }
};

class BattleClock : public ::testing::TestWithParam<ClockCase> {};

TEST_P(BattleClock, RunsOutAtItsMoment) {
  const ClockCase& c = GetParam();
  sim::BattleOptions o;
  o.timeoutOutcome = c.timeout;
  sim::Battle b = makeBattle(c.script, o);
  b.deploy();
  // Deploy is played for `fightAt` seconds first, so a clock counted from the wrong moment would
  // show up as a shifted time in the outcome line.
  b.advance(c.fightAt);
  b.fight();
  b.runUntil(500);
  const Lines lines = timedLines(b.trace());
  EXPECT_THAT(lines, ContainsInOrder(Lines{c.expected})) << b.trace().text();
}

// The enemy has to be there: without a defender the victory rule would end the battle at Fight,
// before any clock could run out.
HookLevel::Script withEnemy(std::function<void(HookLevel&)> deploy,
                            std::function<void(HookLevel&)> start = {}) {
  HookLevel::Script s;
  s.on("onDeployStart", [deploy](HookLevel& l) {
    l.SpawnUnits("Enemy", 1);
    if (deploy) deploy(l);
  });
  if (start) s.on("onLevelStart", start);
  return s;
}

// A clock set in deploy starts at Fight: pressed at 10 s with 30 s on the clock gives 40 s. A
// second call in onLevelStart replaces the first, so 100 s counts and nothing happens at 30 s.
INSTANTIATE_TEST_SUITE_P(
    Battle, BattleClock,
    ::testing::Values(ClockCase{"SetInDeployCountsFromTheBattleStart",
                                withEnemy([](HookLevel& l) { l.SetBattleTimeoutTime(30, 0); }), 10,
                                sim::Outcome::Kind::Defeat, "40.000 = defeat (battle clock)"},
                      ClockCase{"SetInBattleCountsFromTheCall",
                                withEnemy({},
                                          [](HookLevel& l) {
                                            // Fight is at 2 s, the timer fires 5 s later at 7 s,
                                            // and the 30 s are counted from that call: 2 + 5 + 30
                                            // = 37 s.
                                            l.AddTimer(
                                                5, l.fn("setClock", [&l] { l.SetBattleTimeoutTime(30); }));
                                          }),
                                2, sim::Outcome::Kind::Defeat, "37.000 = defeat (battle clock)"},
                      ClockCase{"ALaterCallReplacesTheClock",
                                withEnemy([](HookLevel& l) { l.SetBattleTimeoutTime(30, 0); },
                                          [](HookLevel& l) { l.SetBattleTimeoutTime(100, 0); }),
                                0, sim::Outcome::Kind::Defeat, "100.000 = defeat (battle clock)"},
                      ClockCase{"ScenarioMakesItAVictory",
                                withEnemy([](HookLevel& l) { l.SetBattleTimeoutTime(30, 0); }), 0,
                                sim::Outcome::Kind::Victory, "30.000 = victory (battle clock)"},
                      ClockCase{"LevelTimerAtTheSameMomentRunsFirst",
                                withEnemy({},
                                          [](HookLevel& l) {
                                            // Clock and timer are both due at 180 s. The timer
                                            // must go first: its Win then stands, whereas the
                                            // clock would have made the battle a defeat.
                                            l.SetBattleTimeoutTime(180, 0);
                                            l.AddTimer(180, l.Win);
                                          }),
                                0, sim::Outcome::Kind::Defeat, "180.000 = victory (Win)"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- events caused by host operations ------------------------------------------------------------------

TEST(Events, CausedEventsArriveAfterTheCallInTheOrderTheyArose) {
  // Host operations do not call back into the script while a handler runs. The events they cause
  // wait in a queue, and the expected trace checks both the waiting and the order of that queue.
  sim::Battle b =
      makeBattle(HookLevel::Script()
                     .on("onDeployStart", [](HookLevel& l) { l.SpawnUnits("Enemy", 1); })
                     .on("onLevelStart",
                         [](HookLevel& l) {
                           // The list holds units 4, 5 and 6. Killing 4, damaging 5 to death and
                           // hiding the dialog queue three events in that order, and all of them
                           // must come after the last print of this handler.
                           UnitList us = l.GetUnits("Enemy", "*", 1);
                           l.KillUnit(us[0], true);
                           l.RadialDamageUnit(us[1], 100, 5, 1);
                           l.ShowDialogEternal("p", "TXT_A");
                           l.HideDialog();
                           l.print("end of onLevelStart");
                         })
                     .on("onUnitDestroyed",
                         [](HookLevel& l, const Value& u) {
                           // Nested deaths wait for this handler to return.
                           if (u.asUnit().hostId() == 4) l.KillUnit(l.GetUnits("Enemy", "*", 1).first());
                           l.print("died", u);
                         })
                     .on("onTalkingHeadFinish", [](HookLevel& l, const Value& t) { l.print("closed", t); }));
  b.deploy();
  const std::size_t mark = b.mark();
  b.fight();
  EXPECT_THAT(b.trace().lines(mark),
              ContainsInOrder(Lines{
                  "> onLevelStart()", "KillUnit(unit#4, true)", "RadialDamageUnit(unit#5, 100, 5, 1)",
                  "HideDialog()", "ScriptPrint(\"end of onLevelStart\")", "> onUnitDestroyed(unit#4)",
                  "KillUnit(unit#6)", "ScriptPrint(\"died [Unit 'Enemy' side:1 spawnId:'Enemy']\")",
                  "> onUnitDestroyed(unit#5)", "> onTalkingHeadFinish(\"TXT_A\")",
                  "> onUnitDestroyed(unit#6)", "> onDefenderDestroyed() (no handler)", "= victory (rule)"}))
      << b.trace().text();
}

TEST(Events, SpawnedIntoAnAreaEntersAfterTheCall) {
  sim::BattleOptions o;
  // The group has an area, so its units stand inside "gate" from the moment they are placed. Their
  // enter events still have to wait until the handler that spawned them has returned.
  o.host.groups.push_back({.name = "guards", .side = 1, .units = {{"Pikeman", 2}}, .area = "gate"});
  sim::Battle b = makeBattle(HookLevel::Script().on("onDeployStart",
                                                    [](HookLevel& l) {
                                                      l.SpawnUnits("guards", 3);
                                                      // This line marks the end of the handler in the
                                                      // trace: enter events before it would mean they were
                                                      // delivered during the spawn call.
                                                      l.print("spawned");
                                                    }),
                             o);
  b.deploy();
  EXPECT_THAT(b.trace().lines(),
              ContainsInOrder(Lines{"SpawnUnitsInternal(\"guards\", false, 3, 0, true) -> 2",
                                    "ScriptPrint(\"spawned\")", "> Tul_OnTriggerEnter(\"gate\", unit#1)",
                                    "> Tul_OnTriggerEnter(\"gate\", unit#2)"}));
  // The host's own record of who is in the area must agree with the events that were delivered.
  EXPECT_EQ(b.host().GetUnitsInTrigger("gate", 1).size(), 2u);
}

// Both selections concern unit 7, the first of the army. The event must appear once, for the
// selection made through the driver and not for the one forced by the script.
TEST(Events, ForcedSelectionIsNotAPlayerSelection) {
  sim::Battle b = makeBattle(spawnOne().on(
      "onLevelStart", [](HookLevel& l) { l.ForceSelectAlly(l.GetUnits("*", "*", 0).first()); }));
  b.deploy();
  b.fight();
  b.select(b.attackers().front());
  EXPECT_EQ(count(b.trace().lines(), "> onUnitSelected(unit#7) (no handler)"), 1) << b.trace().text();
}

TEST(Events, NoActionReachesADeadOrUnknownUnitButEachLeavesANote) {
  sim::Battle b = makeBattle(spawnOne());
  b.deploy();
  b.fight();  // the deploy units 1-3 are dead handles now; 4-6 stand in their place
  // Three kinds of handle are tried: a unit replaced at Fight, a number that was never given out,
  // and a unit that dies while inside an area.
  const UnitHandle deployUnit = b.host().handle(1), unknown = b.host().handle(99),
                   diedInside = b.host().handle(4);
  // The unit enters alive and is killed inside, so the later leave is refused because of its death
  // and not because it was never there.
  b.enter("gate", diedInside);
  b.kill(diedInside);
  // Everything up to here is allowed and leaves ordinary events. ElementsAre then demands exactly
  // the listed lines, so a refused action that still raised an event would fail the test.
  const std::size_t mark = b.mark();
  b.kill(deployUnit);
  b.enter("gate", deployUnit);
  b.leave("gate", diedInside);
  b.select(deployUnit);
  b.order(unknown, "charge");
  b.health(deployUnit, 40);
  b.engaged(unknown);
  // An empty handle is refused when an action needs a unit, as here, while selecting with it goes
  // through as an event that carries nil.
  b.kill(UnitHandle());
  b.select(UnitHandle());  // an event naming no unit, as tests raise one
  EXPECT_THAT(
      b.trace().lines(mark),
      ::testing::ElementsAre("# kill unit#1: the unit is dead", "# enter gate unit#1: the unit is dead",
                             "# leave gate unit#4: the unit is dead", "# select unit#1: the unit is dead",
                             "# order unit#99 charge: no such unit", "# health unit#1 40: the unit is dead",
                             "# engaged unit#99: no such unit", "# kill nil: no such unit",
                             "> onUnitSelected(nil) (no handler)"));
}

// ---- phases and recreation at Fight
// ------------------------------------------------------------------------

TEST(Phases, DeployPlacesStartGroupsThenQueueAssetsThenOnDeployStart) {
  sim::BattleOptions o;
  // Two groups carry the start marker, one in front in capitals and one at the end in small
  // letters, and both must be recognised. "wave1" has none and must stay off the field, although
  // it is listed first.
  o.host.groups = {{.name = "wave1", .units = {{"Orc", 1}}},
                   {.name = "[START]archers", .units = {{"Archer", 2}}},
                   {.name = "camp[start]", .units = {{"Camper", 1}}}};
  sim::Battle b = makeBattle(HookLevel::Script().on("QueueAssets",
                                                    [](HookLevel& l) {
                                                      // Listing the units from QueueAssets shows that the
                                                      // start groups are placed before this handler runs,
                                                      // not just before onDeployStart.
                                                      l.GetUnits("*");
                                                      l.QueueVFX("fx");
                                                    }),
                             o);
  b.deploy();
  EXPECT_THAT(b.trace().lines(),
              ContainsInOrder(Lines{"> QueueAssets()", "GetUnits(\"*\") -> [unit#1, unit#2, unit#3]",
                                    "QueueVFX(\"fx\")", "> onDeployStart() (no handler)"}));
  // Two archers and one camper make three; a fourth would mean that "wave1" had been placed as
  // well.
  ASSERT_EQ(b.defenders().size(), 3u);
  EXPECT_EQ(b.defenders()[0].id(), "Archer");
  EXPECT_EQ(b.defenders()[2].spawnId(), "camp[start]");
  // Placing a start group uses up its one spawn of the battle, so asking for it without respawning
  // yields no units.
  EXPECT_EQ(b.host().SpawnUnitsInternal("[START]archers", false, 1, 0, true), 0)
      << "already placed by the map";
}

// Fight has three grounds for being refused here: no deploy yet, the button being off, and a
// battle that is already running. It succeeds once in between.
TEST(Phases, FightIsRefusedWhileTheButtonIsOff) {
  sim::Battle b = makeBattle(HookLevel::Script().on("onDeployStart", [](HookLevel& l) {
    l.SetFightButtonEnabled(false);
    l.AddTimer(5, l.SetFightButtonEnabled, true);
  }));
  EXPECT_FALSE(b.fight()) << "not deploying yet";
  b.deploy();
  EXPECT_FALSE(b.fight());
  EXPECT_THAT(b.trace().lines(), ContainsInOrder(Lines{"# Fight refused: the Fight button is disabled"}));
  // The timer is due exactly where this step ends. It must still run within the step, or the next
  // call would find the button off.
  b.advance(5);
  EXPECT_TRUE(b.fight());
  EXPECT_EQ(b.host().phase(), sim::Phase::Battle);
  EXPECT_FALSE(b.fight()) << "once only";
}

TEST(Phases, FightRecreatesUnitsWithNewHandlesKeepingSideGroupAndType) {
  sim::BattleOptions o;
  o.host.groups = {{.name = "Leader", .units = {{"HeroVerE", 1}}, .titan = true, .area = "keep"}};
  // Declared before the battle because the handler stores into them by reference, and read after
  // Fight to see what has become of handles from deploy.
  UnitHandle deployLeader, deployTurncoat;
  sim::Battle b = makeBattle(HookLevel::Script()
                                 .on("onDeployStart",
                                     [&](HookLevel& l) {
                                       // The spawn order fixes the numbers: the leader is 1 and
                                       // the three enemies are 2..4. Unit 2 changes sides, and
                                       // recreation in the same order makes it unit 6.
                                       l.SpawnUnits("Leader", 1);
                                       l.SpawnUnits("Enemy", 1);
                                       deployLeader = l.GetUnits("Leader").first();
                                       deployTurncoat = l.GetUnits("Enemy").first();
                                       l.SwitchSide(deployTurncoat, 0);
                                       // These three settings belong to the single unit and not to
                                       // its group, and the new leader is checked for having none
                                       // of them.
                                       l.SetUnitStandGuard(deployLeader, true);
                                       l.EnableInvincibility(deployLeader);
                                       l.AddAssassinationTarget(deployLeader);
                                     })
                                 .on("onLevelStart", [](HookLevel& l) { l.GetUnits("*", "*", 1); }),
                             o);
  b.deploy();
  const std::size_t mark = b.mark();
  b.fight();
  const Lines lines = b.trace().lines(mark);
  // Four deploy units (the leader, three made-up "Enemy"), recreated as 5..8, then the six Soldiers.
  EXPECT_THAT(lines, ContainsInOrder(Lines{"# Fight", "> onLevelStart()",
                                           "GetUnits(\"*\", \"*\", 1) -> [unit#5, unit#7, unit#8]"}));
  // Swapping the units is not a death, and the new leader standing in "keep" is not an arrival.
  // Either event would set off level scripts at the very start of the battle.
  for (const std::string& l : lines) {
    EXPECT_EQ(l.find("onUnitDestroyed"), std::string::npos) << l;
    EXPECT_EQ(l.find("Tul_OnTrigger"), std::string::npos) << l;
  }
  EXPECT_EQ(deployLeader.health(), 0) << "a deploy handle no longer denotes a living unit";
  EXPECT_EQ(deployLeader.spawnId(), "Leader") << "but still reads";
  // Handle 5 is the recreated leader. Type, group, titan flag and area come from the group's
  // description and must be there again.
  const sim::SimHost::UnitRec& leader = *b.host().unit(b.host().handle(5));
  EXPECT_EQ(leader.type, "HeroVerE");
  EXPECT_EQ(leader.spawnId, "Leader");
  EXPECT_TRUE(leader.titan);
  EXPECT_EQ(leader.areas.count("keep"), 1u);
  EXPECT_FALSE(leader.standGuard || leader.invincible || leader.assassinationTarget)
      << "per-unit settings dropped";
  EXPECT_EQ(b.host().unit(b.host().handle(6))->side, 0) << "a side switched in deploy carries over";
  // The turncoat and the six Soldiers make seven attackers. The turncoat comes first as unit 6,
  // and the army follows from 9, after the recreated defenders 7 and 8.
  ASSERT_EQ(b.attackers().size(), 7u);
  EXPECT_EQ(b.attackers()[1].id(), "Soldier");
  EXPECT_EQ(b.attackers()[1].hostId(), 9u);
}

// ---- preview ----------------------------------------------------------------------------------------------

TEST(Preview, ListsTheRequestsOfCreateStartingTroopsOnAFreshState) {
  // The preview takes settings and not a running battle, so the castle level that the script asks
  // for has to come from here.
  sim::SimSettings settings;
  settings.castleLevel = 7;
  settings.groups = {{.name = "wave_a", .units = {{"Orc", 2}}}, {.name = "wave_b", .units = {{"Orc", 2}}}};
  // The onDeployStart handler is a trap: if the preview ran it, a request for "never" would appear
  // in the list.
  const auto script = HookLevel::Script()
                          .on("onDeployStart", [](HookLevel& l) { l.SpawnUnits("never", 1); })
                          .on("createStartingTroops", [](HookLevel& l, const Value& forPlinth) {
                            l.SpawnUnits("start", l.GetPlayerCastleLevel());
                            if (!forPlinth.truthy()) return;
                            l.SpawnUnits("start", 9);  // once per battle: nothing more
                            // A respawn is not bound by the rule of one spawn per battle, and its
                            // row is marked accordingly.
                            l.RespawnUnits("BossTitan", 12);
                            // A pattern is split into one row for each group it matches, here two.
                            // One that matches nothing, like "ghost*", still gives a row with 0
                            // units, so the request is not lost from the list.
                            l.SpawnUnits("wave_*", 3);
                            l.SpawnUnits("ghost*", 4);
                          });
  sim::Trace trace;
  const std::vector<sim::SpawnRequest> r = sim::preview(script.factory(), settings, &trace);
  // Six requests give five rows: the repeated "start" adds none, "wave_*" adds two, and the other
  // three add one each.
  ASSERT_EQ(r.size(), 5u) << trace.text();
  // Puts a request into one line of text, such as "start 7 once 3" for group, level, kind and
  // number of units, so that a failed check shows the whole row.
  auto row = [](const sim::SpawnRequest& q) {
    return q.spawnId + " " + numberString(q.level) + (q.respawn ? " respawn " : " once ") +
           std::to_string(q.units);
  };
  EXPECT_EQ(row(r[0]), "start 7 once 3");
  EXPECT_EQ(row(r[1]), "BossTitan 12 respawn 1");
  EXPECT_EQ(row(r[2]), "wave_a 3 once 2");
  EXPECT_EQ(row(r[3]), "wave_b 3 once 2");
  EXPECT_EQ(row(r[4]), "ghost* 4 once 0");
  EXPECT_THAT(trace.lines(),
              ContainsInOrder(Lines{"GetPlayerCastleLevel() -> 7", "> createStartingTroops(true)"}));
  EXPECT_THAT(trace.lines(), LacksLine("> onDeployStart()"));
}

// ---- runaway guard ----------------------------------------------------------------------------------------

struct RunawayCase {
  // `note` is the last line the trace must end with. It tells which of the two limits stopped the
  // run: callbacks within one timer call, or script calls at one moment.
  const char* name;
  HookLevel::Script script;
  const char* note;
  friend void PrintTo(const RunawayCase& c, std::ostream* os) { *os << c.name; }
};

class RunawayGuard : public ::testing::TestWithParam<RunawayCase> {};

TEST_P(RunawayGuard, StopsTheRunWithANote) {
  const RunawayCase& c = GetParam();
  sim::Battle b = makeBattle(c.script);
  b.deploy();
  b.fight();
  // Closes the dialog line that one of the levels leaves open, which starts that level's loop. The
  // others loop through timers alone.
  b.talkEnd();
  b.run();
  EXPECT_TRUE(b.runawayStopped());
  EXPECT_TRUE(b.over());
  // The loops take no game time, so the run has to stop near the start and not by reaching its
  // end. The missing end note below confirms it.
  EXPECT_LT(b.now(), 10);
  EXPECT_EQ(b.trace().entries().back().text, c.note);
  EXPECT_THAT(b.trace().lines(), LacksLine("# end of run"));
}

// Queues itself again with no delay, so the next callback is already due when this one returns and
// the same Tul_Timer call picks it up. The calls follow one another through the timer queue and do
// not nest, so the stack does not grow.
void rearm(HookLevel& l) {
  l.AddTimer(0, l.fn("again", [&l] { rearm(l); }));
}

// Each call fails after re-arming: the host's call after each failure keeps the clock at one moment.
void rearmAndFail(HookLevel& l) {
  // The timer has to be set before the failure, as the error leaves the function and nothing after
  // it would run. Each timer call ends after one callback, so the limit within a call is not
  // reached and the one for script calls at one moment has to stop the run.
  l.AddTimer(0, l.fn("broken", [&l] { rearmAndFail(l); }));
  failHere(l);
}

INSTANTIATE_TEST_SUITE_P(
    Battle, RunawayGuard,
    ::testing::Values(
        RunawayCase{"TimerCallbackReArmingItselfWithNoDelay",
                    spawnOne().on("onLevelStart", [](HookLevel& l) { rearm(l); }),
                    "# runaway: a Tul_Timer call ran more than 100000 timer callbacks; run stopped"},
        RunawayCase{"TimerCallbackReArmingItselfAndFailing",
                    spawnOne().on("onLevelStart", [](HookLevel& l) { rearmAndFail(l); }),
                    "# runaway: more than 100000 calls into the scripts at one moment; run stopped"},
        RunawayCase{"LinesClosingIntoNewLinesAtOneMoment",
                    spawnOne()
                        .on("onLevelStart", [](HookLevel& l) { l.ShowDialogDismiss("p", "TXT_A"); })
                        .on("onTalkingHeadFinish",
                            [](HookLevel& l, const Value& text) {
                              // Opening a line and hiding it at once causes another finish event,
                              // which is delivered after this handler returns and opens the next
                              // line. No timer is involved, so counting timer callbacks would not
                              // catch this loop.
                              l.ShowDialogEternal("p", text.asText());
                              l.HideDialog();
                            })
                        .on("onCameraAnimationFinish", [](HookLevel&) {}),
                    "# runaway: more than 100000 calls into the scripts at one moment; run stopped"}),
    [](const auto& info) { return std::string(info.param.name); });

// The guard counts the callbacks one Tul_Timer call runs, however often each of them reads the clock.
struct TimerChainCase {
  const char* name;
  int callbacks;   // run one after the other within one Tul_Timer call
  int clockReads;  // by each callback, besides the one of queuing the next
  bool stopped;
  friend void PrintTo(const TimerChainCase& c, std::ostream* os) { *os << c.name; }
};

class RunawayCount : public ::testing::TestWithParam<TimerChainCase> {};

// Runs as one link of a chain: it reads the clock, then queues the next link while any are left.
// With *left at 3 it goes to 2 and 1, queuing each time, and stops at 0, so exactly three
// callbacks run.
void chainStep(HookLevel& l, const std::shared_ptr<int>& left, int reads) {
  for (int i = 0; i < reads; ++i) l.ScriptGetTime();
  // The lambda copies the shared pointer, so the counter lives as long as a link is waiting and
  // all links count down the same number.
  if (--*left > 0) l.AddTimer(0, l.fn("step", [&l, left, reads] { chainStep(l, left, reads); }));
}

TEST_P(RunawayCount, CountsCallbacksNotClockReads) {
  const TimerChainCase& c = GetParam();
  sim::Battle b = makeBattle(spawnOne().on("onLevelStart", [c](HookLevel& l) {
    // Created when the handler runs and not with the level, so every battle played from this
    // script starts with a full count.
    auto left = std::make_shared<int>(c.callbacks);
    l.AddTimer(0, l.fn("step", [&l, left, reads = c.clockReads] { chainStep(l, left, reads); }));
  }));
  b.deploy();
  b.fight();
  b.advance(1);
  EXPECT_EQ(b.runawayStopped(), c.stopped);
}

// The limit itself is still allowed and one more is not. The first case reads the clock about
// 300000 times within its 100000 callbacks, so a guard that counted reads would stop it wrongly.
INSTANTIATE_TEST_SUITE_P(Battle, RunawayCount,
                         ::testing::Values(TimerChainCase{"TheLimitWithManyClockReads", 100000, 2, false},
                                           TimerChainCase{"OneCallbackPastTheLimit", 100001, 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- determinism ------------------------------------------------------------------------------------------

HookLevel::Script randomLevel() {
  // Puts random numbers into a level, a delay, a timer's output and the death handler, so that a
  // difference in the draws or in their order shows in the trace.
  return HookLevel::Script()
      .on("onDeployStart",
          [](HookLevel& l) {
            // Keeps the battle going after the defenders have fallen, so that the whole 120 s can
            // be compared.
            l.SetWinnable(false);
            l.SpawnUnits("Enemy", l.random(1, 20));
            l.ShowDialog("p", "TXT_HELLO");
            l.AddTimer(l.random(), l.fn("roll", [&l] { l.print("roll", l.random(1, 100)); }));
          })
      .on("onLevelStart",
          [](HookLevel& l) {
            // These callbacks make automatic play send an attacker into "gate", and the print
            // gives the line that the test looks for.
            l.SetTriggerCallbacks(
                "gate", l.fn("gate_onTriggerEnter", [&l](UnitHandle u) { l.print("in", u); }), Function());
            l.ScriptShowMessageBox("T", "B");
          })
      .on("onUnitDestroyed", [](HookLevel& l, const Value& u) { l.print("dead", u, l.random(1, 6)); });
}

// Builds a new battle for each call, so two runs have nothing in common but the options and the
// seed.
std::string playRandomLevel(std::uint64_t seed) {
  sim::BattleOptions o;
  o.seed = seed;
  o.autoPlay = true;
  o.end = 120;
  sim::Battle b = makeBattle(randomLevel(), o);
  b.deploy();
  b.run();
  return b.trace().text();
}

TEST(Determinism, SameOptionsAndSeedGiveTheSameTraceByteForByte) {
  const std::string first = playRandomLevel(42);
  EXPECT_EQ(first, playRandomLevel(42));
  EXPECT_NE(first, playRandomLevel(43)) << "the seed reaches the level's random numbers";
  // Two traces that stopped early would also be equal. An attacker's entry into the area shows
  // that the runs got well into the battle.
  EXPECT_NE(first.find("ScriptPrint(\"in [Unit 'Soldier'"), std::string::npos) << first;
}

}  // namespace
