// The unak set pieces on the simulated host: the fireball storm, the ally rescue in either order of its
// two areas, and the freeing of the captives.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "tests/levels/faction_campaigns/faction_campaign_support.hpp"
#include "tests/support/test_maps.hpp"
#include "tests/support/trace_lines.hpp"
#include "tests/support/trace_matchers.hpp"

namespace bs {
namespace {

using namespace faction_test;
using bs::testing::ContainsInOrder;
using bs::testing::LacksLine;
using testing::group;

// An empty list answers false, so a group name that matches nothing fails an EXPECT_TRUE instead
// of passing with no unit looked at.
bool allOnSide(const std::vector<UnitHandle>& units, int side) {
  for (UnitHandle u : units)
    if (u.side() != side) return false;
  return !units.empty();
}

// ---- campaign_unak_2_4 ----

TEST(UnakTwoFour, FireballsFallFromDeployEveryOneToFiveWholeSecondsOnBothSides) {
  // The mark is taken before deploy() so that the loop below also sees the casts made while
  // deploying; a mark taken at fight() would leave only the last 30 s to read.
  sim::Battle b("campaign_unak_2_4");
  const std::size_t m = b.mark();
  b.deploy();
  b.advance(150);  // still deploying
  b.cameraFinished("CAMERA_INTRO*");
  ASSERT_TRUE(b.fight());
  b.advance(30);
  std::vector<double> times;
  std::set<std::string> places;
  const auto& entries = b.trace().entries();
  for (std::size_t i = m; i < entries.size(); ++i) {
    const sim::TraceEntry& e = entries[i];
    if (!e.text.starts_with("CastSpell(")) continue;
    times.push_back(e.time);
    // The prefix stops just before the one-character spot number. A cast at "storm4" leaves `4",
    // 3)`: the first character goes into the set of places, and the remainder must equal the fixed
    // tail.
    const std::string prefix = "CastSpell(\"Fireball\", 9, \"storm";
    ASSERT_TRUE(e.text.starts_with(prefix)) << e.text;
    const std::string rest = e.text.substr(prefix.size());
    ASSERT_EQ(rest.substr(1), "\", 3)") << e.text;
    places.insert(rest.substr(0, 1));
  }
  // The two advances add up to 180 s, and gaps of at most 5 s would give about 36 casts in that
  // time, so 20 is a loose floor. It has to be an ASSERT because times.front() on an empty vector
  // is undefined.
  ASSERT_GE(times.size(), 20u);
  EXPECT_EQ(times.front(), 0);
  for (std::size_t k = 1; k < times.size(); ++k) {
    // The cast to int cuts off any fraction: a gap of 2.5 becomes 2 and fails the equality.
    // Comparing doubles exactly is sound here because whole numbers of this size, and their
    // differences, have exact double values.
    const double gap = times[k] - times[k - 1];
    EXPECT_EQ(gap, double(int(gap)));
    EXPECT_GE(gap, 1);
    EXPECT_LE(gap, 5);
  }
  EXPECT_EQ(places, (std::set<std::string>{"1", "2", "3", "4", "5", "6"}));
  EXPECT_EQ(previewOf("campaign_unak_2_4"), Lines{"start@6"});
}

TEST(UnakTwoFour, IsWonAsSoonAsNoDefenderIsLeft) {
  sim::Battle b("campaign_unak_2_4");
  toFight(b, kToFight);
  killDefenders(b, 3);
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Victory);
}

// ---- campaign_unak_3_2 ----

sim::BattleOptions rescueMap() {
  // Sides 2 and 3 stand outside the fight until the script moves the units: the pals end on side
  // 0, the foes on side 1. Note that "*pals" matches "[START]_pals" but not "ragnarpal", so the
  // checks on "*pals" below speak of the map's own pair.
  return testing::onMap(
      {group({.name = "start", .units = 12}), group({.name = "ragnarpal", .units = 2, .side = 2}),
       group({.name = "[START]_pals", .units = 2, .side = 2}), group({.name = "[START]_foes", .side = 3})});
}

TEST(UnakThreeTwo, StagesAHarmlessFightUntilFlipThenRescuesTheAllies) {
  sim::Battle b("campaign_unak_3_2", rescueMap());
  b.deploy();
  EXPECT_THAT(ops(b), ContainsInOrder(Lines{spawn("start", 7), spawn("ragnarpal", 7), "SetWinnable(false)",
                                            "SetVictoryBarEnabled(false)"}));
  b.cameraFinished("CAMERA_INTRO*");
  std::size_t m = b.mark();
  ASSERT_TRUE(b.fight());
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{"GetUnits(\"*\", \"*\", 2)", "GetUnits(\"*\", \"*\", 3)",
                                               "SetVictoryBarEnabled(false)"}));
  // Sides 0 and 1 are skipped, since the two queries above ask for sides 2 and 3 alone. Both flags
  // must be set on those units: they can neither be killed nor kill before the flip.
  for (UnitHandle u : b.units("*")) {
    if (u.side() < 2) continue;
    EXPECT_TRUE(b.host().unit(u)->invincible);
    EXPECT_TRUE(b.host().unit(u)->noDamage);
  }

  b.enter("flip", b.defenders().front());  // nothing for a defender
  // Marked again after the defender's entry, so the operations below belong to the attacker's
  // entry.
  m = b.mark();
  b.enter("flip", b.attackers().front());
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{"SetVictoryBarEnabled(true)", "SetVictoryBarFill(0)",
                                               "GetUnits(\"*\", \"*\", 2)", "GetUnits(\"*\", \"*\", 3)"}));
  // The flip gives the two groups different treatment: both may deal damage again, but the pals
  // keep their invincibility while the foes lose it and become ordinary defenders.
  ASSERT_TRUE(allOnSide(b.units("*pals"), 0));
  for (UnitHandle u : b.units("*pals")) {
    EXPECT_TRUE(b.host().unit(u)->invincible);  // kept until the rescue, which finds no side-2 unit
    EXPECT_FALSE(b.host().unit(u)->noDamage);
  }
  ASSERT_TRUE(allOnSide(b.units("*foes"), 1));
  for (UnitHandle u : b.units("*foes")) {
    EXPECT_FALSE(b.host().unit(u)->invincible);
    EXPECT_FALSE(b.host().unit(u)->noDamage);
  }

  m = b.mark();
  // The fill follows the running number of defender deaths: 0.2 by the third, 0.7 by the seventh
  // (3 + 4), and 1 by the tenth in the loop at the end.
  killDefenders(b, 3);
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{"AddTargetCircle(\"objective\")",
                                               "GiveNamedUnitMoveOrder(\"ragnarpal\", \"objective\")",
                                               "SetVictoryBarFill(0.2)"}));
  m = b.mark();
  killDefenders(b, 4);
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{"SetVictoryBarFill(0.7)"}));

  m = b.mark();
  b.enter("allyspawn", b.attackers().front());
  // The rescue sets the fill to a fixed 0.5, so the bar drops from the 0.7 of the seventh death.
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{"ClearTargetCircles()", "GetUnits(\"*\", \"*\", 2)",
                                               spawn("allyspawn", 7), "SetVictoryBarFill(0.5)"}));
  for (UnitHandle u : b.units("*pals")) EXPECT_TRUE(b.host().unit(u)->invincible);
  // A second attacker enters while the last group is still pending. The mark stays where it was,
  // so the count of "allyspawn" spawns below covers both entries and must still be one.
  b.enter("allyspawn", b.attackers().back());
  // Brackets an 8 s delay from the first entry: nothing at 7.9 s, the last group and the return of
  // victory by 8.1 s.
  b.advance(7.9);
  EXPECT_THAT(ops(b, m), LacksLine(spawn("finalspawn", 7)));
  b.advance(0.2);
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{spawn("finalspawn", 7), "SetWinnable(true)"}));
  EXPECT_EQ(testing::startingWith(ops(b, m), "SpawnUnitsInternal(\"allyspawn\"").size(), 1u);

  // The last group stands when victory returns: the battle goes on until it is beaten too.
  ASSERT_FALSE(b.units("finalspawn").empty());
  EXPECT_FALSE(b.outcome().has_value());
  // Seven defenders are dead, so the loop passes the tenth death on its way. It asks for the
  // defenders afresh after each kill and stops as soon as there is an outcome.
  m = b.mark();
  while (!b.defenders().empty() && !b.outcome()) b.kill(b.defenders().front());
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{"SetVictoryBarFill(1)"}));  // the tenth death
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Victory);
}

