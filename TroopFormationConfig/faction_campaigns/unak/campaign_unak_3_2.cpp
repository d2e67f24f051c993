// campaign_unak_3_2: an ally rescue. Sides 2 and 3 fight each other harmlessly from Fight until a
// player unit reaches "flip": side 2 then joins the player and side 3 turns enemy. The second kill
// sends "ragnarpal" to the objective; "allyspawn" brings the allies over and, 8 s later, the last
// enemy group with victory restored. Either area may be reached first.
#include "TroopFormationConfig/kinds.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels {
namespace {

class CampaignUnak3_2 final : public Level {
 public:
  CampaignUnak3_2() {
    define(handler::onDeployStart, &CampaignUnak3_2::onDeployStart);
    define(handler::onLevelStart, &CampaignUnak3_2::onLevelStart);
    define(handler::onUnitDestroyed, &CampaignUnak3_2::onUnitDestroyed);
    define(handler::createStartingTroops, &CampaignUnak3_2::createStartingTroops);
    define("SetAI1", &CampaignUnak3_2::SetAI1);
    define("SetAI2", &CampaignUnak3_2::SetAI2);
    define("flip_onTriggerEnter", &CampaignUnak3_2::flip_onTriggerEnter);
    define("RagnarWalkies", &CampaignUnak3_2::RagnarWalkies);
    define("allyspawn_onTriggerEnter", &CampaignUnak3_2::allyspawn_onTriggerEnter);
    define("finalspawn", &CampaignUnak3_2::finalspawn);
  }

 private:
  void onDeployStart() {
    createStartingTroops(false);
    SetTriggerCallbacks("allyspawn", &CampaignUnak3_2::allyspawn_onTriggerEnter);
    SetTriggerCallbacks("flip", &CampaignUnak3_2::flip_onTriggerEnter);
    SetWinnable(false);
    SetVictoryBarEnabled(false);
  }

  void createStartingTroops(Value forPlinthInspector) {
    SpawnUnits("start", Army);
    SpawnUnits("ragnarpal", Army);
    if (forPlinthInspector.truthy()) SpawnUnits("finalspawn", Army1);
  }

  void onLevelStart() {
    SetAI1();
    SetAI2();
    SetVictoryBarEnabled(false);
  }

  // The staged fight: the party's units deal no damage and take none.
  void SetAI1() { idioms::holdSide(*this, 2); }
  void SetAI2() { idioms::holdSide(*this, 3); }

  // Side 2 keeps its invincibility here; only "allyspawn" ends it, for the units still on side 2.
  void flip_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    DisableTrigger("flip");
    SetVictoryBarEnabled(true);
    SetVictoryBarFill(0);
    idioms::releaseSide(*this, "*", 2, 0, false);
    idioms::releaseSide(*this, "*", 3, 1, true);
  }

  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    ++destroyed;
    if (destroyed == 2) {
      AddTargetCircle("objective");
      RagnarWalkies();
    }
    if (destroyed == 3) SetVictoryBarFill(0.2);
    if (destroyed == 7) SetVictoryBarFill(0.7);
    if (destroyed == 10) SetVictoryBarFill(1);
  }

  void RagnarWalkies() { GiveNamedUnitMoveOrder("ragnarpal", "objective"); }

  void allyspawn_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    ++in_zone;
    if (in_zone < 1) return;
    ClearTargetCircles();
    for (UnitHandle u : GetUnits("*", "*", 2)) {
      SwitchSide(u, 0);
      DisableInvincibility(u);
    }
    SpawnUnits("allyspawn", Army);
    DisableTrigger("allyspawn");
    SetVictoryBarFill(0.5);
    AddTimer(8, &CampaignUnak3_2::finalspawn);
  }

  void finalspawn() {
    SpawnUnits("finalspawn", Army1);
    SetWinnable(true);
  }

  int Army = 7;
  int Army1 = 7;
  int destroyed = 0;
  int in_zone = 0;
};

}  // namespace

std::vector<LevelEntry> campaignUnak3_2Levels() { return {level<CampaignUnak3_2>("campaign_unak_3_2")}; }

}  // namespace bs::levels
