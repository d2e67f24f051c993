// The frozen-camp assassination battles: the freezes at Fight, what each area wakes and when, the
// kill-count win, the "defend" wake, and the leader's volley and win.
#include <regex>

#include "tests/levels/campaign/chapter9_11/support.hpp"

namespace bs::testing::ch911 {
namespace {

// The filter looks for a space and then the prefix, because every entry starts with its time. An
// empty prefix keeps all calls. Handles are cut down to "unit" so that the numbering of units does
// not matter.
Calls plainTimed(const sim::Battle& b, std::size_t mark, double zero, const std::string& prefix = "") {
  static const std::regex id("unit#[0-9]+");
  Calls out;
  for (const std::string& c : timedOps(b, mark, zero))
    if (prefix.empty() || c.find(" " + prefix) != std::string::npos)
      out.push_back(std::regex_replace(c, id, "unit"));
  return out;
}

// Freezing or waking `group` of two units at time `t`, as the level calls it.
Calls froze(const std::string& t, const std::string& group, bool frozen) {
  // The two flags are opposites: a frozen unit stands guard and cannot grow aware. froze("2",
  // "camp", false) gives "2 SetUnitStandGuard(unit, false)" and then awareness for "camp" set to
  // true.
  Calls one = {t + " SetUnitStandGuard(unit, " + (frozen ? "true" : "false") + ")",
               t + " SetCanGrowAwareness(" + q(group) + ", " + (frozen ? "false" : "true") + ")"};
  // The pair appears once for each of the two units, though the second call names the whole group.
  // The copy is appended from `one` because a vector must not insert a range of itself.
  Calls out = one;
  out.insert(out.end(), one.begin(), one.end());
  return out;
}

// Keeps the order of the parts, so they must be listed in the order the level makes its calls.
Calls joined(std::initializer_list<Calls> parts) {
  Calls out;
  for (const Calls& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Carries the time stamp and the stripped handle, so it fits only lists from plainTimed, and only
// calls at time 0.
const std::string kMark = "0 AddAssassinationTarget(unit)";

TEST(LateFrozenCamp, LeaderCrewAndCampFrozenAtFight) {
  sim::Battle b("campaign10b_2", withCamp(0, 2));
  std::size_t mark = b.mark();
  b.deploy();
  EXPECT_THAT(
      plainTimed(b, mark, 0),
      ElementsAreArray(Calls{"0 " + spawn("Leader", 33), "0 " + spawn("crew", 24), "0 " + spawn("camp", 24),
                             "0 IntroCamFrameUnit(unit)", kMark, "0 IntroCamFrameUnit(unit)", kMark}));
  mark = b.mark();
  // The opening line waits for the end of the intro camera; deploy alone does not bring it.
  b.cameraFinished("CAMERA_INTRO*");
  EXPECT_THAT(ops(b, mark), ElementsAreArray(Calls{line("TXT_CAMPAIGN10B_2_2")}));
  mark = b.mark();
  ASSERT_TRUE(b.fight());
  const double zero = b.now();
  b.advance(0.5);
  // The targets are marked a second time here, after the marks at deploy. Half a second of play is
  // included so that the freezes are in the list, and their order is camp, Leader, crew.
  EXPECT_THAT(plainTimed(b, mark, zero),
              ElementsAreArray(joined({{"0 " + winnable(false), "0 SetVictoryBarType(\"ASSASSINATION\")",
                                        "0 DisableAiSpells()", kMark, kMark},
                                       froze("0", "camp", true),
                                       froze("0", "Leader", true),
                                       froze("0", "crew", true)})));
  EXPECT_THAT(previewOf("campaign10b_2"), ElementsAreArray(Calls{"Leader@33", "crew@24", "camp@24"}));
}

// `now` holds what the entry calls before enter() returns. `wakes` holds what follows over the
// next 8 s, so a wake stamped 0 belongs there: it runs only after the entry itself has returned.
struct AreaCase {
  const char* area;
  Calls now;
  Calls wakes;                  // timed from the entry
  const char* inert = nullptr;  // an area the entry leaves without effect
};

// Lets GoogleTest name the area in a failure message instead of dumping the bytes of the struct.
void PrintTo(const AreaCase& c, std::ostream* os) { *os << c.area; }

// "reinforcements" and "swamp" shut each other off, whichever comes first. "attack" and "surprise"
// leave the camp frozen for the whole 8 s. In "surprise" the Leader gets his move order at once
// but is woken only at 4 s.
const AreaCase kAreas[] = {
    {"reinforcements",
     {"0 " + line("TXT_CAMPAIGN10B_2_3"), "0 EnableAiSpells()"},
     joined({froze("0", "crew", false), froze("2", "camp", false), froze("7", "Leader", false)}),
     "swamp"},
    {"swamp", {}, froze("0", "camp", false), "reinforcements"},
    {"attack", {"0 EnableAiSpells()"}, joined({froze("0", "crew", false), froze("7", "Leader", false)})},
    {"surprise",
     {"0 ShowDialog(\"talkingheads/full/rouge\", \"TXT_CAMPAIGN10B_2_4\")",
      "0 GiveNamedUnitMoveOrder(\"Leader\", \"attack2\")", "0 EnableAiSpells()"},
     joined({froze("1", "crew", false), froze("4", "Leader", false)})},
};

class LateFrozenCampArea : public ::testing::TestWithParam<AreaCase> {};

TEST_P(LateFrozenCampArea, FirstAttackerWakesItsGroupsOnTime) {
  const AreaCase& c = GetParam();
  sim::Battle b("campaign10b_2", withCamp(0, 2));
  b.deploy();
  ASSERT_TRUE(b.fight());
  b.advance(1);
  std::size_t mark = b.mark();
  // A defender in the area must neither trigger it nor use it up, as the attacker's entry right
  // after still has to work.
  b.enter(c.area, b.defenders().front());
  EXPECT_THAT(ops(b, mark), ::testing::IsEmpty());
  const double zero = b.now();
  b.enter(c.area, b.attackers().front());
  Calls now = plainTimed(b, mark, zero);
  EXPECT_THAT(now, ElementsAreArray(c.now));
  mark = b.mark();
  // A second attacker in the same area, and one in the inert area, must add nothing to the wakes
  // of the first entry.
  b.enter(c.area, b.attackers().back());
  if (c.inert) b.enter(c.inert, b.attackers().back());
  // Long enough for the latest wake in the table, at 7 s.
  b.advance(8);
  EXPECT_THAT(plainTimed(b, mark, zero), ElementsAreArray(c.wakes));
}

// The area names can serve as test names because they hold letters only.
INSTANTIATE_TEST_SUITE_P(Areas, LateFrozenCampArea, ::testing::ValuesIn(kAreas),
                         [](const auto& info) { return std::string(info.param.area); });

TEST(LateFrozenCamp, TenthDefenderDeathWinsThreeSecondsLaterTheLeaderCountsAsOne) {
  sim::Battle b("campaign10b_2", withCamp(10, 2));
  b.deploy();
  ASSERT_TRUE(b.fight());
  b.advance(0.5);  // past the freezes
  b.kill(b.units("Leader").front());
  EXPECT_FALSE(b.over());
  // Nine more deaths make 1 + 9 = 10. The tenth brings no call at once, and Win() follows 3 s
  // later.
  playSteps(b, {{9, {}, 3, {"Win()"}}});
  EXPECT_TRUE(b.over());
}

TEST(LateFrozenCamp, DefendDeathsWakeAndTheLeadersDeathBringsTheVolley) {
  sim::Battle b("campaign10b_6", withCamp(0, 2));
  std::size_t mark = b.mark();
  b.deploy();
  EXPECT_THAT(
      plainTimed(b, mark, 0),
      ElementsAreArray(Calls{"0 " + spawn("Leader", 38), "0 " + spawn("Crew", 25), "0 " + spawn("defend", 25),
                             "0 " + spawn("Enemy", 25), "0 IntroCamFrameUnit(unit)", kMark,
                             "0 IntroCamFrameUnit(unit)", kMark}));
  mark = b.mark();
  ASSERT_TRUE(b.fight());
  const double zero = b.now();
  b.advance(1.5);
  // In this level the freezes come 1 s into the fight, not at its start, so 1.5 s are played
  // before the check.
  EXPECT_THAT(
      plainTimed(b, mark, zero),
      ElementsAreArray(joined({{"0 SetBattleTimeoutTime(300)", "0 SetVictoryBarType(\"ASSASSINATION\")",
                                "0 " + winnable(false), kMark, kMark},
                               froze("1", "Leader", true),
                               froze("1", "Crew", true)})));
  // Every death is logged; the second "defend" death wakes the leader and the crew.
  mark = b.mark();
  // An "Enemy" death does not count towards the wake. If it did, the first "defend" death would
  // already be the second and would wake the groups.
  b.kill(b.units("Enemy").front());
  b.kill(b.units("defend").front());
  EXPECT_THAT(ops(b, mark), ::testing::IsEmpty());
  b.kill(b.units("defend").front());
  EXPECT_THAT(plainTimed(b, mark, b.now()),
              ElementsAreArray(joined({froze("0", "Leader", false), froze("0", "Crew", false)})));
  // ops() must leave ScriptPrint out, since the list above was empty after two logged deaths, so
  // the raw trace is read here. The total is 1 "Enemy" + 2 "defend" = 3.
  int logged = 0;
  for (const std::string& l : b.trace().calls(mark)) logged += l == "ScriptPrint(\"triggered\")";
  EXPECT_EQ(logged, 3);
  mark = b.mark();
  // One death in the group is enough, although the Leader group has two units on this map.
  b.kill(b.units("Leader").front());
  Calls volley;
  for (const char* at : {"fire1", "fire2", "fire3", "fire4", "fire5"})
    volley.push_back(std::string("CastSpell(\"Fireball\", 10, \"") + at + "\", 3)");
  EXPECT_THAT(ops(b, mark), ElementsAreArray(volley));
  mark = b.mark();
  // Win() must be the only call in this stretch, so the volley is cast once.
  b.advance(4.05);
  EXPECT_THAT(ops(b, mark), ElementsAreArray(Calls{"Win()"}));
  EXPECT_THAT(previewOf("campaign10b_6"),
              ElementsAreArray(Calls{"Leader@38", "Crew@25", "defend@25", "Enemy@25"}));
}

}  // namespace
}  // namespace bs::testing::ch911
