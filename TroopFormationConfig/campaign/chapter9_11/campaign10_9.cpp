// campaign10_9: two patrols walk to a middle point, stand there two seconds and walk on to their own
// waypoints, beside an enemy group placed at deploy. The host's victory rule is in force throughout.
#include "TroopFormationConfig/campaign/chapter9_11/one_offs.hpp"

namespace bs::levels::ch911 {

namespace {

class Campaign10_9 final : public Level {
 public:
  Campaign10_9() {
    define(handler::onDeployStart, &Campaign10_9::onDeployStart);
    define(handler::onLevelStart, &Campaign10_9::onLevelStart);
    define(handler::createStartingTroops, &Campaign10_9::createStartingTroops);
    define("midpat_onTriggerEnter", &Campaign10_9::midpat_onTriggerEnter);
    define("leftpat1_onTriggerEnter", &Campaign10_9::leftpat1_onTriggerEnter);
    define("rightpat1_onTriggerEnter", &Campaign10_9::rightpat1_onTriggerEnter);
  }

 private:
  void onDeployStart() {
    SpawnUnits("Enemy", Army2);
    createStartingTroops(false);
  }

  void createStartingTroops(bool forPlinthInspector) {
    if (!forPlinthInspector) return;
    SpawnUnits("Enemy", Army2);
    SpawnUnits("leftpat", Army);
    SpawnUnits("rightpat", Army);
  }

  void onLevelStart() {
    SetTriggerCallbacks("leftpat1", &Campaign10_9::leftpat1_onTriggerEnter);
    SetTriggerCallbacks("rightpat1", &Campaign10_9::rightpat1_onTriggerEnter);
    SetTriggerCallbacks("midpat", &Campaign10_9::midpat_onTriggerEnter);
    AddTimer(0, &Campaign10_9::patrigger);
  }

  void patrigger() {
    SpawnUnits("leftpat", Army);
    GiveNamedUnitMoveOrder("leftpat", "midpat");
    AddTimer(4, &Campaign10_9::rightpatrol);
    ShowDialog(idioms::kGuardPortrait, "TXT_CAMPAIGN_10_9_1");
  }

  void rightpatrol() {
    SpawnUnits("rightpat", Army);
    GiveNamedUnitMoveOrder("rightpat", "midpat");
  }

  // Each arriving patrol unit holds its whole patrol and sends it on 2 s later, once per unit held.
  void midpat_onTriggerEnter(UnitHandle unit) {
    const std::string group = unit.spawnId();
    if (group == "leftpat") {
      for (UnitHandle u : GetUnits("leftpat", "*", 1)) {
        SetUnitStandGuard(u, true);
        AddTimer(2, &Campaign10_9::leftback);
      }
    } else if (group == "rightpat") {
      for (UnitHandle u : GetUnits("rightpat", "*", 1)) {
        SetUnitStandGuard(u, true);
        AddTimer(2, &Campaign10_9::rightback);
      }
    }
  }

  void leftback() { GiveNamedUnitMoveOrder("leftpat", "leftpat1"); }
  void rightback() { GiveNamedUnitMoveOrder("rightpat", "rightpat1"); }

  // A waypoint area sends the other patrol back to the middle.
  void leftpat1_onTriggerEnter(UnitHandle unit) {
    if (unit.spawnId() == "rightpat") GiveNamedUnitMoveOrder("rightpat", "midpat");
  }
  void rightpat1_onTriggerEnter(UnitHandle unit) {
    if (unit.spawnId() == "leftpat") GiveNamedUnitMoveOrder("leftpat", "midpat");
  }

  double Army = 23, Army2 = 23;
};

}  // namespace

std::vector<LevelEntry> campaign10_9Levels() { return {level<Campaign10_9>("campaign10_9")}; }

}  // namespace bs::levels::ch911
