// Chapter 3's assassinations on the assassination template. Each battle's own intro and first steps
// are a small subclass; its tuned version is another row of the same class.
#include "TroopFormationConfig/campaign/assassination.hpp"
#include "TroopFormationConfig/campaign/chapter2_battle.hpp"
#include "TroopFormationConfig/kinds.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels::ch3 {
namespace {

using campaign::AssassinationRow;
using campaign::AssassinationTemplate;
using campaign::Hud;
using campaign::kGuard;
using campaign::Tier;

// ---- campaign3c_1: the archer held in place, eight pikemen groups on two waypoint walks ----

struct Campaign3c_1Row {
  // Handed whole to the template's constructor; the two versions of the battle differ here only in
  // their control lists.
  AssassinationRow base;
  bool fireballFences = false;  // the walks start only when the fence-opening fireballs have flown
};

// The intro is a chain of timers: showArcher runs at 4.5 s, flankingText at 8.5 s and
// EnableControls at 12.5 s, each step setting the timer for the next. In battle the walks start
// from battleSteps, or, when fences_ is set, from the timers that the fireball trigger starts.
class Campaign3c_1 final : public AssassinationTemplate {
 public:
  explicit Campaign3c_1(Campaign3c_1Row row) : AssassinationTemplate(row.base), fences_(row.fireballFences) {
    // Registered under the same flag that deployFirst tests before it binds the area, so the two
    // conditions must change together.
    if (fences_) define("onTriggerEnter_fireballTrigger", &Campaign3c_1::onTriggerEnter_fireballTrigger);
  }

 private:
  void deployFirst() override {
    if (fences_) SetTriggerCallbacks("fireballTrigger", &Campaign3c_1::onTriggerEnter_fireballTrigger);
  }
  void deployIntro() override {
    ShowDialogEternal(kGuard, "TXT_MISSION3B_1_1");
    // The line is taken down at 4.0 s, half a second before showArcher puts up the next one.
    AddTimer(4.0, &Campaign3c_1::removeText);
    AddTimer(4.5, &Campaign3c_1::showArcher);
  }
  void showArcher() {
    FrameCamera("archerCamera");
    ShowDialogEternal(kGuard, "TXT_MISSION3B_1_2");
    AddTargetCircle("archerCamera");
    AddTimer(4.0, &Campaign3c_1::removeText);
    AddTimer(4.0, &Campaign3c_1::flankingText);
  }
  void flankingText() {
    ReturnCamera();
    ShowDialog(kGuard, "TXT_MISSION3B_1_3");
    AddTimer(4.0, &Campaign3c_1::removeText);
    AddTimer(4.0, &Campaign3c_1::EnableControls);
  }
  void battleSteps() override {
    // With fences the first orders are left out here, because moveSpearmen gives them later;
    // giving them in both places would start the walks too early.
    if (!fences_) firstOrders();
    ClearTargetCircles();
    Standstill();
  }
  // From the accepted entry, fireballs go out at 1.0 and 1.75 s, the walks start at 3.5 s, and a
  // second pair follows at 6.0 and 6.75 s. The walks therefore wait for the first pair only. The
  // early return matters because a second pass would queue all five timers again.
  void onTriggerEnter_fireballTrigger(UnitHandle unit) {
    if (!idioms::firstAttackerIn(*this, "fireballTrigger", unit)) return;
    AddTimer(1.0, &Campaign3c_1::fireball, "fireball1");
    AddTimer(1.75, &Campaign3c_1::fireball, "fireball2");
    AddTimer(3.5, &Campaign3c_1::moveSpearmen);
    AddTimer(6.0, &Campaign3c_1::fireball, "fireball3");
    AddTimer(6.75, &Campaign3c_1::fireball, "fireball4");
  }
  // The place arrives as the timer's extra argument, so one method serves all four casts.
  void fireball(std::string at) { CastSpell("Fireball", 5, at, 0); }
  // Gives the same inherited orders that the unfenced row gives at the start of battle, only
  // later.
  void moveSpearmen() { firstOrders(); }

