// A siege: a fireball barrage hurting both sides falls every 5 s and the fifteenth loses the battle,
// unless an attacker reaches "break_siege" first, which turns the besieged (side 2) into the player's
// units and the besiegers (side 3) into enemies; 3 s after the fourth enemy death from then on the
// two final groups arrive and the victory rule comes back.
#include <string>

#include "TroopFormationConfig/campaign/chapter9_11/common.hpp"
#include "TroopFormationConfig/campaign/chapter9_11/one_offs.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels::ch911 {
namespace {

class Campaign9b_5 final : public Level {
 public:
  Campaign9b_5() {
    define(handler::onDeployStart, &Campaign9b_5::onDeployStart);
    define(handler::onLevelStart, &Campaign9b_5::onLevelStart);
    define(handler::onUnitDestroyed, &Campaign9b_5::onUnitDestroyed);
    define(handler::createStartingTroops, &Campaign9b_5::createStartingTroops);
    define("onTriggerEnter_trigger_break_siege", &Campaign9b_5::onTriggerEnter_trigger_break_siege);
    define("barrage", &Campaign9b_5::barrage);
    define("checksiege", &Campaign9b_5::checksiege);
    define("SetAI1", &Campaign9b_5::SetAI1);
    define("SetAI2", &Campaign9b_5::SetAI2);
    define("final_spawn", &Campaign9b_5::final_spawn);
  }

 private:
  void onDeployStart() {
    SetWinnable(false);
    SetTriggerCallbacks("break_siege", &Campaign9b_5::onTriggerEnter_trigger_break_siege, nil);
  }

  void onLevelStart() {
    SetVictoryBarEnabled(false);
    barrage();
    SetAI1();
    SetAI2();
  }

  // The besieged and the besiegers fight without dealing damage and cannot die during the siege.
  void SetAI1() { idioms::holdSide(*this, 2); }
  void SetAI2() { idioms::holdSide(*this, 3); }

  void barrage() {
    if (!under_attack) return;
    ++siege_count;
    CastSpell("Fireball", SpellLevel, "fireball" + std::to_string(random(1, 2)), 3);
    checksiege();
    AddTimer(5, &Campaign9b_5::barrage);
  }

  void checksiege() {
    if (siege_count >= 15) Lose();
  }

  void onTriggerEnter_trigger_break_siege(UnitHandle unit) {
    if (!idioms::firstAttackerIn(*this, "break_siege", unit)) return;
    under_attack = false;
    CancelAllTimers();
    SetBattleTimeoutTime(360, 0);
    idioms::releaseSide(*this, "*", 2, 0, true);
    idioms::releaseSide(*this, "*", 3, 1, true);
  }

  // The final step belongs to the fourth enemy death after the break: it is decided at that death,
  // so deaths close together neither lose it nor repeat it.
  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender() || under_attack) return;
    ++destroyed;
    if (destroyed == 4) AddTimer(3, &Campaign9b_5::final_spawn);
  }

  void final_spawn() {
    SpawnUnits("spawn1", Army2);
    SpawnUnits("spawn2", Army2);
    SetWinnable(true);
  }

  void createStartingTroops(Value forPlinthInspector) {
    if (!previewing(forPlinthInspector)) return;
    SpawnUnits("spawn1", Army2);
    SpawnUnits("spawn2", Army2);
  }

  bool under_attack = true;
  int siege_count = 0;
  int SpellLevel = 17;
  int Army2 = 21;
  int destroyed = 0;
};

}  // namespace

std::vector<LevelEntry> campaign9b_5Levels() { return {level<Campaign9b_5>("campaign9b_5")}; }

}  // namespace bs::levels::ch911
