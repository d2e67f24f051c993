// The titan ladder's set pieces: portal arrivals (5a), a capture circle (5b), a withdrawing titan (5c),
// waves under the WAVES bar (6a), a fleeing leader (6b), a patrol route with an exit (6c), death
// counters per group (7b) and the factions in turn through a portal (7c). Each keeps the ladder's
// frame and tells its own steps.
#include "TroopFormationConfig/skirmish/titan_ladder.hpp"

namespace bs::levels::skirmish {
namespace {

// Eight ladder levels, each a class that gives the frame its shape (castle-level table, starting
// groups, preview, assets) and overrides the frame's moments to drive its own script. Constructors
// register steps by name, and triggers, timers and deaths then set them off. A warned arrival is a
// pair of steps: one warns and sets a 1 s timer, the next spawns at levels the frame loaded before
// deploySteps. Progress lives in the frame's `destroyed`, compared by equality so that a kill step
// runs once. All eight withhold victory at deploy; seven give it back at a kill count,
// titangrind_6b wins through its leader's death.
constexpr const char* kStones = "ElderStone_EnergyPropStones";
// For the levels whose one asset is this effect; each shape copies the list. Levels that need a
// second asset write out both names instead.
const std::vector<std::string> kReinforcement = {"PA_SpawnReinforcement"};
constexpr Lv kArmy = Lv::Army, kArmy1 = Lv::Army1, kTitan = Lv::Titan;

// titangrind_5a: the first of the player's units in "trap" starts four arrivals, alternating between
// the right-hand and the left-hand portal; each portal's stones glow for the 3 s before its groups.
class TitanGrind5a final : public TitanLadder {
 public:
  // The base receives the address of a function-local static, built on the first shape() call and
  // alive until the program ends, so the frame's reference to it holds for the level's whole life.
  // shape() has to be static, as it runs before the base is constructed.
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
  // Only pikeman stands at the start. The plinth preview shows the force from these lists, not by
  // running the steps, so a group that a step spawns later needs its row in `preview` as well.
  static const LadderShape& shape() {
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
                                  .assets = {"PA_SpawnReinforcement", kStones},
                                  .countsKills = true};
    return s;
  }
  // The field can be empty of enemies while the next arrival is still on a timer, so victory is
  // withheld from deploy until onKill gives it back.
  void deploySteps() override { SetWinnable(false); }
  void beforeClock() override { SetTriggerCallbacks("trap", &TitanGrind5a::trap_onTriggerEnter); }
  void onKill(UnitHandle) override {
    // `destroyed` already includes this death and rises by one at a time, so the test holds once,
    // at the tenth enemy death, whichever arrival the dead came from.
    if (destroyed == 10) SetWinnable(true);
  }

