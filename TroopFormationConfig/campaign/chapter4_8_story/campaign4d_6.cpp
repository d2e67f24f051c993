// campaign4d_6: two spell pick-ups from the end of the intro camera, one framing, and a titan behind
// its warning at the eighth kill. The host's own rules end the battle.
#include "TroopFormationConfig/campaign/chapter4_8_story/story_level.hpp"

namespace bs::levels::campaign {

namespace {

class Campaign4d_6 final : public StoryLevel {
 public:
  Campaign4d_6() {
    define("QueueAssets", &Campaign4d_6::QueueAssets);
    define("onDeployStart", &Campaign4d_6::onDeployStart);
    define("createStartingTroops", &Campaign4d_6::createStartingTroops);
    define("onCameraAnimationFinish", &Campaign4d_6::onCameraAnimationFinish);
    define("onUnitDestroyed", &Campaign4d_6::onUnitDestroyed);
  }

 private:
  void QueueAssets() {
    QueueVFX("ElderStone_EnergyProp");
    QueueVFX(kWarning);
  }

  void onDeployStart() {
    SpawnUnits("Enemy", Army1);
    SpawnUnits("Enemy1", Army2);
    PlayVFX("ElderStone_EnergyProp", "fx1");
    setHud(*this, kThreeButtons, false);
  }

  // Only the plinth inspector calls it: the battle spawns its groups in onDeployStart.
  void createStartingTroops(bool forPlinthInspector) {
    if (!forPlinthInspector) return;
    SpawnUnits("titan", Titan);
    SpawnUnits("Enemy", Army1);
    SpawnUnits("Enemy1", Army2);
  }

  void onCameraAnimationFinish(std::string cameraName) {
    if (cameraName != "CAMERA_INTRO*") return;
    dropSpells({{"Fireball", "drop4"}, {"Lightning", "drop3"}}, 5);
    AddTimer(0.1, &Campaign4d_6::framecamera);
  }

  void framecamera() {
    FrameCamera("camera");
    line("TXT_CAMPAIGN_4D_6_1");
    EnableCameraControl(false);
    AddTimer(5, ReturnCamera);
    AddTimer(6, &Campaign4d_6::buttonunlock);
  }

  void buttonunlock() { setHud(*this, kThreeButtons, true); }

  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    if (++destroyed == 8) idioms::reinforce(*this, {"titan"}, "titan", Titan);
  }

  int Army1 = 6;
  int Army2 = 6;
  int Titan = 9;
  int destroyed = 0;
};

}  // namespace

LevelEntry campaign4d_6Level() { return level<Campaign4d_6>("campaign4d_6", "campaign"); }

}  // namespace bs::levels::campaign
