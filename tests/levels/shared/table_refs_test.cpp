// The checks on references from one table into another: the shared checks at the edges of a table, and
// each template's own check on a row that reads past its tables or holds a kill count that releases
// nothing, as the registry's build makes it.
#include "TroopFormationConfig/shared/table_refs.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "TroopFormationConfig/campaign/chapter2/campaign2_1.hpp"
#include "TroopFormationConfig/campaign/chapter4_8/kill_count_filler.hpp"
#include "TroopFormationConfig/campaign/chapter4_8/leader_assassinations.hpp"
#include "TroopFormationConfig/campaign/chapter9_11/kill_count_waves.hpp"
#include "TroopFormationConfig/campaign/chapter9_11/volley_waves.hpp"
#include "TroopFormationConfig/epic_raid/epic_raid.hpp"
#include "TroopFormationConfig/faction_campaigns/faction_campaign.hpp"
#include "TroopFormationConfig/plinth_pvp/outpost.hpp"
#include "TroopFormationConfig/plinth_pvp/pve_wave.hpp"
#include "TroopFormationConfig/plinth_pvp/pvp_map.hpp"
#include "TroopFormationConfig/plinth_pvp/spell_outpost.hpp"
#include "TroopFormationConfig/raid_boss/raid_boss.hpp"
#include "TroopFormationConfig/shared/fort_waves.hpp"
#include "TroopFormationConfig/shared/waves_bar.hpp"
#include "TroopFormationConfig/skirmish/shard_variants.hpp"
#include "TroopFormationConfig/skirmish/titan_ladder.hpp"
#include "TroopFormationConfig/skirmish/trial_frame.hpp"
#include "TroopFormationConfig/survival/survival.hpp"
#include "TroopFormationConfig/tutorials/kill_gated_fight.hpp"
#include "tests/support/param_names.hpp"