  void trap_onTriggerEnter(UnitHandle unit) {
    // The side is tested before the trigger is disabled, so an enemy crossing the area does not
    // spend the trap. Disabling it then keeps a second player unit from starting a second chain.
    if (!unit.attacker()) return;
    DisableTrigger("trap");
    // Counted from the trap, the warning comes at 2 s and the first groups at 3 s. Each landing
    // sets the next warning 8 s ahead and the spawn follows 1 s later, so the other landings fall
    // at 12, 21 and 30 s.
    AddTimer(2.0, &TitanGrind5a::arrival);
    PlayVFX(kStones, "glowright");
  }
  void arrival() {
    warn({"right", "right1"});
    AddTimer(1, &TitanGrind5a::arrivalspawn);
  }
  void arrivalspawn() {
    SpawnUnits("militia1", Army);
    SpawnUnits("archer1", Army1);
    AddTimer(8.0, &TitanGrind5a::arrival2);
    // The other portal lights 2 s before its warning and 3 s before its groups: landing at 3 s,
    // glow at 9, warning at 11, groups at 12. The 6 and the 8 belong together; changing one alone
    // changes how long the stones glow.
    AddTimer(6.0, &TitanGrind5a::glow);
    StopVFX(kStones, "glowright");
  }
  void glow() { PlayVFX(kStones, "glowleft"); }
  void arrival2() {
    warn({"left", "left1"});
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
    warn({"right", "right1"});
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
    warn({"left", "left1"});
    AddTimer(1, &TitanGrind5a::arrivalspawn4);
  }
  void arrivalspawn4() {
    // The last link sets no timer, so the chain ends here, 30 s after the trap, by putting out the
    // stones that glow2 lit at 27 s.
    SpawnUnits("ragnar", Army);
    SpawnUnits("titan", Titan);
    StopVFX(kStones, "glowleft");
  }
};

// titangrind_5b: a capture circle that stays shown, and groups released by the first kills; the
// titan comes, warned, 1 s after the fifth.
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
                                  .assets = kReinforcement,
                                  .countsKills = true};
    return s;
  }
  void deploySteps() override {
    SetWinnable(false);
    AddTargetCircle("Capture1");
  }
  // The circle is shown from deploy on, but entering it has an effect only once this callback is
  // set, just before the clock.
  void beforeClock() override { SetTriggerCallbacks("Capture1", &TitanGrind5b::Capture1_onTriggerEnter); }
  void Capture1_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    // The circle and the kill steps do not wait for each other: pikeman may come before, between
    // or after the groups that onKill releases.
    SpawnUnits("pikeman", Army);
    DisableTrigger("Capture1");
  }
  void onKill(UnitHandle) override {
    // These are separate tests on a counter that rises by one per call, so at most one of them
    // matches a given death. Kill 4 matches none; kill 5 warns at once and leaves the titan to a 1
    // s timer.
    if (destroyed == 1) SpawnUnits("militia1", Army);
    if (destroyed == 2) {
      SpawnUnits("unak", Army1);
      SpawnUnits("ragnar", Army);
    }
    if (destroyed == 3) SpawnUnits("archer", Army1);
    if (destroyed == 5) {
      warn({"titanentry"});
      AddTimer(1, &TitanGrind5b::titanspawn);
    }
    if (destroyed == 10) SetWinnable(true);
  }
  void titanspawn() { SpawnUnits("titan", Titan); }
};

// titangrind_5c: the titan withdraws to "retreat" and holds there on stand guard for the whole battle;
// its awareness returns when the player's army springs "trap".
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
  static const LadderShape& shape() {
    static const LadderShape s = {.table = &titanTableTier5(),
                                  .start = {{"titan", kTitan}},
                                  .preview = {{"unak", kArmy1},
                                              {"archer", kArmy1},
                                              {"militia", kArmy},
                                              {"pikeman", kArmy},
                                              {"ragnar", kArmy}},
                                  .assets = kReinforcement,
                                  .countsKills = true};
    return s;
  }
  void deploySteps() override { SetWinnable(false); }
  void beforeClock() override {
    SetTriggerCallbacks("trap", &TitanGrind5c::trap_onTriggerEnter);
    // The move order is given first and the standstill after it. The standstill also stops the
    // titan's awareness growth, which stays off until awarenesson runs; if the player never enters
    // the trap, no step turns it back on.
    GiveNamedUnitMoveOrder("titan", "retreat");
    Standstill();
    // archer spawns at once and unwarned, while the three places are warned at 0.2 s and pikeman
    // and ragnar follow at 1.2 s.
    AddTimer(0.2, &TitanGrind5c::enter);
    SpawnUnits("archer", Army1);
  }
  void onKill(UnitHandle) override {
    if (destroyed == 10) SetWinnable(true);
  }
  void Standstill() { standstill("titan"); }
  void enter() {
    warn({"spawn", "spawn1", "spawn2"});
    AddTimer(1, &TitanGrind5c::spawnenter);
  }
  void spawnenter() {
    SpawnUnits("pikeman", Army);
    SpawnUnits("ragnar", Army);
  }
  void trap_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    // militia comes the moment the trap is sprung, the titan's awareness returns at 0.1 s, and
    // unak spawns at 1.0 s, one second after the warning at "spawn3".
    SpawnUnits("militia", Army);
    DisableTrigger("trap");
    AddTimer(0.1, &TitanGrind5c::awarenesson);
    warn({"spawn3"});
    AddTimer(1.0, &TitanGrind5c::spawnenter1);
  }
  // Restores only the awareness growth; the stand guard order given by the standstill is not
  // touched here.
  void awarenesson() { SetCanGrowAwareness("titan", true); }
  void spawnenter1() { SpawnUnits("unak", Army1); }
};

