// The ragnar missions 4 to 9 and the unak template missions on the simulated host: deploy and preview
// of every row, the thresholds, the traps, the end rules, the zone poll and the castle-level table.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/levels/faction_campaigns/faction_campaign_support.hpp"
#include "tests/support/trace_lines.hpp"
#include "tests/support/trace_matchers.hpp"

namespace bs {
namespace {

using namespace faction_test;
using bs::testing::ContainsInOrder;
using bs::testing::LacksLine;

// The text breaks off inside the second argument, and a row completes it by adding a digit and the
// closing marks: kGlow + "1\")" reads PlayVFX("ElderStone_EnergyPropStones", "trigger1"). kRows is
// built from it during static initialisation, so it has to stay defined above that table.
const std::string kGlow = "PlayVFX(\"ElderStone_EnergyPropStones\", \"trigger";

// Everything a level asks of the host while it is deployed, in order, leaving out the clock and the log.
Lines deployCalls(const char* level, sim::BattleOptions o = {}) {
  sim::Battle b(level, std::move(o));
  // Marked after construction and before deploy, so whatever building the battle may record stays
  // out of the result.
  const std::size_t m = b.mark();
  b.deploy();
  return testing::levelOps(b, m, testing::kClockAndLog);
}

// Both lists are compared with EXPECT_EQ, so an extra, missing or reordered call fails the row.
struct RowCase {
  const char* level;
  Lines deploy;   // exactly
  Lines preview;  // the inspector's spawn requests, "group@level"
};

// A preview can run past its deploy list because it also shows groups that a battle brings later:
// ragnar 5 deploys start alone, yet skel1, which its second zone spawns, is previewed at 12. The
// place of SetWinnable(false) matters as well: ragnar 4 calls it before its spawn, unak 3_1 after.
const RowCase kRows[] = {
    {"campaign_ragnar_4",
     {"SetWinnable(false)", spawn("start", 11)},
     {"start@11", "start1@11", "start2@11", "start3@11"}},
    {"campaign_ragnar_5", {spawn("start", 12)}, {"start@12", "skel1@12"}},
    {"campaign_ragnar_6",
     {"SetWinnable(false)", spawn("start", 13), spawn("skeleton", 13)},
     {"start@13", "skeleton@13", "start1@13", "start2@13"}},
    {"campaign_ragnar_7",
     {"SetWinnable(false)", spawn("start", 13), spawn("start1", 13)},
     {"start@13", "start1@13", "start2@13"}},
    {"campaign_ragnar_8",
     {"SetWinnable(false)", spawn("start", 11), spawn("start1", 11)},
     {"start@11", "start1@11", "start2@11"}},
    {"campaign_ragnar_9",
     {"SetWinnable(false)", spawn("start", 12), spawn("start1", 12)},
     {"start@12", "start1@12"}},
    {"campaign_unak_1", {spawn("start", 5)}, {"start@5"}},
    // At the default castle level 10: Rank - 2.
    {"campaign_unak_2",
     {"GetPlayerCastleLevel()", spawn("start", 8), spawn("start1", 8)},
     {"start@8", "start1@8"}},
    {"campaign_unak_3", {spawn("start", 7), spawn("start1", 7)}, {"start@7", "start1@7", "spawn1@7"}},
    {"campaign_unak_4",
     {spawn("start", 5), spawn("start1", 6), spawn("spawn2", 6)},
     {"start@5", "start1@6", "spawn2@6", "spawn1@5", "spawn3@6", "spawn2@6 again"}},
    {"campaign_unak_5",
     {spawn("start", 7), spawn("friend", 7)},
     {"start@7", "friend@7", "spawn1@7", "spawn2@7", "spawn3@7"}},
    {"campaign_unak_6", {spawn("start", 6), spawn("start1", 6)}, {"start@6", "start1@6", "spawn1@6"}},
    {"campaign_unak_7", {spawn("start", 7)}, {"start@7"}},
    {"campaign_unak_8", {spawn("start", 5), spawn("start1", 5)}, {"start@5", "start1@5"}},
    {"campaign_unak_9", {spawn("start", 6), "SetMultipleUnitSelectionButtonEnabled(true)"}, {"start@6"}},
    {"campaign_unak_10",
     {spawn("start", 7), spawn("wave1", 7), spawn("wave1a", 7), spawn("wave2", 7), spawn("wave2a", 7),
      spawn("wave3", 7), spawn("wave3a", 7), spawn("Leader", 14), spawn("friendly", 7)},
     {"start@7", "wave1@7", "wave1a@7", "wave2@7", "wave2a@7", "wave3@7", "wave3a@7", "Leader@14",
      "friendly@7"}},
    {"campaign_unak_2_1", {spawn("start", 7)}, {"start@7"}},
    {"campaign_unak_2_2", {spawn("start", 6)}, {"start@6", "spawn1@6", "titan@18"}},
    // Army1 is never set: the host's own level.
    {"campaign_unak_2_3", {spawn("start", 7), spawn("start1", -1)}, {"start@7", "start1@-1"}},
    {"campaign_unak_2_5", {spawn("start", 7)}, {"start@7"}},
    {"campaign_unak_2_7", {spawn("start", 6)}, {"start@6"}},
    {"campaign_unak_2_9", {spawn("start", 7)}, {"start@7", "spawn1@7", "spawn2@7"}},
    {"campaign_unak_2_10",
     {"QueueVFX(\"ElderStone_EnergyPropStones\")", kGlow + "1\")", kGlow + "2\")", kGlow + "3\")",
      kGlow + "4\")", spawn("start", 8), spawn("start1", 8), spawn("titan", 18)},
     {"start@8", "start1@8", "titan@18"}},
    {"campaign_unak_3_1",
     {spawn("start", 6), "AddTargetCircle(\"locmarker\")", "SetWinnable(false)"},
     {"start@6", "spawn1@6", "spawn2@6"}},
    {"campaign_unak_3_3", {spawn("start", 8), spawn("start1", 8)}, {"start@8", "start1@8"}},
    {"campaign_unak_3_5", {spawn("start", 7), spawn("start1", 7)}, {"start@7", "start1@7"}},
    {"campaign_unak_3_6",
     {"QueueVFX(\"PA_SpawnReinforcement\")", "AddTargetCircle(\"capture\")", "SetWinnable(false)",
      spawn("start", -1), spawn("start1", 8), spawn("friendly", 8)},
     {"start@-1", "start1@8", "friendly@8", "titan@18"}},
};

class RagnarUnakRows : public ::testing::TestWithParam<RowCase> {};
// deployCalls plays a battle as far as deploy, while previewOf goes through the inspector. Both
// checks are EXPECT, so a level that is wrong in both reports both.
TEST_P(RagnarUnakRows, DeploysItsStartingGroupsAndPreviewsItsLaterOnes) {
  const RowCase& c = GetParam();
  EXPECT_EQ(deployCalls(c.level), c.deploy);
  EXPECT_EQ(previewOf(c.level), c.preview);
}
// googletest wants unique names made of letters, digits and underscores. The level name alone will
// do as long as the table holds one row for a level.
INSTANTIATE_TEST_SUITE_P(Rows, RagnarUnakRows, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.level); });

