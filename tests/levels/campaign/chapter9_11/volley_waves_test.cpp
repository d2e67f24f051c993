// The volley-wave battles: each member's bar steps, lines and winnable delay by its table, and the
// timing of its volleys, spawns and orders from Fight.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/support/one_off_battles.hpp"

namespace bs::testing::one_off {
namespace {

using ::testing::ElementsAreArray;
using S = std::vector<std::string>;

// These helpers build the exact text of a logged call; quotes and spacing count, because the lists
// are compared as whole strings.
std::string fire(const std::string& at) { return "CastSpell(\"Fireball\", 1, \"" + at + "\", 0)"; }
std::string order(const std::string& g, const std::string& to) {
  return "GiveNamedUnitMoveOrder(\"" + g + "\", \"" + to + "\")";
}

struct VolleyCase {
  const char* level;
  double wait;  // deploy start to Fight
  // One bar value for each of the twelve deaths. The test reads entry k - 1 for death k, so a
  // shorter list would be read past its end.
  S fills;
  // A kill without an entry must bring no dialog call at all, since the test compares the complete
  // list for each death.
  std::map<int, std::string> lines;  // kill -> the dialog call
  // Seconds from the twelfth defender death to the call that makes the battle winnable.
  double winnerDelay;
  S fromFight;  // volleys, spawns and orders in their first seconds, timed from Fight
  // Seconds watched after Fight. It must reach beyond the last time in `fromFight`, as 5 s does
  // for an order at 4 s and 20 s for one at 18.2 s.
  double span;
};

void PrintTo(const VolleyCase& c, std::ostream* os) { *os << c.level; }

const VolleyCase kCases[] = {
    {"campaign10_3",
     7.2,
     {"0.1", "0.15", "0.25", "0.3", "0.4", "0.5", "0.55", "0.6", "0.75", "0.85", "0.9", "1"},
     {{3, line("TXT_CAMPAIGN_10_3_3")},
      {6, line("TXT_CAMPAIGN_10_3_4")},
      {8, line("TXT_CAMPAIGN_10_3_5")},
      {12, "ShowDialogEternal(\"talkingheads/full/guard\", \"TXT_CAMPAIGN_10_3_6\")"}},
     6,
     {"1 " + fire("fire5"), "1 " + fire("fire6"), "4 " + order("wave1", "attack")},
     5},
    {"campaign10c_1",
     4.2,
     {"0.1", "0.15", "0.25", "0.3", "0.4", "0.5", "0.55", "0.65", "0.75", "0.8", "0.9", "1"},
     {{3, line("TXT_CAMPAIGN_10C_1_2")},
      {5, line("TXT_CAMPAIGN_10C_1_4")},
      {8, line("TXT_CAMPAIGN_10C_1_5")}},
     2,
     {"0.2 " + spawn("left", 24), "10.2 " + fire("fire1"), "10.2 " + fire("fire9"),
      "18.2 " + order("left", "attack1")},
     20},
};

class VolleyWaveMember : public ::testing::TestWithParam<VolleyCase> {};

TEST_P(VolleyWaveMember, OpensOnItsTimelineFromFight) {
  const VolleyCase& c = GetParam();
  sim::Battle b(c.level, onMap());
  b.deploy();
  // Fight is tried just before and just after the opening ends. For campaign10_3 that is at 7.19
  // s, where it is refused, and at 7.21 s, where it succeeds.
  b.advance(c.wait - 0.01);
  EXPECT_FALSE(b.fight()) << "Fight must stay locked until the opening ends";
  b.advance(0.02);
  ASSERT_TRUE(b.fight());
  // Taken after Fight has succeeded, so the times do not include the locked opening.
  const double zero = b.now();
  const std::size_t mark = b.mark();
  b.advance(c.span);
  // Just these three kinds of call are compared; dialog and bar calls belong to the next test.
  EXPECT_THAT(timedOps(b, mark, zero, {"CastSpell", "SpawnUnitsInternal", "GiveNamedUnitMoveOrder"}),
              ElementsAreArray(c.fromFight));
}

TEST_P(VolleyWaveMember, EachDefenderDeathStepsTheBarAndTheTwelfthMakesItWinnableLater) {
  const VolleyCase& c = GetParam();
  sim::BattleOptions o = onMap();
  o.host.madeUpGroupUnits = 4;
  o.end = 2000;
  sim::Battle b(c.level, o);
  toFight(b, kToFight);
  b.advance(1);
  for (int k = 1; k <= 12; ++k) {
    SCOPED_TRACE("defender death " + std::to_string(k));
    // A fresh mark for each death keeps a call that comes late or twice from being credited to the
    // wrong kill.
    const std::size_t mark = b.mark();
    killOne(b, "*");
    // The bar step comes first and the line, if this kill has one, after it; the comparison is in
    // order.
    S expected = {"SetVictoryBarFill(" + c.fills[static_cast<std::size_t>(k - 1)] + ")"};
    if (auto l = c.lines.find(k); l != c.lines.end()) expected.push_back(l->second);
    S got;
    for (const std::string& op : ops(b, mark))
      if (op.starts_with("SetVictoryBarFill") || op.starts_with("ShowDialog")) got.push_back(op);
    EXPECT_THAT(got, ElementsAreArray(expected));
    // There is no pause after the twelfth death, so that the time read below is exactly the moment
    // of that death.
    if (k < 12) b.advance(0.5);
  }
  const double twelfth = b.now();
  const std::size_t mark = b.mark();
  // A player's unit dying changes neither the counter nor the bar.
  b.kill(b.attackers().front());
  // The extra second lets the delayed call fall inside the span. Bar fills are in the filter too,
  // so a further step caused by the player's loss would show up.
  b.advance(c.winnerDelay + 1);
  S winnable;
  for (const std::string& t : timedOps(b, mark, twelfth, {"SetWinnable", "SetVictoryBarFill"}))
    winnable.push_back(t);
  // For campaign10_3 this reads "6 SetWinnable(true)", and it must be the one entry in the list.
  EXPECT_THAT(winnable, ElementsAreArray(S{secondsText(c.winnerDelay) + " SetWinnable(true)"}));
}

INSTANTIATE_TEST_SUITE_P(Members, VolleyWaveMember, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.level); });

TEST(Campaign10_3, TheFourthWaveComesBehindItsWarningAndMarchesHalfASecondLater) {
  sim::BattleOptions o = onMap();
  o.host.madeUpGroupUnits = 3;
  sim::Battle b("campaign10_3", o);
  toFight(b, kToFight);
  // The ninth death among the groups named wave* starts the timeline; the times below are counted
  // from it.
  killN(b, "wave*", 9);
  const double ninth = b.now();
  const std::size_t mark = b.mark();
  // The last orders are due at 3.5 s, so 3.8 s cover warnings at 2 s, groups at 3 s and the march
  // half a second after them.
  b.advance(3.8);
  EXPECT_THAT(
      timedOps(b, mark, ninth, {"PlayVFX", "SpawnUnitsInternal", "GiveNamedUnitMoveOrder"}),
      ElementsAreArray(S{"2 " + warning("portal1"), "2 " + warning("portal2"), "2 " + warning("portal3"),
                         "3 " + spawn("wave4a", 23), "3 " + spawn("wave4b", 23), "3 " + spawn("wave4c", 23),
                         "3.5 " + order("wave4a", "attack"), "3.5 " + order("wave4b", "attack"),
                         "3.5 " + order("wave4c", "attack")}));
}

}  // namespace
}  // namespace bs::testing::one_off