// titangrind_6a: titangrind_6's WAVES bar, skeletons and titan, with its own warned arrivals from
// the left and right portals.
class TitanGrind6a final : public TitanLadder {
 public:
  TitanGrind6a() : TitanLadder(&shape()) {
    define("enter", &TitanGrind6a::enter);
    define("enter1", &TitanGrind6a::enter1);
    define("enter2", &TitanGrind6a::enter2);
    define("skeletonspawn", &TitanGrind6a::skeletonspawn);
    define("titanenter", &TitanGrind6a::titanenter);
    define("titanspawn", &TitanGrind6a::titanspawn);
  }

 private:
  static const LadderShape& shape() {
    static const LadderShape s = {.table = &titanTableTier6A(),
                                  .start = {{"elithen", kArmy}},
                                  .preview = {{"titan", kTitan},
                                              {"skeleton", kArmy},
                                              {"archer", kArmy1},
                                              {"archerr", kArmy1},
                                              {"mossmane", kArmy1},
                                              {"militia", kArmy},
                                              {"militiar", kArmy}},
                                  .assets = kReinforcement,
                                  .countsKills = true};
    return s;
  }
  void deploySteps() override { SetWinnable(false); }
  void beforeClock() override {
    // The frame's bar has a marker at each fifth, and the fills of 0.2, 0.4, 0.6 and 0.8 set in
    // onKill land on those markers.
    SetupVictoryBar();
    SetVictoryBarFill(0);
  }
  void onKill(UnitHandle) override {
    // Kills 2, 4 and 6 each bring a warned wave, and the kill after each moves the bar one fifth:
    // kill 2 warns on the left, kill 3 sets 0.2. Fills are absolute values, not additions. Kills
    // 1, 10 and 11 match no case and change nothing.
    switch (destroyed) {
      case 2:
        warn({"left1", "left2"});
        AddTimer(1, &TitanGrind6a::enter);
        break;
      case 3:
        SetVictoryBarFill(0.2);
        break;
      case 4:
        warn({"right1", "right2"});
        AddTimer(1, &TitanGrind6a::enter1);
        break;
      case 5:
        SetVictoryBarFill(0.4);
        break;
      case 6:
        warn({"left", "right"});
        AddTimer(1, &TitanGrind6a::enter2);
        break;
      case 7:
        SetVictoryBarFill(0.6);
        break;
      case 8:
        // Two independent timers: the skeletons come after 0.5 s, the titan is warned at 3 s and
        // spawns at 4 s, whatever is killed in the meantime.
        AddTimer(0.5, &TitanGrind6a::skeletonspawn);
        AddTimer(3, &TitanGrind6a::titanenter);
        break;
      case 9:
        SetVictoryBarFill(0.8);
        break;
      case 12:
        // The bar stands at 0.8 from the ninth kill; the twelfth fills it and releases the victory
        // in one step, so a full bar means that the battle can be won.
        SetWinnable(true);
        SetVictoryBarFill(1);
        break;
    }
  }
  void enter() {
    SpawnUnits("militia", Army);
    SpawnUnits("archer", Army1);
  }
  void enter1() {
    SpawnUnits("militiar", Army);
    SpawnUnits("archerr", Army1);
  }
  void enter2() { SpawnUnits("mossmane", Army1); }
  // The one group of this level that comes through RespawnUnits, and without a warning.
  void skeletonspawn() { RespawnUnits("skeleton", Army); }
  void titanenter() {
    warn({"left"});
    AddTimer(1, &TitanGrind6a::titanspawn);
  }
  void titanspawn() { SpawnUnits("titan", Titan); }
};