TEST(UnakThreeTwo, RescueBeforeFlipLeavesTheAlliesHarmlessAndTheCircleComesLater) {
  sim::Battle b("campaign_unak_3_2", rescueMap());
  toFight(b, kToFight);
  std::size_t m = b.mark();
  b.enter("allyspawn", b.attackers().front());
  // With the rescue first, its query for side 2 still finds the pals. It moves them to side 0 and
  // lifts invincible, but noDamage is the flip's to lift. This is the reverse of the test above,
  // where the flip had already taken them off side 2.
  ASSERT_TRUE(allOnSide(b.units("*pals"), 0));
  for (UnitHandle u : b.units("*pals")) {
    EXPECT_FALSE(b.host().unit(u)->invincible);
    EXPECT_TRUE(b.host().unit(u)->noDamage);
  }
  // Two deaths are enough for the circle and the move order. The rescue's clearing comes before
  // them in the list, so the new circle is not wiped by it.
  killDefenders(b, 2);
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{"ClearTargetCircles()", "SetVictoryBarFill(0.5)",
                                               "AddTargetCircle(\"objective\")",
                                               "GiveNamedUnitMoveOrder(\"ragnarpal\", \"objective\")"}));
  b.enter("flip", b.attackers().front());
  // The foes are still on side 3 at this point, so a flip after the rescue frees them just as an
  // early one does.
  ASSERT_TRUE(allOnSide(b.units("*foes"), 1));
  for (UnitHandle u : b.units("*foes")) {
    EXPECT_FALSE(b.host().unit(u)->invincible);
    EXPECT_FALSE(b.host().unit(u)->noDamage);
  }
  m = b.mark();
  // The two deaths before the flip still count: 2 + 8 reaches the tenth, and the fill passes
  // through all three steps.
  killDefenders(b, 8);
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{"SetVictoryBarFill(0.2)", "SetVictoryBarFill(0.7)",
                                               "SetVictoryBarFill(1)"}));
}

