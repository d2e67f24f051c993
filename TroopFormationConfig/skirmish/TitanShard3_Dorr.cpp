// TitanShard3_Dorr: two groups in deploy, a third at the battle's start and one at the second kill;
// timed arrivals on both flanks from 34 s to 60 s, the titan at 67 s; a WAVES bar laid out for 18.
#include "TroopFormationConfig/skirmish/trial_frame.hpp"

namespace bs::levels::skirmish {
namespace {

const TrialShape kShape = {.unlock = 4, .killTarget = 18, .fillSteps = {4, 7, 9, 13}};

class TitanShard3 final : public TrialFrame {
 public:
  TitanShard3() : TrialFrame(kShape) {
    define("spawnUnak", &TitanShard3::spawnUnak);
    define("unakMove", &TitanShard3::unakMove);
    define("spawnMilitia", &TitanShard3::spawnMilitia);
    define("militiaMove", &TitanShard3::militiaMove);
    define("ragnarVFX", &TitanShard3::ragnarVFX);
    define("ragnarWave", &TitanShard3::ragnarWave);
    define("titanVFX", &TitanShard3::titanVFX);
    define("titanWave", &TitanShard3::titanWave);
  }

 private:
  void beforeFrame() override { line("TXT_DAILY_BATTLEORDER_VILLAGE_3"); }
  void deploySteps() override {
    SpawnUnits("SkeletonStart", Army1);
    SpawnUnits("Pikeman", Army);
  }
  void battleSteps() override {
    SpawnUnits("Skeleton", Army);
    // Starts a chain in which each step queues the next, so changing one delay moves everything
    // behind it: unak groups at 34 s, unakMove at 36 s, militia at 56 s, militiaMove at 58 s,
    // ragnar groups at 60 s, titan at 67 s.
    AddTimer(34, &TitanShard3::spawnUnak);
  }
  void afterClock() override {
    wavesBar();
    // Comes after wavesBar so that the new bar starts out empty.
    SetVictoryBarFill(0);
  }
  void onKill(int kills) override {
    // The test is for equality, so the third and later kills ask for nothing.
    if (kills == 2) SpawnUnits("Skeleton2", Army);
  }
  void spawnUnak() {
    SpawnUnits("unakLeft", Army1);
    SpawnUnits("unakRight", Army1);
    AddTimer(2, &TitanShard3::unakMove);
  }
  // Gives the units no order; it is a pause in the chain. The militia come 22 s after the unak
  // groups, 2 s before this step and 20 s after it.
  void unakMove() { AddTimer(20, &TitanShard3::spawnMilitia); }
  void spawnMilitia() {
    SpawnUnits("militiaLeft", Army);
    SpawnUnits("militiaRight", Army);
    AddTimer(2, &TitanShard3::militiaMove);
  }
  // Both timers count from the same moment, so the warning at 1 s leads the groups by one second.
  void militiaMove() {
    AddTimer(1, &TitanShard3::ragnarVFX);
    AddTimer(2, &TitanShard3::ragnarWave);
  }
  void ragnarVFX() {
    idioms::warn(*this, {"vfx1", "vfx3"});
  }
  void ragnarWave() {
    SpawnUnits("ragnarLeft", Army);
    SpawnUnits("ragnarRight", Army);
    AddTimer(9, &TitanShard3::titanVFX);
    AddTimer(7, &TitanShard3::titanWave);
  }
  void titanWave() { SpawnUnits("titan", Titan); }
  void titanVFX() { PlayVFX(idioms::kWarningEffect, "vfx2"); }  // two seconds after the titan
  void preview(bool forPlinthInspector) override {
    if (!forPlinthInspector) return;
    SpawnUnits("SkeletonStart", Army1);
    for (const char* g : {"Pikeman", "Skeleton", "Skeleton2"}) SpawnUnits(g, Army);
    SpawnUnits("unakLeft", Army1);
    SpawnUnits("unakRight", Army1);
    SpawnUnits("ragnarLeft", Army);
    SpawnUnits("ragnarRight", Army);
    SpawnUnits("titan", Titan);
  }

  // Levels handed to SpawnUnits. The member Titan is such a number, while the string "titan" names
  // the group.
  int Army = 8;
  int Army1 = 7;
  int Titan = 18;
};

}  // namespace

std::vector<LevelEntry> titanShard3Levels() { return {trialLevel<TitanShard3>("TitanShard3_Dorr", kShape)}; }

}  // namespace bs::levels::skirmish
