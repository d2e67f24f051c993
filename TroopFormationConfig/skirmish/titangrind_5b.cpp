// A capture circle that stays shown, and groups released by the first kills; the
// titan comes, warned, 1 s after the fifth.
#include "TroopFormationConfig/skirmish/titan_ladder.hpp"

namespace bs::levels::skirmish {
namespace {

// Two independent sources drive the battle: the trigger on "Capture1" and the running count
// `destroyed`, which this class reads but does not change. Victory is held from deploy until the
// count reads 10, so an empty field between two releases does not end the battle. The kill steps
// test for equality, so a count without a test, such as 4, releases nothing.
class TitanGrind5b final : public TitanLadder {
 public:
  TitanGrind5b() : TitanLadder(&shape()) {
    define("Capture1_onTriggerEnter", &TitanGrind5b::Capture1_onTriggerEnter);
    define("titanspawn", &TitanGrind5b::titanspawn);
  }

 private:
  static const LadderShape& shape() {
    static const LadderShape s = {.table = &titanTableTier5(),
                                  .start = {{"militia", kArmy}},
                                  .preview = {{"titan", kTitan},
                                              {"unak", kArmy1},
                                              {"archer", kArmy1},
                                              {"militia1", kArmy},
                                              {"pikeman", kArmy},
                                              {"ragnar", kArmy}},
                                  .assets = {idioms::kWarningEffect},
                                  .countsKills = true};
    return s;
  }
  void deploySteps() override {
    SetWinnable(false);
    AddTargetCircle("Capture1");
  }
  void beforeClock() override { SetTriggerCallbacks("Capture1", &TitanGrind5b::Capture1_onTriggerEnter); }
  void Capture1_onTriggerEnter(UnitHandle unit) {
    // A unit that is not an attacker leaves the trigger enabled. The first attacker brings the
    // pikemen and disables it, so they come once.
    if (!unit.attacker()) return;
    SpawnUnits("pikeman", Army);
    DisableTrigger("Capture1");
  }
  void onKill(UnitHandle) override {
    if (destroyed == 1) SpawnUnits("militia1", Army);
    if (destroyed == 2) {
      SpawnUnits("unak", Army1);
      SpawnUnits("ragnar", Army);
    }
    if (destroyed == 3) SpawnUnits("archer", Army1);
    if (destroyed == 5) {
      // The warning appears in the same step that starts the timer, so it is on show for 1 s
      // before titanspawn runs.
      idioms::warn(*this, {"titanentry"});
      AddTimer(1, &TitanGrind5b::titanspawn);
    }
    if (destroyed == 10) SetWinnable(true);
  }
  void titanspawn() { SpawnUnits("titan", Titan); }
};

}  // namespace

std::vector<LevelEntry> titanGrind5bLevels() { return {level<TitanGrind5b>("titangrind_5b")}; }

}  // namespace bs::levels::skirmish