// The inspector asks for the starting groups again; a group already standing adds nothing.
TEST(RagnarUnakMissions, RagnarSixPreviewAsksForItsStartingGroupsAgain) {
  // The requests that preview returns are dropped here; the trace is read instead because it also
  // holds the requests that added nothing. That is why start and skeleton appear twice below but
  // once in the ragnar 6 row of kRows.
  sim::Trace trace;
  (void)sim::preview("campaign_ragnar_6", {}, &trace);
  // A traced call carries its result, which the text from spawn() lacks, so the result is cut off
  // before the lists are compared.
  Lines calls;
  for (const std::string& l : trace.calls()) calls.push_back(testing::withoutResult(l));
  EXPECT_EQ(testing::startingWith(calls, "SpawnUnitsInternal"),
            (Lines{spawn("start", 13), spawn("skeleton", 13), spawn("start", 13), spawn("start1", 13),
                   spawn("skeleton", 13), spawn("start2", 13)}));
}

// The number opening a stage is the count of deaths since the battle began, not since the stage
// before: unak 5 fills its bar to 0.5 at the fifth death, two after the third brought spawn1. A
// trailing 6.1 is a wait in seconds, a tenth more than the six-second delay that the ragnar 9 test
// below brackets.
const ThresholdCase kThresholds[] = {
    {"campaign_ragnar_4",
     {{2, {respawn("start1", 11)}},
      {3, {respawn("start2", 11)}},
      {5, {respawn("start3", 11)}},
      {8, {"SetWinnable(true)"}}}},
    {"campaign_ragnar_6", {{4, {respawn("start1", 13)}}, {5, {"SetWinnable(true)"}}}},
    {"campaign_ragnar_7", {{5, {respawn("start2", 13)}}, {8, {"SetWinnable(true)"}}}},
    {"campaign_ragnar_8", {{4, {respawn("start2", 11)}}, {7, {"SetWinnable(true)"}}}},
    {"campaign_ragnar_9", {{8, {"HideDialog()", "SetWinnable(true)"}, 6.1}}},
    {"campaign_unak_4", {{2, {spawn("spawn1", 5)}}, {5, {respawn("spawn2", 6), spawn("spawn3", 6)}}}},
    {"campaign_unak_5",
     {{3, {spawn("spawn1", 7)}},
      {5, {spawn("spawn2", 7), "SetVictoryBarFill(0.5)"}},
      {7, {spawn("spawn3", 7), "SetVictoryBarFill(0.7)"}},
      {10, {"SetVictoryBarFill(1)", "SetWinnable(true)"}}}},
    {"campaign_unak_10",
     {{2,
       {"GiveNamedUnitMoveOrder(\"wave1\", \"point2\")", "GiveNamedUnitMoveOrder(\"wave1a\", \"point2\")",
        "GiveNamedUnitMoveOrder(\"wave3\", \"point2\")"}},
      {4,
       {"GiveNamedUnitMoveOrder(\"wave3a\", \"point2\")", "GiveNamedUnitMoveOrder(\"wave2\", \"point2\")",
        "GiveNamedUnitMoveOrder(\"wave2a\", \"point2\")",
        "GiveNamedUnitMoveOrder(\"Leader\", \"point2\")"}}}},
    {"campaign_unak_3_1", {{3, {"SetWinnable(true)", spawn("spawn1", 6), spawn("spawn2", 6)}, 6.1}}},
};

