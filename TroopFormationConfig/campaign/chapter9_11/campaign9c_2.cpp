// A withdrawing leader: he retreats at Fight and is held there, "start1" comes back at the 5th and
// (1 s after) the 11th defender death, and his death wins half a second later.
#include "TroopFormationConfig/campaign/chapter9_11/leader_marking.hpp"
#include "TroopFormationConfig/campaign/chapter9_11/one_offs.hpp"

namespace bs::levels::ch911 {
namespace {

// Stages the leader's battle through timers and a count of defender deaths. The deploy phase
// places the troops, marks the leader and locks the buttons while a short timer chain runs. The
// battle's start orders the retreat and puts him on guard, and from then on onUnitDestroyed drives
// both the reinforcements and the win.
class Campaign9c_2 final : public Level {
 public:
  Campaign9c_2() {
    define(handler::QueueAssets, &Campaign9c_2::QueueAssets);
    define(handler::onDeployStart, &Campaign9c_2::onDeployStart);
    define(handler::onLevelStart, &Campaign9c_2::onLevelStart);
    define(handler::onUnitDestroyed, &Campaign9c_2::onUnitDestroyed);
    define(handler::createStartingTroops, &Campaign9c_2::createStartingTroops);
    define("titan", &Campaign9c_2::titan);
    define("startgame", &Campaign9c_2::startgame);
    define("Standstill", &Campaign9c_2::Standstill);
    define("awarenesson", &Campaign9c_2::awarenesson);
    define("startWave", &Campaign9c_2::startWave);
    define("win", &Campaign9c_2::win);
  }

 private:
  void QueueAssets() { QueueVFX(idioms::kWarningEffect); }

  void onDeployStart() {
    SetWinnable(false);
    createStartingTroops(false);
    markLeaderAtDeploy(*this);
    PlayVFX(idioms::kWarningEffect, "titan");
    CastSpell("Terror", 5, "spirit", 0);
    CastSpell("Terror", 5, "spirit1", 0);
    AddTimer(1, &Campaign9c_2::titan);
    // The buttons, Fight among them, stay off for 5 s: 1 s until titan runs, then 4 s until
    // startgame turns them on.
    setHud(false);
  }

  void setHud(bool on) {
    SetMultipleUnitSelectionButtonEnabled(on);
    SetStandGuardButtonEnabled(on);
    SetAutoOrdersButtonEnabled(on);
    SetFightButtonEnabled(on);
  }

  void titan() { AddTimer(4, &Campaign9c_2::startgame); }
  void startgame() { setHud(true); }

  void onLevelStart() {
    assassinationStart(*this);
    GiveNamedUnitMoveOrder("Leader", "retreat");
    Standstill();
  }

  // The leader's awareness cannot grow for the first 5 s; awarenesson lifts that, while the
  // stand-guard order is left in place.
  void Standstill() {
    for (UnitHandle u : GetUnits("*", "Leader", 1)) SetUnitStandGuard(u, true);
    SetCanGrowAwareness("Leader", false);
    AddTimer(5, &Campaign9c_2::awarenesson);
  }
  void awarenesson() { SetCanGrowAwareness("Leader", true); }

  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    ++destroyed;
    // RespawnUnits is needed because "start1" comes twice, and a group brought by SpawnUnits comes
    // once per battle.
    if (destroyed == 5) RespawnUnits("start1", Army);
    if (destroyed == 11) AddTimer(1, &Campaign9c_2::startWave);
    // Tested apart from the count, so a leader who is the fifth defender to die both brings
    // "start1" and starts the win timer.
    if (unit.spawnId() == "Leader") AddTimer(0.5, &Campaign9c_2::win);
  }

  void startWave() { RespawnUnits("start1", Army1); }

  void win() {
    // The battle has been unwinnable since the deploy phase, so the rule is restored before the
    // win is declared.
    SetWinnable(true);
    Win();
  }

  // Unlike "start1", these three groups are placed in battle and preview alike, because
  // onDeployStart relies on this method for them.
  void createStartingTroops(Value forPlinthInspector) {
    SpawnUnits("start", Army);
    SpawnUnits("start2", Army2);
    SpawnUnits("Leader", Titan);
    if (previewing(forPlinthInspector)) SpawnUnits("start1", Army);
  }

  int Titan = 34;
  int Army = 22;
  int Army1 = 22;
  int Army2 = 22;
  int destroyed = 0;
};

}  // namespace

std::vector<LevelEntry> campaign9c_2Levels() { return {level<Campaign9c_2>("campaign9c_2")}; }

}  // namespace bs::levels::ch911
