// campaign10_2: four groups stand until the player's approach sets them walking; two walk once or
// twice, the other two swing between two waypoints each every 15 s for the rest of the battle. Kills
// call in two ambushes and, at the ninth, a last group, after which the battle becomes winnable.
#include "TroopFormationConfig/campaign/chapter9_11/one_offs.hpp"

namespace bs::levels::ch911 {

namespace {

class Campaign10_2 final : public Level {
 public:
  Campaign10_2() {
    define(handler::onDeployStart, &Campaign10_2::onDeployStart);
    define(handler::onLevelStart, &Campaign10_2::onLevelStart);
    define(handler::onUnitDestroyed, &Campaign10_2::onUnitDestroyed);
    define(handler::createStartingTroops, &Campaign10_2::createStartingTroops);
    define("start_onTriggerEnter", &Campaign10_2::start_onTriggerEnter);
  }

 private:
  void onDeployStart() {
    campaign::heldBackOpening(*this, &Campaign10_2::createStartingTroops, &Campaign10_2::story,
                              kFourSwitches);
  }

  void createStartingTroops(bool forPlinthInspector) {
    standing();
    if (!forPlinthInspector) return;
    standing();
    SpawnUnits("ambush", Army);
    SpawnUnits("ambush1", Army1);
  }
  void standing() {
    SpawnUnits("walk", Army);
    SpawnUnits("walk1", Army1);
    SpawnUnits("start", Army2);
    SpawnUnits("start1", Army1);
  }

  void story() {
    ShowDialogEternal(idioms::kGuardPortrait, "TXT_CAMPAIGN_10_2_1");
    AddTimer(7, &Campaign10_2::startgame);
  }

  void startgame() {
    HideDialog();
    campaign::setHud(*this, kFourSwitches, true);
  }

  void onLevelStart() { SetTriggerCallbacks("start", &Campaign10_2::start_onTriggerEnter); }

  // The area stays armed: every attacker entering starts one more chain of the beat.
  void start_onTriggerEnter(UnitHandle unit) {
    if (unit.attacker()) AddTimer(1, &Campaign10_2::patrol1);
  }

  void patrol1() {
    giveOrders(*this, {{"walk", "walka"}, {"walk1", "walkb"}, {"start", "walkc"}, {"start1", "walke"}});
    AddTimer(15, &Campaign10_2::patrol2);
  }
  void patrol2() {
    giveOrders(*this, {{"walk1", "walka"}, {"start", "walkd"}, {"start1", "walkf"}});
    AddTimer(15, &Campaign10_2::patrol3);
  }
  void patrol3() {
    giveOrders(*this, {{"start", "walkc"}, {"start1", "walke"}});
    AddTimer(15, &Campaign10_2::patrol4);
  }
  void patrol4() {
    giveOrders(*this, {{"start", "walkd"}, {"start1", "walkf"}});
    AddTimer(15, &Campaign10_2::patrol3);
  }

  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    ++destroyed;
    if (destroyed == 3) {
      ShowDialog(idioms::kGuardPortrait, "TXT_CAMPAIGN_10_2_2");
      SpawnUnits("ambush", Army);
    } else if (destroyed == 5) {
      ShowDialog(idioms::kGuardPortrait, "TXT_CAMPAIGN_10_2_3");
      SpawnUnits("ambush1", Army1);
    } else if (destroyed == 9) {
      SpawnUnits("friend", Army2);
      AddTimer(8, &Campaign10_2::winner);
    }
  }

  void winner() {
    HideDialog();
    SetWinnable(true);
  }

  int destroyed = 0;
  double Army = 23, Army1 = 23, Army2 = 23;
};

}  // namespace

std::vector<LevelEntry> campaign10_2Levels() { return {level<Campaign10_2>("campaign10_2")}; }

}  // namespace bs::levels::ch911
