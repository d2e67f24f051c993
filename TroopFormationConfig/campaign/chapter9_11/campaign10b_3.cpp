// A trap alone: the first attacker in "trap" brings "spawn" (respawned), and the host's rules end it.
#include "TroopFormationConfig/campaign/chapter9_11/common.hpp"
#include "TroopFormationConfig/campaign/chapter9_11/one_offs.hpp"

namespace bs::levels::ch911 {
namespace {

// Links one area to one group: deploy places the standing enemy, the battle start arms the area,
// and the handler spends it, with no counter, timer or change to the victory rule.
class Campaign10b_3 final : public Level {
 public:
  Campaign10b_3() {
    define(handler::onDeployStart, &Campaign10b_3::onDeployStart);
    define(handler::onLevelStart, &Campaign10b_3::onLevelStart);
    define(handler::createStartingTroops, &Campaign10b_3::createStartingTroops);
    define("trap_onTriggerEnter", &Campaign10b_3::trap_onTriggerEnter);
  }

 private:
  void onDeployStart() {
    createStartingTroops(false);
    SpawnUnits("Enemy", Army);
  }

  void onLevelStart() { SetTriggerCallbacks("trap", &Campaign10b_3::trap_onTriggerEnter, nil); }

  void trap_onTriggerEnter(UnitHandle unit) {
    // Defenders may cross without setting the trap off, and it stays armed for the player.
    if (!unit.attacker()) return;
    RespawnUnits("spawn", Army);
    // Without this, each further attacker entering would respawn the group.
    DisableTrigger("trap");
  }

  void createStartingTroops(Value forPlinthInspector) {
    // Only a preview shows the trap's group before it is sprung; "Enemy" is repeated here because
    // the deploy path adds it separately.
    if (!previewing(forPlinthInspector)) return;
    SpawnUnits("spawn", Army);
    SpawnUnits("Enemy", Army);
  }

  int Army = 24;
};

}  // namespace

std::vector<LevelEntry> campaign10b_3Levels() { return {level<Campaign10b_3>("campaign10b_3")}; }

}  // namespace bs::levels::ch911
