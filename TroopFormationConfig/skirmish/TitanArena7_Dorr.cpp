// TitanArena7_Dorr: the field starts empty; five arrivals 20 s apart from 7 s on, then the titan at
// 107 s; a WAVES bar from the first arrival; a defender left alone in the loss area loses the battle.
#include "TroopFormationConfig/skirmish/trial_frame.hpp"

namespace bs::levels::skirmish {
namespace {

// Drives the battle as one chain of timers: randomUnits shows the bar and spawns the first group,
// and arrive links the steps by taking the method to call next. Beside the chain, an entry into
// the loss area calls triggercheck. Despite the method names nothing is drawn at random; the
// groups and their order are fixed.
const TrialShape kShape = {
    .unlock = 4, .killTarget = 21, .fillSteps = {3, 9, 13, 15, 18}, .loss = LossCheck{}};

class TitanArena7 final : public TrialFrame {
 public:
  TitanArena7() : TrialFrame(kShape) {
    define("enter_onTriggerEnter", &TitanArena7::enter_onTriggerEnter);
    define("removehighlight", &TitanArena7::removehighlight);
    define("randomUnits", &TitanArena7::randomUnits);
    define("randomUnits1", &TitanArena7::randomUnits1);
    define("randomUnits2", &TitanArena7::randomUnits2);
    define("randomUnits3", &TitanArena7::randomUnits3);
    define("randomUnits4", &TitanArena7::randomUnits4);
    define("spawnTitan", &TitanArena7::spawnTitan);
  }

 private:
  void beforeFrame() override { line("TXT_SP21_1"); }
  void deploySteps() override { AddTargetCircle("runArea"); }
  void battleSteps() override {
    // Hidden for the first 7 s; randomUnits turns it on with the first group.
    SetVictoryBarEnabled(false);
    DisableAiSpells();
    AddTimer(7, &TitanArena7::randomUnits);
    SetTriggerCallbacks("lossArea", &TitanArena7::enter_onTriggerEnter);
    removehighlight();
  }
  void removehighlight() { ClearTargetCircles(); }
  // One check per entry, whatever the unit's side; no timer repeats it here, unlike in
  // TitanArena5.
  void enter_onTriggerEnter(UnitHandle) { triggercheck(); }
  void randomUnits() {
    SetVictoryBarEnabled(true);
    wavesBar();
    SetVictoryBarFill(0);
    arrive("Spawn1", &TitanArena7::randomUnits1);
  }
  void randomUnits1() { arrive("Skeleton1", &TitanArena7::randomUnits2); }
  void randomUnits2() { arrive("Spawn3Moss", &TitanArena7::randomUnits3); }
  void randomUnits3() { arrive("Spawn4", &TitanArena7::randomUnits4); }
  void randomUnits4() { arrive("Spawn7", &TitanArena7::spawnTitan); }
  void spawnTitan() { SpawnUnits("Titan", Titan); }
  // Spawns now and queues the next step: from the start at 7 s the groups come at 7, 27, 47, 67
  // and 87 s, the titan at 107 s. One more link would delay what follows it by 20 s.
  void arrive(const char* group, void (TitanArena7::*next)()) {
    SpawnUnits(group, Army);
    AddTimer(20, next);
  }
  void preview(bool forPlinthInspector) override {
    if (!forPlinthInspector) return;
    SpawnUnits("Titan", Titan);
    // Repeats the five names used in the chain, so a group changed there must be changed here too.
    for (const char* g : {"Spawn1", "Skeleton1", "Spawn3Moss", "Spawn4", "Spawn7"}) SpawnUnits(g, Army);
  }

  int Army = 14;
  int Titan = 35;
};

}  // namespace

std::vector<LevelEntry> titanArena7Levels() { return {trialLevel<TitanArena7>("TitanArena7_Dorr", kShape)}; }

}  // namespace bs::levels::skirmish
