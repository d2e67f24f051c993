// The enemy heads for "escape" group by group (skeletons at once, militia at the 3rd defender death,
// pikes 15 s later, the rest 25 s after that); their majority in the zone loses the battle, and the
// host's rule wins it once no defender is left.
#include "TroopFormationConfig/campaign/chapter9_11/one_offs.hpp"
#include "TroopFormationConfig/campaign/chapter9_11/zone_majority.hpp"

namespace bs::levels::ch911 {
namespace {

class Campaign11_7 final : public ZoneMajority {
 public:
  Campaign11_7() : ZoneMajority("escape") {
    define(handler::onDeployStart, &Campaign11_7::onDeployStart);
    define(handler::onLevelStart, &Campaign11_7::onLevelStart);
    define(handler::onUnitDestroyed, &Campaign11_7::onUnitDestroyed);
    define(handler::createStartingTroops, &Campaign11_7::createStartingTroops);
    define("holdposition", &Campaign11_7::holdposition);
    define("moveskeletons", &Campaign11_7::moveskeletons);
    define("movepikes", &Campaign11_7::movepikes);
    define("moveother", &Campaign11_7::moveother);
  }

 private:
  void onDeployStart() {
    SetWinnable(true);
    createStartingTroops(false);
  }

  void onLevelStart() {
    SetVictoryBarEnabled(true);
    holdposition();
    moveskeletons();
    triggercheck();
  }

  void holdposition() {
    for (UnitHandle u : GetUnits("*", "*", 1)) SetUnitStandGuard(u, true);
  }

  void send(const char* group, const char* place) {
    for (UnitHandle u : GetUnits(group, "*", 1)) GiveUnitMoveOrder(u, place);
  }

  void moveskeletons() { send("skeleton", "escape"); }

  // Each later release is scheduled once, whether or not the group before it still has living units,
  // so the enemy keeps coming after the militia or the pikes have been wiped out.
  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    ++destroyed;
    if (destroyed != 3) return;
    send("militia", "escape");
    AddTimer(15, &Campaign11_7::movepikes);
  }

  void movepikes() {
    send("pike", "escape");
    AddTimer(25, &Campaign11_7::moveother);
  }

  void moveother() {
    send("titan", "escape");
    send("archer", "trigger1");
    send("unak", "trigger1");
  }

  void createStartingTroops(Value forPlinthInspector) {
    for (int pass = previewing(forPlinthInspector) ? 2 : 1; pass > 0; --pass) {
      SpawnUnits("skeleton", Army);
      SpawnUnits("militia", Army);
      SpawnUnits("pike", Army1);
      SpawnUnits("unak", Army2);
      SpawnUnits("archer", Army);
      SpawnUnits("titan", Titan);
    }
  }

  int Army = 24;
  int Army1 = 24;
  int Army2 = 24;
  int Titan = 42;
  int destroyed = 0;
};

}  // namespace

std::vector<LevelEntry> campaign11_7Levels() { return {level<Campaign11_7>("campaign11_7")}; }

}  // namespace bs::levels::ch911
