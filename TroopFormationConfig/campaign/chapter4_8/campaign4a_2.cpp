// campaign4a_2: reach the goal area past a flanking group that closes in when the player passes its
// trap. Victory 2 s after the first player unit reaches the goal; killing every enemy does not win.
#include "TroopFormationConfig/campaign/chapter4_8/framed_intro.hpp"
#include "TroopFormationConfig/campaign/chapter4_8/one_offs.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels::ch48 {

namespace {

class Campaign4a_2 final : public ch48::FramedIntroLevel {
 public:
  Campaign4a_2() : FramedIntroLevel("TXT_CAMPAIGN4A_2_INTRO") {
    define(handler::QueueAssets, &Campaign4a_2::QueueAssets);
    define(handler::onDeployStart, &Campaign4a_2::onDeployStart);
    define(handler::createStartingTroops, &Campaign4a_2::createStartingTroops);
    define(handler::onCameraAnimationFinish, &Campaign4a_2::onCameraAnimationFinish);
    define(handler::onLevelStart, &Campaign4a_2::onLevelStart);
    define(handler::onUnitDestroyed, &Campaign4a_2::onUnitDestroyed);
  }

 private:
  void QueueAssets() { QueueVFX("ElderStone_EnergyPropStones"); }

  void onDeployStart() {
    SetWinnable(false);
    createStartingTroops(false);
    lockHud();
  }

  void createStartingTroops(bool) {
    SpawnUnits("flank", Army);
    SpawnUnits("Enemy", Army);
  }

  // The goal marked with its arrow at once, then the framing, which lights the stones at "fx1".
  void onCameraAnimationFinish(std::string cameraName) {
    if (cameraName == "CAMERA_INTRO*") AddTargetCircleWithArrow("circle");
    FramedIntroLevel::onCameraAnimationFinish(cameraName);
  }
  void framed() override { PlayVFX("ElderStone_EnergyPropStones", "fx1"); }

  void onLevelStart() {
    SetTriggerCallbacks("trigger1", &Campaign4a_2::trigger1_onTriggerEnter);
    SetTriggerCallbacks("trigger2", &Campaign4a_2::trigger2_onTriggerEnter);
    ClearTargetCircles();
    AddTargetCircle("circle");
  }

  // The flank's trap: the flank closes in on the place the player passed.
  void trigger2_onTriggerEnter(UnitHandle unit) {
    if (!idioms::firstAttackerIn(*this, "trigger2", unit)) return;
    for (UnitHandle u : GetUnits("flank", "*", 1)) GiveUnitMoveOrder(u, "trigger2");
  }

  // The goal.
  void trigger1_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    AddTimer(2, &Campaign4a_2::Victory);
    ShowDialog(idioms::kGuardPortrait, "TXT_CAMPAIGN4A_2_VICTORY");
    DisableTrigger("trigger1");
  }

  void Victory() { Win(); }

  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    if (++destroyed == 8) AddTargetCircleWithArrow("circle");
  }

  int Army = 5;
  int destroyed = 0;
};

}  // namespace

std::vector<LevelEntry> campaign4a_2Levels() { return {level<Campaign4a_2>("campaign4a_2")}; }

}  // namespace bs::levels::ch48
