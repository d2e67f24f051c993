// The capture members: the poll every 3 s from Fight, each member's rule for a taken zone and its
// reaction, the traps, and the survive and hold variants.
#include "tests/levels/campaign/chapter4_8/support.hpp"

namespace bs::testing::ch48 {
namespace {

// The polls since `mark`: each asks the host for the attackers in the zone once.
int polls(const sim::Battle& b, std::size_t mark, const std::string& zone) {
  // The comparison is by prefix, so whatever the trace writes after the closing parenthesis does
  // not matter. Each match adds 1 to the count.
  const std::string ask = "GetUnitsInTrigger(" + q(zone) + ", 0)";
  int n = 0;
  const auto& entries = b.trace().entries();
  for (std::size_t i = mark; i < entries.size(); ++i) n += entries[i].text.rfind(ask, 0) == 0;
  return n;
}

// Attackers and defenders inside: taken where any attacker takes it, not where defenders must be gone.
TEST(Capture, RuleForAZoneHeldByBothSides) {
  struct Row {
    const char* level;
    const char* zone;
    // True where one attacker takes the zone even with defenders inside; false where the defenders
    // must be gone first.
    bool takenWithDefenders;
  };
  for (const Row& r : {Row{"campaign4c_1", "trigger1", true}, Row{"campaign6g_3", "Capture", false},
                       Row{"campaign7a_4", "capture", false}, Row{"campaign8e_5", "Capture1", true}}) {
    SCOPED_TRACE(r.level);
    sim::Battle b(
        r.level,
        onMap({group({.name = "[START]guards", .units = 2, .type = "[START]guardsUnit", .area = r.zone}),
               group({.name = "[START]foe", .units = 9, .type = "[START]foeUnit"})}));
    toFight(b, kToFight);
    b.enter(r.zone, b.attackers().front());
    const std::size_t mark = b.mark();
    // With polls 3 s apart, 3.5 s holds exactly one here, so the result rests on a single look at
    // the zone.
    b.advance(3.5);
    EXPECT_EQ(polls(b, mark, r.zone), 1);
    // The levels show a capture in different ways, and any one of them counts: the battle is over,
    // the claim line was shown, or the battle clock was set to 60 s.
    const bool taken = b.outcome().has_value() ||
                       b.trace().text().find("TXT_CAMPAIGN4C_1_CLAIM") != std::string::npos ||
                       b.host().battleClockSeconds() == 60.0;
    EXPECT_EQ(taken, r.takenWithDefenders);
  }
}

TEST(Capture, Campaign4c_1CounterAttackAfterTheCaptureAndWinAtTheSeventhKill) {
  sim::Battle b("campaign4c_1", onMap({group({.name = "start", .units = 10, .type = "startUnit"})}));
  std::size_t mark = b.mark();
  b.deploy();
  EXPECT_THAT(ops(b, mark), ElementsAreArray(Calls{"QueueVFX(\"PA_SpawnReinforcement\")", spawn("start", 4),
                                                   line("TXT_CAMPAIGN4C_1_INTRO")}));
  mark = b.mark();
  ASSERT_TRUE(b.fight());
  EXPECT_THAT(ops(b, mark),
              ElementsAreArray(Calls{winnable(false), "SetVictoryBarEnabled(false)",
                                     "SetBattleTimeoutTime(240)", "AddTargetCircle(\"circle\")"}));
  EXPECT_EQ(polls(b, mark, "trigger1"), 1);  // the first poll, at once
  // Polls have run at 0 and 3 s when the attacker steps in at 4 s, so the next one, at 6 s, is the
  // first to see it.
  b.advance(4);
  b.enter("trigger1", b.attackers().front());
  b.advance(2.5);  // the poll at 6 s finds it
  // The clock stands at 6.5 s; taking off 0.5 gives the capture at 6 s, the zero for the times
  // below. The second wave at 22 s is therefore due at 28 s, inside the 30 s that follow.
  const double c = b.now() - 0.5;
  mark = b.mark();
  b.advance(30);
  EXPECT_EQ(polls(b, mark, "trigger1"), 0);  // no poll after the capture
  EXPECT_THAT(timedOps(b, mark, c),
              ElementsAreArray(Calls{"1 " + warning("fx1"), "1 " + warning("fx2"), "1 " + warning("fx2a"),
                                     "2 " + spawn("spawn1", 4), "21 " + warning("fx3"),
                                     "21 " + warning("fx4"), "22 " + spawn("spawn2", 4)}));
  // Six deaths must leave the battle open. The seventh wins at once, with enemies still on the
  // field.
  for (int k = 1; k <= 6; ++k) b.kill(b.defenders().front());
  EXPECT_FALSE(b.outcome().has_value());
  b.kill(b.defenders().front());
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->reason, "Win");
  EXPECT_THAT(previewOf("campaign4c_1"), ElementsAreArray(Calls{"start@4", "spawn1@4", "spawn2@4"}));
}

TEST(Capture, Campaign6g_3WinsAtThePollThatFindsOnlyAttackers) {
  sim::Battle b(
      "campaign6g_3",
      onMap({group({.name = "[START]guards", .units = 1, .type = "[START]guardsUnit", .area = "Capture"})}));
  std::size_t mark = b.mark();
  // Read before deploy, because this level's opening runs on the clock from deploy itself: the
  // titan comes at 1 s and the dialog closes at 4 s.
  const double zero = b.now();
  b.deploy();
  b.advance(5);
  EXPECT_THAT(
      timedOps(b, mark, zero),
      ElementsAreArray(Calls{"0 QueueVFX(\"PA_SpawnReinforcement\")", "0 AddTargetCircle(\"Capture\")",
                             "0 " + spawn("start", 8), "0 " + winnable(false), "0 " + warning("titan"),
                             "1 " + spawn("startTitan", 20), "4 HideDialog()"}));
  ASSERT_TRUE(b.fight());
  mark = b.mark();
  // Between them the two entries bring start2 and start3. The second is made by a unit of the
  // level's own start group, not by an attacker.
  b.enter("trap1", b.attackers()[0]);
  b.enter("trap", firstOf(b, "start"));
  EXPECT_THAT(ops(b, mark), ElementsAreArray(Calls{spawn("start2", 8), respawn("start3", 8)}));
  b.enter("Capture", b.attackers()[1]);
  // Six seconds hold two polls, and both find the guard beside the attacker, so neither wins.
  b.advance(6);
  EXPECT_FALSE(b.outcome().has_value());  // a defender still stands in the zone
  b.kill(firstOf(b, "[START]guards"));
  // Any span of 3 s contains a poll, so no exact timing is needed after the guard's death.
  b.advance(3);
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->reason, "Win");
  EXPECT_THAT(previewOf("campaign6g_3"),
              ElementsAreArray(Calls{"start@8", "start1@8", "start2@8", "start3@8", "startTitan@20"}));
}

