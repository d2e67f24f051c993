// The ranger campaign on the simulated host: every mission's deploy and preview, its kill total and
// the winnable victory after it, its one-shot areas, and the set pieces of each mission.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "tests/levels/faction_campaigns/faction_campaign_support.hpp"
#include "tests/support/trace_matchers.hpp"

namespace bs {
namespace {

using namespace faction_test;
using bs::testing::ContainsInOrder;
using bs::testing::LacksLine;
using testing::countStarting;
using testing::calls::at;
using testing::calls::timedOps;

// The effect's name alone, matched letter for letter. glowAt wraps it into a full call, and
// kQueueBoth is built from it during static initialisation, so it has to stay above that array.
const std::string kGlow = "Elderstone_EnergyPropStones";

std::string glowAt(const std::string& locator) { return testing::vfx(kGlow, locator); }
// The 5 and the 0 are fixed, so this fits the scripted fireballs of chapter 3. The curtain of 2_3
// casts with 25 and 1, and its test searches for the text itself.
std::string fireball(const std::string& locator) {
  return testing::call("CastSpell", "\"Fireball\", 5, " + testing::q(locator) + ", 0");
}

// Options with a scout of the player's placed by the map, so areas can be entered during deploy, and a
// reserve of defenders ("reserve", placed on demand) for kill counts the map's groups cannot reach.
sim::BattleOptions withScout() {
  // Starts from the large groups and then replaces the list of described groups with these two. A
  // test that needs a group of its own, such as a titan, appends it to the list afterwards.
  sim::BattleOptions o = bigGroups();
  // Two scouts, so that front() and back() can be different units where a test needs a second
  // visitor. The 40 in reserve exceed the highest kill total in kTotals, 30, which leaves
  // defenders standing when the total is reached.
  o.host.groups = {{.name = "[START]_Scout", .side = 0, .units = {{"Scout", 2}}, .titan = false, .area = ""},
                   {.name = "reserve", .side = 1, .units = {{"Reserve", 40}}, .titan = false, .area = ""}};
  return o;
}

// Plays everything up to Fight, without letting time pass between the steps. ASSERT in a helper
// leaves just the helper, so a refused Fight is recorded as a failure while the calling test runs
// on.
void toBattle(sim::Battle& b) {
  b.deploy();
  b.cameraFinished("CAMERA_INTRO*");
  ASSERT_TRUE(b.fight()) << b.trace().text();
}

void expectOutcome(const sim::Battle& b, sim::Outcome::Kind kind) {
  // Checked first because the next line dereferences the optional. A failure prints the whole
  // trace, which shows how far the battle got.
  ASSERT_TRUE(b.outcome().has_value()) << b.trace().text();
  EXPECT_EQ(b.outcome()->kind, kind);
}

// ---- every mission: deploy, Fight and preview ----

struct MissionCase {
  const char* level;
  // Compared exactly, once the leading castle-level read and the timer calls have been taken out.
  Lines deploy;  // from QueueAssets to the end of onDeployStart
  // Looked for in order, with other calls allowed in between. An empty list, as for 1_2, therefore
  // demands nothing.
  Lines fight;   // onLevelStart
  Lines preview;
};

// An array so that a row can take both calls or just the first: 2_3, 3_3 and 3_4 queue the
// reinforcement effect alone.
const std::string kQueueBoth[] = {"QueueVFX(\"PA_SpawnReinforcement\")", "QueueVFX(\"" + kGlow + "\")"};

// Every mission switches the victory off during deploy. Without that 2_2 and 3_1, which place no
// group at the start, would begin with no defender to beat. 3_4 spawns its group before that call,
// the others that spawn do so after it, and the exact comparison holds them to that order.
const MissionCase kMissions[] = {
    {"campaign_ranger_1_1",
     {kQueueBoth[0], kQueueBoth[1], "SetWinnable(false)", spawn("start", 4)},
     {"SetBattleTimeoutTime(300, 0)", "EnableCameraControl(false)"},
     {"start@4", "spawn1@4", "spawn2@4", "spawn3@5", "spawnRanger1@4", "spawnRanger2@4", "spawnRanger3@3"}},
    {"campaign_ranger_1_2",
     {kQueueBoth[0], kQueueBoth[1], "SetWinnable(false)", spawn("start", 5)},
     {},
     {"rangerally@-1", "start@5", "titan@4", "pikes@5", "militia@5"}},
    {"campaign_ranger_1_3",
     {kQueueBoth[0], kQueueBoth[1], "SetWinnable(false)", spawn("pikemen", 5)},
     {"SetBattleTimeoutTime(300, 0)"},
     {"pikemen@5", "militia@5", "archers@6", "titan@5", "militia2@6"}},
    {"campaign_ranger_1_4",
     {kQueueBoth[0], kQueueBoth[1], "SetWinnable(false)", spawn("start", 4)},
     {"SetBattleTimeoutTime(300, 0)"},
     {"start@4", "skel1@4", "skel2@4", "skel3@4", "pike1@4", "pike2@4", "archer2@5", "titan@5", "skel4@5",
      "skel5@5", "moss1@5"}},
    {"campaign_ranger_2_1",
     {kQueueBoth[0], kQueueBoth[1], "SetWinnable(false)", spawn("start", 4), spawn("startpikes", 7)},
     {"SetBattleTimeoutTime(300, 0)"},
     {"start@4", "startpikes@7", "wave2@5", "militia@7"}},
    {"campaign_ranger_2_2",
     {kQueueBoth[0], kQueueBoth[1], "SetWinnable(false)"},
     {"SetBattleTimeoutTime(300, 0)"},
     {"mossmane@8", "militiatop@8", "militiamiddle@8", "ragnarcenter@9", "spawn6@9", "titan@10", "pikes@10"}},
    {"campaign_ranger_2_3",
     {kQueueBoth[0], "SetWinnable(false)", spawn("titan", 10)},
     {"SetBattleTimeoutTime(300, 0)"},
     {"titan@10", "militia@10", "militia2@10", "militia3@-1", "archers@10", "archers2@-1", "ragnar@10",
      "ragnar2@-1", "mossmane@10", "mossmane2@-1"}},
    {"campaign_ranger_2_4",
     {kQueueBoth[0], kQueueBoth[1], "SetWinnable(false)", glowAt("portalFX1"), glowAt("portalFX2"),
      glowAt("portalFX3"), spawn("titan", 18), spawn("unak", 12), spawn("elithen", 11)},
     {"SetBattleTimeoutTime(300, 0)"},
     {"titan@18", "unak@12", "skelright@11", "militia@11", "skelleft@11", "archpike@11", "mossmane@11",
      "elithen@11"}},
    {"campaign_ranger_3_1",
     {kQueueBoth[0], kQueueBoth[1], "SetWinnable(false)"},
     {"SetBattleTimeoutTime(360, 0)"},
     {"spawn1@14", "spawn2@15", "spawn3@16", "final@15", "titan@14"}},
    {"campaign_ranger_3_2",
     {kQueueBoth[0], kQueueBoth[1], "SetWinnable(false)", "AddTargetCircle(\"circle\")", spawn("start", 17)},
     {"SetBattleTimeoutTime(420, 0)"},
     {"start@17", "12@17", "10@17", "8@18", "6@18", "4@19", "4rag@17", "2@19", "ranger1@19", "ranger2@19",
      "ranger3@19", "ranger4@19", "ranger5@19", "ranger6@19"}},
    {"campaign_ranger_3_3",
     {kQueueBoth[0], "SetWinnable(false)", spawn("start", 19)},
     {"SetBattleTimeoutTime(360, 0)"},
     {"start@19", "mossmane1@19", "mossmane2@19", "mossmane3@20", "mossmane4@20", "right@21", "left@21",
      "portalright@21", "portalleft@21", "titan@28", "titanwall@21"}},
    {"campaign_ranger_3_4",
     {kQueueBoth[0], spawn("start", 22), "SetWinnable(false)"},
     {"SetBattleTimeoutTime(360, 0)"},
     {"start@22", "first1@22", "first2@22", "first3@22", "first4@22", "first5@22", "first6@22", "second1@23",
      "second2@23", "second3@23", "second4@23", "second5@23", "second6@23", "prefinal@25", "final@25",
      "titan@35"}},
};

class RangerMissions : public ::testing::TestWithParam<MissionCase> {};

TEST_P(RangerMissions, DeploysFightsAndPreviewsAsItsTableSays) {
  const MissionCase& c = GetParam();
  sim::Battle b(c.level);
  b.deploy();
  Lines deploy = ops(b);
  // Taken out by position, so the trace has to begin with that read in each mission.
  deploy.erase(deploy.begin());  // the library's castle-level read
  // Clock reads and timer settings lie scattered among the other calls. Without them the table can
  // list the visible steps alone.
  std::erase_if(deploy, [](const std::string& l) {
    return l.starts_with("ScriptGetTime") || l.starts_with("ScriptSetNextTimer");
  });
  EXPECT_EQ(deploy, c.deploy);
  b.cameraFinished("CAMERA_INTRO*");
  // Lets what follows the intro run out before the mark. 3_2, for one, frames its camera one
  // second after the intro and gives it back at five seconds.
  b.advance(6);
  std::size_t m = b.mark();
  ASSERT_TRUE(b.fight());
  EXPECT_THAT(ops(b, m), ContainsInOrder(c.fight));
  EXPECT_EQ(previewOf(c.level), c.preview);
}

INSTANTIATE_TEST_SUITE_P(Ranger, RangerMissions, ::testing::ValuesIn(kMissions),
                         [](const auto& info) { return std::string(info.param.level); });

// ---- the kill total: winnable again a few seconds later, and only then ----

struct TotalCase {
  const char* level;
  int total;
  double delay;
};

// 3_4 is missing because it does not wait for the field to be empty: it calls Win() itself and has
// its own test below. 3_2 is the one row with a delay of five seconds.
const TotalCase kTotals[] = {
    {"campaign_ranger_1_1", 10, 3}, {"campaign_ranger_1_2", 9, 3},  {"campaign_ranger_1_3", 7, 3},
    {"campaign_ranger_1_4", 11, 3}, {"campaign_ranger_2_1", 14, 3}, {"campaign_ranger_2_2", 10, 3},
    {"campaign_ranger_2_3", 14, 3}, {"campaign_ranger_2_4", 30, 3}, {"campaign_ranger_3_1", 20, 3},
    {"campaign_ranger_3_2", 30, 5}, {"campaign_ranger_3_3", 21, 3},
};

class RangerKillTotals : public ::testing::TestWithParam<TotalCase> {};

// Deaths of other sides do not count; the death that reaches the total restores the host's victory
// `delay` seconds later, and the battle is then won once no defender is left.
TEST_P(RangerKillTotals, TheTotalRestoresTheDefaultVictoryAfterItsDelay) {
  const TotalCase& c = GetParam();
  sim::Battle b(c.level, withScout());
  toBattle(b);
  // Asked of the host directly, outside the mission's script. It supplies defenders even where the
  // map's own groups are too few to reach the total.
  b.host().SpawnUnitsInternal("reserve", false, 1, 0, true);
  b.kill(b.units("[START]_Scout").front());  // a player loss: not counted
  // Stops one short. Had the scout's death been counted, the total would be reached here, and
  // SetWinnable would show up within the ten seconds below, which outlast the longest delay.
  killDefenders(b, c.total - 1);
  std::size_t m = b.mark();
  b.advance(10);
  EXPECT_THAT(ops(b, m), LacksLine("SetWinnable(true)"));
  killDefenders(b, 1);
  const double t = b.now();
  // Brackets the delay from both sides: with 3 s nothing may have come at 2.95, and the call must
  // be there by 3.05. The mark from before the last kill is kept, so the whole stretch is
  // searched.
  b.advance(c.delay - 0.05);
  EXPECT_THAT(ops(b, m), LacksLine("SetWinnable(true)"));
  b.advance(0.1);
  EXPECT_THAT(timedOps(b, m), ContainsInOrder(Lines{at(t + c.delay, "SetWinnable(true)")}));
  // Winnable does not mean won: the rest of the reserve is still alive, and the host's rule wants
  // the field empty.
  EXPECT_FALSE(b.outcome().has_value());
  while (!b.defenders().empty() && !b.outcome()) b.kill(b.defenders().front());
  expectOutcome(b, sim::Outcome::Kind::Victory);
  // Tells the host's own rule from a victory the script declares, which 3_4 reports as "Win".
  EXPECT_EQ(b.outcome()->reason, "rule");
}

INSTANTIATE_TEST_SUITE_P(Ranger, RangerKillTotals, ::testing::ValuesIn(kTotals),
                         [](const auto& info) { return std::string(info.param.level); });

TEST(RangerChapterThree, FourIsWonFourSecondsAfterItsTwentyNinthKillWithEnemiesLeft) {
  sim::Battle b("campaign_ranger_3_4", withScout());
  toBattle(b);
  b.host().SpawnUnitsInternal("reserve", false, 1, 0, true);
  killDefenders(b, 29);
  const double t = b.now();
  std::size_t m = b.mark();
  // SetWinnable has already come at 3 s, but with reserve units alive the host's rule does not
  // apply. The battle goes on until Win() at 4 s.
  b.advance(3.95);
  EXPECT_FALSE(b.outcome().has_value());
  b.advance(0.1);
  expectOutcome(b, sim::Outcome::Kind::Victory);
  EXPECT_EQ(b.outcome()->reason, "Win");
  EXPECT_THAT(timedOps(b, m), ContainsInOrder(Lines{at(t + 3, "SetWinnable(true)"), at(t + 4, "Win()")}));
  // Proves that the win did not come from an empty field: 29 kills leave part of the 40 in reserve
  // standing.
  EXPECT_FALSE(b.defenders().empty());
}

// ---- one-shot areas: only the player's units set them off, once ----

struct AreaCase {
  const char* level;
  const char* area;
  // False adds a step to the test: a scout walks in during deploy and must set nothing off. True
  // skips that step, since the area may answer before Fight.
  bool armedInDeploy;
  // Has to reach past the last call listed in `released`, because that list is checked once this
  // time is up.
  double wait;     // seconds after the entry
  // The first entry also serves as the marker in the checks that nothing was set off, so a row
  // should open with a call that belongs to this area.
  Lines released;  // the host calls it brings within `wait`
};

const AreaCase kAreas[] = {
    {"campaign_ranger_1_1",
     "spawnRanger",
     true,
     1.3,
     {warning("spawnFX4"), warning("spawnFX5"), spawn("spawnRanger1", 4), spawn("spawnRanger2", 4)}},
    {"campaign_ranger_1_3",
     "spawn1",
     true,
     3.1,
     {glowAt("portalstoneFX"), warning("militiaFX"), warning("archer1FX"), warning("archer2FX"),
      warning("titanFX"), spawn("militia", 5), spawn("archers", 6), spawn("titan", 5)}},
    {"campaign_ranger_1_4",
     "spawn1",
     false,
     3.6,
     {warning("pike1FX"), warning("pike2FX"), warning("archer2FX"), spawn("pike1", 4), glowAt("portalFX1"),
      spawn("pike2", 4), warning("titanFX"), spawn("archer2", 4), spawn("titan", 5), glowAt("portalFX3")}},
    {"campaign_ranger_2_2",
     "spawn5",
     true,
     1.1,
     {warning("rangerspawnFX"), warning("rangerguardFX1"), warning("rangerguardFX2"), spawn("titan", 10),
      spawn("pikes", 10)}},
    {"campaign_ranger_2_3", "spawns", false, 1.1, {warning("militiaFX"), spawn("militia", 10)}},
    {"campaign_ranger_2_4",
     "righttrigger",
     false,
     2.1,
     {spawn("skelright", 11), warning("militia1FX"), warning("militia3FX"), spawn("militia", 11),
      spawn("mossmane", 11)}},
    {"campaign_ranger_2_4", "SecondLeft", false, 2.1, {warning("SecondLeftFX"), spawn("SecondLeft", 11)}},
    {"campaign_ranger_3_1",
     "spawn3",
     false,
     1.1,
     {warning("diskFX3"), warning("diskFX4"), warning("spawnFX3"), warning("spawnFX4"), spawn("spawn3", 16),
      glowAt("diskFX3"), glowAt("diskFX4")}},
    {"campaign_ranger_3_2", "circle", false, 5.1, {warning("12FX"), spawn("12", 17)}},
    {"campaign_ranger_3_4",
     "walltrigger2",
     false,
     3.1,
     {fireball("fb5"), fireball("fb7"), fireball("fb8"), fireball("fb6")}},
};

class RangerAreas : public ::testing::TestWithParam<AreaCase> {};

// Up to four entries into one area: a scout during deploy where the area is not armed yet, then
// after Fight a defender, a player unit and another player unit. The mark is renewed before each,
// so a check judges its own entry.
TEST_P(RangerAreas, TheFirstPlayerUnitSetsItOffOnceAndDefendersLeaveItArmed) {
  const AreaCase& c = GetParam();
  sim::Battle b(c.level, withScout());
  b.deploy();
  b.cameraFinished("CAMERA_INTRO*");
  b.advance(6);
  if (!c.armedInDeploy) {
    std::size_t m = b.mark();
    UnitHandle scout = b.units("[START]_Scout").front();
    b.enter(c.area, scout);
    b.advance(c.wait);
    // The scout has to be out again before Fight. An area that is armed with a player unit inside
    // fires at once, as the test of 1_4 below shows, and the steps that follow would find it
    // already used.
    b.leave(c.area, scout);
    EXPECT_THAT(ops(b, m), LacksLine(c.released.front())) << "not armed in deploy";
  }
  ASSERT_TRUE(b.fight());
  // Supplies the defender for the next step; 2_2 and 3_1 have placed none of their own by now.
  b.host().SpawnUnitsInternal("reserve", false, 1, 0, true);
  std::size_t m = b.mark();
  b.enter(c.area, b.units("reserve").front());
  b.advance(c.wait);
  EXPECT_THAT(ops(b, m), LacksLine(c.released.front())) << "a defender sets nothing off";
  m = b.mark();
  // The last attacker springs it and the first one follows, so the third step tries a different
  // unit, not the same one coming back.
  b.enter(c.area, b.attackers().back());
  b.advance(c.wait);
  const Lines first = ops(b, m);
  EXPECT_THAT(first, ContainsInOrder(c.released));
  m = b.mark();
  b.enter(c.area, b.attackers().front());
  b.advance(c.wait);
  EXPECT_THAT(ops(b, m), LacksLine(c.released.front())) << "a second entry sets nothing off";
}

// 2_4 has two rows, so the area is needed to keep the names unique.
INSTANTIATE_TEST_SUITE_P(Ranger, RangerAreas, ::testing::ValuesIn(kAreas), [](const auto& info) {
  return std::string(info.param.level) + "_" + info.param.area;
});

// ---- chapter 1 ----

// The cutscene: times from the first player unit's entry into "introcamtrigger".
TEST(RangerChapterOne, OneStagesTheCutsceneAndSwapsTheTitans) {
  sim::BattleOptions o = withScout();
  // Fixes the sizes of the groups in the cutscene: two militia on the player's side and a single
  // titan on the enemy's. The count of three KillUnit calls below depends on these numbers.
  o.host.groups.push_back(
      {.name = "titan1", .side = 0, .units = {{"Militia", 2}}, .titan = false, .area = ""});
  o.host.groups.push_back(
      {.name = "titan", .side = 1, .units = {{"RangerTitan", 1}}, .titan = true, .area = ""});
  sim::Battle b("campaign_ranger_1_1", o);
  toBattle(b);
  std::size_t m = b.mark();
  const double t = b.now();
  b.enter("introcamtrigger", b.attackers().front());
  // A tenth of a second past the last step, HideDialog at 12 s. On the way, at 2 s, the script
  // gives back the camera control that Fight took away.
  b.advance(12.1);
  const Lines calls = timedOps(b, m);
  EXPECT_THAT(
      calls,
      ContainsInOrder(Lines{
          at(t + 0.5, "FrameCamera(\"introcam\")"), at(t + 1, warning("spawnFX6")),
          at(t + 1, warning("militiaFX")), at(t + 2, spawn("titan", 30)), at(t + 2, spawn("titan1", 10)),
          at(t + 2, "GetUnits(\"titan\", \"*\", 1)"), at(t + 2, "EnableCameraControl(true)"),
          at(t + 2, glowAt("portalFX1")), at(t + 2, glowAt("portalFX3")),
          at(t + 3,
             "ShowDialogInPosition(\"talkingheads/full/guard\", \"TXT_RANGERBAT_C1_M1_TH1\", "
             "\"BOTTOM_LEFT\")"),
          at(t + 6.1, "GetUnits(\"titan1\", \"*\", 0)"),
          at(t + 9, "GiveNamedUnitMoveOrder(\"titan\", \"spawnFX6\")"), at(t + 9.5, "ReturnCamera()"),
          at(t + 10.5, spawn("spawnRanger3", 3)), at(t + 12, "HideDialog()")}));
  EXPECT_EQ(countStarting(ops(b, m), "KillUnit("), 3);  // the squad's two, then the cutscene titan
  // Three units are killed but one is hidden, so hiding is not part of each scripted death.
  EXPECT_EQ(countStarting(ops(b, m), "HideDeadUnit("), 1);
  // Every unit of the squad that is still listed has to be dead.
  for (UnitHandle u : b.units("titan1")) EXPECT_FALSE(u.alive());
}

// The cutscene titan's scripted death is the first of the ten; the squad's deaths count for nothing.
TEST(RangerChapterOne, OneCountsTheCutsceneTitansDeathTowardsItsTotal) {
  sim::BattleOptions o = withScout();
  o.host.groups.push_back(
      {.name = "titan1", .side = 0, .units = {{"Militia", 2}}, .titan = false, .area = ""});
  o.host.groups.push_back(
      {.name = "titan", .side = 1, .units = {{"RangerTitan", 1}}, .titan = true, .area = ""});
  sim::Battle b("campaign_ranger_1_1", o);
  toBattle(b);
  b.host().SpawnUnitsInternal("reserve", false, 1, 0, true);
  b.enter("introcamtrigger", b.attackers().front());
  // The real titan is requested at 10.5 s, after the cutscene titan has been killed, so at 11 s
  // one of the ten deaths has been counted.
  b.advance(11);
  std::size_t m = b.mark();
  // Nine from the reserve and the titan's one make ten. If the scripted death did not count, the
  // total would stand at nine and SetWinnable would not come within the 3.1 s below.
  for (int k = 0; k < 9; ++k) b.kill(b.units("reserve")[0]);
  b.advance(3.1);
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{"SetWinnable(true)"}));
}

