// TitanShard5_Dorr: six groups and the titan from the start; the first attacker reaching "centre"
// brings one more.
#include "TroopFormationConfig/skirmish/trial_frame.hpp"

namespace bs::levels::skirmish {
namespace {

const TrialShape kShape = {.unlock = 4, .killTarget = 24};

class TitanShard5 final : public TrialFrame {
 public:
  TitanShard5() : TrialFrame(kShape) { define("enter_onTriggerEnter", &TitanShard5::enter_onTriggerEnter); }

 private:
  void deploySteps() override {
    // "Enemy" is passed nil where the other groups get one of the levels below. The preview
    // repeats this list by hand, so the two have to be changed together.
    SpawnUnits("Enemy", nil);
    SpawnUnits("Wave1", Army2);
    SpawnUnits("Wave2", Army1);
    SpawnUnits("Wave3", Army);
    SpawnUnits("Wave4", Army);
    SpawnUnits("Wave5", Army3);
    SpawnUnits("Titan", Titan);
  }
  void battleSteps() override { SetTriggerCallbacks("centre", &TitanShard5::enter_onTriggerEnter); }
  void enter_onTriggerEnter(UnitHandle unit) {
    // An enemy unit entering leaves the area armed, so the extra group still waits for the player.
    if (!unit.attacker()) return;
    SpawnUnits("Skeleton", Army);
    // Makes the arrival a single event; otherwise each further attacker would ask for "Skeleton"
    // again.
    DisableTrigger("centre");
  }
  void preview(bool forPlinthInspector) override {
    if (!forPlinthInspector) return;
    SpawnUnits("Enemy", nil);
    SpawnUnits("Wave1", Army2);
    // The one group that deploy leaves out, because in battle it waits for the trigger.
    SpawnUnits("Skeleton", Army);
    SpawnUnits("Wave2", Army1);
    SpawnUnits("Wave3", Army);
    SpawnUnits("Wave4", Army);
    SpawnUnits("Wave5", Army3);
    SpawnUnits("Titan", Titan);
  }

  int Army = 14;
  int Army1 = 13;
  int Army2 = 12;
  int Army3 = 11;
  int Titan = 30;
};

}  // namespace

std::vector<LevelEntry> titanShard5Levels() { return {trialLevel<TitanShard5>("TitanShard5_Dorr", kShape)}; }

}  // namespace bs::levels::skirmish
