// The titan withdraws to "retreat" and holds there on stand guard for the whole battle;
// its awareness returns when the player's army springs "trap".
#include "TroopFormationConfig/skirmish/titan_ladder.hpp"

namespace bs::levels::skirmish {
namespace {

// The titan stands on the field from the start, so no step here spawns it, and the other groups
// come by timers and the "trap" trigger rather than by kills. beforeClock starts one chain and the
// trap another; neither waits for the other. The kill count serves only to restore the victory at
// 10.
class TitanGrind5c final : public TitanLadder {
 public:
  TitanGrind5c() : TitanLadder(&shape()) {
    define("trap_onTriggerEnter", &TitanGrind5c::trap_onTriggerEnter);
    define("enter", &TitanGrind5c::enter);
    define("spawnenter", &TitanGrind5c::spawnenter);
    define("awarenesson", &TitanGrind5c::awarenesson);
    define("spawnenter1", &TitanGrind5c::spawnenter1);
  }

 private:
  // Static, because the constructor calls it before the base exists; the local static outlives
  // that call, so the pointer handed to TitanLadder stays valid.
  static const LadderShape& shape() {
    static const LadderShape s = {.table = &titanTableTier5(),
                                  .start = {{"titan", kTitan}},
                                  .preview = {{"unak", kArmy1},
                                              {"archer", kArmy1},
                                              {"militia", kArmy},
                                              {"pikeman", kArmy},
                                              {"ragnar", kArmy}},
                                  .assets = {idioms::kWarningEffect},
                                  .countsKills = true};
    return s;
  }
  void deploySteps() override { SetWinnable(false); }
  void beforeClock() override {
    SetTriggerCallbacks("trap", &TitanGrind5c::trap_onTriggerEnter);
    GiveNamedUnitMoveOrder("titan", "retreat");
    Standstill();
    // Warnings come at 0.2 s and spawnenter 1 s after them, so pikemen and ragnar arrive 1.2 s
    // after this call, while the archers come at once.
    AddTimer(0.2, &TitanGrind5c::enter);
    SpawnUnits("archer", Army1);
  }
  void onKill(UnitHandle) override {
    if (destroyed == 10) SetWinnable(true);
  }
  void Standstill() { standstill("titan"); }
  void enter() {
    idioms::warn(*this, {"spawn", "spawn1", "spawn2"});
    AddTimer(1, &TitanGrind5c::spawnenter);
  }
  void spawnenter() {
    SpawnUnits("pikeman", Army);
    SpawnUnits("ragnar", Army);
  }
  void trap_onTriggerEnter(UnitHandle unit) {
    // Counted from the first attacker's entry: militia at once, the titan's awareness at 0.1 s,
    // unak at 1.0 s behind the warning at "spawn3". Disabling the trigger keeps a second attacker
    // from starting all of this again.
    if (!unit.attacker()) return;
    SpawnUnits("militia", Army);
    DisableTrigger("trap");
    AddTimer(0.1, &TitanGrind5c::awarenesson);
    idioms::warn(*this, {"spawn3"});
    AddTimer(1.0, &TitanGrind5c::spawnenter1);
  }
  void awarenesson() { SetCanGrowAwareness("titan", true); }
  void spawnenter1() { SpawnUnits("unak", Army1); }
};

}  // namespace

std::vector<LevelEntry> titanGrind5cLevels() { return {level<TitanGrind5c>("titangrind_5c")}; }

}  // namespace bs::levels::skirmish
