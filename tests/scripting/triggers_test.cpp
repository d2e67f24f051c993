// Trigger bookkeeping as the host reports crossings: the library's log lines, its records, the level's
// enter and leave callbacks and the replay for units already inside.
#include <string>
#include <vector>

#include "tests/scripting/probe_level.hpp"
#include "tests/support/battle_steps.hpp"

using namespace bs;
using namespace bs::testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {
// Three attackers and a defender standing on the deploy field.
sim::BattleOptions field() {
  // The enemy group gives no side and comes out on side 1. The three Soldiers share type, side and
  // spawnId, so their log lines read the same; a test that must tell them apart compares handles.
  return onMap({group({.name = "[START]player", .units = 3, .side = 0, .type = "Soldier"}),
                group({.name = "[START]enemy", .units = 1, .type = "Militia"})});
}
// Reads the library's own record of an area, which is kept apart from the host's live list and can
// differ from it, for example after a unit dies inside.
const TriggerTable& record(ProbeBattle& t, const char* area) {
  return t.battle.state().library().triggerTable(area);
}
}  // namespace

TEST(Triggers, EveryCrossingIsLoggedAndCountedWhetherOrNotTheAreaHasCallbacks) {
  ProbeBattle t(field());
  Probe& p = t.probe;
  // Registered while the area is still empty, so nothing replays and each tick or tock in the log
  // answers a crossing made below.
  p.on("onDeployStart", [&p] { p.SetTriggerCallbacks("trap", &Probe::tick, &Probe::tock); });
  t.battle.deploy();
  const std::vector<UnitHandle> a = t.battle.attackers();
  const UnitHandle enemy = t.battle.defenders().front();
  t.battle.enter("trap", a[0]);
  t.battle.enter("elsewhere", enemy);
  t.battle.enter("trap", enemy);
  t.battle.leave("trap", a[0]);
  // The crossing line comes before the callback's own line. "elsewhere" has no callbacks, so its
  // entry leaves just the crossing line.
  EXPECT_THAT(t.log(),
              ElementsAre("trigger enter:trap by Soldier side:0",
                          "tick [Unit 'Soldier' side:0 spawnId:'[START]player']",
                          "trigger enter:elsewhere by Militia side:1", "trigger enter:trap by Militia side:1",
                          "tick [Unit 'Militia' side:1 spawnId:'[START]enemy']",
                          "trigger leave:trap by Soldier side:0",
                          "tock [Unit 'Soldier' side:0 spawnId:'[START]player']"));
  // Two entries and one exit: 1 + 1 - 1 = 1, with the enemy the one left in the list.
  EXPECT_EQ(record(t, "trap").count, 1);
  EXPECT_THAT(record(t, "trap").units, ElementsAre(enemy));
  EXPECT_EQ(record(t, "elsewhere").count, 1);
  // An entry alone is enough for an area to be counted; it does not give the area a callback.
  EXPECT_FALSE(record(t, "elsewhere").callback);
}

// The callback disables its own area on its first call. The replay has to notice that between
// units, or the two other Soldiers inside would spring the trap as well.
TEST(Triggers, AOneShotCallbackRegisteredWithSeveralUnitsInsideRunsExactlyOnce) {
  ProbeBattle t(field());
  Probe& p = t.probe;
  p.on("trap_onTriggerEnter", [&p](UnitHandle u) {
    p.print("sprung by", u.id());
    p.DisableTrigger("trap");
  });
  // Registering from onUnitSelected lets the test choose the moment: entries made before select()
  // are already recorded when the registration runs, so they are replayed rather than called live.
  p.on("onUnitSelected", [&p] { p.SetTriggerCallbacks("trap", p.state().lookup("trap_onTriggerEnter")); });
  t.battle.deploy();
  for (UnitHandle u : t.battle.attackers()) t.battle.enter("trap", u);
  // Taken after the three entries, so their crossing lines stay out of the comparison and what
  // follows comes from the replay.
  const std::size_t mark = t.logMark();
  t.battle.select(UnitHandle());
  EXPECT_THAT(t.log(mark), ElementsAre("sprung by Soldier"));
  // Later entries are logged and counted only.
  t.battle.enter("trap", t.battle.defenders().front());
  EXPECT_THAT(t.log(mark), ElementsAre("sprung by Soldier", "trigger enter:trap by Militia side:1"));
  // Three attackers and then the defender: disabling the area stops its callbacks, not its
  // counting.
  EXPECT_EQ(record(t, "trap").count, 4);
}

