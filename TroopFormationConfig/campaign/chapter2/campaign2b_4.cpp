// Region 2b's rear trigger: the enemy casts no spell until the player's troops reach its rear area,
// which also sends three of its groups to their rear positions; the fourth enemy death restores the
// host's victory rule. A 240-second clock is shown; its outcome is the host's.
#include "TroopFormationConfig/campaign/idioms.hpp"
#include "TroopFormationConfig/kinds.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels::ch2 {
namespace {

using campaign::Hud;

class Campaign2b_4 final : public Level {
 public:
  Campaign2b_4() {
    define(handler::onDeployStart, &Campaign2b_4::onDeployStart);
    define(handler::onLevelStart, &Campaign2b_4::onLevelStart);
    define(handler::onUnitDestroyed, &Campaign2b_4::onUnitDestroyed);
    define(handler::createStartingTroops, &Campaign2b_4::createStartingTroops);
    define("rearTrigger_onTriggerEnter", &Campaign2b_4::rearTrigger_onTriggerEnter);
  }

 private:
  void onDeployStart() {
    SetWinnable(false);
    createStartingTroops(false);
    campaign::setHud(*this, {Hud::AutoOrders, Hud::Fight, Hud::MultipleSelection}, true);
  }
  void createStartingTroops(bool) {
    SpawnUnits("titan", Titan);
    SpawnUnits("pikeTop", Army);
    SpawnUnits("militiaTop", Army);
    SpawnUnits("start", Army);
  }
  void onLevelStart() {
    SetBattleTimeoutTime(240, 0);
    SetTriggerCallbacks("rearTrigger", &Campaign2b_4::rearTrigger_onTriggerEnter);
    DisableAiSpells();
  }
  void rearTrigger_onTriggerEnter(UnitHandle unit) {
    if (!idioms::firstAttackerIn(*this, "rearTrigger", unit)) return;
    EnableAiSpells();
    GiveNamedUnitMoveOrder("militiaTop", "militiaTop_rear");
    GiveNamedUnitMoveOrder("pikeTop", "pikeTop_rear");
    GiveNamedUnitMoveOrder("titan", "titan_rear");
  }
  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    if (++destroyed == 4) SetWinnable(true);
  }

  int Army = 1, Titan = 2;
  int destroyed = 0;
};

}  // namespace

std::vector<LevelEntry> campaign2b_4Levels() { return {level<Campaign2b_4>("campaign2b_4")}; }

}  // namespace bs::levels::ch2
