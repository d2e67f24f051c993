// The assassination levels: the leader framed and marked at deploy and marked again at Fight, their
// own pressure (kill-count groups, a squad, a patrol, spells held back), and the win after his death.
#include <regex>

#include "tests/levels/campaign/chapter9_11/support.hpp"

namespace bs::testing::ch911 {
namespace {

// As ops, with every unit written "unit" (their ids depend on the map).
Calls plain(const sim::Battle& b, std::size_t mark) {
  static const std::regex id("unit#[0-9]+");
  Calls out;
  for (const std::string& c : ops(b, mark)) out.push_back(std::regex_replace(c, id, "unit"));
  return out;
}

// Written in the form plain produces, so they match only lists read through plain; ops keeps the
// unit numbers.
const std::string kFrame = "IntroCamFrameUnit(unit)", kMark = "AddAssassinationTarget(unit)";

TEST(LateAssassination, WithdrawingLeaderAndTheGroupThatComesBack) {
  sim::Battle b("campaign9c_2", withCamp(0, 1));
  std::size_t mark = b.mark();
  b.deploy();
  EXPECT_THAT(plain(b, mark),
              ElementsAreArray(
                  Calls{"QueueVFX(\"PA_SpawnReinforcement\")", winnable(false), spawn("start", 22),
                        spawn("start2", 22), spawn("Leader", 34), kFrame, kMark, warning("titan"),
                        "CastSpell(\"Terror\", 5, \"spirit\", 0)", "CastSpell(\"Terror\", 5, \"spirit1\", 0)",
                        "SetMultipleUnitSelectionButtonEnabled(false)", "SetStandGuardButtonEnabled(false)",
                        "SetAutoOrdersButtonEnabled(false)", "SetFightButtonEnabled(false)"}));
  // The level turns the Fight button off at deploy. Fight is refused at 4.9 seconds and accepted
  // at 5.1, and the refused attempt must leave the battle able to start later.
  b.advance(4.9);
  EXPECT_FALSE(b.fight());
  b.advance(0.2);
  mark = b.mark();
  ASSERT_TRUE(b.fight());
  EXPECT_THAT(
      plain(b, mark),
      ElementsAreArray(Calls{"SetBattleTimeoutTime(240, 0)", "SetVictoryBarType(\"ASSASSINATION\")", kMark,
                             "GiveNamedUnitMoveOrder(\"Leader\", \"retreat\")",
                             "SetUnitStandGuard(unit, true)", "SetCanGrowAwareness(\"Leader\", false)"}));
  mark = b.mark();
  // The leader's awareness is switched off at Fight and has to be back on within these 5.05
  // seconds.
  b.advance(5.05);
  EXPECT_THAT(ops(b, mark), ElementsAreArray(Calls{"SetCanGrowAwareness(\"Leader\", true)"}));
  // Everyone but the leader dies: "start1" comes at the 5th death and 1 s after the 11th.
  sim::BattleOptions big = withCamp(0, 8);
  // A second battle on a map built with 8 where the first had 1, since eleven defenders have to
  // die here while the leader stays alive.
  sim::Battle c("campaign9c_2", big);
  c.deploy();
  c.advance(6);
  ASSERT_TRUE(c.fight());
  // Death 11 is listed with no operations because its group comes only after a delay, which is
  // checked separately after the loop.
  std::vector<std::pair<int, Calls>> expected = {{5, {respawn("start1", 22)}}, {11, {}}};
  int deaths = 0;
  for (const auto& [at, calls] : expected) {
    // Plays the deaths before the listed one and requires each to be silent: 1 to 4 before the
    // fifth, then 6 to 10 before the eleventh.
    while (deaths + 1 < at) {
      mark = c.mark();
      // The defenders are asked for anew at each death, as the group that comes at the fifth adds
      // to them. The leader is passed over because his death would bring on the win and end the
      // count early.
      for (UnitHandle u : c.defenders())
        if (u.spawnId() != "Leader") {
          c.kill(u);
          break;
        }
      ++deaths;
      EXPECT_THAT(ops(c, mark), ::testing::IsEmpty()) << deaths;
    }
    mark = c.mark();
    for (UnitHandle u : c.defenders())
      if (u.spawnId() != "Leader") {
        c.kill(u);
        break;
      }
    ++deaths;
    EXPECT_THAT(ops(c, mark), ElementsAreArray(calls)) << deaths;
  }
  mark = c.mark();
  c.advance(1.05);
  EXPECT_THAT(ops(c, mark), ElementsAreArray(Calls{respawn("start1", 22)}));
  mark = c.mark();
  // The win is delayed: the battle is still running right after his death. The level declared
  // itself not winnable at deploy, and it lifts that just before Win().
  c.kill(c.units("Leader").front());
  EXPECT_FALSE(c.over());
  c.advance(0.55);
  EXPECT_THAT(ops(c, mark), ElementsAreArray(Calls{winnable(true), "Win()"}));
  ASSERT_TRUE(c.outcome().has_value());
  EXPECT_EQ(c.outcome()->reason, "Win");
  EXPECT_THAT(previewOf("campaign9c_2"),
              ElementsAreArray(Calls{"start@22", "start2@22", "Leader@34", "start1@22"}));
}

TEST(LateAssassination, ReinforcementsAtExactCountsAndTheLeadersDeathWins) {
  sim::Battle b("campaign10_8", withCamp(12, 1));
  std::size_t mark = b.mark();
  b.deploy();
  EXPECT_THAT(plain(b, mark), ElementsAreArray(Calls{spawn("Leader", 30), kFrame, kMark}));
  mark = b.mark();
  ASSERT_TRUE(b.fight());
  EXPECT_THAT(plain(b, mark), ElementsAreArray(Calls{"SetBattleTimeoutTime(240, 0)",
                                                     "SetVictoryBarType(\"ASSASSINATION\")", kMark}));
  // Taken once before the first death, so groups that arrive later cannot shift the order: camp[i]
  // is always death i + 1. The camp needs at least seven units.
  const std::vector<UnitHandle> camp = b.units("[START]camp");
  // Index 0 is the first death. Groups therefore come at deaths 1, 3 and 6, the last bringing two
  // at once, and the empty entries require silence at 2, 4, 5 and 7.
  const Calls atDeath[] = {
      {spawn("move1", 23)}, {}, {spawn("move7", 23)}, {}, {}, {spawn("move3", 23), spawn("move5", 23)}, {}};
  for (std::size_t i = 0; i < std::size(atDeath); ++i) {
    mark = b.mark();
    b.kill(camp[i]);
    EXPECT_THAT(ops(b, mark), ElementsAreArray(atDeath[i])) << "death " << i + 1;
  }
  mark = b.mark();
  b.kill(b.units("Leader").front());
  b.advance(0.55);
  EXPECT_THAT(ops(b, mark), ElementsAreArray(Calls{"Win()"}));
  EXPECT_THAT(previewOf("campaign10_8"),
              ElementsAreArray(Calls{"Leader@30", "move3@23", "move5@23", "move7@23", "move1@23"}));
}

TEST(LateAssassination, SquadPatrolAndSpellsHeldBack) {
  sim::Battle b("campaign10a_2", withCamp(0, 3));
  std::size_t mark = b.mark();
  b.deploy();
  // One spawn of Leader is followed by three pairs of framing and marking, and Fight repeats the
  // mark three times.
  EXPECT_THAT(plain(b, mark),
              ElementsAreArray(Calls{spawn("Enemy", 24), spawn("suicidesquad", 24), spawn("Leader", 32),
                                     kFrame, kMark, kFrame, kMark, kFrame, kMark}));
  mark = b.mark();
  b.cameraFinished("CAMERA_INTRO*");
  EXPECT_THAT(ops(b, mark),
              ElementsAreArray(Calls{line("TXT_CAMPAIGN_10A_2_1"), line("TXT_CAMPAIGN_10A_2_2")}));
  b.advance(10);
  mark = b.mark();
  ASSERT_TRUE(b.fight());
  EXPECT_THAT(plain(b, mark), ElementsAreArray(Calls{"SetBattleTimeoutTime(240, 0)", winnable(false),
                                                     "SetVictoryBarType(\"ASSASSINATION\")",
                                                     "DisableAiSpells()", kMark, kMark, kMark}));
  // Later times count from Fight. runUntil takes a time on the battle's clock, not a duration, so
  // zero has to be added to each.
  const double zero = b.now();
  mark = b.mark();
  b.runUntil(zero + 3.05);
  EXPECT_THAT(ops(b, mark),
              ElementsAreArray(Calls{"GiveNamedUnitMoveOrder(\"suicidesquad\", \"killzone\")"}));
  // The first squad unit in the zone kills the whole squad; nobody else sets it off.
  mark = b.mark();
  b.enter("killzone", b.attackers().front());
  b.enter("killzone", b.units("Enemy").front());
  EXPECT_THAT(ops(b, mark), ::testing::IsEmpty());
  // A single entry is enough for three KillUnit calls, and the squad must be gone without any time
  // passing.
  b.enter("killzone", b.units("suicidesquad").front());
  EXPECT_THAT(plain(b, mark), ElementsAreArray(Calls{"KillUnit(unit, true)", "KillUnit(unit, true)",
                                                     "KillUnit(unit, true)"}));
  EXPECT_TRUE(b.units("suicidesquad").empty());
  mark = b.mark();
  // Three entries share one mark and must give a single EnableAiSpells, so the second attacker
  // does not repeat it.
  b.enter("spellenable", b.units("Enemy").front());
  b.enter("spellenable", b.attackers().front());
  b.enter("spellenable", b.attackers().back());
  EXPECT_THAT(ops(b, mark), ElementsAreArray(Calls{"EnableAiSpells()"}));
  mark = b.mark();
  b.runUntil(zero + 46);
  EXPECT_THAT(timedOps(b, mark, zero),
              ElementsAreArray(Calls{"40 " + line("TXT_CAMPAIGN_10A_2_3"), "45 " + spawn("travellers", 24),
                                     "45 GiveNamedUnitMoveOrder(\"travellers\", \"middle\")"}));
  EXPECT_FALSE(b.over());
  mark = b.mark();
  // Only the first unit of Leader is killed, although three marks were set: one death is enough to
  // win.
  b.kill(b.units("Leader").front());
  b.advance(0.55);
  EXPECT_THAT(ops(b, mark), ElementsAreArray(Calls{"Win()"}));
  EXPECT_THAT(previewOf("campaign10a_2"),
              ElementsAreArray(Calls{"travellers@24", "suicidesquad@24", "Leader@32", "Enemy@24"}));
}

}  // namespace
}  // namespace bs::testing::ch911
