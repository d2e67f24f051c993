// Two freeze zones, live from the deploy phase: the first two attacker entries into either zone bring
// an enemy Freeze down on the zone entered, the third disables that zone. The host's rules end it.
#include "TroopFormationConfig/campaign/chapter9_11/common.hpp"
#include "TroopFormationConfig/campaign/chapter9_11/one_offs.hpp"

namespace bs::levels::ch911 {
namespace {

class Campaign9a_2 final : public Level {
 public:
  Campaign9a_2() {
    define(handler::onDeployStart, &Campaign9a_2::onDeployStart);
    define(handler::createStartingTroops, &Campaign9a_2::createStartingTroops);
    define("freeze_zone_onTriggerEnter", &Campaign9a_2::freeze_zone_onTriggerEnter);
    define("freeze_zone2_onTriggerEnter", &Campaign9a_2::freeze_zone2_onTriggerEnter);
  }

 private:
  void onDeployStart() {
    SpawnUnits("Enemy", Army2);
    SpawnUnits("Enemy1", Army1);
    SetTriggerCallbacks("freeze_zone", &Campaign9a_2::freeze_zone_onTriggerEnter, nil);
    SetTriggerCallbacks("freeze_zone2", &Campaign9a_2::freeze_zone2_onTriggerEnter, nil);
  }

  void freeze_zone_onTriggerEnter(UnitHandle unit) { entered("freeze_zone", unit); }
  void freeze_zone2_onTriggerEnter(UnitHandle unit) { entered("freeze_zone2", unit); }

  // One count for both zones.
  void entered(const char* zone, UnitHandle unit) {
    if (!unit.attacker()) return;
    ++freeze_count;
    if (freeze_count < 3)
      CastSpell("Freeze", 10, zone, 1);
    else if (freeze_count == 3)
      DisableTrigger(zone);
  }

  void createStartingTroops(Value forPlinthInspector) {
    if (!previewing(forPlinthInspector)) return;
    SpawnUnits("Enemy", Army2);
    SpawnUnits("Enemy1", Army1);
  }

  int Army1 = 21;
  int Army2 = 21;
  int freeze_count = 0;
};

}  // namespace

std::vector<LevelEntry> campaign9a_2Levels() { return {level<Campaign9a_2>("campaign9a_2")}; }

}  // namespace bs::levels::ch911
