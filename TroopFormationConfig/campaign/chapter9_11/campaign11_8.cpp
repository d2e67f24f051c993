// Three starting groups and the host's rules: nothing else acts.
#include "TroopFormationConfig/campaign/chapter9_11/common.hpp"
#include "TroopFormationConfig/campaign/chapter9_11/one_offs.hpp"

namespace bs::levels::ch911 {
namespace {

class Campaign11_8 final : public Level {
 public:
  Campaign11_8() {
    define(handler::onDeployStart, &Campaign11_8::onDeployStart);
    define(handler::onLevelStart, &Campaign11_8::onLevelStart);
    define(handler::createStartingTroops, &Campaign11_8::createStartingTroops);
  }

 private:
  void onDeployStart() {
    SpawnUnits("Enemy", Army);
    SpawnUnits("Enemy1", Army1);
    SpawnUnits("ragnar", Army2);
    createStartingTroops(false);
    SetWinnable(true);
  }

  // Names "trigger1" for callbacks that are never written, so nothing is bound to it.
  void onLevelStart() { SetTriggerCallbacks("trigger1", nil, nil); }

  void createStartingTroops(Value forPlinthInspector) {
    if (!previewing(forPlinthInspector)) return;
    SpawnUnits("Enemy", Army);
    SpawnUnits("Enemy1", Army1);
    SpawnUnits("ragnar", Army2);
  }

  int Army = 25;
  int Army1 = 25;
  int Army2 = 25;
};

}  // namespace

std::vector<LevelEntry> campaign11_8Levels() { return {level<Campaign11_8>("campaign11_8")}; }

}  // namespace bs::levels::ch911