// titangrind_6b: the leader, an assassination target, is sent from hold to hold as the enemy falls;
// the battle is won 0.5 s after a "Leader" dies and never by clearing the field.
class TitanGrind6b final : public TitanLadder {
 public:
  TitanGrind6b() : TitanLadder(&shape()) {
    define("awarenesson", &TitanGrind6b::awarenesson);
    define("YouWin", &TitanGrind6b::YouWin);
  }

 private:
  // All six groups stand from the start, so there is nothing to add for the preview. With no
  // assets listed, the level has no QueueAssets, by the frame's rule. The leader's group is the
  // one spawned at the Titan level.
  static const LadderShape& shape() {
    static const LadderShape s = {.table = &titanTableTier6B(),
                                  .start = {{"Leader", kTitan},
                                            {"skeleton", kArmy},
                                            {"archer", kArmy1},
                                            {"mossmane", kArmy1},
                                            {"elithen", kArmy},
                                            {"militia", kArmy}},
                                  .countsKills = true};
    return s;
  }
  void deploySteps() override {
    // Not set back to true by any step of this class; YouWin calls Win directly instead.
    SetWinnable(false);
    // Each unit found in the group is framed and marked, so a group of several gives several
    // targets and an empty result marks none.
    for (UnitHandle u : GetUnits("*", "Leader", 1)) {
      IntroCamFrameUnit(u);
      AddAssassinationTarget(u);
    }
  }
  void beforeClock() override {
    SetVictoryBarType("ASSASSINATION");
    // The deploy units were recreated for the battle: the targets are marked again.
    for (UnitHandle u : GetUnits("*", "Leader*", 1)) AddAssassinationTarget(u);
    // The first of three holds. At each one the move order comes before the standstill, which also
    // stops the leader's awareness growth.
    GiveNamedUnitMoveOrder("Leader", "point1");
    Standstill();
  }
  // Every "Leader" death queues a win; the first to fall due ends the battle.
  void onKill(UnitHandle unit) override {
    // The leader is tested first, so a leader's death that is also the fourth or sixth enemy death
    // only queues the win and gives no move order. Otherwise kill 4 sends the group to "point2"
    // and kill 6 to "point3".
    if (unit.spawnId() == "Leader") {
      AddTimer(0.5, &TitanGrind6b::YouWin);
    } else if (destroyed == 4) {
      GiveNamedUnitMoveOrder("Leader", "point2");
      Standstill();
    } else if (destroyed == 6) {
      GiveNamedUnitMoveOrder("Leader", "point3");
      Standstill2();
    }
  }
  void Standstill() { standstill("Leader"); }
  void Standstill2() {
    Standstill();
    // Used for the hold at "point3" alone: 5 s after the order the leader's awareness can grow
    // again. The holds at "point1" and "point2" set no such timer.
    AddTimer(5.0, &TitanGrind6b::awarenesson);
  }
  void awarenesson() { SetCanGrowAwareness("Leader", true); }
  void YouWin() { Win(); }
};

