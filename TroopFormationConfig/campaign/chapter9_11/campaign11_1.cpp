// campaign11_1: intercepting a reinforcement. The group "reinforce" stands held for 30 s and then
// marches on "finish"; whichever side reaches it first decides the battle, and two of its units
// killed also make it winnable. Two ambush areas on the way spawn a group each.
#include "TroopFormationConfig/campaign/chapter9_11/one_offs.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels::ch911 {

namespace {

// Sets a marching group against the player's advance, with both sides watched by the same "finish"
// area. Deployment places the group and locks winnability; level start registers the four areas,
// puts the group on guard and starts the timer for its march. Arrival of the group calls Lose(),
// whereas arrival of an attacker or the second kill merely lifts the lock through
// SetWinnable(true). The kill count and the area work independently, so either can lift it first.
constexpr const char* kSoldier = "talkingheads/full/soldier";

class Campaign11_1 final : public Level {
 public:
  Campaign11_1() {
    define(handler::onDeployStart, &Campaign11_1::onDeployStart);
    define(handler::onLevelStart, &Campaign11_1::onLevelStart);
    define(handler::createStartingTroops, &Campaign11_1::createStartingTroops);
    define(handler::onUnitDestroyed, &Campaign11_1::onUnitDestroyed);
    define("trigger1_onTriggerEnter", &Campaign11_1::trigger1_onTriggerEnter);
    define("trigger2_onTriggerEnter", &Campaign11_1::trigger2_onTriggerEnter);
    define("finish_onTriggerEnter", &Campaign11_1::finish_onTriggerEnter);
    define("warning_onTriggerEnter", &Campaign11_1::warning_onTriggerEnter);
  }

 private:
  void onDeployStart() {
    SetWinnable(false);
    createStartingTroops(false);
    ShowDialog(kSoldier, "TXT_CAMPAIGN_11_1_INTRO");
    AddTimer(5, &Campaign11_1::removeText);
  }
  void removeText() { HideDialog(); }

  void createStartingTroops(bool forPlinthInspector) {
    SpawnUnits("reinforce", Army);
    // The two ambush groups are left out of a real deployment because their areas spawn them
    // later.
    if (!forPlinthInspector) return;
    SpawnUnits("reinforce", Army);
    SpawnUnits("spawn1", Army1);
    SpawnUnits("spawn2", Army2);
  }

  void onLevelStart() {
    SetVictoryBarEnabled(true);
    SetTriggerCallbacks("trigger1", &Campaign11_1::trigger1_onTriggerEnter);
    SetTriggerCallbacks("trigger2", &Campaign11_1::trigger2_onTriggerEnter);
    SetTriggerCallbacks("finish", &Campaign11_1::finish_onTriggerEnter);
    SetTriggerCallbacks("warning", &Campaign11_1::warning_onTriggerEnter);
    HoldUnit();
  }

  void HoldUnit() {
    // Guard is set on each unit's own handle, while the later move order addresses the group by
    // name.
    for (UnitHandle u : GetUnits("reinforce", "*", 1)) SetUnitStandGuard(u, true);
    AddTimer(30, &Campaign11_1::EnemyMove);
  }

  // The group order goes out once per living unit, and not at all when none is left.
  void EnemyMove() {
    // The list is read once, before the first order, so the number of rounds is fixed: three units
    // found means the same group order is given three times.
    for (std::size_t i = GetUnits("reinforce", "*", 1).size(); i > 0; --i)
      GiveNamedUnitMoveOrder("reinforce", "finish");
  }

  void trigger1_onTriggerEnter(UnitHandle unit) {
    if (!idioms::firstAttackerIn(*this, "trigger1", unit)) return;
    SpawnUnits("spawn1", Army1);
    ShowDialog(kSoldier, "TXT_CAMPAIGN11_1_AMBUSH");
  }
  void trigger2_onTriggerEnter(UnitHandle unit) {
    if (!idioms::firstAttackerIn(*this, "trigger2", unit)) return;
    SpawnUnits("spawn2", Army2);
    ShowDialog(kSoldier, "TXT_CAMPAIGN11_1_AMBUSH2");
  }

  void finish_onTriggerEnter(UnitHandle unit) {
    // Group membership is tested before side, so a "reinforce" unit always means defeat here. A
    // unit that is neither in that group nor an attacker leaves the area armed; both other
    // outcomes spend it, so the later arrival of the other party no longer counts.
    if (unit.spawnId() == "reinforce") {
      DisableTrigger("finish");
      Lose();
      ShowDialog(kSoldier, "TXT_CAMPAIGN11_1_LOSE");
    } else if (unit.attacker()) {
      ShowDialog(kSoldier, "TXT_CAMPAIGN11_1_DEFEND");
      DisableTrigger("finish");
      SetWinnable(true);
    }
  }

  void warning_onTriggerEnter(UnitHandle unit) {
    // Attackers and other units do not use up this warning. It shows a line and has no effect on
    // the outcome.
    if (unit.spawnId() != "reinforce") return;
    DisableTrigger("warning");
    ShowDialog(kSoldier, "TXT_CAMPAIGN11_1_WARN");
  }

  void onUnitDestroyed(UnitHandle unit) {
    if (unit.spawnId() != "reinforce") return;
    // The first kill does nothing visible. From the second on, each kill in the group lifts the
    // lock and shows the line again, whether or not "finish" has been spent.
    if (++destroyed >= 2) {
      SetWinnable(true);
      ShowDialog(kSoldier, "TXT_CAMPAIGN11_1_DEFEND");
    }
  }

  int destroyed = 0;
  double Army = 24, Army1 = 24, Army2 = 24;
};

}  // namespace

std::vector<LevelEntry> campaign11_1Levels() { return {level<Campaign11_1>("campaign11_1")}; }

}  // namespace bs::levels::ch911
