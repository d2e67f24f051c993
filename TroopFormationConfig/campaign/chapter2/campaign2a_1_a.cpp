// A titan battle filed beside region 2a's first level, its lines literal English text: a fireball
// pick-up answers the enemy titan, skeleton groups come again at every death of their forerunners, and
// the titan's death wins at once.
#include "TroopFormationConfig/campaign/idioms.hpp"
#include "TroopFormationConfig/kinds.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels::ch2 {
namespace {

using campaign::Hud;

constexpr const char* kPortrait = "Portraits/Guard_talkinghead";
const std::vector<Hud> kLock = {Hud::Fight, Hud::MultipleSelection, Hud::AutoOrders};

class Campaign2a_1a final : public Level {
 public:
  Campaign2a_1a() {
    define(handler::onDeployStart, &Campaign2a_1a::onDeployStart);
    define(handler::onCameraAnimationFinish, &Campaign2a_1a::onCameraAnimationFinish);
    define(handler::onUnitDestroyed, &Campaign2a_1a::onUnitDestroyed);
    define(handler::createStartingTroops, &Campaign2a_1a::createStartingTroops);
    define("ActiveSpell_Titan_onTriggerEnter", &Campaign2a_1a::ActiveSpell_Titan_onTriggerEnter);
  }

 private:
  void createStartingTroops(bool) {
    Army = 1;
    Army1 = 2;
    Titan = 4;
    SpawnUnits("Titan", Titan);
    SpawnUnits("Skeleton1", Army);
    SpawnUnits("Skeleton3", Army);
    SpawnUnits("Skeleton5", Army);
    SpawnUnits("Enemy", Army1);
  }
  void onDeployStart() {
    createStartingTroops(false);
    campaign::setHud(*this, kLock, false);
    SetTriggerCallbacks("ActiveSpell_Titan", &Campaign2a_1a::ActiveSpell_Titan_onTriggerEnter);
    // Named for callbacks the level never defines: the area keeps none.
    SetTriggerCallbacks("Spell1", nil, nil);
    DisableAiSpells();
  }
  void onCameraAnimationFinish(std::string name) {
    if (name != "CAMERA_INTRO*") return;
    AddTimer(1, &Campaign2a_1a::framing1);
    DropSpell("Fireball25", 4, "Spell1");
  }
  void framing1() {
    ShowDialog(kPortrait,
               "Their army is too strong, we need the power of magic to help us defeat the Titan.*");
    FrameCamera("TitanArrow");
    EnableCameraControl(true);
    AddTargetCircleWithArrow("TitanArrow");
    AddTimer(4, ReturnCamera);
    AddTimer(5, &Campaign2a_1a::framing2);
  }
  void framing2() {
    ShowDialog(kPortrait,
               "Be careful through the marshes. Some say you can hear the screams of the forgotten dead.*");
    FrameCamera("Spell1");
    EnableCameraControl(true);
    AddTargetCircleWithArrow("Spell1");
    AddTimer(4, ReturnCamera);
    AddTimer(6, &Campaign2a_1a::unlock);
  }
  void unlock() {
    ClearTargetCircles();
    campaign::setHud(*this, kLock, true);
  }
  void ActiveSpell_Titan_onTriggerEnter(UnitHandle unit) {
    if (!idioms::firstAttackerIn(*this, "ActiveSpell_Titan", unit)) return;
    EnableAiSpells();
  }
  // Every death in a forerunner group brings its follower group once more, whatever its side.
  void onUnitDestroyed(UnitHandle unit) {
    const std::string group = unit.spawnId();
    if (group == "Skeleton1")
      RespawnUnits("Skeleton2", Army);
    else if (group == "Skeleton3")
      RespawnUnits("Skeleton4", Army);
    else if (group == "Skeleton5") {
      ShowDialog(kPortrait, "It's a trap, unsheath your swords!*");
      RespawnUnits("Skeleton6", Army);
    } else if (group == "Titan")
      Win();
  }

  int Army = 0, Army1 = 0, Titan = 0;
};

}  // namespace

std::vector<LevelEntry> campaign2a_1_aLevels() { return {level<Campaign2a_1a>("campaign2a_1_a")}; }

}  // namespace bs::levels::ch2
