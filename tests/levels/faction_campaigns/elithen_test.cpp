// The elithen campaign's template missions on the simulated host: what each row spawns at deploy and
// lists for the inspector, what its thresholds and traps release, and how victory comes back.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/levels/faction_campaigns/faction_campaign_support.hpp"
#include "tests/support/trace_matchers.hpp"

namespace bs {
namespace {

using namespace faction_test;
using bs::testing::ContainsInOrder;
using bs::testing::LacksLine;

// ---- the template on campaign_elithen_10 ----

TEST(FactionCampaignTemplate, Elithen10RunsItsStagesAndRestoresVictoryEightSecondsAfterTheLast) {
  // The stages need 5 + 1 + 4 + 3 + 2 + 3 = 18 defender deaths, and killDefenders fails the test
  // when it runs out of living defenders, so the groups have to be big enough to last.
  sim::Battle b("campaign_elithen_10", bigGroups());
  b.deploy();
  EXPECT_THAT(ops(b), ContainsInOrder(Lines{"QueueVFX(\"PA_SpawnReinforcement\")", spawn("start", 10),
                                            "SetWinnable(false)"}));
  b.cameraFinished("CAMERA_INTRO*");
  // ops(b, m) reads the calls from a mark on. Taking a new mark before a step keeps calls of
  // earlier steps from satisfying the expectations that follow it.
  std::size_t m = b.mark();
  ASSERT_TRUE(b.fight());
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{"SetBattleTimeoutTime(300, 0)"}));

  m = b.mark();
  killDefenders(b, 5);
  // Five deaths are one short of the threshold. Without this check a release that came too early
  // would still pass the next expectation, which reads from the same mark.
  EXPECT_THAT(ops(b, m), LacksLine(respawn("start1", 10)));
  killDefenders(b, 1);  // 6
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{respawn("start1", 10), respawn("start2", 10)}));
  m = b.mark();
  killDefenders(b, 4);  // 10
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{respawn("start3", 10), respawn("start4", 10)}));
  m = b.mark();
  killDefenders(b, 3);  // 13
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{warning("airspawnleft"), warning("airspawnright")}));
  // The thirteenth death brings the two warnings alone; the group follows within the next second,
  // so its spawn must be absent here and present after advance(1).
  EXPECT_THAT(ops(b, m), LacksLine(spawn("start5", 10)));
  b.advance(1);
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{spawn("start5", 10)}));
  m = b.mark();
  killDefenders(b, 2);  // 15: the titan behind its warning, the second "start1" at once
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{warning("airtitan"), respawn("start1", 10)}));
  b.advance(1);
  // The mark still dates from before the fifteenth death, so the list covers both steps: the
  // respawn made at once has to stand before the titan, which waits behind its warning.
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{respawn("start1", 10), spawn("startTitan", 14)}));

  m = b.mark();
  killDefenders(b, 3);  // 18
  // With the field cleared, the suspended victory is what still holds the outcome back, so the
  // time measured below is the level's own delay.
  for (UnitHandle u : b.defenders()) b.kill(u);
  // 7.9 s falls just short of the eight seconds and 7.9 + 0.2 = 8.1 s just past them, so the pair
  // of checks pins the delay from both sides.
  b.advance(7.9);
  EXPECT_FALSE(b.outcome().has_value()) << b.trace().text();
  EXPECT_THAT(ops(b, m), LacksLine("SetWinnable(true)"));
  b.advance(0.2);
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{"HideDialog()", "SetWinnable(true)"}));
  // Fatal on purpose: the next line dereferences the outcome, which is empty if the battle has not
  // ended.
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Victory);
}

