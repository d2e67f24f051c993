// Region 2a's plain kill-count battle: two groups from the start, a third five seconds into the
// battle, victory at the eighth enemy death under a 240-second clock.
#include "TroopFormationConfig/campaign/idioms.hpp"
#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels::ch2 {
namespace {

class Campaign2a_1 final : public Level {
 public:
  Campaign2a_1() {
    define(handler::onDeployStart, &Campaign2a_1::onDeployStart);
    define(handler::onLevelStart, &Campaign2a_1::onLevelStart);
    define(handler::onUnitDestroyed, &Campaign2a_1::onUnitDestroyed);
    define(handler::createStartingTroops, &Campaign2a_1::createStartingTroops);
  }

 private:
  void onDeployStart() { createStartingTroops(false); }
  void createStartingTroops(bool forPlinthInspector) {
    SpawnUnits("Enemy", Army);
    SpawnUnits("Enemy1", Army1);
    if (forPlinthInspector) SpawnUnits("Enemy2", Army1);
  }
  void onLevelStart() {
    SetBattleTimeoutTime(240);
    AddTimer(5, SpawnUnits, "Enemy2", Army1);
  }
  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    if (++destroyed == 8) Win();
  }

  int Army = 3, Army1 = 2;
  int destroyed = 0;
};

}  // namespace

std::vector<LevelEntry> campaign2a_1Levels() { return {level<Campaign2a_1>("campaign2a_1")}; }

}  // namespace bs::levels::ch2
