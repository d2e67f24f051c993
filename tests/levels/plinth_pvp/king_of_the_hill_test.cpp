// The zone modes: polls every 3 s until an attacker stands in "Capture1", a single "spawn1" wave from
// the failed polls, and the hold that wins 63 s after the capture (or after Fight in kohpve_cl4).
#include <set>

#include "tests/levels/plinth_pvp/plinth_support.hpp"

namespace bs::testing::plinth {
namespace {

using ::testing::ElementsAreArray;

// The named operations from `mark` on, timed from `zero`; spawn requests only where they spawned units
// (each failed poll's wave asks for "spawn1" again, which comes once).
std::vector<std::string> named(const sim::Battle& b, std::size_t mark, double zero,
                               const std::vector<std::string>& names) {
  std::vector<std::string> out;
  const auto& entries = b.trace().entries();
  for (std::size_t i = mark; i < entries.size(); ++i) {
    const sim::TraceEntry& e = entries[i];
    // The result is tested on the raw text, because withoutResult() takes it off further down. A
    // call that ends in " -> 0" is dropped whatever its name, not just a spawn request.
    if (e.kind != sim::TraceEntry::Kind::Call || e.text.ends_with(" -> 0")) continue;
    // The added bracket makes the whole name count: "Win" takes "Win()" but not a longer name that
    // starts the same way.
    for (const std::string& n : names)
      if (e.text.rfind(n + "(", 0) == 0)
        out.push_back(secondsText(e.time - zero) + " " + withoutResult(e.text));
  }
  return out;
}

// Times run from Fight. The attacker is in the area from 21 s, the capture shows at 24 s, and the
// win follows at 24 + 63 = 87 s. The timeout set at the capture is 64 s, one more than the hold,
// so the win comes before it runs out.
TEST(KingOfTheHill, TheCaptureStartsTheHoldThatWinsSixtyThreeSecondsLater) {
  sim::Battle b("king of the hill");
  std::size_t mark = b.mark();
  b.deploy();
  EXPECT_THAT(ops(b, mark), ElementsAreArray({"ShowDialog(\"talkingheads/full/guard\", \"TXT_KOH_1\")"}));
  mark = b.mark();
  ASSERT_TRUE(b.fight());
  const double fight = b.now();
  b.advance(20);
  const UnitHandle a = b.attackers().front();
  b.leave("Capture1", a);  // an attacker leaving before the capture starts a further poll chain
  b.advance(1);
  b.enter("Capture1", a);
  // From 21 s this runs to 141 s, well past the expected 87 s, so a late win would still be traced
  // with its wrong time.
  b.advance(120);
  const std::vector<std::string> got = named(b, mark, fight,
                                             {"SpawnUnitsInternal", "SetBattleTimeoutTime", "ShowDialog",
                                              "Win", "SetWinnable", "SetVictoryBarEnabled"});
  // The list is exact and in trace order. "spawn1" stands once because named() drops the later
  // requests that brought no units. "spawn2" comes 10 s after the capture and then at steps of 20
  // s: 34, 54 and 74. Another step would fall at 94, after the win.
  EXPECT_THAT(got, ElementsAreArray({"0 SetWinnable(false)", "0 SetVictoryBarEnabled(false)",
                                     "10 SpawnUnitsInternal(\"spawn1\", false, 5, 0, true)",
                                     "24 ShowDialog(\"talkingheads/full/guard\", \"TXT_KOH_2\")",
                                     "24 SetBattleTimeoutTime(64, 0)",
                                     "34 SpawnUnitsInternal(\"spawn2\", true, 6, -1, true)",
                                     "54 SpawnUnitsInternal(\"spawn2\", true, 6, -1, true)",
                                     "74 SpawnUnitsInternal(\"spawn2\", true, 6, -1, true)", "87 Win()"}));
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->reason, "Win");
  EXPECT_THAT(previewSpawnCalls("king of the hill"), ElementsAreArray({"spawn1@5", "spawn2@6"}));
}

TEST(KingOfTheHill, KohpveHoldsFromFightAndFreezesTheClockWhenTheArmyIsGone) {
  sim::Battle b("kohpve_cl4");
  std::size_t mark = b.mark();
  b.deploy();
  EXPECT_THAT(ops(b, mark), ElementsAreArray({"AddTargetCircle(\"Capture1\")",
                                              "ShowDialog(\"talkingheads/full/guard\", \"TXT_KOH_1\")"}));
  // Five seconds of deploy set Fight apart from load: a hold counted from load would show its win
  // at 58 s instead of 63.
  b.advance(5);
  mark = b.mark();
  ASSERT_TRUE(b.fight());
  const double fight = b.now();
  b.advance(70);
  EXPECT_THAT(named(b, mark, fight, {"SpawnUnitsInternal", "SetBattleTimeoutTime", "Win", "HideDialog"}),
              ElementsAreArray({"0 SetBattleTimeoutTime(64, 0)", "5 HideDialog()",
                                "10 SpawnUnitsInternal(\"spawn1\", false, -1, 0, true)",
                                "10 SpawnUnitsInternal(\"spawn2\", true, -1, -1, true)",
                                "30 SpawnUnitsInternal(\"spawn2\", true, -1, -1, true)",
                                "50 SpawnUnitsInternal(\"spawn2\", true, -1, -1, true)", "63 Win()"}));
  EXPECT_THAT(previewSpawnCalls("kohpve_cl4"),
              ElementsAreArray({"spawn2@-1", "spawn2@-1 (nothing)", "spawn2@-1 (nothing)", "spawn1@-1",
                                "spawn1@-1 (nothing)"}));

  // A new battle is needed, since the first was won at 63 s. Here the attackers fall after 40 s,
  // while the hold is still running.
  sim::Battle w("kohpve_cl4");
  w.deploy();
  ASSERT_TRUE(w.fight());
  w.advance(40);
  mark = w.mark();
  for (UnitHandle u : w.attackers()) w.kill(u);
  EXPECT_THAT(ops(w, mark), ::testing::Contains("PauseDisplayTimer(true)"));
}

}  // namespace
}  // namespace bs::testing::plinth