TEST(FactionCampaignTemplate, DeathsOfOtherSidesLeaveTheKillCountAlone) {
  sim::BattleOptions o = bigGroups();
  // Giving "start1" side 2 puts four units on the field that are neither defenders nor attackers,
  // next to the eight defenders of "start".
  o.host.groups = {{.name = "start", .side = 1, .units = {{"Guard", 8}}, .titan = false, .area = ""},
                   {.name = "start1", .side = 2, .units = {{"Ally", 4}}, .titan = false, .area = ""}};
  sim::Battle b("campaign_elithen_3", o);
  toFight(b, kToFight);
  std::size_t m = b.mark();
  // Four side-2 deaths, one attacker and two defenders make seven deaths, well past the threshold
  // of three, yet the count must stand at two until the next defender dies.
  for (UnitHandle u : b.units("start1")) b.kill(u);  // side 2
  b.kill(b.attackers().front());                     // side 0
  killDefenders(b, 2);
  EXPECT_THAT(ops(b, m), LacksLine(respawn("start2", 10)));
  killDefenders(b, 1);  // the third defender
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{respawn("start2", 10)}));
}

// ---- deploy and preview of every row ----

const PreviewCase kPreviews[] = {
    {"campaign_elithen_1", {spawn("start1", 8)}, {"start1@8", "start2@8"}},
    {"campaign_elithen_2",
     {spawn("start", 9), spawn("start1", 9), "SetWinnable(false)"},
     {"start@9", "start1@9", "start2@9"}},
    {"campaign_elithen_3",
     {spawn("start", 10), spawn("start1", 10), "SetWinnable(false)"},
     {"start@10", "start1@10", "start2@10"}},
    {"campaign_elithen_4",
     {spawn("start", 10), "SetWinnable(false)"},
     {"start@10", "start1@10", "start2@10"}},
    {"campaign_elithen_5",
     {R"(QueueVFX("PA_SpawnReinforcement"))", spawn("start", 8), "SetWinnable(false)"},
     {"start@8", "start1@8", "start2@8", "start3@8"}},
    {"campaign_elithen_7",
     {spawn("start", 10), spawn("start1", 10)},
     {"start@10", "start1@10", "start2@10", "start3@10"}},
    {"campaign_elithen_8", {spawn("start", 8)}, {"start@8", "start1@8", "start2@8"}},
    {"campaign_elithen_9", {spawn("start", 9), "SetWinnable(false)"}, {"start@9", "start1@9", "start2@9"}},
    {"campaign_elithen_10",
     {R"(QueueVFX("PA_SpawnReinforcement"))", spawn("start", 10), "SetWinnable(false)"},
     {"start@10", "start1@10", "start2@10", "start3@10", "start4@10", "start5@10", "startTitan@14"}},
    {"campaign_elithen2_1",
     {spawn("start", 9), spawn("start1", 9), "SetWinnable(false)"},
     {"start@9", "start1@9", "start2@9"}},
    {"campaign_elithen2_2",
     {spawn("start", 10), spawn("start1", 10), spawn("titan", 18), "SetWinnable(false)"},
     {"start@10", "start1@10", "titan@18", "start2@10"}},
    {"campaign_elithen2_3", {spawn("start", 11), "SetWinnable(false)"}, {"start@11", "start1@11"}},
    {"campaign_elithen2_4",
     {spawn("start", 11), "SetWinnable(false)"},
     {"start@11", "start1@11", "start2@11"}},
    {"campaign_elithen2_5",
     {spawn("start", 9), spawn("titan", 18), "SetWinnable(false)"},
     {"start@9", "titan@18", "start1@9"}},
    {"campaign_elithen2_6",
     {R"(QueueVFX("PA_SpawnReinforcement"))", spawn("spawn", 10), "SetWinnable(false)"},
     {"spawn@10", "spawn1@10", "spawn2@10", "spawn3@10", "spawn4@10"}},
    {"campaign_elithen2_7", {spawn("start", 11), "SetWinnable(false)"}, {"start@11", "start1@11"}},
    {"campaign_elithen2_8", {spawn("start", 9), "SetWinnable(false)"}, {"start@9", "start1@9"}},
    {"campaign_elithen2_9",
     {spawn("start", 10), "SetWinnable(false)"},
     {"start@10", "start1@10", "start2@10"}},
    {"campaign_elithen_3_1", {spawn("start", 10), "SetWinnable(false)"}, {"start@10", "start1@10"}},
    // Army2 is never set: "basespawn" reaches the host at level -1.
    {"campaign_elithen_3_2",
     {"SetWinnable(false)", spawn("basespawn", -1), spawn("friendly", 11)},
     {"basespawn@-1", "friendly@11", "spawn1@11", "spawn2@11"}},
    {"campaign_elithen_3_4",
     {spawn("start", 10), spawn("start1", 10), "SetWinnable(false)"},
     {"start@10", "start1@10"}},
    {"campaign_elithen_3_5",
     {"SetWinnable(false)", spawn("start", 11)},
     {"start@11", "spawn1@11", "spawn2@11", "spawn3@11"}},
};

