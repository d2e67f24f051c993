// Ranger chapter 1, mission 2: a friendly ranger titan joins during deploy with one line; the first
// player unit at "rangertrigger" lights a line of lights towards the enemy's arrival point, where the
// enemy ranger titan lands with pikemen and militia. No battle clock.
#include <string>
#include <utility>
#include <vector>

#include "TroopFormationConfig/faction_campaigns/ranger/ranger_mission.hpp"

namespace bs::levels {
namespace {
using enum LevelGlobal;

const RangerMissionParams kParams = {
    .army = 5,
    .army1 = 5,
    .titan = 4,
    .killTotal = 9,
    .finalCallback = "win",
    .preview = {
        {"rangerally", None}, {"start", Army}, {"titan", Titan}, {"pikes", Army1}, {"militia", Army}}};

class CampaignRanger1_2 final : public RangerMission {
 public:
  CampaignRanger1_2() : RangerMission(kParams) {
    define(handler::onDeployStart, &CampaignRanger1_2::onDeployStart);
    define(handler::onLevelStart, &CampaignRanger1_2::onLevelStart);
    define("rangertrigger_onTriggerEnter", &CampaignRanger1_2::rangertrigger_onTriggerEnter);
    define("rangerallyFX", &CampaignRanger1_2::rangerallyFX);
    define("rangerally", &CampaignRanger1_2::rangerally);
    define("talkinghead", &CampaignRanger1_2::talkinghead);
    define("stoptalkinghead", &CampaignRanger1_2::stoptalkinghead);
    define("TitanDrop", &CampaignRanger1_2::TitanDrop);
    lightsAndWarnings = buildLightsAndWarnings();
  }

 private:
  void onDeployStart() {
    SetWinnable(false);
    SetTriggerCallbacks("rangertrigger", &CampaignRanger1_2::rangertrigger_onTriggerEnter);
    SpawnUnits("start", Army);
    AddTimer(2, &CampaignRanger1_2::rangerallyFX);
  }
  void onLevelStart() {}

  void rangerallyFX() {
    warn({"rangerallyFX"});
    AddTimer(1, &CampaignRanger1_2::rangerally);
  }
  void rangerally() {
    SpawnUnits("rangerally");  // the host's level for the group
    AddTimer(1, &CampaignRanger1_2::talkinghead);
  }
  void talkinghead() {
    ShowDialogInPosition("talkingheads/full/archivist", "TXT_RANGERBAT_C1_M2_TH1", "BOTTOM_LEFT");
    AddTimer(7, &CampaignRanger1_2::stoptalkinghead);
  }
  void stoptalkinghead() { HideDialog(); }

  void rangertrigger_onTriggerEnter(UnitHandle unit) {
    oneShot(unit, {"rangertrigger"}, [&] {
      for (const auto& [at, fn] : lightsAndWarnings) AddTimer(at, fn);
    });
  }

  // Each light is set half a second after its timer; the warnings follow, the arrival 1 s after the
  // last of them. Times from the entry.
  std::vector<std::pair<double, Function>> buildLightsAndWarnings() {
    struct Light {
      const char* timer;
      double at;
      const char* light;
      const char* locator;
    };
    static constexpr Light kLights[] = {
        {"spawnFX1a", 1, "fx1a", "rangerFX1a"}, {"spawnFX1b", 1, "fx1b", "rangerFX1b"},
        {"spawnFX2a", 2, "fx2a", "rangerFX2a"}, {"spawnFX2b", 2, "fx2b", "rangerFX2b"},
        {"spawnFX3a", 3, "fx3a", "rangerFX3a"}, {"spawnFX3b", 3, "fx3b", "rangerFX3b"},
        {"spawnFX4a", 4, "fx4a", "rangerFX4a"}, {"spawnFX4b", 4.5, "fx4b", "rangerFX4b"},
        {"spawnFX4c", 5, "fx4c", "rangerFX4c"},
    };
    std::vector<std::pair<double, Function>> out;
    for (const Light& l : kLights) {
      Function light = step(l.light, [this, l] { glow({l.locator}); });
      out.emplace_back(l.at, step(l.timer, [this, light] { AddTimer(0.5, light); }));
    }
    const double kWarnings[] = {5.5, 5.75, 6.0, 6.25, 6.5};
    for (int k = 0; k < 5; ++k) {
      const std::string locator = "spawnFXR" + std::to_string(k + 1);
      out.emplace_back(kWarnings[k], step(locator, [this, locator] { warn({locator}); }));
    }
    out.emplace_back(6.75, step("spawnFXR6", [this] {
                       warn({"spawnFXR6", "spawnFXR7", "spawnFXR8", "spawnFXR9"});
                       AddTimer(1, &CampaignRanger1_2::TitanDrop);
                     }));
    return out;
  }

  void TitanDrop() {
    SpawnUnits("titan", Titan);
    SpawnUnits("pikes", Army1);
    SpawnUnits("militia", Army);
  }

  std::vector<std::pair<double, Function>> lightsAndWarnings;
};

}  // namespace

std::vector<LevelEntry> campaignRanger1_2Levels() {
  return {level<CampaignRanger1_2>("campaign_ranger_1_2")};
}

}  // namespace bs::levels