// titangrind_6c: patrol areas release one group each, the exit brings the skeletons and then the
// titan; target circles point the way at kills 3 and 6, each cleared 10 s later with all circles.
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
                                  .assets = {"PA_SpawnReinforcement", "ElderStone_EnergyProp"},
                                  .countsKills = true};
    return s;
  }
  void deploySteps() override {
    SetWinnable(false);
    PlayVFX("ElderStone_EnergyProp", "elderstone");
    PlayVFX("ElderStone_EnergyProp", "elderstone2");
  }
  void afterClock() override {
    // This level arms its triggers in afterClock, where the others that have triggers use
    // beforeClock; the bar is switched off at the same moment.
    SetVictoryBarEnabled(false);
    // The four areas are armed together and in no fixed order of use: the player may reach the
    // exit first, and the patrol groups then still wait for their own areas.
    SetTriggerCallbacks("patrol", &TitanGrind6c::patrol_onTriggerEnter);
    SetTriggerCallbacks("patrol1", &TitanGrind6c::patrol1_onTriggerEnter);
    SetTriggerCallbacks("patrol2", &TitanGrind6c::patrol2_onTriggerEnter);
    SetTriggerCallbacks("exit", &TitanGrind6c::exit_onTriggerEnter);
  }
  void patrol_onTriggerEnter(UnitHandle unit) {
    // An enemy in the area is ignored and leaves it armed. The first player unit releases the
    // group and disables this area alone; the two other patrol areas follow the same pattern.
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
    // Counted from the exit, the skeletons come at once, the warning at 1 s and the titan at 2 s.
    // Neither the patrols nor the kill count has to be finished first.
    RespawnUnits("skeleton", Army);
    AddTimer(1, &TitanGrind6c::titanenter);
    DisableTrigger("exit");
  }
  void titanenter() {
    warn({"titan"});
    AddTimer(1, &TitanGrind6c::titanspawn);
  }
  void titanspawn() { SpawnUnits("titan", Titan); }
  void onKill(UnitHandle) override {
    if (destroyed == 3) {
      AddTargetCircleWithArrow("circle");
      // The clearing call names no circle, so a timer takes down whatever is shown when it fires.
      // With kill 3 at 50 s and kill 6 at 55 s, the first timer fires at 60 s and removes
      // "circle1" too, 5 s after it appeared.
      AddTimer(10, ClearTargetCircles);
    }
    if (destroyed == 6) {
      AddTargetCircleWithArrow("circle1");
      AddTimer(10, ClearTargetCircles);
    }
    if (destroyed == 12) SetWinnable(true);
  }
};

// titangrind_7b: the first death among "left" and among "right" brings two faction groups each, the
// third among "back" the titan; the 13th enemy death restores the victory.
class TitanGrind7b final : public TitanLadder {
 public:
  TitanGrind7b() : TitanLadder(&shape()) {
    // The death handler is registered by name like the timed steps, because this level needs every
    // death with its group and not just the frame's onKill for enemies.
    define("onUnitDestroyed", &TitanGrind7b::onUnitDestroyed);
    define("enterleft", &TitanGrind7b::enterleft);
    define("enterright", &TitanGrind7b::enterright);
    define("entertitan", &TitanGrind7b::entertitan);
  }

 private:
  // `countsKills` stays at its default of false: onUnitDestroyed below raises `destroyed` itself,
  // and onKill is not overridden.
  static const LadderShape& shape() {
    static const LadderShape s = {.table = &titanTableTier7(),
                                  .start = {{"left", kArmy}, {"right", kArmy}, {"back", kArmy1}},
                                  .preview = {{"titan", kTitan},
                                              {"mossmane", kArmy1},
                                              {"elithen", kArmy1},
                                              {"ragnar", kArmy1},
                                              {"unak", kArmy1}},
                                  .assets = kReinforcement};
    return s;
  }
  void deploySteps() override { SetWinnable(false); }
  // The group counters count a death on any side; the kill counter enemy deaths only.
  void onUnitDestroyed(UnitHandle unit) {
    const std::string group = unit.spawnId();
    // && stops at a false left side, so a counter rises only for its own group. Comparing the
    // raised value with 1 then picks out the first death: the second in "left" makes the counter 2
    // and brings nothing more.
    if (group == "left" && ++leftdead == 1) {
      warn({"left1", "left2"});
      AddTimer(1, &TitanGrind7b::enterleft);
    }
    if (group == "right" && ++rightdead == 1) {
      warn({"right1", "right2"});
      AddTimer(1, &TitanGrind7b::enterright);
    }
    // The first two deaths in "back" are only counted; the third warns at once and brings the
    // titan 1 s later.
    if (group == "back" && ++backdead == 3) {
      AddTimer(1, &TitanGrind7b::entertitan);
      warn({"titan"});
    }
    // This test has to stay below the group counters. Placed above them, it would keep deaths on
    // the other side from raising leftdead, rightdead and backdead.
    if (!unit.defender()) return;
    if (++destroyed == 13) SetWinnable(true);
  }
  void enterleft() {
    SpawnUnits("ragnar", Army1);
    SpawnUnits("mossmane", Army1);
  }
  void enterright() {
    SpawnUnits("elithen", Army1);
    SpawnUnits("unak", Army1);
  }
  void entertitan() { SpawnUnits("titan", Titan); }

