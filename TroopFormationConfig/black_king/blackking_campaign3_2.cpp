// Hold the "protect" area: the first attacker inside starts a 60 s hold under the battle clock, two
// spawn chains bring a randomly drawn group every 10 s each, and at 60 s the spawned groups are struck
// down and the battle is won 8 s later.
#include "TroopFormationConfig/black_king/black_king.hpp"

namespace bs::levels::black_king {
namespace {

// The first attacker in "protect" sets the hold's steps on timers from that moment. skeletontrap
// and skeletonspawn call each other through timers and form two interleaved chains of random
// groups. At 60 s Victory kills what they brought and sets DontSpawn, and win ends the battle 8 s
// later; the default victory is withheld from Fight on. The tiers in t_ come from
// createStartingTroops at deploy.
class Campaign3_2 final : public Level {
 public:
  Campaign3_2() {
    // The same three names stand in Victory and in the inspector's list below; a group added here
    // alone would be drawn but not struck down at the end.
    CreateRandomisedListOfThings("List_Units", "spawn", "spawn1", "spawn2");
    define(handler::onDeployStart, &Campaign3_2::onDeployStart);
    define(handler::onCameraAnimationFinish, &Campaign3_2::onCameraAnimationFinish);
    define(handler::onLevelStart, &Campaign3_2::onLevelStart);
    define(handler::onUnitDestroyed, &Campaign3_2::onUnitDestroyed);
    define(handler::createStartingTroops, &Campaign3_2::createStartingTroops);
    define("framecamera", &Campaign3_2::framecamera);
    define("buttonunlock", &Campaign3_2::buttonunlock);
    define("protect_onTriggerEnter", &Campaign3_2::protect_onTriggerEnter);
    define("protect1_onTriggerLeave", &Campaign3_2::protect1_onTriggerLeave);
    define("skeletontrap", &Campaign3_2::skeletontrap);
    define("skeletonspawn", &Campaign3_2::skeletonspawn);
    define("Ending", &Campaign3_2::Ending);
    define("Victory", &Campaign3_2::Victory);
    define("win", &Campaign3_2::win);
  }

 private:
  void onDeployStart() {
    AddTargetCircle("circle");
    createStartingTroops(false);
    // The buttons come back through the intro alone: its camera callback, 0.1 s, then 7.5 s in
    // framecamera, half a second after the framed view is handed back.
    idioms::setHud(*this, {Hud::Fight, Hud::AutoOrders, Hud::MultipleSelection, Hud::StandGuard}, false);
  }
  void onCameraAnimationFinish(std::string cameraName) {
    if (cameraName == "CAMERA_INTRO*") AddTimer(0.1, &Campaign3_2::framecamera);
  }
  void framecamera() {
    framedLine(*this, kGuardPortrait, "TXT_BLACKKING_CAMPAIGN3_2_INTRO", "camera", 7);
    AddTimer(7.5, &Campaign3_2::buttonunlock);
  }
  void buttonunlock() { idioms::setHud(*this, kFourButtons, true); }
  void onLevelStart() {
    SetTriggerCallbacks("protect", &Campaign3_2::protect_onTriggerEnter, nil);
    SetTriggerCallbacks("protect1", nil, &Campaign3_2::protect1_onTriggerLeave);
    SetWinnable(false);
    SetVictoryBarEnabled(false);
  }
  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    ++destroyed;
    // The count serves this hint alone; it neither brings a wave nor decides the victory.
    if (destroyed == 5) {
      ShowDialog(kGuardPortrait, "TXT_BLACKKING_CAMPAIGN3_2_1");
      AddTargetCircleWithArrow("circle");
    }
  }
  void protect_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    ClearTargetCircles();
    // The two chains draw at 3, 13, 23 s and at 10, 20, 30 s and so on: after a draw come 1 s and
    // then EnemySpawnTimer's 9 s before the next.
    AddTimer(3, &Campaign3_2::skeletontrap);
    AddTimer(1, &Campaign3_2::skeletonspawn);
    AddTimer(40, &Campaign3_2::Ending);
    AddTimer(60, &Campaign3_2::Victory);
    SetBattleTimeoutTime(60, 0);
    DisableTrigger("protect");
    ShowDialog(kGuardPortrait, "TXT_BLACKKING_CAMPAIGN3_2_2");
    SetVictoryBarEnabled(true);
    // From 0.2 the bar follows the clock, not kills: 0.6 at 40 s, 0.8 at 50 s, then 0.9 at 60 s
    // from Victory and 1 at 68 s from win.
    SetVictoryBarFill(0.2);
    AddTimer(10, SetVictoryBarFill, 0.3);
    AddTimer(20, SetVictoryBarFill, 0.4);
    AddTimer(30, SetVictoryBarFill, 0.5);
    AddTimer(40, SetVictoryBarFill, 0.6);
    AddTimer(50, SetVictoryBarFill, 0.8);
  }
  void skeletontrap() {
    if (!DontSpawn) RespawnUnits(GetRandomisedRandomThing("List_Units").asText(), t_.Army2);
    // Rescheduled even with DontSpawn set, so the chain goes on after Victory but brings nothing.
    AddTimer(1, &Campaign3_2::skeletonspawn);
  }
  void skeletonspawn() { AddTimer(EnemySpawnTimer, &Campaign3_2::skeletontrap); }
  void Ending() { ShowDialog(kGuardPortrait, "TXT_BLACKKING_CAMPAIGN3_2_4"); }
  void Victory() {
    ShowDialog(kGuardPortrait, "TXT_BLACKKING_CAMPAIGN3_2_5");
    // "start" and "titan" are not in the list, so survivors of those groups are not struck down.
    for (const char* g : {"spawn", "spawn1", "spawn2"}) strikeDown(*this, g);
    AddTimer(8, &Campaign3_2::win);
    SetVictoryBarFill(0.9);
    DontSpawn = true;
  }
  void win() {
    Win();
    SetVictoryBarFill(1);
  }
  // A warning given once; leaving does not stop the hold or its timers.
  void protect1_onTriggerLeave(UnitHandle unit) {
    if (!unit.attacker()) return;
    ShowDialog(kGuardPortrait, "TXT_BLACKKING_CAMPAIGN3_2_3");
    DisableTrigger("protect1");
  }
  void createStartingTroops(Value forPlinthInspector) {
    Rank = GetPlayerCastleLevel();
    t_ = castleTiers(Rank, {.floor = 12});
    SpawnUnits("start", t_.Army1);
    SpawnUnits("titan", t_.Army2);
    // The inspector gets each random group once, undrawn, at the tier skeletontrap uses.
    if (!forPlinthInspector.truthy()) return;
    for (const char* g : {"spawn", "spawn1", "spawn2"}) SpawnUnits(g, t_.Army2);
  }

  double Rank = 0;
  Tiers t_;
  int destroyed = 0;
  double EnemySpawnTimer = 9;
  bool DontSpawn = false;
};

}  // namespace

std::vector<LevelEntry> blackking_campaign3_2Levels() {
  return {level<Campaign3_2>("blackking_campaign3_2")};
}

}  // namespace bs::levels::black_king