// A titan already dead before the swap brings no real titan; camera control stays off from Fight
// when no one reaches the cutscene.
TEST(RangerChapterOne, OneBringsNoRealTitanWhenTheCutsceneTitanDiedFirst) {
  sim::BattleOptions o = withScout();
  o.host.groups.push_back(
      {.name = "titan", .side = 1, .units = {{"RangerTitan", 1}}, .titan = true, .area = ""});
  sim::Battle b("campaign_ranger_1_1", o);
  toBattle(b);
  b.enter("introcamtrigger", b.attackers().front());
  // After the move order at 9 s and the camera's return at 9.5 s, but before the swap at 10.5 s.
  // The titan dies in that gap, and the two seconds below carry the clock past the moment of the
  // swap.
  b.advance(9.6);
  b.kill(b.units("titan").front());
  b.advance(2);
  EXPECT_THAT(ops(b), LacksLine(spawn("spawnRanger3", 3)));

  // A cutscene group of several titans brings the real one once.
  sim::Battle many("campaign_ranger_1_1", withScout());
  toBattle(many);
  many.enter("introcamtrigger", many.attackers().front());
  many.advance(11);
  // The cutscene group has eight titans here, and each leads to a request of its own. The first
  // brings the group of eight; the seven others find it standing, so eight units are on the field
  // and not 64.
  EXPECT_EQ(countStarting(ops(many), spawn("spawnRanger3", 3)), 8);  // one request per cutscene titan
  EXPECT_EQ(many.units("spawnRanger3").size(), 8u);

  sim::Battle idle("campaign_ranger_1_1", withScout());
  toBattle(idle);
  // Far longer than the whole cutscene, which shows that no timer gives the camera control back
  // without the entry.
  idle.advance(120);
  EXPECT_THAT(ops(idle), LacksLine("EnableCameraControl(true)"));
}

