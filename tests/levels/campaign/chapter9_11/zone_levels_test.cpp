// The capture-zone and zone-denial levels: their polls, what a capture or an enemy majority brings,
// their kill counts, their clocks and their previews.
#include "tests/levels/campaign/chapter9_11/support.hpp"

namespace bs::testing::ch911 {
namespace {

std::string soldier(const std::string& key) {
  return "ShowDialog(\"talkingheads/full/soldier\", " + q(key) + ")";
}

// The level's calls from `mark` on, timed from `zero`, keeping those that start with one of `prefixes`.
Calls timedWith(const sim::Battle& b, std::size_t mark, double zero, std::vector<std::string> prefixes) {
  Calls out;
  for (const std::string& l : timedOps(b, mark, zero)) {
    // The time is cut off first, because the prefixes are meant for the call itself.
    const std::string call = l.substr(l.find(' ') + 1);
    for (const std::string& p : prefixes)
      if (call.rfind(p, 0) == 0) {
        out.push_back(l);
        // Stops at the first prefix that fits, so a call that fits two of them is listed once.
        break;
      }
  }
  return out;
}

// Counts the level's looks into a trigger zone. It reads the raw trace, because the lists that the
// tests here compare with `ops` hold no such calls.
int polls(const sim::Battle& b, std::size_t mark) {
  int n = 0;
  for (const std::string& l : b.trace().calls(mark)) n += l.rfind("GetUnitsInTrigger(", 0) == 0;
  return n;
}

// The calls expected in the deploy phase and at Fight, compared in order, with the level's
// preview.
struct Opening {
  const char* level;
  Calls deploy;
  Calls levelStart;
  Calls preview;
};

void PrintTo(const Opening& c, std::ostream* os) { *os << c.level; }

// The markers of campaign11_2 stand at 3, 5 and 8 of 14, the same deaths at which its waves start
// in WavesAtTheirKillCounts; the last marker is the full bar.
const Opening kOpenings[] = {
    {"campaign10a_3",
     {spawn("EnemyStart", 23), "AddTargetCircle(\"Capture1\")", line("TXT_KOH_1")},
     {winnable(false), "SetVictoryBarEnabled(false)", line("TXT_KOH_2"), "SetBattleTimeoutTime(64, 0)"},
     {"EnemyStart@23", "spawn1@23", "spawn1@23 again", "spawn1@23 again", "spawn1@23 again", "spawn2@23"}},
    {"campaign10c_5",
     {"QueueVFX(\"PA_SpawnReinforcement\")", spawn("Enemy", 24), winnable(false)},
     {"SetBattleTimeoutTime(300, 0)", "SetVictoryBarEnabled(true)", "SetVictoryBarFill(0)"},
     {"Enemy@24", "final@24"}},
    {"campaign9c_4",
     {winnable(false), spawn("start", 22), "AddTargetCircle(\"capture\")"},
     {},
     {"start@22", "start1@22", "start2@22"}},
    {"campaign11_2",
     {"QueueVFX(\"PA_SpawnReinforcement\")", spawn("Enemy", 25), winnable(false),
      soldier("TXT_CAMPAIGN_11_2_INTRO")},
     {"SetVictoryBarType(\"WAVES\")", "AddVictoryBarMarker(" + num(3.0 / 14) + ")",
      "AddVictoryBarMarker(" + num(5.0 / 14) + ")", "AddVictoryBarMarker(" + num(8.0 / 14) + ")",
      "AddVictoryBarMarker(1)"},
     {"Enemy@25", "rand3@25", "rand1@25", "rand2@25"}},
};

class LateZoneOpening : public ::testing::TestWithParam<Opening> {};

TEST_P(LateZoneOpening, DeployAndLevelStartAndPreview) {
  const Opening& c = GetParam();
  sim::Battle b(c.level, withCamp(0));
  std::size_t mark = b.mark();
  b.deploy();
  EXPECT_THAT(ops(b, mark), ElementsAreArray(c.deploy));
  // The six seconds between the two marks are in neither list: what a level calls there is not
  // checked here.
  b.advance(6);
  mark = b.mark();
  ASSERT_TRUE(b.fight());
  EXPECT_THAT(ops(b, mark), ElementsAreArray(c.levelStart));
  EXPECT_THAT(previewOf(c.level), ElementsAreArray(c.preview));
}

INSTANTIATE_TEST_SUITE_P(Levels, LateZoneOpening, ::testing::ValuesIn(kOpenings),
                         [](const auto& info) { return std::string(info.param.level); });

// ---- campaign10a_3 ----

TEST(HoldTheHill, WonAt63SecondsWithSpawn2EveryFifteenAndSpawn1Once) {
  sim::Battle b("campaign10a_3", withCamp(0));
  b.deploy();
  ASSERT_TRUE(b.fight());
  const std::size_t mark = b.mark();
  const double zero = b.now();
  // Runs beyond the expected win at 63 s, so that the end and everything before it are in the
  // trace.
  b.advance(70);
  // Every poll that finds the zone empty asks for "spawn1" again 10 s later; it comes once.
  const Calls asked = timedWith(b, mark, zero, {"SpawnUnitsInternal(\"spawn1\""});
  ASSERT_FALSE(asked.empty());
  // The zone is empty from the start, so the first request falls due ten seconds after Fight.
  EXPECT_EQ(asked.front(), "10 " + spawn("spawn1", 23));
  // Six units are exactly one made-up group, however many requests the list above holds.
  EXPECT_EQ(b.units("spawn1").size(), 6u);
  // The groups come 15 s apart: 10, 25, 40, 55. The next would be due at 70 s, but the win at 63 s
  // is before it.
  EXPECT_THAT(
      timedWith(b, mark, zero, {"SpawnUnitsInternal(\"spawn2\"", "Win"}),
      ElementsAreArray(Calls{"10 " + respawn("spawn2", 23), "25 " + respawn("spawn2", 23),
                             "40 " + respawn("spawn2", 23), "55 " + respawn("spawn2", 23), "63 Win()"}));
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->reason, "Win");
}

TEST(HoldTheHill, CaptureStopsEveryChainOfPollsAndBringsSpawn1AtOnce) {
  sim::Battle b("campaign10a_3", withCamp(0));
  b.deploy();
  ASSERT_TRUE(b.fight());
  const double zero = b.now();
  std::vector<UnitHandle> army = b.attackers();
  // A player unit leaving before the capture starts a second chain of polls.
  b.enter("Capture1", army[0]);
  // The player unit is in and out before the first run of the clock, so the zone is empty again
  // while two chains of polls go on.
  b.leave("Capture1", army[0]);
  b.runUntil(zero + 4);
  b.enter("Capture1", army[1]);
  std::size_t mark = b.mark();
  // Requests made by polls of an empty zone fall due at 10 s at the earliest, so a group at 6 s
  // can come only from the capture.
  b.runUntil(zero + 6.5);
  EXPECT_THAT(timedWith(b, mark, zero, {"SpawnUnitsInternal"}),
              ElementsAreArray(Calls{"6 " + spawn("spawn1", 23)}));
  mark = b.mark();
  // The zone is empty once more after the capture. No poll may follow until 30 s, so both chains
  // have ended and this departure starts no new one.
  b.leave("Capture1", army[1]);
  b.runUntil(zero + 30);
  EXPECT_EQ(polls(b, mark), 0);
  // The requests of the polls before the capture still fall due, and bring no second group.
  EXPECT_EQ(b.units("spawn1").size(), 6u);
}

// ---- campaign10c_5 ----

TEST(TakeTheZone, AttackerSeenAtAPollWinsThreeSecondsLater) {
  sim::Battle b("campaign10c_5", withCamp(0));
  b.deploy();
  ASSERT_TRUE(b.fight());
  const double zero = b.now();
  b.runUntil(zero + 1);
  b.enter("capture", b.attackers().front());
  // The attacker has been inside since 1 s, but the win comes at about 6 s, not at 1 + 3 = 4 s:
  // the three seconds run from the poll that sees it, which puts that poll at 3 s.
  b.runUntil(zero + 5.9);
  EXPECT_FALSE(b.over());
  b.runUntil(zero + 6.1);
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->reason, "Win");
}

