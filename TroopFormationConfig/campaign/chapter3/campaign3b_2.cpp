// The escort hold of chapter 3: an enemy column is held for five seconds and then marches on the
// goal; it loses the battle if it gets there first. The player reaching the goal first, or killing two
// of the column, makes the battle winnable.
#include "TroopFormationConfig/campaign/chapter2_battle.hpp"
#include "TroopFormationConfig/kinds.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels::ch3 {
namespace {

// Runs an escort battle in which two events can lift the block on victory set at deployment: an
// attacker entering "finish", or the second death in the "reinforce" column. onLevelStart binds
// the four areas, puts the column on guard and sets the timer for march. From then on the trigger
// handlers spawn ambushes, speak warnings and decide the race to the goal.
constexpr const char* kSoldier = "talkingheads/full/soldier";

class Campaign3b_2 final : public Level {
 public:
  Campaign3b_2() {
    define(handler::onDeployStart, &Campaign3b_2::onDeployStart);
    define(handler::onLevelStart, &Campaign3b_2::onLevelStart);
    define(handler::onUnitDestroyed, &Campaign3b_2::onUnitDestroyed);
    define(handler::createStartingTroops, &Campaign3b_2::createStartingTroops);
    define("trigger1_onTriggerEnter", &Campaign3b_2::trigger1_onTriggerEnter);
    define("trigger2_onTriggerEnter", &Campaign3b_2::trigger2_onTriggerEnter);
    define("finish_onTriggerEnter", &Campaign3b_2::finish_onTriggerEnter);
    define("warning_onTriggerEnter", &Campaign3b_2::warning_onTriggerEnter);
  }

 private:
  void say(const char* portrait, const char* key) { ShowDialogInPosition(portrait, key, "BOTTOM_LEFT"); }

  void onDeployStart() {
    // Spawned here because createStartingTroops(false) places only the column; the preview call
    // with true adds this group itself.
    SpawnUnits("Enemy", Army3);
    SetWinnable(false);
    createStartingTroops(false);
    say(kSoldier, "TXT_CAMPAIGN_11_1_INTRO");
    say(idioms::kGuardPortrait, "TXT_MISSION3A_4_1");
    AddTargetCircle("finish");
  }
  void createStartingTroops(bool forPlinthInspector) {
    SpawnUnits("reinforce", Army);
    if (!forPlinthInspector) return;
    SpawnUnits("Enemy", Army3);
    SpawnUnits("spawn1", Army1);
    SpawnUnits("spawn2", Army2);
  }
  void onLevelStart() {
    SetVictoryBarEnabled(false);
    // The areas are bound at battle start, so these handlers are not attached while the player
    // deploys.
    SetTriggerCallbacks("trigger1", &Campaign3b_2::trigger1_onTriggerEnter, nil);
    SetTriggerCallbacks("trigger2", &Campaign3b_2::trigger2_onTriggerEnter, nil);
    SetTriggerCallbacks("finish", &Campaign3b_2::finish_onTriggerEnter, nil);
    SetTriggerCallbacks("warning", &Campaign3b_2::warning_onTriggerEnter, nil);
    for (UnitHandle u : GetUnits("reinforce", "*", 1)) SetUnitStandGuard(u, true);
    AddTimer(5, &Campaign3b_2::march);
  }
  // The group order is given once for each living unit of the column.
  void march() {
    // With three units left the same order goes out three times; with none left the loop body does
    // not run and no order is given.
    for (UnitHandle u : GetUnits("reinforce", "*", 1)) {
      (void)u;
      GiveNamedUnitMoveOrder("reinforce", "finish");
    }
  }
  void trigger1_onTriggerEnter(UnitHandle unit) {
    // A second pass would spawn the ambush again, so all units but the accepted one stop here.
    if (!idioms::firstAttackerIn(*this, "trigger1", unit)) return;
    SpawnUnits("spawn1", Army1);
    say(kSoldier, "TXT_CAMPAIGN11_1_AMBUSH");
  }
  void trigger2_onTriggerEnter(UnitHandle unit) {
    if (!idioms::firstAttackerIn(*this, "trigger2", unit)) return;
    SpawnUnits("spawn2", Army2);
    say(kSoldier, "TXT_CAMPAIGN11_1_AMBUSH2");
  }
  void warning_onTriggerEnter(UnitHandle unit) {
    if (unit.spawnId() != "reinforce") return;
    // Switched off at the column's first unit, so those behind it do not repeat the line.
    DisableTrigger("warning");
    say(kSoldier, "TXT_CAMPAIGN11_1_WARN");
  }
  void finish_onTriggerEnter(UnitHandle unit) {
    // Whoever arrives first decides: both branches disable the area, which shuts out the other. A
    // unit that is neither from the column nor an attacker passes through and leaves it armed.
    if (unit.spawnId() == "reinforce") {
      DisableTrigger("finish");
      Lose();
      say(kSoldier, "TXT_CAMPAIGN11_1_LOSE");
    } else if (unit.attacker()) {
      say(kSoldier, "TXT_CAMPAIGN11_1_DEFEND");
      DisableTrigger("finish");
      // Brings back the bar that onLevelStart hid.
      SetVictoryBarEnabled(true);
      SetWinnable(true);
    }
  }
  void onUnitDestroyed(UnitHandle unit) {
    if (unit.spawnId() != "reinforce") return;
    // The first death makes the count 1 and returns; the second makes it 2 and goes on. Deaths
    // outside the column are not counted.
    if (++destroyed < 2) return;
    SetWinnable(true);
    say(kSoldier, "TXT_CAMPAIGN11_1_DEFEND");
  }

  int Army = 1, Army1 = 1, Army2 = 1, Army3 = 2;
  int destroyed = 0;
};

}  // namespace

std::vector<LevelEntry> campaign3b_2Levels() { return {level<Campaign3b_2>("campaign3b_2")}; }

}  // namespace bs::levels::ch3
