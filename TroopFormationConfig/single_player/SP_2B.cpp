// One Fireball pick-up at a time in a fixed round of four places, the next 4 s after each level-25
// Fireball cast. The marsh archers hold their ground; areas bring groups once the second pick-up lies.
// Everything is set up when the battle's opening camera ends.
#include "TroopFormationConfig/single_player/single_player.hpp"
#include "TroopFormationConfig/single_player/spell_drop_rotation.hpp"

namespace bs::levels::single_player {
namespace {

class SP_2B final : public Level {
 public:
  SP_2B() {
    define(handler::onDeployStart, &SP_2B::nothing);
    define(handler::onLevelStart, &SP_2B::nothing);
    define(handler::onSpellCollected, &SP_2B::nothing);
    define(handler::onCameraAnimationFinish, &SP_2B::onCameraAnimationFinish);
    define(handler::onSpellCast, &SP_2B::onSpellCast);
    define("SetAI", &SP_2B::SetAI);
    define("onSpoilSpawned", &SP_2B::onSpoilSpawned);
    define("Spawnp1_onTriggerEnter", &SP_2B::Spawnp1_onTriggerEnter);
    define("Spawnp2_onTriggerEnter", &SP_2B::Spawnp2_onTriggerEnter);
    define("Spawnp3_onTriggerEnter", &SP_2B::Spawnp3_onTriggerEnter);
    define("Spawnp4_onTriggerEnter", &SP_2B::Spawnp4_onTriggerEnter);
    define("warning_onTriggerEnter", &SP_2B::warning_onTriggerEnter);
  }

 private:
  void nothing() {}
  void onCameraAnimationFinish(std::string camera) {
    if (camera != "BATTLE_START") return;
    ShowDialog(kGuardPortrait,
               "A frontal assault through the marsh would leave our army exposed. We must destroy the enemy "
               "from range!");
    SetAI();
    onSpoilSpawned();
    DisableNecromancer();
    SetTriggerCallbacks("Spawnp1", &SP_2B::Spawnp1_onTriggerEnter);
    SetTriggerCallbacks("Spawnp2", &SP_2B::Spawnp2_onTriggerEnter);
    SetTriggerCallbacks("Spawnp3", &SP_2B::Spawnp3_onTriggerEnter);
    SetTriggerCallbacks("Spawnp4", &SP_2B::Spawnp4_onTriggerEnter);
    SetTriggerCallbacks("warning", &SP_2B::warning_onTriggerEnter);
  }
  void SetAI() {
    for (UnitHandle u : GetUnits("*", "CampArcher*", 1)) {
      SetUnitStandGuard(u, true);
      print("STAND GROUND:", u);
    }
  }
  void onSpoilSpawned() {
    if (drops_.dropNext(*this) == "place2") playonce = 1;
  }
  void onSpellCast(std::string spell, double level) {
    if (spell != "Fireball" || level != 25) return;
    AddTimer(3, SetTutorial, "");
    AddTimer(4, &SP_2B::onSpoilSpawned);
  }
  // The first two areas wait for the second pick-up and the player; the last two answer anyone.
  void armedSpawn(UnitHandle unit, const char* area, const char* group) {
    if (!unit.attacker() || playonce != 1) return;
    SpawnUnits(group);
    DisableTrigger(area);
  }
  void Spawnp1_onTriggerEnter(UnitHandle unit) { armedSpawn(unit, "Spawnp1", "spawn1"); }
  void Spawnp2_onTriggerEnter(UnitHandle unit) { armedSpawn(unit, "Spawnp2", "spawn2"); }
  void Spawnp3_onTriggerEnter(UnitHandle) {
    SpawnUnits("spawn3");
    DisableTrigger("Spawnp3");
  }
  void Spawnp4_onTriggerEnter(UnitHandle) {
    SpawnUnits("spawn4");
    DisableTrigger("Spawnp4");
  }
  void warning_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    ShowDialog(kGuardPortrait, "Moving through the marshes exposes our army to their archers!");
    DisableTrigger("warning");
  }

  SpellDropRotation drops_{"Fireball", 25, {"place1", "place2", "place3", "place4"}};
  int playonce = 0;
};

}  // namespace

std::vector<LevelEntry> sp2BLevels() { return {level<SP_2B>("SP_2B")}; }

}  // namespace bs::levels::single_player
