// campaign11_9: four enemy waves (the last with a titan) walk a route of two waypoint areas each,
// released by enemy deaths and each met by a fireball cast for the player's side; the titan's death
// makes the battle winnable.
#include "TroopFormationConfig/campaign/chapter9_11/one_offs.hpp"

namespace bs::levels::ch911 {

namespace {

class Campaign11_9 final : public Level {
 public:
  Campaign11_9() {
    define(handler::QueueAssets, &Campaign11_9::QueueAssets);
    define(handler::onDeployStart, &Campaign11_9::onDeployStart);
    define(handler::onLevelStart, &Campaign11_9::onLevelStart);
    define(handler::createStartingTroops, &Campaign11_9::createStartingTroops);
    define(handler::onUnitDestroyed, &Campaign11_9::onUnitDestroyed);
    define("trigger1_onTriggerEnter", &Campaign11_9::trigger1_onTriggerEnter);
    define("trigger3_onTriggerEnter", &Campaign11_9::trigger3_onTriggerEnter);
    define("trigger5_onTriggerEnter", &Campaign11_9::trigger5_onTriggerEnter);
    define("trigger7_onTriggerEnter", &Campaign11_9::trigger7_onTriggerEnter);
  }

 private:
  void QueueAssets() { QueueVFX("PA_SpawnReinforcement"); }

  void onDeployStart() { createStartingTroops(false); }

  // The preview shows the titan at the waves' level, the battle spawns it at its own.
  void createStartingTroops(bool forPlinthInspector) {
    // The only group on the field when the battle starts; the others are spawned by
    // onUnitDestroyed or its timers.
    SpawnUnits("wave1", Army2);
    if (!forPlinthInspector) return;
    SpawnUnits("wave2", Army);
    SpawnUnits("wave3", Army1);
    SpawnUnits("wave4", Army1);
    SpawnUnits("titan", Army);
  }

  void onLevelStart() {
    // Stays in force until Winnable() runs after the titan's death, so clearing the field between
    // two waves does not win the battle.
    SetWinnable(false);
    SetupVictoryBar();
    SetVictoryBarFill(0);
    SetTriggerCallbacks("trigger1", &Campaign11_9::trigger1_onTriggerEnter);
    // The even-numbered areas are second waypoints: units are sent there, but arriving starts
    // nothing further. "attack1" likewise serves as a place, for the camera and the first
    // fireball.
    SetTriggerCallbacks("trigger2", nil, nil);
    SetTriggerCallbacks("trigger3", &Campaign11_9::trigger3_onTriggerEnter);
    SetTriggerCallbacks("trigger4", nil, nil);
    SetTriggerCallbacks("trigger5", &Campaign11_9::trigger5_onTriggerEnter);
    SetTriggerCallbacks("trigger6", nil, nil);
    SetTriggerCallbacks("trigger7", &Campaign11_9::trigger7_onTriggerEnter);
    SetTriggerCallbacks("trigger8", nil, nil);
    SetTriggerCallbacks("attack1", nil, nil);
    AddTimer(4, &Campaign11_9::framecamera);
  }

  void SetupVictoryBar() {
    SetVictoryBarType("WAVES");
    // The markers equal the fills set by hand in onUnitDestroyed: 0.1 at 3 deaths, 0.4 at 6, 0.7
    // at 8 and 1.0 for the titan.
    for (double m : {0.1, 0.4, 0.7, 1.0}) AddVictoryBarMarker(m);
  }

  // Both timers count from this call, which comes 4 s into the battle: the first wave sets off at
  // 8 s, and the camera returns at 12 s, with the wave already marching.
  void framecamera() {
    FrameCamera("attack1");
    CastSpell("Fireball", 20, "attack1", 0);
    AddTimer(8, ReturnCamera);
    AddTimer(4, &Campaign11_9::MoveWave1);
  }

  // Orders only the units present at the call, so a wave must be spawned before its move timer
  // fires.
  void send(const char* group, const char* to) {
    for (UnitHandle u : GetUnits(group, "*", 1)) GiveUnitMoveOrder(u, to);
  }
  void MoveWave1() { send("wave1", "trigger1"); }
  void MoveWave2() { send("wave2", "trigger3"); }
  void MoveWave3() { send("wave3", "trigger5"); }
  void MoveWave4() {
    send("wave4", "trigger7");
    send("titan", "trigger7");
  }
  void SpawnWave3() { SpawnUnits("wave3", Army1); }
  void SpawnWave4() {
    SpawnUnits("wave4", Army1);
    SpawnUnits("titan", Titan);
  }

  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    // One running count over all waves, so a new wave can arrive while units of the one before are
    // still alive.
    ++destroyed;
    if (destroyed == 3) {
      CastSpell("Fireball", 20, "attack2", 0);
      SpawnUnits("wave2", Army);
      AddTimer(4, &Campaign11_9::MoveWave2);
      SetVictoryBarFill(0.1);
    } else if (destroyed == 6) {
      CastSpell("Fireball", 20, "attack3", 0);
      idioms::warn(*this, {"fx2", "fx3", "fx6"});
      AddTimer(1, &Campaign11_9::SpawnWave3);
      // The wave appears at 1 s and marches at 4 s, which leaves it 3 s in place. Keep this delay
      // longer than the spawn delay, or the order finds no units.
      AddTimer(4, &Campaign11_9::MoveWave3);
      SetVictoryBarFill(0.4);
    } else if (destroyed == 8) {
      CastSpell("Fireball", 20, "attack4", 0);
      idioms::warn(*this, {"fx5", "fx8"});
      AddTimer(1, &Campaign11_9::SpawnWave4);
      AddTimer(4, &Campaign11_9::MoveWave4);
      SetVictoryBarFill(0.7);
    } else if (unit.spawnId() == "titan") {
      // The titan spawns after the eighth death, so its own death is at least the ninth and cannot
      // be taken by one of the count branches above.
      SetVictoryBarFill(1);
      AddTimer(3, &Campaign11_9::Winnable);
    }
  }
  // Gives the host's rule back instead of winning outright: any defenders that outlive the titan
  // must still fall.
  void Winnable() { SetWinnable(true); }

  // The first unit of a wave at its first waypoint passes the wave on to the second.
  void trigger1_onTriggerEnter(UnitHandle unit) {
    if (unit.spawnId() != "wave1") return;
    // Closing the area first keeps the rest of the wave from repeating the order as they arrive.
    DisableTrigger("trigger1");
    send("wave1", "trigger2");
  }
  void trigger3_onTriggerEnter(UnitHandle unit) {
    if (unit.spawnId() != "wave2") return;
    DisableTrigger("trigger3");
    send("wave2", "trigger4");
  }
  void trigger5_onTriggerEnter(UnitHandle unit) {
    if (unit.spawnId() != "wave3") return;
    DisableTrigger("trigger5");
    send("wave3", "trigger6");
  }
  void trigger7_onTriggerEnter(UnitHandle unit) {
    // The titan's own entry does not count, as its spawn id differs; it is sent on together with
    // "wave4", wherever it stands by then.
    if (unit.spawnId() != "wave4") return;
    DisableTrigger("trigger7");
    send("wave4", "trigger8");
    send("titan", "trigger8");
  }

  int destroyed = 0;
  double Army = 25, Army1 = 25, Army2 = 25, Titan = 43;
};

}  // namespace

std::vector<LevelEntry> campaign11_9Levels() { return {level<Campaign11_9>("campaign11_9")}; }

}  // namespace bs::levels::ch911
