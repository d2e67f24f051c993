// The daily battle order: the capture found by the 3-second polls, the hold and its arrivals, the
// 45-second check, the leave warning, what differs between the four levels, and the castle table.
#include <algorithm>
#include <set>

#include "tests/levels/skirmish/skirmish_support.hpp"

namespace bs::testing::skirmish {
namespace {

using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

// The string stops before the closing quote, so a key may be just the front part of a text name.
// guard("TXT_DAILY_BATTLEORDER_VILLAGE_") matches whatever follows that last underscore.
std::string guard(const std::string& key) { return "ShowDialog(\"talkingheads/full/guard\", \"" + key; }

// rfind with start position 0 can match only at index 0, so the rest of a long line is not
// searched.
bool startsWith(const std::string& s, const std::string& p) { return s.rfind(p, 0) == 0; }

// Keeps the order of the trace, which lets the tests read spawned[0] as the earliest spawn.
std::vector<std::string> startingWith(const std::vector<std::string>& lines, const std::string& p) {
  std::vector<std::string> out;
  for (const std::string& l : lines)
    if (startsWith(l, p)) out.push_back(l);
  return out;
}

TEST(DailyGrind, CaptureFoundByTheNextPollThenHeldToAWin) {
  sim::Battle b("dailygrind_1");  // castle level 10: Army 9, hold 90 s, arrivals every 30 s
  toFight(b, kToFight);
  const double t0 = b.now();
  const UnitHandle mine = b.attackers().front();
  b.enter("capture", b.defenders().front());  // enemies in the village decide nothing
  b.advance(4);
  std::size_t m = b.mark();
  b.enter("capture", mine);
  // 4 s plus 1.9 s is 5.9 s: the poll at 3 s saw just the enemy, and the next one has not run yet.
  b.advance(1.9);
  EXPECT_THAT(ops(b, m), LacksLine("SetVictoryBarEnabled(true)")) << "found only by the poll at 6 s";
  b.advance(0.2);
  const std::vector<std::string> capture = ops(b, m);
  ASSERT_EQ(startingWith(capture, guard("TXT_DAILY_BATTLEORDER_VILLAGE_")).size(), 1u);
  const std::vector<std::string> spawned = startingWith(capture, "SpawnUnitsInternal(\"spawn_");
  ASSERT_EQ(spawned.size(), 1u);
  // The group sent by the capture itself has false and 0 where the timed arrivals further down
  // have true and -1; the 9 is the Army value of castle level 10.
  EXPECT_THAT(spawned[0], HasSubstr("\", false, 9, 0, true)"));
  EXPECT_THAT(capture, ContainsInOrder(std::vector<std::string>{"SetVictoryBarEnabled(true)"}));

  // The capture fell at t0 + 6, so the hold ends at t0 + 96. Stopping at 95.9 leaves the arrivals
  // at 36 and 66 in this stretch and keeps out the moment of the win.
  m = b.mark();
  b.runUntil(t0 + 6 + 89.9);
  EXPECT_FALSE(b.outcome().has_value());
  // Arrivals 30 s after the capture, then every 30 s; the four first come from four directions.
  const std::vector<std::string> arrivals = startingWith(ops(b, m), "SpawnUnitsInternal(\"spawn_");
  ASSERT_EQ(arrivals.size(), 2u);
  for (const std::string& a : arrivals) EXPECT_THAT(a, HasSubstr("\", true, 9, -1, true)"));
  // The first 30 characters end after the spawn name and its comma, as in
  // SpawnUnitsInternal("spawn_1", and so leave out the true or false that follows. Three different
  // prefixes therefore mean three different directions.
  EXPECT_EQ(
      std::set<std::string>({spawned[0].substr(0, 30), arrivals[0].substr(0, 30), arrivals[1].substr(0, 30)})
          .size(),
      3u);
  b.runUntil(t0 + 6 + 90.1);
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Victory);
  // The mark dates from just after the capture, so this covers the whole hold: the 45-second check
  // passes silently while the unit stays in the village, and the win brings no dialog either.
  EXPECT_THAT(ops(b, m), ::testing::Not(::testing::Contains(::testing::StartsWith("ShowDialog"))));
}

TEST(DailyGrind, HoldEndWithNobodyInTheVillageLosesAtOnce) {
  sim::Battle b("dailygrind_4");
  toFight(b, kToFight);
  const double t0 = b.now();
  const UnitHandle mine = b.attackers().front();
  b.enter("capture", mine);
  b.runUntil(t0 + 50);  // captured at 3 s, the 45 s check passed
  EXPECT_FALSE(b.outcome().has_value());
  // The unit leaves after the 45-second check, so the defeat below can come only from the end of
  // the hold. The enemy put in its place does not count as holding the village.
  b.leave("capture", mine);
  b.enter("capture", b.defenders().front());
  b.runUntil(t0 + 3 + 90 + 0.1);
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Defeat);
  EXPECT_EQ(b.outcome()->reason, "Lose");
}

