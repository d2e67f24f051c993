// The ragnar campaign's template missions, in the campaign's listing order: the missions with a class
// of their own (1, 10, 2_6, 3_3, 3_6, 5) are files beside this one and cut the rows into five tables,
// and chapter 1's missions 4 to 9 are listed after the other factions' one-of-a-kind missions.
#include "TroopFormationConfig/faction_campaigns/faction_campaign.hpp"

namespace bs::levels {

namespace {
using enum LevelGlobal;

// Chapter 1, missions 2 and 3, and chapter 2 to mission 5.
const std::vector<FactionCampaignRow>& missions2To2_5() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. A group that arrives later is listed in the preview at the level its step uses: in
  // campaign_ragnar_2_4 the first kill brings "ragnar" at Army3, the preview shows it at Army3,
  // and the row therefore sets army3 beside army. campaign_ragnar_2_3 and campaign_ragnar_2_5 need
  // no preview, as their groups all stand from the start; in the latter, kills 2 and 5 only send
  // "start1" and "start2" forward, and kill 8 makes the battle winnable.
  static const std::vector<FactionCampaignRow> rows = {
      {"campaign_ragnar_2",
       {.army = 12,
        .army1 = 12,
        .army2 = 12,
        .army3 = 12,
        .spellLevel = 0,
        .starting = {{"start", Army}},
        .thresholds = {{2, {spawnGroup("start1")}}, {6, {endgameAfter(8)}}},
        .preview = {{"start1", Army}}}},
      {"campaign_ragnar_3",
       {.army = 13,
        .army1 = 13,
        .army2 = 13,
        .army3 = 13,
        .spellLevel = 0,
        .starting = {{"start", Army}},
        .thresholds = {{3, {respawnGroup("start2", Army1)}}, {8, {winnable()}}},
        .traps = {{.area = "trap", .steps = {respawnGroup("start1", Army1)}, .atLevelStart = true}},
        .preview = {{"start1", Army1}, {"start2", Army1}}}},
      {"campaign_ragnar_2_3",
       {.army = 14,
        .army3 = 14,
        .spellLevel = 9,
        .starting = {{"start", Army}, {"ragnar", Army3}},
        .thresholds = {{6, {winnable()}}}}},
      {"campaign_ragnar_2_4",
       {.army = 12,
        .army3 = 12,
        .spellLevel = 9,
        .starting = {{"start", Army}},
        .thresholds = {{1, {spawnGroup("ragnar", Army3)}}, {5, {winnable()}}},
        .preview = {{"ragnar", Army3}}}},
      {"campaign_ragnar_2_5",
       {.army = 13,
        .spellLevel = 9,
        .starting = {{"start", Army}, {"start1", Army}, {"start2", Army}},
        .thresholds = {{2, {order("start1", "charge1")}},
                       {5, {order("start2", "charge2")}},
                       {8, {winnable()}}}}},
  };
  return rows;
}

// Chapter 2, missions 8 and 9, and chapter 3, missions 1 and 2.
const std::vector<FactionCampaignRow>& missions2_8To3_2() {
  // The first three rows have nothing but a starting group and a kill count. In
  // campaign_ragnar_3_2 the steps of kill 3 match CampaignRagnar3_2::onKill: orders, guard,
  // awareness off, and awareness back on 0.2 s later. A group added to the "off" steps must be
  // added to the later "on" steps too, or its awareness stays off; the guard has no step that
  // lifts it.
  static const std::vector<FactionCampaignRow> rows = {
      {"campaign_ragnar_2_8",
       {.army = 12, .spellLevel = 9, .starting = {{"start", Army}}, .thresholds = {{5, {winnable()}}}}},
      {"campaign_ragnar_2_9",
       {.army = 13, .spellLevel = 9, .starting = {{"start", Army}}, .thresholds = {{6, {winnable()}}}}},
      {"campaign_ragnar_3_1",
       {.army = 13, .spellLevel = 11, .starting = {{"start", Army}}, .thresholds = {{6, {winnable()}}}}},
      // Two groups sent off at the third kill and held there a moment.
      {"campaign_ragnar_3_2",
       {.army = 14,
        .army1 = 14,
        .spellLevel = 11,
        .starting = {{"start", Army1}, {"start1", Army}, {"start2", Army}},
        .thresholds = {{3,
                        {order("start1", "go1"), order("start2", "go2"), guard("start1"), guard("start2"),
                         awareness("start1", false), awareness("start2", false),
                         later(0.2, "awarenesson", {awareness("start1", true), awareness("start2", true)})}},
                       {7, {winnable()}}},
        .deploy = kSuspendFirstDeploy}},
  };
  return rows;
}

// Chapter 3, missions 4 and 5.
const std::vector<FactionCampaignRow>& missions3_4To3_5() {
  // In campaign_ragnar_3_5 the damage is switched off once, at level start, so groups spawned by
  // later kills are not touched by it. Kill 3 switches it back on for the units it hands over;
  // side 2 units outside "ally" get no such step. "start2" waits on a 4 s timer while "start1" and
  // "start3" wait on kill 5, so if kills 4 and 5 fall within those 4 s, "start2" comes last. Kill
  // 12 only starts the 6 s timer that makes the battle winnable.
  static const std::vector<FactionCampaignRow> rows = {
      {"campaign_ragnar_3_4",
       {.army = 13,
        .army1 = 13,
        .spellLevel = 11,
        .starting = {{"start", Army}, {"hero1", Army}, {"hero2", Army}},
        .thresholds = {{5, {spawnGroup("start2")}}, {9, {winnable()}}},
        .traps = {{.area = "trap", .steps = {spawnGroup("start1")}, .atLevelStart = true}},
        .preview = {{"start1", Army}, {"start2", Army}}}},
      // Sides 2 and 3 fight without dealing damage until the third kill hands them to the player
      // (of side 2 only the units the pattern "ally" finds).
      {"campaign_ragnar_3_5",
       {.army = 14,
        .army1 = 14,
        .spellLevel = 11,
        .starting = {{"start", Army1}, {"hero1", None}, {"hero2", None}},
        .thresholds = {{3,
                        {eachUnit("*", "ally", 2, {UnitAct::ToPlayer, UnitAct::EnableDamage}),
                         eachUnit("*", "*", 3, {UnitAct::ToPlayer, UnitAct::EnableDamage}),
                         later(4, "ragnar", {spawnGroup("start2")})}},
                       {5, {spawnGroup("start1"), spawnGroup("start3")}},
                       {12, {later(6, "ending", {winnable()})}}},
        .deploy = kSuspendFirstDeploy,
        .deploySteps = {spawnGroup("enemy")},
        .levelStart = {call("SetAI1", {eachUnit("*", "*", 2, {UnitAct::DisableDamage})}),
                       call("SetAI2", {eachUnit("*", "*", 3, {UnitAct::DisableDamage})})},
        .preview = {{"start1", Army}, {"start2", Army}, {"start3", Army}, {"enemy", Army}}}},
  };
  return rows;
}

// Chapter 1, mission 4.
const std::vector<FactionCampaignRow>& mission4() {
  // A table of one row, because campaign_ragnar_5 has its own class and is listed between this
  // mission and the next table. Kills 2, 3 and 5 each add a group and kill 8 ends the additions by
  // making the battle winnable. The respawn steps name no level, while the preview states Army for
  // the same three groups.
  static const std::vector<FactionCampaignRow> rows = {
      {"campaign_ragnar_4",
       {.army = 11,
        .army1 = 11,
        .army2 = 11,
        .army3 = 11,
        .spellLevel = 0,
        .starting = {{"start", Army}},
        .thresholds = {{2, {respawnGroup("start1")}},
                       {3, {respawnGroup("start2")}},
                       {5, {respawnGroup("start3")}},
                       {8, {winnable()}}},
        .deploy = kSuspendFirstDeploy,
        .preview = {{"start1", Army}, {"start2", Army}, {"start3", Army}}}},
  };
  return rows;
}

// Chapter 1, missions 6 to 9.
const std::vector<FactionCampaignRow>& missions6To9() {
  // In campaign_ragnar_6 "start2" depends on the trap and "start1" on kill 4, so the numbers do
  // not give the order of arrival; kill 5 makes the battle winnable whether or not the trap was
  // entered. Missions 7 and 8 share one shape, with victory three kills after the reinforcements:
  // 5 then 8, and 4 then 7.
  static const std::vector<FactionCampaignRow> rows = {
      // The inspector asks for the starting groups again too; only "start1" and "start2" are new.
      {"campaign_ragnar_6",
       {.army = 13,
        .army1 = 13,
        .army2 = 13,
        .army3 = 13,
        .spellLevel = 0,
        .starting = {{"start", Army3}, {"skeleton", Army}},
        .thresholds = {{4, {respawnGroup("start1", Army3)}}, {5, {winnable()}}},
        .traps = {{.area = "trap", .steps = {respawnGroup("start2", Army3)}, .atLevelStart = true}},
        .deploy = kSuspendFirstDeploy,
        .preview = {{"start", Army3}, {"start1", Army3}, {"skeleton", Army}, {"start2", Army3}}}},
      {"campaign_ragnar_7",
       {.army = 13,
        .army1 = 13,
        .army2 = 13,
        .army3 = 13,
        .spellLevel = 0,
        .starting = {{"start", Army}, {"start1", Army1}},
        .thresholds = {{5, {respawnGroup("start2", Army1)}}, {8, {winnable()}}},
        .deploy = kSuspendFirstDeploy,
        .preview = {{"start2", Army1}}}},
      {"campaign_ragnar_8",
       {.army = 11,
        .army1 = 11,
        .army2 = 11,
        .army3 = 11,
        .spellLevel = 0,
        .starting = {{"start", Army}, {"start1", Army1}},
        .thresholds = {{4, {respawnGroup("start2", Army1)}}, {7, {winnable()}}},
        .deploy = kSuspendFirstDeploy,
        .preview = {{"start2", Army1}}}},
      // The intro's line is hidden 5 s after the camera ends; victory comes 6 s after the eighth kill.
      {"campaign_ragnar_9",
       {.army = 12,
        .army1 = 12,
        .army2 = 12,
        .army3 = 12,
        .spellLevel = 0,
        .starting = {{"start", Army}, {"start1", Army}},
        .thresholds = {{8, {endgameAfter(6)}}},
        .deploy = kSuspendFirstDeploy,
        .introStep = 5}},
  };
  return rows;
}

}  // namespace

// One function for each table lets a mission with its own class be listed between two of them;
// campaign_ragnar_2_6 falls between this one and the next.
std::vector<LevelEntry> ragnar2To2_5Levels() { return rowLevels(missions2To2_5()); }
// Ends at campaign_ragnar_3_2, so that campaign_ragnar_3_3 can follow before the next table starts
// at campaign_ragnar_3_4.
std::vector<LevelEntry> ragnar2_8To3_2Levels() { return rowLevels(missions2_8To3_2()); }
std::vector<LevelEntry> ragnar3_4To3_5Levels() { return rowLevels(missions3_4To3_5()); }
// Kept apart from missions 6 to 9 to leave room for campaign_ragnar_5. A row moved from one table
// to another changes its place in the listing.
std::vector<LevelEntry> ragnar4Levels() { return rowLevels(mission4()); }
std::vector<LevelEntry> ragnar6To9Levels() { return rowLevels(missions6To9()); }

}  // namespace bs::levels
