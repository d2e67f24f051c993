// A chain mission of two full shuffled batches of skeletons, the second winnable.
#include "TroopFormationConfig/shared/shuffled_batches.hpp"
#include "TroopFormationConfig/single_player/chain_mission.hpp"

namespace bs::levels::single_player {
namespace {

// Builds a timed two-wave battle on the chain's opening. Battle start prepares the shuffled
// groups, and each batch is then drawn from them, the first timer's handler starting the second
// timer. Winning is blocked at deploy until the second batch has been called.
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
    // Must run before the first timer fires, since both batches draw from these groups.
    makeShuffledGroups(*this, {"spawn1", "spawn2", "spawn3", "spawn4"});
    SetVictoryBarEnabled(true);
    AddTimer(5, &SP_Mission8::spawnskeletons);
  }
  void spawnskeletons() {
    respawnDrawn(*this, 4);
    // Starts when the first batch arrives, so the second comes 5 + 15 = 20 s into the battle.
    AddTimer(15, &SP_Mission8::spawnskeleton2);
  }
  void spawnskeleton2() {
    respawnDrawn(*this, 4);
    SetWinnable(true);
  }
};

}  // namespace

std::vector<LevelEntry> spMission8Levels() { return {level<SP_Mission8>("SP_Mission8")}; }

}  // namespace bs::levels::single_player