TEST(RangerChapterOne, TwoBringsItsFriendlyTitanDuringDeployAndItsLightsTowardsTheEnemy) {
  sim::Battle b("campaign_ranger_1_2", withScout());
  b.deploy();
  // The times below are readings of the battle's clock, with no start time to add, because all of
  // this runs from deploy on and before Fight. 11.1 s reaches just past the end of the dialog.
  b.advance(11.1);
  EXPECT_THAT(timedOps(b),
              ContainsInOrder(Lines{at(2, warning("rangerallyFX")), at(3, spawn("rangerally", -1)),
                                    at(4,
                                       "ShowDialogInPosition(\"talkingheads/full/archivist\", "
                                       "\"TXT_RANGERBAT_C1_M2_TH1\", \"BOTTOM_LEFT\")"),
                                    at(11, "HideDialog()")}));
  b.cameraFinished("CAMERA_INTRO*");
  ASSERT_TRUE(b.fight());
  std::size_t m = b.mark();
  const double t = b.now();
  b.enter("rangertrigger", b.attackers().front());
  // The glows run from 1.5 s to 5.5 s and the warnings from 5.5 s to 6.75 s; the three groups
  // arrive together at 7.75 s.
  b.advance(8);
  EXPECT_THAT(timedOps(b, m),
              ContainsInOrder(Lines{at(t + 1.5, glowAt("rangerFX1a")), at(t + 1.5, glowAt("rangerFX1b")),
                                    at(t + 2.5, glowAt("rangerFX2b")), at(t + 3.5, glowAt("rangerFX3a")),
                                    at(t + 4.5, glowAt("rangerFX4a")), at(t + 5, glowAt("rangerFX4b")),
                                    at(t + 5.5, warning("spawnFXR1")), at(t + 5.5, glowAt("rangerFX4c")),
                                    at(t + 5.75, warning("spawnFXR2")), at(t + 6.5, warning("spawnFXR5")),
                                    at(t + 6.75, warning("spawnFXR6")), at(t + 6.75, warning("spawnFXR9")),
                                    at(t + 7.75, spawn("titan", 4)), at(t + 7.75, spawn("pikes", 5)),
                                    at(t + 7.75, spawn("militia", 5))}));
}