  // Set once from the row, ahead of the constructor body that already reads it.
  const bool fences_;
};

// ---- campaign3c_4: the pikemen target among three patrols ----

class Campaign3c_4 final : public AssassinationTemplate {
 public:
  struct Row {
    AssassinationRow base;
    // Left out of a row it stays false, and the target is then not held by battleSteps.
    bool holdTarget = false;
  };
  explicit Campaign3c_4(Row row) : AssassinationTemplate(row.base), hold_(row.holdTarget) {}

 private:
  // There is no opening line in this battle: the first dialog comes with the camera move at 4.5 s,
  // and EnableControls follows at 8.6 s (4.5 + 4.0 + 0.1).
  void deployIntro() override { AddTimer(4.5, &Campaign3c_4::showPikemen); }
  void showPikemen() {
    FrameCamera("attack");
    ShowDialogEternal(kGuard, "TXT_MISSION3B_2_2");
    AddTargetCircle("target");
    AddTimer(4.0, &Campaign3c_4::removeText);
    AddTimer(4.0, &Campaign3c_4::goHome);
  }
  // The camera is sent back first, and EnableControls follows a tenth of a second later instead of
  // in the same call.
  void goHome() {
    ReturnCamera();
    AddTimer(0.1, &Campaign3c_4::EnableControls);
  }
  void battleSteps() override {
    // The hold is applied before the first orders go out, and only in the row that asks for it.
    if (hold_) Standstill();
    firstOrders();
  }

  const bool hold_;
};

// ---- campaign3c_6: the target flees to "end" past four militia patrols ----

class Campaign3c_6 final : public AssassinationTemplate {
 public:
  explicit Campaign3c_6(AssassinationRow row) : AssassinationTemplate(std::move(row)) {
    // The name is registered in the constructor, before registerAreas binds the method to its
    // area.
    define("onTriggerEnter_end", &Campaign3c_6::onTriggerEnter_end);
  }

 private:
  // The longest intro of these battles: showPikemen runs at 4.5 s, goHome at 8.5 s, goHome2 at
  // 12.5 s and EnableControls at 16.5 s. Each step starts the next, so dropping one step cuts off
  // all that follow, the controls included.
  void deployIntro() override {
    ShowDialogEternal(kGuard, "TXT_MISSION3B_3_1");
    AddTimer(4.0, &Campaign3c_6::removeText);
    AddTimer(4.5, &Campaign3c_6::showPikemen);
  }
  void showPikemen() {
    FrameCamera("pikemen");
    ShowDialogEternal(kGuard, "TXT_MISSION3B_3_3");
    AddTargetCircle("pikemen");
    AddTimer(4.0, &Campaign3c_6::removeText);
    AddTimer(4.0, &Campaign3c_6::goHome);
  }
  // Ends the view of the pikemen but goes straight on to frame "end"; the camera is not home until
  // goHome2 makes the matching ReturnCamera call.
  void goHome() {
    ReturnCamera();
    FrameCamera("end");
    ShowDialogEternal(kGuard, "TXT_MISSION3B_3_4");
    AddTimer(4.0, &Campaign3c_6::goHome2);
    AddTimer(4.0, &Campaign3c_6::removeText);
  }
  void goHome2() {
    ReturnCamera();
    // These eight drops happen only in this last intro step, 4 s before EnableControls, so a
    // shortened intro has to keep them.
    for (const char* at : {"freeze1", "freeze2", "freeze3", "freeze4"}) DropSpell("Freeze", 3, at);
    for (const char* at : {"fireball1", "fireball2", "fireball3", "fireball4"}) DropSpell("Fireball", 3, at);
    ShowDialogEternal(kGuard, "TXT_MISSION3B_3_5");
    AddTimer(4.0, &Campaign3c_6::removeText);
    AddTimer(4.0, &Campaign3c_6::EnableControls);
  }
  void registerAreas() override {
    // The base version runs first, since an override that skipped it would lose whatever the
    // template registers.
    AssassinationTemplate::registerAreas();
    SetTriggerCallbacks("end", &Campaign3c_6::onTriggerEnter_end, nil);
  }
  void battleSteps() override {
    // The group and the place named here are the ones onTriggerEnter_end relies on: renaming
    // either means changing the trigger binding or its test as well.
    GiveNamedUnitMoveOrder("Pikemen", "end");
    ClearTargetCircles();
  }
  void onTriggerEnter_end(UnitHandle unit) {
    // Other groups may cross the area without effect. For the target group one arriving unit is
    // enough to lose, however many are still on the way.
    if (unit.spawnId() != "Pikemen") return;
    ShowDialog(kGuard, "TXT_MISSION3B_3_2");
    Lose();
  }
};

// ---- campaign3d_1: an enemy titan, portals and allied reinforcements ----

class Campaign3d_1 final : public AssassinationTemplate {
 public:
  explicit Campaign3d_1(AssassinationRow row) : AssassinationTemplate(std::move(row)) {}

