// TitanArena5_Dorr: the field starts empty; timed arrivals from 16 s to 86 s, the titan with the
// fourth; a defender left alone in the loss area, with no attacker beside it, loses the battle.
#include "TroopFormationConfig/skirmish/trial_frame.hpp"

namespace bs::levels::skirmish {
namespace {

const TrialShape kShape = {
    .unlock = 7, .killTarget = 19, .loss = LossCheck{.delay = 2.5, .attackersBlock = true}};

class TitanArena5 final : public TrialFrame {
 public:
  TitanArena5() : TrialFrame(kShape) {
    define("enter_onTriggerEnter", &TitanArena5::enter_onTriggerEnter);
    define("spawnWave1", &TitanArena5::spawnWave1);
    define("spawnWave2", &TitanArena5::spawnWave2);
    define("spawnWave3", &TitanArena5::spawnWave3);
    define("spawnWave4", &TitanArena5::spawnWave4);
    define("spawnWave5", &TitanArena5::spawnWave5);
  }

 private:
  void deploySteps() override {
    line("TXT_CAMPAIGN10_5_2");
    line("TXT_SP21_1");
    AddTargetCircleWithArrow("highlight");
  }
  void battleSteps() override {
    SetTriggerCallbacks("lossArea", &TitanArena5::enter_onTriggerEnter);
    AddTimer(16, &TitanArena5::spawnWave1);
  }
  // Each call starts a check that repeats every 3 s for the rest of the battle (the repeats come
  // without a unit); each entry adds one more.
  void enter_onTriggerEnter(Value) {
    triggercheck();
    AddTimer(3, &TitanArena5::enter_onTriggerEnter);
  }
  void spawnWave1() {
    SpawnUnits("Wave1", Army);
    AddTimer(20, &TitanArena5::spawnWave2);
  }
  void spawnWave2() {
    SpawnUnits("Wave2", Army2);
    AddTimer(20, &TitanArena5::spawnWave3);
  }
  void spawnWave3() {
    SpawnUnits("Wave3", Army1);
    AddTimer(20, &TitanArena5::spawnWave4);
  }
  void spawnWave4() {
    SpawnUnits("Wave4a", Army2);
    SpawnUnits("Titan", Titan);
    AddTimer(10, &TitanArena5::spawnWave5);
  }
  void spawnWave5() { SpawnUnits("Wave5", Army2); }
  void preview(bool forPlinthInspector) override {
    if (!forPlinthInspector) return;
    SpawnUnits("Wave1", Army);
    SpawnUnits("Wave2", Army2);
    SpawnUnits("Wave3", Army1);
    SpawnUnits("Wave4a", Army2);
    SpawnUnits("Titan", Titan);
    SpawnUnits("Wave5", Army2);
  }

  int Army = 10;
  int Army1 = 9;
  int Army2 = 8;
  int Titan = 18;
};

}  // namespace

std::vector<LevelEntry> titanArena5Levels() { return {trialLevel<TitanArena5>("TitanArena5_Dorr", kShape)}; }

}  // namespace bs::levels::skirmish