class RagnarUnakThresholds : public ::testing::TestWithParam<ThresholdCase> {};
TEST_P(RagnarUnakThresholds, EachFiresOnceAtTheDeathThatReachesIt) { playStages(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Rows, RagnarUnakThresholds, ::testing::ValuesIn(kThresholds),
                         [](const auto& info) { return std::string(info.param.level); });

// A trap answers the first player unit only: a defender leaves it armed, a second player unit finds
// it closed.
struct TrapCase {
  const char* level;
  const char* area;
  // The first entry doubles as the marker for "nothing happened": the test looks for its absence
  // after a defender's entry and after a second player unit's. It must therefore be a call that
  // the level does not make for another reason in those windows.
  Lines released;
  double wait = 0;  // the released calls come this long after the entry
};

// unak 2_9 has two rows, one for each of its areas, so the test name needs the area as well as the
// level.
const TrapCase kTraps[] = {
    {"campaign_ragnar_6", "trap", {respawn("start2", 13)}},
    {"campaign_unak_3", "trigger1", {spawn("spawn1", 7)}},
    {"campaign_unak_6", "trigger1", {spawn("spawn1", 6)}, 2},
    {"campaign_unak_2_2", "ambush", {spawn("spawn1", 6), spawn("titan", 18)}},
    {"campaign_unak_2_9", "triggerA", {spawn("spawn1", 7)}},
    {"campaign_unak_2_9", "triggerB", {spawn("spawn2", 7)}},
    {"campaign_unak_3_6", "finalspawn", {"PlayVFX(\"PA_SpawnReinforcement\", \"titan\")"}},
};

class RagnarUnakTraps : public ::testing::TestWithParam<TrapCase> {};
// Three entries are played in turn into the same area: a defender, the first attacker, the last
// attacker. The mark is renewed before the second and the third, so a check sees just the calls
// that followed its own entry.
TEST_P(RagnarUnakTraps, TheFirstPlayerUnitSpringsItOnce) {
  const TrapCase& c = GetParam();
  // The test needs a defender and at least two attackers on the field. With a single attacker
  // front() and back() would be the same unit, and the last step would try a repeated entry
  // instead of a second visitor.
  sim::Battle b(c.level, bigGroups());
  toFight(b, kToFight);
  std::size_t m = b.mark();
  b.enter(c.area, b.defenders().front());
  // Waits a second longer than the delay, so that a release wrongly started by the defender would
  // have shown up by now.
  b.advance(c.wait + 1);
  EXPECT_THAT(ops(b, m), LacksLine(c.released.front()));
  m = b.mark();
  b.enter(c.area, b.attackers().front());
  // Brackets the delay. For unak 6 with its wait of 2, nothing may have come at 1.9 s, and the 0.2
  // s below leads to 2.1 s, when the group must be there. Rows with no wait go straight to that
  // last step.
  if (c.wait > 0) {
    b.advance(c.wait - 0.1);
    EXPECT_THAT(ops(b, m), LacksLine(c.released.front()));
  }
  b.advance(0.2);
  EXPECT_THAT(ops(b, m), ContainsInOrder(c.released));
  m = b.mark();
  b.enter(c.area, b.attackers().back());
  b.advance(c.wait + 1);
  EXPECT_THAT(ops(b, m), LacksLine(c.released.front()));
}
INSTANTIATE_TEST_SUITE_P(Rows, RagnarUnakTraps, ::testing::ValuesIn(kTraps), [](const auto& info) {
  return std::string(info.param.level) + "_" + info.param.area;
});

TEST(RagnarUnakMissions, SpringingOneTrapOfUnakTwoNineLeavesTheOtherArmed) {
  sim::Battle b("campaign_unak_2_9", bigGroups());
  toFight(b, kToFight);
  b.enter("triggerB", b.attackers().front());
  // Marked after triggerB has been sprung, so its own spawn2 stays out and the check is about
  // triggerA alone. The same attacker enters both areas: having sprung one trap does not bar a
  // unit from the other.
  std::size_t m = b.mark();
  b.enter("triggerA", b.attackers().front());
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{spawn("spawn1", 7)}));
}

