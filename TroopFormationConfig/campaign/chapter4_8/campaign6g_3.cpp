// campaign6g_3: won at once by the first poll that finds "Capture" held by attackers alone; a titan
// arrives under the warning a second into deploy, and two traps bring the rest.
#include "TroopFormationConfig/campaign/chapter4_8/capture.hpp"
#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels::ch48 {
namespace {

class Campaign6g_3 final : public CaptureAndWin {
 public:
  Campaign6g_3()
      : CaptureAndWin("Capture",
                      {{"trap", {spawn("start1")}}, {"trap1", {spawn("start2"), respawn("start3")}}}) {
    define(handler::QueueAssets, &Campaign6g_3::QueueAssets);
  }

 private:
  void QueueAssets() { QueueVFX(idioms::kWarningEffect); }
  void onDeployStart() override {
    AddTargetCircle("Capture");
    createStartingTroops(false);
    SetWinnable(false);
    AddTimer(1, SpawnUnits, "startTitan", Titan);
    PlayVFX(idioms::kWarningEffect, "titan");
    AddTimer(4, HideDialog);
  }
  void createStartingTroops(Value forPlinthInspector) override {
    SpawnUnits("start", Army);
    if (!previewing(forPlinthInspector)) return;
    for (const char* group : {"start", "start1", "start2", "start3"}) SpawnUnits(group, Army);
    SpawnUnits("startTitan", Titan);
  }
  void whenTaken() override { Win(); }
  Value trapLevel() const override { return Value(Army); }

  int Army = 8;
  int Titan = 20;
};

}  // namespace

std::vector<LevelEntry> campaign6g_3Levels() { return {level<Campaign6g_3>("campaign6g_3")}; }

}  // namespace bs::levels::ch48
