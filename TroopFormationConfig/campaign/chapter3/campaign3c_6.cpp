// campaign3c_6: the target flees to "end" past four militia patrols.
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

// The intro runs through four stages before the player gets control: an opening line at once, the
// target at 4.5 seconds, the "end" area at 8.5, then the spell drops at 12.5, with controls at
// 16.5. In battle the pikemen are sent to "end", and their arrival there loses the level.
class Campaign3c_6 final : public AssassinationTemplate {
 public:
  // The row is taken by value and moved into the template, so row must not be read in this
  // constructor's body.
  explicit Campaign3c_6(AssassinationRow row) : AssassinationTemplate(std::move(row)) {
    define("onTriggerEnter_end", &Campaign3c_6::onTriggerEnter_end);
  }

 private:
  void deployIntro() override {
    ShowDialogEternal(idioms::kGuardPortrait, "TXT_MISSION3B_3_1");
    AddTimer(4.0, &Campaign3c_6::removeText);
    AddTimer(4.5, &Campaign3c_6::showPikemen);
  }
  void showPikemen() {
    FrameCamera("pikemen");
    ShowDialogEternal(idioms::kGuardPortrait, "TXT_MISSION3B_3_3");
    AddTargetCircle("pikemen");
    AddTimer(4.0, &Campaign3c_6::removeText);
    AddTimer(4.0, &Campaign3c_6::goHome);
  }
  // The camera leaves the pikemen and goes on to "end" within the same call, which shows the
  // player where the target is heading before any order is given.
  void goHome() {
    ReturnCamera();
    FrameCamera("end");
    ShowDialogEternal(idioms::kGuardPortrait, "TXT_MISSION3B_3_4");
    AddTimer(4.0, &Campaign3c_6::goHome2);
    AddTimer(4.0, &Campaign3c_6::removeText);
  }
  void goHome2() {
    ReturnCamera();
    // Four freezes and four fireballs are dropped in one go, each at its own named point, while
    // the controls are still off.
    for (const char* at : {"freeze1", "freeze2", "freeze3", "freeze4"}) DropSpell("Freeze", 3, at);
    for (const char* at : {"fireball1", "fireball2", "fireball3", "fireball4"}) DropSpell("Fireball", 3, at);
    ShowDialogEternal(idioms::kGuardPortrait, "TXT_MISSION3B_3_5");
    AddTimer(4.0, &Campaign3c_6::removeText);
    AddTimer(4.0, &Campaign3c_6::EnableControls);
  }
  // The template's own registration is kept by calling it first; this override only adds the "end"
  // area. Leaving that call out would drop whatever the template sets up.
  void registerAreas() override {
    AssassinationTemplate::registerAreas();
    SetTriggerCallbacks("end", &Campaign3c_6::onTriggerEnter_end, nil);
  }
  // The escape starts with the battle and not during the intro. The target circle drawn in
  // showPikemen is cleared here as the pikemen set off, since it marks the place they are leaving.
  void battleSteps() override {
    GiveNamedUnitMoveOrder("Pikemen", "end");
    ClearTargetCircles();
  }
  // Only a unit spawned as "Pikemen" loses the level. Militia, other enemies and the player's
  // units can cross the area without effect.
  void onTriggerEnter_end(UnitHandle unit) {
    if (unit.spawnId() != "Pikemen") return;
    ShowDialog(idioms::kGuardPortrait, "TXT_MISSION3B_3_2");
    Lose();
  }
};

// targetLevel becomes Army2, which "Pikemen" alone uses. The two entries pass 6 and 4, so the
// tuned version changes the target's level and leaves patrols, escorts and HUD as they are.
AssassinationRow campaign3c_6Row(double targetLevel) {
  const std::vector<campaign::Spawn> groups = {{"Enemy", LevelGlobal::Army1},
                                               {"Enemy2", LevelGlobal::Army3},
                                               {"Pikemen", LevelGlobal::Army2},
                                               {"Militia1"},
                                               {"Militia2"},
                                               {"Militia3"},
                                               {"Militia4"}};
  // The same list is used to lock and to unlock, so whatever this row locks is also in the list it
  // releases.
  const std::vector<Hud> hud = {Hud::Fight, Hud::MultipleSelection, Hud::SelectionChange, Hud::AutoOrders};
  return {.levels = {.Army = 2, .Army1 = 1, .Army2 = targetLevel, .Army3 = 3},
          .targetGroup = "Pikemen",
          .deploySpawns = groups,
          .flagged = groups,
          .lock = hud,
          .unlock = hud,
          .patrols = {{"Militia1", "militia1Left", "militia1Right"},
                      {"Militia2", "militia2Left", "militia2Right"},
                      {"Militia3", "militia3Left", "militia3Right"},
                      {"Militia4", "militia4Left", "militia4Right"}}};
}

}  // namespace

std::vector<LevelEntry> campaign3c_6Levels() {
  return {level<Campaign3c_6>("campaign3c_6", campaign3c_6Row(6)),
          level<Campaign3c_6>("campaign3c_6_improved", campaign3c_6Row(4))};
}

}  // namespace bs::levels::ch3
