// Ranger chapter 3, mission 3: four mossmane groups join, two as the battle begins and two after four
// kills; on each flank and at a portal a pair of areas brings that place's enemies once, whichever of
// the two is entered first; at 16 kills the camera shows a titan arriving with its wall.
#include "TroopFormationConfig/faction_campaigns/ranger/ranger_mission.hpp"

namespace bs::levels {
namespace {
using enum LevelGlobal;

// "titanwall" is previewed one level above the battle's.
const RangerMissionParams kParams = {.army = 19,
                                     .army1 = 20,
                                     .army2 = 21,
                                     .titan = 28,
                                     .clock = 360,
                                     .killTotal = 21,
                                     .queuesGlow = false,
                                     .preview = {{"start", Army},
                                                 {"mossmane1", Army},
                                                 {"mossmane2", Army},
                                                 {"mossmane3", Army1},
                                                 {"mossmane4", Army1},
                                                 {"right", Army2},
                                                 {"left", Army2},
                                                 {"portalright", Army2},
                                                 {"portalleft", Army2},
                                                 {"titan", Titan},
                                                 {"titanwall", Army2}}};

// A paired area: its partner, its warning step and locators, and its spawn step and groups.
struct PairedArea {
  const char* area;
  const char* partner;
  RangerArrival arrival;
};

const PairedArea kPairs[] = {
    {"right1",
     "right2",
     {"right1FX", {"right1FX", "right2FX"}, "spawnright", {{"right", LevelGlobal::Army2}}}},
    {"left1", "left2", {"left1FX", {"left1FX", "left2FX"}, "spawnleft", {{"left", LevelGlobal::Army2}}}},
    {"right2",
     "right1",
     {"right2FX", {"right1FX", "right2FX"}, "spawnright2", {{"right", LevelGlobal::Army2}}}},
    {"left2", "left1", {"left2FX", {"left1FX", "left2FX"}, "spawnleft2", {{"left", LevelGlobal::Army2}}}},
    {"portalright",
     "portalleft",
     {"portalrightFX",
      {"portalright1FX", "portalright2FX"},
      "spawnportalright",
      {{"portalright", LevelGlobal::Army2}, {"portalleft", LevelGlobal::Army2}}}},
    {"portalleft",
     "portalright",
     {"portalleftFX",
      {"portalleft1FX", "portalleft2FX"},
      "spawnportalleft",
      {{"portalright", LevelGlobal::Army2}, {"portalleft", LevelGlobal::Army2}}}},
};

const RangerArrival kMossmane[] = {
    {"mossmane1FX", {"mossmane1FX"}, "spawnmoss1", {{"mossmane1", LevelGlobal::Army}}},
    {"mossmane2FX", {"mossmane2FX"}, "spawnmoss2", {{"mossmane2", LevelGlobal::Army}}},
    {"mossmane3FX", {"mossmane3FX"}, "spawnmoss3", {{"mossmane3", LevelGlobal::Army1}}},
    {"mossmane4FX", {"mossmane4FX"}, "spawnmoss4", {{"mossmane4", LevelGlobal::Army1}}},
};

class CampaignRanger3_3 final : public RangerMission {
 public:
  CampaignRanger3_3() : RangerMission(kParams) {
    define(handler::onDeployStart, &CampaignRanger3_3::onDeployStart);
    define(handler::onLevelStart, &CampaignRanger3_3::onLevelStart);
    define("camera", &CampaignRanger3_3::camera);
    for (std::size_t k = 0; k < std::size(kPairs); ++k) {
      const PairedArea& p = kPairs[k];
      Function warning = arrival(p.arrival);
      enter[k] = step(std::string(p.area) + "_onTriggerEnter", [this, k, warning](UnitHandle unit) {
        // Both areas of the pair are disabled here, also the partner not yet registered: that one is
        // armed all the same when its turn comes.
        oneShot(unit, {kPairs[k].area, kPairs[k].partner}, [&] { AddTimer(1, warning); });
      });
    }
    for (std::size_t k = 0; k < 4; ++k) mossmane[k] = arrival(kMossmane[k]);
    titanFX = arrival({"titanFX",
                       {"titanFX", "titanwallFX3", "titanwallFX4"},
                       "spawntitan",
                       {{"titan", LevelGlobal::Titan}, {"titanwall", LevelGlobal::Army1}}});
  }

 private:
  void onDeployStart() {
    SetWinnable(false);
    createStartingTroops(false);
    SpawnUnits("start", Army);
  }
  void onLevelStart() {
    for (std::size_t k = 0; k < std::size(kPairs); ++k) SetTriggerCallbacks(kPairs[k].area, enter[k]);
    AddTimer(1, mossmane[0]);
    AddTimer(1, mossmane[1]);
    startClock();
  }

  void onKill() override {
    if (destroyed == 4) {
      AddTimer(1, mossmane[2]);
      AddTimer(1, mossmane[3]);
    }
    if (destroyed == 16) AddTimer(1, &CampaignRanger3_3::camera);
  }
  // The titan 1.5 s after the view moves to it; the view back 4 s after.
  void camera() {
    FrameCamera("camera");
    AddTimer(4, ReturnCamera);
    EnableCameraControl(false);
    AddTimer(0.5, titanFX);
  }

  Function enter[std::size(kPairs)];
  Function mossmane[4];
  Function titanFX;
};

}  // namespace

std::vector<LevelEntry> campaignRanger3_3Levels() {
  return {level<CampaignRanger3_3>("campaign_ranger_3_3")};
}

}  // namespace bs::levels
