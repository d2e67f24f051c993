// A defence of the central area "protect" against groups from four corners: an enemy that reaches it
// loses the battle 3 s later, the fourth enemy death brings the last two corners, and the eighth gives
// the host back its rule that a field without enemies is a victory.
#include "TroopFormationConfig/single_player/single_player.hpp"

namespace bs::levels::single_player {
namespace {

class AKingdomReclaimed final : public Level {
 public:
  AKingdomReclaimed() {
    define(handler::onDeployStart, &AKingdomReclaimed::onDeployStart);
    define(handler::onLevelStart, &AKingdomReclaimed::onLevelStart);
    define(handler::onCameraAnimationFinish, &AKingdomReclaimed::onCameraAnimationFinish);
    define(handler::onUnitDestroyed, &AKingdomReclaimed::onUnitDestroyed);
    define("SetupVictoryBar", &AKingdomReclaimed::SetupVictoryBar);
    define("protect_onTriggerEnter", &AKingdomReclaimed::protect_onTriggerEnter);
    define("NW_onTriggerEnter", &AKingdomReclaimed::NW_onTriggerEnter);
    define("NE_onTriggerEnter", &AKingdomReclaimed::NE_onTriggerEnter);
    define("SW_onTriggerEnter", &AKingdomReclaimed::SW_onTriggerEnter);
    define("SE_onTriggerEnter", &AKingdomReclaimed::SE_onTriggerEnter);
    define("gameover", &AKingdomReclaimed::gameover);
  }

 private:
  void onDeployStart() {
    SetWinnable(false);
    AddTargetCircle("protect");
  }
  void onCameraAnimationFinish(std::string camera) {
    if (camera == "CAMERA_INTRO*") ShowMessageBox("TXT_WINDINGROAD2_1", "TXT_AKR_1");
  }
  void onLevelStart() {
    SetupVictoryBar();
    SetTriggerCallbacks("protect", &AKingdomReclaimed::protect_onTriggerEnter);
    SetTriggerCallbacks("NW", &AKingdomReclaimed::NW_onTriggerEnter);
    SetTriggerCallbacks("NE", &AKingdomReclaimed::NE_onTriggerEnter);
    SetTriggerCallbacks("SW", &AKingdomReclaimed::SW_onTriggerEnter);
    SetTriggerCallbacks("SE", &AKingdomReclaimed::SE_onTriggerEnter);
    SpawnUnits("spawnNE");
    SpawnUnits("spawnNW");
  }
  void SetupVictoryBar() {
    SetVictoryBarType("WAVES");
    AddVictoryBarMarker(4.0 / 8);
    AddVictoryBarMarker(1.0);
  }
  // The corners stay armed: every enemy that enters tells its corner again.
  void corner(UnitHandle unit, const char* key) {
    if (unit.defender()) ShowDialog(kGuardPortrait, key);
  }
  void NW_onTriggerEnter(UnitHandle unit) { corner(unit, "TXT_AKR_2"); }
  void SW_onTriggerEnter(UnitHandle unit) { corner(unit, "TXT_AKR_3"); }
  void NE_onTriggerEnter(UnitHandle unit) { corner(unit, "TXT_AKR_4"); }
  void SE_onTriggerEnter(UnitHandle unit) { corner(unit, "TXT_AKR_5"); }
  void protect_onTriggerEnter(UnitHandle unit) {
    if (!unit.defender()) return;
    ShowDialog(kGuardPortrait, "TXT_SP21_2");
    AddTimer(3, &AKingdomReclaimed::gameover);
  }
  void gameover() { Lose(); }
  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    ++destroyed;
    if (destroyed == 4) {
      SpawnUnits("spawnSE");
      SpawnUnits("spawnSW");
    } else if (destroyed == 8) {
      SetWinnable(true);
    }
  }

  int destroyed = 0;
};

}  // namespace

std::vector<LevelEntry> aKingdomReclaimedLevels() { return {level<AKingdomReclaimed>("AKingdomReclaimed")}; }

}  // namespace bs::levels::single_player
