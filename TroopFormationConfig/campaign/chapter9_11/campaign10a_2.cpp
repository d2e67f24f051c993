// A suicide squad that blows itself up in "killzone", a patrol at 45 s, enemy spells held back until
// an attacker reaches "spellenable"; the leader's death, of whatever side, wins half a second later.
#include "TroopFormationConfig/campaign/chapter9_11/leader_marking.hpp"
#include "TroopFormationConfig/campaign/chapter9_11/one_offs.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels::ch911 {
namespace {

// Combines timers, trigger areas and one watched death in a single battle. Deploy places the
// standing troops and marks the leader, then onLevelStart turns the host's victory rule off, holds
// back the enemy spells and queues the timers. From there the handlers run independently and share
// no flag or counter. What ties them together is the spawn name: the spawn, the move order and the
// check in the trigger must use the same string.
class Campaign10a_2 final : public Level {
 public:
  Campaign10a_2() {
    define(handler::onDeployStart, &Campaign10a_2::onDeployStart);
    define(handler::onCameraAnimationFinish, &Campaign10a_2::onCameraAnimationFinish);
    define(handler::onLevelStart, &Campaign10a_2::onLevelStart);
    define(handler::onUnitDestroyed, &Campaign10a_2::onUnitDestroyed);
    define(handler::createStartingTroops, &Campaign10a_2::createStartingTroops);
    define("suicidesquad", &Campaign10a_2::suicidesquad);
    define("patwarning", &Campaign10a_2::patwarning);
    define("patrigger", &Campaign10a_2::patrigger);
    define("YouWin", &Campaign10a_2::YouWin);
    define("killzone_onTriggerEnter", &Campaign10a_2::killzone_onTriggerEnter);
    define("spellenable_onTriggerEnter", &Campaign10a_2::spellenable_onTriggerEnter);
  }

 private:
  void onDeployStart() {
    SpawnUnits("Enemy", Army1);
    createStartingTroops(false);
    SpawnUnits("suicidesquad", Army);
    SpawnUnits("Leader", Titan);
    markLeaderAtDeploy(*this);
  }

  void onCameraAnimationFinish(std::string cameraName) {
    // The comparison is exact, so the asterisk is an ordinary character here and not a wildcard.
    if (cameraName != "CAMERA_INTRO*") return;
    ShowDialog(idioms::kGuardPortrait, "TXT_CAMPAIGN_10A_2_1");
    ShowDialog(idioms::kGuardPortrait, "TXT_CAMPAIGN_10A_2_2");
  }

  void onLevelStart() {
    SetTriggerCallbacks("killzone", &Campaign10a_2::killzone_onTriggerEnter, nil);
    SetTriggerCallbacks("spellenable", &Campaign10a_2::spellenable_onTriggerEnter, nil);
    // The warning runs 5 s ahead of the patrol it announces, 40 s against 45 s, so move both
    // timers together.
    AddTimer(40, &Campaign10a_2::patwarning);
    AddTimer(45, &Campaign10a_2::patrigger);
    AddTimer(3, &Campaign10a_2::suicidesquad);
    SetBattleTimeoutTime(240, 0);
    // With the host's rule off, the win has to come from YouWin, which calls Win itself.
    SetWinnable(false);
    SetVictoryBarType("ASSASSINATION");
    DisableAiSpells();
    markLeaderAtStart(*this);
  }

  void suicidesquad() { GiveNamedUnitMoveOrder("suicidesquad", "killzone"); }

  void killzone_onTriggerEnter(UnitHandle unit) {
    if (unit.spawnId() != "suicidesquad") return;
    // One member's arrival kills the whole squad, including those still on their way. Other units
    // that enter are turned away by the check above.
    for (UnitHandle u : GetUnits("suicidesquad", "*", 1)) KillUnit(u, true);
  }

  void spellenable_onTriggerEnter(UnitHandle unit) {
    if (!idioms::firstAttackerIn(*this, "spellenable", unit)) return;
    EnableAiSpells();
  }

  void patwarning() { ShowDialog(idioms::kGuardPortrait, "TXT_CAMPAIGN_10A_2_3"); }

  void patrigger() {
    SpawnUnits("travellers", Army1);
    GiveNamedUnitMoveOrder("travellers", "middle");
  }

  void onUnitDestroyed(UnitHandle unit) {
    if (unit.spawnId() == "Leader") AddTimer(0.5, &Campaign10a_2::YouWin);
  }

  void YouWin() { Win(); }

  void createStartingTroops(Value forPlinthInspector) {
    // This return matters at deploy: onDeployStart passes false and places the enemy, the squad
    // and the leader itself, so running on would place them twice.
    if (!previewing(forPlinthInspector)) return;
    SpawnUnits("travellers", Army1);
    SpawnUnits("suicidesquad", Army);
    SpawnUnits("Leader", Titan);
    SpawnUnits("Enemy", Army1);
  }

  int Titan = 32;
  int Army = 24;
  int Army1 = 24;
};

}  // namespace

std::vector<LevelEntry> campaign10a_2Levels() { return {level<Campaign10a_2>("campaign10a_2")}; }

}  // namespace bs::levels::ch911
