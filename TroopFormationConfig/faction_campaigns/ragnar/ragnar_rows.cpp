// The ragnar campaign's template missions, in three tables: the campaign's listing puts chapter 1's
// missions 4 to 9 after the other factions' one-of-a-kind missions, with campaign_ragnar_5, which has a
// class of its own, between 4 and 6. Missions 1 and 10 are files of their own.
#include "TroopFormationConfig/faction_campaigns/faction_campaign.hpp"

namespace bs::levels {

namespace {
using enum LevelGlobal;
using idioms::Hud;

constexpr const char* kGlow = "ElderStone_EnergyPropStones";
const std::vector<Hud> kLock4 = {Hud::MultipleSelection, Hud::StandGuard, Hud::AutoOrders, Hud::Fight};

const std::vector<FactionCampaignRow>& rows() {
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
      // Two portal waves behind the glow at "p" and "p1"; Fight locked for 4.5 s; enemy spells off.
      {"campaign_ragnar_2_6",
       {.army = 14,
        .titan = 18,
        .spellLevel = 0,
        .starting = {{"start", Army}, {"titan", Titan}},
        .thresholds =
            {{2,
              {effect({"portal", "portal1"}),
               later(1, "wavespawn",
                     {spawnGroup("start1"),
                      later(5, "wave1",
                            {effect({"portal", "portal1"}), play(kGlow, {"p", "p1"}),
                             later(1, "wavespawn1",
                                   {spawnGroup("start2"), stop(kGlow, {"p"}), stop(kGlow, {"p1"})})}),
                      stop(kGlow, {"p"}), stop(kGlow, {"p1"})}),
               play(kGlow, {"p", "p1"})}},
             {8, {winnable()}}},
        .deploy = kSuspendFirstDeploy,
        .deploySteps = {hud(false), later(4.5, "startgame", {hud(true)})},
        .levelStart = {noAiSpells()},
        .hudLock = {Hud::MultipleSelection, Hud::StandGuard, Hud::AutoOrders, Hud::Fight},
        .preview = {{"start1", Army}, {"start2", Army}},
        .effects = {kGlow}}},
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
      // The enemy titan marked for assassination and held at "move3"; "Leader" arrives during deploy.
      {"campaign_ragnar_3_3",
       {.army = 15,
        .army1 = 15,
        .titan = 22,
        .spellLevel = 11,
        .starting = {{"start", Army}, {"titan", Titan}},
        .thresholds = {{6,
                        {later(2, "hero",
                               {spawnGroup("hero1"), spawnGroup("hero2"),
                                later(2, "defend", {spawnGroup("start2")})})}},
                       {10, {later(6, "finish", {winnable()})}}},
        .traps = {{.area = "trap", .steps = {spawnGroup("start1")}, .atLevelStart = true}},
        .deploy = kSuspendFirstDeploy,
        .deploySteps = {eachUnit("*", "titan", 1, {UnitAct::FrameIntro, UnitAct::AssassinationTarget}),
                        hud(false),
                        later(0.5, "story",
                              {spawnGroup("Leader", None),
                               later(3.8, "startgame",
                                     {hud(true), order("titan", "move3"),
                                      call("Standstill", {guard("titan"), awareness("titan", false)})})})},
        .afterTraps = {timeout(240), barType("ASSASSINATION"),
                       eachUnit("*", "titan*", 1, {UnitAct::AssassinationTarget})},
        .hudLock = kLock4,
        .preview = {{"start", Army}, {"start1", Army}, {"start2", Army}, {"titan", Titan}}}},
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
const std::vector<FactionCampaignRow>& rows4() {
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
const std::vector<FactionCampaignRow>& rows6To9() {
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

std::vector<LevelEntry> ragnarLevels() { return rowLevels(rows()); }
std::vector<LevelEntry> ragnar4Levels() { return rowLevels(rows4()); }
std::vector<LevelEntry> ragnar6To9Levels() { return rowLevels(rows6To9()); }

}  // namespace bs::levels