// Entry order is enemy, a[2], a[0]. After a[2] leaves, the replay must give enemy, then a[0]: the
// exit closes the gap without reordering the rest, and the order is not that of the unit list.
TEST(Triggers, RegistrationReplaysForEachUnitInsideInOrderOfEntry) {
  ProbeBattle t(field());
  Probe& p = t.probe;
  p.on("onUnitSelected", [&p] { p.SetTriggerCallbacks("zone", &Probe::tick); });
  t.battle.deploy();
  const std::vector<UnitHandle> a = t.battle.attackers();
  const UnitHandle enemy = t.battle.defenders().front();
  t.battle.enter("zone", enemy);
  t.battle.enter("zone", a[2]);
  t.battle.enter("zone", a[0]);
  t.battle.leave("zone", a[2]);
  const std::size_t mark = t.battle.mark();
  t.battle.select(UnitHandle());
  std::vector<std::string> ticked;
  // Reads the host call trace instead of the log and keeps the calls that begin with the tick
  // print; rfind with position 0 is a prefix test.
  for (const std::string& c : t.battle.trace().calls(mark))
    if (c.rfind("ScriptPrint(\"tick", 0) == 0) ticked.push_back(c);
  EXPECT_THAT(ticked, ElementsAre("ScriptPrint(\"tick [Unit 'Militia' side:1 spawnId:'[START]enemy']\")",
                                  "ScriptPrint(\"tick [Unit 'Soldier' side:0 spawnId:'[START]player']\")"));
  // The printed text is the same for a[0] and a[2], so the handles are what prove that the right
  // Soldier stayed.
  EXPECT_THAT(record(t, "zone").units, ElementsAre(enemy, a[0]));
}

TEST(Triggers, AReplayStopsWhenTheCallbackRegistersAnotherOne) {
  ProbeBattle t(field());
  Probe& p = t.probe;
  p.on("first", [&p](UnitHandle) {
    p.print("first");
    // Runs while the outer replay is still walking the units of the same area. If that replay went
    // on to the second unit, there would be more than the three lines expected below.
    p.SetTriggerCallbacks("zone", &Probe::tock);
  });
  p.on("onUnitSelected", [&p] { p.SetTriggerCallbacks("zone", p.state().lookup("first")); });
  t.battle.deploy();
  t.battle.enter("zone", t.battle.attackers()[0]);
  t.battle.enter("zone", t.battle.attackers()[1]);
  const std::size_t mark = t.logMark();
  t.battle.select(UnitHandle());
  // The nested registration replays its own callback for both units; the first replay then stops.
  EXPECT_THAT(t.log(mark), ElementsAre("first", "tock [Unit 'Soldier' side:0 spawnId:'[START]player']",
                                       "tock [Unit 'Soldier' side:0 spawnId:'[START]player']"));
}

TEST(Triggers, AnUndefinedCallbackClearsTheAreasCallbacksAndCallsNothing) {
  ProbeBattle t(field());
  Probe& p = t.probe;
  p.on("onDeployStart", [&p] { p.SetTriggerCallbacks("trap", &Probe::tick, &Probe::tock); });
  // No function of this name is defined, so the lookup finds nothing to call. Registering that
  // result replaces both earlier callbacks, and although a unit is inside, nothing is replayed.
  p.on("onUnitSelected", [&p] { p.SetTriggerCallbacks("trap", p.state().lookup("trap_onTriggerEnter")); });
  t.battle.deploy();
  const UnitHandle u = t.battle.attackers()[0];
  t.battle.enter("trap", u);
  const std::size_t mark = t.logMark();
  t.battle.select(UnitHandle());
  t.battle.leave("trap", u);
  t.battle.enter("trap", u);
  // The exit logs no tock, so the leave callback went together with the enter callback. An
  // undefined name is not reported as an error either.
  EXPECT_THAT(t.log(mark),
              ElementsAre("trigger leave:trap by Soldier side:0", "trigger enter:trap by Soldier side:0"));
  EXPECT_THAT(t.errors(), IsEmpty());
}