// The fixture holds no state; a row builds its own battle. The parameterized suite is registered
// as Elithen/ElithenRows, so the plain tests below that use the name ElithenRows form a separate
// suite with the default fixture.
class ElithenRows : public ::testing::TestWithParam<PreviewCase> {};

TEST_P(ElithenRows, DeploysItsStartingGroupsAndPreviewsItsLaterOnes) { checkDeployAndPreview(GetParam()); }

// The level's name becomes the test's name. Googletest wants such names unique and made of
// letters, digits and underscores, so a level can stand in the table once only.
INSTANTIATE_TEST_SUITE_P(Elithen, ElithenRows, ::testing::ValuesIn(kPreviews),
                         [](const auto& info) { return std::string(info.param.level); });

// The host-rule missions never hold victory back.
TEST(ElithenRows, HostRuleMissionsNeverSuspendVictory) {
  for (const char* level : {"campaign_elithen_1", "campaign_elithen_7", "campaign_elithen_8"}) {
    sim::Battle b(level);
    toFight(b, kToFight);
    // Without a mark ops(b) reads the trace from its start, so a suspension made as early as
    // deploy would be found as well.
    EXPECT_THAT(ops(b), LacksLine("SetWinnable(false)")) << level;
    while (!b.defenders().empty() && !b.outcome()) b.kill(b.defenders().front());
    // The loop above takes the front defender afresh each time, so groups that arrive during the
    // killing are killed too. No time is advanced after the last death: victory has to follow at
    // once.
    ASSERT_TRUE(b.outcome().has_value()) << level << b.trace().text();
    EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Victory) << level;
  }
}

// ---- thresholds ----

const ThresholdCase kThresholds[] = {
    {"campaign_elithen_2", {{5, {spawn("start3", -1)}}, {5, {"HideDialog()", "SetWinnable(true)"}, 7.1}}},
    {"campaign_elithen_3", {{3, {respawn("start2", 10)}}, {7, {"SetWinnable(true)"}}}},
    {"campaign_elithen_4",
     {{3, {respawn("start1", 10)}}, {4, {respawn("start2", 10)}}, {6, {"SetWinnable(true)"}}}},
    {"campaign_elithen_5",
     {{3, {warning("trapspawn1"), warning("trapspawn2")}},
      {3, {spawn("start2", 8)}, 1},
      {6, {"SetWinnable(true)"}}}},
    {"campaign_elithen_7", {{3, {respawn("start2", 10)}}, {5, {respawn("start3", 10)}}}},
    {"campaign_elithen_9", {{5, {"SetWinnable(true)"}}}},
    {"campaign_elithen2_1", {{8, {"SetWinnable(true)"}}}},
    {"campaign_elithen2_2", {{7, {"SetWinnable(true)"}}}},
    {"campaign_elithen2_3", {{6, {"HideDialog()", "SetWinnable(true)"}, 5.1}}},
    {"campaign_elithen2_4", {{5, {respawn("start2", 11)}}, {9, {"SetWinnable(true)"}}}},
    {"campaign_elithen2_5", {{4, {respawn("start1", 9)}}, {7, {"SetWinnable(true)"}}}},
    {"campaign_elithen2_6",
     {{3, {spawn("spawn1", 10), spawn("spawn2", 10)}},
      {8, {spawn("spawn3", 10), spawn("spawn4", 10), warning("help1"), warning("help2"), warning("help3")}},
      {8, {spawn("spawnhelp", 10)}, 1},
      {15, {"HideDialog()", "SetWinnable(true)"}, 5.1}}},
    {"campaign_elithen2_7", {{6, {"SetWinnable(true)"}}}},
    {"campaign_elithen2_8", {{7, {"SetWinnable(true)"}}}},
    {"campaign_elithen2_9", {{6, {respawn("start2", 10)}}, {9, {"SetWinnable(true)"}}}},
    {"campaign_elithen_3_1", {{5, {spawn("start1", 10)}}, {9, {"SetWinnable(true)"}}}},
    {"campaign_elithen_3_2",
     {{4, {spawn("spawn1", 11), "SetVictoryBarFill(0.3)"}},
      {9, {spawn("spawn2", 11), "SetVictoryBarFill(0.6)"}},
      {12, {"SetVictoryBarFill(1)", "SetWinnable(true)"}}}},
    {"campaign_elithen_3_4", {{8, {"SetWinnable(true)"}}}},
    {"campaign_elithen_3_5",
     {{4, {spawn("spawn1", 11), "SetVictoryBarFill(0.2)"}},
      {7, {spawn("spawn2", 11), "SetVictoryBarFill(0.4)"}},
      {9, {spawn("spawn3", 11), "SetVictoryBarFill(0.7)", "SetWinnable(true)"}},
      {14, {"SetVictoryBarFill(1)", "SetWinnable(true)"}}}},
};

