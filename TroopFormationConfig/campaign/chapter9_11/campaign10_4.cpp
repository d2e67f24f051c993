// An ambush and a victory zone: the victory rule is suspended until an attacker reaches
// "victory_zone", which brings "spawn5" first; "ambush2" springs two groups and a line.
#include "TroopFormationConfig/campaign/chapter9_11/common.hpp"
#include "TroopFormationConfig/campaign/chapter9_11/one_offs.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels::ch911 {
namespace {

class Campaign10_4 final : public Level {
 public:
  Campaign10_4() {
    define(handler::onDeployStart, &Campaign10_4::onDeployStart);
    define(handler::onLevelStart, &Campaign10_4::onLevelStart);
    define(handler::createStartingTroops, &Campaign10_4::createStartingTroops);
    define("ambush2_onTriggerEnter", &Campaign10_4::ambush2_onTriggerEnter);
    define("victory_zone_onTriggerEnter", &Campaign10_4::victory_zone_onTriggerEnter);
    define("spawn1t", &Campaign10_4::spawn1t);
  }

 private:
  void onDeployStart() {
    SetWinnable(false);
    createStartingTroops(false);
    AddTargetCircle("exit");
  }

  void onLevelStart() {
    SetTriggerCallbacks("ambush2", &Campaign10_4::ambush2_onTriggerEnter, nil);
    SetTriggerCallbacks("victory_zone", &Campaign10_4::victory_zone_onTriggerEnter, nil);
  }

  void ambush2_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    SpawnUnits("spawn2", Army1);
    SpawnUnits("spawn1", Army);
    DisableTrigger("ambush2");
    ShowDialog(idioms::kGuardPortrait, "TXT_CAMPAIGN10_4_AMBUSH");
  }

  void victory_zone_onTriggerEnter(UnitHandle unit) {
    if (!idioms::firstAttackerIn(*this, "victory_zone", unit)) return;
    SpawnUnits("spawn5", Army2);
    SetWinnable(true);
  }

  // Written beside the ambush but called by nothing; the preview lists its group all the same.
  void spawn1t() { SpawnUnits("spawn1t", Army); }

  void createStartingTroops(Value forPlinthInspector) {
    if (!previewing(forPlinthInspector)) return;
    SpawnUnits("spawn1t", Army);
    SpawnUnits("spawn2", Army1);
    SpawnUnits("spawn1", Army);
    SpawnUnits("spawn5", Army2);
  }

  int Army = 23;
  int Army1 = 23;
  int Army2 = 23;
};

}  // namespace

std::vector<LevelEntry> campaign10_4Levels() { return {level<Campaign10_4>("campaign10_4")}; }

}  // namespace bs::levels::ch911