TEST(Triggers, RegisteringOnlyAnEnterCallbackRemovesTheLeaveCallback) {
  ProbeBattle t(field());
  Probe& p = t.probe;
  p.on("onDeployStart", [&p] {
    p.SetTriggerCallbacks("zone", &Probe::tick, &Probe::tock);
    // A registration replaces the pair as a whole: with the leave argument omitted, the tock set
    // one line earlier does not survive.
    p.SetTriggerCallbacks("zone", &Probe::tack);
  });
  t.battle.deploy();
  const UnitHandle u = t.battle.attackers()[0];
  t.battle.enter("zone", u);
  t.battle.leave("zone", u);
  EXPECT_THAT(t.log(), ElementsAre("trigger enter:zone by Soldier side:0",
                                   "tack [Unit 'Soldier' side:0 spawnId:'[START]player']",
                                   "trigger leave:zone by Soldier side:0"));
}

TEST(Triggers, ADisabledTriggerKeepsCountingAndALaterRegistrationReplays) {
  ProbeBattle t(field());
  Probe& p = t.probe;
  p.on("onDeployStart", [&p] {
    p.SetTriggerCallbacks("gate", &Probe::tick, &Probe::tock);
    p.DisableTrigger("gate");
    // Disabling an area that has no callbacks is allowed and leaves its count at 0.
    p.DisableTrigger("never_registered");
  });
  p.on("onUnitSelected", [&p] { p.SetTriggerCallbacks("gate", &Probe::tack); });
  t.battle.deploy();
  const std::vector<UnitHandle> a = t.battle.attackers();
  t.battle.enter("gate", a[0]);
  t.battle.enter("gate", a[1]);
  t.battle.leave("gate", a[0]);
  EXPECT_THAT(t.log(),
              ElementsAre("trigger enter:gate by Soldier side:0", "trigger enter:gate by Soldier side:0",
                          "trigger leave:gate by Soldier side:0"));
  // 2 entries - 1 exit = 1, counted although the area was disabled before the first crossing.
  EXPECT_EQ(record(t, "gate").count, 1);
  EXPECT_EQ(record(t, "never_registered").count, 0);
  const std::size_t mark = t.logMark();
  t.battle.select(UnitHandle());
  // Disabling does not block a later registration. Only a[1] is still inside, so tack runs once.
  EXPECT_THAT(t.log(mark), ElementsAre("tack [Unit 'Soldier' side:0 spawnId:'[START]player']"));
}

TEST(Triggers, AReplacedTulOnTriggerEnterLeavesTheLibrarysLeaveRunningAndCountsGoBelowZero) {
  ProbeBattle t(field());
  Probe& p = t.probe;
  // A script function of this name takes the place of the library's entry handler. This one just
  // prints, so an entry is neither logged, counted nor recorded, and the registered tick is never
  // reached.
  p.on("Tul_OnTriggerEnter",
       [&p](std::string trigger, UnitHandle u) { p.print("own enter", trigger, u.side()); });
  p.on("onDeployStart", [&p] { p.SetTriggerCallbacks("zone", &Probe::tick, &Probe::tock); });
  p.on("onUnitSelected", [&p] { p.SetTriggerCallbacks("zone", &Probe::tack); });
  t.battle.deploy();
  const UnitHandle u = t.battle.attackers()[0];
  t.battle.enter("zone", u);
  t.battle.leave("zone", u);
  // The entry was not counted but the library still handles the exit, so 0 - 1 = -1; the count is
  // not held at zero.
  EXPECT_EQ(record(t, "zone").count, -1);
  // This entry goes to the replacement too, so the library's record does not change and no unit is
  // listed for a replay.
  t.battle.enter("zone", u);
  t.battle.select(UnitHandle());  // count 0 and nobody recorded inside: no replay
  EXPECT_THAT(t.log(),
              ElementsAre("own enter zone 0", "trigger leave:zone by Soldier side:0",
                          "tock [Unit 'Soldier' side:0 spawnId:'[START]player']", "own enter zone 0"));
  EXPECT_THAT(t.errors(), IsEmpty());
}

TEST(Triggers, ACallbackErrorEndsTheCallAfterTheMembershipUpdate) {
  ProbeBattle t(field());
  Probe& p = t.probe;
  p.on("trap_onTriggerEnter", [&p](UnitHandle u) {
    p.print("entered");
    // Assigning to a unit raises the script error, which ends the callback before its last print.
    u.set("side", Value(1));
    p.print("never");
  });
  p.on("onDeployStart", [&p] { p.SetTriggerCallbacks("trap", p.state().lookup("trap_onTriggerEnter")); });
  t.battle.deploy();
  t.battle.enter("trap", t.battle.attackers()[0]);
  t.battle.enter("trap", t.battle.attackers()[1]);
  // One error for each entry: the first failure leaves the callback registered, so the second unit
  // runs it again. The message names the handler that was running and, in brackets, the function
  // that failed.
  EXPECT_THAT(t.errors(),
              ElementsAre("! error in Tul_OnTriggerEnter (fn:trap_onTriggerEnter): Cannot assign to units",
                          "! error in Tul_OnTriggerEnter (fn:trap_onTriggerEnter): Cannot assign to units"));
  // Both units are counted and listed because the record is updated before the callback runs. In
  // the other order a failing callback would lose them.
  EXPECT_EQ(record(t, "trap").count, 2);
  EXPECT_EQ(record(t, "trap").units.size(), 2u);
}

