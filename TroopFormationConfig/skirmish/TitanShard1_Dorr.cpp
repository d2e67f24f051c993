// TitanShard1_Dorr: the field starts empty; the first unit of any side to reach "centre" brings the
// first group, and the rest follow on timers from that entry, the titan 57 s after it.
#include "TroopFormationConfig/skirmish/trial_frame.hpp"

namespace bs::levels::skirmish {
namespace {

const TrialShape kShape = {.unlock = 8, .killTarget = 13};

class TitanShard1 final : public TrialFrame {
 public:
  TitanShard1() : TrialFrame(kShape) {
    define("framecamera", &TitanShard1::framecamera);
    define("enter_onTriggerEnter", &TitanShard1::enter_onTriggerEnter);
    define("spawnWave2a", &TitanShard1::spawnWave2a);
    define("spawnWave2b", &TitanShard1::spawnWave2b);
    define("spawnWave3", &TitanShard1::spawnWave3);
    define("spawnWave4", &TitanShard1::spawnWave4);
  }

 private:
  void deploySteps() override { AddTimer(4.5, &TitanShard1::framecamera); }
  void framecamera() {
    line("TXT_CAMPAIGN_MOSSMANE_3_3_1");
    AddTargetCircleWithArrow("centre");
    FrameCamera("camera");
    AddTimer(4, ReturnCamera);
  }
  void battleSteps() override { SetTriggerCallbacks("centre", &TitanShard1::enter_onTriggerEnter); }
  void enter_onTriggerEnter(UnitHandle) {
    line("TXT_DEFENSE_SKEL_INTRO");
    SpawnUnits("Wave1", Army);
    DisableTrigger("centre");
    AddTimer(26, &TitanShard1::spawnWave2a);
    ClearTargetCircles();
  }
  void spawnWave2a() {
    SpawnUnits("Wave2a", Army);
    AddTimer(5, &TitanShard1::spawnWave2b);
  }
  void spawnWave2b() {
    SpawnUnits("Wave2b", Army);
    AddTimer(20, &TitanShard1::spawnWave3);
  }
  void spawnWave3() {
    SpawnUnits("Wave3", Army);
    AddTimer(6, &TitanShard1::spawnWave4);
  }
  void spawnWave4() { SpawnUnits("Titan", Titan); }
  // The preview also lists "FinalWave", which the battle never brings.
  void preview(bool forPlinthInspector) override {
    if (!forPlinthInspector) return;
    for (const char* g : {"Wave1", "Wave2a", "Wave2b", "Wave3", "FinalWave"}) SpawnUnits(g, Army);
    SpawnUnits("Titan", Titan);
  }

  int Army = 4;
  int Titan = 10;
};

}  // namespace

std::vector<LevelEntry> titanShard1Levels() { return {trialLevel<TitanShard1>("TitanShard1_Dorr", kShape)}; }

}  // namespace bs::levels::skirmish