TEST(TakeTheZone, KillCountsMarkTheZoneAndTheFinalGroupRestoresTheRule) {
  sim::Battle b("campaign10c_5", withCamp(20));
  b.deploy();
  ASSERT_TRUE(b.fight());
  // The steps add up to the eighth, eleventh and twelfth death: the first marks the zone and fills
  // the bar to 0.6, the second fills it, the third changes nothing.
  playSteps(b, {{8, {"AddTargetCircleWithArrow(\"capture\")", "SetVictoryBarFill(0.6)"}},
                {3, {"SetVictoryBarFill(1)"}},
                {1, {}}});
  std::size_t mark = b.mark();
  b.enter("finalspawn", b.defenders().front());
  EXPECT_THAT(ops(b, mark), ::testing::IsEmpty());
  // Two attackers enter but the calls are expected once, so the second entry must add nothing.
  b.enter("finalspawn", b.attackers().front());
  b.enter("finalspawn", b.attackers().back());
  EXPECT_THAT(ops(b, mark), ElementsAreArray(Calls{"ClearTargetCircles()", warning("fx2")}));
  mark = b.mark();
  b.advance(1.05);
  // The group is spawned before the rule is restored, one second after the warning; in the other
  // order a field without defenders could already count as won.
  EXPECT_THAT(ops(b, mark), ElementsAreArray(Calls{spawn("final", 24), winnable(true)}));
}

