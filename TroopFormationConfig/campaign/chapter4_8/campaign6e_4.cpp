// campaign6e_4: switched by the 4th kill; lost at once at the 3rd death of an "Ally" unit, on whatever side
// it stands; winnable 4 s after the 10th kill.
#include "TroopFormationConfig/campaign/chapter4_8/staged_battle.hpp"
#include "TroopFormationConfig/kinds.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels::ch48 {
namespace {

using idioms::Hud;
using idioms::setHud;

// Deploy places two groups, turns the buttons off and makes the battle unwinnable. The end of the
// intro camera then starts a chain of timers through startgame and unlock, which brings the first
// attack and gives the buttons back. From there deaths drive the battle: defender kills go to the
// inherited destroyed counter, "Ally" deaths to armyDestroyed, and the two counts advance
// independently.
class Campaign6e_4 final : public StagedBattle {
 public:
  Campaign6e_4() {
    define(handler::QueueAssets, &Campaign6e_4::QueueAssets);
    define(handler::onDeployStart, &Campaign6e_4::onDeployStart);
    define(handler::createStartingTroops, &Campaign6e_4::createStartingTroops);
    define(handler::onCameraAnimationFinish, &Campaign6e_4::onCameraAnimationFinish);
    define(handler::onLevelStart, &Campaign6e_4::onLevelStart);
    define(handler::onUnitDestroyed, &Campaign6e_4::onUnitDestroyed);
  }

 private:
  void QueueAssets() { QueueVFX(idioms::kWarningEffect); }
  void onDeployStart() {
    createStartingTroops(false);
    SetWinnable(false);
    hud(false);
    SetTriggerCallbacks("opening", nil, nil);
    SpawnUnits("Ally", Army4);
    SpawnUnits("skeleton", Army);
  }
  void hud(bool on) {
    setHud(*this, {Hud::AutoOrders, Hud::Fight, Hud::MultipleSelection, Hud::StandGuard}, on);
  }
  void createStartingTroops(Value forPlinthInspector) {
    if (!previewing(forPlinthInspector)) return;
    // These three groups appear here only for a preview. In battle "skeleton" comes from
    // onDeployStart, "start1" from startgame and "start2" from the 4th kill.
    SpawnUnits("start1", Army);
    SpawnUnits("start2", Army1);
    SpawnUnits("skeleton", Army);
  }
  void onCameraAnimationFinish(std::string cameraName) {
    // The comparison is exact, so the asterisk is an ordinary character of the name and not a
    // wildcard.
    if (cameraName == "CAMERA_INTRO*") AddTimer(5, &Campaign6e_4::startgame);
  }
  void startgame() {
    HideDialog();
    idioms::warn(*this, {"lefttrap", "righttrap", "middletrap", "backtrap"});
    // Both timers count from the warning: "start1" follows it by 1 s and the buttons by 2 s, which
    // is 6 s and 7 s after the intro camera ends.
    AddTimer(1, SpawnUnits, "start1", Army);
    AddTimer(2, &Campaign6e_4::unlock);
  }
  void unlock() { hud(true); }
  void onLevelStart() {
    SetAI1();
    SetAI2();
  }
  void onUnitDestroyed(UnitHandle unit) {
    if (unit.defender()) {
      ++destroyed;
      // Testing for equality makes each stage run once, since the counter rises by one per kill
      // and passes 4 and 10 a single time.
      if (destroyed == 4) {
        AddTimer(1, SpawnUnits, "start2", Army);
        switchParties(parties_[0]);
      }
      if (destroyed == 10) AddTimer(4, &Campaign6e_4::endgame);
    }
    // This stands outside the defender branch so that an "Ally" death counts whatever its side.
    // The && raises the counter for that group alone.
    if (unit.spawnId() == "Ally" && ++armyDestroyed == 3) Lose();
  }

  int armyDestroyed = 0;
  int Army = 8;
  int Army1 = 8;
  int Army4 = 8;
};

}  // namespace

std::vector<LevelEntry> campaign6e_4Levels() { return {level<Campaign6e_4>("campaign6e_4")}; }

}  // namespace bs::levels::ch48
