// A chain mission whose pikemen hold still for the first 10 s of the battle.
#include "TroopFormationConfig/single_player/chain_mission.hpp"

namespace bs::levels::single_player {
namespace {

// Plays the chain's opening, then toggles one stand-guard order on the pikemen. Deploy spawns them
// and locks the buttons, battle start puts them on guard, and a timer releases them. Both steps go
// through the same helper, which looks the units up afresh on each call.
class SP_Mission7 final : public ChainMission {
 public:
  SP_Mission7()
      : ChainMission({.portrait = "Portraits/Archer_talkinghead",
                      .lines = {"TXT_MISSION7_3", "TXT_MISSION7_4"},
                      .position = "BOTTOM_LEFT"}) {
    define(handler::createStartingTroops, &SP_Mission7::createStartingTroops);
    define("stopdefender", &SP_Mission7::stopdefender);
    define("startdefender", &SP_Mission7::startdefender);
  }

 private:
  void createStartingTroops(bool forPlinthInspector) {
    if (forPlinthInspector) SpawnUnits("pike", 3);
  }
  void onDeployStart() override {
    // Does nothing when passed false, so the pikemen are spawned once, by the direct call below.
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
    // Counted from battle start, not deploy, so the pikemen are released with 110 of the 120 s
    // left.
    AddTimer(10, &SP_Mission7::startdefender);
  }
  void startdefender() { standGuard(false); }
};

}  // namespace

std::vector<LevelEntry> spMission7Levels() { return {level<SP_Mission7>("SP_Mission7")}; }

}  // namespace bs::levels::single_player
