// Ranger chapter 3, mission 2: the player holds the circle at the centre. Entering it brings the 12
// o'clock group; kill counts bring the others round the clock face, then six ranger groups, and half a
// minute later six mossmane groups to the player's rescue.
#include "TroopFormationConfig/faction_campaigns/ranger/ranger_mission.hpp"

namespace bs::levels {
namespace {
using enum LevelGlobal;

// The mossmane rescuers are not previewed.
const RangerMissionParams kParams = {.army = 17,
                                     .army1 = 18,
                                     .army2 = 19,
                                     .clock = 420,
                                     .killTotal = 30,
                                     .finalCallback = "win",
                                     .finalDelay = 5,
                                     .preview = {{"start", Army},
                                                 {"12", Army},
                                                 {"10", Army},
                                                 {"8", Army1},
                                                 {"6", Army1},
                                                 {"4", Army2},
                                                 {"4rag", Army},
                                                 {"2", Army2},
                                                 {"ranger1", Army2},
                                                 {"ranger2", Army2},
                                                 {"ranger3", Army2},
                                                 {"ranger4", Army2},
                                                 {"ranger5", Army2},
                                                 {"ranger6", Army2}}};

// The clock face: the kill that releases each warning step (0: the circle's entry).
const RangerArrival kClockFace[] = {
    {"spawn12FX", {"12FX"}, "spawn12", {{"12", LevelGlobal::Army}}},
    {"tenfx", {"10FX"}, "spawn10", {{"10", LevelGlobal::Army}}},
    {"eightfx", {"8FX"}, "spawn8", {{"8", LevelGlobal::Army1}}},
    {"sixfx", {"6FX"}, "spawn6", {{"6", LevelGlobal::Army1}}},
    {"fourfx", {"4FX"}, "spawn4", {{"4", LevelGlobal::Army2}, {"4rag", LevelGlobal::Army}}},
    {"twofx", {"2FX"}, "spawn2", {{"2", LevelGlobal::Army2}}},
};
// Runs parallel to kClockFace, so both tables must have the same length and order. Index 3 holds
// 8, so the eighth kill releases "sixfx" and the group "6". The 0 at index 0 is a placeholder that
// onKill skips.
constexpr int kClockKills[] = {0, 4, 6, 8, 11, 14};

// Two things drive the battle: the entry to the circle, which releases the first clock group, and
// the kill count, which releases the rest.
class CampaignRanger3_2 final : public RangerMission {
 public:
  CampaignRanger3_2() : RangerMission(kParams) {
    define(handler::onDeployStart, &CampaignRanger3_2::onDeployStart);
    define(handler::onLevelStart, &CampaignRanger3_2::onLevelStart);
    define(handler::onCameraAnimationFinish, &CampaignRanger3_2::onCameraAnimationFinish);
    define("framecamera", &CampaignRanger3_2::framecamera);
    define("circle_onTriggerEnter", &CampaignRanger3_2::circle_onTriggerEnter);
    define("rangerFX1", &CampaignRanger3_2::rangerFX1);
    // Pushed in table order, because onKill uses one index for both the kill table and this
    // vector.
    for (const RangerArrival& a : kClockFace) clockFace.push_back(arrival(a));
    // The numbering skips "rangerFX12": the sixth group warns at "rangerFX13".
    const char* kRangerLocators[] = {"rangerFX7",  "rangerFX8",  "rangerFX9",
                                     "rangerFX10", "rangerFX11", "rangerFX13"};
    const double kRangerAt[] = {1.2, 1.3, 1.4, 1.5, 1.6, 1.8};
    // Step numbers start at 2 because "rangerFX1" is already the method that schedules these. For
    // k = 0 the step is "rangerFX2", the locator "rangerFX7", the group "ranger1" and the delay
    // 1.2 s.
    for (int k = 0; k < 6; ++k) {
      const std::string n = std::to_string(k + 1);
      rangers.emplace_back(kRangerAt[k], arrival({"rangerFX" + std::to_string(k + 2),
                                                  {kRangerLocators[k]},
                                                  "spawnRanger" + n,
                                                  {{"ranger" + n, LevelGlobal::Army2}}}));
    }
    // The rescuers warn at locators "rangerFX1" to "rangerFX6", which are places and not the steps
    // of the same names. They share one delay of 30 s.
    for (int k = 0; k < 6; ++k) {
      const std::string n = std::to_string(k + 1);
      rangers.emplace_back(
          30,
          arrival({"moss" + n + "FX", {"rangerFX" + n}, "spawnmoss" + n, {{"moss" + n, LevelGlobal::Army}}}));
    }
  }

 private:
  void onDeployStart() {
    SetWinnable(false);
    AddTargetCircle("circle");
    SpawnUnits("start", Army);
  }
  // The name is compared whole, with the star as an ordinary character; the end of another camera
  // animation does nothing.
  void onCameraAnimationFinish(std::string cameraName) {
    if (cameraName == "CAMERA_INTRO*") AddTimer(1, &CampaignRanger3_2::framecamera);
  }
  // Runs 1 s after the intro ends and gives the view back 4 s later, 5 s after the intro.
  void framecamera() {
    FrameCamera("cam");
    AddTimer(4, ReturnCamera);
    EnableCameraControl(false);
  }
  void onLevelStart() {
    SetTriggerCallbacks("circle", &CampaignRanger3_2::circle_onTriggerEnter);
    startClock();
  }

  // The warning comes 4 s after the entry and the "12" group a second later, at 5 s.
  void circle_onTriggerEnter(UnitHandle unit) {
    oneShot(unit, {"circle"}, [&] { AddTimer(4, clockFace[0]); });
  }

  // Equality makes a threshold fire at one count; with >= it would schedule its group again on
  // later kills. This relies on the count passing through each threshold value.
  void onKill() override {
    for (std::size_t k = 1; k < std::size(kClockKills); ++k)
      if (destroyed == kClockKills[k]) AddTimer(1, clockFace[k]);
    // Kept out of the table because this count starts a method that schedules twelve steps, not a
    // single warning.
    if (destroyed == 18) AddTimer(1, &CampaignRanger3_2::rangerFX1);
  }
  // Six ranger groups 3.2 to 3.8 s after the 18th kill, the mossmane rescuers 32 s after it.
  void rangerFX1() {
    // Delays count from this call, itself 1 s after the kill. The first ranger group comes at 1 +
    // 1.2 + 1 = 3.2 s, the mossmane at 1 + 30 + 1 = 32 s.
    for (const auto& [at, fn] : rangers) AddTimer(at, fn);
  }

  std::vector<Function> clockFace;
  // Six ranger groups first, then the six rescuers, with the delay of each warning step.
  std::vector<std::pair<double, Function>> rangers;
};

}  // namespace

std::vector<LevelEntry> campaignRanger3_2Levels() {
  return {level<CampaignRanger3_2>("campaign_ranger_3_2")};
}

}  // namespace bs::levels
