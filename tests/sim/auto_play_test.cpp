// Automatic play: the intro ends, Fight is pressed, defenders fall one by one, attackers walk into the
// areas that have callbacks, and ordered units reach the areas they were sent to.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/sim/hook_level.hpp"
#include "tests/support/trace_lines.hpp"
#include "tests/support/trace_matchers.hpp"

using namespace bs;
using namespace bs::testing;

namespace {

// Sets up a run that plays itself up to `end` seconds. "Enemy" is listed as twelve Orcs, so
// spawning it first gives the fixed handles 1..12 that the expected lines count from. "Gate" puts
// one Pikeman in the area "gate", but stays off the field until a level spawns it.
sim::BattleOptions autoPlay(double end = 60) {
  sim::BattleOptions o;
  o.autoPlay = true;
  o.end = end;
  o.host.groups = {{.name = "Enemy", .units = {{"Orc", 12}}},
                   {.name = "Gate", .units = {{"Pikeman", 1}}, .area = "gate"}};
  return o;
}

// Twelve defenders and no victory rule, so the battle outlasts every automatic step.
HookLevel::Script holdout(std::function<void(HookLevel&)> deploy = {},
                          std::function<void(HookLevel&)> start = {}) {
  // `deploy` runs after "Enemy" is spawned, so units it adds are numbered after the twelve.
  // Defenders fall two seconds apart: with Fight at 13 s the last one is due at 37 s, and without
  // SetWinnable(false) the victory rule would then end the battle before the entry that one test
  // expects at 38 s.
  HookLevel::Script s;
  s.on("onDeployStart", [deploy](HookLevel& l) {
    l.SetWinnable(false);
    l.SpawnUnits("Enemy", 1);
    if (deploy) deploy(l);
  });
  // An empty `start` is not registered, because calling an empty std::function would throw
  // std::bad_function_call. `deploy` gets the same check inside its handler.
  if (start) s.on("onLevelStart", start);
  return s;
}

// `deploy` arranges when the Fight button is on, and `fightLine` is the timed trace line that must
// follow from it.
struct FightCase {
  const char* name;
  std::function<void(HookLevel&)> deploy;
  const char* fightLine;
  // GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
  // of the raw bytes of the struct.
  friend void PrintTo(const FightCase& c, std::ostream* os) { *os << c.name; }
};

class AutoFight : public ::testing::TestWithParam<FightCase> {};

// The press comes one second after the later of two moments: the end of the intro at 3 s and the
// button being on. With the button on from the start that is 3 + 1 = 4 s.
TEST_P(AutoFight, PressedOneSecondAfterTheButtonIsOnFollowingTheIntro) {
  sim::Battle b = makeBattle(holdout(GetParam().deploy), autoPlay());
  b.deploy();
  b.run();
  const Lines lines = timedLines(b.trace());
  EXPECT_THAT(lines, ContainsInOrder(Lines{"3.000 > onCameraAnimationFinish(\"CAMERA_INTRO*\") (no handler)",
                                           GetParam().fightLine}))
      << b.trace().text();
  // A press tried while the button is off would leave this note, so its absence shows that
  // automatic play waits instead of trying again and again.
  EXPECT_THAT(b.trace().lines(), LacksLine("# Fight refused: the Fight button is disabled"));
}

INSTANTIATE_TEST_SUITE_P(AutoPlay, AutoFight,
                         ::testing::Values(FightCase{"ButtonOnFromTheStart", [](HookLevel&) {},
                                                     "4.000 # Fight"},
                                           FightCase{"ButtonOnBeforeTheIntroEnds",
                                                     [](HookLevel& l) {
                                                       // The button comes on at 1 s, while the intro still
                                                       // runs until 3 s, so the second is counted from the
                                                       // intro's end: Fight at 4 s, not at 2 s.
                                                       l.SetFightButtonEnabled(false);
                                                       l.AddTimer(1, l.SetFightButtonEnabled, true);
                                                     },
                                                     "4.000 # Fight"},
                                           FightCase{"ButtonOnAfterTheIntro",
                                                     [](HookLevel& l) {
                                                       // Here the button is the later condition: on at 7.5
                                                       // s, Fight at 8.5 s.
                                                       l.SetFightButtonEnabled(false);
                                                       l.AddTimer(7.5, l.SetFightButtonEnabled, true);
                                                     },
                                                     "8.500 # Fight"},
                                           FightCase{"ButtonOffAgainWithinTheSecond",
                                                     [](HookLevel& l) {
                                                       // The button is on at 5 s and off again at 5.5 s, so
                                                       // the press that would be due at 6 s must not
                                                       // happen. The wait starts afresh when it comes on at
                                                       // 20 s, which gives 21 s.
                                                       l.SetFightButtonEnabled(false);
                                                       l.AddTimer(5, l.SetFightButtonEnabled, true);
                                                       l.AddTimer(5.5, l.SetFightButtonEnabled, false);
                                                       l.AddTimer(20, l.SetFightButtonEnabled, true);
                                                     },
                                                     "21.000 # Fight"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AutoPlay, BattleStartCameraThenDefendersFallLowestIdFirstEveryTwoSeconds) {
  // The list index counts from 0, so at(1) among units 13..24 is unit 14. It is made invincible in
  // onLevelStart because a setting made in deploy would be lost when Fight recreates the units.
  sim::Battle b =
      makeBattle(holdout({}, [](HookLevel& l) { l.EnableInvincibility(l.GetUnits("Enemy", "*", 1).at(1)); }),
                 autoPlay(12));
  b.deploy();
  b.run();
  // Deploy units 1..12 become 13..24 at Fight (4 s); unit 14 is invincible and passed over.
  EXPECT_THAT(timedLines(b.trace()),
              ContainsInOrder(Lines{"4.000 # Fight", "6.000 > onUnitDestroyed(unit#13)",
                                    "7.000 > onCameraAnimationFinish(\"BATTLE_START\") (no handler)",
                                    "8.000 > onUnitDestroyed(unit#15)", "10.000 > onUnitDestroyed(unit#16)",
                                    "12.000 > onUnitDestroyed(unit#17)", "12.000 # end of run"}))
      << b.trace().text();
  // Units 13, 15, 16 and 17 have fallen by 12 s, so the invincible unit is now the lowest one
  // standing.
  EXPECT_EQ(b.defenders().front().hostId(), 14u);
}

// An area is entered ten seconds after its callbacks are set, or ten seconds after Fight if they
// were set in deploy. Every expected time below is one of these two sums.
TEST(AutoPlay, AnAttackerWalksIntoEachAreaTenSecondsAfterItsCallbacks) {
  sim::Battle b = makeBattle(
      holdout(
          [](HookLevel& l) {
            // Holding the button back until 12 s moves Fight to 13 s, which leaves room for the
            // ten seconds of "early" to run out while still in deploy.
            l.SetFightButtonEnabled(false);
            l.AddTimer(12, l.SetFightButtonEnabled, true);
            // Due at 10 s, in deploy with no attacker yet: walked into 10 s after Fight instead.
            l.SetTriggerCallbacks("early", l.fn("early_onTriggerEnter", [](UnitHandle) {}), Function());
            // The callbacks are withdrawn at 2 s, well before the area's ten seconds are up, so
            // nobody may walk into it later.
            l.SetTriggerCallbacks("dropped", l.fn("dropped_onTriggerEnter", [](UnitHandle) {}), Function());
            l.AddTimer(2, l.DisableTrigger, "dropped");
          },
          [](HookLevel& l) {
            // The callback disables its own trigger when entered at 23 s. The timer set below
            // fires at 13 + 15 = 28 s and gives "trap" new callbacks, so a second entry follows at
            // 38 s, made by unit 26 since unit 25 has already gone in.
            l.SetTriggerCallbacks("trap",
                                  l.fn("trap_onTriggerEnter", [&l](UnitHandle) { l.DisableTrigger("trap"); }),
                                  Function());
            // A leave callback alone is enough for the area to be walked into, while two empty
            // functions, as for "nothing", are not.
            l.SetTriggerCallbacks("exit", Function(), l.fn("exit_onTriggerLeave", [](UnitHandle) {}));
            l.SetTriggerCallbacks("nothing", Function(), Function());
            l.AddTimer(15, l.fn("again", [&l] {
              l.SetTriggerCallbacks("trap", l.fn("trap2_onTriggerEnter", [](UnitHandle) {}), Function());
            }));
          }),
      autoPlay(60));
  b.deploy();
  b.run();
  // Fight at 13 s; the twelve Orcs are recreated as 13..24, the army is 25..30.
  const Lines lines = timedLines(b.trace());
  EXPECT_THAT(lines, ContainsInOrder(Lines{"13.000 # Fight", "23.000 > Tul_OnTriggerEnter(\"trap\", unit#25)",
                                           "23.000 > Tul_OnTriggerEnter(\"exit\", unit#25)",
                                           "23.000 > Tul_OnTriggerEnter(\"early\", unit#25)",
                                           "38.000 > Tul_OnTriggerEnter(\"trap\", unit#26)"}))
      << b.trace().text();
  const Lines plain = b.trace().lines();
  // The searched names include both quotes, so a callback name such as dropped_onTriggerEnter does
  // not match by accident.
  for (const char* area : {"\"dropped\"", "\"nothing\""})
    for (const std::string& l : plain) EXPECT_EQ(l.find(area), std::string::npos) << l;
}

// An order takes ten seconds to bring a unit to its area, and a newer order for the same unit
// replaces the older one and starts its own ten seconds.
TEST(AutoPlay, OrderedUnitsReachTheirAreaTenSecondsLaterUnlessSentElsewhere) {
  sim::BattleOptions o = autoPlay(60);
  o.host.groups.push_back({.name = "Scouts", .units = {{"Rider", 2}}});
  o.host.groups.push_back({.name = "Camp", .units = {{"Tent", 1}}, .area = "camp"});
  sim::Battle b = makeBattle(holdout({},
                                     [](HookLevel& l) {
                                       // The order of these spawns fixes the handles in the
                                       // expected lines. Units 1..12 become 13..24 at Fight and
                                       // the army takes 25..30, so the next spawn starts at 31.
                                       l.SpawnUnits("Gate", 1);
                                       l.SpawnUnits("Camp", 1);
                                       l.SpawnUnits("Scouts", 1);
                                       // The pattern sends both Scouts to "gate". Unit 34 is
                                       // redirected at once and reaches "camp" at 4 + 10 = 14 s;
                                       // unit 33 is redirected at 9 s, before it would arrive, and
                                       // gets there at 19 s.
                                       l.GiveNamedUnitMoveOrder("Scout*", "gate");
                                       l.GiveUnitMoveOrder(l.GetUnits("Scouts").at(1), "camp");
                                       // No group stands in "locator_hill" and no callbacks are
                                       // set for it, so units sent there must cause no enter
                                       // event.
                                       l.GiveNamedUnitMoveOrder("Enemy", "locator_hill");
                                       l.AddTimer(5, l.fn("resend", [&l] {
                                         l.GiveUnitMoveOrder(l.GetUnits("Scouts").first(), "camp");
                                       }));
                                     }),
                             o);
  b.deploy();
  b.run();
  // Fight at 4 s; the Gate, Camp and Scouts units spawned in onLevelStart are 31, 32 and 33, 34.
  const Lines lines = timedLines(b.trace());
  EXPECT_THAT(lines, ContainsInOrder(Lines{"4.000 > Tul_OnTriggerEnter(\"gate\", unit#31)",
                                           "4.000 > Tul_OnTriggerEnter(\"camp\", unit#32)",
                                           "14.000 > Tul_OnTriggerEnter(\"camp\", unit#34)",
                                           "19.000 > Tul_OnTriggerEnter(\"camp\", unit#33)"}))
      << b.trace().text();
  EXPECT_THAT(b.trace().lines(), LacksLine("> Tul_OnTriggerEnter(\"gate\", unit#33)"))
      << "the later order replaced the one under way";
  EXPECT_THAT(b.trace().lines(), LacksLine("> Tul_OnTriggerEnter(\"gate\", unit#34)"));
  for (const std::string& l : b.trace().lines())
    EXPECT_EQ(l.find("Tul_OnTriggerEnter(\"locator_hill\""), std::string::npos);
}

}  // namespace
