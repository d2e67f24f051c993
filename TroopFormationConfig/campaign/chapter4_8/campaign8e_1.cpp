// Chapter 8 filler: "Spawn1" stands at deploy and is sent to "Shape" as soon as a unit of either
// fighting side reaches that area; the host's rules end it.
#include "TroopFormationConfig/campaign/chapter4_8/common.hpp"
#include "TroopFormationConfig/campaign/chapter4_8/one_offs.hpp"

namespace bs::levels::ch48 {

namespace {
class Campaign8e_1 final : public Level {
 public:
  Campaign8e_1() {
    define(handler::onDeployStart, &Campaign8e_1::onDeployStart);
    define(handler::createStartingTroops, &Campaign8e_1::createStartingTroops);
    define("Shape_onTriggerEnter", &Campaign8e_1::Shape_onTriggerEnter);
  }

 private:
  void onDeployStart() {
    createStartingTroops(false);
    SetTriggerCallbacks("Shape", &Campaign8e_1::Shape_onTriggerEnter, nil);
    SpawnUnits("Spawn1", Army);
  }
  void Shape_onTriggerEnter(UnitHandle unit) {
    if (!unit.defender() && !unit.attacker()) return;
    DisableTrigger("Shape");
    SpawnUnits("Spawn1", Army);
    GiveNamedUnitMoveOrder("Spawn1", "Shape");
  }
  void createStartingTroops(Value forPlinthInspector) {
    if (previewing(forPlinthInspector)) SpawnUnits("Spawn1", Army);
  }

  int Army = 20;
};
}  // namespace

std::vector<LevelEntry> campaign8e_1Levels() { return {level<Campaign8e_1>("campaign8e_1")}; }

}  // namespace bs::levels::ch48
