// The first of the player's units in "trap" starts four arrivals, alternating between
// the right-hand and the left-hand portal; each portal's stones glow for the 3 s before its groups.
#include "TroopFormationConfig/skirmish/titan_ladder.hpp"

namespace bs::levels::skirmish {
namespace {

// Runs one level as a chain of timed steps on the ladder's frame: beforeClock arms the trap, the
// trap starts the first arrival, and each landing but the last schedules the next portal's glow
// and warning. Once started, the chain follows time alone and does not wait for kills. Kills work
// separately: the frame raises `destroyed`, and at ten onKill gives back the victory that
// deploySteps withheld.
class TitanGrind5a final : public TitanLadder {
 public:
  TitanGrind5a() : TitanLadder(&shape()) {
    define("trap_onTriggerEnter", &TitanGrind5a::trap_onTriggerEnter);
    define("arrival", &TitanGrind5a::arrival);
    define("arrivalspawn", &TitanGrind5a::arrivalspawn);
    define("glow", &TitanGrind5a::glow);
    define("arrival2", &TitanGrind5a::arrival2);
    define("arrivalspawn2", &TitanGrind5a::arrivalspawn2);
    define("glow1", &TitanGrind5a::glow1);
    define("arrival3", &TitanGrind5a::arrival3);
    define("arrivalspawn3", &TitanGrind5a::arrivalspawn3);
    define("glow2", &TitanGrind5a::glow2);
    define("arrival4", &TitanGrind5a::arrival4);
    define("arrivalspawn4", &TitanGrind5a::arrivalspawn4);
  }

 private:
  static const LadderShape& shape() {
    // A function-local static, because the frame keeps a reference to the shape and it must
    // outlive the level. Groups spawned by later steps are repeated in `preview`, as the plinth
    // preview does not run those steps.
    static const LadderShape s = {.table = &titanTableTier5(),
                                  .start = {{"pikeman", kArmy}},
                                  .preview = {{"titan", kTitan},
                                              {"unak", kArmy1},
                                              {"archer1", kArmy1},
                                              {"archer2", kArmy1},
                                              {"militia1", kArmy},
                                              {"militia2", kArmy},
                                              {"militia3", kArmy},
                                              {"ragnar", kArmy}},
                                  .assets = {idioms::kWarningEffect, kStones},
                                  .countsKills = true};
    return s;
  }
  void deploySteps() override { SetWinnable(false); }
  void beforeClock() override { SetTriggerCallbacks("trap", &TitanGrind5a::trap_onTriggerEnter); }
  void onKill(UnitHandle) override {
    if (destroyed == 10) SetWinnable(true);
  }

  void trap_onTriggerEnter(UnitHandle unit) {
    // Tested before the trigger is disabled, so an enemy in the area leaves the trap armed for the
    // player.
    if (!unit.attacker()) return;
    DisableTrigger("trap");
    AddTimer(2.0, &TitanGrind5a::arrival);
    PlayVFX(kStones, "glowright");
  }
  void arrival() {
    idioms::warn(*this, {"right", "right1"});
    AddTimer(1, &TitanGrind5a::arrivalspawn);
  }
  void arrivalspawn() {
    SpawnUnits("militia1", Army);
    SpawnUnits("archer1", Army1);
    // Counted from this landing, the left stones light at 6 s, the warning comes at 8 s and the
    // groups at 9 s. With the first landing 3 s after the trap, the others fall at 12, 21 and 30
    // s.
    AddTimer(8.0, &TitanGrind5a::arrival2);
    AddTimer(6.0, &TitanGrind5a::glow);
    StopVFX(kStones, "glowright");
  }
  void glow() { PlayVFX(kStones, "glowleft"); }
  void arrival2() {
    idioms::warn(*this, {"left", "left1"});
    AddTimer(1, &TitanGrind5a::arrivalspawn2);
  }
  void arrivalspawn2() {
    SpawnUnits("militia2", Army);
    SpawnUnits("archer2", Army1);
    AddTimer(8.0, &TitanGrind5a::arrival3);
    AddTimer(6.0, &TitanGrind5a::glow1);
    StopVFX(kStones, "glowleft");
  }
  void glow1() { PlayVFX(kStones, "glowright"); }
  void arrival3() {
    idioms::warn(*this, {"right", "right1"});
    AddTimer(1, &TitanGrind5a::arrivalspawn3);
  }
  void arrivalspawn3() {
    SpawnUnits("militia3", Army);
    SpawnUnits("unak", Army1);
    AddTimer(8.0, &TitanGrind5a::arrival4);
    AddTimer(6.0, &TitanGrind5a::glow2);
    StopVFX(kStones, "glowright");
  }
  void glow2() { PlayVFX(kStones, "glowleft"); }
  void arrival4() {
    idioms::warn(*this, {"left", "left1"});
    AddTimer(1, &TitanGrind5a::arrivalspawn4);
  }
  void arrivalspawn4() {
    // No timer is set here, so the chain ends with this landing.
    SpawnUnits("ragnar", Army);
    SpawnUnits("titan", Titan);
    StopVFX(kStones, "glowleft");
  }
};

}  // namespace

std::vector<LevelEntry> titanGrind5aLevels() { return {level<TitanGrind5a>("titangrind_5a")}; }

}  // namespace bs::levels::skirmish