TEST(Triggers, CountsAndListsComeFromTheHostsLiveState) {
  ProbeBattle t(field());
  Probe& p = t.probe;
  // The numbers are printed in one line, so the log shows them in this order: attackers,
  // defenders, side 0, listed attackers, first enemy's id, side 1.
  p.on("onUnitSelected", [&p] {
    const int attackers = p.CountAttackersInTrigger("keep");
    const int defenders = p.CountDefendersInTrigger("keep");
    const int side0 = p.CountUnitsInTrigger("keep", 0);
    const UnitList listed = p.CheckAttackersInTrigger("keep");
    const UnitList enemies = p.CheckDefendersInTrigger("keep");
    const UnitList side1 = p.CheckUnitsInTrigger("keep", 1);
    p.print(attackers, defenders, side0, listed.size(), enemies.first().id(), side1.size());
  });
  t.battle.deploy();
  t.battle.enter("keep", t.battle.attackers()[0]);
  t.battle.enter("keep", t.battle.attackers()[1]);
  t.battle.enter("keep", t.battle.defenders()[0]);
  t.battle.kill(t.battle.attackers()[1]);  // dies inside: the host lists it no more, the record keeps it
  // Two marks for two records: this one is a position in the host call trace, the next a position
  // in the script log.
  const std::size_t mark = t.battle.mark();
  const std::size_t logMark = t.logMark();
  t.battle.select(UnitHandle());
  EXPECT_THAT(t.log(logMark), ElementsAre("1 1 1 1 Militia 1"));
  // Each of the six queries asks the host again, in the order of the handler: sides 0, 1, 0, 0, 1,
  // 1. The dead attacker is missing from the answers.
  EXPECT_THAT(
      t.calls(mark),
      ContainsInOrder(std::vector<std::string>{
          "GetUnitsInTrigger(\"keep\", 0) -> [unit#1]", "GetUnitsInTrigger(\"keep\", 1) -> [unit#4]",
          "GetUnitsInTrigger(\"keep\", 0) -> [unit#1]", "GetUnitsInTrigger(\"keep\", 0) -> [unit#1]",
          "GetUnitsInTrigger(\"keep\", 1) -> [unit#4]", "GetUnitsInTrigger(\"keep\", 1) -> [unit#4]"}));
  // Three entries and no exit: a death inside is not counted as leaving, so the record says 3
  // where the host lists 2.
  EXPECT_EQ(record(t, "keep").count, 3);
}

// The entry callback ends its own area's callbacks while it runs: a function written in place must
// keep its body (here its captured text) alive until it returns.
TEST(Triggers, ACallbackWrittenInPlaceMayDisableItsOwnAreaWhileItRuns) {
  ProbeBattle t(field());
  Probe& p = t.probe;
  p.on("onDeployStart", [&p] {
    const std::string said(40, 'x');  // longer than any inline string: it lives in the body's own storage
    // The text is captured by value because the local string ends with the onDeployStart handler,
    // long before the first entry calls this function.
    p.SetTriggerCallbacks("trap", Function([&p, said](UnitHandle u) {
                            // Disabling must come before the print: the captured text is then read
                            // after the area has dropped its callbacks, which is the case under
                            // test.
                            p.DisableTrigger("trap");
                            p.print(said, u.id());
                          }),
                          Function());
  });
  t.battle.deploy();
  const std::size_t mark = t.logMark();
  t.battle.enter("trap", t.battle.attackers().front());
  // The second entry logs its crossing and nothing more, which shows that the disabling took
  // effect.
  t.battle.enter("trap", t.battle.defenders().front());
  EXPECT_THAT(t.log(mark), ElementsAre("trigger enter:trap by Soldier side:0", std::string(40, 'x') + " Soldier",
                                       "trigger enter:trap by Militia side:1"));
}

