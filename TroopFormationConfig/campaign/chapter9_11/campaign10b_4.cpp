// A trap and a kill-count end: the trap brings "start1", and 8 s after the 11th defender death the
// victory rule comes back (after hiding a line the level never shows).
#include "TroopFormationConfig/campaign/chapter9_11/common.hpp"
#include "TroopFormationConfig/campaign/chapter9_11/one_offs.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels::ch911 {
namespace {

class Campaign10b_4 final : public Level {
 public:
  Campaign10b_4() {
    define(handler::onDeployStart, &Campaign10b_4::onDeployStart);
    define(handler::onLevelStart, &Campaign10b_4::onLevelStart);
    define(handler::onUnitDestroyed, &Campaign10b_4::onUnitDestroyed);
    define(handler::createStartingTroops, &Campaign10b_4::createStartingTroops);
    define("trap_onTriggerEnter", &Campaign10b_4::trap_onTriggerEnter);
    define("winner", &Campaign10b_4::winner);
  }

 private:
  void onDeployStart() { createStartingTroops(false); }

  void onLevelStart() {
    SetTriggerCallbacks("trap", &Campaign10b_4::trap_onTriggerEnter, nil);
    SetWinnable(false);
  }

  void trap_onTriggerEnter(UnitHandle unit) {
    if (!idioms::firstAttackerIn(*this, "trap", unit)) return;
    SpawnUnits("start1", Army);
  }

  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    ++destroyed;
    if (destroyed == 11) AddTimer(8, &Campaign10b_4::winner);
  }

  void winner() {
    HideDialog();
    SetWinnable(true);
  }

  void createStartingTroops(Value forPlinthInspector) {
    SpawnUnits("start", Army1);
    if (previewing(forPlinthInspector)) SpawnUnits("start1", Army);
  }

  int Army = 24;
  int Army1 = 24;
  int destroyed = 0;
};

}  // namespace

std::vector<LevelEntry> campaign10b_4Levels() { return {level<Campaign10b_4>("campaign10b_4")}; }

}  // namespace bs::levels::ch911
