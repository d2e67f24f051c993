// A guided show in two acts. The first kills light target circles that lead through three areas, each
// bringing enemies when the player reaches it; at the eleventh enemy death a hero arrives under the
// camera, the player's archers, pikemen and ranger are killed and hidden, and fresh groups take the
// field on both sides. The sixteenth enemy death wins 2 s later.
#include <string>

#include "TroopFormationConfig/prototypes/wave_prototypes.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels::prototypes {

namespace {

class RangerE3Demo final : public Level {
 public:
  RangerE3Demo() {
    define(handler::QueueAssets, &RangerE3Demo::QueueAssets);
    define(handler::onDeployStart, &RangerE3Demo::onDeployStart);
    define(handler::createStartingTroops, &RangerE3Demo::createStartingTroops);
    define(handler::onLevelStart, &RangerE3Demo::onLevelStart);
    define(handler::onUnitDestroyed, &RangerE3Demo::onUnitDestroyed);
    define("beginCharge_onTriggerEnter", &RangerE3Demo::beginCharge_onTriggerEnter);
    define("trap_onTriggerEnter", &RangerE3Demo::trap_onTriggerEnter);
    define("playerSpawnIn_onTriggerEnter", &RangerE3Demo::playerSpawnIn_onTriggerEnter);
    define("patrol1", &RangerE3Demo::patrol1);
    define("patrol2", &RangerE3Demo::patrol2);
    define("enemyArrival", &RangerE3Demo::enemyArrival);
    define("friendArrival", &RangerE3Demo::friendArrival);
    define("enterHero", &RangerE3Demo::enterHero);
    define("heroArrival", &RangerE3Demo::heroArrival);
    define("framecamera1", &RangerE3Demo::framecamera1);
    define("killFriendly", &RangerE3Demo::killFriendly);
    define("killRanger", &RangerE3Demo::killRanger);
    define("secondComing", &RangerE3Demo::secondComing);
    define("enemyIn", &RangerE3Demo::enemyIn);
    define("playerIn", &RangerE3Demo::playerIn);
  }

 private:
  void QueueAssets() { QueueVFX(idioms::kWarningEffect); }

  void onDeployStart() {
    createStartingTroops(false);
    DisableAiSpells();
    SetWinnable(false);
  }
  // The preview shows the starting militia alone.
  void createStartingTroops(Value /*forPlinthInspector*/) { SpawnUnits("startMilitia", TooEasy); }

  void onLevelStart() {
    SetVictoryBarEnabled(false);
    SetCanGrowAwareness("startMilitia", false);
    SetTriggerCallbacks("beginCharge", &RangerE3Demo::beginCharge_onTriggerEnter);
    SetTriggerCallbacks("trap", &RangerE3Demo::trap_onTriggerEnter);
    SetTriggerCallbacks("playerSpawnIn", &RangerE3Demo::playerSpawnIn_onTriggerEnter);
  }

  // Each area answers the first of the player's units, once, and clears every guide circle.
  void beginCharge_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    AddTimer(0.5, &RangerE3Demo::patrol2);
    SpawnUnits("militiaChargeLeft", TooEasy);
    DisableTrigger("beginCharge");
    ClearTargetCircles();
  }
  void trap_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    SpawnUnits("trapMilitia", TooEasy);
    DisableTrigger("trap");
    ClearTargetCircles();
  }
  void playerSpawnIn_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    PlayVFX(idioms::kWarningEffect, "enemySpawnIn");
    AddTimer(1, &RangerE3Demo::enemyArrival);
    DisableTrigger("playerSpawnIn");
    ClearTargetCircles();
  }
  void patrol1() { GiveNamedUnitMoveOrder("militiaChargeRight", "walka"); }
  void patrol2() { GiveNamedUnitMoveOrder("militiaChargeLeft", "walkb"); }

  // The back group waits where it arrives.
  void enemyArrival() {
    SpawnUnits("enemy", Casual);
    SpawnUnits("enemyback", Casual);
    SpawnUnits("enemyTitan", Casual);
    SetCanGrowAwareness("enemyback", false);
    PlayVFX(idioms::kWarningEffect, "playerSpawnIn");
    AddTimer(1, &RangerE3Demo::friendArrival);
  }
  void friendArrival() { SpawnUnits("friend", Casual); }

  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    switch (++destroyed) {
      case 1:
        AddTargetCircleWithArrow("beginCharge");
        break;
      case 2:
        SpawnUnits("militiaChargeRight", Easy);
        patrol1();
        break;
      case 3:
        AddTargetCircleWithArrow("trap");
        break;
      case 4:
        AddTargetCircleWithArrow("playerSpawnIn");
        break;
      case 11:
        AddTimer(1, &RangerE3Demo::enterHero);
        AddTimer(1.2, &RangerE3Demo::killFriendly);
        break;
      case 16:
        AddTimer(2, Win);
        break;
      default:
        break;
    }
  }

  // The second act.
  void enterHero() {
    PlayVFX(idioms::kWarningEffect, "hero");
    AddTimer(0.8, &RangerE3Demo::heroArrival);
  }
  void heroArrival() {
    SpawnUnits("hero", Easy);
    framecamera1();
  }
  // The camera stays on the hero's place until the player moves it: the level never returns it.
  void framecamera1() {
    FrameCamera("hero");
    EnableCameraControl(true);
  }
  // These deaths are the player's own and never count.
  void removePlayerUnits(const char* type) {
    for (UnitHandle u : GetUnits("*", type, 0)) {
      KillUnit(u);
      HideDeadUnit(u);
    }
  }
  void killFriendly() {
    removePlayerUnits("Archer5");
    removePlayerUnits("Pikemen5");
    AddTimer(1, &RangerE3Demo::killRanger);
  }
  void killRanger() {
    removePlayerUnits("RangerElithenMaleSR4");
    secondComing();
  }
  void secondComing() {
    PlayVFX(idioms::kWarningEffect, "enemy");
    AddTimer(1, &RangerE3Demo::enemyIn);
  }
  void enemyIn() {
    SpawnUnits("evilRanger", Casual);
    SpawnUnits("evilPikeman", TooEasy);
    SpawnUnits("evilMilitia", TooEasy);
    PlayVFX(idioms::kWarningEffect, "hero");
    AddTimer(1, &RangerE3Demo::playerIn);
  }
  void playerIn() {
    SpawnUnits("goodMilitia", Casual);
    SpawnUnits("goodArcher", Casual);
    SpawnUnits("goodPikeman", Casual);
  }

  int destroyed = 0;
  double TooEasy = 1;
  double Casual = 5;
  double Easy = 6;
};

}  // namespace

std::vector<LevelEntry> RangerE3DemoLevels() { return {level<RangerE3Demo>("RangerE3Demo")}; }

}  // namespace bs::levels::prototypes
