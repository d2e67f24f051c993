// A spell show: the player holds twelve spells and the enemy casts none. Reaching "TriggerSpawns"
// brings skeletons and two more groups under a volley of five fireballs; the seventh enemy death brings
// eight groups, each a second after its warning, and the host's victory returns at the twenty-sixth.
#include <string>

#include "TroopFormationConfig/prototypes/wave_prototypes.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels::prototypes {

namespace {

using idioms::Hud;

// Runs the battle in two stages, one started by an area and one by a count of enemy deaths. The
// first attacker in the area disables it and sets timers that bring the skeletons, the fireballs
// and two more groups. Each enemy death raises a shared counter, whose seventh step sets eight
// warning timers; each warning then sets the timer for its own group. The host's victory is off
// from deployment, and the counter only gives it back, without winning the battle itself.
class brimo_demo final : public Level {
 public:
  brimo_demo() {
    define(handler::QueueAssets, &brimo_demo::QueueAssets);
    define(handler::onDeployStart, &brimo_demo::onDeployStart);
    define(handler::createStartingTroops, &brimo_demo::createStartingTroops);
    define(handler::onLevelStart, &brimo_demo::onLevelStart);
    define(handler::onUnitDestroyed, &brimo_demo::onUnitDestroyed);
    define("attack_onTriggerEnter", &brimo_demo::attack_onTriggerEnter);
    define("skeleVFX", &brimo_demo::skeleVFX);
    define("ragSpawnDelay", &brimo_demo::ragSpawnDelay);
    define("ragSpawnDelay2", &brimo_demo::ragSpawnDelay2);
    define("fireball1", &brimo_demo::fireball<1>);
    define("fireball2", &brimo_demo::fireball<2>);
    define("fireball3", &brimo_demo::fireball<3>);
    define("fireball4", &brimo_demo::fireball<4>);
    define("fireball5", &brimo_demo::fireball<5>);
    // Each late group has two names here: with "FX" for its warning and without for its arrival.
    // The bare name is also the group that arrive spawns.
    define("unak1FX", &brimo_demo::warn<Unak1>);
    define("unak2FX", &brimo_demo::warn<Unak2>);
    define("elithen1FX", &brimo_demo::warn<Elithen1>);
    define("elithen2FX", &brimo_demo::warn<Elithen2>);
    define("elithen3FX", &brimo_demo::warn<Elithen3>);
    define("pike1FX", &brimo_demo::warn<Pike1>);
    define("pike2FX", &brimo_demo::warn<Pike2>);
    define("pike3FX", &brimo_demo::warn<Pike3>);
    define("unak1", &brimo_demo::arrive<Unak1>);
    define("unak2", &brimo_demo::arrive<Unak2>);
    define("elithen1", &brimo_demo::arrive<Elithen1>);
    define("elithen2", &brimo_demo::arrive<Elithen2>);
    define("elithen3", &brimo_demo::arrive<Elithen3>);
    define("pike1", &brimo_demo::arrive<Pike1>);
    define("pike2", &brimo_demo::arrive<Pike2>);
    define("pike3", &brimo_demo::arrive<Pike3>);
  }

 private:
  // The eight groups of the seventh death: each warned at "<group>FX", then brought a second later.
  enum Late { Unak1, Unak2, Elithen1, Elithen2, Elithen3, Pike1, Pike2, Pike3 };
  // Indexed by Late, so the names must keep the order of the enumerators; a swap in one list alone
  // would warn and spawn the wrong group.
  static constexpr const char* kLateNames[] = {"unak1",    "unak2", "elithen1", "elithen2",
                                               "elithen3", "pike1", "pike2",    "pike3"};
  // Rests on the enum's order: Unak1 and Unak2 stand first and get Army1, 3, while the other six
  // get Army3, 18. A new enumerator placed before Unak2 would also get 3.
  double lateLevel(Late g) const { return g <= Unak2 ? Army1 : Army3; }

  void QueueAssets() { QueueVFX(idioms::kWarningEffect); }

  void onDeployStart() {
    // Returns at once, because the flag is false; the battle's own first groups are spawned below.
    createStartingTroops(false);
    SetWinnable(false);
    idioms::setHud(*this, {Hud::AutoOrders, Hud::Fight, Hud::MultipleSelection}, true);
    SpawnUnits("start", Army);
    SpawnUnits("titan", Titan);
  }

