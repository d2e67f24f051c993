// campaign3c_4: the pikemen target among three patrols.
// Its tuned version is another row of the same class.
#include "TroopFormationConfig/campaign/assassination.hpp"
#include "TroopFormationConfig/campaign/chapter2_battle.hpp"
#include "TroopFormationConfig/kinds.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels::ch3 {
namespace {

using campaign::AssassinationRow;
using campaign::AssassinationTemplate;
using campaign::Hud;
using idioms::LevelGlobal;

class Campaign3c_4 final : public AssassinationTemplate {
 public:
  // Both level entries share this type. The base part goes to the template unchanged, and
  // holdTarget is the only setting this class reads itself. It defaults to false, so a row that
  // names just the base gets no Standstill.
  struct Row {
    AssassinationRow base;
    bool holdTarget = false;
  };
  explicit Campaign3c_4(Row row) : AssassinationTemplate(row.base), hold_(row.holdTarget) {}

 private:
  // The intro is a chain of timers: the target is framed at 4.5 seconds, the camera returns at 8.5
  // and the controls come on at 8.6. Changing one delay shifts every later step of the chain.
  void deployIntro() override { AddTimer(4.5, &Campaign3c_4::showPikemen); }
  void showPikemen() {
    FrameCamera("attack");
    ShowDialogEternal(idioms::kGuardPortrait, "TXT_MISSION3B_2_2");
    AddTargetCircle("target");
    AddTimer(4.0, &Campaign3c_4::removeText);
    AddTimer(4.0, &Campaign3c_4::goHome);
  }
  void goHome() {
    ReturnCamera();
    AddTimer(0.1, &Campaign3c_4::EnableControls);
  }
  // Standstill has to come ahead of firstOrders, and it runs for the improved row alone.
  void battleSteps() override {
    if (hold_) Standstill();
    firstOrders();
  }

  const bool hold_;
};

// The arguments fill Army and Army1. Every group here takes Army1 except "Enemy3", which names no
// level, so campaign3c_4Row(2, 5) asks for the pikemen at 5 and the improved row's (1, 2) asks for
// them at 2.
AssassinationRow campaign3c_4Row(double army, double army1) {
  const std::vector<campaign::Spawn> groups = {{"Enemy", LevelGlobal::Army1},
                                               {"Enemy1", LevelGlobal::Army1},
                                               {"Enemy2", LevelGlobal::Army1},
                                               {"Enemy3"},
                                               {"Pikemen", LevelGlobal::Army1}};
  // One groups list feeds both deploySpawns and flagged, so a group added to it enters both.
  return {
      .levels = {.Army = army, .Army1 = army1},
      .targetGroup = "Pikemen",
      .deploySpawns = groups,
      .flagged = groups,
      .lock = {Hud::StandGuard, Hud::Fight, Hud::AutoOrders, Hud::MultipleSelection, Hud::SelectionChange},
      .unlock = {Hud::Fight, Hud::MultipleSelection, Hud::StandGuard, Hud::SelectionChange},
      .patrols = {{"Enemy", "enemy1Left", "enemy1Right", true},
                  {"Enemy1", "enemy2Left", "enemy2Right", true},
                  {"Enemy2", "enemy3Left", "enemy3Right", true}}};
}

}  // namespace

std::vector<LevelEntry> campaign3c_4Levels() {
  return {
      level<Campaign3c_4>("campaign3c_4", Campaign3c_4::Row{campaign3c_4Row(2, 5)}),
      level<Campaign3c_4>("campaign3c_4_improved", Campaign3c_4::Row{campaign3c_4Row(1, 2), true}),
  };
}

}  // namespace bs::levels::ch3
