// The elder-stone battle with three kill-gated respawns and no victory of its own: it ends when the
// 150 s clock runs out, through the fatal area, or when the player's army is gone.
#include "TroopFormationConfig/prototypes/elder_stone_field.hpp"

namespace bs::levels::prototypes {
namespace {

// Runs the battle from two death counts, one for each side, on top of what ElderStoneField
// provides. Deploying places the first enemies and arms the fatal area, and the level start sets
// the clock, suspends the victory and locks the controls. Defender deaths then bring
// reinforcements, while attacker deaths only prompt the guard to speak.
class CaptureTheElderStone final : public ElderStoneField {
 public:
  CaptureTheElderStone() {
    define(handler::onDeployStart, &CaptureTheElderStone::onDeployStart);
    define(handler::onLevelStart, &CaptureTheElderStone::onLevelStart);
    define(handler::onUnitDestroyed, &CaptureTheElderStone::onUnitDestroyed);
    define(handler::createStartingTroops, &CaptureTheElderStone::createStartingTroops);
  }

 private:
  void onDeployStart() {
    SpawnUnits("Enemy", Army);
    PlayBattlefieldAnimation("ELDERSTONE2");
    SetAutoOrdersButtonEnabled(false);
    SetStandGuardButtonEnabled(false);
    armDeadArea();
  }
  void onLevelStart() {
    SetBattleTimeoutTime(150);
    SetVictoryBarEnabled(false);
    SetWinnable(false);
    SetMultipleUnitSelectionButtonEnabled(false);
    SetStandGuardButtonEnabled(false);
    SetAutoOrdersButtonEnabled(false);
    DisableNecromancer(true);
  }
  void onUnitDestroyed(UnitHandle unit) {
    if (unit.defender()) {
      ++destroyeddef;
      if (destroyeddef == 1) {
        RespawnUnits("spawn1", Army);
      } else if (destroyeddef == 2) {
        RespawnUnits("spawn2", Army);
        // Timed from the second death, whatever falls meanwhile; unlike the other groups, spawn3
        // is called without Army.
        AddTimer(5, RespawnUnits, "spawn3");
      } else if (destroyeddef == 6) {
        // spawn2 comes a second time here; deaths three to five bring nothing.
        RespawnUnits("spawn2", Army);
        ShowDialog(kGuardPortrait, "TXT_CTES_1C");
      }
    } else if (unit.attacker()) {
      ++destroyatt;
      if (destroyatt == 1) ShowDialog(kGuardPortrait, "TXT_CTES_1B");
    }
  }
  void createStartingTroops(bool forPlinthInspector) {
    // In battle this spawns nothing, as onDeployStart places the enemies itself; the inspector
    // sees every group but spawn3.
    if (!forPlinthInspector) return;
    SpawnUnits("Enemy", Army);
    RespawnUnits("spawn1", Army);
    RespawnUnits("spawn2", Army);
  }

  double Army = 2;
  int destroyeddef = 0;
  int destroyatt = 0;
};

}  // namespace

std::vector<LevelEntry> CaptureTheElderStoneLevels() {
  return {level<CaptureTheElderStone>("CaptureTheElderStone")};
}

}  // namespace bs::levels::prototypes