TEST(RangerChapterOne, ThreeBringsItsLastMilitiaTwoSecondsAfterTheFourthKill) {
  sim::Battle b("campaign_ranger_1_3", bigGroups());
  toBattle(b);
  // Three deaths are played before the mark, so that the fourth one alone sets the clock for the
  // warnings at 1 s and the group at 2 s.
  killDefenders(b, 3);
  std::size_t m = b.mark();
  const double t = b.now();
  killDefenders(b, 1);
  b.advance(2.1);
  EXPECT_THAT(timedOps(b, m),
              ContainsInOrder(Lines{at(t + 1, warning("militia2aFX")), at(t + 1, warning("militia2bFX")),
                                    at(t + 2, spawn("militia2", 6))}));
}

TEST(RangerChapterOne, FourBringsItsSkeletonsAtFightAndGroupsAtTheEighthAndNinthKills) {
  sim::Battle b("campaign_ranger_1_4", bigGroups());
  b.deploy();
  b.cameraFinished("CAMERA_INTRO*");
  std::size_t m = b.mark();
  ASSERT_TRUE(b.fight());
  const double t = b.now();
  // The skeleton groups do not come in the order of their numbers: skel2 at 0.5 s, skel3 at 1 s,
  // skel1 at 1.75 s.
  b.advance(2);
  EXPECT_THAT(timedOps(b, m),
              ContainsInOrder(Lines{at(t + 0.5, spawn("skel2", 4)), at(t + 1, spawn("skel3", 4)),
                                    at(t + 1.75, spawn("skel1", 4))}));
  killDefenders(b, 7);
  m = b.mark();
  // No time is advanced before the check, so the groups must come within the call that reports the
  // death. The ninth kill below works the same way.
  killDefenders(b, 1);
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{spawn("skel4", 5), spawn("moss1", 5)}));
  killDefenders(b, 1);
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{spawn("skel5", 5)}));
  m = b.mark();
  // The tenth death brings nobody, and five seconds are enough to rule out a delayed group. The
  // mission's total is eleven, so SetWinnable is not due yet either.
  killDefenders(b, 1);
  b.advance(5);
  EXPECT_EQ(countStarting(ops(b, m), "SpawnUnitsInternal"), 0);
}

