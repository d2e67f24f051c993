// Ranger chapter 1, mission 4: skeletons appear in the first two seconds of the battle; the first
// player unit beyond the bridge ("spawn1", armed at Fight) brings pikemen, archers and the titan; the
// eighth and ninth kills bring skeletons and mossmane at once.
#include "TroopFormationConfig/faction_campaigns/ranger/ranger_mission.hpp"

namespace bs::levels {
namespace {
using enum LevelGlobal;

const RangerMissionParams kParams = {
    .army1 = 5,
    .army2 = 4,
    .titan = 5,
    .clock = 300,
    .killTotal = 11,
    // "archer2" is previewed at `Army1` though the battle brings it at `Army2`.
    .preview = {{"start", Army2},
                {"skel1", Army2},
                {"skel2", Army2},
                {"skel3", Army2},
                {"pike1", Army2},
                {"pike2", Army2},
                {"archer2", Army1},
                {"titan", Titan},
                {"skel4", Army1},
                {"skel5", Army1},
                {"moss1", Army1}}};

class CampaignRanger1_4 final : public RangerMission {
 public:
  CampaignRanger1_4() : RangerMission(kParams) {
    define(handler::onDeployStart, &CampaignRanger1_4::onDeployStart);
    define(handler::onLevelStart, &CampaignRanger1_4::onLevelStart);
    define("spawn1_onTriggerEnter", &CampaignRanger1_4::spawn1_onTriggerEnter);
    skel2 = spawnStep("skel2", {{"skel2", LevelGlobal::Army2}});
    skel3 = spawnStep("skel3", {{"skel3", LevelGlobal::Army2}});
    skel1 = spawnStep("skel1", {{"skel1", LevelGlobal::Army2}});
    pike1FX =
        arrival({"pike1FX", {"pike1FX"}, "pike1spawn", {{"pike1", LevelGlobal::Army2}}, {}, {"portalFX1"}});
    pike2FX = arrival({"pike2FX", {"pike2FX"}, "pike2spawn", {{"pike2", LevelGlobal::Army2}}});
    archer2FX = arrival({"archer2FX", {"archer2FX"}, "archer2spawn", {{"archer2", LevelGlobal::Army2}}});
    titanFX =
        arrival({"titanFX", {"titanFX"}, "titanspawn", {{"titan", LevelGlobal::Titan}}, {}, {"portalFX3"}});
  }

 private:
  void onDeployStart() {
    SetWinnable(false);
    SpawnUnits("start", Army2);
  }
  void onLevelStart() {
    startClock();
    SetTriggerCallbacks("spawn1", &CampaignRanger1_4::spawn1_onTriggerEnter);
    AddTimer(0.5, skel2);
    AddTimer(1.0, skel3);
    AddTimer(1.75, skel1);
  }

  void spawn1_onTriggerEnter(UnitHandle unit) {
    oneShot(unit, {"spawn1"}, [&] {
      AddTimer(1.0, pike1FX);
      AddTimer(1.2, pike2FX);
      AddTimer(1.6, archer2FX);
      AddTimer(2.5, titanFX);
    });
  }

  void onKill() override {
    if (destroyed == 8) {
      SpawnUnits("skel4", Army1);
      SpawnUnits("moss1", Army1);
    }
    if (destroyed == 9) SpawnUnits("skel5", Army1);
  }

  Function skel2, skel3, skel1, pike1FX, pike2FX, archer2FX, titanFX;
};

}  // namespace

std::vector<LevelEntry> campaignRanger1_4Levels() {
  return {level<CampaignRanger1_4>("campaign_ranger_1_4")};
}

}  // namespace bs::levels
