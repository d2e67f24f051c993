// A prisoner rescue among glowing elder stones: the first of the player's units at "Area1" frees the
// captives under a volley of fireballs, trap areas along the road bring groups and, at "Area9", an
// enemy titan; the tenth enemy death wins, and the road's clock loses at 360 s.
#include "TroopFormationConfig/prototypes/example_and_test_levels.hpp"
#include "TroopFormationConfig/shared/kingdom_road.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels::prototypes {
namespace {

using idioms::Hud;

// Locks three HUD controls at deploy start, frames the captives with the camera, then lets area
// entries and a death count drive the battle. Deployment sets the levels, spawns the first group
// and arms five areas, so it has to run before any entry reads Army or Titan. Each area answers
// only the player's units and switches itself off at the first of them. Enemy deaths are counted
// apart from the areas, and Win is called directly because the host's own victory is turned off at
// deployment.
class WindingRoad2 final : public Level {
 public:
  WindingRoad2() {
    define(handler::QueueAssets, &WindingRoad2::QueueAssets);
    define(handler::onDeployStart, &WindingRoad2::onDeployStart);
    define(handler::onLevelStart, &WindingRoad2::onLevelStart);
    define(handler::onCameraAnimationFinish, &WindingRoad2::onCameraAnimationFinish);
    define(handler::onTalkingHeadFinish, &WindingRoad2::onTalkingHeadFinish);
    define(handler::onUnitDestroyed, &WindingRoad2::onUnitDestroyed);
    define(handler::createStartingTroops, &WindingRoad2::createStartingTroops);
    define("framecamera", &WindingRoad2::framecamera);
    define("enablebuttons", &WindingRoad2::enablebuttons);
    define("Area1_onTriggerEnter", &WindingRoad2::Area1_onTriggerEnter);
    define("fireball", &WindingRoad2::fireball);
    define("SetAI3", &WindingRoad2::SetAI3);
    define("Area3_onTriggerEnter", &WindingRoad2::Area3_onTriggerEnter);
    define("Area4_onTriggerEnter", &WindingRoad2::Area4_onTriggerEnter);
    define("Area9_onTriggerEnter", &WindingRoad2::Area9_onTriggerEnter);
    define("SpawnOneEnemyUnit", &WindingRoad2::SpawnOneEnemyUnit);
    define("Area10_onTriggerEnter", &WindingRoad2::Area10_onTriggerEnter);
  }

 private:
  // One list serves both the lock at deploy start and the unlock in enablebuttons, so a control
  // added here is released as well as locked.
  static constexpr std::initializer_list<Hud> kHud = {Hud::AutoOrders, Hud::Fight, Hud::MultipleSelection};

  void QueueAssets() {
    QueueVFX(idioms::kWarningEffect);
    single_player::kingdom_road::queueElderStones(*this);
  }
  void onDeployStart() {
    SetWinnable(false);
    // With the flag false only "start1" comes, but the call also raises Army from 0 to 6 and Titan
    // from 5 to 11, the levels that the later spawns use.
    createStartingTroops(false);
    AddTargetCircle("Area1");
    SetTriggerCallbacks("Area1", &WindingRoad2::Area1_onTriggerEnter);
    SetTriggerCallbacks("Area3", &WindingRoad2::Area3_onTriggerEnter);
    SetTriggerCallbacks("Area4", &WindingRoad2::Area4_onTriggerEnter);
    SetTriggerCallbacks("Area9", &WindingRoad2::Area9_onTriggerEnter);
    SetTriggerCallbacks("Area10", &WindingRoad2::Area10_onTriggerEnter);
    single_player::kingdom_road::lightElderStones(*this, 10);
    idioms::setHud(*this, kHud, false);
  }
  void onCameraAnimationFinish(std::string cameraName) {
    if (cameraName != "CAMERA_INTRO*") return;
    ShowDialogInPosition(kGuardPortrait, "TXT_WR2_1", "BOTTOM_LEFT");
    framecamera();
  }
  // The camera comes back only through ReturnCamera.
  void framecamera() {
    FrameCamera("camPrisoners");
    AddTimer(5, ReturnCamera);
    EnableCameraControl(false);
    // Half a second after the camera's return at 5 s, so the controls come back once that return
    // has been requested.
    AddTimer(5.5, &WindingRoad2::enablebuttons);
  }
  // Runs twice, after the intro line and after the framing; the first unlocks the buttons.
  void onTalkingHeadFinish(std::string text) {
    // The text must match the line shown by onCameraAnimationFinish; if the two differ, this early
    // unlock is lost and the buttons wait for the 5.5 s timer.
    if (text == "TXT_WR2_1") AddTimer(0.5, &WindingRoad2::enablebuttons);
  }
  void enablebuttons() { idioms::setHud(*this, kHud, true); }
  void onLevelStart() { single_player::kingdom_road::startRoadClock(*this, Lose); }

  void Area1_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    // Disabled only after the side check, so an enemy unit that walks in does not use up the
    // rescue.
    DisableTrigger("Area1");
    SpawnUnits("Spawn4", Army);
    ClearTargetCircles();
    SetAI3();
    fireball();
  }
  void SetAI3() {
    // The wildcards leave the side as the only filter: whatever stands on side 2 goes over to side
    // 0, the player's.
    for (UnitHandle u : GetUnits("*", "*", 2)) SwitchSide(u, 0);
  }
  void fireball() {
    struct Strike {
      const char* area;
      double fourth;
    };
    // The six casts are requested in one pass, with no timer between them.
    for (const Strike& s : {Strike{"fb1", 0.1}, Strike{"fb2", 0.25}, Strike{"fb3", 0}, Strike{"fb4", 2},
                            Strike{"fb5", 2.7}, Strike{"fb6", 2.3}})
      CastSpell("Fireball", 1, s.area, s.fourth);
  }
  void Area3_onTriggerEnter(UnitHandle unit) { trap(unit, "Area3", "Spawn1"); }
  void Area4_onTriggerEnter(UnitHandle unit) { trap(unit, "Area4", "Spawn2"); }
  void Area10_onTriggerEnter(UnitHandle unit) { trap(unit, "Area10", "start2"); }
  void trap(UnitHandle unit, const char* area, const char* group) {
    if (!unit.attacker()) return;
    DisableTrigger(area);
    SpawnUnits(group, Army);
  }
  void Area9_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    DisableTrigger("Area9");
    PlayVFX(idioms::kWarningEffect, "bossspawn");
    // The warning plays at once and the titan follows 2 s later, at level 11.
    AddTimer(2, &WindingRoad2::SpawnOneEnemyUnit);
  }
  void SpawnOneEnemyUnit() { SpawnUnits("spawn3", Titan); }

  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    ++destroyed;
    // The test for equality makes this call happen once: an eleventh death moves the count to 11
    // and no longer matches.
    if (destroyed == 10) Win();
  }

  void createStartingTroops(bool forPlinthInspector) {
    Army = 6;
    Titan = 11;
    SpawnUnits("start1", Army);
    if (!forPlinthInspector) return;
    SpawnUnits("start1", Army);
    for (const char* g : {"Spawn4", "Spawn1", "Spawn2"}) SpawnUnits(g, Army);
    SpawnUnits("spawn3", Titan);
    SpawnUnits("start2", Army);
  }

  double Army = 0;
  double Titan = 5;
  int destroyed = 0;
};

}  // namespace

std::vector<LevelEntry> WindingRoad2Levels() { return {level<WindingRoad2>("WindingRoad2")}; }

}  // namespace bs::levels::prototypes
