// campaign11_6: the march and the retreat. The enemy army stands guard until the player reaches
// "trigger1"; then six groups march to their positions and hold there, six deaths release everything,
// and the ninth brings a last force with a titan, after which reaching "escape" wins.
#include "TroopFormationConfig/campaign/chapter9_11/one_offs.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels::ch911 {

namespace {

class Campaign11_6 final : public Level {
 public:
  Campaign11_6() {
    define(handler::QueueAssets, &Campaign11_6::QueueAssets);
    define(handler::onDeployStart, &Campaign11_6::onDeployStart);
    define(handler::onLevelStart, &Campaign11_6::onLevelStart);
    define(handler::createStartingTroops, &Campaign11_6::createStartingTroops);
    define(handler::onUnitDestroyed, &Campaign11_6::onUnitDestroyed);
    define("trigger1_onTriggerEnter", &Campaign11_6::trigger1_onTriggerEnter);
    define("move1_onTriggerEnter", &Campaign11_6::move1_onTriggerEnter);
    define("move2_onTriggerEnter", &Campaign11_6::move2_onTriggerEnter);
    define("move3_onTriggerEnter", &Campaign11_6::move3_onTriggerEnter);
    define("move4_onTriggerEnter", &Campaign11_6::move4_onTriggerEnter);
    define("move5_onTriggerEnter", &Campaign11_6::move5_onTriggerEnter);
    define("move6_onTriggerEnter", &Campaign11_6::move6_onTriggerEnter);
    define("escape_onTriggerEnter", &Campaign11_6::escape_onTriggerEnter);
  }

 private:
  void QueueAssets() { QueueVFX("PA_SpawnReinforcement"); }

  void onDeployStart() {
    // Nothing in this level sets this back to true, so the battle is won through Win() in
    // escape_onTriggerEnter and not by wiping out the defenders.
    SetWinnable(false);
    createStartingTroops(false);
  }

  // army() stands before the test because the battle needs the seven standing groups too. The
  // ambush, the last force and the titan are added here for the preview alone; in battle they come
  // from trigger1_onTriggerEnter and epicspawn.
  void createStartingTroops(bool forPlinthInspector) {
    army();
    if (!forPlinthInspector) return;
    army();
    SpawnUnits("ambush", Army);
    SpawnUnits("finalspawn", Army);
    SpawnUnits("Titan", Titan);
  }
  // These group names are the spawn ids that moveunits and arrive look up, so a renamed group has
  // to be renamed there too.
  void army() {
    SpawnUnits("militia", Army);
    SpawnUnits("pike1", Army1);
    SpawnUnits("pike2", Army2);
    SpawnUnits("unak5", Army);
    SpawnUnits("unak6", Army1);
    SpawnUnits("archer3", Army2);
    SpawnUnits("archer4", Army);
  }

  void onLevelStart() {
    SetVictoryBarEnabled(false);
    SetTriggerCallbacks("trigger1", &Campaign11_6::trigger1_onTriggerEnter);
    SetTriggerCallbacks("move1", &Campaign11_6::move1_onTriggerEnter);
    SetTriggerCallbacks("move2", &Campaign11_6::move2_onTriggerEnter);
    SetTriggerCallbacks("move3", &Campaign11_6::move3_onTriggerEnter);
    SetTriggerCallbacks("move4", &Campaign11_6::move4_onTriggerEnter);
    SetTriggerCallbacks("move5", &Campaign11_6::move5_onTriggerEnter);
    SetTriggerCallbacks("move6", &Campaign11_6::move6_onTriggerEnter);
    SetTriggerCallbacks("escape", &Campaign11_6::escape_onTriggerEnter);
    // Runs once, on the units already placed during deployment. Groups spawned later do not get
    // this order, which is why epicspawn holds its own force.
    holdposition();
  }

  // Side 1 is the defenders. The order reaches the units found at the moment of the call, and "*"
  // as the group takes in all of them.
  void guard(const char* group, bool on) {
    for (UnitHandle u : GetUnits(group, "*", 1)) SetUnitStandGuard(u, on);
  }
  void send(const char* group, const char* to) {
    for (UnitHandle u : GetUnits(group, "*", 1)) GiveUnitMoveOrder(u, to);
  }

  void holdposition() { guard("*", true); }

  void trigger1_onTriggerEnter(UnitHandle unit) {
    if (!idioms::firstAttackerIn(*this, "trigger1", unit)) return;
    moveunits();
    // Spawned after the orders are given and never put on guard here, so the ambush is free to act
    // from the start.
    SpawnUnits("ambush", Army);
  }

  // The marching groups keep their stand guard: they move under the order.
  void moveunits() {
    // The militia is the one starting group without a marching order; lifting its guard is what
    // sets it loose.
    guard("militia", false);
    send("archer3", "move3");
    send("archer4", "move4");
    send("pike1", "move1");
    send("pike2", "move2");
    send("unak5", "move5");
    send("unak6", "move6");
    guard("militia", false);
  }

  // An arrival of one of the group's units holds the whole group, every time.
  void arrive(UnitHandle unit, const char* group) {
    // The spawn id decides whose arrival counts: a "pike1" unit entering "move1" halts all of
    // "pike1", even those still on the way, while a "pike2" unit or a player's unit crossing the
    // same area changes nothing.
    if (unit.spawnId() == group) guard(group, true);
  }
  void move1_onTriggerEnter(UnitHandle unit) { arrive(unit, "pike1"); }
  void move2_onTriggerEnter(UnitHandle unit) { arrive(unit, "pike2"); }
  void move3_onTriggerEnter(UnitHandle unit) { arrive(unit, "archer3"); }
  void move4_onTriggerEnter(UnitHandle unit) { arrive(unit, "archer4"); }
  void move5_onTriggerEnter(UnitHandle unit) { arrive(unit, "unak5"); }
  void move6_onTriggerEnter(UnitHandle unit) { arrive(unit, "unak6"); }

  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    ++destroyed;
    // Equality makes each stage run once. The count covers every defender, ambush units included,
    // so the last force comes three deaths after the release.
    if (destroyed == 6)
      guard("*", false);
    else if (destroyed == 9)
      epicfx();
  }

  void epicfx() {
    idioms::warn(*this, {"fx1", "fx2", "fx3", "fx4", "fx5", "fx6", "fx7", "fx8", "fx9", "fx10"});
    AddTimer(1, &Campaign11_6::epicspawn);
  }
  // Runs 1 s after the warnings. The spawn has to come before nomove(), which can only hold units
  // that exist. "Titan" is a separate group and is not held, so it acts at once, while
  // "finalspawn" waits 20 s, until 21 s after the ninth death.
  void epicspawn() {
    retreat = true;
    SpawnUnits("finalspawn", Army);
    SpawnUnits("Titan", Titan);
    nomove();
    AddTimer(20, &Campaign11_6::movefinal);
    AddTargetCircle("circle");
  }
  void nomove() { guard("finalspawn", true); }
  void movefinal() { guard("finalspawn", false); }

  void escape_onTriggerEnter(UnitHandle unit) {
    // An attacker entering before the last force has come does nothing, and the area stays live,
    // so a later entry can still win.
    if (unit.attacker() && retreat) Win();
  }

  bool retreat = false;
  int destroyed = 0;
  double Army = 25, Army1 = 25, Army2 = 25, Titan = 42;
};

}  // namespace

std::vector<LevelEntry> campaign11_6Levels() { return {level<Campaign11_6>("campaign11_6")}; }

}  // namespace bs::levels::ch911