// What the levels that act at Fight do then, in order.
struct FightCase {
  const char* level;
  // Compared exactly with the calls made between Fight being pressed and fight() returning; no
  // time is advanced, so a call behind a timer would not belong here.
  Lines atFight;
};
const FightCase kFights[] = {
    {"campaign_ragnar_5", {"SetWinnable(false)", "SetVictoryBarEnabled(false)"}},
    {"campaign_unak_5",
     {"SetVictoryBarType(\"WAVES\")", "AddVictoryBarMarker(0.3)", "AddVictoryBarMarker(0.5)",
      "AddVictoryBarMarker(0.7)", "AddVictoryBarMarker(1)", "SetWinnable(false)"}},
    {"campaign_unak_2_2", {"DisableAiSpells()"}},
    {"campaign_unak_2_10", {"DisableAiSpells()"}},
};
class RagnarUnakFight : public ::testing::TestWithParam<FightCase> {};
TEST_P(RagnarUnakFight, SetsUpTheBattleAtFight) {
  sim::Battle b(GetParam().level);
  b.deploy();
  b.cameraFinished("CAMERA_INTRO*");
  // The intro camera has to be reported finished before the mark, or calls that the level makes in
  // answer to it would be mixed with those of Fight.
  std::size_t m = b.mark();
  ASSERT_TRUE(b.fight());
  EXPECT_EQ(testing::levelOps(b, m, testing::kClockLogAndUnitReads), GetParam().atFight);
}
INSTANTIATE_TEST_SUITE_P(Rows, RagnarUnakFight, ::testing::ValuesIn(kFights),
                         [](const auto& info) { return std::string(info.param.level); });

