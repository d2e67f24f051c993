// Ranger chapter 2, mission 3: the enemy titan waits behind a curtain of enemy lightning and fireballs
// that falls from deploy until the thirteenth kill; two areas send it home whenever it strays into
// them. The first player unit at "spawns" brings militia, and kill counts release a chain of arrivals.
// The second half of the chain comes at `Army2`, which the level never sets: the host's level (-1).
#include <string>

#include "TroopFormationConfig/faction_campaigns/ranger/ranger_mission.hpp"

namespace bs::levels {
namespace {
using enum LevelGlobal;

// `Army2` is never set: the second-half groups come at level -1.
const RangerMissionParams kParams = {.army = 10,
                                     .army1 = 11,  // read nowhere
                                     .titan = 10,
                                     .clock = 300,
                                     .killTotal = 14,
                                     .finalCallback = "win",
                                     .queuesGlow = false,
                                     .preview = {{"titan", Titan},
                                                 {"militia", Army},
                                                 {"militia2", Army},
                                                 {"militia3", Army2},
                                                 {"archers", Army},
                                                 {"archers2", Army2},
                                                 {"ragnar", Army},
                                                 {"ragnar2", Army2},
                                                 {"mossmane", Army},
                                                 {"mossmane2", Army2}}};

class CampaignRanger2_3 final : public RangerMission {
 public:
  CampaignRanger2_3() : RangerMission(kParams) {
    define(handler::onDeployStart, &CampaignRanger2_3::onDeployStart);
    define(handler::onLevelStart, &CampaignRanger2_3::onLevelStart);
    define("lightning", &CampaignRanger2_3::lightning);
    define("fireball", &CampaignRanger2_3::fireball);
    define("titanReturn_onTriggerEnter", &CampaignRanger2_3::titanReturn_onTriggerEnter);
    define("titanReturnBackup_onTriggerEnter", &CampaignRanger2_3::titanReturnBackup_onTriggerEnter);
    define("spawns_onTriggerEnter", &CampaignRanger2_3::spawns_onTriggerEnter);
    define("gohome", &CampaignRanger2_3::gohome);
    militia = spawnStep("militia", {{"militia", LevelGlobal::Army}});
    spawnMilitia2 = spawnStep("spawnMilitia2", {{"militia2", LevelGlobal::Army}});
    spawnArchers1 = spawnStep("spawnArchers1", {{"archers", LevelGlobal::Army}});
    spawnRagnar1 = spawnStep("spawnRagnar1", {{"ragnar", LevelGlobal::Army}});
    spawnMossmane1 = spawnStep("spawnMossmane1", {{"mossmane", LevelGlobal::Army}});
    spawnMilitia3 = spawnStep("spawnMilitia3", {{"militia3", LevelGlobal::Army2}});
    spawnArchers2 = spawnStep("spawnArchers2", {{"archers2", LevelGlobal::Army2}});
    spawnRagnar2 = spawnStep("spawnRagnar2", {{"ragnar2", LevelGlobal::Army2}});
    spawnMossmane2 = spawnStep("spawnMossmane2", {{"mossmane2", LevelGlobal::Army2}});
  }

 private:
  void onDeployStart() {
    SetWinnable(false);
    SpawnUnits("titan", Titan);
    AddTimer(0.5, &CampaignRanger2_3::lightning);
    AddTimer(1.0, &CampaignRanger2_3::fireball);
  }
  void onLevelStart() {
    SetTriggerCallbacks("titanReturn", &CampaignRanger2_3::titanReturn_onTriggerEnter);
    SetTriggerCallbacks("titanReturnBackup", &CampaignRanger2_3::titanReturnBackup_onTriggerEnter);
    SetTriggerCallbacks("spawns", &CampaignRanger2_3::spawns_onTriggerEnter);
    startClock();
  }

  // The curtain: each cast at one of five places drawn anew, until the thirteenth kill cancels it.
  void lightning() {
    CastSpell("Lightning", 25, "strikes" + std::to_string(random(1, 5)), 1);
    AddTimer(1, &CampaignRanger2_3::lightning);
  }
  void fireball() {
    CastSpell("Fireball", 25, "fire" + std::to_string(random(1, 5)), 1);
    AddTimer(random(1, 3), &CampaignRanger2_3::fireball);
  }

  // The return areas are never disabled: every straying of the titan sends it home a second later.
  void titanReturn_onTriggerEnter(UnitHandle unit) { sendHome(unit); }
  void titanReturnBackup_onTriggerEnter(UnitHandle unit) { sendHome(unit); }
  void sendHome(UnitHandle unit) {
    if (unit.spawnId() == "titan") AddTimer(1, &CampaignRanger2_3::gohome);
  }
  void gohome() { GiveNamedUnitMoveOrder("titan", "titanHome"); }

  void spawns_onTriggerEnter(UnitHandle unit) {
    oneShot(unit, {"spawns"}, [&] { warnThen({"militiaFX"}, militia); });
  }

  void onKill() override {
    switch (destroyed) {
      case 1:
        warn({"militiaFX2", "archerFX"});
        AddTimer(1, spawnMilitia2);
        AddTimer(1, spawnArchers1);
        break;
      case 3:
        warnThen({"ragnarFX"}, spawnRagnar1);
        break;
      case 4:
        warnThen({"mossmaneFX1", "mossmaneFX2", "mossmaneFX3"}, spawnMossmane1);
        break;
      case 7:
        warn({"militiaFX3", "archerFX"});
        AddTimer(1, spawnMilitia3);
        AddTimer(1, spawnArchers2);
        break;
      case 9:
        warn({"ragnarFX", "mossmaneFX1", "mossmaneFX2", "mossmaneFX3"});
        AddTimer(1, spawnRagnar2);
        AddTimer(1, spawnMossmane2);
        break;
      case 13:
        CancelTimer(&CampaignRanger2_3::fireball);
        CancelTimer(&CampaignRanger2_3::lightning);
        break;
    }
  }

  Function militia, spawnMilitia2, spawnArchers1, spawnRagnar1, spawnMossmane1, spawnMilitia3, spawnArchers2,
      spawnRagnar2, spawnMossmane2;
};

}  // namespace

std::vector<LevelEntry> campaignRanger2_3Levels() {
  return {level<CampaignRanger2_3>("campaign_ranger_2_3")};
}

}  // namespace bs::levels
