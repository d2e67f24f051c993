// Survival_Level1: three starting groups, wave 2 at the 5th kill, the timed chain from the 7th kill,
// the list picks of its waves, and the 900-second victory.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "tests/levels/survival/survival_support.hpp"
#include "tests/support/trace_matchers.hpp"

namespace bs::testing::survival {
namespace {

using ::testing::IsEmpty;

// Follows Survival_Level1 from deploy to its timed victory by reading the calls its script logs.
// Two kill counts drive the early battle, the fifth and the seventh defender's death, and from the
// seventh on the waves run by the clock alone. The chain's lines are therefore timed from that
// death, while the 900 s victory is timed from Fight. Where the script picks one group from a
// list, the expected text stops before the part of the name that varies.
const std::string kCaption = "ShowDialogInPosition(\"talkingheads/full/guard\", \"";

// kCaption ends inside an open quote, which this closes: "Wave 2" gives
// ShowDialogInPosition("talkingheads/full/guard", "Wave 2", "BOTTOM_LEFT").
std::string caption(const std::string& text) { return kCaption + text + "\", \"BOTTOM_LEFT\")"; }

TEST(SurvivalLevel1, DeploysThreeListGroupsAndStartsTheNineHundredSecondClock) {
  sim::Battle b("Survival_Level1");
  b.deploy();
  EXPECT_TRUE(startsInOrder(ops(b), {"QueueVFX(\"PA_SpawnReinforcement\")", "SpawnUnitsInternal(\"list1",
                                     "SpawnUnitsInternal(\"list2", "SpawnUnitsInternal(\"list3"}));
  // The prefixes above would accept extra spawns between or after them; this count rules them out.
  EXPECT_EQ(countStarting(ops(b), "SpawnUnitsInternal("), 3);
  const std::size_t mark = b.mark();
  ASSERT_TRUE(b.fight());
  EXPECT_THAT(ops(b, mark), ContainsInOrder(std::vector<std::string>{"SetBattleTimeoutTime(900, 0)",
                                                                     "SetWinnable(false)"}));
  // Calls that belong to the spell-defence contests or their victory bar, none of which may appear
  // at this Fight.
  for (const char* absent : {"WinIfLose(", "UseContestWaveMultiplier(", "FadeDeadUnits(", "SetVictoryBar"})
    EXPECT_EQ(countStarting(ops(b, mark), absent), 0) << absent;
}

TEST(SurvivalLevel1, TheFifthKillBringsWaveTwoAndTheSeventhTheTimedChain) {
  sim::Battle b("Survival_Level1");
  toFight(b, kToFight);
  ASSERT_EQ(killDefenders(b, 4), 4);
  std::size_t mark = b.mark();
  b.kill(b.attackers().front());  // the player's losses are not counted
  // Four defenders and one attacker are dead now. If both sides counted, this would be the fifth
  // kill and wave 2 would show within these 5 s.
  b.advance(5);
  EXPECT_EQ(countStarting(ops(b, mark), "SpawnUnitsInternal("), 0);
  // The numbers are running totals: reach 5 with 4 already dead, which is a single kill here. The
  // later call goes from 5 to 7 in the same way.
  ASSERT_EQ(killDefenders(b, 5, 4), 5);
  double death = b.now();
  mark = b.mark();
  b.advance(3);
  EXPECT_TRUE(startsInOrder(timedOps(b, mark, death),
                            {"+1 " + caption("Wave 2"), "+1 PlayVFX(\"PA_SpawnReinforcement\", \"vfx1\")",
                             "+1 PlayVFX(\"PA_SpawnReinforcement\", \"vfx4\")",
                             "+2 SpawnUnitsInternal(\"list4", "+2 SpawnUnitsInternal(\"list5"}));
  // Either pick from the list is right, so the full line is tried with both names; the timed check
  // above stops at "list4".
  EXPECT_TRUE(startsInOrder(ops(b, mark), {"SpawnUnitsInternal(\"list4a\", false, 30, 0, true)"}) ||
              startsInOrder(ops(b, mark), {"SpawnUnitsInternal(\"list4b\", false, 30, 0, true)"}));

  ASSERT_EQ(killDefenders(b, 7, 5), 7);
  death = b.now();
  mark = b.mark();
  // The last wave spawns at +457, so 470 s records the whole chain.
  b.advance(470);
  const std::vector<std::string> chain = timedOps(b, mark, death);
  // Lines sharing a second must also keep this order. The three spell rounds have one rhythm, a
  // fireball, the target circle 3 s later and the drop 3 s after that: 3, 6, 9, then 64, 67, 70,
  // then 135, 138, 141. Captions lead their spawns by one or two seconds, as wave 3 at 21 and 23
  // or wave 4 at 38 and 39.
  EXPECT_TRUE(startsInOrder(chain, {"+3 CastSpell(\"Fireball\", 1, \"fireball1\", 0)",
                                    "+3 CastSpell(\"Fireball\", 1, \"fireball4\", 0)",
                                    "+6 " + caption("Move forward!"),
                                    "+6 AddTargetCircleWithArrow(\"spell2\")",
                                    "+9 DropSpell",
                                    "+21 " + caption("Wave 3"),
                                    "+21 ClearTargetCircles()",
                                    "+22 PlayVFX(\"PA_SpawnReinforcement\", \"vfx7\")",
                                    "+23 SpawnUnitsInternal(\"enemy1\", false, 20, 0, true)",
                                    "+23 SpawnUnitsInternal(\"list6",
                                    "+23 SpawnUnitsInternal(\"list7",
                                    "+38 " + caption("Wave 4"),
                                    "+38 PlayVFX(\"PA_SpawnReinforcement\", \"vfx9a\")",
                                    "+39 SpawnUnitsInternal(\"list10",
                                    "+64 CastSpell(\"Fireball\", 1, \"fireball5\", 0)",
                                    "+67 AddTargetCircleWithArrow(\"spell5\")",
                                    "+70 DropSpell",
                                    "+82 " + caption("Wave 5"),
                                    "+84 SpawnUnitsInternal(\"list11",
                                    "+109 " + caption("Wave 6"),
                                    "+109 PlayVFX(\"PA_SpawnReinforcement\", \"vfx10\")",
                                    "+110 SpawnUnitsInternal(\"list13",
                                    "+135 CastSpell(\"Fireball\", 1, \"fireball10\", 0)",
                                    "+138 AddTargetCircleWithArrow(\"spell8\")",
                                    "+141 DropSpell",
                                    "+156 " + caption("Wave 7"),
                                    "+157 PlayVFX(\"PA_SpawnReinforcement\", \"vfx11\")",
                                    "+158 SpawnUnitsInternal(\"titan",
                                    "+158 SpawnUnitsInternal(\"enemy3\", false, 20, 0, true)",
                                    "+193 " + caption("Wave 8"),
                                    "+194 SpawnUnitsInternal(\"list14",
                                    "+229 " + caption("Wave 9"),
                                    "+230 SpawnUnitsInternal(\"list15",
                                    "+266 SpawnUnitsInternal(\"enemy3\", true, 20, -1, true)",
                                    "+302 SpawnUnitsInternal(\"list14",
                                    "+333 SpawnUnitsInternal(\"list15",
                                    "+364 SpawnUnitsInternal(\"enemy3\", true, 20, -1, true)",
                                    "+456 " + caption("Wave 16"),
                                    "+457 SpawnUnitsInternal(\"enemy3\", true, 20, -1, true)",
                                    "+457 SpawnUnitsInternal(\"titan"}));
  // The third drop comes at level 5, at its own three points.
  EXPECT_TRUE(startsInOrder(chain, {"+141 DropSpell(", "+141 DropSpell(", "+141 DropSpell("}));
  // The ordered check proves that three drops exist; this loop holds every drop of that second to
  // level 5.
  for (const std::string& l : chain) {
    if (l.rfind("+141 DropSpell(", 0) == 0) {
      EXPECT_NE(l.find(", 5, \"spell"), std::string::npos) << l;
    }
  }

  // The titans of waves 7 to 9, and again of waves 10 to 12, are the three titan groups.
  std::vector<std::string> titans;
  // SpawnUnitsInternal(" is 20 characters long, so substr(20, 6) takes "titan" and the one
  // character that tells the groups apart.
  for (const std::string& l : ops(b, mark))
    if (l.rfind("SpawnUnitsInternal(\"titan", 0) == 0) titans.push_back(l.substr(20, 6));
  // One titan for each wave from 7 to 16. This must be a fatal check, since the ranges below would
  // run past the end of a shorter list.
  ASSERT_EQ(titans.size(), 10u);
  // A set drops repeats, so size 3 means that three titans in a row are all different. A new round
  // may open with any of them, and the tenth is left free.
  EXPECT_EQ(std::set<std::string>(titans.begin(), titans.begin() + 3).size(), 3u);
  EXPECT_EQ(std::set<std::string>(titans.begin() + 3, titans.begin() + 6).size(), 3u);
  EXPECT_EQ(std::set<std::string>(titans.begin() + 6, titans.begin() + 9).size(), 3u);
  // The end of the chain is no victory in itself.
  EXPECT_FALSE(b.outcome().has_value());
}

TEST(SurvivalLevel1, OnlyTheTimerWinsAndTheBattleOutlastsTheChain) {
  sim::Battle b("Survival_Level1");
  toFight(b, kToFight);
  const double start = b.now();
  ASSERT_EQ(killDefenders(b, 7), 7);
  // The chain is long over by then, so a win tied to its last wave would show up before this
  // check.
  b.runUntil(start + 899);
  EXPECT_FALSE(b.outcome().has_value());
  b.runUntil(start + 901);
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Victory);
}

// Empty even though deploy places three groups.
TEST(SurvivalLevel1, ThePreviewShowsNothing) { EXPECT_THAT(sim::preview("Survival_Level1", {}), IsEmpty()); }

}  // namespace
}  // namespace bs::testing::survival
