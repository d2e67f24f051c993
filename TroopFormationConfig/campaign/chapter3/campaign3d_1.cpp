// campaign3d_1: an enemy titan, portals and allied reinforcements.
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

// Two timer chains make up the level. During deployment the titan is framed at 4.5 seconds, the
// camera returns at 8.5, the waves appear at 10 and the controls come on at 15.5. In battle the
// portals light at 20 seconds, the allies are announced at 35 and they spawn at 36.
class Campaign3d_1 final : public AssassinationTemplate {
 public:
  explicit Campaign3d_1(AssassinationRow row) : AssassinationTemplate(std::move(row)) {}

 private:
  void deployIntro() override {
    ShowDialogEternal(idioms::kGuardPortrait, "TXT_MISSION3B_4_1");
    AddTimer(4.0, &Campaign3d_1::removeText);
    AddTimer(4.5, &Campaign3d_1::showTitan);
  }
  void showTitan() {
    FrameCamera("titan");
    ShowDialogEternal("talkingheads/full/ragnardip", "TXT_MISSION3B_4_4");
    AddTimer(4.0, &Campaign3d_1::removeText);
    AddTimer(4.0, &Campaign3d_1::goHome);
  }
  // Both timers count from the camera's return, so the waves appear 1.5 seconds before the next
  // line is shown.
  void goHome() {
    ReturnCamera();
    AddTimer(1.5, &Campaign3d_1::spawnEnemy);
    AddTimer(3.0, &Campaign3d_1::goHome2);
  }
  // These groups arrive while the intro is still running, not with deploySpawns, and that is why
  // they are spawned here by hand. Their level is read from the row's Army1, the same entry the
  // flagged list names for them.
  void spawnEnemy() {
    SpawnUnits("wave1", row_.levels.Army1);
    SpawnUnits("wave2", row_.levels.Army1);
  }
  void goHome2() {
    ShowDialogEternalInPosition(idioms::kGuardPortrait, "TXT_MISSION3B_4_5", "BOTTOM_LEFT");
    AddTimer(4.0, &Campaign3d_1::removeText);
    AddTimer(4.0, &Campaign3d_1::EnableControls);
  }
  // The 20 seconds count from the battle steps, not from the intro, so the time a player spends
  // deploying does not use them up.
  void battleSteps() override { AddTimer(20, &Campaign3d_1::portalStart); }
  void portalStart() {
    ShowDialogInPosition(idioms::kGuardPortrait, "TXT_MISSION3B_4_2", "BOTTOM_LEFT");
    for (const char* at : {"portal1", "portal2", "portal3", "portal4"})
      PlayVFX("Elderstone_EnergyPropStones", at);
    AddTimer(15, &Campaign3d_1::allyArrival);
    // Only "wave2" is set moving when the portals light up; this class gives "wave1" no order.
    GiveNamedUnitMoveOrder("wave2", "run");
  }
  void allyArrival() {
    ShowDialog("talkingheads/full/generictitan", "TXT_MISSION3B_4_3");
    // The four points are warned one second before spawnAlly brings in the group, so the delay
    // below belongs together with this call.
    idioms::warn(*this, {"ally1", "ally2", "ally3", "ally4"});
    AddTimer(1.0, &Campaign3d_1::spawnAlly);
  }
  void spawnAlly() { SpawnUnits("Ally", row_.levels.Ally); }
};

}  // namespace

std::vector<LevelEntry> campaign3d_1Levels() {
  const std::vector<Hud> hud3d1 = {Hud::Fight, Hud::MultipleSelection, Hud::SelectionChange};
  // flagged is longer than deploySpawns because it also names "wave1" and "wave2", which
  // spawnEnemy brings in later. "Pikemen" and "Enemy" name no level, while "Titan" picks the Titan
  // entry, 20. The first queued effect is the one portalStart plays.
  return {
      level<Campaign3d_1>(
          "campaign3d_1",
          AssassinationRow{.levels = {.Army = 2, .Army1 = 1, .Titan = 20, .Ally = 15},
                           .targetGroup = "Titan",
                           .queued = {"Elderstone_EnergyPropStones", "PA_SpawnReinforcement"},
                           .deploySpawns = {{"Pikemen"}, {"Enemy"}, {"Titan", LevelGlobal::Titan}},
                           .flagged = {{"Enemy"},
                                       {"Titan", LevelGlobal::Titan},
                                       {"wave1", LevelGlobal::Army1},
                                       {"wave2", LevelGlobal::Army1},
                                       {"Pikemen"}},
                           .lock = hud3d1,
                           .unlock = hud3d1}),
  };
}

}  // namespace bs::levels::ch3
