// A frozen leader and crew woken by "react" or the second "defend" death; the leader's death sets off
// a volley of five fireballs that hurt both sides and wins 4 s later. Every death is logged.
#include "TroopFormationConfig/campaign/chapter9_11/frozen_camp.hpp"
#include "TroopFormationConfig/campaign/chapter9_11/leader_marking.hpp"
#include "TroopFormationConfig/campaign/chapter9_11/one_offs.hpp"

namespace bs::levels::ch911 {
namespace {

// Ties a timer, one area and unit deaths to the freeze state of the groups "Leader" and "Crew".
// One second after the start Standstillleader freezes both; the area callback and the death
// handler both thaw them through react(), so a change to the waking belongs there. Winnability is
// turned off at the start and not turned on again in this class: the battle is won by the direct
// Win() that the leader's death schedules.
class Campaign10b_6 final : public Level {
 public:
  Campaign10b_6() {
    define(handler::onDeployStart, &Campaign10b_6::onDeployStart);
    define(handler::onCameraAnimationFinish, &Campaign10b_6::onCameraAnimationFinish);
    define(handler::onLevelStart, &Campaign10b_6::onLevelStart);
    define(handler::onUnitDestroyed, &Campaign10b_6::onUnitDestroyed);
    define(handler::createStartingTroops, &Campaign10b_6::createStartingTroops);
    define("Standstillleader", &Campaign10b_6::Standstillleader);
    define("react", &Campaign10b_6::react);
    define("awarenessleader", &Campaign10b_6::awarenessleader);
    define("awarenesscrew", &Campaign10b_6::awarenesscrew);
    define("endeffect", &Campaign10b_6::endeffect);
    define("YouWon", &Campaign10b_6::YouWon);
    define("react_onTriggerEnter", &Campaign10b_6::react_onTriggerEnter);
  }

 private:
  void onDeployStart() {
    createStartingTroops(false);
    SpawnUnits("Enemy", Army2);
    markLeaderAtDeploy(*this);
  }

  void onCameraAnimationFinish(std::string) {}

  void onLevelStart() {
    SetTriggerCallbacks("react", &Campaign10b_6::react_onTriggerEnter, nil);
    SetBattleTimeoutTime(300);
    AddTimer(1, &Campaign10b_6::Standstillleader);
    SetVictoryBarType("ASSASSINATION");
    SetWinnable(false);
    markLeaderAtStart(*this);
  }

  void Standstillleader() {
    setFrozen(*this, "Leader", true);
    setFrozen(*this, "Crew", true);
  }

  // A defender passing through leaves the area armed; the first attacker wakes the camp and spends
  // it.
  void react_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    react();
    DisableTrigger("react");
  }

  void react() {
    awarenessleader();
    awarenesscrew();
  }
  void awarenessleader() { setFrozen(*this, "Leader", false); }
  void awarenesscrew() { setFrozen(*this, "Crew", false); }

  void onUnitDestroyed(UnitHandle unit) {
    print("triggered");
    if (unit.spawnId() == "Leader") {
      AddTimer(4, &Campaign10b_6::YouWon);
      endeffect();
    }
    if (unit.spawnId() == "defend") {
      // Deaths in other groups, the leader's included, do not move this number. The equality test
      // calls react() at the second death and not at the third; if the area has already woken the
      // camp, the call just clears the same state again.
      ++destroyed;
      if (destroyed == 2) react();
    }
  }

  void endeffect() {
    for (const char* at : {"fire1", "fire2", "fire3", "fire4", "fire5"}) CastSpell("Fireball", 10, at, 3);
  }

  void YouWon() { Win(); }

  void createStartingTroops(Value forPlinthInspector) {
    SpawnUnits("Leader", Leader);
    SpawnUnits("Crew", Army);
    SpawnUnits("defend", Army1);
    // In battle onDeployStart adds "Enemy" itself after calling this with false, so spawning it
    // here unconditionally would bring the group in twice.
    if (previewing(forPlinthInspector)) SpawnUnits("Enemy", Army2);
  }

  int Leader = 38;
  int Army = 25;
  int Army1 = 25;
  int Army2 = 25;
  int destroyed = 0;
};

}  // namespace

std::vector<LevelEntry> campaign10b_6Levels() { return {level<Campaign10b_6>("campaign10b_6")}; }

}  // namespace bs::levels::ch911
