// campaign10_5: an enemy column on the march, its steps chained by the areas its units pass. An enemy
// escaping at the exit before enough have fallen loses the battle, as do a player unit in the
// forbidden area and 360 s without victory; the battle is winnable once the second patrol sets out.
#include "TroopFormationConfig/campaign/chapter9_11/one_offs.hpp"

namespace bs::levels::ch911 {

namespace {

// Drives an enemy column through trigger areas, where a group's arrival or departure brings in or
// moves the next. An attacker in "startpat" brings scout and rear; scout then calls in patrol at
// "follow", and patrol and patrol1 each call in their successor on leaving "spawnpatrol". Handlers
// tell the groups apart by spawn id, so those names must match across spawns, orders and checks.
// When rear reaches "point6" the whole column makes for "point3", where the kill count decides
// whether the battle is lost.
class Campaign10_5 final : public Level {
 public:
  Campaign10_5() {
    define(handler::onDeployStart, &Campaign10_5::onDeployStart);
    define(handler::onLevelStart, &Campaign10_5::onLevelStart);
    define(handler::onUnitDestroyed, &Campaign10_5::onUnitDestroyed);
    define(handler::createStartingTroops, &Campaign10_5::createStartingTroops);
    define("early_onTriggerEnter", &Campaign10_5::early_onTriggerEnter);
    define("startpat_onTriggerEnter", &Campaign10_5::startpat_onTriggerEnter);
    define("follow_onTriggerEnter", &Campaign10_5::follow_onTriggerEnter);
    define("point2_onTriggerEnter", &Campaign10_5::point2_onTriggerEnter);
    define("point3_onTriggerEnter", &Campaign10_5::point3_onTriggerEnter);
    define("point4_onTriggerEnter", &Campaign10_5::point4_onTriggerEnter);
    define("point6_onTriggerEnter", &Campaign10_5::point6_onTriggerEnter);
    define("ambushleft_onTriggerEnter", &Campaign10_5::ambushleft_onTriggerEnter);
    define("ambushright_onTriggerEnter", &Campaign10_5::ambushright_onTriggerEnter);
    define("spawnpatrol_onTriggerEnter", &Campaign10_5::spawnpatrol_onTriggerEnter);
    define("spawnpatrol_onTriggerLeave", &Campaign10_5::spawnpatrol_onTriggerLeave);
  }

 private:
  void onDeployStart() {
    // Holds victory back while groups are still to come; spawnpatrol_onTriggerLeave lifts it when
    // patrol1 leaves the area.
    SetWinnable(false);
    createStartingTroops(false);
    ShowDialog(idioms::kGuardPortrait, "TXT_CAMPAIGN10_5_6");
    ShowDialog(idioms::kGuardPortrait, "TXT_CAMPAIGN10_5_7");
    AddTargetCircle("circleleft");
    AddTargetCircle("circleright");
  }

  // Lists all five groups for the preview. The same names are written out again in flee, so a new
  // group in the column belongs in both lists.
  void createStartingTroops(bool forPlinthInspector) {
    if (!forPlinthInspector) return;
    for (const char* group : {"patrol", "patrol1", "patrol2", "scout", "rear"}) SpawnUnits(group, Army);
  }

  void onLevelStart() {
    SetTriggerCallbacks("point2", &Campaign10_5::point2_onTriggerEnter);
    SetTriggerCallbacks("point3", &Campaign10_5::point3_onTriggerEnter);
    SetTriggerCallbacks("point4", &Campaign10_5::point4_onTriggerEnter);
    SetTriggerCallbacks("point6", &Campaign10_5::point6_onTriggerEnter);
    // The only area here with a leave callback as well: leaving it brings the next group, while
    // entering it matters for patrol2 alone.
    SetTriggerCallbacks("spawnpatrol", &Campaign10_5::spawnpatrol_onTriggerEnter,
                        &Campaign10_5::spawnpatrol_onTriggerLeave);
    SetTriggerCallbacks("follow", &Campaign10_5::follow_onTriggerEnter);
    SetTriggerCallbacks("ambushright", &Campaign10_5::ambushright_onTriggerEnter);
    SetTriggerCallbacks("ambushleft", &Campaign10_5::ambushleft_onTriggerEnter);
    SetTriggerCallbacks("startpat", &Campaign10_5::startpat_onTriggerEnter);
    SetTriggerCallbacks("early", &Campaign10_5::early_onTriggerEnter);
    stopdefender();
    // The clock runs from the start of the battle, not from deploy, and nothing in this class
    // stops it.
    AddTimer(360, Lose);
  }

  void stopdefender() {
    for (UnitHandle u : GetUnits("rear", "*", 1)) SetUnitStandGuard(u, true);
  }

