// The elder-stone battle won at six kills: no further group, and victory possible 2 s after the
// sixth enemy death; the fatal area and the 150 s clock as in the first version.
#include "TroopFormationConfig/prototypes/elder_stone_field.hpp"

namespace bs::levels::prototypes {
namespace {

class CaptureTheElderStone2 final : public ElderStoneField {
 public:
  CaptureTheElderStone2() {
    define(handler::onDeployStart, &CaptureTheElderStone2::onDeployStart);
    define(handler::onLevelStart, &CaptureTheElderStone2::onLevelStart);
    define(handler::onUnitDestroyed, &CaptureTheElderStone2::onUnitDestroyed);
    define(handler::createStartingTroops, &CaptureTheElderStone2::createStartingTroops);
    define("winning", &CaptureTheElderStone2::winning);
  }

 private:
  void onDeployStart() {
    SpawnUnits("Enemy", Army);
    SetStandGuardButtonEnabled(false);
    PlayBattlefieldAnimation("ELDERSTONE2");
    SetAutoOrdersButtonEnabled(false);
    armDeadArea();
    if (HasBattleBeenRestarted()) ShowDialog(kGuardPortrait, "TXT_BATTLE_RESTARTED");
  }
  void onLevelStart() {
    SetBattleTimeoutTime(150);
    SetWinnable(false);
    SetMultipleUnitSelectionButtonEnabled(false);
    SetAutoOrdersButtonEnabled(false);
    SetStandGuardButtonEnabled(false);
    DisableNecromancer(true);
  }
  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    ++destroyed;
    if (destroyed == 6) AddTimer(2, &CaptureTheElderStone2::winning);
  }
  void winning() { SetWinnable(true); }
  void createStartingTroops(bool forPlinthInspector) {
    if (forPlinthInspector) SpawnUnits("Enemy", Army);
  }

  double Army = 2;
  int destroyed = 0;
};

}  // namespace

std::vector<LevelEntry> CaptureTheElderStone2Levels() {
  return {level<CaptureTheElderStone2>("CaptureTheElderStone2")};
}

}  // namespace bs::levels::prototypes
