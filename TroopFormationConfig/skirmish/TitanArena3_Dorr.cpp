// TitanArena3_Dorr: one group holds the field; timed arrivals at 11 s, 36 s and 56 s, the last with
// the titan, and a WAVES bar that follows the kills.
#include "TroopFormationConfig/skirmish/trial_frame.hpp"

namespace bs::levels::skirmish {
namespace {

const TrialShape kShape = {.unlock = 4, .killTarget = 16, .fillSteps = {3, 6, 12}};

class TitanArena3 final : public TrialFrame {
 public:
  TitanArena3() : TrialFrame(kShape) {
    define("framecamera", &TitanArena3::framecamera);
    define("spawnWave1", &TitanArena3::spawnWave1);
    define("spawnWave2", &TitanArena3::spawnWave2);
    define("spawnWave3", &TitanArena3::spawnWave3);
    define("spawnWave4", &TitanArena3::spawnWave4);
  }

 private:
  // Queued before the frame's unlock, so at 4 s it runs first.
  void beforeFrame() override { AddTimer(4, &TitanArena3::framecamera); }
  void deploySteps() override { SpawnUnits("WaveCentreRight", Army1); }
  void framecamera() { line("TXT_CAMPAIGN_3B_2_3"); }
  void battleSteps() override {
    ClearTargetCircles();
    AddTimer(1, &TitanArena3::spawnWave1);
    wavesBar();
    SetVictoryBarFill(0);
  }
  void spawnWave1() { AddTimer(10, &TitanArena3::spawnWave2); }
  void spawnWave2() {
    SpawnUnits("WaveCentreLeft", Army1);
    AddTimer(25, &TitanArena3::spawnWave3);
  }
  void spawnWave3() {
    SpawnUnits("WaveLeft", nil);
    SpawnUnits("WaveRight", nil);
    AddTimer(20, &TitanArena3::spawnWave4);
  }
  void spawnWave4() {
    SpawnUnits("FinalWave", Army);
    SpawnUnits("Titan", Titan);
  }
  void preview(bool forPlinthInspector) override {
    if (!forPlinthInspector) return;
    SpawnUnits("WaveCentreRight", Army1);
    SpawnUnits("WaveCentreLeft", Army1);
    SpawnUnits("WaveLeft", nil);
    SpawnUnits("WaveRight", nil);
    SpawnUnits("FinalWave", Army);
    SpawnUnits("Titan", Titan);
  }

  int Army = 3;
  int Army1 = 4;
  int Titan = 7;
};

}  // namespace

std::vector<LevelEntry> titanArena3Levels() { return {trialLevel<TitanArena3>("TitanArena3_Dorr", kShape)}; }

}  // namespace bs::levels::skirmish