  int leftdead = 0;
  int rightdead = 0;
  int backdead = 0;
};

// titangrind_7c: the trap sends archers through the portal and militia after them; then the factions
// come in turn through the left and right portals at kill steps, the titan last; each arrival lights
// the portal's stones 3 s before its group.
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

  // "archer" and "archer1" are separate groups: the first stands at the start, the second comes
  // through the portal once the trap is sprung.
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
                                  .assets = {"PA_SpawnReinforcement", kStones},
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
    // The stones light now, the warning comes at 2 s and archer1 lands at 3 s, which puts the
    // stones out. militia follows at 5 s with no warning or glow of its own.
    AddTimer(2, &TitanGrind7c::enterarcher);
    AddTimer(5, &TitanGrind7c::spawnmilitia);
    PlayVFX(kStones, "portal");
    DisableTrigger("trap");
  }
  void onKill(UnitHandle) override {
    // Returning portal's void result leaves the switch without a break. Kill 5, for example, sets
    // the bar to 0.3 and lights the stones, "portalleft" is warned 2 s later, and ragnar lands 3 s
    // after the kill. Kills 7, 10 and 12 match no case and leave the bar as it is.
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
        // Released by the count alone: whether the titan brought by kill 11 is among the thirteen
        // dead is not checked.
        SetWinnable(true);
        SetVictoryBarFill(1);
        return;
    }
  }
  // A kill step's arrival: its warning 2 s later, the portal lit now, the bar filled.
  void portal(Step enter, double fill) {
    // `enter` has to lead on to land, as the enter steps do through arrive: the stones are lit
    // here, and land is where they are put out.
    AddTimer(2, enter);
    PlayVFX(kStones, "portal");
    SetVictoryBarFill(fill);
  }
  // Warns at a single place and runs `then` 1 s later. enterarcher warns at two places, so it sets
  // its own timer.
  void arrive(const char* at, Step then) {
    warn({at});
    AddTimer(1, then);
  }
  // Spawning and putting out the stones are joined here so that no lit arrival leaves them
  // glowing. spawnmilitia lights none and calls SpawnUnits directly. The level is read by the
  // calling step when its timer fires.
  void land(const char* group, double level) {
    SpawnUnits(group, level);
    StopVFX(kStones, "portal");
  }

  void enterarcher() {
    warn({"portal1", "portal2"});
    AddTimer(1, &TitanGrind7c::spawnarcher);
  }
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

// Ties each class to its level name. A further set piece needs both its class above and an entry
// in this list.
std::vector<LevelEntry> titanLadderSetPieceLevels() {
  return {kindLevel<TitanGrind5a>("titangrind_5a", kKind), kindLevel<TitanGrind5b>("titangrind_5b", kKind),
          kindLevel<TitanGrind5c>("titangrind_5c", kKind), kindLevel<TitanGrind6a>("titangrind_6a", kKind),
          kindLevel<TitanGrind6b>("titangrind_6b", kKind), kindLevel<TitanGrind6c>("titangrind_6c", kKind),
          kindLevel<TitanGrind7b>("titangrind_7b", kKind), kindLevel<TitanGrind7c>("titangrind_7c", kKind)};
}

}  // namespace bs::levels::skirmish
