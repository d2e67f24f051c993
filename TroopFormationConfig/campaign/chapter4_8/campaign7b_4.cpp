// Chapter 7 filler: an "Enemy" group, and "Spawn1" for the first attacker in "Shape"; the host's rules
// end it.
#include "TroopFormationConfig/campaign/chapter4_8/common.hpp"
#include "TroopFormationConfig/campaign/chapter4_8/one_offs.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels::ch48 {

namespace {
// Deploy places "Enemy" and arms the "Shape" area, whose callback holds back "Spawn1" until an
// attacker walks in. Nothing here counts kills, sets timers or declares a win.
class Campaign7b_4 final : public Level {
 public:
  Campaign7b_4() {
    define(handler::onDeployStart, &Campaign7b_4::onDeployStart);
    define(handler::createStartingTroops, &Campaign7b_4::createStartingTroops);
    define("Shape_onTriggerEnter", &Campaign7b_4::Shape_onTriggerEnter);
  }

 private:
  void onDeployStart() {
    createStartingTroops(false);
    SetTriggerCallbacks("Shape", &Campaign7b_4::Shape_onTriggerEnter, nil);
    SpawnUnits("Enemy", Army);
  }
  void Shape_onTriggerEnter(UnitHandle unit) {
    // Every entry into the area reaches this callback, so this test is what keeps later units from
    // requesting "Spawn1" again.
    if (!idioms::firstAttackerIn(*this, "Shape", unit)) return;
    SpawnUnits("Spawn1", Army);
  }
  void createStartingTroops(Value forPlinthInspector) {
    if (!previewing(forPlinthInspector)) return;
    // A preview shows "Spawn1" at once, without waiting for the area to be entered.
    SpawnUnits("Spawn1", Army);
    SpawnUnits("Enemy", Army);
  }

  int Army = 16;
};
}  // namespace

std::vector<LevelEntry> campaign7b_4Levels() { return {level<Campaign7b_4>("campaign7b_4")}; }

}  // namespace bs::levels::ch48