// An attacker standing in "spawn1" when it is armed at Fight sets it off at once.
TEST(RangerChapterOne, FourSetsOffItsAreaAtFightForAPlayerUnitAlreadyInside) {
  sim::Battle b("campaign_ranger_1_4", withScout());
  b.deploy();
  // Unlike the scout in the area table above, this one is not taken out again, so it stands inside
  // when Fight arms the area.
  b.enter("spawn1", b.units("[START]_Scout").front());
  b.cameraFinished("CAMERA_INTRO*");
  std::size_t m = b.mark();
  ASSERT_TRUE(b.fight());
  b.advance(1.05);
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{warning("pike1FX")}));
}

// ---- chapter 2 ----

TEST(RangerChapterTwo, OneBringsMilitiaBeforeTheSecondWaveWhenTheEighthKillFollowsQuickly) {
  sim::Battle b("campaign_ranger_2_1", bigGroups());
  toBattle(b);
  killDefenders(b, 6);
  std::size_t m = b.mark();
  const double t = b.now();
  // The seventh kill starts the wave's timers: warnings two seconds later and wave2 at three. The
  // eighth, one second on, brings the militia without delay, so the militia at t + 1 overtakes a
  // wave that was set going first.
  killDefenders(b, 1);
  b.advance(1);
  killDefenders(b, 1);
  b.advance(2.1);
  EXPECT_THAT(timedOps(b, m),
              ContainsInOrder(Lines{at(t + 1, glowAt("portal1FX")), at(t + 1, glowAt("portal2FX")),
                                    at(t + 1, spawn("militia", 7)), at(t + 2, warning("wave21FX")),
                                    at(t + 2, warning("wave23FX")), at(t + 3, spawn("wave2", 5))}));
}

struct CorridorCase {
  const char* area;
  // The two groups in the order in which the script asks for them; the test reads exactly two
  // entries.
  Lines militia;
  // Seconds from the entry until the camera is given back, which differs between the corridors.
  double cameraFor;
};

class RangerCorridors : public ::testing::TestWithParam<CorridorCase> {};

// The first corridor entered brings its two militia groups, the mossmane and the ragnar group, and
// frames their arrival; the other corridors then bring nothing.
TEST_P(RangerCorridors, TheFirstCorridorEnteredBringsItsGroupsAndShutsTheOthers) {
  const CorridorCase& c = GetParam();
  sim::Battle b("campaign_ranger_2_2", withScout());
  toBattle(b);
  std::size_t m = b.mark();
  const double t = b.now();
  b.enter(c.area, b.attackers().front());
  // Walks through all three corridors, the one just entered included, so a repeated entry into the
  // open corridor is tried along with the two that should be shut.
  for (const char* other : {"spawn1", "spawn2", "spawn7"}) b.enter(other, b.attackers().back());
  b.advance(4.1);
  const Lines calls = timedOps(b, m);
  EXPECT_THAT(calls,
              ContainsInOrder(Lines{at(t, warning("spawnFX2a")), at(t, warning("spawnFX2c")),
                                    at(t, "FrameCamera(\"spawnFX4\")"), at(t, "EnableCameraControl(false)"),
                                    at(t + 0.1, spawn(c.militia[0], 8)), at(t + 0.1, spawn(c.militia[1], 8)),
                                    at(t + 1, spawn("mossmane", 8)), at(t + 3, warning("spawnFX1")),
                                    at(t + 4, spawn("ragnarcenter", 9))}));
  // Checked apart from the list above because its place in the order varies: with spawn1 the
  // camera returns at 2 s, before the warning at 3 s, while the two others return it at 3 s.
  EXPECT_THAT(calls, ContainsInOrder(Lines{at(t + c.cameraFor, "ReturnCamera()")}));
  // Two militia groups, the mossmane and the ragnar group. A second corridor answering would raise
  // this number.
  EXPECT_EQ(countStarting(ops(b, m), "SpawnUnitsInternal"), 4);
  EXPECT_EQ(countStarting(ops(b, m), "FrameCamera"), 1);
}

