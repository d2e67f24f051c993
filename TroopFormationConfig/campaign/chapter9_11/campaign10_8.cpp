// The leader alone at deploy, reinforcements at the 1st, 3rd and 6th defender death; his death wins
// half a second later, and the host's rule stays in force.
#include "TroopFormationConfig/campaign/chapter9_11/leader_marking.hpp"
#include "TroopFormationConfig/campaign/chapter9_11/one_offs.hpp"

namespace bs::levels::ch911 {
namespace {

// Plays an assassination battle as callbacks the constructor registers with the host. Deploy
// places and marks the leader, the battle start is left to the shared assassinationStart, and from
// then on onUnitDestroyed drives the level through the count in destroyed. That count only rises,
// so a wave cannot come twice.
class Campaign10_8 final : public Level {
 public:
  Campaign10_8() {
    define(handler::onDeployStart, &Campaign10_8::onDeployStart);
    define(handler::onLevelStart, &Campaign10_8::onLevelStart);
    define(handler::onUnitDestroyed, &Campaign10_8::onUnitDestroyed);
    define(handler::createStartingTroops, &Campaign10_8::createStartingTroops);
    define("YouWin", &Campaign10_8::YouWin);
  }

 private:
  void onDeployStart() {
    createStartingTroops(false);
    markLeaderAtDeploy(*this);
  }

  void onLevelStart() { assassinationStart(*this); }

  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    // This check stands before the count, and the leader counts as well: if he is the first
    // defender to fall, "move1" still spawns while the half second runs.
    if (unit.spawnId() == "Leader") AddTimer(0.5, &Campaign10_8::YouWin);
    ++destroyed;
    if (destroyed == 1) {
      SpawnUnits("move1", Army);
    } else if (destroyed == 3) {
      SpawnUnits("move7", Army1);
    } else if (destroyed == 6) {
      SpawnUnits("move3", Army);
      SpawnUnits("move5", Army2);
    }
  }

  void YouWin() { Win(); }

  // Both paths place the leader; a preview adds the four waves at once, without waiting for any
  // deaths.
  void createStartingTroops(Value forPlinthInspector) {
    SpawnUnits("Leader", Titan);
    if (!previewing(forPlinthInspector)) return;
    SpawnUnits("move3", Army);
    SpawnUnits("move5", Army2);
    SpawnUnits("move7", Army1);
    SpawnUnits("move1", Army);
  }

  int Titan = 30;
  int Army = 23;
  int Army1 = 23;
  int Army2 = 23;
  int destroyed = 0;
};

}  // namespace

std::vector<LevelEntry> campaign10_8Levels() { return {level<Campaign10_8>("campaign10_8")}; }

}  // namespace bs::levels::ch911
