// The trap sends archers through the portal and militia after them; then the factions
// come in turn through the left and right portals at kill steps, the titan last; each arrival lights
// the portal's stones 3 s before its group.
#include "TroopFormationConfig/skirmish/titan_ladder.hpp"

namespace bs::levels::skirmish {
namespace {

// Every arrival through the portal runs as three steps: light the stones, warn 2 s later, spawn 1
// s after the warning and put the stones out. For kill steps, portal starts this, an enter method
// passes its place and successor to arrive, and a spawn method ends it through land. The trap runs
// the same steps for the archers without touching the bar. Chains do not wait for each other, so
// kills in quick succession leave several running at once.
class TitanGrind7c final : public TitanLadder {
 public:
  TitanGrind7c() : TitanLadder(&shape()) {
    define("trap_onTriggerEnter", &TitanGrind7c::trap_onTriggerEnter);
    define("enterarcher", &TitanGrind7c::enterarcher);
    define("spawnarcher", &TitanGrind7c::spawnarcher);
    define("spawnmilitia", &TitanGrind7c::spawnmilitia);
    define("enterragnar", &TitanGrind7c::enterragnar);
    define("spawnragnar", &TitanGrind7c::spawnragnar);
    define("entermossmane", &TitanGrind7c::entermossmane);
    define("spawnmossmane", &TitanGrind7c::spawnmossmane);
    define("enterelithen", &TitanGrind7c::enterelithen);
    define("spawnelithen", &TitanGrind7c::spawnelithen);
    define("enterunak", &TitanGrind7c::enterunak);
    define("spawnunak", &TitanGrind7c::spawnunak);
    define("entertitan", &TitanGrind7c::entertitan);
    define("spawntitan", &TitanGrind7c::spawntitan);
  }

 private:
  using Step = void (TitanGrind7c::*)();

  static const LadderShape& shape() {
    static const LadderShape s = {.table = &titanTableTier7(),
                                  .start = {{"pikeman", kArmy}, {"archer", kArmy1}},
                                  .preview = {{"titan", kTitan},
                                              {"archer1", kArmy1},
                                              {"mossmane", kArmy1},
                                              {"elithen", kArmy1},
                                              {"ragnar", kArmy1},
                                              {"unak", kArmy1},
                                              {"militia", kArmy}},
                                  .assets = {idioms::kWarningEffect, kStones},
                                  .countsKills = true};
    return s;
  }
  void deploySteps() override { SetWinnable(false); }
  void beforeClock() override {
    SetVictoryBarFill(0);
    SetTriggerCallbacks("trap", &TitanGrind7c::trap_onTriggerEnter);
  }
  void trap_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    // The archers land at 2 + 1 = 3 s and the militia follow at 5 s, 2 s behind them. The
    // militia's timer goes straight to the spawn, with no warning of its own.
    AddTimer(2, &TitanGrind7c::enterarcher);
    AddTimer(5, &TitanGrind7c::spawnmilitia);
    PlayVFX(kStones, "portal");
    DisableTrigger("trap");
  }
  void onKill(UnitHandle) override {
    // Counts without a case, such as 7, 10 and 12, change nothing. The fills are set by hand and
    // are not kills divided by 13: kill 5 gives 0.3, kill 11 gives 0.8, and the full bar comes
    // with the restored victory at 13.
    switch (destroyed) {
      case 5:
        return portal(&TitanGrind7c::enterragnar, 0.3);
      case 6:
        return portal(&TitanGrind7c::entermossmane, 0.4);
      case 8:
        return portal(&TitanGrind7c::enterelithen, 0.6);
      case 9:
        return portal(&TitanGrind7c::enterunak, 0.7);
      case 11:
        return portal(&TitanGrind7c::entertitan, 0.8);
      case 13:
        SetWinnable(true);
        SetVictoryBarFill(1);
        return;
    }
  }
  // A kill step's arrival: its warning 2 s later, the portal lit now, the bar filled.
  void portal(Step enter, double fill) {
    // `enter` must be a method that warns and then starts the spawn itself, as those built on
    // arrive do. For ragnar: kill 5 lights the stones, enterragnar warns at 2 s, spawnragnar lands
    // the group at 3 s.
    AddTimer(2, enter);
    PlayVFX(kStones, "portal");
    SetVictoryBarFill(fill);
  }
  void arrive(const char* at, Step then) {
    idioms::warn(*this, {at});
    AddTimer(1, then);
  }
  void land(const char* group, double level) {
    SpawnUnits(group, level);
    // This pairs with the PlayVFX in portal or in the trap, by the same effect and place. A group
    // spawned without land, as the militia are, leaves the stones as they were.
    StopVFX(kStones, "portal");
  }

  void enterarcher() {
    // The archers are announced at two places, so this step does by hand what arrive does for a
    // single one.
    idioms::warn(*this, {"portal1", "portal2"});
    AddTimer(1, &TitanGrind7c::spawnarcher);
  }
  // "archer1" is a group apart from the "archer" group that stands on the field at the start.
  void spawnarcher() { land("archer1", Army1); }
  void spawnmilitia() { SpawnUnits("militia", Army); }
  void enterragnar() { arrive("portalleft", &TitanGrind7c::spawnragnar); }
  void spawnragnar() { land("ragnar", Army1); }
  void entermossmane() { arrive("portalright", &TitanGrind7c::spawnmossmane); }
  void spawnmossmane() { land("mossmane", Army1); }
  void enterelithen() { arrive("portalleft", &TitanGrind7c::spawnelithen); }
  void spawnelithen() { land("elithen", Army1); }
  void enterunak() { arrive("portalright", &TitanGrind7c::spawnunak); }
  void spawnunak() { land("unak", Army1); }
  void entertitan() { arrive("titan", &TitanGrind7c::spawntitan); }
  void spawntitan() { land("titan", Titan); }
};

}  // namespace

std::vector<LevelEntry> titanGrind7cLevels() { return {level<TitanGrind7c>("titangrind_7c")}; }

}  // namespace bs::levels::skirmish