  void startpat_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    SpawnUnits("scout", Army);
    SpawnUnits("rear", Army);
    GiveNamedUnitMoveOrder("scout", "point2");
    // Stops a second attacker from spawning scout and rear again.
    DisableTrigger("startpat");
  }

  void follow_onTriggerEnter(UnitHandle unit) {
    if (unit.spawnId() != "scout") return;
    SpawnUnits("patrol", Army);
    GiveNamedUnitMoveOrder("patrol", "point1");
  }

  // The entering unit isn't checked, so any arrival puts every living scout on guard.
  void point2_onTriggerEnter(UnitHandle) {
    for (UnitHandle u : GetUnits("scout", "*", 1)) SetUnitStandGuard(u, true);
  }

  void point4_onTriggerEnter(UnitHandle unit) {
    if (unit.spawnId() == "scout") startrear();
  }
  // Guard is lifted before the move order is given. If no rear unit is left, the loop doesn't run
  // and no order goes out.
  void startrear() {
    for (UnitHandle u : GetUnits("rear", "*", 1)) {
      SetUnitStandGuard(u, false);
      GiveNamedUnitMoveOrder("rear", "point6");
    }
  }

  // Works on departure, so a group is clear of the area before its successor appears. The battle
  // turns winnable as patrol2 sets out, not when it falls.
  void spawnpatrol_onTriggerLeave(UnitHandle unit) {
    const std::string group = unit.spawnId();
    if (group == "patrol") {
      SpawnUnits("patrol1", Army);
      GiveNamedUnitMoveOrder("patrol1", "point4");
    } else if (group == "patrol1") {
      SpawnUnits("patrol2", Army);
      GiveNamedUnitMoveOrder("patrol2", "point5");
      SetWinnable(true);
    }
  }

  void spawnpatrol_onTriggerEnter(UnitHandle unit) {
    if (unit.spawnId() != "patrol2") return;
    // From here on an attacker can enter the "early" area without losing the battle.
    DisableTrigger("early");
    DisableTrigger("spawnpatrol");
    ShowDialog(idioms::kGuardPortrait, "TXT_CAMPAIGN10_5_4");
  }

  void point6_onTriggerEnter(UnitHandle unit) {
    if (unit.spawnId() != "rear") return;
    AddTimer(0.7, &Campaign10_5::flee);
    // An area of this name has no callbacks, so the ambush areas stay armed until entered.
    DisableTrigger("ambush");
  }

  // The rearguard timer is set first but fires 0.2 s later, after the loop has ordered all the
  // groups. The scouts thus get their order twice, the second time about 0.9 s after rear reached
  // "point6".
  void flee() {
    AddTimer(0.2, &Campaign10_5::rearguard);
    for (const char* group : {"patrol", "patrol1", "patrol2", "rear", "scout"})
      GiveNamedUnitMoveOrder(group, "point3");
  }
  void rearguard() { GiveNamedUnitMoveOrder("scout", "point3"); }

  void point3_onTriggerEnter(UnitHandle unit) {
    if (!unit.defender()) return;
    ++patrol;
    // patrol has just been raised, so it is at least 1 and the kill count alone decides. With 8
    // defenders fallen, one arrival loses the battle; with 9, arrivals do nothing.
    if (patrol >= 1 && destroyed <= 8) AddTimer(0, &Campaign10_5::escape1);
  }
  // The line is shown first and the loss follows 0.1 s later.
  void escape1() {
    ShowDialog(idioms::kGuardPortrait, "TXT_CAMPAIGN10_5_5");
    AddTimer(0.1, &Campaign10_5::escape2);
  }
  void escape2() { Lose(); }

  // Only this area is disabled, so the one on the other side can still show its own line. The
  // clearing call names no circle, so it isn't limited to this side's.
  void ambushleft_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    ShowDialog(idioms::kGuardPortrait, "TXT_CAMPAIGN10_5_2");
    DisableTrigger("ambushleft");
    ClearTargetCircles();
  }
  void ambushright_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    ShowDialog(idioms::kGuardPortrait, "TXT_CAMPAIGN10_5_3");
    DisableTrigger("ambushright");
    ClearTargetCircles();
  }

  void early_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    ShowDialog(idioms::kGuardPortrait, "TXT_CAMPAIGN10_5_1");
    DisableTrigger("early");
    Lose();
  }

  // Counts fallen defenders from any group; the total is read only when a defender reaches
  // "point3".
  void onUnitDestroyed(UnitHandle unit) {
    if (unit.defender()) ++destroyed;
  }

  int destroyed = 0;
  // Counts defenders entering "point3", whatever group they belong to, not patrols sent out.
  int patrol = 0;
  double Army = 23;
};

}  // namespace

std::vector<LevelEntry> campaign10_5Levels() { return {level<Campaign10_5>("campaign10_5")}; }

}  // namespace bs::levels::ch911
