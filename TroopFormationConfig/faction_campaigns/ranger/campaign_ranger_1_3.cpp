// Ranger chapter 1, mission 3: pikemen hold the field; the first player unit at "spawn1" brings
// militia, archers and the titan behind their warnings, and the fourth kill a last militia group.
#include "TroopFormationConfig/faction_campaigns/ranger/ranger_mission.hpp"

namespace bs::levels {
namespace {
using enum LevelGlobal;

// Builds a mission on RangerMission: the constructor registers the handlers by name and prepares
// the arrival steps, which the handlers later queue on timers. Two separate chains bring the enemy
// after deploy, one started by entering an area and one by the kill count. Neither checks how far
// the other has come.
const RangerMissionParams kParams = {
    .army = 5,
    .army1 = 6,
    .titan = 5,
    .clock = 300,
    .killTotal = 7,
    .preview = {
        {"pikemen", Army}, {"militia", Army}, {"archers", Army1}, {"titan", Titan}, {"militia2", Army1}}};

class CampaignRanger1_3 final : public RangerMission {
 public:
  CampaignRanger1_3() : RangerMission(kParams) {
    define(handler::onDeployStart, &CampaignRanger1_3::onDeployStart);
    define(handler::onLevelStart, &CampaignRanger1_3::onLevelStart);
    define("spawn1_onTriggerEnter", &CampaignRanger1_3::spawn1_onTriggerEnter);
    define("portalFX", &CampaignRanger1_3::portalFX);
    militiaFX = arrival({"militiaFX", {"militiaFX"}, "spawnmilitia", {{"militia", LevelGlobal::Army}}});
    archersFX =
        arrival({"archersFX", {"archer1FX", "archer2FX"}, "spawnarchers", {{"archers", LevelGlobal::Army1}}});
    titanFX = arrival({"titanFX", {"titanFX"}, "spawntitan", {{"titan", LevelGlobal::Titan}}});
    militia2FX = arrival(
        {"militia2FX", {"militia2aFX", "militia2bFX"}, "spawnmilitia2", {{"militia2", LevelGlobal::Army1}}});
  }

 private:
  void onDeployStart() {
    SetWinnable(false);
    // Armed in deploy, so the area does not wait for the clock, which starts only in onLevelStart.
    SetTriggerCallbacks("spawn1", &CampaignRanger1_3::spawn1_onTriggerEnter);
    SpawnUnits("pikemen", Army);
  }
  void onLevelStart() { startClock(); }

  void spawn1_onTriggerEnter(UnitHandle unit) {
    oneShot(unit, {"spawn1"}, [&] {
      // All four delays count from the entry, not from one another: the titan's step starts at 2
      // s, 0.75 s after the archers' at 1.25 s.
      AddTimer(0.25, &CampaignRanger1_3::portalFX);
      AddTimer(1.0, militiaFX);
      AddTimer(1.25, archersFX);
      AddTimer(2.0, titanFX);
    });
  }
  void portalFX() { glow({"portalstoneFX"}); }

  void onKill() override {
    // Equality queues the group at count 4 only; at 5, 6 or 7 the test fails.
    if (destroyed == 4) AddTimer(1, militia2FX);
  }

  Function militiaFX, archersFX, titanFX, militia2FX;
};

}  // namespace

std::vector<LevelEntry> campaignRanger1_3Levels() {
  return {level<CampaignRanger1_3>("campaign_ranger_1_3")};
}

}  // namespace bs::levels
