// Ranger chapter 2, mission 1: two groups hold the field and nothing is set off by place: the seventh
// kill lights two portals and brings a second wave behind its warning, the eighth brings militia.
#include "TroopFormationConfig/faction_campaigns/ranger/ranger_mission.hpp"

namespace bs::levels {
namespace {
using enum LevelGlobal;

const RangerMissionParams kParams = {
    .army = 7,
    .army1 = 5,
    .army2 = 4,
    .clock = 300,
    .killTotal = 14,
    .preview = {{"start", Army2}, {"startpikes", Army}, {"wave2", Army1}, {"militia", Army}}};

class CampaignRanger2_1 final : public RangerMission {
 public:
  CampaignRanger2_1() : RangerMission(kParams) {
    define(handler::onDeployStart, &CampaignRanger2_1::onDeployStart);
    define(handler::onLevelStart, &CampaignRanger2_1::onLevelStart);
    define("portalFX", &CampaignRanger2_1::portalFX);
    spawn2FX = arrival(
        {"spawn2FX", {"wave21FX", "wave22FX", "wave23FX"}, "spawn2", {{"wave2", LevelGlobal::Army1}}});
  }

 private:
  void onDeployStart() {
    SetWinnable(false);
    SpawnUnits("start", Army2);
    SpawnUnits("startpikes", Army);
  }
  void onLevelStart() { startClock(); }

  void portalFX() {
    glow({"portal1FX", "portal2FX"});
    AddTimer(1, spawn2FX);
  }

  void onKill() override {
    if (destroyed == 7) AddTimer(1, &CampaignRanger2_1::portalFX);
    if (destroyed == 8) SpawnUnits("militia", Army);
  }

  Function spawn2FX;
};

}  // namespace

std::vector<LevelEntry> campaignRanger2_1Levels() {
  return {level<CampaignRanger2_1>("campaign_ranger_2_1")};
}

}  // namespace bs::levels
