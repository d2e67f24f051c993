// A standalone boss battle: the invincible "Leader" marked as the assassination target, skeleton
// groups rising at four places in turn, and the guard's call to retreat, which wins the battle 5 s
// after a unit reaches "retreat". Unit levels are fixed, whatever the castle level.
#include "TroopFormationConfig/black_king/black_king.hpp"

namespace bs::levels::black_king {
namespace {

// Runs one battle as a chain of timers. Deploy sets the levels, spawns the first groups and marks
// the Leader; the battle's start then sets off a single reinforcement and SpawnLoop, which re-arms
// itself and picks the next skeleton group through spawnTurn. The fourth group leads to retreat,
// which hooks the trigger area whose callback leads to winlevel. createStartingTroops has to run
// before any other spawn, because it fills in the levels they use.
class Boss_1 final : public Level {
 public:
  Boss_1() {
    define(handler::QueueAssets, &Boss_1::QueueAssets);
    define(handler::onDeployStart, &Boss_1::onDeployStart);
    define(handler::onCameraAnimationFinish, &Boss_1::onCameraAnimationFinish);
    define(handler::onLevelStart, &Boss_1::onLevelStart);
    define(handler::createStartingTroops, &Boss_1::createStartingTroops);
    define("unlockbuttons", &Boss_1::unlockbuttons);
    define("reinforcements", &Boss_1::reinforcements);
    define("reinforcmentspawns", &Boss_1::reinforcmentspawns);
    define("SpawnLoop", &Boss_1::SpawnLoop);
    define("spawnme", &Boss_1::spawnme);
    define("spawnme2", &Boss_1::spawnme2);
    define("spawnme3", &Boss_1::spawnme3);
    define("spawnme4", &Boss_1::spawnme4);
    define("retreat", &Boss_1::retreat);
    define("onTriggerEnter_allretreat", &Boss_1::onTriggerEnter_allretreat);
    define("winlevel", &Boss_1::winlevel);
  }

 private:
  void QueueAssets() {
    QueueVFX(kWarningEffect);
    QueueVFX("ElderStone_EnergyProp");
    QueueVFX(kGlow);
  }
  void hud(bool on) { idioms::setHud(*this, {Hud::AutoOrders, Hud::Fight, Hud::MultipleSelection}, on); }
  void onDeployStart() {
    hud(false);
    // Timed from the start of deploy, not from the camera: the buttons come back at 12.5 s whether
    // or not the intro has finished.
    AddTimer(12.5, &Boss_1::unlockbuttons);
    createStartingTroops(false);
    for (UnitHandle u : GetUnits("*", "Leader", 1)) {
      IntroCamFrameUnit(u);
      AddAssassinationTarget(u);
    }
    PlayVFX("ElderStone_EnergyProp", "stone");
    for (int i = 1; i <= 10; ++i) PlayVFX(kGlow, "stone" + std::to_string(i));
    for (UnitHandle u : GetUnits("Leader", "Leader", 1)) EnableInvincibility(u);
  }
  void unlockbuttons() { hud(true); }
  void onCameraAnimationFinish(std::string cameraName) {
    // The asterisk is an ordinary character here: the whole strings are compared, so only a camera
    // reported as exactly "CAMERA_INTRO*" passes.
    if (cameraName != "CAMERA_INTRO*") return;
    FrameCamera("camRediruzu");
    ShowDialog(kGuardPortrait, "TXT_BOSS1_1");
    ShowDialog(kRediruzu, "TXT_BOSS1_2");
    EnableCameraControl(false);
    AddTimer(8.5, ReturnCamera);
  }
  void onLevelStart() {
    SetWinnable(false);
    AddTimer(8, &Boss_1::SpawnLoop);
    AddTimer(15, &Boss_1::reinforcements);
    SetVictoryBarType("ASSASSINATION");
    // Repeats the deploy marking with wider patterns: there invincibility needed both group and
    // type to be "Leader", here any type in a group matching "Leader*" gets it.
    for (UnitHandle u : GetUnits("*", "Leader*", 1)) AddAssassinationTarget(u);
    for (UnitHandle u : GetUnits("Leader*", "*", 1)) EnableInvincibility(u);
  }
  void reinforcements() {
    idioms::warn(*this, {"ragnar", "cat"});
    AddTimer(2, &Boss_1::reinforcmentspawns);
  }
  void reinforcmentspawns() { SpawnUnits("start2", Army); }
  void SpawnLoop() {
    ++spawnCounter;
    switch (spawnTurn) {
      case 0:
        PlayVFX(kWarningEffect, "impact2");
        AddTimer(2, &Boss_1::spawnme);
        spawnTurn = 1;
        break;
      case 1:
        PlayVFX(kWarningEffect, "impact1");
        AddTimer(2, &Boss_1::spawnme2);
        spawnTurn = 2;
        break;
      case 2:
        PlayVFX(kWarningEffect, "impact3");
        AddTimer(2, &Boss_1::spawnme3);
        spawnTurn = 3;
        break;
      default:
        PlayVFX(kWarningEffect, "impact4");
        AddTimer(2, &Boss_1::spawnme4);
        spawnTurn = 0;
        break;
    }
    // The counter is raised before this test, so passes 1 to 8 re-arm and the ninth is the last: 8
    // s, 16 s and on to 72 s after the start. The turns run 0, 1, 2, 3, 0, 1, 2, 3, 0, so
    // skeleton1 comes three times and the others twice.
    if (spawnCounter <= 8) AddTimer(8, &Boss_1::SpawnLoop);
  }
  void spawnme() { RespawnUnits("skeleton1", Army); }
  void spawnme2() { RespawnUnits("skeleton2", Army); }
  void spawnme3() { RespawnUnits("skeleton3", Army1); }
  void spawnme4() {
    RespawnUnits("skeleton4", Army1);
    // The fourth pass comes at 32 s, its group at 34 s and the retreat at 54 s; the eighth pass
    // leads here again, with the retreat at 86 s.
    AddTimer(20, &Boss_1::retreat);
  }
  void retreat() {
    ShowDialog(kGuardPortrait, "TXT_BOSS1_3");
    // The area is given its callback only at this point, after the guard's line has been
    // requested.
    SetTriggerCallbacks("retreat", &Boss_1::onTriggerEnter_allretreat, nil);
    AddTargetCircle("retreatcircle");
    FrameCamera("cam_retreat");
    AddTimer(3, ReturnCamera);
  }
  void onTriggerEnter_allretreat(UnitHandle) {
    for (UnitHandle u : GetUnits("*", "*", 0)) {
      (void)u;
      AddTimer(5, &Boss_1::winlevel);
    }
  }
  void winlevel() { Win(); }
  void createStartingTroops(Value forPlinthInspector) {
    Army = 7;
    Army1 = 7;
    Army2 = 7;
    Titan = 14;
    SpellLevel = 4;
    SpawnUnits("start", Army2);
    SpawnUnits("Leader", Titan);
    // In a battle the remaining groups wait for their timers; only the preview needs them all
    // standing at once.
    if (!forPlinthInspector.truthy()) return;
    for (const char* g : {"start2", "skeleton1", "skeleton2", "skeleton3", "skeleton4"}) SpawnUnits(g, Army);
  }

  int spawnCounter = 0;
  int spawnTurn = 0;
  double SpellLevel = 0, Army = 0, Army1 = 0, Army2 = 0, Titan = 0;
  [[maybe_unused]] double Rank = 0;  // kept with the level's other globals; nothing reads it
};

}  // namespace

std::vector<LevelEntry> boss_1Levels() { return {level<Boss_1>("boss_1")}; }

}  // namespace bs::levels::black_king
