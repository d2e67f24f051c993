// The black king campaign's third chapter, battles 1 to 6: the hunt, the hold, the escape, the
// liberation, the race to "fail" and the defence of "trigger1", each on its main paths and the edge
// cases that decide its outcome.
#include <gtest/gtest.h>

#include <memory>

#include "tests/levels/black_king/black_king_support.hpp"

namespace bs {
namespace {

using ::bs::testing::ContainsInOrder;
using ::bs::testing::group;
using ::bs::testing::LacksLine;
using namespace black_king_test;

// Drives each battle by hand through entries, kills and clock steps, and compares the host calls
// in its trace with expected lines. Most tests start with fought(), take a mark so that the calls
// made up to Fight are left out, cause an event, note its time as t0 and then advance. Comparing
// whole lists also proves that nothing else happened, while ContainsInOrder checks chosen
// milestones. Delays are often bracketed by one step that stops just short and a second that
// crosses the due time. The expected strings must match the trace character for character.
std::string soldier(const std::string& text) {
  return "ShowDialog(\"talkingheads/full/soldier\", \"" + text + "\")";
}

// The level past Fight; `unlockAt`: the seconds after the intro camera at which its HUD unlocks.
std::unique_ptr<sim::Battle> fought(const char* level, sim::BattleOptions o = castle(12),
                                    double unlockAt = 0) {
  // The battle lives on the heap and the caller owns it, so tests keep the pointer in a local and
  // work through a reference to it.
  auto b = std::make_unique<sim::Battle>(level, std::move(o));
  b->deploy();
  // With the default of 0 no intro camera is reported and Fight follows deployment at once.
  // Otherwise the camera's end has to be reported first, because the unlock delay counts from
  // there.
  if (unlockAt > 0) {
    b->cameraFinished("CAMERA_INTRO*");
    b->advance(unlockAt);
  }
  // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a function
  // that returns one. If Fight is refused, the test therefore goes on and may fail again further
  // down.
  EXPECT_TRUE(b->fight()) << level;
  return b;
}

// ---------------------------------------------------------------- 3_1

TEST(BlackKing3_1, TheHeroRetreatsAndHisDeathWinsSixSecondsLater) {
  // Built here without fought(), because the first line has to be seen after deployment and before
  // Fight.
  sim::Battle b("blackking_campaign3_1", castle(12));
  b.deploy();
  EXPECT_THAT(ops(b), ContainsInOrder(Lines{line("TXT_BLACKKING_CAMPAIGN3_1_1")}));
  ASSERT_TRUE(b.fight());
  EXPECT_THAT(ops(b), ContainsInOrder(Lines{"SetWinnable(false)", R"(SetVictoryBarType("ASSASSINATION"))",
                                            R"(GiveNamedUnitMoveOrder("titan", "retreat"))",
                                            R"(SetCanGrowAwareness("titan", false))",
                                            line("The coward retreats, chase after him!")}));
  // Taken after Fight so that the retreat order and its line do not count in the whole-list checks
  // below.
  const std::size_t mark = b.mark();
  b.kill(b.units("start").front());
  EXPECT_TRUE(acts(b, mark).empty());
  b.kill(b.units("titan").front());
  // The mark is still the one from before both kills, so the single line must come from the death
  // of the "titan" unit and the earlier kill must have added nothing.
  EXPECT_EQ(acts(b, mark), (Lines{line("TXT_BLACKKING_CAMPAIGN3_1_2")}));
  // 5.9 s is still short of the six-second delay; the next 0.2 s brings the total to 6.1 s and
  // crosses it.
  b.advance(5.9);
  EXPECT_FALSE(b.outcome());
  b.advance(0.2);
  ASSERT_TRUE(b.outcome());
  EXPECT_EQ(b.outcome()->reason, "Win");
}

// Each spawn follows its portal's glow: the left one glows at t0 + 30 and spawns at t0 + 31. The
// next spawns come at 31 + 36 = 67 and 67 + 36 = 103, left and right in turn.
TEST(BlackKing3_1, ThePortalsAlternateEveryThirtySixSecondsAfterTheTrap) {
  const auto battle = fought("blackking_campaign3_1");
  sim::Battle& b = *battle;
  const std::size_t mark = b.mark();
  b.enter("trap", b.units("start").front());  // a defender leaves it armed
  b.enter("trap", b.attackers().front());
  b.enter("trap", b.attackers().back());
  const double t0 = b.now();
  // 104 s takes in the third spawn at 103 and stops well before a fourth could come at 139.
  b.advance(104);
  // The whole list is compared, so a second cycle started by the second attacker would show up as
  // extra spawns.
  EXPECT_EQ(opsStarting(b, "SpawnUnitsInternal", mark),
            (Lines{respawn("spawn1", 10), respawn("spawn2", 10), respawn("spawn1", 10)}));
  EXPECT_THAT(
      timedActs(b, mark),
      ContainsInOrder(Lines{
          at(t0 + 30, R"(PlayVFX("ElderStone_EnergyPropStones", "glowleft"))"),
          at(t0 + 30, R"(PlayVFX("PA_SpawnReinforcement", "enterleft"))"), at(t0 + 31, respawn("spawn1", 10)),
          at(t0 + 31, R"(StopVFX("ElderStone_EnergyPropStones", "glowleft"))"),
          at(t0 + 31, soldier("Fallen Legion reinforcements are coming through the left portal.")),
          at(t0 + 67, respawn("spawn2", 10)),
          at(t0 + 67, soldier("Fallen Legion reinforcements are coming through the right portal.")),
          at(t0 + 103, respawn("spawn1", 10))}));
}

TEST(BlackKing3_1, TheSecondTrapBringsOneGroupAndWakesTheHeroFiveSecondsLater) {
  const auto battle = fought("blackking_campaign3_1");
  sim::Battle& b = *battle;
  const std::size_t mark = b.mark();
  b.enter("trap1", b.attackers().front());
  b.enter("trap1", b.attackers().back());
  const double t0 = b.now();
  b.advance(6);
  Lines steps;
  // The stand-guard calls are left out of the exact sequence because their number depends on the
  // size of the "titan" group; they are counted on their own below. The strings can be moved out
  // because the list is a temporary.
  for (std::string& l : timedActs(b, mark))
    if (l.find("SetUnitStandGuard(") == std::string::npos) steps.push_back(std::move(l));
  EXPECT_EQ(steps, (Lines{at(t0, respawn("spawn", 9)), at(t0, R"(SetCanGrowAwareness("titan", false))"),
                          at(t0 + 5, R"(SetCanGrowAwareness("titan", true))")}));
  // One stand-guard call is expected for each unit of the group, so this holds for whatever group
  // size the options give.
  EXPECT_EQ(opsStarting(b, "SetUnitStandGuard(", mark).size(), b.units("titan").size());
}

// ---------------------------------------------------------------- 3_2

// The hold's 60 s battle clock ends with the strike-down; the level's own Win is due 8 s later. The
// simulated host counts a clock's end as a defeat, so there the battle is lost at 60 s.
TEST(BlackKing3_2, TheHoldRunsSixtySecondsThenStrikesTheGroupsDownAsTheClockEnds) {
  const auto battle = fought("blackking_campaign3_2", castle(12), 7.7);
  sim::Battle& b = *battle;
  EXPECT_THAT(ops(b), ContainsInOrder(Lines{"SetWinnable(false)", "SetVictoryBarEnabled(false)"}));
  const std::size_t mark = b.mark();
  // This entry starts the hold: the clock is set to 60 s at the same script time, which makes t0
  // the base for the times below.
  b.enter("protect", b.attackers().front());
  const double t0 = b.now();
  // Two different units go in and out, so a line tied to each entry or exit would appear more than
  // once; the count further down allows one.
  for (UnitHandle u : {b.attackers().front(), b.attackers().back()}) {
    b.enter("protect1", u);
    b.leave("protect1", u);  // only a line, once
  }
  // Stops one second before the clock runs out, so the eleven spawns are counted while the hold is
  // still going on.
  b.advance(59);
  const Lines spawns = opsStarting(b, "SpawnUnitsInternal", mark);
  EXPECT_EQ(spawns.size(), 11u);
  for (const std::string& s : spawns) EXPECT_TRUE(s.find(", true, 10, -1, true)") != std::string::npos) << s;
  EXPECT_EQ(opsStarting(b, line("TXT_BLACKKING_CAMPAIGN3_2_3"), mark).size(), 1u);
  // Brings the time to exactly t0 + 60, where the last line, the bar step to 0.9 and the clock's
  // end fall together.
  b.advance(1);
  EXPECT_THAT(timedActs(b, mark),
              ContainsInOrder(Lines{
                  at(t0, "ClearTargetCircles()"), at(t0, "SetBattleTimeoutTime(60, 0)"),
                  at(t0, line("TXT_BLACKKING_CAMPAIGN3_2_2")), at(t0, "SetVictoryBarFill(0.2)"),
                  at(t0 + 10, "SetVictoryBarFill(0.3)"), at(t0 + 40, line("TXT_BLACKKING_CAMPAIGN3_2_4")),
                  at(t0 + 40, "SetVictoryBarFill(0.6)"), at(t0 + 50, "SetVictoryBarFill(0.8)"),
                  at(t0 + 60, line("TXT_BLACKKING_CAMPAIGN3_2_5")), at(t0 + 60, "SetVictoryBarFill(0.9)")}));
  // The wildcard covers the groups whose names begin with "spawn"; none of their units may outlive
  // the strike-down.
  EXPECT_TRUE(b.units("spawn*").empty());
  ASSERT_TRUE(b.outcome());
  // The reason tells this end apart from the level's own "Win", which would only be due at t0 +
  // 68.
  EXPECT_EQ(b.outcome()->reason, "battle clock");
}

TEST(BlackKing3_2, TheFifthEnemyDeathShowsTheArrowedCircle) {
  // Groups of five replace the default three here, for a test that needs five defenders to kill.
  const auto battle = fought("blackking_campaign3_2", castle(12, 5), 7.7);
  sim::Battle& b = *battle;
  const std::size_t mark = b.mark();
  // Four deaths must leave the trace quiet, so that the line and the circle can only come from the
  // fifth.
  killDefenders(b, 4);
  EXPECT_TRUE(acts(b, mark).empty());
  killDefenders(b, 1);
  EXPECT_EQ(acts(b, mark),
            (Lines{line("TXT_BLACKKING_CAMPAIGN3_2_1"), R"(AddTargetCircleWithArrow("circle"))"}));
}

// ---------------------------------------------------------------- 3_3

sim::BattleOptions escapeMap() {
  // The one group listed here replaces the host's groups. It has the default three units and
  // stands in "escape" from the start, so three attackers only tie and the fourth gives them the
  // lead.
  sim::BattleOptions o = castle(13);
  o.host.groups = {group({.name = "start", .type = "Enemy", .area = "escape"})};
  return o;
}

TEST(BlackKing3_3, OutnumberingTheEnemyInEscapeWinsEightSecondsLater) {
  const auto battle = fought("blackking_campaign3_3", escapeMap(), 16.2);
  sim::Battle& b = *battle;
  const std::size_t mark = b.mark();
  // Four attackers against three defenders is the smallest lead that counts as outnumbering. The
  // index needs at least four living attackers.
  for (int i = 0; i < 4; ++i) b.enter("escape", b.attackers()[i]);
  const double t0 = b.now();
  b.advance(1);
  EXPECT_THAT(ops(b, mark),
              ContainsInOrder(Lines{soldier("TXT_BLACKKING_CAMPAIGN3_3_WIN"), R"(FrameCamera("camera"))"}));
  for (UnitHandle u : b.units("PlayerArmy")) b.leave("escape", u);  // the win is already on its way
  // One second has already passed, so this advances eight more, to t0 + 9. The win line was seen
  // within that first second, so a win due eight seconds after it must have come by then.
  b.advance(t0 + 9 - b.now());
  ASSERT_TRUE(b.outcome());
  EXPECT_EQ(b.outcome()->reason, "Win");
  // Still a single win line after the units have left: the emptied area neither took the win back
  // nor announced it again.
  EXPECT_EQ(opsStarting(b, soldier("TXT_BLACKKING_CAMPAIGN3_3_WIN"), mark).size(), 1u);
}

TEST(BlackKing3_3, ReinforcementsAtFortyOneSecondsAndTheFailureAtThreeMinutes) {
  const auto battle = fought("blackking_campaign3_3", escapeMap(), 16.2);
  sim::Battle& b = *battle;
  const std::size_t mark = b.mark();
  const double t0 = b.now();
  // Covers both steps of the arrival: the line and effect at 40 s, and the units with
  // SetWinnable(true) one second later.
  b.advance(41);
  EXPECT_THAT(timedActs(b, mark),
              ContainsInOrder(Lines{at(t0 + 40, line("TXT_BLACKKING_CAMPAIGN3_3_2")),
                                    at(t0 + 40, R"(PlayVFX("PA_SpawnReinforcement", "fx6"))"),
                                    at(t0 + 41, spawn("spawn2", 11)), at(t0 + 41, spawn("titan", 11)),
                                    at(t0 + 41, "SetWinnable(true)")}));
  // 41 + 139 = 180 s, the moment at which both the level's losing line and the clock's end are
  // due.
  b.advance(139);
  EXPECT_THAT(ops(b, mark), ContainsInOrder(Lines{line("TXT_BLACKKING_CAMPAIGN3_3_LOSE")}));
  ASSERT_TRUE(b.outcome());  // the battle clock of 180 s is the host's defeat
  EXPECT_EQ(b.outcome()->kind, sim::Outcome::Kind::Defeat);
}

TEST(BlackKing3_3, TheCheckBeforeFortySecondsDecidesTheReinforcements) {
  // Four attackers outnumber the three defenders standing in "escape"; three only tie, which keeps the
  // last result (the defenders' lead found at Fight).
  for (int runners : {4, 3}) {
    // A new battle for each count, since the first run's result and timers would carry over into
    // the second.
    const auto battle = fought("blackking_campaign3_3", escapeMap(), 16.2);
    sim::Battle& b = *battle;
    const std::size_t mark = b.mark();
    // The runners enter at 35 s, before the check that decides the reinforcements, and the next 6
    // s lead to 41 s, just past it.
    b.advance(35);
    for (int i = 0; i < runners; ++i) b.enter("escape", b.attackers()[i]);
    b.advance(6);
    const bool escaped = runners == 4;
    // The two checks mirror each other: with four runners the win line appears once and the
    // reinforcement line not at all, with three it is the other way round.
    EXPECT_EQ(opsStarting(b, soldier("TXT_BLACKKING_CAMPAIGN3_3_WIN"), mark).size(), escaped ? 1u : 0u)
        << runners;
    EXPECT_EQ(opsStarting(b, line("TXT_BLACKKING_CAMPAIGN3_3_2"), mark).size(), escaped ? 0u : 1u) << runners;
  }
}

TEST(BlackKing3_3, OnlyTheFirstAmbushAreaFires) {
  struct Case {
    const char* first;
    Lines spawns;
  };
  // Each case names the area entered first and the full list of spawns expected from it. The areas
  // bring different groups, so the list also shows which of them fired.
  for (const Case& c : {Case{"trigger1", {spawn("spawn1", 12)}},
                        Case{"trigger2", {spawn("spawn1", 11), spawn("spawn3", 11)}}}) {
    const auto battle = fought("blackking_campaign3_3", escapeMap(), 16.2);
    sim::Battle& b = *battle;
    const std::size_t mark = b.mark();
    b.enter(c.first, b.units("start").front());  // a defender leaves it armed
    b.enter(c.first, b.attackers().front());
    // An attacker then enters the other area, which must stay silent. The name is wrapped in
    // std::string because comparing a const char* with a literal would compare addresses, not
    // text.
    b.enter(std::string(c.first) == "trigger1" ? "trigger2" : "trigger1", b.attackers().back());
    b.advance(2);
    EXPECT_EQ(opsStarting(b, "SpawnUnitsInternal", mark), c.spawns) << c.first;
  }
}

// ---------------------------------------------------------------- 3_4

TEST(BlackKing3_4, TheFifthDeathFreesThePrisonerAndBringsTheCounterAttack) {
  const auto battle = fought("blackking_campaign3_4");
  sim::Battle& b = *battle;
  const std::size_t mark = b.mark();
  // Together with the four defenders below this makes five deaths, yet nothing may happen: the
  // player's losses do not count towards the fifth.
  b.kill(b.attackers().front());
  killDefenders(b, 4);
  EXPECT_TRUE(acts(b, mark).empty());
  killDefenders(b, 1);
  // Time does not move during the kills, so t0 is the time of the fifth death and the base for the
  // whole schedule.
  const double t0 = b.now();
  b.advance(11);
  // An exact list, so the order of calls within one second matters too. Effects lead their units
  // by a second: four at t0 before the prisoner at t0 + 1, then eight at t0 + 10 before the four
  // groups at t0 + 11. The battle becomes winnable only with that last step.
  EXPECT_EQ(
      timedActs(b, mark),
      (Lines{at(t0, soldier("TXT_BLACKKING_CAMPAIGN3_4_PREP")),
             at(t0, R"(PlayVFX("PA_SpawnReinforcement", "fx10"))"),
             at(t0, R"(PlayVFX("PA_SpawnReinforcement", "fx11"))"),
             at(t0, R"(PlayVFX("PA_SpawnReinforcement", "fx12"))"),
             at(t0, R"(PlayVFX("PA_SpawnReinforcement", "fx13"))"),
             at(t0 + 1, spawn("prisoner", 10)),
             at(t0 + 10, R"(PlayVFX("PA_SpawnReinforcement", "fx1"))"),
             at(t0 + 10, R"(PlayVFX("PA_SpawnReinforcement", "fx2"))"),
             at(t0 + 10, R"(PlayVFX("PA_SpawnReinforcement", "fx3"))"),
             at(t0 + 10, R"(PlayVFX("PA_SpawnReinforcement", "fx4"))"),
             at(t0 + 10, R"(PlayVFX("PA_SpawnReinforcement", "fx5"))"),
             at(t0 + 10, R"(PlayVFX("PA_SpawnReinforcement", "fx7"))"),
             at(t0 + 10, R"(PlayVFX("PA_SpawnReinforcement", "fx8"))"),
             at(t0 + 10, R"(PlayVFX("PA_SpawnReinforcement", "fx9"))"),
             at(t0 + 11, R"(ShowDialog("talkingheads/full/rediruzu", "TXT_BLACKKING_CAMPAIGN3_4_ATTACK"))"),
             at(t0 + 11, spawn("titan", 10)),
             at(t0 + 11, spawn("spawn", 11)),
             at(t0 + 11, spawn("spawn1", 11)),
             at(t0 + 11, spawn("spawn2", 11)),
             at(t0 + 11, "SetWinnable(true)"),
             at(t0 + 11, "SetVictoryBarEnabled(true)")}));
}

// ---------------------------------------------------------------- 3_5

TEST(BlackKing3_5, GroupsArriveByKillsAndTheNinthWinsEightSecondsLater) {
  const auto battle = fought("blackking_campaign3_5", castle(14), 15.2);
  sim::Battle& b = *battle;
  const std::size_t mark = b.mark();
  b.kill(b.attackers().front());
  killDefenders(b, 6);
  // Gives the groups released by the six deaths time to arrive. All four must be there before the
  // last kills.
  b.advance(5.5);
  EXPECT_EQ(opsStarting(b, "SpawnUnitsInternal", mark),
            (Lines{spawn("spawn", 13), spawn("spawn2", 13), spawn("spawn3", 13), spawn("titan", 12)}));
  EXPECT_THAT(ops(b, mark), ContainsInOrder(Lines{
                                line("TXT_BLACKKING_CAMPAIGN3_5_3"), line("TXT_BLACKKING_CAMPAIGN3_5_4"),
                                line("TXT_BLACKKING_CAMPAIGN3_5_5"), line("TXT_BLACKKING_CAMPAIGN3_5_6")}));
  // Six and three make the nine deaths that win. The eight-second wait starts here, so 7.9 s must
  // show no outcome and 8.1 s must show the win.
  killDefenders(b, 3);
  b.advance(7.9);
  EXPECT_FALSE(b.outcome());
  b.advance(0.2);
  ASSERT_TRUE(b.outcome());
  EXPECT_EQ(b.outcome()->reason, "Win");
}

TEST(BlackKing3_5, TheFirstDefenderInFailLosesFiveSecondsLater) {
  const auto battle = fought("blackking_campaign3_5", castle(14), 15.2);
  sim::Battle& b = *battle;
  const std::size_t mark = b.mark();
  b.enter("fail", b.attackers().front());  // the player's units do nothing there
  EXPECT_TRUE(acts(b, mark).empty());
  b.enter("fail", b.defenders().front());
  b.enter("fail", b.defenders().back());
  // Two defenders went in, but the list holds one spawn, one losing line and one stop for each
  // portal glow, so the second entry adds nothing.
  EXPECT_EQ(acts(b, mark), (Lines{spawn("spawn1", 13), line("TXT_BLACKKING_CAMPAIGN3_5_LOSE"),
                                  R"(StopVFX("ElderStone_EnergyPropStones", "portalglow"))",
                                  R"(StopVFX("ElderStone_EnergyPropStones", "portalglow1"))"}));
  // 4.9 s stays inside the five-second delay and the next 0.2 s crosses it.
  b.advance(4.9);
  EXPECT_FALSE(b.outcome());
  b.advance(0.2);
  ASSERT_TRUE(b.outcome());
  EXPECT_EQ(b.outcome()->reason, "Lose");
}

// ---------------------------------------------------------------- 3_6

TEST(BlackKing3_6, EightWavesTwelveSecondsApartThenTheVictory) {
  const auto battle = fought("blackking_campaign3_6", castle(14));
  sim::Battle& b = *battle;
  const std::size_t mark = b.mark();
  const double t0 = b.now();
  // The waves begin at 40 s and come 12 s apart, so the eighth is at 40 + 7 * 12 = 124 s. At 135 s
  // they are all out and the battle is still open.
  b.advance(135);
  EXPECT_FALSE(b.outcome());
  // Twelve wave groups and then "titan". Repeats such as the two "spawn4a" lines count, because
  // lists and not sets are compared.
  EXPECT_EQ(
      opsStarting(b, "SpawnUnitsInternal", mark),
      (Lines{respawn("spawn1a", 12), respawn("spawn2", 13), respawn("spawn2a", 12), respawn("spawn3a", 12),
             respawn("spawn4", 13), respawn("spawn4a", 12), respawn("spawn4a", 12), respawn("spawn3", 13),
             respawn("spawn3a", 12), respawn("spawn2a", 12), respawn("spawn1", 13), respawn("spawn1a", 12),
             spawn("titan", 12)}));
  EXPECT_THAT(timedActs(b, mark),
              ContainsInOrder(Lines{at(t0 + 40, R"(PlayVFX("PA_SpawnReinforcement", "fx1"))"),
                                    at(t0 + 52, R"(PlayVFX("PA_SpawnReinforcement", "fx5"))"),
                                    at(t0 + 52, line("TXT_CAMPAIGN_BLACKKING_3_6_WAVE1")),
                                    at(t0 + 124, line("TXT_CAMPAIGN_BLACKKING_3_6_WAVE3")),
                                    at(t0 + 124, R"(PlayVFX("PA_SpawnReinforcement", "fx1"))"),
                                    at(t0 + 125, spawn("titan", 12))}));
  // The win has to fall in this one second, between t0 + 135 and t0 + 136.
  b.advance(1);
  ASSERT_TRUE(b.outcome());
  EXPECT_EQ(b.outcome()->reason, "Win");
  EXPECT_THAT(ops(b, mark), ContainsInOrder(Lines{line("TXT_CAMPAIGN_BLACKKING_3_6_VICTORY"), "Win()"}));
}

TEST(BlackKing3_6, DefendersOutnumberingAttackersInTheAreaLoseTwoSecondsLater) {
  const auto battle = fought("blackking_campaign3_6", castle(14));
  sim::Battle& b = *battle;
  const std::size_t mark = b.mark();
  b.enter("trigger1", b.defenders().front());  // before 20 s nothing checks
  b.advance(19.5);
  EXPECT_THAT(ops(b, mark), LacksLine(line("TXT_CAMPAIGN_BLACKKING_3_6_FAIL")));
  // 19.5 + 0.5 reaches 20 s, when the checks begin. The defender who went in at the start is still
  // counted then, and one against no attackers is enough to lose.
  b.advance(0.5);
  EXPECT_THAT(ops(b, mark), ContainsInOrder(Lines{line("TXT_CAMPAIGN_BLACKKING_3_6_FAIL")}));
  b.advance(2);
  ASSERT_TRUE(b.outcome());
  EXPECT_EQ(b.outcome()->reason, "Lose");
}

TEST(BlackKing3_6, ATieKeepsTheAreaHeldAndAttackersClearTheCircle) {
  const auto battle = fought("blackking_campaign3_6", castle(14));
  sim::Battle& b = *battle;
  const std::size_t mark = b.mark();
  b.enter("trigger1", b.attackers().front());
  b.enter("trigger1", b.defenders().front());
  // Runs past the start of the checks at 20 s and stops before the first wave at 40 s, so the tie
  // of one against one is tested without newcomers.
  b.advance(30);
  EXPECT_THAT(ops(b, mark), ContainsInOrder(Lines{"ClearTargetCircles()"}));
  EXPECT_THAT(ops(b, mark), LacksLine(line("TXT_CAMPAIGN_BLACKKING_3_6_FAIL")));
  killDefenders(b, 3);
  // Three deaths bring the bar to 0.12, an average of 0.04 for each.
  EXPECT_THAT(ops(b, mark), ContainsInOrder(Lines{"SetVictoryBarFill(0.12)"}));
}

}  // namespace
}  // namespace bs
