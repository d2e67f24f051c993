// The mossmane campaign's template missions, in the campaign's listing order: the missions with a
// class of their own (1_2, 1_9, 3_1, 3_4, 3_6, 1_10) are files beside this one and cut the rows into
// five tables.
#include "TroopFormationConfig/faction_campaigns/faction_campaign.hpp"

namespace bs::levels {

namespace {
using enum LevelGlobal;

// Chapter 1, missions 1 and 3.
const std::vector<FactionCampaignRow>& missions1_1To1_3() {
  // Built on the first call and kept for the rest of the program, so the helper calls inside the
  // rows, such as spawnGroup, do not run during static initialisation. Designated initialisers
  // must follow the member order of the row type, and members left out keep their defaults; a new
  // field therefore has to go in its proper place. In 1_3 each trap lists both areas under
  // disarms, its own as well as the other, so entering "enter" brings "skel1" and closes the way
  // to "skel2".
  static const std::vector<FactionCampaignRow> rows = {
      {"campaign_mossmane_1_1",
       {.army = 7,
        .spellLevel = 7,
        .starting = {{"start", Army}},
        .traps = {{.area = "mossmane_trigger_c",
                   .steps = {spawnGroup("spawn1a", Army), spawnGroup("spawn1b", Army)},
                   .callback = "mossmane_trigger_c_TriggerEnter"}},
        .deploy = kHostRuleDeploy,
        .timeout = 360,
        .loseAtTimeout = true,
        .preview = {{"spawn1a", Army}, {"spawn1b", Army}}}},
      // The first player unit in either area brings that area's skeletons and disarms both.
      {"campaign_mossmane_1_3",
       {.army = 9,
        .army1 = 9,
        .army2 = 9,
        .spellLevel = 7,
        .starting = {{"start", Army}},
        .traps = {{.area = "enter",
                   .steps = {spawnGroup("skel1", Army1)},
                   .atLevelStart = true,
                   .disarms = {"enter", "enterback"}},
                  {.area = "enterback",
                   .steps = {spawnGroup("skel2", Army1)},
                   .atLevelStart = true,
                   .disarms = {"enter", "enterback"}}},
        .deploy = kHostRuleDeploy,
        .preview = {{"skel1", Army1}}}},
  };
  // The reference stays valid after the return because the vector is static; a plain local would
  // leave the caller with a dangling one.
  return rows;
}

// Chapter 1, missions 4 to 8.
const std::vector<FactionCampaignRow>& missions1_4To1_8() {
  // Threshold numbers are running kill totals, not kills since the last step: in 1_7 the steps
  // come at kills 2, 7, 9 and 12. Preview lists a group once for each time it can arrive. There
  // "spawn1" comes at 2, 9 and 12 and "spawn2" at 7 and 12, which gives three and two entries. In
  // 1_6 "spawn4" has two, one for the fifth kill and one for the "switchsides" trap. The delays
  // there both count from the second kill, so "spawn3" follows "spawn2" by 1.5 s.
  static const std::vector<FactionCampaignRow> rows = {
      // Sides set and victory suspended at Fight; won at the eleventh kill, lost at 300 s.
      {"campaign_mossmane_1_4",
       {.army = 7,
        .army1 = 7,
        .army2 = 7,
        .spellLevel = 7,
        .starting = {{"start", Army}, {"enemy", Army}},
        .thresholds = {{11, {win()}}},
        .deploy = kHostRuleDeploy,
        .levelStart = {allies(0, 2), enemies(1, 3), suspend(), clockWithDefeat(300)}}},
      {"campaign_mossmane_1_5",
       {.army = 8, .spellLevel = 7, .starting = {{"start", Army}}, .deploy = kHostRuleDeploy}},
      // Side 3 fights beside the player from the second kill; every unit that walks into
      // "switchsides" hands the living side-3 units to the player, and the first side-3 unit there
      // also brings "spawn4" and disarms the area.
      {"campaign_mossmane_1_6",
       {.army = 8,
        .spellLevel = 7,
        .starting = {{"start", Army}},
        .thresholds = {{2,
                        {spawnGroup("mossmane", None), allies(0, 3),
                         later(4.0, "SpawnOneEnemyUnit", {spawnGroup("spawn2")}),
                         later(5.5, "SpawnOneEnemyUnit2", {spawnGroup("spawn3")})}},
                       {5, {winnable(), respawnGroup("spawn4")}}},
        .traps = {{.area = "switchsides",
                   .steps = {respawnGroup("spawn4")},
                   .callback = "onTriggerEnter_trigger_switchsides",
                   .disarmFirst = true,
                   .side = 3,
                   .everyEntry = {eachUnit("*", "*", 3, {UnitAct::ToPlayer})}}},
        .deploy = kHostRuleDeploy,  // suspended at Fight, not in deploy
        .levelStart = {suspend()},
        .preview = {{"spawn2", Army}, {"spawn3", Army}, {"spawn4", Army, true}, {"spawn4", Army, true}}}},
      {"campaign_mossmane_1_7",
       {.army = 7,
        .spellLevel = 7,
        .starting = {{"start", Army}, {"start1", Army}},
        .thresholds = {{2, {respawnGroup("spawn1")}},
                       {7, {respawnGroup("spawn2")}},
                       {9, {respawnGroup("spawn1")}},
                       {12, {respawnGroup("spawn1"), respawnGroup("spawn2"), winnable()}}},
        .waveMarkers = {3.0 / 17, 6.0 / 17, 12.0 / 17, 1.0},
        .barFilled = false,
        .preview = {{"spawn1", Army, true},
                    {"spawn1", Army, true},
                    {"spawn1", Army, true},
                    {"spawn2", Army, true},
                    {"spawn2", Army, true}}}},
      {"campaign_mossmane_1_8",
       {.army = 7, .spellLevel = 7, .starting = {{"start", Army}}, .deploy = kHostRuleDeploy}},
  };
  return rows;
}

// Chapter 2.
const std::vector<FactionCampaignRow>& missions2_1To2_10() {
  // Preview names the groups that thresholds bring in later, so 2_6 and 2_8, whose groups all
  // stand from the start, have none. In 2_10 the first two markers repeat the kill thresholds 3
  // and 7 as 3.0 / 10 and 7.0 / 10, so a changed threshold needs its marker changed too; the .0
  // matters, as 3 / 10 in integers is 0. In 2_6 Deploy::Steps is listed after
  // Deploy::StartingTroops because its step searches for "Titan" units, which arrive with the
  // starting groups.
  static const std::vector<FactionCampaignRow> rows = {
      {"campaign_mossmane_2_1",
       {.army = 9,
        .spellLevel = 9,
        .starting = {{"start", Army}},
        .thresholds = {{4, {spawnGroup("start1")}}, {7, {winnable()}}},
        .preview = {{"start1", Army}}}},
      {"campaign_mossmane_2_2",
       {.army = 8, .spellLevel = 9, .starting = {{"start", Army}}, .deploy = kHostRuleDeploy}},
      {"campaign_mossmane_2_3",
       {.army = 9,
        .spellLevel = 9,
        .starting = {{"start", Army}},
        .thresholds = {{4, {spawnGroup("start1")}}, {7, {winnable()}}},
        .preview = {{"start1", Army}}}},
      {"campaign_mossmane_2_4",
       {.army = 9,
        .titan = 18,
        .spellLevel = 9,
        .starting = {{"start", Army}},
        .thresholds = {{3, {spawnGroup("titan", Titan), winnable()}}},
        .preview = {{"titan", Titan}}}},
      {"campaign_mossmane_2_5",
       {.army = 8,
        .spellLevel = 9,
        .starting = {{"start", Army}},
        .thresholds = {{4, {spawnGroup("start1")}}, {8, {winnable()}}},
        .preview = {{"start1", Army}}}},
      // The enemy titan is framed and marked; the first player unit in either area sends it and its
      // leader off, and its death wins half a second later.
      {"campaign_mossmane_2_6",
       {.army = 9,
        .titan = 18,
        .spellLevel = 9,
        .starting = {{"Titan", Titan}, {"Leader1", Army}, {"start", Army}},
        .traps = {{.area = "rivertrigger",
                   .steps = {order("Titan", "rivermove"), order("Leader1", "rivermove")},
                   .callback = "onTriggerEnter_trigger_rivertrigger",
                   .disarmFirst = true,
                   .disarms = {"rivertrigger", "camptrigger"}},
                  {.area = "camptrigger",
                   .steps = {order("Titan", "campmove"), order("Leader1", "campmove")},
                   .callback = "onTriggerEnter_trigger_camptrigger",
                   .disarmFirst = true,
                   .disarms = {"rivertrigger", "camptrigger"}}},
        .groupDeaths = {{.group = "Titan", .steps = {later(0.5, "YouWin", {win()})}}},
        .deploy = {Deploy::Traps, Deploy::StartingTroops, Deploy::Steps},
        .deploySteps = {eachUnit("*", "Titan", 1, {UnitAct::FrameIntro, UnitAct::AssassinationTarget})},
        .levelStart = {barType("ASSASSINATION"), noAiSpells(),
                       eachUnit("*", "Titan", 1, {UnitAct::AssassinationTarget})}}},
      {"campaign_mossmane_2_7",
       {.army = 8,
        .spellLevel = 9,
        .starting = {{"start", Army}},
        .thresholds = {{3, {respawnGroup("start1")}}, {6, {respawnGroup("start2")}}, {10, {winnable()}}},
        .preview = {{"start1", Army, true}, {"start2", Army, true}}}},
      {"campaign_mossmane_2_8",
       {.army = 9,
        .titan = 18,
        .spellLevel = 9,
        .starting = {{"start", Army}, {"titan", Titan}},
        .deploy = kHostRuleDeploy}},
      {"campaign_mossmane_2_9",
       {.army = 9,
        .spellLevel = 9,
        .starting = {{"start", Army}},
        .thresholds = {{1, {spawnGroup("start1")}},
                       {4, {spawnGroup("start2")}},
                       {6, {spawnGroup("start3")}},
                       {8, {winnable()}}},
        .preview = {{"start1", Army}, {"start2", Army}, {"start3", Army}}}},
      // The bar is set up in deploy and never filled; "start1" comes unwarned (wave0), the titan behind
      // its warning with the guard's line.
      {"campaign_mossmane_2_10",
       {.army = 10,
        .titan = 18,
        .spellLevel = 9,
        .starting = {{"start", Army}},
        .thresholds = {{3, {spawnGroup("start1")}},
                       {7, joinSteps({warned({"titan"}, {spawnGroup("titan", Titan)}, "titanspawn"),
                                      {dialog("TXT_CAMPAIGN10C_6_2")}})},
                       {8, {winnable()}}},
        .deploy = {Deploy::Suspend, Deploy::StartingTroops, Deploy::Bar, Deploy::Traps, Deploy::Steps},
        .waveMarkers = {3.0 / 10, 7.0 / 10, 1.0},
        .preview = {{"start1", Army}, {"titan", Titan}}}},
  };
  return rows;
}

// Chapter 3, missions 2 and 3.
const std::vector<FactionCampaignRow>& missions3_2To3_3() {
  // In 3_3 the bar is driven by hand: kills 4, 6, 11 and 15 fill it to 0.2, 0.4, 0.7 and 1.0, the
  // same four values as waveMarkers. They are not kill fractions, since 4 / 15 would be about
  // 0.27, so a change to one list has to be made in the other. "random1" is spawned at level start
  // and not in deploy, which is why it appears in the preview beside the threshold groups and not
  // under starting.
  static const std::vector<FactionCampaignRow> rows = {
      {"campaign_mossmane_3_2",
       {.army = 9,
        .army1 = 9,
        .titan = 18,
        .spellLevel = 11,
        .starting = {{"start", Army}},
        .thresholds = {{4, {spawnGroup("titan", Titan)}}, {7, {winnable()}}},
        .preview = {{"titan", Titan}}}},
      {"campaign_mossmane_3_3",
       {.army = 8,
        .army1 = 8,
        .titan = 17,
        .spellLevel = 0,
        .starting = {{"starter", Army}},
        .thresholds = {{4, {spawnGroup("random2"), fill(0.2)}},
                       {6, {spawnGroup("random3"), fill(0.4)}},
                       {11, {spawnGroup("random4"), spawnGroup("titan", Titan), fill(0.7)}},
                       {15, {fill(1.0), winnable()}}},
        .deploy = kSuspendFirstDeploy,
        .waveMarkers = {0.2, 0.4, 0.7, 1.0},
        .levelStart = {spawnGroup("random1")},
        .intro = {dialog("TXT_CAMPAIGN_MOSSMANE_3_3_2")},
        .preview =
            {{"random1", Army}, {"random2", Army}, {"random3", Army}, {"random4", Army}, {"titan", Titan}}}},
  };
  return rows;
}

// Chapter 3, mission 5.
const std::vector<FactionCampaignRow>& mission3_5() {
  // A single row still goes through a vector, so that rowLevels can take it like the larger
  // tables. The fourth kill brings "spawn1" with None as its level argument while the preview
  // names Army, so the two are set separately.
  static const std::vector<FactionCampaignRow> rows = {
      {"campaign_mossmane_3_5",
       {.army = 9,
        .army1 = 9,
        .spellLevel = 11,
        .starting = {{"start", Army}},
        .thresholds = {{4, {spawnGroup("spawn1", None)}}, {7, {winnable()}}},
        .preview = {{"spawn1", Army}}}},
  };
  return rows;
}

}  // namespace

// The whole table is converted, so a row added to it reaches the campaign without a change here.
// The order of the rows carries the listing order and should not be shuffled.
std::vector<LevelEntry> mossmane1_1To1_3Levels() { return rowLevels(missions1_1To1_3()); }
std::vector<LevelEntry> mossmane1_4To1_8Levels() { return rowLevels(missions1_4To1_8()); }
// Ten rows, 2_1 to 2_10 without a gap: chapter 2 needs just this one table.
std::vector<LevelEntry> mossmane2_1To2_10Levels() { return rowLevels(missions2_1To2_10()); }
// Starts at 3_2 and stops at 3_3, because 3_1 and 3_4 on either side have classes of their own.
std::vector<LevelEntry> mossmane3_2To3_3Levels() { return rowLevels(missions3_2To3_3()); }
// Kept apart from the table before it because 3_4 lies between them in the listing; merging the
// two would leave no place to insert it.
std::vector<LevelEntry> mossmane3_5Levels() { return rowLevels(mission3_5()); }

}  // namespace bs::levels