// These levels leave the host's own rule switched on, so no call of theirs is needed for the win.
// The kill loop asks for the defenders anew at each turn because a death can bring another group,
// as the second and fifth do in unak 4.
TEST(RagnarUnakMissions, HostRuleMissionsAreWonAsSoonAsNoDefenderIsLeft) {
  for (const char* level :
       {"campaign_unak_1", "campaign_unak_2", "campaign_unak_3", "campaign_unak_4", "campaign_unak_6",
        "campaign_unak_7", "campaign_unak_8", "campaign_unak_9", "campaign_unak_10", "campaign_unak_2_1",
        "campaign_unak_2_2", "campaign_unak_2_3", "campaign_unak_2_5", "campaign_unak_2_7",
        "campaign_unak_2_9", "campaign_unak_2_10", "campaign_unak_3_3", "campaign_unak_3_5"}) {
    sim::Battle b(level);
    toFight(b, kToFight);
    std::size_t m = b.mark();
    while (!b.defenders().empty() && !b.outcome()) b.kill(b.defenders().front());
    ASSERT_TRUE(b.outcome().has_value()) << level;
    EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Victory) << level;
    // Shows that the victory came from the host's rule and was not switched on by the script
    // during the fight.
    EXPECT_THAT(ops(b, m), LacksLine("SetWinnable(true)")) << level;
  }
}

TEST(RagnarUnakMissions, UnakThreeIsWonWithoutItsTrapGroupWhenTheDefendersFallFirst) {
  sim::Battle b("campaign_unak_3");
  toFight(b, kToFight);
  while (!b.defenders().empty() && !b.outcome()) b.kill(b.defenders().front());
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Victory);
  // No mark is passed, so the whole battle is searched: the trap group was never asked for, not
  // even after the last kill.
  EXPECT_THAT(ops(b), LacksLine(spawn("spawn1", 7)));
}

// Six defenders and one more group at the fourth death: nine kills, the fifth making it winnable.
TEST(RagnarUnakMissions, RagnarSixTrapSprungAfterTheFifthKillStillHasToBeBeaten) {
  sim::Battle b("campaign_ragnar_6");
  toFight(b, kToFight);
  // The fourth of these deaths brings start1 and the fifth makes the level winnable, yet there is
  // no outcome because defenders are still standing.
  killDefenders(b, 5);
  EXPECT_FALSE(b.outcome().has_value());
  std::size_t m = b.mark();
  b.enter("trap", b.attackers().front());
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{respawn("start2", 13)}));
  // Read right after the trap is sprung, so the size is that of the full group. It then serves as
  // the number of defenders at which the loop below stops and as the number of kills still owed.
  const std::vector<UnitHandle> trapGroup = b.units("start2");
  ASSERT_FALSE(trapGroup.empty());
  while (b.defenders().size() > trapGroup.size()) {
    for (UnitHandle u : b.defenders())
      if (u.spawnId() != "start2") {
        // One kill per pass: the inner loop is left at once and the defenders are asked for again,
        // since the kill has changed the list being walked.
        b.kill(u);
        break;
      }
  }
  // The trap group alone is left and the level has been winnable since the fifth kill, so these
  // units are what holds the victory back.
  EXPECT_FALSE(b.outcome().has_value());
  killDefenders(b, static_cast<int>(trapGroup.size()));
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Victory);
}

TEST(RagnarUnakMissions, RagnarNineHidesTheIntroLineFiveSecondsAfterTheCamera) {
  sim::Battle b("campaign_ragnar_9");
  b.deploy();
  b.cameraFinished("CAMERA_INTRO*");
  // The five seconds run from the end of the camera, so the mark and the clock start here: nothing
  // at 4.9 s, the dialog hidden by 5.1 s.
  std::size_t m = b.mark();
  b.advance(4.9);
  EXPECT_THAT(ops(b, m), LacksLine("HideDialog()"));
  b.advance(0.2);
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{"HideDialog()"}));
}

