// Ranger chapter 2, mission 2: no enemy at the start and a line during deploy. Of three corridors the
// first one the army enters brings two militia groups (which two depends on the corridor), a mossmane
// and a ragnar group, with a short camera cut, and shuts the other two; a pair of areas brings one
// more group once; the last area brings the enemy ranger titan and its pikemen.
#include "TroopFormationConfig/faction_campaigns/ranger/ranger_mission.hpp"

namespace bs::levels {
namespace {
using enum LevelGlobal;

// The preview shows the first corridor's groups.
const RangerMissionParams kParams = {.army = 8,
                                     .army1 = 9,
                                     .army2 = 10,
                                     .titan = 10,
                                     .clock = 300,
                                     .killTotal = 10,
                                     .preview = {{"mossmane", Army},
                                                 {"militiatop", Army},
                                                 {"militiamiddle", Army},
                                                 {"ragnarcenter", Army1},
                                                 {"spawn6", Army1},
                                                 {"titan", Titan},
                                                 {"pikes", Army2}}};

// A corridor: its area, the two militia groups it brings, how long the camera stays on the arrival,
// the areas it shuts (in order) and the names of its steps.
struct Corridor {
  const char* area;
  const char* callback;
  const char* framecamera;
  const char* militia[2];
  const char* militiaSteps[2];
  double cameraFor;
  const char* mossmane;
  const char* ragnarcenter;
  const char* spawnragnarcenter;
  const char* shuts[3];
};

constexpr Corridor kCorridors[] = {
    {"spawn1",
     "spawn1_onTriggerEnter",
     "framecamera1",
     {"militiatop", "militiamiddle"},
     {"militiatop1", "militiamiddle1"},
     2,
     "mossmane1",
     "ragnarcenter1",
     "spawnragnarcenter1",
     {"spawn1", "spawn2", "spawn7"}},
    {"spawn2",
     "spawn2_onTriggerEnter",
     "framecamera2",
     {"militiatop", "militiabottom"},
     {"militiatop2", "militiabottom2"},
     3,
     "mossmane2",
     "ragnarcenter2",
     "spawnragnarcenter2",
     {"spawn2", "spawn1", "spawn7"}},
    {"spawn7",
     "spawn7_onTriggerEnter",
     "framecamera3",
     {"militiamiddle", "militiabottom"},
     {"militiamiddle3", "militiabottom3"},
     3,
     "mossmane3",
     "ragnarcenter3",
     "spawnragnarcenter3",
     {"spawn2", "spawn1", "spawn7"}},
};

class CampaignRanger2_2 final : public RangerMission {
 public:
  CampaignRanger2_2() : RangerMission(kParams) {
    define(handler::onDeployStart, &CampaignRanger2_2::onDeployStart);
    define(handler::onLevelStart, &CampaignRanger2_2::onLevelStart);
    define("talkinghead", &CampaignRanger2_2::talkinghead);
    define("stoptalkinghead", &CampaignRanger2_2::stoptalkinghead);
    for (std::size_t k = 0; k < std::size(kCorridors); ++k) {
      const Corridor& c = kCorridors[k];
      Steps& s = corridorSteps[k];
      s.enter = step(c.callback, [this, k](UnitHandle unit) { corridorEntered(k, unit); });
      s.frame = step(c.framecamera, [this, k] {
        FrameCamera("spawnFX4");
        AddTimer(kCorridors[k].cameraFor, ReturnCamera);
        EnableCameraControl(false);
      });
      for (int g = 0; g < 2; ++g)
        s.militia[g] = spawnStep(c.militiaSteps[g], {{c.militia[g], LevelGlobal::Army}});
      s.mossmane = spawnStep(c.mossmane, {{"mossmane", LevelGlobal::Army}});
      s.ragnar = arrival(
          {c.ragnarcenter, {"spawnFX1"}, c.spawnragnarcenter, {{"ragnarcenter", LevelGlobal::Army1}}});
    }
    spawn6 = spawnStep("spawn6", {{"spawn6", LevelGlobal::Army1}});
    titanspawn = spawnStep("titanspawn", {{"titan", LevelGlobal::Titan}, {"pikes", LevelGlobal::Army2}});
    spawn6a_onTriggerEnter = step("spawn6a_onTriggerEnter", [this](UnitHandle unit) { spawn6Entered(unit); });
    spawn6b_onTriggerEnter = step("spawn6b_onTriggerEnter", [this](UnitHandle unit) { spawn6Entered(unit); });
    define("spawn5_onTriggerEnter", &CampaignRanger2_2::spawn5_onTriggerEnter);
  }

 private:
  struct Steps {
    Function enter, frame, militia[2], mossmane, ragnar;
  };

  void onDeployStart() {
    SetWinnable(false);
    SetTriggerCallbacks("spawn1", corridorSteps[0].enter);
    SetTriggerCallbacks("spawn2", corridorSteps[1].enter);
    SetTriggerCallbacks("spawn5", &CampaignRanger2_2::spawn5_onTriggerEnter);
    SetTriggerCallbacks("spawn6a", spawn6a_onTriggerEnter);
    SetTriggerCallbacks("spawn6b", spawn6b_onTriggerEnter);
    SetTriggerCallbacks("spawn7", corridorSteps[2].enter);
    AddTimer(1, &CampaignRanger2_2::talkinghead);
  }
  void onLevelStart() { startClock(); }

  void talkinghead() {
    ShowDialogInPosition("talkingheads/full/erys", "TXT_RANGERBAT_C2_M2_TH1", "BOTTOM_LEFT");
    AddTimer(6, &CampaignRanger2_2::stoptalkinghead);
  }
  void stoptalkinghead() { HideDialog(); }

  // The first corridor entered brings its groups and shuts all three, then frames the arrival.
  void corridorEntered(std::size_t k, UnitHandle unit) {
    if (!unit.attacker()) return;
    const Corridor& c = kCorridors[k];
    const Steps& s = corridorSteps[k];
    warn({"spawnFX2a", "spawnFX2b", "spawnFX2c"});
    AddTimer(0.1, s.militia[0]);
    AddTimer(0.1, s.militia[1]);
    AddTimer(1, s.mossmane);
    AddTimer(3, s.ragnar);
    for (const char* area : c.shuts) DisableTrigger(area);
    s.frame.call();
  }

  void spawn6Entered(UnitHandle unit) {
    oneShot(unit, {"spawn6b", "spawn6a"}, [&] { warnThen({"spawnFX6"}, spawn6); });
  }
  void spawn5_onTriggerEnter(UnitHandle unit) {
    oneShot(unit, {"spawn5"}, [&] {
      warnThen({"rangerspawnFX", "rangerguardFX1", "rangerguardFX2"}, titanspawn);
    });
  }

  Steps corridorSteps[3];
  Function spawn6, titanspawn, spawn6a_onTriggerEnter, spawn6b_onTriggerEnter;
};

}  // namespace

std::vector<LevelEntry> campaignRanger2_2Levels() {
  return {level<CampaignRanger2_2>("campaign_ranger_2_2")};
}

}  // namespace bs::levels
