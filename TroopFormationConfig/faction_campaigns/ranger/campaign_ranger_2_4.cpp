// Ranger chapter 2, mission 4: the titan, an unak and an elithen group stand before three lit
// portals; four one-shot areas, two on each side, bring skeletons at once and militia, mossmane,
// archers and pikemen behind their warnings. Thirty kills in all.
#include "TroopFormationConfig/faction_campaigns/ranger/ranger_mission.hpp"

namespace bs::levels {
namespace {
using enum LevelGlobal;

// The groups "SecondRight" and "SecondLeft" spawn in battle but are not in the preview. Designated
// initialisers must keep the member order of RangerMissionParams, so a new field goes in its
// declared place.
const RangerMissionParams kParams = {.army = 11,
                                     .army1 = 12,
                                     .titan = 18,
                                     .clock = 300,
                                     .killTotal = 30,
                                     .preview = {{"titan", Titan},
                                                 {"unak", Army1},
                                                 {"skelright", Army},
                                                 {"militia", Army},
                                                 {"skelleft", Army},
                                                 {"archpike", Army},
                                                 {"mossmane", Army},
                                                 {"elithen", Army}}};

// The constructor builds the warning steps, the deploy handler places the first units, and the
// area handlers then do no more than spawn a group or schedule a step.
class CampaignRanger2_4 final : public RangerMission {
 public:
  CampaignRanger2_4() : RangerMission(kParams) {
    define(handler::onDeployStart, &CampaignRanger2_4::onDeployStart);
    define(handler::onLevelStart, &CampaignRanger2_4::onLevelStart);
    define("lefttrigger_onTriggerEnter", &CampaignRanger2_4::lefttrigger_onTriggerEnter);
    define("righttrigger_onTriggerEnter", &CampaignRanger2_4::righttrigger_onTriggerEnter);
    define("SecondRight_onTriggerEnter", &CampaignRanger2_4::SecondRight_onTriggerEnter);
    define("SecondLeft_onTriggerEnter", &CampaignRanger2_4::SecondLeft_onTriggerEnter);
    // The militia and the mossmane share one step, so they arrive together, one second after the
    // three warnings.
    spawnmilitiaFX = arrival({"spawnmilitiaFX",
                              {"militia1FX", "militia2FX", "militia3FX"},
                              "spawnmilitia",
                              {{"militia", LevelGlobal::Army}, {"mossmane", LevelGlobal::Army}}});
    spawnarchpikeFX = arrival({"spawnarchpikeFX",
                               {"archpike1FX", "archpike2FX", "archpike3FX", "archpike4FX"},
                               "spawnarchpike",
                               {{"archpike", LevelGlobal::Army}}});
    // The second areas have a single locator, which bears the same name as the step itself.
    SecondRightFX = arrival(
        {"SecondRightFX", {"SecondRightFX"}, "spawnSecondRight", {{"SecondRight", LevelGlobal::Army}}});
    SecondLeftFX =
        arrival({"SecondLeftFX", {"SecondLeftFX"}, "spawnSecondLeft", {{"SecondLeft", LevelGlobal::Army}}});
  }

 private:
  // Victory is blocked first because most groups arrive later; beating the units placed here must
  // not end the battle.
  void onDeployStart() {
    SetWinnable(false);
    createStartingTroops(false);
    glow({"portalFX1", "portalFX2", "portalFX3"});
    SpawnUnits("titan", Titan);
    SpawnUnits("unak", Army1);
    SpawnUnits("elithen", Army);
  }
  void onLevelStart() {
    // The areas get their handlers when the battle starts, not during deployment.
    SetTriggerCallbacks("lefttrigger", &CampaignRanger2_4::lefttrigger_onTriggerEnter);
    SetTriggerCallbacks("righttrigger", &CampaignRanger2_4::righttrigger_onTriggerEnter);
    SetTriggerCallbacks("SecondRight", &CampaignRanger2_4::SecondRight_onTriggerEnter);
    SetTriggerCallbacks("SecondLeft", &CampaignRanger2_4::SecondLeft_onTriggerEnter);
    // Started here rather than in onDeployStart, so time spent deploying does not count.
    startClock();
  }

  // The skeletons appear on entry. The militia step starts 1 s later and its groups follow its
  // warning by another second, so they come 2 s after the entry.
  void righttrigger_onTriggerEnter(UnitHandle unit) {
    oneShot(unit, {"righttrigger"}, [&] {
      SpawnUnits("skelright", Army);
      AddTimer(1, spawnmilitiaFX);
    });
  }
  void lefttrigger_onTriggerEnter(UnitHandle unit) {
    oneShot(unit, {"lefttrigger"}, [&] {
      SpawnUnits("skelleft", Army);
      AddTimer(1, spawnarchpikeFX);
    });
  }
  // Nothing spawns at once here: the warning shows 1 s after the entry and the group comes at 2 s.
  void SecondRight_onTriggerEnter(UnitHandle unit) {
    oneShot(unit, {"SecondRight"}, [&] { AddTimer(1, SecondRightFX); });
  }
  void SecondLeft_onTriggerEnter(UnitHandle unit) {
    oneShot(unit, {"SecondLeft"}, [&] { AddTimer(1, SecondLeftFX); });
  }

  // Filled in the constructor and kept as members because the area handlers schedule them long
  // after it has returned.
  Function spawnmilitiaFX, spawnarchpikeFX, SecondRightFX, SecondLeftFX;
};

}  // namespace

// The class has internal linkage, so other code reaches the mission through this function.
std::vector<LevelEntry> campaignRanger2_4Levels() {
  return {level<CampaignRanger2_4>("campaign_ranger_2_4")};
}

}  // namespace bs::levels
