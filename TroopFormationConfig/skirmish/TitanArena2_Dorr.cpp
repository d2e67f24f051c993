// TitanArena2_Dorr: the troops and the titan hold the field; one area brings militia behind the
// guard's warning, another sends the troops on a charge. Both react to any unit, in deploy too.
#include "TroopFormationConfig/skirmish/trial_frame.hpp"

namespace bs::levels::skirmish {
namespace {

const TrialShape kShape = {.unlock = 4, .killTarget = 9};

class TitanArena2 final : public TrialFrame {
 public:
  TitanArena2() : TrialFrame(kShape) {
    define("enter_onTriggerEnterSkeleton", &TitanArena2::enter_onTriggerEnterSkeleton);
    define("enter_onTriggerEnterCharge", &TitanArena2::enter_onTriggerEnterCharge);
  }

 private:
  void deploySteps() override {
    SpawnUnits("Enemy", Army);
    SpawnUnits("Titan", Titan);
    SetTriggerCallbacks("skeletonTrigger", &TitanArena2::enter_onTriggerEnterSkeleton);
    SetTriggerCallbacks("charge", &TitanArena2::enter_onTriggerEnterCharge);
  }
  void battleSteps() override { DisableAiSpells(); }
  void enter_onTriggerEnterSkeleton(UnitHandle) {
    line("TXT_AKL_1");
    SpawnUnits("Militia", Army1);
    DisableTrigger("skeletonTrigger");
  }
  void enter_onTriggerEnterCharge(UnitHandle) {
    GiveUnitMoveOrder("Enemy", "charge");
    GiveUnitMoveOrder("Skeleton", "charge");
    DisableTrigger("charge");
  }
  void preview(bool forPlinthInspector) override {
    if (!forPlinthInspector) return;
    SpawnUnits("Enemy", Army);
    SpawnUnits("Titan", Titan);
    SpawnUnits("Militia", Army1);
  }

  int Army = 2;
  int Army1 = 1;
  int Titan = 6;
};

}  // namespace

std::vector<LevelEntry> titanArena2Levels() { return {trialLevel<TitanArena2>("TitanArena2_Dorr", kShape)}; }

}  // namespace bs::levels::skirmish
