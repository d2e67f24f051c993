// Ranger chapter 1, mission 1: the first player unit at "introcamtrigger" starts a cutscene in which an
// invincible ranger titan of level 30 destroys a militia squad; the titan is then killed and hidden,
// and the real one (level 3) takes its place. Camera control is taken away at Fight and only the
// cutscene gives it back. Portal disks and the fort bring skeletons and archers.
#include "TroopFormationConfig/faction_campaigns/ranger/ranger_mission.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels {
namespace {
using enum LevelGlobal;

// The cutscene groups' levels are the level's own.
const RangerMissionParams kParams = {.army = 4,
                                     .army1 = 5,
                                     .titan = 3,
                                     .clock = 300,
                                     .killTotal = 10,
                                     .preview = {{"start", Army},
                                                 {"spawn1", Army},
                                                 {"spawn2", Army},
                                                 {"spawn3", Army1},
                                                 {"spawnRanger1", Army},
                                                 {"spawnRanger2", Army},
                                                 {"spawnRanger3", Titan}}};

class CampaignRanger1_1 final : public RangerMission {
 public:
  CampaignRanger1_1() : RangerMission(kParams) {
    define(handler::onDeployStart, &CampaignRanger1_1::onDeployStart);
    define(handler::onLevelStart, &CampaignRanger1_1::onLevelStart);
    define("introcamtrigger_onTriggerEnter", &CampaignRanger1_1::introcamtrigger_onTriggerEnter);
    define("spawn1_onTriggerEnter", &CampaignRanger1_1::spawn1_onTriggerEnter);
    define("spawnRanger_onTriggerEnter", &CampaignRanger1_1::spawnRanger_onTriggerEnter);
    define("camera", &CampaignRanger1_1::camera);
    define("killtitanFX", &CampaignRanger1_1::killtitanFX);
    define("portalFX", &CampaignRanger1_1::portalFX);
    define("introscene", &CampaignRanger1_1::introscene);
    define("rangerinvulnerable", &CampaignRanger1_1::rangerinvulnerable);
    define("talkinghead", &CampaignRanger1_1::talkinghead);
    define("stoptalkinghead", &CampaignRanger1_1::stoptalkinghead);
    define("killmilitia", &CampaignRanger1_1::killmilitia);
    define("titanreturn", &CampaignRanger1_1::titanreturn);
    define("titaninvuloff", &CampaignRanger1_1::titaninvuloff);
    define("killtitan", &CampaignRanger1_1::killtitan);
    spawnFX1 =
        arrival({"spawnFX1", {"spawnFX1"}, "spawn1FX", {{"spawn1", LevelGlobal::Army}}, {"spawn1FX1"}});
    spawnFX2 =
        arrival({"spawnFX2", {"spawnFX2"}, "spawn2FX", {{"spawn2", LevelGlobal::Army}}, {"spawn1FX2"}});
    spawnFX3 =
        arrival({"spawnFX3", {"spawnFX3"}, "spawn3FX", {{"spawn3", LevelGlobal::Army1}}, {"spawn1FX3"}});
    spawn4FX = arrival({"spawn4FX", {"spawnFX4"}, "spawnRanger1", {{"spawnRanger1", LevelGlobal::Army}}});
    spawn5FX = arrival({"spawn5FX", {"spawnFX5"}, "spawnRanger2", {{"spawnRanger2", LevelGlobal::Army}}});
  }

 private:
  void onDeployStart() {
    SetWinnable(false);
    SetTriggerCallbacks("spawn1", &CampaignRanger1_1::spawn1_onTriggerEnter);
    SetTriggerCallbacks("spawnRanger", &CampaignRanger1_1::spawnRanger_onTriggerEnter);
    SetTriggerCallbacks("introcamtrigger", &CampaignRanger1_1::introcamtrigger_onTriggerEnter);
    SpawnUnits("start", Army);
  }

  // Kept as the campaign does it: no camera control from Fight until the cutscene starts, even when
  // the cutscene has already begun in deploy.
  void onLevelStart() {
    startClock();
    EnableCameraControl(false);
  }

  void introcamtrigger_onTriggerEnter(UnitHandle unit) {
    oneShot(unit, {"introcamtrigger"}, [&] {
      AddTimer(0.5, &CampaignRanger1_1::camera);
      AddTimer(1, &CampaignRanger1_1::killtitanFX);
      AddTimer(2, &CampaignRanger1_1::introscene);
    });
  }

  void camera() {
    FrameCamera("introcam");
    AddTimer(9, ReturnCamera);
  }
  void killtitanFX() {
    warn({"spawnFX6", "militiaFX"});
    AddTimer(1, &CampaignRanger1_1::portalFX);
  }
  void portalFX() { glow({"portalFX1", "portalFX2", "portalFX3"}); }

  // Times from here: 1 s after the entry's 2 s.
  void introscene() {
    SpawnUnits("titan", Army7);
    SpawnUnits("titan1", Army6);
    rangerinvulnerable();
    EnableCameraControl(true);
    AddTimer(1, &CampaignRanger1_1::talkinghead);
    AddTimer(4.1, &CampaignRanger1_1::killmilitia);
    AddTimer(7, &CampaignRanger1_1::titanreturn);
    AddTimer(7.5, &CampaignRanger1_1::titaninvuloff);
    AddTimer(8.5, &CampaignRanger1_1::killtitan);
  }
  void rangerinvulnerable() {
    for (UnitHandle u : GetUnits("titan", "*", 1)) EnableInvincibility(u);
  }
  void talkinghead() {
    ShowDialogInPosition(idioms::kGuardPortrait, "TXT_RANGERBAT_C1_M1_TH1", "BOTTOM_LEFT");
    AddTimer(9, &CampaignRanger1_1::stoptalkinghead);
  }
  void stoptalkinghead() { HideDialog(); }
  void killmilitia() {
    for (UnitHandle u : GetUnits("titan1", "*", 0)) KillUnit(u);
  }
  void titanreturn() {
    for (UnitHandle u [[maybe_unused]] : GetUnits("titan", "*", 1))
      GiveNamedUnitMoveOrder("titan", "spawnFX6");
  }
  void titaninvuloff() {
    for (UnitHandle u : GetUnits("titan", "*", 1)) DisableInvincibility(u);
  }
  // The real titan arrives once, as the cutscene titan vanishes; not at all when that one is dead.
  void killtitan() {
    for (UnitHandle u : GetUnits("titan", "*", 1)) {
      KillUnit(u);
      HideDeadUnit(u);
      SpawnUnits("spawnRanger3", Titan);
    }
  }

  void spawn1_onTriggerEnter(UnitHandle unit) {
    oneShot(unit, {"spawn1"}, [&] {
      AddTimer(0.1, spawnFX1);
      AddTimer(0.75, spawnFX2);
      AddTimer(2.5, spawnFX3);
    });
  }
  void spawnRanger_onTriggerEnter(UnitHandle unit) {
    oneShot(unit, {"spawnRanger"}, [&] {
      AddTimer(0.1, spawn4FX);
      AddTimer(0.2, spawn5FX);
    });
  }

  Function spawnFX1, spawnFX2, spawnFX3, spawn4FX, spawn5FX;
  Value Army6 = 10;  // the player's militia squad of the cutscene
  Value Army7 = 30;  // the cutscene ranger titan
};

}  // namespace

std::vector<LevelEntry> campaignRanger1_1Levels() {
  return {level<CampaignRanger1_1>("campaign_ranger_1_1")};
}

}  // namespace bs::levels