class ElithenThresholds : public ::testing::TestWithParam<ThresholdCase> {};

// For campaign_elithen_4, with stages at 3, 4 and 6, playStages kills two, marks, kills the third;
// marks, kills the fourth; kills the fifth, marks, kills the sixth. A call made one death too
// early falls before the mark and is missing from the exact list, so the row fails.
TEST_P(ElithenThresholds, EachFiresOnceAtTheDeathThatReachesIt) { playStages(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Elithen, ElithenThresholds, ::testing::ValuesIn(kThresholds),
                         [](const auto& info) { return std::string(info.param.level); });

// Victory stays suspended until the end rule, however few defenders are left.
TEST(ElithenThresholds, EndgameComesNoEarlierThanItsDelay) {
  sim::Battle b("campaign_elithen_2", bigGroups());
  toFight(b, kToFight);
  killDefenders(b, 5);
  // The rest die at the same moment as the fifth, so the field is empty for the whole delay and an
  // end that looked at the defenders alone would come too soon.
  for (UnitHandle u : b.defenders()) b.kill(u);
  // 6.9 s is short of the end rule and 6.9 + 0.2 = 7.1 s is past it, the same 7.1 s that this
  // level's row in kThresholds waits.
  b.advance(6.9);
  EXPECT_FALSE(b.outcome().has_value());
  b.advance(0.2);
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Victory);
}

TEST(ElithenThresholds, NinthKillOfChapterThreeFiveWaitsForSpawn3) {
  sim::Battle b("campaign_elithen_3_5", bigGroups());
  toFight(b, kToFight);
  killDefenders(b, 9);
  EXPECT_FALSE(b.units("spawn3").empty());
  // The ninth death already calls SetWinnable(true), but "spawn3" comes in the same step. Sparing
  // that group shows that it alone keeps the battle going; killing it afterwards must win without
  // further waiting.
  for (UnitHandle u : b.defenders())
    if (u.spawnId() != "spawn3") b.kill(u);
  EXPECT_FALSE(b.outcome().has_value());
  for (UnitHandle u : b.defenders()) b.kill(u);
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Victory);
}

TEST(ElithenRows, ChapterThreeTwoSetsUpItsBarAndAddsNoBaseUnitsAtFight) {
  sim::Battle b("campaign_elithen_3_2", bigGroups());
  b.deploy();
  b.cameraFinished("CAMERA_INTRO*");
  // "basespawn" is on the field since deploy. Comparing the number of its units before and after
  // the fight starts would show additions whatever call made them.
  std::size_t before = b.units("basespawn").size();
  std::size_t m = b.mark();
  ASSERT_TRUE(b.fight());
  // The markers at 0.3, 0.6 and 1 are the fills that the row in kThresholds expects at the fourth,
  // ninth and twelfth death, so the two have to change together.
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{"SetVictoryBarType(\"WAVES\")", "AddVictoryBarMarker(0.3)",
                                               "AddVictoryBarMarker(0.6)", "AddVictoryBarMarker(1)",
                                               "SetVictoryBarFill(0)"}));
  EXPECT_EQ(b.units("basespawn").size(), before);
}