INSTANTIATE_TEST_SUITE_P(Ranger, RangerCorridors,
                         ::testing::Values(CorridorCase{"spawn1", {"militiatop", "militiamiddle"}, 2},
                                           CorridorCase{"spawn2", {"militiatop", "militiabottom"}, 3},
                                           CorridorCase{"spawn7", {"militiamiddle", "militiabottom"}, 3}),
                         [](const auto& info) { return std::string(info.param.area); });

TEST(RangerChapterTwo, TwoIsNotWonBeforeItsFirstArrivalAndItsPairBringsOneGroupOnce) {
  sim::Battle b("campaign_ranger_2_2", withScout());
  b.deploy();
  b.advance(7.1);
  EXPECT_THAT(timedOps(b), ContainsInOrder(Lines{at(1,
                                                    "ShowDialogInPosition(\"talkingheads/full/erys\", "
                                                    "\"TXT_RANGERBAT_C2_M2_TH1\", \"BOTTOM_LEFT\")"),
                                                 at(7, "HideDialog()")}));
  b.cameraFinished("CAMERA_INTRO*");
  ASSERT_TRUE(b.fight());
  // The map places no defender at the start, so the SetWinnable(false) made in deploy is all that
  // keeps the host from declaring a victory during these thirty seconds.
  b.advance(30);
  EXPECT_FALSE(b.outcome().has_value());
  std::size_t m = b.mark();
  // The pair is entered through its second area first, and then the other area is tried. One
  // warning in total shows that the first entry shut both.
  b.enter("spawn6b", b.attackers().front());
  b.enter("spawn6a", b.attackers().back());
  b.advance(1.1);
  const Lines calls = ops(b, m);
  EXPECT_THAT(calls, ContainsInOrder(Lines{warning("spawnFX6"), spawn("spawn6", 9)}));
  EXPECT_EQ(countStarting(calls, warning("spawnFX6")), 1);
}

// The curtain falls from deploy, lightning every second and fireballs every one to three seconds at
// places drawn anew, until the thirteenth kill stops it, timers already set included.
TEST(RangerChapterTwo, ThreeCurtainFallsFromDeployUntilTheThirteenthKill) {
  sim::Battle b("campaign_ranger_2_3", withScout());
  b.deploy();
  b.advance(20);
  std::vector<double> lightning, fire;
  std::set<std::string> places;
  for (const std::string& l : timedOps(b)) {
    // A timed line starts with its time, and std::stod reads that number and stops at the text
    // after it. The search text carries the 25 and the start of the place name, so other spells
    // are not taken for the curtain.
    if (l.find("CastSpell(\"Lightning\", 25, \"strikes") != l.npos) lightning.push_back(std::stod(l));
    if (l.find("CastSpell(\"Fireball\", 25, \"fire") != l.npos) fire.push_back(std::stod(l));
    if (l.find("CastSpell(") != l.npos) {
      EXPECT_TRUE(l.ends_with(", 1)")) << l;
      // Keeps the text from ", 25, " to the end of the line, which holds the place. The set drops
      // repeats, so its size is the number of different places hit.
      places.insert(l.substr(l.find(", 25, ")));
    }
  }
  // From 0.5 s at one a second the last strike falls at 19.5 s, which makes twenty in all; the
  // bound allows for one less.
  ASSERT_GE(lightning.size(), 19u);
  EXPECT_EQ(lightning.front(), 0.5);
  for (std::size_t k = 1; k < lightning.size(); ++k) EXPECT_NEAR(lightning[k] - lightning[k - 1], 1, 1e-9);
  // Even if every gap were three seconds, the fireballs would fall at 1, 4, 7, 10, 13, 16 and 19
  // s, seven in all, so six is a bound that chance cannot break.
  ASSERT_GE(fire.size(), 6u);
  EXPECT_EQ(fire.front(), 1.0);
  for (std::size_t k = 1; k < fire.size(); ++k) {
    const double gap = fire[k] - fire[k - 1];
    EXPECT_TRUE(std::abs(gap - 1) < 1e-9 || std::abs(gap - 2) < 1e-9 || std::abs(gap - 3) < 1e-9) << gap;
  }
  // The places are drawn at random, so the test asks for variety and not for particular ones. A
  // curtain stuck on a few places would fail.
  EXPECT_GT(places.size(), 5u);
  b.cameraFinished("CAMERA_INTRO*");
  ASSERT_TRUE(b.fight());
  b.host().SpawnUnitsInternal("reserve", false, 1, 0, true);
  killDefenders(b, 13);
  // Marked after the thirteenth death while timers set before it are still pending. If one of them
  // still cast its spell, it would fall within the ten seconds and be counted.
  std::size_t m = b.mark();
  b.advance(10);
  EXPECT_EQ(countStarting(ops(b, m), "CastSpell("), 0);
}

TEST(RangerChapterTwo, ThreeReleasesItsChainByKillsWithTheSecondHalfAtTheHostsLevel) {
  sim::Battle b("campaign_ranger_2_3", bigGroups());
  toBattle(b);
  std::size_t m = b.mark();
  b.kill(b.units("titan").front());  // the first death of any defender starts the chain
  b.advance(1);
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{warning("militiaFX2"), warning("archerFX"),
                                               spawn("militia2", 10), spawn("archers", 10)}));
  // With the titan this makes six deaths. The mark below comes before the seventh, which is the
  // one that brings militia3 and archers2.
  killDefenders(b, 5);  // 6
  m = b.mark();
  killDefenders(b, 1);
  b.advance(1);
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{warning("militiaFX3"), warning("archerFX"),
                                               spawn("militia3", -1), spawn("archers2", -1)}));
  // These bring the count to nine. The mark stays where it was before the seventh death, so the
  // list still covers that stage too.
  killDefenders(b, 2);
  b.advance(1);
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{warning("ragnarFX"), warning("mossmaneFX3"),
                                               spawn("ragnar2", -1), spawn("mossmane2", -1)}));
}

