// TitanShard4_Dorr: four groups and the titan from the start; every attacker reaching "centre" sends
// the first group there.
#include "TroopFormationConfig/skirmish/trial_frame.hpp"

namespace bs::levels::skirmish {
namespace {

const TrialShape kShape = {.unlock = 4, .killTarget = 19, .unlockAutoOrders = true};

class TitanShard4 final : public TrialFrame {
 public:
  TitanShard4() : TrialFrame(kShape) { define("enter_onTriggerEnter", &TitanShard4::enter_onTriggerEnter); }

 private:
  void deploySteps() override { spawnField(); }
  // Nothing disables this area, so the order is given again with each further attacker. "centre"
  // is both the area watched here and the destination of the order.
  void battleSteps() override { SetTriggerCallbacks("centre", &TitanShard4::enter_onTriggerEnter); }
  void enter_onTriggerEnter(UnitHandle unit) {
    // The order names "Enemy" alone; the other groups of spawnField get no order from this class.
    if (unit.attacker()) GiveNamedUnitMoveOrder("Enemy", "centre");
  }
  void preview(bool forPlinthInspector) override {
    if (forPlinthInspector) spawnField();
  }
  // Shared by deploy and preview, so a group added here shows up in both.
  void spawnField() {
    SpawnUnits("Enemy", Army);
    SpawnUnits("Skeleton", Army2);
    SpawnUnits("Enemy2", Army1);
    SpawnUnits("Mossmane", Army2);
    SpawnUnits("Titan", Titan);
  }

  int Army = 11;
  int Army1 = 10;
  int Army2 = 9;
  int Titan = 25;
};

}  // namespace

std::vector<LevelEntry> titanShard4Levels() { return {trialLevel<TitanShard4>("TitanShard4_Dorr", kShape)}; }

}  // namespace bs::levels::skirmish
