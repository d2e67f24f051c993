// Chapter 4 defence around four elder-stone glows: the level fills the bar by its own steps per kill,
// brings a respawned group and a titan at the fourth kill and wins 6 s after the ninth. The glows are on
// for the intro, off at Fight, on again from the third kill and off when the titan comes.
#include "TroopFormationConfig/campaign/chapter4_8/common.hpp"
#include "TroopFormationConfig/campaign/chapter4_8/one_offs.hpp"

namespace bs::levels::ch48 {

namespace {
// Shared by the queueing, playing and stopping calls, so that the effect stopped is the one that
// was started.
constexpr const char* kGlow = "ElderStone_EnergyPropStones";
constexpr const char* kStones[] = {"trigger1", "trigger2", "trigger3", "trigger4"};

// The defender-kill count drives everything after the start: each of the first nine kills has its
// own case, which sets the bar and may add a line, glows, reinforcements or the delayed victory.
class Campaign4d_5 final : public Level {
 public:
  Campaign4d_5() {
    define(handler::QueueAssets, &Campaign4d_5::QueueAssets);
    define(handler::onDeployStart, &Campaign4d_5::onDeployStart);
    define(handler::createStartingTroops, &Campaign4d_5::createStartingTroops);
    define(handler::onCameraAnimationFinish, &Campaign4d_5::onCameraAnimationFinish);
    define(handler::onLevelStart, &Campaign4d_5::onLevelStart);
    define(handler::onUnitDestroyed, &Campaign4d_5::onUnitDestroyed);
  }

 private:
  void QueueAssets() {
    QueueVFX(idioms::kWarningEffect);
    QueueVFX(kGlow);
  }
  void onDeployStart() {
    SetWinnable(false);
    // Spawns nothing when passed false, since the function serves the preview alone; the real
    // "Enemy" group comes from the next line.
    createStartingTroops(false);
    SpawnUnits("Enemy", Army);
  }
  void createStartingTroops(Value forPlinthInspector) {
    if (!previewing(forPlinthInspector)) return;
    SpawnUnits("Enemy", Army);
    SpawnUnits("spawn1", Army);
    SpawnUnits("titan", Titan);
  }
  void onCameraAnimationFinish(std::string cameraName) {
    if (cameraName != "CAMERA_INTRO*") return;
    glowsOn();
    ShowDialog(idioms::kGuardPortrait, "TXT_CAMPAIGN_4D_5_1");
  }
  void onLevelStart() {
    glowsOff();
    // The bar starts at 0.3, goes to 0.4 on the first kill, then gains 0.05 a kill up to 0.75 at
    // the eighth, and jumps to 1 at the ninth.
    SetVictoryBarFill(0.3);
  }
  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    ++destroyed;
    switch (destroyed) {
      case 1:
        SetVictoryBarFill(0.4);
        break;
      case 2:
        SetVictoryBarFill(0.45);
        break;
      case 3:
        ShowDialog(idioms::kGuardPortrait, "TXT_CAMPAIGN_4D_5_2");
        // These glows last until spawntitan runs, 1 s after the fourth kill, however long that
        // kill takes to come.
        glowsOn();
        SetVictoryBarFill(0.5);
        break;
      case 4:
        ShowDialog(idioms::kGuardPortrait, "TXT_CAMPAIGN_4D_5_3");
        PlayVFX(idioms::kWarningEffect, "titanspawn");
        // Both timers fire 1 s after the warning effect, so the group and the titan arrive
        // together. Neither checks the kill count again, so a fifth kill within that second
        // changes nothing.
        AddTimer(1, &Campaign4d_5::SpawnOneEnemyUnit);
        AddTimer(1, &Campaign4d_5::spawntitan);
        SetVictoryBarFill(0.55);
        break;
      case 5:
        SetVictoryBarFill(0.6);
        break;
      case 6:
        SetVictoryBarFill(0.65);
        break;
      case 7:
        SetVictoryBarFill(0.7);
        break;
      case 8:
        SetVictoryBarFill(0.75);
        break;
      case 9:
        ShowDialog(idioms::kGuardPortrait, "TXT_CAMPAIGN_4D_5_4");
        // The delay leaves time for the closing line. Kills during these 6 s fall to the default
        // case, so the timer is set only once.
        AddTimer(6, &Campaign4d_5::win);
        SetVictoryBarFill(1);
        break;
      default:
        break;
    }
  }
  void SpawnOneEnemyUnit() { RespawnUnits("spawn1", Army); }
  // The glows go out here and not in the fourth-kill case, which keeps them lit through the
  // warning until the titan stands on the field.
  void spawntitan() {
    SpawnUnits("titan", Titan);
    glowsOff();
  }
  void win() { Win(); }
  void glowsOn() {
    for (const char* at : kStones) PlayVFX(kGlow, at);
  }
  // Must go through the same places as glowsOn, or a stone would stay lit; sharing kStones keeps
  // the two in step.
  void glowsOff() {
    for (const char* at : kStones) StopVFX(kGlow, at);
  }

  int destroyed = 0;
  int Army = 5;
  int Titan = 9;
};
}  // namespace

std::vector<LevelEntry> campaign4d_5Levels() { return {level<Campaign4d_5>("campaign4d_5")}; }

}  // namespace bs::levels::ch48
