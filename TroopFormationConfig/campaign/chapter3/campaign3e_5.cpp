// Region 3e's run to the "win" area: three volley areas on the way each bring a wave that is then sent
// running to a set point; the first of the player's units to reach "win" wins.
#include "TroopFormationConfig/campaign/chapter2_battle.hpp"
#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels::ch3 {
namespace {

using campaign::Hud;

// Progress depends on where the player's units go, not on kills, so no unit deaths are counted.
// The constructor names the handlers, onLevelStart attaches them to their areas, and volleyArea
// does the work for the three that bring a volley.
class Campaign3e_5 final : public Level {
 public:
  Campaign3e_5() {
    define(handler::QueueAssets, &Campaign3e_5::QueueAssets);
    define(handler::onDeployStart, &Campaign3e_5::onDeployStart);
    define(handler::onLevelStart, &Campaign3e_5::onLevelStart);
    define(handler::createStartingTroops, &Campaign3e_5::createStartingTroops);
    define("fireballTrigger1_onTriggerEnter", &Campaign3e_5::fireballTrigger1_onTriggerEnter);
    define("fireballTrigger2_onTriggerEnter", &Campaign3e_5::fireballTrigger2_onTriggerEnter);
    define("fireballTrigger3_onTriggerEnter", &Campaign3e_5::fireballTrigger3_onTriggerEnter);
    define("skeletonSpawn_onTriggerEnter", &Campaign3e_5::skeletonSpawn_onTriggerEnter);
    define("win_onTriggerEnter", &Campaign3e_5::win_onTriggerEnter);
  }

 private:
  void QueueAssets() {
    QueueVFX("PA_SpawnReinforcement");
    QueueVFX("ElderStone_EnergyPropStones");
  }
  void onDeployStart() {
    SpawnUnits("Enemy", Army);
    SpawnUnits("Enemy1", Army1);
    // With winnable off, the level is meant to end through the Win call in win_onTriggerEnter, so
    // clearing the field is not the goal.
    SetWinnable(false);
    // With false this returns straight away; the two opening groups have already been spawned
    // above. The method matters for the preview, which shows them together with all four waves.
    createStartingTroops(false);
    campaign::setHud(*this, {Hud::MultipleSelection, Hud::StandGuard, Hud::AutoOrders, Hud::Fight}, false);
    ShowDialogEternal(idioms::kGuardPortrait, "TXT_MISSION3C_5_1");
    AddTimer(4, HideDialog);
    // During deployment the goal is marked with an arrow. onLevelStart clears that marker and
    // draws a plain circle in the same place, so the clearing there has to come before the new
    // circle.
    AddTargetCircleWithArrow("win");
    AddTimer(4, &Campaign3e_5::EnableControls);
  }
  void createStartingTroops(bool forPlinthInspector) {
    if (!forPlinthInspector) return;
    SpawnUnits("Enemy", Army);
    SpawnUnits("Enemy1", Army1);
    for (const char* g : {"wave1", "wave2", "wave3", "wave4"}) SpawnUnits(g, Army);
  }
  // This list is not the one locked in onDeployStart: it has SelectionChange where that one has
  // StandGuard. A change to either list should be checked against the other.
  void EnableControls() {
    campaign::setHud(*this, {Hud::AutoOrders, Hud::Fight, Hud::MultipleSelection, Hud::SelectionChange},
                     true);
  }
  void onLevelStart() {
    ClearTargetCircles();
    SetTriggerCallbacks("fireballTrigger1", &Campaign3e_5::fireballTrigger1_onTriggerEnter, nil);
    SetTriggerCallbacks("fireballTrigger2", &Campaign3e_5::fireballTrigger2_onTriggerEnter, nil);
    SetTriggerCallbacks("fireballTrigger3", &Campaign3e_5::fireballTrigger3_onTriggerEnter, nil);
    SetTriggerCallbacks("skeletonSpawn", &Campaign3e_5::skeletonSpawn_onTriggerEnter, nil);
    SetTriggerCallbacks("win", &Campaign3e_5::win_onTriggerEnter, nil);
    AddTargetCircle("win");
  }
  // A volley, a wave that appears and is sent running a moment later, the area closed behind it.
  void volleyArea(const char* area, std::initializer_list<const char*> volley, const char* wave,
                  double runAfter, const char* runTo) {
    // The wave is spawned before its order is timed, because the order finds the group by name.
    // For "wave1" the run to "run1" begins 1.5 seconds after the spawn; the other two waves wait
    // 2.5.
    campaign::alliedVolley(*this, volley);
    SpawnUnits(wave, Army);
    AddTimer(runAfter, GiveNamedUnitMoveOrder, wave, runTo);
    // Closing the area in the same call makes the volley and wave happen once, however many units
    // follow. The attacker test is left to the callers.
    DisableTrigger(area);
  }
  void fireballTrigger1_onTriggerEnter(UnitHandle unit) {
    if (unit.attacker()) volleyArea("fireballTrigger1", {"fireball1", "fireball2"}, "wave1", 1.5, "run1");
  }
  void fireballTrigger2_onTriggerEnter(UnitHandle unit) {
    if (unit.attacker()) volleyArea("fireballTrigger2", {"fireball3", "fireball4"}, "wave2", 2.5, "run2");
  }
  void fireballTrigger3_onTriggerEnter(UnitHandle unit) {
    if (unit.attacker()) volleyArea("fireballTrigger3", {"fireball5", "fireball6"}, "wave3", 2.5, "run3");
  }
  // This area brings its wave without a volley and gives it no order to run, so it does not go
  // through volleyArea.
  void skeletonSpawn_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    SpawnUnits("wave4", Army);
    DisableTrigger("skeletonSpawn");
  }
  // Enemy units can pass through "win" without effect; a single attacker is enough, whatever is
  // still alive on the field.
  void win_onTriggerEnter(UnitHandle unit) {
    if (unit.attacker()) Win();
  }

  // Army is used for "Enemy" and all four waves, so changing it moves them together. Army1 applies
  // to "Enemy1" alone.
  int Army = 2, Army1 = 3;
};

}  // namespace

std::vector<LevelEntry> campaign3e_5Levels() { return {level<Campaign3e_5>("campaign3e_5")}; }

}  // namespace bs::levels::ch3