namespace bs::testing::plinth {
namespace {

TEST(MarshLg, PoisonFallsOnOneOfTwoAreasEveryOneToFiveSecondsFromDeploy) {
  sim::BattleOptions o;  // a defender the map places itself keeps the battle going
  sim::GroupDecl g;
  g.name = "[START]bog";
  g.units = {{"Lurker", 1}};
  o.host.groups = {g};
  sim::Battle b("marsh_lg", o);
  // Taken before deploy, so a first cast at 0 means that the poison starts with deploy and not
  // with Fight.
  const double zero = b.now();
  b.deploy();
  b.advance(10);
  ASSERT_TRUE(b.fight());
  b.advance(300);
  std::vector<double> times;
  std::set<std::string> areas;
  for (const sim::TraceEntry& e : b.trace().entries()) {
    if (e.kind != sim::TraceEntry::Kind::Call || e.text.rfind("CastSpell(", 0) != 0) continue;
    times.push_back(e.time - zero);
    areas.insert(e.text);
  }
  // Deploy and fight last 310 s together, and gaps of at most 5 s put about 62 casts or more into
  // that, which leaves room above 50. Stopping here also keeps front() from being called on an
  // empty vector.
  ASSERT_GT(times.size(), 50u);
  EXPECT_EQ(times.front(), 0);
  for (std::size_t i = 1; i < times.size(); ++i) {
    const double gap = times[i] - times[i - 1];
    // The gap must be a whole number of seconds: 2.5 fails although it lies between 1 and 5.
    EXPECT_TRUE(gap >= 1 && gap <= 5 && gap == std::round(gap)) << gap;
  }
  // The set folds repeats together, so equality asks for two things: both areas were hit at least
  // once, and no cast had other arguments.
  EXPECT_EQ(areas, (std::set<std::string>{"CastSpell(\"PoisonCloud\", 5, \"poison1\", 1)",
                                          "CastSpell(\"PoisonCloud\", 5, \"poison2\", 1)"}));
}

}  // namespace
}  // namespace bs::testing::plinth

