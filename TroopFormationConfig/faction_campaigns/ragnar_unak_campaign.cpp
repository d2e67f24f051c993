// The ragnar campaign's chapter-1 missions 4 to 9 and the unak campaign's template missions: starting
// groups at fixed levels, traps and kill thresholds that add groups or send them forward, and the end
// rule (the host's own, suspended until a last stage, or a timer after it). campaign_ragnar_5 polls for
// two visited zones and campaign_unak_2 reads its levels from the castle level: each has a small class
// of its own beside its row.
#include "TroopFormationConfig/faction_campaigns/ragnar_unak_campaign.hpp"

#include <functional>

#include "TroopFormationConfig/faction_campaigns/faction_campaign.hpp"

namespace bs::levels {

namespace {
using enum LevelGlobal;
using idioms::Hud;

constexpr const char* kGlow = "ElderStone_EnergyPropStones";

// campaign_ragnar_5: the battle becomes winnable once both zones have been visited. The areas answer
// a unit of any side; the first entry into either area of a zone closes the whole zone.
class RagnarZoneVisit final : public FactionCampaign {
 public:
  explicit RagnarZoneVisit(const FactionCampaignLevel& row) : FactionCampaign(row) {
    define("onLevelStart", &RagnarZoneVisit::onLevelStart);
    define("message1_onTriggerEnter", &RagnarZoneVisit::message1_onTriggerEnter);
    define("message2_onTriggerEnter", &RagnarZoneVisit::message2_onTriggerEnter);
    define("message3_onTriggerEnter", &RagnarZoneVisit::message3_onTriggerEnter);
    define("message4_onTriggerEnter", &RagnarZoneVisit::message4_onTriggerEnter);
    define("circlecheck", &RagnarZoneVisit::circlecheck);
    define("victorycheck", &RagnarZoneVisit::victorycheck);
    define("victory", &RagnarZoneVisit::victory);
  }

 private:
  void onLevelStart() {
    SetTriggerCallbacks("message1", &RagnarZoneVisit::message1_onTriggerEnter);
    SetTriggerCallbacks("message2", &RagnarZoneVisit::message2_onTriggerEnter);
    SetTriggerCallbacks("message3", &RagnarZoneVisit::message3_onTriggerEnter);
    SetTriggerCallbacks("message4", &RagnarZoneVisit::message4_onTriggerEnter);
    SetWinnable(false);
    SetVictoryBarEnabled(false);
    victorycheck();
  }

  void visitZone1() {
    DisableTrigger("message1");
    DisableTrigger("message2");
    zone1 = true;
  }
  void visitZone2() {
    DisableTrigger("message3");
    DisableTrigger("message4");
    zone2 = true;
    SpawnUnits("skel1", Army1);
  }
  void message1_onTriggerEnter(UnitHandle) {
    visitZone1();
    circlecheck();
  }
  void message2_onTriggerEnter(UnitHandle) { visitZone1(); }
  void message3_onTriggerEnter(UnitHandle) {
    visitZone2();
    circlecheck();
  }
  void message4_onTriggerEnter(UnitHandle) { visitZone2(); }

  // Points the player at the zone still to be visited.
  void circlecheck() {
    if (zone2 && !zone1)
      AddTargetCircle("circleleft");
    else if (zone1 && !zone2)
      AddTargetCircle("circleright");
  }

  void victorycheck() {
    if (zone1 && zone2)
      victory();
    else
      AddTimer(1, &RagnarZoneVisit::victorycheck);
  }
  void victory() { SetWinnable(true); }

  bool zone1 = false;
  bool zone2 = false;
};

// campaign_unak_2: the unit levels follow the player's castle level, worked out afresh each time the
// starting groups are made (for the battle and for the inspector). Castle levels 4 and 5 give 6 and 3:
// the table's middle band starts below the load values.
class UnakCastleTable final : public FactionCampaign {
 public:
  using FactionCampaign::FactionCampaign;

 private:
  void createStartingTroops(Value forPlinthInspector) override {
    Rank = static_cast<int>(GetPlayerCastleLevel());
    if (Rank >= 12) {
      SpellLevel = 12;
      Army = 10;
      Army1 = 11;
      Army2 = 12;
    } else if (Rank >= 5) {
      SpellLevel = Rank - 2;
      Army = Rank - 2;
      Army1 = Rank - 1;
      Army2 = Rank;
    }
    FactionCampaign::createStartingTroops(forPlinthInspector);
  }
};

enum class Shape { Plain, ZoneVisit, CastleTable };

struct RagnarUnakRow {
  std::string name;
  FactionCampaignLevel level;
  Shape shape = Shape::Plain;
};

const std::vector<RagnarUnakRow>& rows() {
  static const std::vector<RagnarUnakRow> table = {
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
      {"campaign_ragnar_5",
       {.army = 12,
        .army1 = 12,
        .army2 = 12,
        .army3 = 12,
        .spellLevel = 0,
        .starting = {{"start", Army}},
        .deploy = kHostRuleDeploy,  // suspended at Fight until both zones are visited
        .preview = {{"skel1", Army1}}},
       Shape::ZoneVisit},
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
      {"campaign_unak_1",
       {.army = 5,
        .army1 = 5,
        .army2 = 5,
        .spellLevel = 0,
        .starting = {{"start", Army}},
        .deploy = kHostRuleDeploy}},
      {"campaign_unak_2",
       {.army = 6,
        .army1 = 7,
        .army2 = 7,
        .spellLevel = 0,
        .starting = {{"start", Army}, {"start1", Army}},
        .deploy = kHostRuleDeploy},
       Shape::CastleTable},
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
  return table;
}

LevelEntry entry(const RagnarUnakRow& r) {
  constexpr const char* kKind = "faction_campaigns";
  // The rows live as long as the program, so each level refers to its row.
  switch (r.shape) {
    case Shape::ZoneVisit:
      return kindLevel<RagnarZoneVisit>(r.name, kKind, std::cref(r.level));
    case Shape::CastleTable:
      return kindLevel<UnakCastleTable>(r.name, kKind, std::cref(r.level));
    case Shape::Plain:
      break;
  }
  return kindLevel<FactionCampaign>(r.name, kKind, std::cref(r.level));
}
}  // namespace

std::vector<LevelEntry> ragnarUnakCampaignLevels() {
  std::vector<LevelEntry> out;
  for (const RagnarUnakRow& r : rows()) out.push_back(entry(r));
  out.push_back({"campaign_unak_2_4", "faction_campaigns", makeCampaignUnak2_4, {}});
  out.push_back({"campaign_unak_3_2", "faction_campaigns", makeCampaignUnak3_2, {}});
  out.push_back({"campaign_unak_3_4", "faction_campaigns", makeCampaignUnak3_4, {}});
  return out;
}

}  // namespace bs::levels
