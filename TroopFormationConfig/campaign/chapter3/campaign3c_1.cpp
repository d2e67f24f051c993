// campaign3c_1: the archer held in place, eight pikemen groups on two waypoint walks.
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

struct Campaign3c_1Row {
  AssassinationRow base;
  bool fireballFences = false;  // the walks start only when the fence-opening fireballs have flown
};

class Campaign3c_1 final : public AssassinationTemplate {
 public:
  explicit Campaign3c_1(Campaign3c_1Row row) : AssassinationTemplate(row.base), fences_(row.fireballFences) {
    // Defined only for the fenced row, the same case in which deployFirst binds the area.
    if (fences_) define("onTriggerEnter_fireballTrigger", &Campaign3c_1::onTriggerEnter_fireballTrigger);
  }

 private:
  void deployFirst() override {
    if (fences_) SetTriggerCallbacks("fireballTrigger", &Campaign3c_1::onTriggerEnter_fireballTrigger);
  }
  void deployIntro() override {
    ShowDialogEternal(idioms::kGuardPortrait, "TXT_MISSION3B_1_1");
    AddTimer(4.0, &Campaign3c_1::removeText);
    // Set at 4.5 s so that the first line, removed at 4.0 s, is gone before the archer's line
    // appears.
    AddTimer(4.5, &Campaign3c_1::showArcher);
  }
  void showArcher() {
    FrameCamera("archerCamera");
    ShowDialogEternal(idioms::kGuardPortrait, "TXT_MISSION3B_1_2");
    AddTargetCircle("archerCamera");
    AddTimer(4.0, &Campaign3c_1::removeText);
    AddTimer(4.0, &Campaign3c_1::flankingText);
  }
  void flankingText() {
    ReturnCamera();
    ShowDialog(idioms::kGuardPortrait, "TXT_MISSION3B_1_3");
    AddTimer(4.0, &Campaign3c_1::removeText);
    AddTimer(4.0, &Campaign3c_1::EnableControls);
  }
  void battleSteps() override {
    // The fenced row leaves its orders to moveSpearmen; clearing the circles and holding still
    // apply to both rows.
    if (!fences_) firstOrders();
    ClearTargetCircles();
    Standstill();
  }
  void onTriggerEnter_fireballTrigger(UnitHandle unit) {
    if (!idioms::firstAttackerIn(*this, "fireballTrigger", unit)) return;
    AddTimer(1.0, &Campaign3c_1::fireball, "fireball1");
    AddTimer(1.75, &Campaign3c_1::fireball, "fireball2");
    // Falls between the two pairs of fireballs, after the casts at 1.0 and 1.75 s and before those
    // at 6.0 and 6.75 s.
    AddTimer(3.5, &Campaign3c_1::moveSpearmen);
    AddTimer(6.0, &Campaign3c_1::fireball, "fireball3");
    AddTimer(6.75, &Campaign3c_1::fireball, "fireball4");
  }
  void fireball(std::string at) { CastSpell("Fireball", 5, at, 0); }
  void moveSpearmen() { firstOrders(); }

  const bool fences_;
};

// Used for both deploySpawns and flagged; the PL and PR names must also match the walks in the row
// below.
const std::vector<campaign::Spawn> k3c1Groups = {
    {"EnemyPL1", LevelGlobal::Army1}, {"EnemyPL2", LevelGlobal::Army1}, {"EnemyPL3", LevelGlobal::Army1},
    {"EnemyPL4", LevelGlobal::Army1}, {"EnemyPR1", LevelGlobal::Army1}, {"EnemyPR2", LevelGlobal::Army1},
    {"EnemyPR3", LevelGlobal::Army1}, {"EnemyPR4", LevelGlobal::Army1}, {"Enemy1", LevelGlobal::Army},
    {"Archer", LevelGlobal::Army1}};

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

}  // namespace

std::vector<LevelEntry> campaign3c_1Levels() {
  const std::vector<Hud> lock3c1 = {Hud::Fight, Hud::MultipleSelection, Hud::SelectionChange};
  const std::vector<Hud> lock3c1Improved = {Hud::MultipleSelection, Hud::AutoOrders, Hud::Fight,
                                            Hud::StandGuard};
  // The first row omits the flag and gets false; the improved one passes true along with its own
  // control list.
  return {
      level<Campaign3c_1>("campaign3c_1", Campaign3c_1Row{campaign3c_1Row(lock3c1)}),
      level<Campaign3c_1>("campaign3c_1_improved", Campaign3c_1Row{campaign3c_1Row(lock3c1Improved), true}),
  };
}

}  // namespace bs::levels::ch3