TEST(Capture, Campaign7a_4SetsOneVictoryTimerThoughTheZoneIsLostAgain) {
  sim::Battle b("campaign7a_4");
  toFight(b, kToFight);
  std::size_t mark = b.mark();
  b.enter("trapStart", b.attackers()[0]);
  b.enter("trapEnd", b.attackers()[0]);
  EXPECT_THAT(ops(b, mark), ElementsAreArray(Calls{spawn("startTrap", 15), spawn("startEnd", 15)}));
  b.enter("capture", b.attackers()[1]);
  b.advance(3);  // found taken by the poll at 3 s
  const double found = b.now();
  // The zone is empty again before the next poll, yet the timer set by the first finding runs on
  // and wins.
  b.leave("capture", b.attackers()[1]);
  b.advance(2.9);
  EXPECT_FALSE(b.outcome().has_value());
  b.advance(0.2);
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->reason, "Win");
  // The clock stops at the win: the 0.2 s step would otherwise have carried it to 3.1 s.
  EXPECT_DOUBLE_EQ(b.now() - found, 3);
  EXPECT_THAT(previewOf("campaign7a_4"), ElementsAreArray(Calls{"start@15", "startTrap@15", "startEnd@15"}));
}

TEST(Capture, Campaign8b_1SurvivesTo63Seconds) {
  sim::Battle b("campaign8b_1");
  toFight(b, kToFight);
  const double fight = b.now();
  const std::size_t mark = b.mark();
  b.run();
  Calls spawns;
  // Keeps just the spawn requests, timed from Fight: every 20 s from 10 s on. The win at 63 s
  // comes 13 s after the last of them, with nobody sent into a zone.
  for (const std::string& op : timedOps(b, mark, fight))
    if (op.find("SpawnUnitsInternal") != std::string::npos) spawns.push_back(op);
  EXPECT_THAT(spawns, ElementsAreArray(Calls{"10 " + respawn("spawn2", 18), "30 " + respawn("spawn2", 18),
                                             "50 " + respawn("spawn2", 18)}));
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->reason, "Win");
  EXPECT_DOUBLE_EQ(b.now() - fight, 63);
  EXPECT_THAT(previewOf("campaign8b_1"),
              ElementsAreArray(Calls{"spawn1@18", "spawn2@18", "spawn1@18 again", "spawn2@18 again",
                                     "spawn1@18 again", "spawn2@18 again"}));
}

