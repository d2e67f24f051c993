// campaign4d_6: two spell pick-ups from the end of the intro camera, one framing, and a titan behind
// its warning at the eighth kill. The host's own rules end the battle.
#include "TroopFormationConfig/campaign/chapter4_8/framed_intro.hpp"
#include "TroopFormationConfig/campaign/chapter4_8/one_offs.hpp"

namespace bs::levels::ch48 {

namespace {

class Campaign4d_6 final : public ch48::FramedIntroLevel {
 public:
  Campaign4d_6() : FramedIntroLevel("TXT_CAMPAIGN_4D_6_1") {
    define(handler::QueueAssets, &Campaign4d_6::QueueAssets);
    define(handler::onDeployStart, &Campaign4d_6::onDeployStart);
    define(handler::createStartingTroops, &Campaign4d_6::createStartingTroops);
    define(handler::onCameraAnimationFinish, &Campaign4d_6::onCameraAnimationFinish);
    define(handler::onUnitDestroyed, &Campaign4d_6::onUnitDestroyed);
  }

 private:
  void QueueAssets() {
    QueueVFX("ElderStone_EnergyProp");
    QueueVFX(idioms::kWarningEffect);
  }

  void onDeployStart() {
    SpawnUnits("Enemy", Army1);
    SpawnUnits("Enemy1", Army2);
    PlayVFX("ElderStone_EnergyProp", "fx1");
    lockHud();
  }

  // Only the plinth inspector calls it: the battle spawns its groups in onDeployStart.
  void createStartingTroops(bool forPlinthInspector) {
    if (!forPlinthInspector) return;
    SpawnUnits("titan", Titan);
    SpawnUnits("Enemy", Army1);
    SpawnUnits("Enemy1", Army2);
  }

  // The pick-ups lie on the field from the end of the intro camera; the framing follows.
  void onCameraAnimationFinish(std::string cameraName) {
    if (cameraName == "CAMERA_INTRO*") dropSpells(*this, {{"Fireball", "drop4"}, {"Lightning", "drop3"}}, 5);
    FramedIntroLevel::onCameraAnimationFinish(cameraName);
  }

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

std::vector<LevelEntry> campaign4d_6Levels() { return {level<Campaign4d_6>("campaign4d_6")}; }

}  // namespace bs::levels::ch48
