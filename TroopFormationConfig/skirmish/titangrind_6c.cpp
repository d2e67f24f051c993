// Patrol areas release one group each, the exit brings the skeletons and then the
// titan; target circles point the way at kills 3 and 6, each cleared 10 s later with all circles.
#include "TroopFormationConfig/skirmish/titan_ladder.hpp"

namespace bs::levels::skirmish {
namespace {

// The attackers' movement sets the pace: each of the four areas has its own trigger, which
// releases its force once and is then disabled, and the areas may be entered in any order. The
// exit needs no patrol area to be sprung first. Kills release nothing here; they only show the
// guiding circles and, at 12, restore the victory that deploySteps held back.
class TitanGrind6c final : public TitanLadder {
 public:
  TitanGrind6c() : TitanLadder(&shape()) {
    define("patrol_onTriggerEnter", &TitanGrind6c::patrol_onTriggerEnter);
    define("patrol1_onTriggerEnter", &TitanGrind6c::patrol1_onTriggerEnter);
    define("patrol2_onTriggerEnter", &TitanGrind6c::patrol2_onTriggerEnter);
    define("exit_onTriggerEnter", &TitanGrind6c::exit_onTriggerEnter);
    define("titanenter", &TitanGrind6c::titanenter);
    define("titanspawn", &TitanGrind6c::titanspawn);
  }

 private:
  static const LadderShape& shape() {
    static const LadderShape s = {.table = &titanTableTier6B(),
                                  .start = {{"elithen", kArmy}},
                                  .preview = {{"titan", kTitan},
                                              {"skeleton", kArmy},
                                              {"archer", kArmy1},
                                              {"mossmane", kArmy1},
                                              {"militia", kArmy}},
                                  .assets = {idioms::kWarningEffect, "ElderStone_EnergyProp"},
                                  .countsKills = true};
    return s;
  }
  void deploySteps() override {
    SetWinnable(false);
    // The effect played here is also named in the shape's `assets`; keep the two names the same
    // when changing either.
    PlayVFX("ElderStone_EnergyProp", "elderstone");
    PlayVFX("ElderStone_EnergyProp", "elderstone2");
  }
  void afterClock() override {
    SetVictoryBarEnabled(false);
    SetTriggerCallbacks("patrol", &TitanGrind6c::patrol_onTriggerEnter);
    SetTriggerCallbacks("patrol1", &TitanGrind6c::patrol1_onTriggerEnter);
    SetTriggerCallbacks("patrol2", &TitanGrind6c::patrol2_onTriggerEnter);
    SetTriggerCallbacks("exit", &TitanGrind6c::exit_onTriggerEnter);
  }
  void patrol_onTriggerEnter(UnitHandle unit) {
    // The same guard opens all four trigger methods: a unit that is not an attacker returns before
    // DisableTrigger, so the area stays armed for the first attacker.
    if (!unit.attacker()) return;
    SpawnUnits("militia", Army);
    DisableTrigger("patrol");
  }
  void patrol1_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    SpawnUnits("mossmane", Army1);
    DisableTrigger("patrol1");
  }
  void patrol2_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    SpawnUnits("archer", Army1);
    DisableTrigger("patrol2");
  }
  void exit_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    RespawnUnits("skeleton", Army);
    // The skeletons come at once, the warning at "titan" 1 s later and the titan 1 s after that, 2
    // s after the exit is entered.
    AddTimer(1, &TitanGrind6c::titanenter);
    DisableTrigger("exit");
  }
  void titanenter() {
    idioms::warn(*this, {"titan"});
    AddTimer(1, &TitanGrind6c::titanspawn);
  }
  void titanspawn() { SpawnUnits("titan", Titan); }
  void onKill(UnitHandle) override {
    // The clearing timer is not tied to its own circle. With kill 3 at 20 s and kill 6 at 26 s,
    // the first timer clears both circles at 30 s, and the second finds "circle1" already gone at
    // 36 s.
    if (destroyed == 3) {
      AddTargetCircleWithArrow("circle");
      AddTimer(10, ClearTargetCircles);
    }
    if (destroyed == 6) {
      AddTargetCircleWithArrow("circle1");
      AddTimer(10, ClearTargetCircles);
    }
    if (destroyed == 12) SetWinnable(true);
  }
};

}  // namespace

std::vector<LevelEntry> titanGrind6cLevels() { return {level<TitanGrind6c>("titangrind_6c")}; }

}  // namespace bs::levels::skirmish
