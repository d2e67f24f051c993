// Two capture points: moving towards either flank or onto either capture zone releases groups; taking
// one zone moves the circle to the other. The seventeenth enemy death wins 3 s later; the 360 s clock
// running out loses.
#include "TroopFormationConfig/single_player/single_player.hpp"

namespace bs::levels::single_player {
namespace {

// Deploy places one group and suspends the victory rule; from level start the five areas bring the
// rest, while enemy deaths are counted towards the win.
class SP_19 final : public Level {
 public:
  SP_19() {
    define(handler::onDeployStart, &SP_19::onDeployStart);
    define(handler::createStartingTroops, &SP_19::createStartingTroops);
    define(handler::onLevelStart, &SP_19::onLevelStart);
    define(handler::onCameraAnimationFinish, &SP_19::onCameraAnimationFinish);
    define(handler::onUnitDestroyed, &SP_19::onUnitDestroyed);
    define("RightSideTrigger_onTriggerEnter", &SP_19::RightSideTrigger_onTriggerEnter);
    define("LeftLowerTrigger_onTriggerEnter", &SP_19::LeftLowerTrigger_onTriggerEnter);
    define("LeftUpperTrigger_onTriggerEnter", &SP_19::LeftUpperTrigger_onTriggerEnter);
    define("Capture1_onTriggerEnter", &SP_19::Capture1_onTriggerEnter);
    define("Capture2_onTriggerEnter", &SP_19::Capture2_onTriggerEnter);
    define("victory", &SP_19::victory);
  }

 private:
  void onDeployStart() {
    AddTargetCircle("Capture1");
    AddTargetCircle("Capture2");
    createStartingTroops(false);
    // Without this, killing the "start" group before an area has released more would empty the
    // field and end the battle as a victory.
    SetWinnable(false);
  }
  void createStartingTroops(bool forPlinthInspector) {
    SpawnUnits("start", Army);
    // Normal deploy passes false and stops here, which leaves the other seven groups to the areas.
    if (!forPlinthInspector) return;
    SpawnUnits("start", Army);
    for (const char* g : {"spawn5", "spawn6", "spawn7", "spawn1", "spawn3", "spawn2", "spawn4"})
      SpawnUnits(g, Army);
  }
  void onCameraAnimationFinish(std::string camera) {
    // This is a plain string comparison, so the asterisk is part of the camera's name and not a
    // wildcard.
    if (camera == "CAMERA_INTRO*") ShowDialogDismiss(kGuardPortrait, "TXT_SP19_1");
  }
  void onLevelStart() {
    SetTriggerCallbacks("RightSideTrigger", &SP_19::RightSideTrigger_onTriggerEnter);
    SetTriggerCallbacks("LeftLowerTrigger", &SP_19::LeftLowerTrigger_onTriggerEnter);
    SetTriggerCallbacks("LeftUpperTrigger", &SP_19::LeftUpperTrigger_onTriggerEnter);
    SetTriggerCallbacks("Capture1", &SP_19::Capture1_onTriggerEnter);
    SetTriggerCallbacks("Capture2", &SP_19::Capture2_onTriggerEnter);
    idioms::losingClock(*this, 360);
  }
  // The flank areas stay armed; their group comes once all the same.
  void flank(UnitHandle unit, const char* group) {
    if (unit.attacker()) SpawnUnits(group, Army);
  }
  void RightSideTrigger_onTriggerEnter(UnitHandle unit) { flank(unit, "spawn5"); }
  void LeftLowerTrigger_onTriggerEnter(UnitHandle unit) { flank(unit, "spawn6"); }
  void LeftUpperTrigger_onTriggerEnter(UnitHandle unit) { flank(unit, "spawn7"); }
  // Taking a zone clears every circle and marks the other zone.
  void capture(UnitHandle unit, const char* zone, const char* other, const char* first, const char* second) {
    // An enemy walking over the zone neither releases groups nor uses the zone up.
    if (!unit.attacker()) return;
    SpawnUnits(first, Army);
    SpawnUnits(second, Army);
    // The clear must come before the add, or it would wipe the other zone's new circle too.
    ClearTargetCircles(zone);
    AddTargetCircle(other);
    DisableTrigger(zone);
  }
  void Capture1_onTriggerEnter(UnitHandle unit) { capture(unit, "Capture1", "Capture2", "spawn1", "spawn3"); }
  void Capture2_onTriggerEnter(UnitHandle unit) { capture(unit, "Capture2", "Capture1", "spawn2", "spawn4"); }
  void onUnitDestroyed(UnitHandle unit) {
    // Player losses never reach the increment. The test is for equality, so the 17th enemy death
    // starts the timer and an 18th within the 3 s starts no second one.
    if (unit.defender() && ++destroyed == 17) AddTimer(3, &SP_19::victory);
  }
  void victory() {
    // Lifts the suspension set at deploy.
    SetWinnable(true);
    Win();
  }

  // Passed with every spawn; the winning count of 17 is a separate literal, so changing one leaves
  // the other as it is.
  double Army = 17;
  int destroyed = 0;
};

}  // namespace

std::vector<LevelEntry> sp19Levels() { return {level<SP_19>("SP_19")}; }

}  // namespace bs::levels::single_player
