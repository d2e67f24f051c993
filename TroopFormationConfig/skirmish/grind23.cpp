// grind23: one group at deploy, a second when the player's army reaches "spawnTrigger", and an intro
// that frames the unak camp while Fight stays locked.
#include "TroopFormationConfig/skirmish/skirmish.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels::skirmish {
namespace {

using idioms::Hud;

constexpr std::initializer_list<Hud> kLocked = {Hud::AutoOrders, Hud::Fight, Hud::MultipleSelection};

class Grind23 final : public Level {
 public:
  Grind23() {
    define(handler::onDeployStart, &Grind23::onDeployStart);
    define(handler::createStartingTroops, &Grind23::createStartingTroops);
    define(handler::onCameraAnimationFinish, &Grind23::onCameraAnimationFinish);
    define(handler::onLevelStart, &Grind23::onLevelStart);
    define("framecamera", &Grind23::framecamera);
    define("enableControls", &Grind23::enableControls);
    define("spawnTrigger_onTriggerEnter", &Grind23::spawnTrigger_onTriggerEnter);
  }

 private:
  void onDeployStart() {
    SpawnUnits("start1", Army);
    idioms::setHud(*this, kLocked, false);
  }
  void createStartingTroops(bool forPlinthInspector) {
    if (!forPlinthInspector) return;
    SpawnUnits("start", Army1);
    SpawnUnits("start1", Army);
  }
  void onCameraAnimationFinish(std::string cameraName) {
    if (cameraName == "CAMERA_INTRO*") AddTimer(0.1, &Grind23::framecamera);
  }
  void framecamera() {
    FrameCamera("camUnak");
    AddTimer(3, ReturnCamera);
    EnableCameraControl(false);
    AddTimer(3.5, &Grind23::enableControls);
  }
  void enableControls() { idioms::setHud(*this, kLocked, true); }
  void onLevelStart() {
    SetBattleTimeoutTime(240);
    SetTriggerCallbacks("spawnTrigger", &Grind23::spawnTrigger_onTriggerEnter);
  }
  // The area stays armed: a later entry asks for "start" again, which spawns nothing more.
  void spawnTrigger_onTriggerEnter(UnitHandle unit) {
    if (unit.attacker()) SpawnUnits("start", Army1);
  }

  int Army = 5;
  int Army1 = 5;
};

}  // namespace

std::vector<LevelEntry> grind23Levels() { return {level<Grind23>("grind23")}; }

}  // namespace bs::levels::skirmish
