// Ambush: a fixed timeline from level start, an ambush at 12 s and a titan with its escort ten seconds
// later; the eleventh enemy death wins at once. The host's own victory rule is never suspended.
#include "TroopFormationConfig/single_player/single_player.hpp"

namespace bs::levels::single_player {
namespace {

class SP_15 final : public Level {
 public:
  SP_15() {
    define(handler::QueueAssets, &SP_15::QueueAssets);
    define(handler::onDeployStart, &SP_15::onDeployStart);
    define(handler::createStartingTroops, &SP_15::createStartingTroops);
    define(handler::onLevelStart, &SP_15::onLevelStart);
    define(handler::onUnitDestroyed, &SP_15::onUnitDestroyed);
    define("ambush", &SP_15::ambush);
    define("playVFX", &SP_15::playVFX);
    define("ambush2", &SP_15::ambush2);
    define("removeText", &SP_15::removeText);
  }

 private:
  void QueueAssets() {
    QueueVFX(idioms::kWarningEffect);
    QueueVFX("ElderStone_EnergyPropStones");
  }
  void onDeployStart() { createStartingTroops(false); }
  void createStartingTroops(bool forPlinthInspector) {
    spawnStart();
    if (forPlinthInspector) {
      spawnStart();
      SpawnUnits("Enemy1", Army1);
      SpawnUnits("Enemy2", Army1);
      SpawnUnits("titan", Titan);
    }
  }
  void spawnStart() {
    SpawnUnits("Enemy", Army2);
    SpawnUnits("Archer", Army2);
  }
  void onLevelStart() {
    SetBattleTimeoutTime(240);
    AddTimer(12.0, &SP_15::ambush);
  }
  void ambush() {
    ShowDialog(kGuardPortrait, "TXT_MISSION4_5_2");
    SpawnUnits("Enemy1", Army1);
    AddTimer(10.0, &SP_15::ambush2);
    AddTimer(9.0, &SP_15::playVFX);
  }
  void playVFX() { PlayVFX(idioms::kWarningEffect, "titan"); }
  void ambush2() {
    SpawnUnits("Enemy2", Army1);
    SpawnUnits("titan", Titan);
    AddTimer(4.0, &SP_15::removeText);
  }
  void removeText() { HideDialog(); }
  void onUnitDestroyed(UnitHandle unit) {
    if (unit.defender() && ++destroyed == 11) Win();
  }

  double Army2 = 4, Army1 = 4, Titan = 8;
  int destroyed = 0;
};

}  // namespace

std::vector<LevelEntry> sp15Levels() { return {level<SP_15>("SP_15")}; }

}  // namespace bs::levels::single_player