// Every entry of a "titan" unit into either return area orders the group home a second later; the
// titan standing inside at Fight is sent home too; other units change nothing.
TEST(RangerChapterTwo, ThreeSendsItsTitanHomeAtEveryStraying) {
  sim::BattleOptions o = bigGroups();
  // The group's area puts the titan inside titanReturn from the start, so arming the area at Fight
  // finds it there.
  o.host.groups = {
      {.name = "titan", .side = 1, .units = {{"Titan", 1}}, .titan = true, .area = "titanReturn"}};
  sim::Battle b("campaign_ranger_2_3", o);
  b.deploy();
  b.cameraFinished("CAMERA_INTRO*");
  std::size_t m = b.mark();
  ASSERT_TRUE(b.fight());
  b.advance(1.05);
  const std::string home = "GiveNamedUnitMoveOrder(\"titan\", \"titanHome\")";
  EXPECT_EQ(countStarting(ops(b, m), home), 1);
  m = b.mark();
  UnitHandle titan = b.units("titan").front();
  b.enter("titanReturnBackup", titan);
  b.advance(0.5);
  // The titan has stood in titanReturn since the beginning. It has to leave first, so that the
  // next line is a new entry.
  b.leave("titanReturn", titan);
  b.enter("titanReturn", titan);
  b.enter("titanReturn", b.attackers().front());
  // The order for the backup area comes one second after that entry and the one for the re-entry
  // half a second later, both within the 1.55 s played since the mark. The attacker's entry would
  // have made it three.
  b.advance(1.05);
  EXPECT_EQ(countStarting(ops(b, m), home), 2);
}

TEST(RangerChapterTwo, FourBringsItsSkeletonsWithTheEntryAndTheOthersBehindWarnings) {
  sim::Battle b("campaign_ranger_2_4", bigGroups());
  toBattle(b);
  std::size_t m = b.mark();
  const double t = b.now();
  b.enter("lefttrigger", b.attackers().front());
  // The left side starts with skelleft at the moment of entry; archpike follows at 2 s, one second
  // behind its warnings.
  b.advance(2.1);
  EXPECT_THAT(timedOps(b, m),
              ContainsInOrder(Lines{at(t, spawn("skelleft", 11)), at(t + 1, warning("archpike1FX")),
                                    at(t + 1, warning("archpike4FX")), at(t + 2, spawn("archpike", 11))}));
}

// ---- chapter 3 ----

TEST(RangerChapterThree, OneSetsOffItsForestAmbushAndItsTitan) {
  sim::Battle b("campaign_ranger_3_1", withScout());
  toBattle(b);
  // The mission places no group in deploy, so for this half minute the field has no defender of
  // its own, and the victory that deploy switched off must stay off.
  b.advance(30);
  EXPECT_FALSE(b.outcome().has_value());  // no enemy yet, and no victory either
  std::size_t m = b.mark();
  const double t = b.now();
  b.enter("spawn4", b.attackers().front());
  // Three strands overlap here and the list merges them by time: the fireballs from 0.1 s to 3 s,
  // the final group at 2 s, and the titan, announced from 3 s on and standing at 5 s.
  b.advance(5.1);
  EXPECT_THAT(
      timedOps(b, m),
      ContainsInOrder(
          Lines{at(t + 0.1, fireball("fb1")), at(t + 1, warning("finalFX1")), at(t + 1, warning("diskFX6")),
                at(t + 1.2, fireball("fb5")), at(t + 1.5, fireball("fb3")), at(t + 2, spawn("final", 15)),
                at(t + 2, glowAt("diskFX5")), at(t + 2, glowAt("diskFX6")), at(t + 2.4, fireball("fb4")),
                at(t + 3, fireball("fb2")), at(t + 3, warning("titanFX1")), at(t + 3.25, warning("titanFX2")),
                at(t + 4, warning("titanFX5")), at(t + 4, glowAt("portalFX1")),
                at(t + 4, glowAt("portalFX3")), at(t + 5, spawn("titan", 14))}));
}

TEST(RangerChapterThree, TwoBringsItsClockFaceByKillsAndItsRescuersHalfAMinuteAfterTheRangers) {
  sim::Battle b("campaign_ranger_3_2", withScout());
  b.deploy();
  std::size_t m = b.mark();
  const double intro = b.now();
  b.cameraFinished("CAMERA_INTRO*");
  // The camera is borrowed from one second after the intro until five seconds after it, all before
  // Fight is pressed.
  b.advance(5.1);
  EXPECT_THAT(timedOps(b, m), ContainsInOrder(Lines{at(intro + 1, "FrameCamera(\"cam\")"),
                                                    at(intro + 1, "EnableCameraControl(false)"),
                                                    at(intro + 5, "ReturnCamera()")}));
  ASSERT_TRUE(b.fight());
  b.host().SpawnUnitsInternal("reserve", false, 1, 0, true);
  m = b.mark();
  killDefenders(b, 4);  // the 10 o'clock group comes though nobody is in the circle
  b.advance(2);
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{warning("10FX"), spawn("10", 17)}));
  // The 12 o'clock group depends on an entry into the circle and not on kills, so it must still be
  // missing.
  EXPECT_THAT(ops(b, m), LacksLine(spawn("12", 17)));
  // Eleven deaths by now. The mark from before the first kill is kept, so the check finds groups
  // brought at different counts, as long as they came in this order.
  killDefenders(b, 7);  // 11
  b.advance(2);
  EXPECT_THAT(ops(b, m),
              ContainsInOrder(Lines{spawn("8", 18), spawn("6", 18), spawn("4", 19), spawn("4rag", 17)}));
  killDefenders(b, 6);  // 17
  m = b.mark();
  const double t = b.now();
  // The eighteenth death. The ranger groups arrive between 3.2 s and 3.8 s, the rescuers are
  // announced at 31 s and arrive at 32 s, so 33 s covers both.
  killDefenders(b, 1);
  b.advance(33);
  EXPECT_THAT(timedOps(b, m),
              ContainsInOrder(Lines{at(t + 2.2, warning("rangerFX7")), at(t + 3.2, spawn("ranger1", 19)),
                                    at(t + 3.8, spawn("ranger6", 19)), at(t + 31, warning("rangerFX1")),
                                    at(t + 31, warning("rangerFX6")), at(t + 32, spawn("moss1", 17)),
                                    at(t + 32, spawn("moss6", 17))}));
}