// The eighth kill is the last defender: the battle waits for endgame, 6 s later.
TEST(RagnarUnakMissions, RagnarNineIsWonWhenEndgameRunsAfterTheLastDefenderFell) {
  // Deploy places two groups, start and start1. With four units in each, the eighth kill both
  // reaches the threshold and empties the field, which the ASSERT below confirms.
  sim::Battle b("campaign_ragnar_9", testing::groupsOf(4));
  toFight(b, kToFight);
  killDefenders(b, 8);
  ASSERT_TRUE(b.defenders().empty());
  // The field is empty but the level is not winnable yet, so the host's rule must stay silent
  // until the sixth second.
  b.advance(5.9);
  EXPECT_FALSE(b.outcome().has_value());
  b.advance(0.2);
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Victory);
}

// finalbattle and finalspawn restore victory and place their groups in one call; the host judges its
// rule after the call, so the last groups must be beaten even when no defender was left before.
TEST(RagnarUnakMissions, TheLastGroupsStandWhenVictoryIsRestored) {
  struct Case {
    const char* level;
    // Used twice: as the size of the start group and as the number of kills. The field is
    // therefore empty exactly when the threshold is reached.
    int kills;
    double wait;
    // Null when the last group comes by timer after the kills; otherwise an attacker has to enter
    // this area to bring it.
    const char* area;
    const char* lastGroup;
  };
  for (const Case& c : {Case{"campaign_unak_3_1", 3, 6.1, nullptr, "spawn1"},
                        Case{"campaign_unak_3_6", 9, 1.1, "finalspawn", "titan"}}) {
    sim::BattleOptions o;
    o.host.madeUpGroupUnits = 1;
    o.host.groups = {{.name = "start", .side = 1, .units = {{"Guard", c.kills}}, .titan = false, .area = ""},
                     {.name = "start1", .side = 0, .units = {{"Ally", 1}}, .titan = false, .area = ""},
                     {.name = "friendly", .side = 0, .units = {{"Ally", 1}}, .titan = false, .area = ""}};
    sim::Battle b(c.level, o);
    toFight(b, kToFight);
    killDefenders(b, c.kills);
    ASSERT_TRUE(b.defenders().empty()) << c.level;
    if (c.area) b.enter(c.area, b.attackers().front());
    b.advance(c.wait);
    // Victory has been restored by now and no defender was left before, so a rule judged in the
    // middle of the call would already have ended the battle. The next check shows which units
    // prevented it.
    EXPECT_FALSE(b.outcome().has_value()) << c.level;
    EXPECT_FALSE(b.units(c.lastGroup).empty()) << c.level;
    while (!b.defenders().empty() && !b.outcome()) b.kill(b.defenders().front());
    ASSERT_TRUE(b.outcome().has_value()) << c.level;
    EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Victory) << c.level;
  }
}

// The circle points at the zone still to visit; a defender counts as a visitor.
TEST(RagnarUnakMissions, RagnarFiveIsWinnableWithinASecondOfTheSecondZone) {
  sim::Battle b("campaign_ragnar_5", bigGroups());
  toFight(b, kToFight);
  std::size_t m = b.mark();
  // Zone 1 consists of message1 and message2, zone 2 of message3 and message4. Either area closes
  // its zone.
  b.enter("message1", b.defenders().front());
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{"AddTargetCircle(\"circleright\")"}));
  b.enter("message2", b.attackers().front());  // zone 1 closed already
  // Three seconds cover several turns of the once-a-second poll, showing that one closed zone is
  // not enough.
  b.advance(3);
  EXPECT_THAT(ops(b, m), LacksLine("SetWinnable(true)"));
  m = b.mark();
  b.enter("message4", b.attackers().front());  // zone 2 through its second area: no circle
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{spawn("skel1", 12)}));
  EXPECT_THAT(ops(b, m), LacksLine("AddTargetCircle(\"circleleft\")"));
  b.advance(1);
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{"SetWinnable(true)"}));
  m = b.mark();
  b.advance(5);
  EXPECT_TRUE(ops(b, m).empty());  // the poll has stopped
  // The other area of zone 2, which is already closed through message4, so skel1 must not be asked
  // for a second time.
  b.enter("message3", b.attackers().front());
  EXPECT_THAT(ops(b, m), LacksLine(spawn("skel1", 12)));
}