TEST(UnakThreeTwo, ARescueAfterTheTenthDeathTakesTheFillBackToHalf) {
  sim::Battle b("campaign_unak_3_2", rescueMap());
  toFight(b, kToFight);
  b.enter("flip", b.attackers().front());
  killDefenders(b, 10);
  std::size_t m = b.mark();
  b.enter("allyspawn", b.attackers().front());
  // The whole list of fill operations is compared, so the rescue must set the bar exactly once,
  // whatever the death count had made of it.
  EXPECT_EQ(testing::startingWith(ops(b, m), "SetVictoryBarFill"), Lines{"SetVictoryBarFill(0.5)"});
  // "finalspawn" is in the preview, but "allyspawn" is not, although the battle spawns it.
  EXPECT_EQ(previewOf("campaign_unak_3_2"), (Lines{"start@7", "ragnarpal@7", "finalspawn@7"}));
}

// ---- campaign_unak_3_4 ----

sim::BattleOptions captivesMap() {
  sim::BattleOptions o = bigGroups();
  // Replaces whatever groups bigGroups() lists. The captives start on side 2 because the freeing
  // looks them up with GetUnits(name, "*", 2).
  o.host.groups = {group({.name = "ragnarslave1", .units = 2, .side = 2}),
                   group({.name = "ragnarslave2", .units = 2, .side = 2})};
  return o;
}

const std::string kCircle1 = "AddTargetCircle(\"capture1\")";
const std::string kCircle2 = "AddTargetCircle(\"capture2\")";
// The first line of each pair also serves as the sign that a freeing ran: its absence shows that a
// second entry did nothing.
const Lines kFireball1 = {"CastSpell(\"Fireball\", 1, \"fb1_1\", 0.1)",
                          "CastSpell(\"Fireball\", 1, \"fb1_2\", 0.25)"};
const Lines kFireball2 = {"CastSpell(\"Fireball\", 1, \"fb2_1\", 0.1)",
                          "CastSpell(\"Fireball\", 1, \"fb2_2\", 0.25)"};