// With a capture at 21 s the hold would run until 111 s, so a defeat at 50 s shows that the check
// at 45 s works independently of the hold.
TEST(DailyGrind, NobodyInTheVillageAt45SecondsLosesFiveSecondsLaterEvenAfterACapture) {
  for (bool captureFirst : {false, true}) {
    SCOPED_TRACE(captureFirst);
    sim::Battle b("dailygrind_1");
    toFight(b, kToFight);
    const double t0 = b.now();
    const UnitHandle mine = b.attackers().front();
    if (captureFirst) {
      // Entering at 19 s lets the poll at 21 s make the capture; by 22 s it is done and the unit
      // can leave.
      b.runUntil(t0 + 19);
      b.enter("capture", mine);
      b.runUntil(t0 + 22);
      b.leave("capture", mine);
    }
    const std::size_t m = b.mark();
    b.runUntil(t0 + 45.1);
    EXPECT_EQ(startingWith(ops(b, m), guard("TXT_DAILY_BATTLEORDER_LOSE_")).size(), 1u);
    b.enter("capture", mine);  // too late: nothing cancels the defeat
    b.runUntil(t0 + 49.9);
    EXPECT_FALSE(b.outcome().has_value());
    b.runUntil(t0 + 50.1);
    ASSERT_TRUE(b.outcome().has_value());
    EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Defeat);
  }
}

// The first chain polls at 3, 6, 9 s and so on, the second at 4, 7, 10 s. Entering at 4.5 s makes
// the 6 s poll the first to find the unit, with the second chain still due at 7 s.
TEST(DailyGrind, LeavingBeforeTheCaptureStartsAnotherChainOfPollsUntilTheCapture) {
  sim::Battle b("dailygrind_4");
  toFight(b, kToFight);
  const double t0 = b.now();
  const UnitHandle mine = b.attackers().front();
  b.runUntil(t0 + 1);
  b.enter("capture", mine);
  b.leave("capture", mine);  // between two polls: never found, but a second chain begins at 4 s
  b.runUntil(t0 + 4.5);
  b.enter("capture", mine);
  const std::size_t m = b.mark();
  b.runUntil(t0 + 6.1);  // the poll of the first chain at 6 s captures and cancels both chains
  // Ends before 45 s to keep that check out of the count. Chains left running would add over
  // twenty polls by then, far above the limit of 2.
  b.runUntil(t0 + 40);
  EXPECT_EQ(startingWith(ops(b, m), guard("TXT_DAILY_BATTLEORDER_VILLAGE_")).size(), 1u);
  int polls = 0;
  for (const std::string& l : b.trace().lines(m))
    polls += l.find("CountAttackersInTrigger") != std::string::npos ||
             l.find("GetUnitsInTrigger(\"capture\", 0)") != std::string::npos;
  EXPECT_LE(polls, 2) << "no poll after the capture";
}

// An enemy leaving brings no warning, and the second of the player's units to leave does not
// repeat it.
TEST(DailyGrind, TheFirstOfThePlayersUnitsLeavingTheDefendedAreaBringsOneWarning) {
  sim::Battle b("dailygrind_2");
  toFight(b, kToFight);
  const std::size_t m = b.mark();
  for (const UnitHandle& u : {b.defenders().front(), b.attackers().front(), b.attackers().back()})
    b.enter("leaving", u);
  b.leave("leaving", b.defenders().front());
  EXPECT_TRUE(startingWith(ops(b, m), guard("TXT_DAILY_BATTLEORDER_EXIT_")).empty());
  b.leave("leaving", b.attackers().front());
  b.leave("leaving", b.attackers().back());
  EXPECT_EQ(startingWith(ops(b, m), guard("TXT_DAILY_BATTLEORDER_EXIT_")).size(), 1u);
}

struct DailyCase {
  std::string level;
  int directions;
  bool barHiddenAtDeploy, barShownAtCapture;
  // The expected SetBattleTimeoutTime lines. The test also compares their number, so an empty list
  // demands that no such call is made at that step.
  std::vector<std::string> clockAtStart, clockAtCapture;
};

class DailyGrindMembers : public ::testing::TestWithParam<DailyCase> {};