namespace bs::levels {
namespace {

// The refusal `check` makes, or "accepted".
std::string refusal(const std::function<void()>& check) {
  // Only a TableError counts as a refusal. An exception of another type leaves this function and
  // GoogleTest reports it as a failure of the test that called it.
  try {
    check();
  } catch (const TableError& e) {
    // The message is copied into the returned string here, while the exception object that owns
    // the text is still alive.
    return e.what();
  }
  // Reached only when the check returned normally. The same word is the expected value for rows
  // that must pass, so accepted and refused cases go through one string comparison.
  return "accepted";
}

TEST(TableRefs, ReferenceIsAcceptedFromTheFirstRowToTheLastAndRefusedEitherSide) {
  // The position is signed so that a value below zero reaches the check, and its message, as
  // written. The last argument is the number of the table's first row, so one helper covers tables
  // counted from 1 and from 0.
  const auto ref = [](long long at, std::size_t size, long long first) {
    return refusal([&] { checkRowRef("Row", "level", at, "battles()", size, first); });
  };
  // With 12 rows counted from 1 the last valid number is 1 + 12 - 1 = 12, so 12 passes while 13
  // and 0 fall just outside.
  EXPECT_EQ(ref(1, 12, 1), "accepted");
  EXPECT_EQ(ref(12, 12, 1), "accepted");
  EXPECT_EQ(ref(13, 12, 1), "Row: level 13 is outside battles(), which has 12 rows (1 to 12)");
  EXPECT_EQ(ref(0, 12, 1), "Row: level 0 is outside battles(), which has 12 rows (1 to 12)");
  // Counted from 0, the same rule makes 0 valid and 6 the last of 7 rows. A reference equal to the
  // size, 7, is therefore already one too far.
  EXPECT_EQ(ref(0, 7, 0), "accepted");
  EXPECT_EQ(ref(7, 7, 0), "Row: level 7 is outside battles(), which has 7 rows (0 to 6)");
  EXPECT_EQ(ref(-1, 7, 0), "Row: level -1 is outside battles(), which has 7 rows (0 to 6)");
  // An empty table has no valid reference. The range in the message would read "1 to 0", so this
  // case has a wording of its own.
  EXPECT_EQ(ref(1, 0, 1), "Row: level 1 is outside battles(), which has no rows");
}

TEST(TableRefs, CountIsAcceptedUpToTheTablesSizeAndRefusedPastIt) {
  // Here the number is how many entries a row uses, not a position in the table, so a count equal
  // to the size still fits: 8 of 8 passes and 9 is the first refused.
  const auto count = [](std::size_t n, std::size_t size) {
    return refusal([&] { checkRowCount("Row", "slots", n, "kSlots", size); });
  };
  // Using none of an empty table is fine, unlike a reference into one, which is refused whatever
  // its number.
  EXPECT_EQ(count(0, 0), "accepted");
  EXPECT_EQ(count(8, 8), "accepted");
  EXPECT_EQ(count(9, 8), "Row: slots 9 is more than kSlots, which has 8 rows");
  // A table of size 1 gives "1 row", not "1 rows". The whole message is compared, so the singular
  // is part of what must hold.
  EXPECT_EQ(count(2, 1), "Row: slots 2 is more than kSlots, which has 1 row");
}

TEST(TableRefs, ReleaseCountIsAcceptedFromTheFirstDeathAndRefusedBelowIt) {
  // The five-argument form takes the list, the place in it, the field and then the count. Place 2
  // appears in the message as "waves[2].kills", counted from 0 like a vector index.
  const auto release = [](long long n) {
    return refusal([&] { checkReleaseCount("Row", "waves", 2, "kills", n); });
  };
  // The first death is number 1, so 1 is the lowest count that can ever be met. Zero and negative
  // counts would name a death that never comes.
  EXPECT_EQ(release(1), "accepted");
  EXPECT_EQ(release(0), "Row: waves[2].kills 0 releases nothing: the deaths count from 1");
  EXPECT_EQ(release(-3), "Row: waves[2].kills -3 releases nothing: the deaths count from 1");
  // A field of the row itself is named alone.
  const auto own = [](long long n) { return refusal([&] { checkReleaseCount("Row", "titanAt", n); }); };
  EXPECT_EQ(own(1), "accepted");
  EXPECT_EQ(own(0), "Row: titanAt 0 releases nothing: the deaths count from 1");
  EXPECT_EQ(own(-1), "Row: titanAt -1 releases nothing: the deaths count from 1");
  // An entry of a list of counts is named by its place alone.
  const auto entry = [](long long n) {
    // In this four-argument form the 1 is the place in the list and n is the count. In the
    // three-argument form above the third argument is the count itself, so an argument dropped or
    // added can still compile with another meaning.
    return refusal([&] { checkReleaseCount("Row", "fillSteps", 1, n); });
  };
  EXPECT_EQ(entry(1), "accepted");
  EXPECT_EQ(entry(0), "Row: fillSteps[1] 0 releases nothing: the deaths count from 1");
}

// ---- each template's check -----------------------------------------------------------------------

struct BadRow {
  // This is all that is printed for a row, so it has to differ from row to row for a failure to be
  // traced back to its case.
  const char* what;
  // Held as a callable so that the row is built and checked inside the try block of refusal() when
  // the test runs. Called while the list of cases was being built, a refusal would be thrown
  // outside that block.
  std::function<void()> check;
  const char* refusal;  // "accepted" for the row at the edge that must pass
};

// GoogleTest finds this function through BadRow's namespace, so the two must stay together.
// Without it a failing row would be shown as raw bytes, since BadRow has no stream operator.
void PrintTo(const BadRow& c, std::ostream* os) { *os << c.what; }

class TemplateRow : public ::testing::TestWithParam<BadRow> {};

TEST_P(TemplateRow, ReadingPastItsTablesIsRefusedAsOneLine) {
  // The left side is a std::string, so the texts are compared and not the pointers. The match is
  // on the full message: a changed row name, index, limit or wording fails the case.
  EXPECT_EQ(refusal(GetParam().check), GetParam().refusal);
}

// A sub-group draw member: one wave of the given parts, two slots of three and two sub-groups.
epic_raid::EpicRaidRow drawing(std::vector<epic_raid::WavePart> parts) {
  // Slots and picks in a part count from 1, while subGroups is indexed from 0: slot 2 reads
  // subGroups[1], where picks 1 and 2 exist. Slot 1 offers picks 1 to 3. The threshold is set to a
  // valid count so that the parts alone decide whether the row passes.
  return {.waves = {{.threshold = 5, .parts = std::move(parts)}},
          .form = epic_raid::WaveStart::SubGroupDraw,
          .subGroups = {{{"vfx1"}, {"vfx2"}, {"vfx3"}}, {{"vfx4"}, {"vfx5"}}}};
}

// Every message from these cases starts with "Raid" because the name is fixed here.
void epicRaid(epic_raid::EpicRaidRow row) { epic_raid::checkEpicRaidRow("Raid", row); }

// The row has one warning name, "vfxWave", and one wall, so "vfxWave2" and "destroyWall2" match
// nothing in it. The number of waves must not be negative: the cast to size_t would turn -1 into
// an enormous vector size. The waves themselves stay at their defaults.
SurvivalLevel survival(int waves, std::vector<SurvivalThreshold> thresholds) {
  return {.warnings = {{"vfxWave", {"vfx1"}}},
          .walls = {{"fireball1"}},
          .thresholds = std::move(thresholds),
          .waves = std::vector<SurvivalWave>(static_cast<std::size_t>(waves))};
}

using raid_boss::RaidBoss;
using skirmish::LadderEvent;

// A mission with a class of its own, as the faction folders write one: it hands its own row to the
// template, and its registration hands the same row to the check.
const FactionCampaignLevel kOwnRow = {.thresholds = {{.kills = 2}, {}}};
// The second threshold of kOwnRow is left empty, so its kills is 0 and the refusal names
// thresholds[1]. The class and the missionLevel call each name the row separately, and the
// compiler doesn't tie them together: a call given another row would check one that the mission
// doesn't use.
class OwnRowMission final : public FactionCampaign {
 public:
  OwnRowMission() : FactionCampaign(kOwnRow) {}
};

// A lesson battle with its own class, as the tutorials write one: it hands its fight's row to the
// template, and its registration hands the same row to the check.
const tutorials::KillGatedFightRow kOwnFight = {.waves = {{.kills = 2, .group = "spawn"}}, .winAt = 3};
// The wave in kOwnFight has a valid count and the refusal comes from titanAt, which the row leaves
// at 0. Setting winAt does not make up for it.
class OwnFightLevel final : public tutorials::KillGatedFight<Level> {
 public:
  OwnFightLevel() : KillGatedFight(kOwnFight) {}
};

// A trial with its own class, as the arena trials write one: it hands its shape to the frame, and its
// registration hands the same shape to the check.
const skirmish::TrialShape kOwnTrial = {.killTarget = 16, .fillSteps = {3, 0, 12}};
// The zero sits between two valid entries, so the expected message, fillSteps[1], also shows that
// the check goes past the first entry and reports the right place.
class OwnTrial final : public skirmish::TrialFrame {
 public:
  OwnTrial() : TrialFrame(kOwnTrial) {}
};

// The lambdas capture nothing and use only constants of this file or rows they build themselves,
// so they stay valid when called long after this list was evaluated. Each row sets just the fields
// its case needs, and a count of 0 in a message often comes from a field left out.
INSTANTIATE_TEST_SUITE_P(
    Templates, TemplateRow,
    ::testing::Values(
        BadRow{"EpicRaidPicksAtTheEdges",
               [] {
                 // Both parts take the last pick of their slot: 3 of the three in slot 1 and 2 of
                 // the two in slot 2.
                 epicRaid(drawing({{.slot = 1, .pick = 3}, {.slot = 2, .pick = 2}}));
               },
               "accepted"},
        BadRow{"EpicRaidSlotPastTheThree", [] { epicRaid(drawing({{.slot = 4, .pick = 1}})); },
               "Raid: waves[0].parts[0].slot 4 is outside kSlotLetter's slots, which has 3 rows (1 to 3)"},
        BadRow{"EpicRaidSlotPastItsSubGroups",
               [] {
                 // Slot 3 is within the three slot letters, but drawing() fills only two slots, so
                 // this meets the second limit where slot 4 met the first. The default part in
                 // front passes, which is why the message points to parts[1].
                 epicRaid(drawing({{}, {.slot = 3, .pick = 1}}));
               },
               "Raid: waves[0].parts[1].slot 3 is outside subGroups, which has 2 rows (1 to 2)"},
        BadRow{"EpicRaidPickPastItsSlot", [] { epicRaid(drawing({{.slot = 2, .pick = 3}})); },
               "Raid: waves[0].parts[0].pick 3 is outside subGroups[1], which has 2 rows (1 to 2)"},
        BadRow{"EpicRaidSilentSlotReadsNoSubGroup",
               [] { epicRaid(drawing({{.slot = 2, .pick = 3, .silent = true}})); }, "accepted"},
        BadRow{"RaidBossAlliedSlotsPastTheEight",
               [] { RaidBoss::checkTier("tiers() row 5", {.alliedSlots = 9}); },
               "tiers() row 5: alliedSlots 9 is more than kAlliedSlots, which has 8 rows"},
        BadRow{"RaidBossSpellStartsPastTheStreams",
               [] {
                 // The 5 in the message is the length of the list and not its last start time,
                 // though the two are equal here.
                 RaidBoss::checkTier("tiers() row 2", {.spellStarts = {1, 2, 3, 4, 5}});
               },
               "tiers() row 2: spellStarts 5 is more than kSpellStreams, which has 4 rows"},
        BadRow{"RaidBossVolleyOfSixSteps",
               [] {
                 // Six casts at one per step make 6 steps, exactly as many as kVolleySteps has
                 // rows.
                 RaidBoss::checkElement(
                     "Fire",
                     {.volley = {.casts = std::vector<raid_boss::VolleyCast>(6, {"s"}), .castsPerStep = 1}});
               },
               "accepted"},
        BadRow{"RaidBossVolleyPastItsSteps",
               [] {
                 // Seven casts at one per step make 7 steps, one too many. The step count is
                 // worked out from the two fields, so the message speaks of the volley's steps and
                 // not of a field.
                 RaidBoss::checkElement(
                     "Fire",
                     {.volley = {.casts = std::vector<raid_boss::VolleyCast>(7, {"s"}), .castsPerStep = 1}});
               },
               "Fire: the volley's steps 7 is more than kVolleySteps, which has 6 rows"},
        BadRow{"RaidBossVolleyCastingNothing",
               [] { RaidBoss::checkElement("Fire", {.volley = {.castsPerStep = 0}}); },
               "Fire: castsPerStep 0 casts nothing"},
        BadRow{"SurvivalThresholdsPastTheWaves",
               [] {
                 // Both kill counts are valid, so the only thing left to refuse is the second
                 // threshold, which has no wave to go with it.
                 checkSurvivalRow("Map", survival(1, {{.kills = 5}, {.kills = 9}}));
               },
               "Map: thresholds 2 is more than waves, which has 1 row"},
        BadRow{"SurvivalWarningNamedByNoRow",
               [] { checkSurvivalRow("Map", survival(1, {{.kills = 5, .warning = "vfxWave2"}})); },
               "Map: thresholds[0].warning \"vfxWave2\" names none of its 14 level functions"},
        BadRow{"SurvivalWallPastTheWalls",
               [] { checkSurvivalRow("Map", survival(1, {{.kills = 5, .extra = "destroyWall2"}})); },
               "Map: thresholds[0].extra \"destroyWall2\" names none of its 14 level functions"},
        BadRow{"SurvivalSpellDropPastTheSeven",
               [] { checkSurvivalRow("Map", survival(1, {{.kills = 5, .extra = "dropSpells8"}})); },
               "Map: thresholds[0].extra \"dropSpells8\" names none of its 14 level functions"},
        BadRow{"SurvivalStepsAtTheEdges",
               [] {
                 // The highest spell drop, 7, and the only wall are the last names that exist, one
                 // below the refused "dropSpells8" and "destroyWall2". Two waves match the two
                 // thresholds.
                 checkSurvivalRow("Map", survival(2, {{.kills = 5, .extra = "dropSpells7"},
                                                      {.kills = 9, .extra = "destroyWall1"}}));
               },
               "accepted"},
        BadRow{"EpicRaidWaveWithoutAThreshold",
               [] {
                 // The second wave has a warning but no threshold, so its count is 0. The
                 // clock-driven case that follows leaves the threshold out as well and passes,
                 // because its wave starts at a time.
                 epicRaid({.waves = {{.threshold = 4}, {.warnAt = {"vfx1"}}}});
               },
               "Raid: waves[1].threshold 0 releases nothing: the deaths count from 1"},
        BadRow{"EpicRaidClockDrivenWavesNeedNoThreshold",
               [] { epicRaid({.waves = {{.at = 30}}, .form = epic_raid::WaveStart::ClockDriven}); },
               "accepted"},
        BadRow{"SurvivalThresholdWithoutKills",
               [] {
                 // A waveAt on the threshold does not replace its kills, which are still 0.
                 checkSurvivalRow("Map", survival(2, {{.kills = 5}, {.waveAt = 3}}));
               },
               "Map: thresholds[1].kills 0 releases nothing: the deaths count from 1"},
        BadRow{"FactionCampaignThresholdWithoutKills",
               [] {
                 checkFactionCampaignRow("Mission", {.thresholds = {{.kills = 3}, {}}});
               },
               "Mission: thresholds[1].kills 0 releases nothing: the deaths count from 1"},
        BadRow{"FactionCampaignAttackerThresholdWithoutKills",
               [] { checkFactionCampaignRow("Mission", {.attackerThresholds = {{}}}); },
               "Mission: attackerThresholds[0].kills 0 releases nothing: the deaths count from 1"},
        BadRow{"FactionCampaignGroupDeathBelowTheFirst",
               [] {
                 // The first entry gives no count and still passes, so a group death left at its
                 // default is valid, unlike a threshold's kills. Only the explicit -1 is refused.
                 checkFactionCampaignRow("Mission", {.groupDeaths = {{.group = "Titan"},
                                                                     {.group = "spawn1", .count = 3},
                                                                     {.group = "spawn2", .count = -1}}});
               },
               "Mission: groupDeaths[2].count -1 releases nothing: the deaths count from 1"},
        BadRow{"FactionMissionHandingItsOwnRow",
               [] { missionLevel<OwnRowMission>("campaign_mission", kOwnRow); },
               "campaign_mission: thresholds[1].kills 0 releases nothing: the deaths count from 1"},
        BadRow{"PveWaveThresholdWithoutKills",
               [] {
                 checkPveWave("pve_wave", {.thresholds = {{.kills = 1}, {.kills = 4}, {}}});
               },
               "pve_wave: thresholds[2].kills 0 releases nothing: the deaths count from 1"},
        BadRow{"OutpostThresholdBelowTheFirstDeath",
               [] { checkOutpost("Outpost", {.thresholds = {{.kills = -1}}}); },
               "Outpost: thresholds[0].kills -1 releases nothing: the deaths count from 1"},
        BadRow{"KillCountFillerThresholdWithoutKills",
               [] {
                 ch48::checkKillCountFillerRow("Filler", {.thresholds = {{.kills = 3}, {}}});
               },
               "Filler: thresholds[1].kills 0 releases nothing: the deaths count from 1"},
        BadRow{
            "KillCountFillerThatLeavesTheVictoryRuleAlone",
            [] { ch48::checkKillCountFillerRow("Filler", {.thresholds = {{.kills = 1}}, .winnableAt = 0}); },
            "accepted"},
        BadRow{"WavesBarThresholdWithoutKills",
               [] {
                 ch48::checkWavesBarRow("Defence", {.thresholds = {{.kills = 4}, {}}});
               },
               "Defence: thresholds[1].kills 0 releases nothing: the deaths count from 1"},
        BadRow{"TitanLadderKillEventWithoutACount",
               [] {
                 // The moment of an event decides whether its kill is looked at. Here both are
                 // Kill events, and the second has no count.
                 skirmish::checkLadderShape("Ladder",
                                            {.events = {{.when = LadderEvent::When::Kill, .kill = 5},
                                                        {.when = LadderEvent::When::Kill}}});
               },
               "Ladder: events[1].kill 0 releases nothing: the deaths count from 1"},
        BadRow{"TitanLadderEventsOfOtherMomentsNeedNoCount",
               [] {
                 // Deploy and Timer events carry the same missing count that is refused on a Kill
                 // event, and pass. The Kill event uses 1, the lowest count allowed.
                 skirmish::checkLadderShape("Ladder",
                                            {.events = {{.when = LadderEvent::When::Deploy},
                                                        {.when = LadderEvent::When::Timer},
                                                        {.when = LadderEvent::When::Kill, .kill = 1}}});
               },
               "accepted"},
        BadRow{"KillCountWavesThresholdWithoutKills",
               [] {
                 ch911::checkKillCountWavesRow("Waves", {.thresholds = {{.kills = 4}, {}}});
               },
               "Waves: thresholds[1].kills 0 releases nothing: the deaths count from 1"},
        BadRow{"FortWavesThresholdWithoutDeaths",
               [] {
                 // The field is called deaths in this row type, and the message follows the
                 // field's name.
                 checkFortWaves("Fort", {.thresholds = {{.deaths = 3}, {.deaths = 5}, {}}});
               },
               "Fort: thresholds[2].deaths 0 releases nothing: the deaths count from 1"},
        BadRow{"ShardVariantKillStepWithoutACount",
               [] {
                 skirmish::checkShardVariantRow(
                     "Shard", {.start = {},
                               .preview = {},
                               .steps = {{.kill = 5, .groups = {}}, {.kill = 0, .groups = {}}}});
               },
               "Shard: steps[1].kill 0 releases nothing: the deaths count from 1"},
        BadRow{"KillGatedFightWaveWithoutKills",
               [] {
                 // titanAt is given a valid count so that the second wave's missing kills is the
                 // only reason to refuse.
                 tutorials::checkKillGatedFightRow(
                     "Fight", {.waves = {{.kills = 2, .group = "spawn"}, {.group = "spawn1"}}, .titanAt = 4});
               },
               "Fight: waves[1].kills 0 releases nothing: the deaths count from 1"},
        BadRow{"KillGatedFightOfALevelWithoutATitanCount",
               [] { tutorials::killGatedFightLevel<OwnFightLevel>("SP_mission", kOwnFight); },
               "SP_mission: titanAt 0 releases nothing: the deaths count from 1"},
        BadRow{"VolleyWaveBelowTheLevelStart",
               [] {
                 // A wave with kill 0 belongs to the level start and passes here, so the limit is
                 // one lower than for other counts. The refused wave is the one at -1, although
                 // the message still says that deaths count from 1.
                 ch911::checkVolleyWaves("Volley", {.globals = {},
                                                    .waves = {{.kill = 0, .stages = {}},
                                                              {.kill = 3, .stages = {}},
                                                              {.kill = -1, .stages = {}}}});
               },
               "Volley: waves[2].kill -1 releases nothing: the deaths count from 1"},
        BadRow{"VolleyLineAtNoDeath",
               [] {
                 // The allowance for 0 covers waves only: a line at 0 is refused. The message says
                 // "a line's kill" and gives no place in the list.
                 ch911::checkVolleyWaves("Volley", {.globals = {}, .lines = {{0, {.key = "TXT_LINE"}}}});
               },
               "Volley: a line's kill 0 releases nothing: the deaths count from 1"},
        BadRow{"Campaign2_1ClosingAtNoDeath",
               [] {
                 // closingAt is a field of the row itself, so the message names it without a list
                 // or an index.
                 ch2::checkCampaign2_1Row(
                     "Chapter2", {.skeleton = {.startGroups = {}, .previewGroups = {}}, .closingAt = 0});
               },
               "Chapter2: closingAt 0 releases nothing: the deaths count from 1"},
        BadRow{"LeaderAssassinationKillStepWithoutACount",
               [] {
                 // The first step, at 2, is valid. The second has a winAfter but no death to count
                 // from, so it is refused.
                 ch48::checkLeaderAssassinationRow(
                     "Leader", {.base = {}, .kills = {{.at = 2}, {.at = 0, .winAfter = 3}}});
               },
               "Leader: kills[1].at 0 releases nothing: the deaths count from 1"},
        BadRow{"TrialFillStepAtNoDeath", [] { skirmish::trialLevel<OwnTrial>("TitanArena", kOwnTrial); },
               "TitanArena: fillSteps[1] 0 releases nothing: the deaths count from 1"},
        BadRow{"PvpMapWithAFifthWave", [] { checkPvpMap("Map", {.waves = std::vector<PvpWave>(5)}); },
               "Map: waves 5 is more than kSpawnNames, which has 4 rows"},
        BadRow{"SpellOutpostWithoutPickUps", [] { checkSpellOutpost("Outpost", {.rotation = {}}); },
               "Outpost: rotation is empty: a cast's pick-up reads its next row"}),
    bs::testing::ByPrintedRow());

}  // namespace
}  // namespace bs::levels