// Each flank's pair and the portal pair bring their enemies once, two seconds after the first entry
// into either area; the portal pair brings both portal groups whichever area is entered.
TEST(RangerChapterThree, ThreeBringsEachPairsEnemiesOnce) {
  sim::Battle b("campaign_ranger_3_3", withScout());
  toBattle(b);
  std::size_t m = b.mark();
  const double t = b.now();
  b.enter("left2", b.attackers().front());
  // The other half of the left pair, tried at the same moment and before any group has come. It
  // must already be shut, or the warnings would play twice.
  b.enter("left1", b.attackers().back());
  b.enter("portalleft", b.attackers().front());
  b.enter("portalright", b.attackers().back());
  b.advance(2.1);
  const Lines calls = timedOps(b, m);
  EXPECT_THAT(calls,
              ContainsInOrder(Lines{at(t + 1, warning("mossmane1FX")), at(t + 1, warning("left1FX")),
                                    at(t + 1, warning("left2FX")), at(t + 1, warning("portalleft1FX")),
                                    at(t + 1, warning("portalleft2FX")), at(t + 2, spawn("mossmane1", 19)),
                                    at(t + 2, spawn("left", 21)), at(t + 2, spawn("portalright", 21)),
                                    at(t + 2, spawn("portalleft", 21))}));
  EXPECT_EQ(testing::count(ops(b, m), warning("left1FX")), 1);
  // The portal area that was entered decides which warnings play, although both portal groups
  // come. portalleft was entered first, so the warnings of the right side must be missing.
  EXPECT_THAT(calls, LacksLine(at(t + 1, warning("portalright1FX"))));
}

// An area that fires while it is being registered disables its partner before that one is
// registered, so the partner is armed all the same: a later entry plays the warnings again and
// spawns nothing, the group being there already.
TEST(RangerChapterThree, ThreeAreaFiringAtRegistrationLeavesItsPartnerArmed) {
  sim::Battle b("campaign_ranger_3_3", withScout());
  b.deploy();
  // The scout is inside right1 before the areas exist and stays there, so registering right1 at
  // Fight is enough to set it off.
  b.enter("right1", b.units("[START]_Scout").front());
  b.cameraFinished("CAMERA_INTRO*");
  std::size_t m = b.mark();
  ASSERT_TRUE(b.fight());  // "right1" fires as it is registered
  b.advance(2.1);
  EXPECT_THAT(ops(b, m),
              ContainsInOrder(Lines{warning("right1FX"), warning("right2FX"), spawn("right", 21)}));
  m = b.mark();
  b.enter("right2", b.attackers().back());
  b.advance(2.1);
  const Lines again = ops(b, m);
  EXPECT_THAT(again, ContainsInOrder(Lines{warning("right1FX"), warning("right2FX"), spawn("right", 21)}));
  // One group is eight units here. A second one would have made sixteen.
  EXPECT_EQ(b.units("right").size(), 8u);  // the second request spawned nothing
  m = b.mark();
  // right2 has now fired itself, so a further entry brings no warnings at all.
  b.enter("right2", b.attackers().front());
  b.advance(2.1);
  EXPECT_THAT(ops(b, m), LacksLine(warning("right1FX")));
}

TEST(RangerChapterThree, ThreeShowsItsTitanArrivingAtTheSixteenthKill) {
  sim::Battle b("campaign_ranger_3_3", withScout());
  toBattle(b);
  b.host().SpawnUnitsInternal("reserve", false, 1, 0, true);
  killDefenders(b, 15);
  std::size_t m = b.mark();
  const double t = b.now();
  // The sixteenth death. The camera is on the spot from 1 s to 5 s, and the titan arrives in
  // between, at 2.5 s, one second after its warning.
  killDefenders(b, 1);
  b.advance(5.1);
  EXPECT_THAT(timedOps(b, m),
              ContainsInOrder(Lines{at(t + 1, "FrameCamera(\"camera\")"),
                                    at(t + 1, "EnableCameraControl(false)"), at(t + 1.5, warning("titanFX")),
                                    at(t + 1.5, warning("titanwallFX4")), at(t + 2.5, spawn("titan", 28)),
                                    at(t + 2.5, spawn("titanwall", 20)), at(t + 5, "ReturnCamera()")}));
}

TEST(RangerChapterThree, FourBringsItsWavesAndItsCavalryEightyFiveSecondsAfterTheFinalArea) {
  sim::Battle b("campaign_ranger_3_4", withScout());
  toBattle(b);
  std::size_t m = b.mark();
  double t = b.now();
  b.enter("spawnfirsttrigger", b.attackers().front());
  // Each group whose warning is listed follows it by one second: first1 from 3.5 to 4.5, first4
  // from 4.4 to 5.4, first5 from 4.75 to 5.75. The groups therefore overlap, and the order of
  // arrival is not that of their numbers.
  b.advance(6.1);
  EXPECT_THAT(timedOps(b, m),
              ContainsInOrder(Lines{at(t + 3.5, warning("first1FX")), at(t + 4.4, warning("first4FX")),
                                    at(t + 4.5, spawn("first1", 22)), at(t + 4.75, warning("first5FX")),
                                    at(t + 4.75, spawn("first3", 22)), at(t + 5.4, spawn("first4", 22)),
                                    at(t + 5.75, spawn("first5", 22)), at(t + 6, spawn("first2", 22)),
                                    at(t + 6, spawn("first6", 22))}));
  // The mark and the clock start afresh for each of the three areas, so the times below count from
  // the entry into that area.
  m = b.mark();
  t = b.now();
  b.enter("walltrigger3", b.attackers().front());
  b.advance(1.2);
  EXPECT_THAT(timedOps(b, m),
              ContainsInOrder(Lines{at(t + 0.1, fireball("fb9")), at(t + 0.1, warning("ally1FX")),
                                    at(t + 1.1, spawn("prefinal", 25))}));
  m = b.mark();
  t = b.now();
  b.enter("finalspawn", b.attackers().front());
  // The longest chain in these missions: the final group at 2 s, the allies announced at 86 s and
  // standing at 87 s, and the last of the moss groups at 91.5 s, just inside the 92 s.
  b.advance(92);
  EXPECT_THAT(timedOps(b, m),
              ContainsInOrder(Lines{at(t, "FrameCamera(\"enemycam\")"), at(t, "EnableCameraControl(false)"),
                                    at(t + 1, warning("finalspawn1FX")), at(t + 1, warning("titanFX")),
                                    at(t + 2, spawn("final", 25)), at(t + 2, spawn("titan", 35)),
                                    at(t + 4, "ReturnCamera()"), at(t + 85, "FrameCamera(\"allycam\")"),
                                    at(t + 86, warning("ally1FX")), at(t + 86, warning("ally5FX")),
                                    at(t + 86,
                                       "ShowDialogInPosition(\"talkingheads/full/guard\", "
                                       "\"TXT_RANGERBAT_C3_M4_TH1\", \"BOTTOM_LEFT\")"),
                                    at(t + 87, spawn("ally", 22)), at(t + 88, "ReturnCamera()"),
                                    at(t + 91, "HideDialog()"), at(t + 91, spawn("moss1", 22)),
                                    at(t + 91.25, spawn("moss2", 22)), at(t + 91.5, spawn("moss3", 22))}));
}

}  // namespace
}  // namespace bs
