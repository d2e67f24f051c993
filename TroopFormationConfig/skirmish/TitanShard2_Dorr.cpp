// TitanShard2_Dorr: the titan stands from the start; three areas each bring one group when the
// player's army reaches them.
#include "TroopFormationConfig/skirmish/trial_frame.hpp"

namespace bs::levels::skirmish {
namespace {

// Read twice, by the TrialFrame constructor and by trialLevel at the end of the file, so a change
// here reaches both. Designated initializers have to follow the field order of TrialShape.
const TrialShape kShape = {.unlock = 8, .killTarget = 20};

class TitanShard2 final : public TrialFrame {
 public:
  TitanShard2() : TrialFrame(kShape) {
    define("framecamera", &TitanShard2::framecamera);
    define("enter_onTriggerEnterWave1", &TitanShard2::enter_onTriggerEnterWave1);
    define("enter_onTriggerEnterWave2", &TitanShard2::enter_onTriggerEnterWave2);
    define("enter_onTriggerEnterWave3", &TitanShard2::enter_onTriggerEnterWave3);
  }

 private:
  void beforeFrame() override { SpawnUnits("Titan", Titan); }
  // The close-up starts 4.5 s after the deploy steps and ReturnCamera follows 4 s later, at 8.5 s.
  void deploySteps() override { AddTimer(4.5, &TitanShard2::framecamera); }
  void framecamera() {
    FrameCamera("camera1");
    line("TXT_TITLE_FIGHTDES_CAMPAIGN9C_2");
    AddTimer(4, ReturnCamera);
  }
  void battleSteps() override {
    // A callback receives the unit but not the area it entered, so each area has its own small
    // method that passes the name on.
    SetTriggerCallbacks("spawnWave1", &TitanShard2::enter_onTriggerEnterWave1);
    SetTriggerCallbacks("spawnWave2", &TitanShard2::enter_onTriggerEnterWave2);
    SetTriggerCallbacks("spawnWave3", &TitanShard2::enter_onTriggerEnterWave3);
  }
  void enter_onTriggerEnterWave1(UnitHandle unit) { wave(unit, "spawnWave1", "Wave1"); }
  void enter_onTriggerEnterWave2(UnitHandle unit) { wave(unit, "spawnWave2", "Wave2"); }
  void enter_onTriggerEnterWave3(UnitHandle unit) { wave(unit, "spawnWave3", "Wave3"); }
  // The side is checked first, so an enemy unit crossing the area neither brings the group nor
  // uses the area up. `area` has to be the one that fired, because disabling it keeps the next
  // attacker from asking for the group again.
  void wave(UnitHandle unit, const char* area, const char* group) {
    if (!unit.attacker()) return;
    SpawnUnits(group, Army);
    DisableTrigger(area);
  }
  // The preview also lists "FinalWave", which the battle never brings.
  void preview(bool forPlinthInspector) override {
    if (!forPlinthInspector) return;
    SpawnUnits("Titan", Titan);
    for (const char* g : {"Wave1", "Wave2", "Wave3", "FinalWave"}) SpawnUnits(g, Army);
  }

  int Army = 6;
  int Titan = 14;
};

}  // namespace

std::vector<LevelEntry> titanShard2Levels() { return {trialLevel<TitanShard2>("TitanShard2_Dorr", kShape)}; }

}  // namespace bs::levels::skirmish
