// A spawn area live from the deploy phase: an attacker in "spawntrigger" brings "spawn1" (once, as a
// group spawns once per battle; the area stays bound). The host's rules end it.
#include "TroopFormationConfig/campaign/chapter9_11/common.hpp"
#include "TroopFormationConfig/campaign/chapter9_11/one_offs.hpp"

namespace bs::levels::ch911 {
namespace {

class Campaign9d_2 final : public Level {
 public:
  Campaign9d_2() {
    define(handler::onDeployStart, &Campaign9d_2::onDeployStart);
    define(handler::createStartingTroops, &Campaign9d_2::createStartingTroops);
    define("spawntrigger_onTriggerEnter", &Campaign9d_2::spawntrigger_onTriggerEnter);
  }

 private:
  void onDeployStart() {
    SetTriggerCallbacks("spawntrigger", &Campaign9d_2::spawntrigger_onTriggerEnter, nil);
    SpawnUnits("Enemy", Army);
  }

  void spawntrigger_onTriggerEnter(UnitHandle unit) {
    if (unit.attacker()) SpawnUnits("spawn1", Army);
  }

  void createStartingTroops(Value forPlinthInspector) {
    if (!previewing(forPlinthInspector)) return;
    SpawnUnits("spawn1", Army);
    SpawnUnits("Enemy", Army);
  }

  int Army = 23;
};

}  // namespace

std::vector<LevelEntry> campaign9d_2Levels() { return {level<Campaign9d_2>("campaign9d_2")}; }

}  // namespace bs::levels::ch911
