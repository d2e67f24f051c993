// Chapter 4 filler: an "Enemy" group, skeletons warned in 5 s after Fight, and a one-shot trap at
// "triggerB"; the host's rules end it. The preview names a "start" group that the battle never brings.
#include "TroopFormationConfig/campaign/chapter4_8/common.hpp"
#include "TroopFormationConfig/campaign/chapter4_8/one_offs.hpp"

namespace bs::levels::ch48 {

namespace {
class Campaign4f_4 final : public Level {
 public:
  Campaign4f_4() {
    define(handler::QueueAssets, &Campaign4f_4::QueueAssets);
    define(handler::onDeployStart, &Campaign4f_4::onDeployStart);
    define(handler::onLevelStart, &Campaign4f_4::onLevelStart);
    define(handler::createStartingTroops, &Campaign4f_4::createStartingTroops);
    define("triggerB_onTriggerEnter", &Campaign4f_4::triggerB_onTriggerEnter);
  }

 private:
  void QueueAssets() { QueueVFX(idioms::kWarningEffect); }
  void onDeployStart() {
    SpawnUnits("Enemy", Army);
    SetTriggerCallbacks("triggerB", &Campaign4f_4::triggerB_onTriggerEnter, nil);
    SetTriggerCallbacks("trigger_A", nil, nil);  // its callback is named but never written
  }
  void onLevelStart() { AddTimer(5, &Campaign4f_4::spawn_AFX); }
  void spawn_AFX() {
    PlayVFX(idioms::kWarningEffect, "spawnFX");
    AddTimer(1, &Campaign4f_4::spawn_A);
  }
  void spawn_A() { SpawnUnits("spawn_skel1", Army); }
  void triggerB_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    SpawnUnits("spawn_2", Army);
    DisableTrigger("triggerB");
  }
  void createStartingTroops(Value forPlinthInspector) {
    SpawnUnits("start", Army);
    if (!previewing(forPlinthInspector)) return;
    SpawnUnits("spawn_skel1", Army);
    SpawnUnits("spawn_2", Army);
    SpawnUnits("Enemy", Army);
  }

  int Army = 6;
};
}  // namespace

std::vector<LevelEntry> campaign4f_4Levels() { return {level<Campaign4f_4>("campaign4f_4")}; }

}  // namespace bs::levels::ch48
