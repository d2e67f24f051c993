// The allied group to be reached alive: its loss before the meeting, the meeting that switches it
// to the player, and the waves at counts of enemy deaths.
#include <regex>

#include "tests/levels/campaign/chapter9_11/support.hpp"

namespace bs::testing::ch911 {
namespace {

// Turns "SwitchSide(unit#12, 0)" into "SwitchSide(unit, 0)", so a comparison checks how many units
// were acted on and in what order of calls, but not which units they were.
Calls plain(const sim::Battle& b, std::size_t mark) {
  static const std::regex id("unit#[0-9]+");
  Calls out;
  for (const std::string& c : ops(b, mark)) out.push_back(std::regex_replace(c, id, "unit"));
  return out;
}

// Both groups stand on side 2, apart from the player's 0 and the enemy's 1. The level sets how
// side 2 stands to the others only at Fight.
sim::BattleOptions alliedMap() {
  sim::BattleOptions o = withCamp(20, 3);
  o.host.groups.push_back(group({.name = "def_1", .side = 2, .type = "def_1Unit"}));
  o.host.groups.push_back(group({.name = "story_spawn", .units = 2, .side = 2, .type = "story_spawnUnit"}));
  return o;
}

TEST(LateAlliedGroup, ItsLossBeforeTheMeetingLosesAtOnce) {
  sim::Battle b("campaign9b_4", alliedMap());
  std::size_t mark = b.mark();
  b.deploy();
  EXPECT_THAT(ops(b, mark), ElementsAreArray(Calls{line("TXT_CAMPAIGN9B4_START"), spawn("def_1", 22),
                                                   respawn("story_spawn", 22)}));
  mark = b.mark();
  ASSERT_TRUE(b.fight());
  EXPECT_THAT(ops(b, mark), ElementsAreArray(Calls{"SetEnemyPlayers(2, 1)", "SetAlliedPlayers(2, 0)",
                                                   winnable(false), "SetVictoryBarEnabled(false)"}));
  // No time is advanced after this kill, so the loss has to follow from the death itself and not
  // from a timer.
  b.kill(b.units("def_1").front());
  ASSERT_TRUE(b.outcome().has_value());
  EXPECT_EQ(b.outcome()->reason, "Lose");
  EXPECT_THAT(previewOf("campaign9b_4"),
              ElementsAreArray(Calls{"def_1@22", "story_spawn@22 again", "wave1@22 again", "wave2@22 again",
                                     "wave3@22 again"}));
}

TEST(LateAlliedGroup, MeetingSwitchesTheGroupAndWavesFollowTheCounts) {
  sim::Battle b("campaign9b_4", alliedMap());
  b.deploy();
  ASSERT_TRUE(b.fight());
  // One mark covers all three entries, so only their total is checked: three switches, each
  // followed by the line.
  std::size_t mark = b.mark();
  b.enter("friend_trigger", b.defenders().front());
  b.enter("friend_trigger", b.attackers().front());
  b.enter("friend_trigger", b.attackers().back());
  Calls meeting;
  for (int i = 0; i < 3; ++i)
    meeting.insert(meeting.end(), {"SwitchSide(unit, 0)", line("TXT_CAMPAIGN9B4_1")});
  EXPECT_THAT(plain(b, mark), ElementsAreArray(meeting));
  mark = b.mark();
  // The same death that loses the battle in the test above. After the meeting it must cause no
  // operation and leave the battle running.
  b.kill(b.units("def_1").front());
  EXPECT_THAT(ops(b, mark), ::testing::IsEmpty());
  EXPECT_FALSE(b.over());
  // The numerators are doubles, since 3 / 9 in integers would give 0.
  const Calls bar = {"SetVictoryBarType(\"WAVES\")", "AddVictoryBarMarker(" + num(3.0 / 9) + ")",
                     "AddVictoryBarMarker(" + num(6.0 / 9) + ")", "AddVictoryBarMarker(1)"};
  // The bar setup and the request for wave1 are expected again in each step, so the steps differ
  // only in what is passed here.
  auto with = [&bar](Calls more) {
    Calls out = bar;
    out.push_back(spawn("wave1", 22));
    out.insert(out.end(), more.begin(), more.end());
    return out;
  };
  // The step counts add up to 4, 5, 6, 7, 8, 9 and 10 deaths. That puts wave2 and the final line
  // at the seventh, and wave3 at the tenth, together with the battle becoming winnable.
  playSteps(b, {{4, with({})},
                {1, with({})},
                {1, with({})},
                {1, with({spawn("wave2", 22), line("TXT_CAMPAIGN9B4_FINAL")})},
                {1, with({})},
                {1, with({})},
                {1, with({spawn("wave3", 22), winnable(true)})}});
}

}  // namespace
}  // namespace bs::testing::ch911