// The mirror of the test above. With zone 2 visited first the circle points left, to zone 1; when
// that is visited as well, nothing is left to point at and no circle appears.
TEST(RagnarUnakMissions, RagnarFiveZoneTwoFirstPointsLeft) {
  sim::Battle b("campaign_ragnar_5", bigGroups());
  toFight(b, kToFight);
  std::size_t m = b.mark();
  b.enter("message3", b.attackers().front());
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{spawn("skel1", 12), "AddTargetCircle(\"circleleft\")"}));
  m = b.mark();
  b.enter("message1", b.attackers().front());
  EXPECT_THAT(ops(b, m), LacksLine("AddTargetCircle(\"circleright\")"));
}

TEST(RagnarUnakMissions, UnakSixSecondEntryBeforeTheDelayedSpawnBringsNothingMore) {
  sim::Battle b("campaign_unak_6", bigGroups());
  toFight(b, kToFight);
  std::size_t m = b.mark();
  b.enter("trigger1", b.attackers().front());
  // The first entry's spawn is due at 2 s, so at 1 s the trap is sprung but its group has not
  // arrived. A second spawn, if the entry below set one going, would be due at 3 s, well inside
  // the five seconds that follow.
  b.advance(1);
  b.enter("trigger1", b.attackers().back());
  b.advance(5);
  // The prefix stops before the level, so a request for spawn1 at a different level would be
  // caught too.
  EXPECT_EQ(testing::startingWith(ops(b, m), "SpawnUnitsInternal(\"spawn1\""), Lines{spawn("spawn1", 6)});
}

TEST(RagnarUnakMissions, UnakFiveBarStaysUnfilledUntilTheFifthKill) {
  sim::Battle b("campaign_unak_5", bigGroups());
  toFight(b, kToFight);
  std::size_t m = b.mark();
  // The third of these deaths brings spawn1 but leaves the bar alone, although Fight sets a marker
  // at 0.3.
  killDefenders(b, 4);
  EXPECT_TRUE(testing::startingWith(ops(b, m), "SetVictoryBarFill").empty());
  killDefenders(b, 1);
  EXPECT_EQ(testing::startingWith(ops(b, m), "SetVictoryBarFill"), Lines{"SetVictoryBarFill(0.5)"});
}

struct CastleCase {
  double castle;
  int army;
};
// Castle level 10 is covered by the unak 2 row of kRows, which expects 8. Around it 11 gives 9 and
// 12 gives 10, while 25 still gives 10, so the table has levelled off by then.
class UnakTwoCastleTable : public ::testing::TestWithParam<CastleCase> {};
TEST_P(UnakTwoCastleTable, SpawnsAtTheTablesLevelInBattleAndPreview) {
  sim::BattleOptions o;
  o.host.castleLevel = GetParam().castle;
  const int a = GetParam().army;
  EXPECT_EQ(deployCalls("campaign_unak_2", o),
            (Lines{"GetPlayerCastleLevel()", spawn("start", a), spawn("start1", a)}));
  const std::string at = "@" + std::to_string(a);
  Lines preview;
  // Calls sim::preview directly because the castle level has to be handed over with the host
  // options; the other preview checks pass the level name alone. The cast to int below keeps the
  // text at "start@6", without decimals.
  for (const sim::SpawnRequest& r : sim::preview("campaign_unak_2", o.host))
    preview.push_back(r.spawnId + "@" + std::to_string(int(r.level)));
  EXPECT_EQ(preview, (Lines{"start" + at, "start1" + at}));
}
// The table dips at castle level 5, below the load values that levels 1 to 4 keep.
INSTANTIATE_TEST_SUITE_P(Castle, UnakTwoCastleTable,
                         ::testing::Values(CastleCase{1, 6}, CastleCase{4, 6}, CastleCase{5, 3},
                                           CastleCase{11, 9}, CastleCase{12, 10}, CastleCase{25, 10}),
                         [](const auto& info) { return "castle" + std::to_string(int(info.param.castle)); });

}  // namespace
}  // namespace bs
