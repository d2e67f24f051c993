// campaign4c_4, the captive rescue, through its three states: watch, alarm before rescue, freed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sim/trace.hpp"
#include "tests/support/one_off_battles.hpp"
#include "tests/support/param_names.hpp"

namespace bs::testing::one_off {
namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using S = std::vector<std::string>;

// Renders a handle exactly as the trace prints it, so an expected string can name one particular
// unit and not just its group.
std::string unitText(UnitHandle u) { return sim::traceValue(Value(u)); }

// Twelve side-1 enemies stand ready for the watch (camp, start1 and start2, four each), enough for
// the nine deaths the largest watch case needs before spawn1 arrives. The captives are on side 2,
// so the level's side-1 queries do not reach them.
sim::BattleOptions rescueMap() {
  return onMap({group({.name = "camp[START]", .units = 4}), group({.name = "start1", .units = 4}),
                group({.name = "start2", .units = 4}), group({.name = "captive", .side = 2}),
                group({.name = "spawn1"}), group({.name = "titan", .units = 1, .titan = true})});
}

// Units form the outer loop and operations the inner one, so a unit's calls stay together before
// the next unit's; the ordered matchers depend on that. `args` is pasted straight after the handle
// and must bring its own comma: ", true" gives "SetUnitStandGuard(<unit>, true)".
S each(const std::vector<UnitHandle>& units, std::initializer_list<std::string> ops,
       const std::string& args = "") {
  S out;
  for (UnitHandle u : units)
    for (const std::string& op : ops) out.push_back(op + "(" + unitText(u) + args + ")");
  return out;
}

// Both the rescue's delayed alarm and an early alarm can show this line, so the tests count it as
// well as look for it.
const std::string kSoldierLine = line("TXT_CAMPAIGN_4C_4_ALERT", "talkingheads/full/soldier");
const std::string kExecutionLine = line("TXT_CAMPAIGN_4C_4_ALERT_2");

TEST(Campaign4c_4, DeployIntroAndBattleStart) {
  sim::Battle b("campaign4c_4", rescueMap());
  b.deploy();
  EXPECT_THAT(ops(b),
              ElementsAreArray(cat({{call("QueueVFX", q("PA_SpawnReinforcement")), "SetWinnable(false)",
                                     "SetVictoryBarEnabled(false)", spawn("start2", 4), spawn("start1", 4)},
                                    threeButtons(false),
                                    {spawn("captive", -1)}})));
  std::size_t mark = b.mark();
  b.cameraFinished("CAMERA_INTRO*");
  // The last intro step falls at 12.1 s, one second after the second ReturnCamera, so 13 s takes
  // in the whole sequence.
  b.advance(13);
  S intro = {"0.1 FrameCamera(\"trigger2\")",
             "0.1 " + line("TXT_CAMPAIGN_4C_4_INTRO"),
             "0.1 EnableCameraControl(false)",
             "5.1 ReturnCamera()",
             "6.1 FrameCamera(\"camera\")",
             "6.1 EnableCameraControl(false)",
             "6.1 " + line("TXT_CAMPAIGN_4C_4_INTRO_2"),
             "11.1 ReturnCamera()"};
  for (const std::string& s : threeButtons(true)) intro.push_back("12.1 " + s);
  intro.push_back("12.1 AddTargetCircle(\"trigger2\")");
  EXPECT_THAT(timedOps(b, mark, 0), ElementsAreArray(intro));

  mark = b.mark();
  ASSERT_TRUE(b.fight());
  S start = {"SetWinnable(false)", "SetVictoryBarEnabled(false)", "GetUnits(\"start2\", \"*\", 1)"};
  for (UnitHandle u : b.units("start2"))
    start.push_back("GiveUnitMoveOrder(" + unitText(u) + ", \"trigger5\")");
  start.push_back("GetUnits(\"start1\", \"*\", 1)");
  for (UnitHandle u : b.units("start1"))
    start.push_back("GiveUnitMoveOrder(" + unitText(u) + ", \"trigger4\")");
  start.push_back("GetUnits(\"*\", \"*\", 1)");
  // The side-1 query also covers start1 and start2, so the patrols get a stand-guard call on top
  // of the move order they were given just before.
  std::vector<UnitHandle> enemies = b.defenders();
  for (const std::string& s : each(enemies, {"SetUnitStandGuard"}, ", true")) start.push_back(s);
  start.push_back("GetUnits(\"captive\", \"*\", 2)");
  for (const std::string& s : each(b.units("captive"), {"EnableInvincibility"})) start.push_back(s);
  start.push_back("SetBattleTimeoutTime(180, 0)");
  EXPECT_THAT(ops(b, mark), ElementsAreArray(start));
}

TEST(Campaign4c_4, PatrolsWalkTheirWaypointsUntilTheAlarm) {
  sim::Battle b("campaign4c_4", rescueMap());
  // The intro returns the buttons at 12.1 s; a 13 s wait gets past that before Fight.
  toFight(b, {.hudWait = 13});
  auto orders = [&](const char* g, const char* to) {
    S out = {"GetUnits(\"" + std::string(g) + "\", \"*\", 1)"};
    for (UnitHandle u : b.units(g)) out.push_back("GiveUnitMoveOrder(" + unitText(u) + ", \"" + to + "\")");
    return out;
  };
  // One walker from each patrol is enough: the arrival of a single unit sends its whole group on
  // to the other waypoint, start2 between trigger3 and trigger5, start1 between trigger4 and
  // trigger6.
  const UnitHandle p1 = b.units("start2").front(), p2 = b.units("start1").front();
  std::size_t mark = b.mark();
  b.enter("trigger3", p1);
  b.enter("trigger5", p1);
  b.enter("trigger6", p2);
  b.enter("trigger4", p2);
  b.enter("trigger3", p2);  // not its waypoint
  b.enter("trigger4", attacker(b));
  EXPECT_THAT(ops(b, mark),
              ElementsAreArray(cat({orders("start2", "trigger5"), orders("start2", "trigger3"),
                                    orders("start1", "trigger4"), orders("start1", "trigger6")})));
  // The alarm ends the patrols. The mark is taken after it, so the alarm's own calls do not count
  // against the empty trace expected below.
  b.enter("trigger1", attacker(b));
  mark = b.mark();
  // This unit has been inside trigger3 since the first entry above, so it has to leave before it
  // can enter again.
  b.leave("trigger3", p1);
  b.enter("trigger3", p1);
  EXPECT_THAT(ops(b, mark), IsEmpty());
}

TEST(Campaign4c_4, RescueFreesTheCaptivesAndTheSoldierRaisesTheAlarmTwoSecondsLater) {
  sim::Battle b("campaign4c_4", rescueMap());
  toFight(b, {.hudWait = 13});
  // The handles are kept from before the rescue, because the captives change sides one second into
  // it and are checked again at the end.
  const std::vector<UnitHandle> captives = b.units("captive");
  std::size_t mark = b.mark();
  const double t = b.now();
  b.enter("trigger2", captives.front());  // a captive: nothing
  b.enter("trigger2", attacker(b));
  b.enter("trigger2", b.attackers()[1]);
  // Long enough for the steps at 0, 1 and 2 s. Only the first of the two attackers counts; a
  // second rescue would double the expected calls.
  b.advance(2.5);
  S expected = {"0 " + line("TXT_CAMPAIGN_4C_4_FREE", "talkingheads/full/ragnarwar"),
                "0 ClearTargetCircles()", "0 " + spawn("spawn1", 4), "0 SetVictoryBarEnabled(true)",
                "1 GetUnits(\"captive\", \"*\", 2)"};
  for (UnitHandle u : captives)
    for (const std::string& s :
         {"SwitchSide(" + unitText(u) + ", 0)", "EnableAttackDamage(" + unitText(u) + ")",
          "DisableInvincibility(" + unitText(u) + ")"})
      expected.push_back("1 " + s);
  expected.push_back("2 ClearTargetCircles()");
  expected.push_back("2 " + kSoldierLine);
  expected.push_back("2 GetUnits(\"spawn1\", \"*\", 1)");
  // spawn1 comes with the rescue, so its handles can be read only now. The alarm releases these
  // units from stand guard.
  for (UnitHandle u : b.units("spawn1"))
    expected.push_back("2 SetUnitStandGuard(" + unitText(u) + ", false)");
  EXPECT_THAT(timedOps(b, mark, t), ElementsAreArray(expected));
  for (UnitHandle u : captives) EXPECT_EQ(b.host().unit(u)->side, 0);

  // The titan behind its warning at the 4th kill, winnable at the 9th, then the host's rule.
  mark = b.mark();
  // Three deaths stop just short of the titan, so the clock reading below belongs to the fourth:
  // warning at 0 s, titan at 1 s.
  killN(b, "*", 3);
  const double t4 = b.now();
  killOne(b, "*");
  b.advance(1);
  EXPECT_THAT(timedOps(b, mark, t4),
              ElementsAreArray(S{"0 " + warning("trigger2"), "1 " + spawn("titan", 9)}));
  mark = b.mark();
  // 4 + 5 = 9 deaths, the count that makes the battle winnable. With that set, killing whoever is
  // left ends it by the host's rule and not by a Win call.
  killN(b, "*", 5);
  EXPECT_THAT(ops(b, mark), ElementsAreArray(S{"SetWinnable(true)"}));
  killN(b, "*", static_cast<int>(b.defenders().size()));
  ASSERT_TRUE(b.outcome());
  EXPECT_EQ(b.outcome()->reason, "rule");
}

TEST(Campaign4c_4, AnAlarmWithinTwoSecondsOfTheRescueShowsTheSoldiersLineAtOnceAndOnlyOnce) {
  sim::Battle b("campaign4c_4", rescueMap());
  toFight(b, {.hudWait = 13});
  const std::size_t mark = b.mark();
  b.enter("trigger2", attacker(b));
  b.advance(0.5);
  b.enter("trap3", b.attackers()[1]);
  // Read before the clock moves again, so the line must come from the trap itself and not from the
  // rescue's two-second step.
  const S atAlarm = ops(b, mark);
  EXPECT_EQ(count(atAlarm, kSoldierLine), 1);
  // Runs past the moment, 2 s after the rescue, when the line would otherwise have come; the count
  // must still be one.
  b.advance(3);
  EXPECT_EQ(count(ops(b, mark), kSoldierLine), 1);
  EXPECT_EQ(count(ops(b, mark), kExecutionLine), 0);
}

TEST(Campaign4c_4, AnAlarmFirstExecutesTheCaptivesAndClosesTheRescue) {
  sim::Battle b("campaign4c_4", rescueMap());
  toFight(b, {.hudWait = 13});
  const std::vector<UnitHandle> captives = b.units("captive");
  std::size_t mark = b.mark();
  b.enter("trap", b.units("start1").front());  // an enemy: nothing
  b.enter("trigger7", captives.front());       // a captive: nothing
  EXPECT_THAT(ops(b, mark), IsEmpty());

  const double t = b.now();
  b.enter("trap2", attacker(b));
  b.advance(1.5);
  // spawn1 belongs to the rescue and has not been spawned here, so its query finds nobody and no
  // stand-guard calls follow.
  S expected = {"0 ClearTargetCircles()",
                "0 " + kExecutionLine,
                "0 " + warning("fx1"),
                "0 " + warning("fx2"),
                "0 " + warning("fx3"),
                "0 GetUnits(\"spawn1\", \"*\", 1)",
                "1 GetUnits(\"captive\", \"*\", 2)"};
  for (UnitHandle u : captives) {
    expected.push_back("1 KillUnit(" + unitText(u) + ")");
    expected.push_back("1 HideDeadUnit(" + unitText(u) + ")");
  }
  EXPECT_THAT(timedOps(b, mark, t), ElementsAreArray(expected));
  for (UnitHandle u : captives) EXPECT_TRUE(b.host().unit(u)->hidden);

  // The rescue area is closed; a second alarm shows nothing and executes no one; kills never show the bar.
  mark = b.mark();
  // The calls expected below come from the second alarm at trigger1; the entry into the closed
  // rescue area adds none.
  b.enter("trigger2", attacker(b));
  b.enter("trigger1", b.attackers()[1]);
  EXPECT_THAT(ops(b, mark), ElementsAreArray(S{"ClearTargetCircles()", "GetUnits(\"spawn1\", \"*\", 1)"}));
  mark = b.mark();
  // Three kills stay below the fourth, whose titan warning would also show up in the trace.
  killN(b, "*", 3);
  EXPECT_THAT(ops(b, mark), IsEmpty());
}

// Deaths before the alarm or the rescue count toward the same total: the titan needs its 4th death,
// and winnable its 9th, after the watch has ended.
struct WatchKills {
  // Deaths dealt before the rescue; the test then tops them up to 13 in total.
  int before;
  bool titan;
  bool winnable;
};
void PrintTo(const WatchKills& c, std::ostream* os) { *os << c.before << " kills in the watch"; }

class Campaign4c_4Watch : public ::testing::TestWithParam<WatchKills> {};

// A threshold acts only on the death that reaches it. With 4 kills in the watch, the later deaths
// are numbers 5 to 13: the ninth is among them, the fourth is not, so the battle becomes winnable
// but no titan comes. With 9, both are missed.
TEST_P(Campaign4c_4Watch, ThresholdsMissedDuringTheWatchNeverCome) {
  const WatchKills& c = GetParam();
  sim::Battle b("campaign4c_4", rescueMap());
  toFight(b, {.hudWait = 13});
  const std::size_t mark = b.mark();
  killN(b, "*", c.before);
  b.enter("trigger2", attacker(b));
  b.advance(3);
  killN(b, "*", 13 - c.before);
  b.advance(2);
  const S all = ops(b, mark);
  // The rescue enables the bar once; a kill during the watch has already enabled it once before
  // that.
  EXPECT_EQ(count(all, "SetVictoryBarEnabled(true)"), c.before > 0 ? 2 : 1);
  EXPECT_EQ(count(all, spawn("titan", 9)), c.titan ? 1 : 0);
  EXPECT_EQ(count(all, "SetWinnable(true)"), c.winnable ? 1 : 0);
}

// The rows sit on the edges: 3 leaves the fourth death for after the rescue, 4 uses it up, and 9
// uses up the ninth as well.
INSTANTIATE_TEST_SUITE_P(SharedCounter, Campaign4c_4Watch,
                         ::testing::Values(WatchKills{0, true, true}, WatchKills{3, true, true},
                                           WatchKills{4, false, true}, WatchKills{9, false, false}),
                         [](const auto& info) {
                           return "Kills" + std::to_string(info.param.before) + "BeforeTheWatch";
                         });

}  // namespace
}  // namespace bs::testing::one_off
