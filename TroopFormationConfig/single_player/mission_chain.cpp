// The mission chain: six short missions that open a battle the same way. The HUD is locked at deploy,
// the intro camera's end starts the opening line or lines, and only the close of a named line unlocks
// the Fight button; auto orders and multiple selection stay locked for the whole battle. The fights
// against one group and the wave missions each build on that opening.
#include "TroopFormationConfig/single_player/shuffled_batches.hpp"
#include "TroopFormationConfig/single_player/single_player.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels::single_player {
namespace {

using idioms::Hud;

struct Opening {
  const char* portrait = kGuard;
  std::vector<const char*> lines;  // shown in turn; the last is the unlock key
  const char* position = "TOP_LEFT";
  bool dismiss = false;  // lines the player dismisses rather than ones that close by themselves
};

class ChainMission : public Level {
 protected:
  explicit ChainMission(Opening opening) : opening_(std::move(opening)) {
    define("onDeployStart", &ChainMission::onDeployStart);
    define("onLevelStart", &ChainMission::onLevelStart);
    define("onCameraAnimationFinish", &ChainMission::onCameraAnimationFinish);
    define("onTalkingHeadFinish", &ChainMission::onTalkingHeadFinish);
  }
  virtual void onDeployStart() = 0;
  virtual void onLevelStart() = 0;
  virtual void lineClosed(const std::string& /*text*/) {}
  void lock(std::initializer_list<Hud> buttons) { idioms::setHud(*this, buttons, false); }

 private:
  void onCameraAnimationFinish(std::string camera) {
    if (camera != "CAMERA_INTRO*") return;
    for (const char* line : opening_.lines) {
      if (opening_.dismiss)
        ShowDialogDismissInPosition(opening_.portrait, line, opening_.position);
      else
        ShowDialogInPosition(opening_.portrait, line, opening_.position);
    }
  }
  void onTalkingHeadFinish(std::string text) {
    if (text == opening_.lines.back()) SetFightButtonEnabled(true);
    lineClosed(text);
  }

  const Opening opening_;
};

// ---- one group, its level from the castle level ----------------------------------------------------

struct CastleFightRow {
  Opening opening;
  bool restartLine = true;
  double (*battleTable)(double) = nullptr;  // none: the battle keeps the standard table's level
};

// The castle level + 2 up to castle level 4, the castle level from 5 on.
double mission6Table(double rank) { return rank <= 4 ? rank + 2 : rank; }

class CastleFight final : public ChainMission {
 public:
  explicit CastleFight(CastleFightRow row) : ChainMission(row.opening), row_(std::move(row)) {
    define("createStartingTroops", &CastleFight::createStartingTroops);
  }

 private:
  void createStartingTroops(bool forPlinthInspector) {
    Rank = GetPlayerCastleLevel();
    Army = idioms::usualLevel(Rank);
    if (forPlinthInspector) SpawnUnits("spawn", Army);
  }
  void onDeployStart() override {
    createStartingTroops(false);
    lock({Hud::Fight, Hud::AutoOrders, Hud::MultipleSelection});
    if (row_.restartLine && HasBattleBeenRestarted()) ShowDialog(kGuard, "TXT_BATTLE_RESTARTED");
    if (row_.battleTable) {
      Rank = GetPlayerCastleLevel();
      Army = row_.battleTable(Rank);
    }
    SpawnUnits("spawn", Army);
  }
  void onLevelStart() override {
    SetBattleTimeoutTime(120, 0);
    SetMultipleUnitSelectionButtonEnabled(false);
  }

  const CastleFightRow row_;
  double Rank = 0, Army = 0;
};

// ---- SP_Mission7: the pikemen hold still for 10 s -------------------------------------------------

class SP_Mission7 final : public ChainMission {
 public:
  SP_Mission7()
      : ChainMission({.portrait = "Portraits/Archer_talkinghead",
                      .lines = {"TXT_MISSION7_3", "TXT_MISSION7_4"},
                      .position = "BOTTOM_LEFT"}) {
    define("createStartingTroops", &SP_Mission7::createStartingTroops);
    define("stopdefender", &SP_Mission7::stopdefender);
    define("startdefender", &SP_Mission7::startdefender);
  }

 private:
  void createStartingTroops(bool forPlinthInspector) {
    if (forPlinthInspector) SpawnUnits("pike", 3);
  }
  void onDeployStart() override {
    createStartingTroops(false);
    lock({Hud::AutoOrders, Hud::MultipleSelection});
    SpawnUnits("pike", 3);
    lock({Hud::Fight});
  }
  void onLevelStart() override {
    SetMultipleUnitSelectionButtonEnabled(false);
    SetBattleTimeoutTime(120, 0);
    stopdefender();
  }
  void standGuard(bool on) {
    for (UnitHandle u : GetUnits("pike", "*", 1)) SetUnitStandGuard(u, on);
  }
  void stopdefender() {
    standGuard(true);
    AddTimer(10, &SP_Mission7::startdefender);
  }
  void startdefender() { standGuard(false); }
};

// ---- SP_Mission8: two full shuffled batches -------------------------------------------------------

class SP_Mission8 final : public ChainMission {
 public:
  SP_Mission8() : ChainMission({.lines = {"TXT_MISSION8_1", "TXT_MISSION8_2"}, .dismiss = true}) {
    define("spawnskeletons", &SP_Mission8::spawnskeletons);
    define("spawnskeleton2", &SP_Mission8::spawnskeleton2);
  }

