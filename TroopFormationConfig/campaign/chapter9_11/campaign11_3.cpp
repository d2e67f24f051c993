// campaign11_3: the stone run. The army passes three elder stones that light up, is ambushed, brings
// out a last force at the reinforcement area, and wins the moment a unit reaches "escape"; after 300 s
// of battle it is lost.
#include "TroopFormationConfig/campaign/chapter9_11/one_offs.hpp"

namespace bs::levels::ch911 {

namespace {

// The stones are lit by lightStone, while the glow appears only at "fx1", where the reinforcement
// area and the kill count both start it and KillFX stops it.
constexpr const char* kStones = "ElderStone_EnergyPropStones";
constexpr const char* kGlow = "ElderStone_EnergyProp";

class Campaign11_3 final : public Level {
 public:
  Campaign11_3() {
    define(handler::QueueAssets, &Campaign11_3::QueueAssets);
    define(handler::onDeployStart, &Campaign11_3::onDeployStart);
    define(handler::onLevelStart, &Campaign11_3::onLevelStart);
    define(handler::createStartingTroops, &Campaign11_3::createStartingTroops);
    define(handler::onUnitDestroyed, &Campaign11_3::onUnitDestroyed);
    define("stone1_onTriggerEnter", &Campaign11_3::stone1_onTriggerEnter);
    define("stone2_onTriggerEnter", &Campaign11_3::stone2_onTriggerEnter);
    define("stone3_onTriggerEnter", &Campaign11_3::stone3_onTriggerEnter);
    define("ambush_onTriggerEnter", &Campaign11_3::ambush_onTriggerEnter);
    define("reinforcements_onTriggerEnter", &Campaign11_3::reinforcements_onTriggerEnter);
    define("escape_onTriggerEnter", &Campaign11_3::escape_onTriggerEnter);
  }

 private:
  void QueueAssets() {
    QueueVFX("PA_SpawnReinforcement");
    QueueVFX(kGlow);
    QueueVFX(kStones);
  }

  void onDeployStart() {
    SpawnUnits("Enemy", Army1);
    // Holds off the host's rule that wins once no defender is left, so killing the whole enemy
    // force does not end the battle; Win() in escape_onTriggerEnter does.
    SetWinnable(false);
    createStartingTroops(false);
  }

  // The call with false from onDeployStart returns at once, since the enemy has been spawned there
  // already. With true it lays out each group the battle can bring, the later ones included.
  void createStartingTroops(bool forPlinthInspector) {
    if (!forPlinthInspector) return;
    SpawnUnits("Enemy", Army1);
    SpawnUnits("reinforce", Army);
    SpawnUnits("wave", Army);
    SpawnUnits("wave2", Army1);
  }

  // "circle", "fx8", "fx9" and "fx10" are registered under callback names that nothing defines.
  void onLevelStart() {
    AddTimer(300, Lose);
    SetVictoryBarEnabled(true);
    SetTriggerCallbacks("stone1", &Campaign11_3::stone1_onTriggerEnter);
    SetTriggerCallbacks("stone2", &Campaign11_3::stone2_onTriggerEnter);
    SetTriggerCallbacks("stone3", &Campaign11_3::stone3_onTriggerEnter);
    SetTriggerCallbacks("circle", nil, nil);
    SetTriggerCallbacks("escape", &Campaign11_3::escape_onTriggerEnter);
    SetTriggerCallbacks("ambush", &Campaign11_3::ambush_onTriggerEnter);
    for (const char* area : {"fx8", "fx9", "fx10"}) SetTriggerCallbacks(area, nil, nil);
    SetTriggerCallbacks("reinforcements", &Campaign11_3::reinforcements_onTriggerEnter);
  }

  // A defender leaves before DisableTrigger and so keeps the area live for the player. The first
  // attacker plays both effects and closes the area, for example "fx4" and "fx7" for "stone1". No
  // count of lit stones is kept, so they may be passed in any order or skipped.
  void lightStone(UnitHandle unit, const char* area, const char* at1, const char* at2) {
    if (!unit.attacker()) return;
    PlayVFX(kStones, at1);
    PlayVFX(kStones, at2);
    DisableTrigger(area);
  }
  void stone1_onTriggerEnter(UnitHandle unit) { lightStone(unit, "stone1", "fx4", "fx7"); }
  void stone2_onTriggerEnter(UnitHandle unit) { lightStone(unit, "stone2", "fx3", "fx6"); }
  void stone3_onTriggerEnter(UnitHandle unit) { lightStone(unit, "stone3", "fx2", "fx5"); }

  void ambush_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    ShowDialog("talkingheads/full/soldier", "TXT_AKL_1");
    waves();
    DisableTrigger("ambush");
  }
  void waves() { SpawnUnits("wave", Army); }

  // Timeline from the first attacker's entry: glow and warnings at 0 s, both groups at 1 s, glow
  // stopped at 1 + 3 = 4 s. The area is disabled at once, so the sequence runs a single time.
  void reinforcements_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    PlayVFX(kGlow, "fx1");
    AddTimer(1, &Campaign11_3::spawn_last);
    DisableTrigger("reinforcements");
    idioms::warn(*this, {"fx8", "fx9", "fx10"});
  }
  void spawn_last() {
    SpawnUnits("reinforce", Army);
    SpawnUnits("wave2", Army1);
    AddTimer(3, &Campaign11_3::KillFX);
  }
  void KillFX() { StopVFX(kGlow, "fx1"); }

  // Reaching the area is enough: neither the stones nor the number of kills is checked.
  void escape_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    Win();
    DisableTrigger("escape");
  }

  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    // The 13th defender death does nothing here; the 14th and each later one make both calls.
    // Deaths among the ambush and the last force count as well.
    if (++destroyed >= 14) {
      AddTargetCircle("circle");
      PlayVFX(kGlow, "fx1");
    }
  }

  int destroyed = 0;
  double Army = 25, Army1 = 25;
};

}  // namespace

std::vector<LevelEntry> campaign11_3Levels() { return {level<Campaign11_3>("campaign11_3")}; }

}  // namespace bs::levels::ch911
