// A timed ambush: the first attacker in "trigger" starts a line and two warned ambush groups, and the
// 10th defender death wins 3 s later.
#include "TroopFormationConfig/campaign/chapter9_11/common.hpp"
#include "TroopFormationConfig/campaign/chapter9_11/one_offs.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels::ch911 {
namespace {

// Runs on two separate tracks: the area callback starts a chain of timers, and the death handler
// counts towards the win. Each FX step plays its warning and then queues its own spawn, which
// keeps the warning 1 s ahead of the group. The tracks share no state, so the count takes no
// notice of whether the ambushes have come. Winnability is switched off at deployment and stays
// off in this class, which ends the battle through Win() in YouWin.
class Campaign10c_3 final : public Level {
 public:
  Campaign10c_3() {
    define(handler::QueueAssets, &Campaign10c_3::QueueAssets);
    define(handler::onDeployStart, &Campaign10c_3::onDeployStart);
    define(handler::onLevelStart, &Campaign10c_3::onLevelStart);
    define(handler::onUnitDestroyed, &Campaign10c_3::onUnitDestroyed);
    define(handler::createStartingTroops, &Campaign10c_3::createStartingTroops);
    define("trigger_onTriggerEnter", &Campaign10c_3::trigger_onTriggerEnter);
    define("dialog", &Campaign10c_3::dialog);
    define("stoptalkinghead", &Campaign10c_3::stoptalkinghead);
    define("ambushFX", &Campaign10c_3::ambushFX);
    define("ambush", &Campaign10c_3::ambush);
    define("ambush2FX", &Campaign10c_3::ambush2FX);
    define("ambush2", &Campaign10c_3::ambush2);
    define("YouWin", &Campaign10c_3::YouWin);
  }

 private:
  void QueueAssets() { QueueVFX(idioms::kWarningEffect); }

  void onDeployStart() {
    createStartingTroops(false);
    SpawnUnits("Enemy", Army1);
    SetWinnable(false);
  }

  void onLevelStart() { SetTriggerCallbacks("trigger", &Campaign10c_3::trigger_onTriggerEnter, nil); }

  void trigger_onTriggerEnter(UnitHandle unit) {
    if (!idioms::firstAttackerIn(*this, "trigger", unit)) return;
    // All three delays run from the entry, not from one another. With the entry at 0 s, the line
    // shows at 5.5 and hides at 8.5, the first group is warned at 7 and spawns at 8, and the
    // second is warned at 10.5 and spawns at 11.5.
    AddTimer(5.5, &Campaign10c_3::dialog);
    AddTimer(7, &Campaign10c_3::ambushFX);
    AddTimer(10.5, &Campaign10c_3::ambush2FX);
  }

  void dialog() {
    ShowDialog(idioms::kGuardPortrait, "TXT_CAMPAIGN_10C_3_1");
    AddTimer(3, &Campaign10c_3::stoptalkinghead);
  }
  void stoptalkinghead() { HideDialog(); }
  void ambushFX() {
    PlayVFX(idioms::kWarningEffect, "ambushFX");
    AddTimer(1, &Campaign10c_3::ambush);
  }
  void ambush() { SpawnUnits("ambush", Army); }
  void ambush2FX() {
    PlayVFX(idioms::kWarningEffect, "ambush2FX");
    AddTimer(1, &Campaign10c_3::ambush2);
  }
  void ambush2() { SpawnUnits("ambush2", Army); }

  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    ++destroyed;
    // Defenders of every group count alike. Equality queues the win once; an 11th death adds no
    // second timer.
    if (destroyed == 10) AddTimer(3, &Campaign10c_3::YouWin);
  }
  void YouWin() { Win(); }

  void createStartingTroops(Value forPlinthInspector) {
    // Outside a preview nothing spawns here: onDeployStart places "Enemy" and the ambush groups
    // wait for their timers.
    if (!previewing(forPlinthInspector)) return;
    SpawnUnits("Enemy", Army1);
    SpawnUnits("ambush", Army);
    SpawnUnits("ambush2", Army);
  }

  int Army = 24;
  int Army1 = 24;
  int destroyed = 0;
};

}  // namespace

std::vector<LevelEntry> campaign10c_3Levels() { return {level<Campaign10c_3>("campaign10c_3")}; }

}  // namespace bs::levels::ch911