TEST(ElithenRows, IntroStepHidesTheTalkingHeadAfterItsDelay) {
  // The fight is not started here: the delay runs from the end of the intro camera.
  for (auto [level, delay] : {std::pair{"campaign_elithen_2", 3.0}, std::pair{"campaign_elithen2_3", 4.0}}) {
    sim::Battle b(level);
    b.deploy();
    b.cameraFinished("CAMERA_INTRO*");
    std::size_t m = b.mark();
    // The check falls 0.1 s before the delay and the next one 0.1 s after it: 2.9 and 3.1 s for
    // the first level, 3.9 and 4.1 s for the second.
    b.advance(delay - 0.1);
    EXPECT_THAT(ops(b, m), LacksLine("HideDialog()")) << level;
    b.advance(0.2);
    EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{"HideDialog()"})) << level;
  }
}

// ---- traps ----

struct TrapCase {
  const char* level;
  const char* area;
  // The whole expected call as spawn or respawn writes it, so the group, its level and the kind of
  // spawn are compared together.
  std::string released;
  // True where a defender's entry is enough to release the group. The other rows need an attacker.
  bool anySide = false;
};

const TrapCase kTraps[] = {
    {"campaign_elithen_1", "trap", spawn("start2", 8), true},
    {"campaign_elithen_2", "trap", spawn("start2", 9)},
    {"campaign_elithen_5", "trapstart", spawn("start1", 8)},
    {"campaign_elithen_8", "trap1", spawn("start2", 8)},
    {"campaign_elithen_9", "trap", spawn("start1", 9)},
    {"campaign_elithen2_1", "trap1", spawn("start2", 9)},
    {"campaign_elithen2_2", "trap", respawn("start2", 10)},
    {"campaign_elithen2_3", "trap", respawn("start1", 11)},
    {"campaign_elithen2_4", "trapback", respawn("start1", 11)},
    {"campaign_elithen2_7", "trigger1", spawn("start1", 11)},
    {"campaign_elithen2_8", "trigger1", spawn("start1", 9)},
    {"campaign_elithen2_9", "trigger1", spawn("start1", 10)},
};

class ElithenTraps : public ::testing::TestWithParam<TrapCase> {};

TEST_P(ElithenTraps, TheFirstAttackerReleasesTheGroupOnce) {
  const TrapCase& c = GetParam();
  sim::Battle b(c.level, bigGroups());
  toFight(b, kToFight);
  std::size_t m = b.mark();
  // A defender goes in first. In an anySide row this alone must release the group; in the others
  // it must release nothing and leave the trap armed for the attacker who follows.
  b.enter(c.area, b.defenders().front());
  if (c.anySide) {
    EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{c.released}));
  } else {
    EXPECT_THAT(ops(b, m), LacksLine(c.released));
    b.enter(c.area, b.attackers().front());
    EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{c.released}));
  }
  std::size_t after = b.mark();
  // Entries from both sides follow the release, so a trap still armed for either of them would
  // show.
  b.enter(c.area, b.attackers().back());
  b.enter(c.area, b.defenders().back());
  // The prefix matches a spawn of whatever group, not just the released one; other calls are
  // allowed after the release.
  for (const std::string& l : ops(b, after)) EXPECT_FALSE(l.starts_with("SpawnUnitsInternal")) << l;
}

INSTANTIATE_TEST_SUITE_P(Elithen, ElithenTraps, ::testing::ValuesIn(kTraps),
                         [](const auto& info) { return std::string(info.param.level); });

TEST(ElithenTraps, TheTrapIsArmedDuringDeploy) {
  sim::BattleOptions o;
  // A scout on side 0 gives the test an attacker on the field before the fight begins; b.fight()
  // is not called at all here.
  o.host.groups = {{.name = "[START]_Scout", .side = 0, .units = {{"Scout", 1}}, .titan = false, .area = ""}};
  sim::Battle b("campaign_elithen_9", o);
  b.deploy();
  // Fatal, because front() on an empty vector is undefined.
  ASSERT_FALSE(b.attackers().empty());
  std::size_t m = b.mark();
  b.enter("trap", b.attackers().front());
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{spawn("start1", 9)}));
}

}  // namespace
}  // namespace bs