 private:
  // Counted from here, showTitan runs at 4.5 s, goHome at 8.5 s, spawnEnemy at 10.0 s, goHome2 at
  // 11.5 s and EnableControls at 15.5 s.
  void deployIntro() override {
    ShowDialogEternal(kGuard, "TXT_MISSION3B_4_1");
    AddTimer(4.0, &Campaign3d_1::removeText);
    AddTimer(4.5, &Campaign3d_1::showTitan);
  }
  void showTitan() {
    FrameCamera("titan");
    ShowDialogEternal("talkingheads/full/ragnardip", "TXT_MISSION3B_4_4");
    AddTimer(4.0, &Campaign3d_1::removeText);
    AddTimer(4.0, &Campaign3d_1::goHome);
  }
  void goHome() {
    ReturnCamera();
    // The waves appear 1.5 s after the camera turns back and 1.5 s before the next line is shown.
    AddTimer(1.5, &Campaign3d_1::spawnEnemy);
    AddTimer(3.0, &Campaign3d_1::goHome2);
  }
  // The row lists both waves as flagged but not among its deploySpawns, so this step is what puts
  // them on the map. wave2 has to be there before portalStart orders it to move.
  void spawnEnemy() {
    SpawnUnits("wave1", row_.levels.Army1);
    SpawnUnits("wave2", row_.levels.Army1);
  }
  void goHome2() {
    ShowDialogEternalInPosition(kGuard, "TXT_MISSION3B_4_5", "BOTTOM_LEFT");
    AddTimer(4.0, &Campaign3d_1::removeText);
    AddTimer(4.0, &Campaign3d_1::EnableControls);
  }
  // The battle's script runs on timers alone: portals at 20 s, the allies' warning at 35 s and the
  // allies themselves at 36 s.
  void battleSteps() override { AddTimer(20, &Campaign3d_1::portalStart); }
  void portalStart() {
    ShowDialogInPosition(kGuard, "TXT_MISSION3B_4_2", "BOTTOM_LEFT");
    // The effect's name must stay the same as the one in the row's queued list.
    for (const char* at : {"portal1", "portal2", "portal3", "portal4"})
      PlayVFX("Elderstone_EnergyPropStones", at);
    AddTimer(15, &Campaign3d_1::allyArrival);
    // Only wave2 is sent off here; wave1 gets no order from this class.
    GiveNamedUnitMoveOrder("wave2", "run");
  }
  void allyArrival() {
    ShowDialog("talkingheads/full/generictitan", "TXT_MISSION3B_4_3");
    // Marks the four ally spots one second before spawnAlly fills them.
    campaign::warn(*this, {"ally1", "ally2", "ally3", "ally4"});
    AddTimer(1.0, &Campaign3d_1::spawnAlly);
  }
  void spawnAlly() { SpawnUnits("Ally", row_.levels.Ally); }
};

// ---- the rows ----

const std::vector<campaign::Spawn> k3c1Groups = {{"EnemyPL1", Tier::Army1}, {"EnemyPL2", Tier::Army1},
                                                 {"EnemyPL3", Tier::Army1}, {"EnemyPL4", Tier::Army1},
                                                 {"EnemyPR1", Tier::Army1}, {"EnemyPR2", Tier::Army1},
                                                 {"EnemyPR3", Tier::Army1}, {"EnemyPR4", Tier::Army1},
                                                 {"Enemy1", Tier::Army},    {"Archer", Tier::Army1}};

// The one list given serves as both lock and unlock, so exactly the controls named at the start
// are named again at the end. The levels are common to both versions: the archer and the eight
// pikemen groups use Army1, which is 5, and Enemy1 uses Army, which is 3.
AssassinationRow campaign3c_1Row(std::vector<Hud> lock) {
  return {.levels = {.Army = 3, .Army1 = 5},
          .targetGroup = "Archer",
          .deploySpawns = k3c1Groups,
          .flagged = k3c1Groups,
          .lock = lock,
          .unlock = lock,
          .walks = {{{"EnemyPL1", "EnemyPL2", "EnemyPL3", "EnemyPL4"}, "leftPikeman"},
                    {{"EnemyPR1", "EnemyPR2", "EnemyPR3", "EnemyPR4"}, "rightPikeman"}}};
}

AssassinationRow campaign3c_4Row(double army, double army1) {
  // A single list feeds both deploySpawns and flagged, so a group added here enters both. Enemy3
  // names no tier and takes the default of Spawn.
  const std::vector<campaign::Spawn> groups = {{"Enemy", Tier::Army1},
                                               {"Enemy1", Tier::Army1},
                                               {"Enemy2", Tier::Army1},
                                               {"Enemy3"},
                                               {"Pikemen", Tier::Army1}};
  // AutoOrders is in lock but not in unlock, unlike the other rows here, whose two lists are
  // equal.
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

// targetLevel becomes Army2, a tier that only the Pikemen use, so it changes the fleeing target
// and no other group: 6 in the first version, 4 in the improved one.
AssassinationRow campaign3c_6Row(double targetLevel) {
  const std::vector<campaign::Spawn> groups = {{"Enemy", Tier::Army1},
                                               {"Enemy2", Tier::Army3},
                                               {"Pikemen", Tier::Army2},
                                               {"Militia1"},
                                               {"Militia2"},
                                               {"Militia3"},
                                               {"Militia4"}};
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

// Each improved version is a second row of the same class under its own level name. A trailing
// true switches on the class's extra behaviour, the fireball fences or the held target; where it
// is missing, the member's default of false applies.
std::vector<LevelEntry> assassinationLevels() {
  const std::vector<Hud> lock3c1 = {Hud::Fight, Hud::MultipleSelection, Hud::SelectionChange};
  // Against the first version's list this one adds AutoOrders and StandGuard and leaves out
  // SelectionChange.
  const std::vector<Hud> lock3c1Improved = {Hud::MultipleSelection, Hud::AutoOrders, Hud::Fight,
                                            Hud::StandGuard};
  const std::vector<Hud> hud3d1 = {Hud::Fight, Hud::MultipleSelection, Hud::SelectionChange};
  return {
      level<Campaign3c_1>("campaign3c_1", Campaign3c_1Row{campaign3c_1Row(lock3c1)}),
      level<Campaign3c_1>("campaign3c_1_improved", Campaign3c_1Row{campaign3c_1Row(lock3c1Improved), true}),
      level<Campaign3c_4>("campaign3c_4", Campaign3c_4::Row{campaign3c_4Row(2, 5)}),
      level<Campaign3c_4>("campaign3c_4_improved", Campaign3c_4::Row{campaign3c_4Row(1, 2), true}),
      level<Campaign3c_6>("campaign3c_6", campaign3c_6Row(6)),
      level<Campaign3c_6>("campaign3c_6_improved", campaign3c_6Row(4)),
      level<Campaign3d_1>("campaign3d_1",
                          AssassinationRow{.levels = {.Army = 2, .Army1 = 1, .Titan = 20, .Ally = 15},
                                           .targetGroup = "Titan",
                                           .queued = {"Elderstone_EnergyPropStones", "PA_SpawnReinforcement"},
                                           .deploySpawns = {{"Pikemen"}, {"Enemy"}, {"Titan", Tier::Titan}},
                                           .flagged = {{"Enemy"},
                                                       {"Titan", Tier::Titan},
                                                       {"wave1", Tier::Army1},
                                                       {"wave2", Tier::Army1},
                                                       {"Pikemen"}},
                                           .lock = hud3d1,
                                           .unlock = hud3d1}),
  };
}

}  // namespace bs::levels::ch3
