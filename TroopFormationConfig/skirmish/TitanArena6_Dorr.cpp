// TitanArena6_Dorr: the titan and three groups hold the field and are framed during deploy; two
// flank areas each bring one more group, for any unit that enters first.
#include "TroopFormationConfig/skirmish/trial_frame.hpp"

namespace bs::levels::skirmish {
namespace {

// Sets out four groups at deploy and points the player at the titan with a timed camera move, then
// lets two areas each spawn a further group. The area callbacks are registered in battleSteps, so
// the handlers are not yet attached while deploySteps runs.
const TrialShape kShape = {.unlock = 7, .killTarget = 22};

class TitanArena6 final : public TrialFrame {
 public:
  TitanArena6() : TrialFrame(kShape) {
    define("framecamera", &TitanArena6::framecamera);
    define("enter_onTriggerEnterRagnar", &TitanArena6::enter_onTriggerEnterRagnar);
    define("enter_onTriggerEnterSkeleton", &TitanArena6::enter_onTriggerEnterSkeleton);
  }

 private:
  void deploySteps() override {
    // The framing starts 5 s after this call and ReturnCamera is due 4 s later, at 9 s.
    AddTimer(5, &TitanArena6::framecamera);
    SpawnUnits("Titan", Titan);
    SpawnUnits("Ranged", Army1);
    SpawnUnits("Melee", Army);
    SpawnUnits("Melee2", Army2);
  }
  void framecamera() {
    AddTargetCircle("titan");
    FrameCamera("camera");
    line("TXT_STORY_TEXT_CAMPAIGN9GRIND7");
    AddTimer(4, ReturnCamera);
  }
  void battleSteps() override {
    SetTriggerCallbacks("charge1", &TitanArena6::enter_onTriggerEnterRagnar);
    SetTriggerCallbacks("skeleton", &TitanArena6::enter_onTriggerEnterSkeleton);
    ClearTargetCircles();
  }
  void enter_onTriggerEnterRagnar(UnitHandle) {
    SpawnUnits("Ragnar", Army2);
    // Switched off at the first entry; otherwise each further unit would bring another Ragnar
    // group.
    DisableTrigger("charge1");
  }
  void enter_onTriggerEnterSkeleton(UnitHandle) {
    SpawnUnits("Skeleton", Army2);
    DisableTrigger("skeleton");
  }
  void preview(bool forPlinthInspector) override {
    if (!forPlinthInspector) return;
    SpawnUnits("Titan", Titan);
    SpawnUnits("Ranged", Army1);
    SpawnUnits("Melee", Army);
    SpawnUnits("Melee2", Army2);
    SpawnUnits("Ragnar", Army2);
    SpawnUnits("Skeleton", Army2);
  }

  int Army = 10;
  int Army1 = 9;
  // Shared by Melee2, Ragnar and Skeleton, so a change here alters all three.
  int Army2 = 9;
  int Titan = 25;
};

}  // namespace

std::vector<LevelEntry> titanArena6Levels() { return {trialLevel<TitanArena6>("TitanArena6_Dorr", kShape)}; }

}  // namespace bs::levels::skirmish