TEST(UnakThreeFour, FreesBothCaptiveGroupsInTurnAndIsThenWinnable) {
  sim::Battle b("campaign_unak_3_4", captivesMap());
  b.deploy();
  EXPECT_THAT(ops(b),
              ContainsInOrder(Lines{"ShowDialog(\"talkingheads/full/guard\", \"TXT_CAMP_UNAK3_4_INTRO\")",
                                    kCircle1, "SetWinnable(false)", spawn("start", 6), spawn("unak1", 6),
                                    spawn("ragnarslave1", 6), spawn("unak2", 6), spawn("ragnarslave2", 6)}));
  // "ambush1" is previewed at level 6, while the battle itself spawns it with -1, as the last test
  // shows.
  EXPECT_EQ(previewOf("campaign_unak_3_4"),
            (Lines{"start@6", "unak1@6", "ragnarslave1@6", "unak2@6", "ragnarslave2@6", "ambush1@6"}));
  b.cameraFinished("CAMERA_INTRO*");
  b.advance(10);
  ASSERT_TRUE(b.fight());

  b.enter("freeslaves1", b.defenders().front());
  EXPECT_FALSE(allOnSide(b.units("ragnarslave1"), 0));
  std::size_t m = b.mark();
  b.enter("freeslaves1", b.attackers().front());
  // The casts come before the captives are looked up, and the old circle is cleared before the
  // second is added; in the other order the new circle would go too.
  EXPECT_THAT(ops(b, m),
              ContainsInOrder(Lines{kFireball1[0], kFireball1[1], "GetUnits(\"ragnarslave1\", \"*\", 2)",
                                    "ShowDialog(\"talkingheads/full/Kobar\", \"TXT_CAMP_UNAK3_4_FREE1\")",
                                    "ClearTargetCircles()", kCircle2}));
  EXPECT_TRUE(allOnSide(b.units("ragnarslave1"), 0));
  // Freeing one group must leave the other captive and the battle not yet winnable.
  EXPECT_EQ(b.units("ragnarslave2").front().side(), 2);
  EXPECT_THAT(ops(b, m), LacksLine("SetWinnable(true)"));

  m = b.mark();
  b.enter("freeslaves2", b.attackers().front());
  EXPECT_THAT(ops(b, m),
              ContainsInOrder(Lines{kFireball2[0], kFireball2[1], "GetUnits(\"ragnarslave2\", \"*\", 2)",
                                    "ClearTargetCircles()", "SetWinnable(true)"}));
  EXPECT_TRUE(testing::startingWith(ops(b, m), "ShowDialog").empty());
  EXPECT_TRUE(allOnSide(b.units("ragnarslave2"), 0));
  // The first area has done its work, so another attacker entering it must not repeat the
  // fireballs.
  m = b.mark();
  b.enter("freeslaves1", b.attackers().back());
  EXPECT_THAT(ops(b, m), LacksLine(kFireball1[0]));

  while (!b.defenders().empty() && !b.outcome()) b.kill(b.defenders().front());
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Victory);
}

// Victory hangs on the second area alone, not on both groups being free. Entering the first area
// afterwards still adds the second circle as its last operation, with no clearing after it.
TEST(UnakThreeFour, TheSecondGroupFirstMakesItWinnableAndTheLaterFirstGroupLeavesItsCircle) {
  sim::Battle b("campaign_unak_3_4", captivesMap());
  toFight(b, kToFight);
  std::size_t m = b.mark();
  b.enter("freeslaves2", b.attackers().front());
  EXPECT_THAT(ops(b, m), ContainsInOrder(Lines{"ClearTargetCircles()", "SetWinnable(true)"}));
  m = b.mark();
  b.enter("freeslaves1", b.attackers().front());
  const Lines after = ops(b, m);
  // back() on an empty vector is undefined, so the test stops here if the entry did nothing.
  ASSERT_FALSE(after.empty());
  EXPECT_EQ(after.back(), kCircle2);
}

TEST(UnakThreeFour, TheAmbushComesOnceAtTheHostsLevel) {
  sim::Battle b("campaign_unak_3_4", captivesMap());
  toFight(b, kToFight);
  std::size_t m = b.mark();
  b.enter("ambushspawn", b.defenders().front());
  EXPECT_TRUE(b.units("ambush1").empty());
  b.enter("ambushspawn", b.attackers().front());
  const std::size_t ambush = b.units("ambush1").size();
  EXPECT_GT(ambush, 0u);
  b.enter("ambushspawn", b.attackers().back());
  EXPECT_EQ(b.units("ambush1").size(), ambush);
  // One trigger makes two equal spawn calls. The mark lies before all three entries, so exactly
  // two lines mean that neither the defender nor the second attacker added a call.
  EXPECT_EQ(testing::startingWith(ops(b, m), "SpawnUnitsInternal(\"ambush1\""),
            (Lines{spawn("ambush1", -1), spawn("ambush1", -1)}));
}

}  // namespace
}  // namespace bs
