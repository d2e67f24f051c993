// The unak campaign's template missions: starting groups at fixed levels, traps and kill thresholds
// that add groups or send them forward, and the end rule (the host's own, suspended until a last stage,
// or a timer after it). Two tables: campaign_unak_2, which has a class of its own, is listed between
// the first and the third mission.
#include "TroopFormationConfig/faction_campaigns/faction_campaign.hpp"

namespace bs::levels {

namespace {
using enum LevelGlobal;
using idioms::Hud;

constexpr const char* kGlow = "ElderStone_EnergyPropStones";

// Chapter 1, mission 1.
const std::vector<FactionCampaignRow>& mission1() {
  static const std::vector<FactionCampaignRow> rows = {
      {"campaign_unak_1",
       {.army = 5,
        .army1 = 5,
        .army2 = 5,
        .spellLevel = 0,
        .starting = {{"start", Army}},
        .deploy = kHostRuleDeploy}},
  };
  return rows;
}

// Chapter 1 from mission 3, and chapters 2 and 3.
const std::vector<FactionCampaignRow>& missions3To3_6() {
  static const std::vector<FactionCampaignRow> rows = {
      {"campaign_unak_3",
       {.army = 7,
        .army1 = 7,
        .army2 = 7,
        .spellLevel = 0,
        .starting = {{"start", Army1}, {"start1", Army}},
        .traps = {{.area = "trigger1", .steps = {spawnGroup("spawn1")}, .callback = "trap_onTriggerEnter"}},
        .deploy = kHostRuleDeploy,
        .preview = {{"spawn1", Army}}}},
      // "spawn2" stands from deploy; the fifth kill places a second copy of it.
      {"campaign_unak_4",
       {.army = 6,
        .army1 = 5,
        .army2 = 6,
        .spellLevel = 0,
        .starting = {{"start", Army1}, {"start1", Army}},
        .thresholds = {{2, {spawnGroup("spawn1", Army1)}},
                       {5, {respawnGroup("spawn2"), spawnGroup("spawn3", Army2)}}},
        .deploy = kHostRuleDeploy,
        .deploySteps = {spawnGroup("spawn2")},
        .preview = {{"spawn2", Army}, {"spawn1", Army1}, {"spawn3", Army2}, {"spawn2", Army, true}}}},
      // A WAVES bar from Fight, first filled at the fifth kill.
      {"campaign_unak_5",
       {.army = 7,
        .army1 = 7,
        .army2 = 7,
        .spellLevel = 0,
        .starting = {{"start", Army1}, {"friend", Army2}},
        .thresholds = {{3, {spawnGroup("spawn1")}},
                       {5, {spawnGroup("spawn2", Army1), fill(0.5)}},
                       {7, {spawnGroup("spawn3", Army2), fill(0.7)}},
                       {10, {fill(1), winnable()}}},
        .deploy = kHostRuleDeploy,  // suspended at Fight
        .waveMarkers = {0.3, 0.5, 0.7, 1.0},
        .barFilled = false,
        .levelStart = {suspend()},
        .preview = {{"spawn1", Army}, {"spawn2", Army1}, {"spawn3", Army2}}}},
      // The trap hands the library's own spawn to a 2 s timer.
      {"campaign_unak_6",
       {.army = 6,
        .army1 = 6,
        .army2 = 6,
        .spellLevel = 0,
        .starting = {{"start", Army1}, {"start1", Army}},
        .traps =
            {{.area = "trigger1", .steps = {spawnLater(2, "spawn1")}, .callback = "trap_onTriggerEnter"}},
        .deploy = kHostRuleDeploy,
        .preview = {{"spawn1", Army}}}},
      {"campaign_unak_7",
       {.army = 7,
        .army1 = 7,
        .army2 = 7,
        .spellLevel = 0,
        .starting = {{"start", Army}},
        .deploy = kHostRuleDeploy}},
      {"campaign_unak_8",
       {.army = 5,
        .army1 = 5,
        .army2 = 5,
        .spellLevel = 0,
        .starting = {{"start", Army}, {"start1", Army1}},
        .deploy = kHostRuleDeploy}},
      {"campaign_unak_9",
       {.army = 6,
        .army1 = 6,
        .army2 = 6,
        .spellLevel = 0,
        .starting = {{"start", Army1}},
        .deploy = kHostRuleDeploy,
        .deploySteps = {hud(true, {Hud::MultipleSelection})}}},
      // Every group stands from deploy; the thresholds only send them forward.
      {"campaign_unak_10",
       {.army = 7,
        .army1 = 7,
        .army2 = 7,
        .titan = 14,
        .spellLevel = 0,
        .starting = {{"start", Army},
                     {"wave1", Army},
                     {"wave1a", Army},
                     {"wave2", Army1},
                     {"wave2a", Army1},
                     {"wave3", Army2},
                     {"wave3a", Army2},
                     {"Leader", Titan},
                     {"friendly", Army}},
        .thresholds = {{2, {order("wave1", "point2"), order("wave1a", "point2"), order("wave3", "point2")}},
                       {4,
                        {order("wave3a", "point2"), order("wave2", "point2"), order("wave2a", "point2"),
                         order("Leader", "point2")}}},
        .deploy = kHostRuleDeploy}},
      {"campaign_unak_2_1",
       {.army = 7, .spellLevel = 9, .starting = {{"start", Army}}, .deploy = kHostRuleDeploy}},
      {"campaign_unak_2_2",
       {.army = 6,
        .army1 = 6,
        .army2 = 6,
        .titan = 18,
        .spellLevel = 9,
        .starting = {{"start", Army}},
        .traps = {{.area = "ambush", .steps = {spawnGroup("spawn1"), spawnGroup("titan", Titan)}}},
        .deploy = kHostRuleDeploy,
        .levelStart = {noAiSpells()},
        .preview = {{"spawn1", Army}, {"titan", Titan}}}},
      // "start1" is spawned at Army1, which the level never sets: the host's own level for the group.
      {"campaign_unak_2_3",
       {.army = 7,
        .spellLevel = 9,
        .starting = {{"start", Army}, {"start1", Army1}},
        .deploy = kHostRuleDeploy}},
      {"campaign_unak_2_5",
       {.army = 7, .spellLevel = 9, .starting = {{"start", Army}}, .deploy = kHostRuleDeploy}},
      {"campaign_unak_2_7",
       {.army = 6, .spellLevel = 9, .starting = {{"start", Army}}, .deploy = kHostRuleDeploy}},
      // Two traps, each closing only itself.
      {"campaign_unak_2_9",
       {.army = 7,
        .spellLevel = 9,
        .starting = {{"start", Army}},
        .traps = {{.area = "triggerA", .steps = {spawnGroup("spawn1")}},
                  {.area = "triggerB", .steps = {spawnGroup("spawn2")}}},
        .deploy = kHostRuleDeploy,
        .preview = {{"spawn1", Army}, {"spawn2", Army}}}},
      // The four stones glow before the groups stand.
      {"campaign_unak_2_10",
       {.army = 8,
        .army1 = 8,
        .titan = 18,
        .spellLevel = 9,
        .starting = {{"start", Army}, {"start1", Army1}, {"titan", Titan}},
        .deploy = {Deploy::Steps, Deploy::StartingTroops, Deploy::Traps},
        .deploySteps = {play(kGlow, {"trigger1", "trigger2", "trigger3", "trigger4"})},
        .levelStart = {noAiSpells()},
        .effects = {kGlow}}},
      // Six seconds after the third kill the battle is winnable and the last two groups come.
      {"campaign_unak_3_1",
       {.army = 6,
        .spellLevel = 11,
        .starting = {{"start", Army}},
        .thresholds = {{3,
                        {later(6, "finalbattle", {winnable(), spawnGroup("spawn1"), spawnGroup("spawn2")})}}},
        .deploy = kHostRuleDeploy,  // suspended after the circle
        .deploySteps = {circle("locmarker"), suspend()},
        .preview = {{"spawn1", Army}, {"spawn2", Army}}}},
      {"campaign_unak_3_3",
       {.army = 8,
        .army1 = 8,
        .spellLevel = 11,
        .starting = {{"start", Army}, {"start1", Army1}},
        .deploy = kHostRuleDeploy}},
      {"campaign_unak_3_5",
       {.army = 7,
        .army1 = 7,
        .spellLevel = 11,
        .starting = {{"start", Army1}, {"start1", Army}},
        .deploy = kHostRuleDeploy}},
      // The objective brings the titan a second after the warning, with victory restored. "start" is
      // spawned at Army1, which the level never sets.
      {"campaign_unak_3_6",
       {.army = 8,
        .titan = 18,
        .spellLevel = 11,
        .starting = {{"start", Army1}, {"start1", Army}, {"friendly", Army}},
        .traps = {{.area = "finalspawn",
                   .steps = {effect({"titan"}),
                             later(1, "finalspawn", {winnable(), spawnGroup("titan", Titan)})}}},
        .deploy = {Deploy::Traps, Deploy::Steps,
                   Deploy::StartingTroops},  // suspended before the groups stand
        .deploySteps = {circle("capture"), suspend()},
        .preview = {{"titan", Titan}}}},
  };
  return rows;
}

}  // namespace

std::vector<LevelEntry> unak1Levels() { return rowLevels(mission1()); }
std::vector<LevelEntry> unak3To3_6Levels() { return rowLevels(missions3To3_6()); }

}  // namespace bs::levels
