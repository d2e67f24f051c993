// The later eighth chain missions: shuffled batches, then the leader, won when his fall is told.
// SP_mission8ALT brings the leader at the 7th enemy death; SP_mission8ALT_a sends a reinforcement at the
// 8th, the leader at the 10th and ends at the 11th.
#include "TroopFormationConfig/shared/shuffled_batches.hpp"
#include "TroopFormationConfig/single_player/chain_mission.hpp"

namespace bs::levels::single_player {
namespace {

constexpr const char* kRagnardip = "talkingheads/full/ragnardip";

struct LeaderRow {
  const char* portrait = "talkingheads/full/generictitan";
  bool lateLeader = false;  // a reinforcement at the 8th death, the leader at the 10th, the end at the 11th
};

class LeaderWaves final : public ChainMission {
 public:
  explicit LeaderWaves(LeaderRow row)
      : ChainMission({.portrait = row.portrait, .lines = {"TXT_MISSION8ALT_4"}}), row_(row) {
    define(handler::QueueAssets, &LeaderWaves::QueueAssets);
    define(handler::createStartingTroops, &LeaderWaves::createStartingTroops);
    define(handler::onUnitDestroyed, &LeaderWaves::onUnitDestroyed);
    define("spawnskeletons", &LeaderWaves::spawnskeletons);
    define("spawnskeleton2", &LeaderWaves::spawnskeleton2);
    define("framecamera", &LeaderWaves::framecamera);
    define("leaderArrives", &LeaderWaves::leaderArrives);
    define("endit", &LeaderWaves::endit);
  }

 private:
  void QueueAssets() { QueueVFX(idioms::kWarningEffect); }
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
        PlayVFX(idioms::kWarningEffect, "pos3");
        AddTimer(0.1, &LeaderWaves::framecamera);
        AddTimer(1, &LeaderWaves::leaderArrives);
      }
      if (destroyed == 11) ShowDialogInPosition(kRagnardip, "TXT_MISSION8ALT_7", "TOP_LEFT");
      return;
    }
    if (destroyed == 7) {
      PlayVFX(idioms::kWarningEffect, "pos3");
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

std::vector<LevelEntry> spMission8ALTLevels() {
  return {
      level<LeaderWaves>("SP_mission8ALT", LeaderRow{}),
      level<LeaderWaves>("SP_mission8ALT_a",
                         LeaderRow{.portrait = "talkingheads/full/Kobar", .lateLeader = true}),
  };
}

}  // namespace bs::levels::single_player
