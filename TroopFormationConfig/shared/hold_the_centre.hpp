// Hold the centre: the enemy comes in three kill-gated waves and must never reach the central zone.
// One enemy inside "protect" loses the battle 3 s later; the sixth enemy death brings the last wave and
// gives the host back its rule that a field without enemies is a victory. The level never wins by
// itself. Other maps play the same battle, so the class lives here for every folder to register.
#pragma once

#include <string>

#include "scripting/idioms.hpp"
#include "scripting/level.hpp"

namespace bs::levels::single_player {

using idioms::kGuardPortrait;

class HoldTheCentre final : public Level {
 public:
  HoldTheCentre() {
    define(handler::onDeployStart, &HoldTheCentre::onDeployStart);
    define(handler::createStartingTroops, &HoldTheCentre::createStartingTroops);
    define(handler::onCameraAnimationFinish, &HoldTheCentre::onCameraAnimationFinish);
    define(handler::onLevelStart, &HoldTheCentre::onLevelStart);
    define(handler::onUnitDestroyed, &HoldTheCentre::onUnitDestroyed);
    define("protect_onTriggerEnter", &HoldTheCentre::protect_onTriggerEnter);
    define("gameover", &HoldTheCentre::gameover);
    define("SetupVictoryBar", &HoldTheCentre::SetupVictoryBar);
  }

 private:
  void onDeployStart() {
    createStartingTroops(false);
    SetWinnable(false);
    AddTargetCircle("protect");
    DisableNecromancer();
  }
  // Only the level table: the waves come from the battle's own events, and the preview shows nothing.
  void createStartingTroops(bool /*forPlinthInspector*/) {
    Army = idioms::usualLevel(GetPlayerCastleLevel());
  }
  void onCameraAnimationFinish(std::string camera) {
    if (camera == "CAMERA_INTRO*") ShowDialogDismiss(kGuardPortrait, "TXT_SP21_1");
  }
  void onLevelStart() {
    SetupVictoryBar();
    SetTriggerCallbacks("protect", &HoldTheCentre::protect_onTriggerEnter);
    RespawnUnits("rand1", Army);
    RespawnUnits("rand2", Army);
  }
  void SetupVictoryBar() {
    SetVictoryBarType("WAVES");
    for (double mark : {2.0 / 10, 4.0 / 10, 6.0 / 10, 1.0}) AddVictoryBarMarker(mark);
  }
  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    switch (++destroyed) {
      case 2:
        RespawnUnits("rand1", Army);
        break;
      case 4:
        RespawnUnits("rand2", Army);
        break;
      case 6:
        RespawnUnits("rand3", Army);
        SetWinnable(true);
        break;
      default:
        break;
    }
  }
  // The zone stays armed: every enemy that enters shows the line and schedules a defeat; the first ends
  // the battle.
  void protect_onTriggerEnter(UnitHandle unit) {
    if (!unit.defender()) return;
    ShowDialog(kGuardPortrait, "TXT_SP21_2");
    AddTimer(3.0, &HoldTheCentre::gameover);
  }
  void gameover() { Lose(); }

  int destroyed = 0;
  double Army = 0;
};

}  // namespace bs::levels::single_player
