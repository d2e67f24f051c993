// Ranger chapter 3, mission 1: no enemy at the start. Three areas bring groups out of portal disks;
// the fourth sets off five fireballs, an ambush group and then a titan behind a run of warnings.
#include "TroopFormationConfig/faction_campaigns/ranger/ranger_mission.hpp"

namespace bs::levels {
namespace {
using enum LevelGlobal;

// The army level is not set, and no group in this mission is spawned with Army.
const RangerMissionParams kParams = {
    .army1 = 14,
    .army2 = 15,
    .army3 = 16,
    .titan = 14,
    .clock = 360,
    .killTotal = 20,
    .preview = {{"spawn1", Army1}, {"spawn2", Army2}, {"spawn3", Army3}, {"final", Army2}, {"titan", Titan}}};

// From entry to the fourth area the sequence is: fireballs from 0.1 to 3.0 s, the final group at 2
// s, titan warnings from 3 to 4 s, the titan at 5 s.
class CampaignRanger3_1 final : public RangerMission {
 public:
  CampaignRanger3_1() : RangerMission(kParams) {
    define(handler::onDeployStart, &CampaignRanger3_1::onDeployStart);
    define(handler::onLevelStart, &CampaignRanger3_1::onLevelStart);
    define("spawn1_onTriggerEnter", &CampaignRanger3_1::spawn1_onTriggerEnter);
    define("spawn2_onTriggerEnter", &CampaignRanger3_1::spawn2_onTriggerEnter);
    define("spawn3_onTriggerEnter", &CampaignRanger3_1::spawn3_onTriggerEnter);
    define("spawn4_onTriggerEnter", &CampaignRanger3_1::spawn4_onTriggerEnter);
    // spawnfinalFX finds this step by its string when it runs, so the name here and the one in the
    // lookup must stay the same; the compiler cannot check it.
    define("spawnfinal", &CampaignRanger3_1::spawnfinal);
    define("spawntitan", &CampaignRanger3_1::spawntitan);
    diskFX1 = spawnStep("diskFX1", {{"spawn1", LevelGlobal::Army1}}, {"diskFX1"});
    diskFX2 = spawnStep("diskFX2", {{"spawn2", LevelGlobal::Army2}}, {"diskFX2"});
    // The third group uses two disks, so both locators are passed.
    diskFX3 = spawnStep("diskFX3", {{"spawn3", LevelGlobal::Army3}}, {"diskFX3", "diskFX4"});
    // Listed by time, not by number: "fireball5" falls second, at 1.2 s. The times count from the
    // entry to the fourth area.
    const struct {
      const char* name;
      double at;
      const char* locator;
    } kFireballs[] = {{"fireball1", 0.1, "fb1"},
                      {"fireball5", 1.2, "fb5"},
                      {"fireball3", 1.5, "fb3"},
                      {"fireball4", 2.4, "fb4"},
                      {"fireball2", 3.0, "fb2"}};
    for (const auto& f : kFireballs) {
      // The lambda runs long after this loop, when the local table is gone, so it keeps its own
      // copy of the locator instead of a reference to f.
      const std::string at = f.locator;
      fireballs.emplace_back(f.at, step(f.name, [this, at] { CastSpell("Fireball", 5, at, 0); }));
    }
    spawnfinalFX = step("spawnfinalFX", [this] {
      warnThen({"finalFX1", "finalFX2", "finalFX3", "finalFX4", "finalFX5", "diskFX5", "diskFX6"},
               state().lookup("spawnfinal"));
    });
    // Five steps numbered from 1, stored from index 0. Steps 1 to 4 warn at their own locator and
    // return; the fifth also lights the portals and schedules the titan one second later.
    for (int k = 1; k <= 5; ++k) {
      const std::string locator = "titanFX" + std::to_string(k);
      titanWarnings.push_back(step("spawntitanFX" + std::to_string(k), [this, locator, k] {
        warn({locator});
        if (k < 5) return;
        glow({"portalFX1", "portalFX2", "portalFX3"});
        AddTimer(1, &CampaignRanger3_1::spawntitan);
      }));
    }
  }

 private:
  // The field holds no enemy at the start, so victory has to be blocked from the beginning.
  void onDeployStart() { SetWinnable(false); }
  void onLevelStart() {
    SetTriggerCallbacks("spawn1", &CampaignRanger3_1::spawn1_onTriggerEnter);
    SetTriggerCallbacks("spawn2", &CampaignRanger3_1::spawn2_onTriggerEnter);
    SetTriggerCallbacks("spawn3", &CampaignRanger3_1::spawn3_onTriggerEnter);
    SetTriggerCallbacks("spawn4", &CampaignRanger3_1::spawn4_onTriggerEnter);
    startClock();
  }

  // The disks' areas are their own warning steps.
  void spawn1_onTriggerEnter(UnitHandle unit) {
    // The warning starts on entry with no timer before it, unlike the areas that wait a second
    // first.
    oneShot(unit, {"spawn1"}, [&] { warnThen({"diskFX1", "spawnFX1"}, diskFX1); });
  }
  void spawn2_onTriggerEnter(UnitHandle unit) {
    oneShot(unit, {"spawn2"}, [&] { warnThen({"diskFX2", "spawnFX2"}, diskFX2); });
  }
  void spawn3_onTriggerEnter(UnitHandle unit) {
    oneShot(unit, {"spawn3"}, [&] { warnThen({"diskFX3", "diskFX4", "spawnFX3", "spawnFX4"}, diskFX3); });
  }

  // The forest ambush: five fireballs, the final group at 2 s, then five titan warnings and the titan.
  void spawn4_onTriggerEnter(UnitHandle unit) {
    // The final group's warning is scheduled for 1.0 s and its spawn follows at 2.0 s, between
    // "fireball3" at 1.5 s and "fireball4" at 2.4 s.
    oneShot(unit, {"spawn4"}, [&] {
      for (const auto& [at, fn] : fireballs) AddTimer(at, fn);
      AddTimer(1.0, spawnfinalFX);
    });
  }
  void spawnfinal() {
    SpawnUnits("final", Army2);
    glow({"diskFX5", "diskFX6"});
    // Counted from the final group's spawn, one delay for each titan warning; a change in the
    // number of warnings needs the same change here and in both loops.
    const double kAfter[] = {1.00, 1.25, 1.50, 1.75, 2.00};
    for (int k = 0; k < 5; ++k) AddTimer(kAfter[k], titanWarnings[k]);
  }
  void spawntitan() { SpawnUnits("titan", Titan); }

  Function diskFX1, diskFX2, diskFX3, spawnfinalFX;
  // The delay from the area's entry, paired with the step that casts the fireball.
  std::vector<std::pair<double, Function>> fireballs;
  std::vector<Function> titanWarnings;
};

}  // namespace

std::vector<LevelEntry> campaignRanger3_1Levels() {
  return {level<CampaignRanger3_1>("campaign_ranger_3_1")};
}

}  // namespace bs::levels