TEST(Capture, Campaign8e_5ExitsMultiplyPollsButNotTheFirstWaveAndTheHoldWins) {
  sim::Battle b("campaign8e_5");
  toFight(b, kToFight);
  // Two exits before the capture: three polls every 3 s.
  b.enter("Capture1", b.attackers()[0]);
  // An exit adds another chain of polls beside the running one, so two exits make 1 + 2 = 3 polls
  // in each 3 s. The wait between them puts the chains out of step.
  b.leave("Capture1", b.attackers()[0]);
  b.advance(1);
  b.enter("Capture1", b.attackers()[0]);
  b.leave("Capture1", b.attackers()[0]);
  b.advance(4.5);
  std::size_t mark = b.mark();
  b.advance(3);
  EXPECT_EQ(polls(b, mark, "Capture1"), 3);
  b.advance(10);
  // The group has three units, so a wave repeated by the extra polls would show as six or more.
  EXPECT_EQ(b.units("spawn1").size(), 3u);  // once, 12 s after the first empty poll
  b.enter("Capture1", b.attackers()[1]);
  mark = b.mark();
  b.advance(3);
  b.advance(10);
  // Whichever chain polls first takes the zone, and that ends the other two as well.
  EXPECT_EQ(polls(b, mark, "Capture1"), 1);  // the capturing poll; then none
  EXPECT_EQ(b.host().battleClockSeconds(), 60.0);
  // Leaving after the capture does not undo it; the hold still runs to its win.
  b.leave("Capture1", b.attackers()[1]);
  b.run();
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->reason, "Win");
  EXPECT_THAT(previewOf("campaign8e_5"),
              ElementsAreArray(Calls{"spawn1@20", "spawn2@20 again", "spawn2@20 again", "spawn2@20 again",
                                     "spawn2@20 again", "start@20"}));
}

TEST(Capture, Campaign8e_5HoldBringsFourStreamsAndWinsAt59Point5) {
  sim::Battle b("campaign8e_5");
  b.deploy();
  b.cameraFinished("CAMERA_INTRO*");
  b.advance(5);
  ASSERT_TRUE(b.fight());
  const std::size_t mark = b.mark();
  // The attacker enters after Fight's immediate poll, which has already found the zone empty and
  // put the 12 s wave in motion.
  b.enter("Capture1", b.attackers()[0]);
  b.advance(3);  // taken at this poll
  const double c = b.now();
  b.run();
  Calls after;
  // Matching on "Win" would also let SetWinnable through, so the list below shows that no such
  // call follows the capture. The win at 59.5 s comes half a second before the 60 s clock runs
  // out.
  for (const std::string& op : timedOps(b, mark, c))
    if (op.find("SpawnUnitsInternal") != std::string::npos ||
        op.find("SetBattleTimeoutTime") != std::string::npos || op.find("Win") != std::string::npos)
      after.push_back(op);
  // The empty poll at Fight asked for "spawn1" 12 s on; that request comes after the capture's own.
  EXPECT_THAT(after, ElementsAreArray(Calls{"0 " + spawn("spawn1", 20), "0 SetBattleTimeoutTime(60, 0)",
                                            "9 " + spawn("spawn1", 20), "12 " + respawn("spawn2", 20),
                                            "24 " + respawn("spawn2", 20), "36 " + respawn("spawn2", 20),
                                            "48 " + respawn("spawn2", 20), "59.5 Win()"}));
}

}  // namespace
}  // namespace bs::testing::ch48
