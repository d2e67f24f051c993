// A trap and a kill-count end: the trap brings two ambush groups, the 5th defender death a third, and
// the 10th restores the victory rule 1 s later.
#include "TroopFormationConfig/campaign/chapter9_11/common.hpp"
#include "TroopFormationConfig/campaign/chapter9_11/one_offs.hpp"

namespace bs::levels::ch911 {
namespace {

// Builds a battle from two separate sources, an area the player's units walk into and a count of
// dead defenders. Victory is turned off at deploy, before any troops are placed, and stays off
// until winner runs. The area and the count do not wait for each other, so the ambushes can arrive
// in either order.
class Campaign10b_1 final : public Level {
 public:
  Campaign10b_1() {
    define(handler::onDeployStart, &Campaign10b_1::onDeployStart);
    define(handler::onLevelStart, &Campaign10b_1::onLevelStart);
    define(handler::onUnitDestroyed, &Campaign10b_1::onUnitDestroyed);
    define(handler::createStartingTroops, &Campaign10b_1::createStartingTroops);
    define("trap_onTriggerEnter", &Campaign10b_1::trap_onTriggerEnter);
    define("winner", &Campaign10b_1::winner);
  }

 private:
  void onDeployStart() {
    SetWinnable(false);
    createStartingTroops(false);
  }

  void onLevelStart() { SetTriggerCallbacks("trap", &Campaign10b_1::trap_onTriggerEnter, nil); }

  void trap_onTriggerEnter(UnitHandle unit) {
    // A defender crossing the area leaves it armed; the first attacker uses it up, which keeps
    // both groups to one spawn.
    if (!unit.attacker()) return;
    SpawnUnits("ambush1", Army);
    SpawnUnits("ambush2", Army1);
    DisableTrigger("trap");
  }

  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    ++destroyed;
    if (destroyed == 5) SpawnUnits("ambush", Army);
    // Defenders from the ambushes count towards the ten too. Some may still be alive at that
    // point, so winner gives the decision back to the host instead of calling Win.
    if (destroyed == 10) AddTimer(1, &Campaign10b_1::winner);
  }

  void winner() { SetWinnable(true); }

  void createStartingTroops(Value forPlinthInspector) {
    SpawnUnits("start", Army1);
    if (!previewing(forPlinthInspector)) return;
    SpawnUnits("ambush", Army);
    SpawnUnits("ambush1", Army);
    SpawnUnits("ambush2", Army1);
  }

  int Army = 24;
  int Army1 = 24;
  int destroyed = 0;
};

}  // namespace

std::vector<LevelEntry> campaign10b_1Levels() { return {level<Campaign10b_1>("campaign10b_1")}; }

}  // namespace bs::levels::ch911
