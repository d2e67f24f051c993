// TitanArena4_Dorr: two groups hold the field; the eleventh kill brings the final group and the titan
// behind a warning, and both march on "claim".
#include "TroopFormationConfig/skirmish/trial_frame.hpp"

namespace bs::levels::skirmish {
namespace {

const TrialShape kShape = {.unlock = 4, .killTarget = 14};

class TitanArena4 final : public TrialFrame {
 public:
  TitanArena4() : TrialFrame(kShape) {
    define("spawnFinalWave", &TitanArena4::spawnFinalWave);
    define("moveOrder", &TitanArena4::moveOrder);
  }

 private:
  void deploySteps() override {
    SpawnUnits("Enemy", Army);
    SpawnUnits("Archers", Army2);
  }
  void battleSteps() override { ClearTargetCircles(); }
  void onKill(int kills) override {
    if (kills != 11) return;
    PlayVFX(idioms::kWarningEffect, "titanSpawn");
    AddTimer(1, &TitanArena4::spawnFinalWave);
    line("TXT_AKL_1");
    AddTimer(1, &TitanArena4::moveOrder);  // due with the spawn, and run after it
  }
  void spawnFinalWave() {
    SpawnUnits("FinalWave", Army1);
    SpawnUnits("Titan", Titan);
  }
  void moveOrder() {
    GiveNamedUnitMoveOrder("FinalWave", "claim");
    GiveNamedUnitMoveOrder("Titan", "claim");
  }
  void preview(bool forPlinthInspector) override {
    if (!forPlinthInspector) return;
    SpawnUnits("Enemy", Army);
    SpawnUnits("Archers", Army2);
    SpawnUnits("FinalWave", Army1);
    SpawnUnits("Titan", Titan);
  }

  int Army = 7;
  int Army1 = 6;
  int Army2 = 5;
  int Titan = 15;
};

}  // namespace

std::vector<LevelEntry> titanArena4Levels() { return {trialLevel<TitanArena4>("TitanArena4_Dorr", kShape)}; }

}  // namespace bs::levels::skirmish
