// campaign7c_1: enemy reinforcements on both flanks, brought early by the player's advance into a
// flank's area or at 20 s at the latest. A flank brought twice brings nothing new; the line shows once.
#include "TroopFormationConfig/campaign/chapter4_8/one_offs.hpp"

namespace bs::levels::ch48 {

namespace {

class Campaign7c_1 final : public OneOffBattle {
 public:
  Campaign7c_1() {
    define(handler::onDeployStart, &Campaign7c_1::onDeployStart);
    define(handler::createStartingTroops, &Campaign7c_1::createStartingTroops);
    define(handler::onLevelStart, &Campaign7c_1::onLevelStart);
  }

 private:
  void onDeployStart() {
    SetTriggerCallbacks("Trigger_Reinforcement_Right",
                        &Campaign7c_1::onTriggerEnter_Trigger_Reinforcement_Right);
    SetTriggerCallbacks("Trigger_Reinforcement_Left",
                        &Campaign7c_1::onTriggerEnter_Trigger_Reinforcement_Left);
  }

  void createStartingTroops(bool forPlinthInspector) {
    if (!forPlinthInspector) return;
    for (const char* group :
         {"Reinforcement_Right1", "Reinforcement_Left1", "Reinforcement_Right2", "Reinforcement_Left2"})
      SpawnUnits(group, Army);
  }

  void onLevelStart() { AddTimer(20, &Campaign7c_1::SpawnEverything); }

  void onTriggerEnter_Trigger_Reinforcement_Right(UnitHandle unit) {
    if (unit.side() != 0) return;
    DisableTrigger("Trigger_Reinforcement_Right");
    spawnFirstReinforcementRight();
  }

  void onTriggerEnter_Trigger_Reinforcement_Left(UnitHandle unit) {
    if (unit.side() != 0) return;
    DisableTrigger("Trigger_Reinforcement_Left");
    spawnFirstReinforcementLeft();
  }

  // A flank's reinforcement: its first group at once, the warning line, its second group 4 s later.
  void reinforceFlank(const char* first, const char* second) {
    SpawnUnits(first, Army);
    WarnPlayerAboutSpawns();
    AddTimer(4, SpawnUnits, second, Army);
  }
  void spawnFirstReinforcementRight() { reinforceFlank("Reinforcement_Right1", "Reinforcement_Right2"); }
  void spawnFirstReinforcementLeft() { reinforceFlank("Reinforcement_Left1", "Reinforcement_Left2"); }

  void WarnPlayerAboutSpawns() {
    if (playerWarned) return;
    line("TXT_CAMPAIGN7C_1_1");
    playerWarned = true;
  }

  void SpawnEverything() {
    spawnFirstReinforcementRight();
    spawnFirstReinforcementLeft();
  }

  int Army = 16;
  bool playerWarned = false;
};

}  // namespace

std::vector<LevelEntry> campaign7c_1Levels() { return {level<Campaign7c_1>("campaign7c_1")}; }

}  // namespace bs::levels::ch48
