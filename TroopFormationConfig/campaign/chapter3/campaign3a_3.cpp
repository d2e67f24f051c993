// Chapter 3 filler with two warned traps, "left" and "right", and two groups that come after the
// first death in each starting group; the warning plays at every such death, the group comes once.
#include "TroopFormationConfig/campaign/idioms.hpp"
#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels::ch3 {
namespace {

// Drives an ambush battle from two kinds of event: an attacker entering a trap area, and a death
// in a starting group. Both answer in the same way, playing a reinforcement effect at the spot and
// setting a one-second timer that spawns the matching group. The traps are bound during
// deployment, and each is disabled by the first attacker to enter it.
class Campaign3a_3 final : public Level {
 public:
  Campaign3a_3() {
    define(handler::QueueAssets, &Campaign3a_3::QueueAssets);
    define(handler::onDeployStart, &Campaign3a_3::onDeployStart);
    define(handler::createStartingTroops, &Campaign3a_3::createStartingTroops);
    define("left_onTriggerEnter", &Campaign3a_3::left_onTriggerEnter);
    define("right_onTriggerEnter", &Campaign3a_3::right_onTriggerEnter);
    define(handler::onUnitDestroyed, &Campaign3a_3::onUnitDestroyed);
  }

 private:
  void QueueAssets() {
    // Both names must match those passed to PlayVFX further down.
    QueueVFX("ElderStone_EnergyProp");
    QueueVFX("PA_SpawnReinforcement");
  }
  void onDeployStart() {
    createStartingTroops(false);
    SetTriggerCallbacks("left", &Campaign3a_3::left_onTriggerEnter, nil);
    SetTriggerCallbacks("right", &Campaign3a_3::right_onTriggerEnter, nil);
    for (const char* stone : {"stone", "stone1", "stone2", "stone3"}) PlayVFX("ElderStone_EnergyProp", stone);
  }
  void createStartingTroops(bool forPlinthInspector) {
    SpawnUnits("startleft", Army);
    SpawnUnits("startright", Army);
    // The inspector's preview also shows the four groups that in play arrive only through traps or
    // deaths.
    if (forPlinthInspector) {
      SpawnUnits("start1", Army1);
      SpawnUnits("start2", Army2);
      SpawnUnits("start1a", Army1);
      SpawnUnits("start2a", Army2);
    }
  }
  void left_onTriggerEnter(UnitHandle unit) {
    // Other units leave the trap armed, because the return comes before DisableTrigger.
    if (!unit.attacker()) return;
    PlayVFX("PA_SpawnReinforcement", "start1FX");
    AddTimer(1, SpawnUnits, "start1", Army1);
    DisableTrigger("left");
  }
  void right_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    PlayVFX("PA_SpawnReinforcement", "start2FX");
    AddTimer(1, SpawnUnits, "start2", Army2);
    DisableTrigger("right");
  }
  void onUnitDestroyed(UnitHandle unit) {
    const std::string group = unit.spawnId();
    if (group == "startleft") {
      PlayVFX("PA_SpawnReinforcement", "start1aFX");
      AddTimer(1, SpawnUnits, "start1a", Army1);
    } else if (group == "startright") {
      PlayVFX("PA_SpawnReinforcement", "start2aFX");
      AddTimer(1, SpawnUnits, "start2a", Army2);
    }
  }

  // Levels handed to SpawnUnits; no method here changes them.
  int Army = 0, Army1 = 0, Army2 = 0;
};

}  // namespace

std::vector<LevelEntry> campaign3a_3Levels() { return {level<Campaign3a_3>("campaign3a_3")}; }

}  // namespace bs::levels::ch3
