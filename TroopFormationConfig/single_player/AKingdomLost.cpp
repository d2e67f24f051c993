// A break-out among the elder stones: the enemies on the field stand frozen until the player starts a
// multiple selection or walks into "setgo"; one ambush on the way, and at the goal "Area9" the last
// enemies appear and victory becomes possible, all within 360 s.
#include "TroopFormationConfig/shared/kingdom_road.hpp"
#include "TroopFormationConfig/single_player/single_player.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels::single_player {
namespace {

class AKingdomLost final : public Level {
 public:
  AKingdomLost() {
    define(handler::QueueAssets, &AKingdomLost::QueueAssets);
    define(handler::onDeployStart, &AKingdomLost::onDeployStart);
    define(handler::onLevelStart, &AKingdomLost::onLevelStart);
    define(handler::createStartingTroops, &AKingdomLost::createStartingTroops);
    define(handler::onCameraAnimationFinish, &AKingdomLost::onCameraAnimationFinish);
    define(handler::onMultiSelectStarted, &AKingdomLost::onMultiSelectStarted);
    define("Area3_onTriggerEnter", &AKingdomLost::Area3_onTriggerEnter);
    define("Area9_onTriggerEnter", &AKingdomLost::Area9_onTriggerEnter);
    define("setgo_onTriggerEnter", &AKingdomLost::setgo_onTriggerEnter);
    define("endlevel", &AKingdomLost::endlevel);
    define("endgame", &AKingdomLost::endgame);
    define("Setskeleton", &AKingdomLost::Setskeleton);
    define("Setskeletongo", &AKingdomLost::Setskeletongo);
  }

 private:
  void QueueAssets() { kingdom_road::queueElderStones(*this); }
  void onDeployStart() {
    createStartingTroops(false);
    SetWinnable(false);
    AddTargetCircle("Area9");
    SetTriggerCallbacks("Area3", &AKingdomLost::Area3_onTriggerEnter);
    SetTriggerCallbacks("Area9", &AKingdomLost::Area9_onTriggerEnter);
    SetTriggerCallbacks("setgo", &AKingdomLost::setgo_onTriggerEnter);
    kingdom_road::lightElderStones(*this, 6);
  }
  // The map places the frozen enemies; only the later groups are the level's.
  void createStartingTroops(bool forPlinthInspector) {
    if (!forPlinthInspector) return;
    for (const char* g : {"skeletonend", "ragnarend", "Spawn1"}) SpawnUnits(g);
  }
  void onCameraAnimationFinish(std::string camera) {
    if (camera == "CAMERA_INTRO*") ShowDialog(kGuardPortrait, "TXT_WINDINGROAD2_2");
  }
  void onLevelStart() {
    kingdom_road::startRoadClock(*this, &AKingdomLost::endlevel);
    SetVictoryBarEnabled(false);
    AddTimer(1, ShowDialogDismiss, kGuardPortrait, "TXT_WINDINGROAD2_4");
    AddTimer(1, ShowUIGuideArrow, "BtnMultiselect");
    SetPanningCamera(112.2, -142.4, 42.5, -0.78, -0.34);
    Setskeleton();
  }
  void endlevel() { Lose(); }
  void standGuard(bool on) {
    for (UnitHandle u : GetUnits("*", "*", 1)) SetUnitStandGuard(u, on);
  }
  void Setskeleton() { standGuard(true); }
  void Setskeletongo() { standGuard(false); }
  void onMultiSelectStarted() {
    HideUIGuideArrow("BtnMultiselect");
    Setskeletongo();
  }
  void setgo_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    Setskeletongo();
    HideUIGuideArrow("BtnMultiselect");
    DisableTrigger("setgo");
  }
  void Area3_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    HideDialog();
    DisableTrigger("Area3");
    SpawnUnits("Spawn1");
    ShowDialog(kGuardPortrait, "TXT_AKL_1");
  }
  void Area9_onTriggerEnter(UnitHandle unit) {
    if (!idioms::firstAttackerIn(*this, "Area9", unit)) return;
    SpawnUnits("skeletonend");
    SpawnUnits("ragnarend");
    ClearTargetCircles();
    SetWinnable(true);
    SetVictoryBarEnabled(true);
    AddTimer(15, &AKingdomLost::endgame);
  }
  // The great stone's glow goes out; the stones' glows go on.
  void endgame() {
    HideDialog();
    ShowDialog(kGuardPortrait, "TXT_AKINGDOMLOST_2");
    StopVFX(kingdom_road::kStoneGlow);
  }
};

}  // namespace

std::vector<LevelEntry> aKingdomLostLevels() { return {level<AKingdomLost>("AKingdomLost")}; }

}  // namespace bs::levels::single_player