// The deploy trace must match exactly, while the later steps are checked for order and for counts,
// so other calls may stand between the expected ones.
TEST_P(DailyGrindMembers, BarClockAndDirectionsAsTheMemberHasThem) {
  const DailyCase& c = GetParam();
  sim::Battle b(c.level, withGroups({}, 14));  // hold 90 s, arrivals every 20 s
  b.deploy();
  std::vector<std::string> deploy = {"AddTargetCircle(\"circle\")", spawn("start", 13)};
  if (c.barHiddenAtDeploy) deploy.push_back("SetVictoryBarEnabled(false)");
  EXPECT_THAT(ops(b), ElementsAreArray(deploy));

  b.cameraFinished("CAMERA_INTRO*");
  b.advance(5);
  std::size_t m = b.mark();
  ASSERT_TRUE(b.fight());
  const std::vector<std::string> start = ops(b, m);
  // The bar is switched off at the start of the fight on each of the four levels, also where
  // deployment has already hidden it.
  std::vector<std::string> wantStart = {"SetWinnable(false)", "SetVictoryBarEnabled(false)"};
  wantStart.insert(wantStart.end(), c.clockAtStart.begin(), c.clockAtStart.end());
  EXPECT_THAT(start, ContainsInOrder(wantStart));
  EXPECT_EQ(startingWith(start, "SetBattleTimeoutTime(").size(), c.clockAtStart.size());

  m = b.mark();
  b.enter("capture", b.attackers().front());
  // The fight has just begun, so these 3 s reach the first poll, which makes the capture.
  b.advance(3);
  const std::vector<std::string> capture = ops(b, m);
  EXPECT_THAT(capture, ContainsInOrder(c.clockAtCapture));
  EXPECT_EQ(startingWith(capture, "SetBattleTimeoutTime(").size(), c.clockAtCapture.size());
  EXPECT_EQ(count(capture, "SetVictoryBarEnabled(true)"), c.barShownAtCapture ? 1 : 0);

  // The preview: "start" and every direction of the member.
  std::set<std::string> want = {"start"};
  for (int k = 1; k <= c.directions; ++k) want.insert("spawn_" + std::to_string(k));
  std::set<std::string> previewed;
  for (const sim::SpawnRequest& r : sim::preview(c.level, {})) previewed.insert(r.spawnId);
  // Comparing whole sets catches a missing direction as well as one too many.
  EXPECT_EQ(previewed, want);
}

// dailygrind_3 is the one level that sets the clock again at the capture, to the 90 s of the hold.
// The level name serves as the test name, so it must consist of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    All, DailyGrindMembers,
    ::testing::Values(DailyCase{"dailygrind_1", 4, true, true, {}, {}},
                      DailyCase{"dailygrind_2", 3, true, false, {"SetBattleTimeoutTime(45, 0)"}, {}},
                      DailyCase{"dailygrind_3",
                                4,
                                false,
                                false,
                                {"SetBattleTimeoutTime(45, 0)"},
                                {"SetBattleTimeoutTime(90, 0)"}},
                      DailyCase{"dailygrind_4", 3, false, false, {}, {}}),
    [](const auto& info) { return info.param.level; });

// The unit stays in the village throughout, so the 45-second check passes and each row ends in a
// win when its hold runs out.
TEST(DailyGrind, CastleTableSetsLevelHoldAndInterval) {
  const struct {
    double castle, army, hold, interval;
  } rows[] = {{0, 4, 60, 40},   {5, 4, 60, 40},    {6, 4, 60, 30},    {7, 5, 60, 20},    {8, 7, 90, 35},
              {13, 12, 90, 25}, {15, 14, 120, 20}, {19, 18, 120, 20}, {20, 18, 150, 20}, {25, 23, 150, 20}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.castle);
    sim::Battle b("dailygrind_4", withGroups({}, r.castle));
    toFight(b, kToFight);
    const double t0 = b.now();
    const UnitHandle mine = b.attackers().front();
    b.enter("capture", mine);  // found by the poll at 3 s
    // Marked before the poll at 3 s, so that the capture's own group is counted as spawned[0].
    const std::size_t m = b.mark();
    b.runUntil(t0 + 3 + r.hold - 0.1);
    EXPECT_FALSE(b.outcome().has_value());
    // One group at the capture, then arrivals 30 s later and every `interval` seconds.
    std::size_t arrivals = 1;
    // The strict comparison leaves out an arrival due exactly at the end of the hold. Castle 8
    // gives 30 and 65 s, three groups in all; castle 6 gives 30 s but not 60 s, so two.
    for (double t = 30; t < r.hold; t += r.interval) ++arrivals;
    const std::vector<std::string> spawned = startingWith(ops(b, m), "SpawnUnitsInternal(\"spawn_");
    ASSERT_EQ(spawned.size(), arrivals);
    EXPECT_THAT(spawned[0], HasSubstr(", false, " + ::testing::PrintToString(r.army) + ", 0, true)"));
    // Reading spawned[1] needs a hold longer than 30 s in each row; the shortest here is 60 s.
    EXPECT_THAT(spawned[1], HasSubstr(", true, " + ::testing::PrintToString(r.army) + ", -1, true)"));
    std::set<std::string> firstThree;  // three groups: the first three arrivals are all of them
    // 28 characters reach the closing quote of the spawn name. Rows with two groups, such as
    // castle 0, can show just two directions, hence the minimum below.
    for (std::size_t k = 0; k < 3 && k < spawned.size(); ++k) firstThree.insert(spawned[k].substr(0, 28));
    EXPECT_EQ(firstThree.size(), std::min<std::size_t>(3, spawned.size()));
    b.runUntil(t0 + 3 + r.hold + 0.1);
    ASSERT_TRUE(b.outcome().has_value());
    EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Victory);
  }
}

}  // namespace
}  // namespace bs::testing::skirmish
