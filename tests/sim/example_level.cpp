// The guards stand in the outpost from the start; an attacker at the gate calls out the reserve, once.
// The first roll comes from the scenario's seed, the second from the wall clock the level seeds from.
#include "tests/sim/example_level.hpp"

#include "TroopFormationConfig/kinds.hpp"
#include "scripting/level.hpp"

namespace bs::testing {

namespace {
class ExampleOutpost final : public Level {
 public:
  ExampleOutpost() {
    define("QueueAssets", &ExampleOutpost::QueueAssets);
    define("createStartingTroops", &ExampleOutpost::createStartingTroops);
    define("onDeployStart", &ExampleOutpost::onDeployStart);
    define("onLevelStart", &ExampleOutpost::onLevelStart);
  }

 private:
  void QueueAssets() { QueueVFX("PA_SpawnReinforcement"); }
  void createStartingTroops(bool) {
    SpawnUnits("guards", GetPlayerCastleLevel());
    RespawnUnits("sentries", GetPlinthLevel());
  }
  void onDeployStart() {
    print("roll", random(1, 1000));
    randomseed(wallclock());
    print("clock roll", random(1, 1000));
    SetFightButtonEnabled(false);
    AddTimer(1, SetFightButtonEnabled, true);
    createStartingTroops(false);
  }
  void onLevelStart() {
    Army = GetPlayerCastleLevel() + 1;
    SetBattleTimeoutTime(120);
    SetTriggerCallbacks("gate", &ExampleOutpost::gate_onTriggerEnter);
  }
  void gate_onTriggerEnter(UnitHandle u) {
    if (!u.attacker()) return;
    DisableTrigger("gate");
    ShowDialog("Captain", "TEXT_RESERVE");
    SpawnUnits("reserve", Army);
  }

  double Army = 3;
};
}  // namespace

const LevelRegistry& exampleLevels() {
  static const LevelRegistry registry = [] {
    LevelRegistry r;
    r.add(levels::kindTable(
        "example", {[] { return std::vector<LevelEntry>{levels::level<ExampleOutpost>(kExampleLevel)}; }}));
    return r;
  }();
  return registry;
}

}  // namespace bs::testing