// The crossing line is built on the stack for the usual short parts; a name too long for that and a
// side of more than one digit take the other ways, and must write the same line.
TEST(Triggers, ALongNameOrASideOfSeveralDigitsIsLoggedLikeAnyOther) {
  const std::string longType(300, 't');
  ProbeBattle t(onMap({group({.name = "[START]player", .units = 1, .side = 0, .type = longType}),
                       group({.name = "[START]far", .units = 1, .side = 12, .type = "Scout"}),
                       group({.name = "[START]enemy", .units = 1, .type = "Militia"})}));
  t.battle.deploy();
  const std::string longArea(200, 'a');
  const std::size_t mark = t.logMark();
  t.battle.enter(longArea, firstOf(t.battle, "[START]player"));
  t.battle.enter("trap", firstOf(t.battle, "[START]far"));
  t.battle.leave(longArea, firstOf(t.battle, "[START]player"));
  t.battle.leave("trap", firstOf(t.battle, "[START]far"));
  // The long line has 14 + 200 + 4 + 300 + 7 = 525 characters, and side 12 must keep both digits.
  // Entry and exit are both checked.
  EXPECT_THAT(t.log(mark), ElementsAre("trigger enter:" + longArea + " by " + longType + " side:0",
                                       "trigger enter:trap by Scout side:12",
                                       "trigger leave:" + longArea + " by " + longType + " side:0",
                                       "trigger leave:trap by Scout side:12"));
}

// A unit the map placed inside reports no entry; its exit brings the count to 0 while a unit that did
// enter is still inside, and the registration replays for that one all the same.
TEST(Triggers, RegistrationReplaysForEveryUnitRecordedInsideWhateverTheCount) {
  ProbeBattle t(
      onMap({group({.name = "[START]guard", .units = 1, .side = 0, .type = "Guard", .area = "zone"}),
             group({.name = "[START]player", .units = 1, .side = 0, .type = "Soldier"})}));
  Probe& p = t.probe;
  p.on("onUnitSelected", [&p] { p.SetTriggerCallbacks("zone", &Probe::tick); });
  t.battle.deploy();
  // The guard's entry was never counted, so its exit gives 0 - 1 = -1, and the player's entry then
  // brings the count back to 0.
  t.battle.leave("zone", firstOf(t.battle, "[START]guard"));
  t.battle.enter("zone", firstOf(t.battle, "[START]player"));
  // An ASSERT, since the rest proves something only if the count really is 0 while a unit is
  // inside.
  ASSERT_EQ(record(t, "zone").count, 0);
  const std::size_t mark = t.logMark();
  t.battle.select(UnitHandle());
  // The replay goes by the recorded units, not by the count; a check for a count above 0 would
  // skip the player.
  EXPECT_THAT(t.log(mark), ElementsAre("tick [Unit 'Soldier' side:0 spawnId:'[START]player']"));
}

// The replay runs inside the handler that registers: an error in the replayed callback unwinds that
// handler too, and what follows the registration in it never runs.
TEST(Triggers, AnErrorInAReplayedCallbackEndsTheHandlerThatRegistered) {
  ProbeBattle t(field());
  Probe& p = t.probe;
  p.on("trap_onTriggerEnter", [&p](UnitHandle u) {
    p.print("replayed for", u.id());
    u.set("side", Value(1));
  });
  p.on("onUnitSelected", [&p] {
    p.SetTriggerCallbacks("trap", p.state().lookup("trap_onTriggerEnter"));
    p.SetTriggerCallbacks("gate", &Probe::tick);
  });
  t.battle.deploy();
  // Defining a function called trap_onTriggerEnter does not attach it to the area. These entries
  // do not run it, or errors would already be listed for them.
  t.battle.enter("trap", t.battle.attackers()[0]);
  t.battle.enter("trap", t.battle.attackers()[1]);
  const std::size_t mark = t.logMark();
  t.battle.select(UnitHandle());
  // The error is reported under onUnitSelected, the handler the replay runs in, and not under the
  // entry handler. There is one error, as the second unit is not reached.
  EXPECT_THAT(t.errors(),
              ElementsAre("! error in onUnitSelected (fn:trap_onTriggerEnter): Cannot assign to units"));
  EXPECT_THAT(t.log(mark), ElementsAre("replayed for Soldier"));
  // The callback is stored before the replay starts, so it stays registered after the error, while
  // the registration for "gate" was never reached.
  EXPECT_TRUE(record(t, "trap").callback);
  EXPECT_FALSE(record(t, "gate").callback);
}