// ---- campaign9c_4 ----

TEST(ReachTheZone, WinnableOneSecondAfterTheFirstPlayerUnitAndLostAt210) {
  // The same capture is played to both ends: every defender killed, or the clock left to run out.
  for (bool clearField : {true, false}) {
    sim::Battle b("campaign9c_4", withCamp(0, 3));
    b.deploy();
    ASSERT_TRUE(b.fight());
    const double zero = b.now();
    // Each spawned group holds three units. Two deaths leave one of the first group and bring
    // start1, so a defender is there for the entry below.
    playSteps(b, {{2, {spawn("start1", 22)}}});
    std::size_t mark = b.mark();
    b.enter("capture", b.defenders().front());
    b.enter("capture", b.attackers().front());
    b.enter("capture", b.attackers().back());
    b.advance(1.05);
    // Three units enter, a defender and two attackers, and the rule is switched on a single time.
    EXPECT_THAT(ops(b, mark), ElementsAreArray(Calls{winnable(true)}));
    if (clearField) {
      while (!b.over() && !b.defenders().empty()) b.kill(b.defenders().front());
      ASSERT_TRUE(b.outcome().has_value());
      EXPECT_EQ(b.outcome()->reason, "rule");
    } else {
      // The field is not cleared here, so the battle is lost on the clock even though it had
      // become winnable.
      b.runUntil(zero + 211);
      ASSERT_TRUE(b.outcome().has_value());
      EXPECT_EQ(b.outcome()->kind, Kind::Defeat);
      EXPECT_EQ(b.outcome()->reason, "Lose");
    }
  }
}

TEST(ReachTheZone, EighthDeathRespawnsStart2) {
  sim::Battle b("campaign9c_4", withCamp(10, 3));
  b.deploy();
  ASSERT_TRUE(b.fight());
  // The steps are the second death, the eighth (2 + 6) and three more, up to the eleventh, which
  // must call nothing.
  playSteps(b, {{2, {spawn("start1", 22)}}, {6, {respawn("start2", 22)}}, {3, {}}});
}

// ---- campaign11_2 ----

TEST(HoldTheFinish, WavesAtTheirKillCounts) {
  sim::Battle b("campaign11_2", withCamp(20));
  b.deploy();
  ASSERT_TRUE(b.fight());
  // Deaths counted from Fight: the third, the fifth (3 + 2), the eighth (5 + 3), the twelfth and
  // the thirteenth. Only the second wave is held back, one second behind its three warnings.
  playSteps(b, {{3, {winnable(true), spawn("rand1", 25), soldier("TXT_CAMPAIGN_11_2_1")}},
                {2,
                 {warning("fx1"), warning("fx2"), warning("fx3"), soldier("TXT_CAMPAIGN_11_2_2")},
                 1,
                 {spawn("rand2", 25)}},
                {3, {spawn("rand3", 25), soldier("TXT_CAMPAIGN_11_2_3")}},
                {4, {soldier("TXT_CAMPAIGN_11_2_CLOSE")}},
                {1, {}}});
  // Every wave has started: the clock's marks bring nothing more.
  const std::size_t mark = b.mark();
  // Long enough to pass 30, 60 and 90 s after Fight, the moments at which the clock starts the
  // waves in the next test.
  b.advance(95);
  EXPECT_THAT(ops(b, mark), ::testing::IsEmpty());
}

TEST(HoldTheFinish, TheClockStartsTheWavesInOrderWithoutWarnings) {
  sim::Battle b("campaign11_2", withCamp(0));
  b.deploy();
  ASSERT_TRUE(b.fight());
  const std::size_t mark = b.mark();
  const double zero = b.now();
  // Nobody dies in this battle, so the clock alone brings the groups and their lines. The list
  // ends at 90 s: the closing line and the return of the rule, which the kill counts bring, are
  // not in it.
  b.advance(125);
  EXPECT_THAT(timedOps(b, mark, zero),
              ElementsAreArray(Calls{"30 " + spawn("rand1", 25), "30 " + soldier("TXT_CAMPAIGN_11_2_1"),
                                     "60 " + spawn("rand2", 25), "60 " + soldier("TXT_CAMPAIGN_11_2_2"),
                                     "90 " + spawn("rand3", 25), "90 " + soldier("TXT_CAMPAIGN_11_2_3")}));
}