namespace bs::testing::plinth {
namespace {

TEST(Patrol, EachAreaActsOnceForAnAttackerAndTheExitMakesTheBattleWinnable) {
  sim::BattleOptions o;
  sim::GroupDecl g;
  g.name = "[START]watch";
  g.units = {{"Guard", 2}};
  o.host.groups = {g};
  sim::Battle b("patrol", o);
  std::size_t mark = b.mark();
  b.deploy();
  EXPECT_THAT(ops(b, mark), ContainsInOrder(std::vector<std::string>{
                                "PlayVFX(\"ElderStone_EnergyPropStones\", \"stone3\")",
                                "PlayVFX(\"ElderStone_EnergyProp\", \"elderstone\")",
                                "ShowDialogDismiss(\"talkingheads/full/guard\", \"TXT_POPDES_PATROL_1\")"}));
  ASSERT_TRUE(b.fight());
  const UnitHandle a = b.attackers().front();
  mark = b.mark();
  // A defender walks in first and must neither set off the area nor use it up for the attacker who
  // follows.
  b.enter("patrol3", b.units("[START]watch").front());
  b.enter("patrol3", a);
  b.enter("patrol3", b.attackers().back());
  b.enter("patrol4", a);
  // No time passes between Fight and this point, so what the two patrol areas did also reads as 0
  // when timed from the exit.
  const double exit = b.now();
  b.enter("exit", a);
  b.advance(3);
  // Unlike named(), ops() keeps requests that bring nothing, so "spawn4" is listed twice; the
  // preview below marks its second request "(nothing)". The 3 s advance reaches the reinforcement
  // due at 2 s.
  EXPECT_THAT(ops(b, mark, true, exit),
              ElementsAreArray(std::vector<std::string>{
                  "0 ShowDialogDismiss(\"talkingheads/full/guard\", \"TXT_POPDES_PATROL_2\")",
                  "0 " + spawn("spawn1", 3),
                  "0 ShowDialogDismiss(\"talkingheads/full/guard\", \"TXT_POPDES_PATROL_4\")",
                  "0 " + spawn("spawn2", 3), "0 SpawnUnitsInternal(\"spawn4\", true, 3, -1, true)",
                  "0 " + spawn("spawn3", 3), "0 SpawnUnitsInternal(\"spawn4\", true, 3, -1, true)",
                  "0 " + warning("impact1"), "0 " + warning("impact2"), "0 " + warning("impact3"),
                  std::string("0 SetWinnable(true)"), "2 " + spawn("reinforce1", -1)}));
  EXPECT_THAT(previewSpawnCalls("patrol"),
              ElementsAreArray({"spawn1@3", "spawn2@3", "spawn3@3", "spawn4@3", "spawn4@3 (nothing)"}));
}

}  // namespace
}  // namespace bs::testing::plinth

namespace bs::testing::plinth {
namespace {

TEST(PveRescue, TheStagedSidesAreHarmlessUntilTheFirstAttackerReachesTheArea) {
  sim::BattleOptions o;
  sim::GroupDecl allies, foes, watch;
  allies.name = "[START]captives";
  // Sides 2 and 3 keep these groups apart from the two fighting sides until SwitchSide moves one
  // unit to 0 and the other to 1.
  allies.side = 2;
  allies.units = {{"Captive", 1}};
  foes.name = "[START]captors";
  foes.side = 3;
  foes.units = {{"Captor", 1}};
  watch.name = "[START]watch";
  watch.units = {{"Guard", 1}};
  o.host.groups = {allies, foes, watch};
  sim::Battle b("pve_rescue", o);
  std::size_t mark = b.mark();
  b.deploy();
  EXPECT_THAT(ops(b, mark),
              ElementsAreArray({"ShowDialogDismiss(\"talkingheads/full/guard\", \"TXT_CAMPAIGN6D_4_1\")"}));
  mark = b.mark();
  ASSERT_TRUE(b.fight());
  const std::vector<std::string> atFight = ops(b, mark);
  ASSERT_EQ(atFight.size(), 4u);
  EXPECT_EQ(atFight[0], "SetBattleTimeoutTime(480)");
  EXPECT_EQ(atFight[1].rfind("DisableAttackDamage(", 0), 0u);
  EXPECT_EQ(atFight[2].rfind("DisableAttackDamage(", 0), 0u);
  EXPECT_EQ(atFight[3], "HideDialog()");
  mark = b.mark();
  // The guard's entry must leave no operation, which is why the same mark can serve for the
  // attacker's entry after it.
  b.enter("NEW_SHAPE", b.units("[START]watch").front());
  EXPECT_TRUE(ops(b, mark).empty());
  b.enter("NEW_SHAPE", b.attackers().front());
  const std::vector<std::string> switched = ops(b, mark);
  ASSERT_EQ(switched.size(), 4u);
  EXPECT_TRUE(switched[0].rfind("SwitchSide(", 0) == 0 && switched[0].ends_with(", 0)")) << switched[0];
  EXPECT_EQ(switched[1].rfind("EnableAttackDamage(", 0), 0u);
  EXPECT_TRUE(switched[2].rfind("SwitchSide(", 0) == 0 && switched[2].ends_with(", 1)")) << switched[2];
  EXPECT_EQ(switched[3].rfind("EnableAttackDamage(", 0), 0u);
  mark = b.mark();
  b.enter("NEW_SHAPE", b.attackers().back());
  EXPECT_TRUE(ops(b, mark).empty());
}

}  // namespace
}  // namespace bs::testing::plinth