  // The preview shows some groups at other levels than the battle's, and leaves some out.
  void createStartingTroops(Value forPlinthInspector) {
    if (!forPlinthInspector.truthy()) return;
    SpawnUnits("start", Army);
    // In the battle this group comes at 18 through lateLevel, here at 25; "skelspawn" differs the
    // other way, 15 here against 25 in the battle.
    SpawnUnits("elithen1", Army2);
    SpawnUnits("pike1", Army2);
    SpawnUnits("skelspawn", Army);
    SpawnUnits("ragnar", Ragnar);
    SpawnUnits("moss", Army2);
    SpawnUnits("unak1", Army1);
    SpawnUnits("titan", Titan);
  }

  void onLevelStart() {
    DisableAiSpells();
    for (int k = 0; k < 5; ++k) GiveSpellImmediate("Fireball", 25);
    for (int k = 0; k < 2; ++k) GiveSpellImmediate("Freeze", 15);
    for (int k = 0; k < 5; ++k) GiveSpellImmediate("Lightning", 25);
    SetTriggerCallbacks("TriggerSpawns", &brimo_demo::attack_onTriggerEnter);
  }

  void attack_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    DisableTrigger("TriggerSpawns");
    // Counted from the entry: warnings at 1 s, skeletons at 2 s, five fireballs at 4 s, "ragnar"
    // and "moss" at 5 s. The lines are not in order of time.
    AddTimer(1.0, &brimo_demo::skeleVFX);
    AddTimer(2.0, &brimo_demo::ragSpawnDelay);
    AddTimer(5.0, &brimo_demo::ragSpawnDelay2);
    AddTimer(4.0, &brimo_demo::fireball<1>);
    AddTimer(4.0, &brimo_demo::fireball<2>);
    AddTimer(4.0, &brimo_demo::fireball<3>);
    AddTimer(4.0, &brimo_demo::fireball<4>);
    AddTimer(4.0, &brimo_demo::fireball<5>);
  }
  void skeleVFX() { idioms::warn(*this, {"skele1", "skele2", "skele3", "skele4", "skele5"}); }
  void ragSpawnDelay() { SpawnUnits("skelspawn", Army2); }
  void ragSpawnDelay2() {
    SpawnUnits("ragnar", Ragnar);
    SpawnUnits("moss", Army2);
  }
  // The casting side is passed as the script gives it, between the player's side and the enemy's.
  template <int K>
  void fireball() {
    // The callbacks handed to AddTimer here carry no argument, so the number is part of the
    // method's type: fireball<3> strikes "fb3".
    CastSpell("Fireball", 1, "fb" + std::to_string(K), 0.1);
  }

  template <Late G>
  void warn() {
    // For Elithen1 the effect plays at "elithen1FX", and a second later arrive<Elithen1> spawns
    // "elithen1" at level 18.
    PlayVFX(idioms::kWarningEffect, std::string(kLateNames[G]) + "FX");
    AddTimer(1, &brimo_demo::arrive<G>);
  }
  template <Late G>
  void arrive() {
    SpawnUnits(kLateNames[G], lateLevel(G));
  }

  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    ++destroyed;
    if (destroyed == 7) {
      // These delays run to the warning, and the group comes one second after it: "pike2" is first
      // at 2 s, the two unak groups last at 4.55 s.
      AddTimer(3.55, &brimo_demo::warn<Unak1>);
      AddTimer(3.55, &brimo_demo::warn<Unak2>);
      AddTimer(2.5, &brimo_demo::warn<Elithen1>);
      AddTimer(2.0, &brimo_demo::warn<Elithen2>);
      AddTimer(2.5, &brimo_demo::warn<Elithen3>);
      AddTimer(1.5, &brimo_demo::warn<Pike1>);
      AddTimer(1.0, &brimo_demo::warn<Pike2>);
      AddTimer(1.5, &brimo_demo::warn<Pike3>);
    } else if (destroyed == 26) {
      SetWinnable(true);
    }
  }

  int destroyed = 0;
  // No method changes these levels, so the preview and the battle can read them in either order.
  double Army = 15;
  double Army1 = 3;
  double Army2 = 25;
  double Army3 = 18;
  double Ragnar = 15;
  double Titan = 50;
};

}  // namespace

std::vector<LevelEntry> brimo_demoLevels() { return {level<brimo_demo>("brimo_demo")}; }

}  // namespace bs::levels::prototypes
