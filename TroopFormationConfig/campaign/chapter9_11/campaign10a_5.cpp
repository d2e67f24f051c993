// campaign10a_5: the titan wave. The first attacker into "waves" or the first enemy death, whichever
// comes first, brings a titan and a wave behind a warning, and a second wave ten seconds later with
// which the host's victory rule returns.
#include "TroopFormationConfig/campaign/chapter9_11/one_offs.hpp"

namespace bs::levels::ch911 {

namespace {

class Campaign10a_5 final : public Level {
 public:
  Campaign10a_5() {
    define(handler::QueueAssets, &Campaign10a_5::QueueAssets);
    define(handler::onDeployStart, &Campaign10a_5::onDeployStart);
    define(handler::onLevelStart, &Campaign10a_5::onLevelStart);
    define(handler::onUnitDestroyed, &Campaign10a_5::onUnitDestroyed);
    define(handler::createStartingTroops, &Campaign10a_5::createStartingTroops);
    define("waves_onTriggerEnter", &Campaign10a_5::waves_onTriggerEnter);
  }

 private:
  void QueueAssets() { QueueVFX("PA_SpawnReinforcement"); }

  void onDeployStart() {
    SpawnUnits("Enemy", Army2);
    SetWinnable(false);
    createStartingTroops(false);
  }

  void createStartingTroops(bool forPlinthInspector) {
    if (!forPlinthInspector) return;
    SpawnUnits("Enemy", Army2);
    SpawnUnits("titanspawn", Titan);
    SpawnUnits("spawn1", Army1);
    SpawnUnits("spawn2", Army1);
  }

  void onLevelStart() { SetTriggerCallbacks("waves", &Campaign10a_5::waves_onTriggerEnter); }

  void waves_onTriggerEnter(UnitHandle unit) {
    if (unit.attacker() && !wave) startWave();
  }

  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    ++destroyed;
    if (destroyed <= 2 && !wave) startWave();
  }

  void startWave() {
    DisableTrigger("waves");
    idioms::warn(*this, {"titan"});
    AddTimer(1, &Campaign10a_5::titanspawn);
    wave = true;
  }

  void titanspawn() {
    SpawnUnits("titanspawn", Titan);
    SpawnUnits("spawn1", Army1);
    AddTimer(10, &Campaign10a_5::spawn2);
  }
  void spawn2() {
    SpawnUnits("spawn2", Army1);
    SetWinnable(true);
  }

  int destroyed = 0;
  bool wave = false;
  double Army1 = 23, Army2 = 23, Titan = 32;
};

}  // namespace

std::vector<LevelEntry> campaign10a_5Levels() { return {level<Campaign10a_5>("campaign10a_5")}; }

}  // namespace bs::levels::ch911
