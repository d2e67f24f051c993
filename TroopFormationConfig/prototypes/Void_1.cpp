// A portal defence: every 7 s the listed enemy groups are sent towards "target"; an enemy unit that
// reaches "lose" loses the battle, the twentieth enemy death wins it, and 300 s lose it. 7 s into the
// battle its final wave, "FinalWave", joins the march.
#include <algorithm>
#include <string>

#include "TroopFormationConfig/prototypes/example_and_test_levels.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels::prototypes {
namespace {

constexpr const char* kMarching[] = {
    "Militia1", "Militia2", "Militia3", "Militia4",  "Militia5",  "Archer1",   "Archer2", "Archer3",
    "Pikemen1", "Pikemen2", "Pikemen3", "Mossmane1", "Mossmane2", "Mossmane3", "Unak1",   "Unak2",
    "Elithen1", "Elithen2", "Ragnar1",  "Ragnar2",   "Ragnar3",   "RockMaw1"};

class Void_1 final : public Level {
 public:
  Void_1() {
    define(handler::QueueAssets, &Void_1::QueueAssets);
    define(handler::onDeployStart, &Void_1::onDeployStart);
    define(handler::onLevelStart, &Void_1::onLevelStart);
    define(handler::onUnitDestroyed, &Void_1::onUnitDestroyed);
    define("lose_onTriggerEnterWave1", &Void_1::lose_onTriggerEnterWave1);
    define("moveUnits", &Void_1::moveUnits);
    define("spawnFinalWave", &Void_1::spawnFinalWave);
  }

 private:
  void QueueAssets() { QueueVFX(idioms::kWarningEffect); }
  void onDeployStart() {
    for (const char* g : {"Militia1", "Militia4", "Militia5"}) SpawnUnits(g, Army);
  }
  void onLevelStart() {
    SetTriggerCallbacks("lose", &Void_1::lose_onTriggerEnterWave1);
    idioms::losingClock(*this, 300);
    AddTimer(1, &Void_1::moveUnits);
    AddTimer(7, &Void_1::spawnFinalWave);
  }

  // A group with several living units is ordered once for each of them.
  void moveUnits() {
    AddTimer(7, &Void_1::moveUnits);
    for (UnitHandle u : GetUnits("*", "*", 1)) {
      const std::string group = u.spawnId();
      if (std::find(std::begin(kMarching), std::end(kMarching), group) != std::end(kMarching))
        GiveNamedUnitMoveOrder(group, "target");
    }
  }
  void lose_onTriggerEnterWave1(UnitHandle unit) {
    if (!unit.defender()) return;
    Lose();
    ShowDialogInPosition(kGuardPortrait, "The enemy has reached the portal! All is lost!", "BOTTOM_LEFT");
  }
  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    ++destroyed;
    if (destroyed == 20) Win();
  }
  void spawnFinalWave() { SpawnUnits("FinalWave", Army); }

  double Army = 0;
  int destroyed = 0;
};

}  // namespace

std::vector<LevelEntry> Void_1Levels() { return {level<Void_1>("Void_1")}; }

}  // namespace bs::levels::prototypes