 private:
  void onDeployStart() override {
    SetWinnable(false);
    lock({Hud::AutoOrders, Hud::Fight});
  }
  void onLevelStart() override {
    SetMultipleUnitSelectionButtonEnabled(false);
    makeShuffledGroups(*this, {"spawn1", "spawn2", "spawn3", "spawn4"});
    SetVictoryBarEnabled(true);
    AddTimer(5, &SP_Mission8::spawnskeletons);
  }
  void spawnskeletons() {
    respawnDrawn(*this, 4);
    AddTimer(15, &SP_Mission8::spawnskeleton2);
  }
  void spawnskeleton2() {
    respawnDrawn(*this, 4);
    SetWinnable(true);
  }
};

// ---- the later eighth missions: the leader, won when his fall is told ----------------------------

constexpr const char* kRagnardip = "talkingheads/full/ragnardip";

struct LeaderRow {
  const char* portrait = "talkingheads/full/generictitan";
  bool lateLeader = false;  // a reinforcement at the 8th death, the leader at the 10th, the end at the 11th
};

class LeaderWaves final : public ChainMission {
 public:
  explicit LeaderWaves(LeaderRow row)
      : ChainMission({.portrait = row.portrait, .lines = {"TXT_MISSION8ALT_4"}}), row_(row) {
    define("QueueAssets", &LeaderWaves::QueueAssets);
    define("createStartingTroops", &LeaderWaves::createStartingTroops);
    define("onUnitDestroyed", &LeaderWaves::onUnitDestroyed);
    define("spawnskeletons", &LeaderWaves::spawnskeletons);
    define("spawnskeleton2", &LeaderWaves::spawnskeleton2);
    define("framecamera", &LeaderWaves::framecamera);
    define("leaderArrives", &LeaderWaves::leaderArrives);
    define("endit", &LeaderWaves::endit);
  }

 private:
  void QueueAssets() { QueueVFX("PA_SpawnReinforcement"); }
  void createStartingTroops(bool forPlinthInspector) {
    if (row_.lateLeader) Army = idioms::usualLevel(GetPlayerCastleLevel());
    if (!forPlinthInspector) return;
    for (const char* g : {"spawn1", "spawn2", "spawn3", "spawn4", "ragnardude"}) SpawnUnits(g);
  }
  void onDeployStart() override {
    createStartingTroops(false);
    SetWinnable(false);
    lock({Hud::MultipleSelection, Hud::AutoOrders, Hud::Fight});
  }
  void onLevelStart() override {
    makeShuffledGroups(*this, {"spawn1", "spawn2", "spawn3", "spawn4"});
    SetVictoryBarEnabled(false);
    AddTimer(5, &LeaderWaves::spawnskeletons);
    SetPanningCamera(18.5, -115.7, 49.8, 0.0, -0.46);
  }
  // Three draws a batch: the second batch ends the first cycle and begins a new one.
  void spawnskeletons() {
    respawnDrawn(*this, 3);
    AddTimer(15, &LeaderWaves::spawnskeleton2);
  }
  void spawnskeleton2() { respawnDrawn(*this, 3); }
  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    ++destroyed;
    if (row_.lateLeader) {
      if (destroyed == 8) RespawnUnits("Skeleton_Spawn", Army);
      if (destroyed == 10) {
        PlayVFX("PA_SpawnReinforcement", "pos3");
        AddTimer(0.1, &LeaderWaves::framecamera);
        AddTimer(1, &LeaderWaves::leaderArrives);
      }
      if (destroyed == 11) ShowDialogInPosition(kRagnardip, "TXT_MISSION8ALT_7", "TOP_LEFT");
      return;
    }
    if (destroyed == 7) {
      PlayVFX("PA_SpawnReinforcement", "pos3");
      AddTimer(1, ShowDialogInPosition, kRagnardip, "TXT_MISSION8ALT_6", "TOP_LEFT");
      AddTimer(2, SpawnUnits, "ragnardude");
      AddTimer(6, HideDialog);
    }
    if (unit.spawnId() == "ragnardude") ShowDialogInPosition(kRagnardip, "TXT_MISSION8ALT_7", "TOP_LEFT");
  }
  void framecamera() {
    FrameCamera("pos3");
    EnableCameraControl(true);
    AddTimer(4.5, ReturnCamera);
  }
  void leaderArrives() {
    SpawnUnits("ragnardude");
    ShowDialogInPosition(kRagnardip, "TXT_MISSION8ALT_6", "TOP_LEFT");
    AddTimer(6, HideDialog);
  }
  void lineClosed(const std::string& text) override {
    if (text == "TXT_MISSION8ALT_7") endit();
  }
  void endit() { Win(); }

  const LeaderRow row_;
  double Army = 0;
  int destroyed = 0;
};

}  // namespace

std::vector<LevelEntry> missionChainLevels() {
  const char* kind = "single_player";
  return {
      kindLevel<CastleFight>("SP_Mission5", kind, CastleFightRow{.opening = {.lines = {"TXT_MISSION5_1"}}}),
      kindLevel<CastleFight>(
          "SP_Mission6", kind,
          CastleFightRow{
              .opening = {.lines = {"TXT_MISSION6_2"}}, .restartLine = false, .battleTable = &mission6Table}),
      kindLevel<SP_Mission7>("SP_Mission7", kind),
      kindLevel<SP_Mission8>("SP_Mission8", kind),
      kindLevel<LeaderWaves>("SP_mission8ALT", kind, LeaderRow{}),
      kindLevel<LeaderWaves>("SP_mission8ALT_a", kind,
                         LeaderRow{.portrait = "talkingheads/full/Kobar", .lateLeader = true}),
  };
}

}  // namespace bs::levels::single_player
