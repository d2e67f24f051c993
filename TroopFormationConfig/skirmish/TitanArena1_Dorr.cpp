// TitanArena1_Dorr: a troop group and the titan hold the field; the player's army reaching "charge"
// sends the troops on a charge.
#include "TroopFormationConfig/skirmish/trial_frame.hpp"

namespace bs::levels::skirmish {
namespace {

const TrialShape kShape = {.unlock = 4, .killTarget = 7};

class TitanArena1 final : public TrialFrame {
 public:
  TitanArena1() : TrialFrame(kShape) { define("enter_onTriggerEnter", &TitanArena1::enter_onTriggerEnter); }

 private:
  void deploySteps() override { spawnField(); }
  void battleSteps() override {
    DisableAiSpells();
    SetTriggerCallbacks("charge", &TitanArena1::enter_onTriggerEnter);
  }
  void enter_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    GiveNamedUnitMoveOrder("Enemy", "chargePosition");
    DisableTrigger("charge");
  }
  void preview(bool) override { spawnField(); }  // whatever the flag
  void spawnField() {
    SpawnUnits("Enemy", Army);
    SpawnUnits("Titan", Titan);
  }

  int Army = 2;
  int Titan = 5;
};

}  // namespace

std::vector<LevelEntry> titanArena1Levels() { return {trialLevel<TitanArena1>("TitanArena1_Dorr", kShape)}; }

}  // namespace bs::levels::skirmish
