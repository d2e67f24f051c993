// Reach "capture", then beat every enemy within 210 s of the battle's start: the first player unit
// in the zone makes the battle winnable 1 s later; the 210 s defeat is never cancelled.
#include "TroopFormationConfig/campaign/chapter9_11/common.hpp"
#include "TroopFormationConfig/campaign/chapter9_11/one_offs.hpp"

namespace bs::levels::ch911 {
namespace {

// Two timers compete here: the defeat set at the battle's start and the short delay that follows
// the capture. Capturing wins nothing by itself; it lifts the block set in the deploy phase, so
// that beating the enemy counts. Reinforcements follow the number of defender deaths, whether or
// not the zone is taken.
class Campaign9c_4 final : public Level {
 public:
  Campaign9c_4() {
    define(handler::onDeployStart, &Campaign9c_4::onDeployStart);
    define(handler::onLevelStart, &Campaign9c_4::onLevelStart);
    define(handler::onUnitDestroyed, &Campaign9c_4::onUnitDestroyed);
    define(handler::createStartingTroops, &Campaign9c_4::createStartingTroops);
    define("capture_onTriggerEnter", &Campaign9c_4::capture_onTriggerEnter);
    define("winner", &Campaign9c_4::winner);
  }

 private:
  void onDeployStart() {
    SetWinnable(false);
    createStartingTroops(false);
    AddTargetCircle("capture");
  }

  void onLevelStart() {
    SetTriggerCallbacks("capture", &Campaign9c_4::capture_onTriggerEnter, nil);
    // An entry at 209.5 s comes too late: winner would run at 210.5 s, after this defeat.
    AddTimer(210, Lose);
  }

  void capture_onTriggerEnter(UnitHandle unit) {
    // Units of other sides are ignored and leave the trigger enabled for the player.
    if (unit.side() != 0) return;
    AddTimer(1, &Campaign9c_4::winner);
    // Disabled after the first valid entry, so later units do not schedule winner again.
    DisableTrigger("capture");
  }

  void winner() { SetWinnable(true); }

  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    // Counts defenders alone; the equality tests below bring each group at one exact count.
    ++destroyed;
    if (destroyed == 2)
      SpawnUnits("start1", Army1);
    else if (destroyed == 8)
      RespawnUnits("start2", Army);
  }

  // Battle places just "start" here; the preview also shows the two groups that deaths bring
  // later.
  void createStartingTroops(Value forPlinthInspector) {
    SpawnUnits("start", Army2);
    if (!previewing(forPlinthInspector)) return;
    SpawnUnits("start", Army2);
    SpawnUnits("start1", Army2);
    SpawnUnits("start2", Army2);
  }

  int Army = 22;
  int Army1 = 22;
  int Army2 = 22;
  int destroyed = 0;
};

}  // namespace

std::vector<LevelEntry> campaign9c_4Levels() { return {level<Campaign9c_4>("campaign9c_4")}; }

}  // namespace bs::levels::ch911