// An enemy majority in the zone loses 3 s later, whatever the next poll finds.
TEST(HoldTheFinish, EnemyMajorityLosesThreeSecondsLater) {
  for (bool retake : {false, true}) {
    sim::Battle b("campaign11_2", withCamp(4));
    b.deploy();
    ASSERT_TRUE(b.fight());
    const double zero = b.now();
    b.runUntil(zero + 1);
    // One defender in an otherwise empty zone is already a majority. It enters at 1 s, and the
    // line at 3 s shows the poll that finds it.
    b.enter("finish", b.defenders().front());
    const std::size_t mark = b.mark();
    b.runUntil(zero + 4);
    // All attackers enter at 4 s, between the polls at 3 s and 6 s, so the second poll finds the
    // defender outnumbered.
    if (retake)
      for (UnitHandle u : b.attackers()) b.enter("finish", u);
    b.runUntil(zero + 7);
    Calls expected = {"3 " + soldier("TXT_CAMPAIGN_11_2_RETREAT")};
    // Without the retake the poll at 6 s finds the majority again and repeats the line just before
    // the defeat. With it the line is missing, but the defeat set off at 3 s still falls.
    if (!retake) expected.push_back("6 " + soldier("TXT_CAMPAIGN_11_2_RETREAT"));
    expected.push_back("6 Lose()");
    EXPECT_THAT(timedOps(b, mark, zero), ElementsAreArray(expected)) << "retake " << retake;
    ASSERT_TRUE(b.outcome().has_value());
    EXPECT_EQ(b.outcome()->kind, Kind::Defeat);
  }
}

// ---- campaign11_7 ----

int ordersTo(const Calls& calls, const std::string& place) {
  int n = 0;
  for (const std::string& c : calls)
    n += c.rfind("GiveUnitMoveOrder(", 0) == 0 && c.find(q(place) + ")") != std::string::npos;
  return n;
}

TEST(Escape, GroupsAreSentOneAfterAnotherAndTheLaterStepsComeOnce) {
  for (bool militiaLeft : {true, false}) {
    // Every group holds two units, and the numbers of orders below follow from that.
    sim::Battle b("campaign11_7", withCamp(0, 2));
    std::size_t mark = b.mark();
    b.deploy();
    EXPECT_THAT(
        ops(b, mark),
        ElementsAreArray(Calls{winnable(true), spawn("skeleton", 24), spawn("militia", 24), spawn("pike", 24),
                               spawn("unak", 24), spawn("archer", 24), spawn("titan", 42)}));
    mark = b.mark();
    ASSERT_TRUE(b.fight());
    Calls start = ops(b, mark);
    ASSERT_FALSE(start.empty());
    EXPECT_EQ(start.front(), "SetVictoryBarEnabled(true)");
    EXPECT_EQ(ordersTo(start, "escape"), 2);  // the two skeletons
    int guards = 0;
    for (const std::string& c : start) guards += c.rfind("SetUnitStandGuard(", 0) == 0;
    // Six groups of two units: 6 * 2 = 12.
    EXPECT_EQ(guards, 12);
    if (!militiaLeft)
      for (UnitHandle u : b.units("militia")) b.kill(u);
    // Three units are dead in either case before the clock goes on: two archers and one unak, or
    // the two militia and one archer.
    const int before = militiaLeft ? 3 : 1;
    std::vector<UnitHandle> archers = b.units("archer");
    // The bound of 2 is the size of the archer group; the third death of the first case is the
    // unak below.
    for (int i = 0; i < before && i < 2; ++i) b.kill(archers[i]);
    if (before == 3) b.kill(b.units("unak").front());
    mark = b.mark();
    b.advance(1);
    // Counted from the start of the battle, less the two orders of the skeletons. The militia gets
    // one order per living unit, so none if it has been killed.
    EXPECT_EQ(ordersTo(ops(b, 0), "escape") - 2, militiaLeft ? 2 : 0);
    mark = b.mark();
    b.advance(15);
    EXPECT_EQ(ordersTo(ops(b, mark), "escape"), 2) << "the pikes";
    mark = b.mark();
    // Long enough for the last two steps, the titan group and the move of the archers and unak.
    b.advance(25);
    Calls other = ops(b, mark);
    EXPECT_EQ(ordersTo(other, "escape"), 2) << "the titan group";
    // One order per survivor: with both archers and one unak dead a single unit is left, while
    // with just one archer dead there are 1 + 2 = 3.
    EXPECT_EQ(ordersTo(other, "trigger1"), militiaLeft ? 1 : 3) << "archers and unak";
  }
}

}  // namespace
}  // namespace bs::testing::ch911
