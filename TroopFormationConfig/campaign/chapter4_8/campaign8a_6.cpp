// campaign8a_6: a titan and its army, one trap; the battle becomes winnable 6 s after the 10th kill.
// The circle at "capture" only marks the way: entering it does nothing.
#include "TroopFormationConfig/campaign/chapter4_8/one_offs.hpp"

namespace bs::levels::ch48 {

namespace {

// Three independent strands run here: a timed intro that hides and restores the buttons, a trap
// that releases one group, and a kill count that opens the way to victory. Deploy starts the
// first, the battle start arms the second, and each defender's death feeds the third. This list is
// shared by the hiding and the restoring call, so both act on the same buttons.
constexpr std::initializer_list<Hud> kFourButtons = {Hud::MultipleSelection, Hud::StandGuard, Hud::AutoOrders,
                                                     Hud::Fight};

class Campaign8a_6 final : public OneOffBattle {
 public:
  Campaign8a_6() {
    define(handler::onDeployStart, &Campaign8a_6::onDeployStart);
    define(handler::createStartingTroops, &Campaign8a_6::createStartingTroops);
    define(handler::onLevelStart, &Campaign8a_6::onLevelStart);
    define(handler::onUnitDestroyed, &Campaign8a_6::onUnitDestroyed);
  }

 private:
  void onDeployStart() {
    SpawnUnits("Titan", Titan);
    SpawnUnits("Enemy", Army1);
    SetWinnable(false);
    createStartingTroops(false);
    AddTargetCircle("capture");
    setHud(*this, kFourButtons, false);
    AddTimer(5, &Campaign8a_6::intro);
  }

  void createStartingTroops(bool forPlinthInspector) {
    // "start" is spawned ahead of the check because both deploy and preview need it; onDeployStart
    // relies on this call for that group.
    SpawnUnits("start", Army1);
    if (!forPlinthInspector) return;
    SpawnUnits("Titan", Titan);
    SpawnUnits("Enemy", Army1);
    SpawnUnits("startTrap", Army);
  }

  // The two delays add up: 5 s from deploy to intro and 4 s more to startgame, so the buttons
  // return after 9 s.
  void intro() { AddTimer(4, &Campaign8a_6::startgame); }
  void startgame() { setHud(*this, kFourButtons, true); }

  void onLevelStart() { SetTriggerCallbacks("trap", &Campaign8a_6::trap_onTriggerEnter); }

  void trap_onTriggerEnter(UnitHandle unit) {
    // Other units leave before the trigger is disabled, so they do not use up the trap.
    if (!unit.attacker()) return;
    SpawnUnits("startTrap", Army);
    DisableTrigger("trap");
  }

  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    // The counter goes on rising after 10, but only the step from 9 to 10 starts the timer.
    if (++destroyed == 10) AddTimer(6, &Campaign8a_6::Final);
  }

  void Final() {
    HideDialog();
    SetWinnable(true);
  }

  int Army = 18;
  int Army1 = 18;
  int Titan = 28;
  int destroyed = 0;
};

}  // namespace

std::vector<LevelEntry> campaign8a_6Levels() { return {level<Campaign8a_6>("campaign8a_6")}; }

}  // namespace bs::levels::ch48
