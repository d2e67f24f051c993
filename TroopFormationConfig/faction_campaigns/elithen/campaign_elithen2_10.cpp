// The finale: allies that deal no damage from Fight until the first player unit reaches "trap", which
// hands them to the player; a titan at the seventh kill; lost at 300 s.
#include "TroopFormationConfig/faction_campaigns/faction_campaign.hpp"

namespace bs::levels {
namespace {
using enum LevelGlobal;

// The default deploy order applies here: the starting groups stand first, then victory is
// suspended. No HUD lock is listed, so startgame, 4 s after the intro camera, only hides the
// dialog. At the fourth kill the effect plays at once and "starter" comes 1 s later; at the
// sixteenth a 5 s timer makes the battle winnable.
const FactionCampaignLevel kRow = {
    .army = 11,
    .army1 = 11,
    .army2 = 11,
    .titan = 18,
    .spellLevel = 0,
    .starting = {{"start", Army}, {"start2", Army}, {"friendly", Army2}},
    .thresholds = {{4,
                    {later(1, "SpawnEnemyUnit", {spawnGroup("starter", Army2)}),
                     effect({"archright", "archleft", "pikeleft", "pikeright"})}},
                   {7,
                    {later(1, "SpawnTitanUnit", {spawnGroup("titan", Titan)}), effect({"titan"}),
                     respawnGroup("startl", Army1), respawnGroup("startr", Army1)}},
                   {12, {respawnGroup("start1", Army2)}},
                   {16, {endgameAfter(5.0)}}},
    .timeout = 300,
    .loseAtTimeout = true,
    .introStep = 4,
    .preview = {{"startl", Army1},
                {"startr", Army1},
                {"starter", Army2},
                {"start1", Army2},
                {"start2", Army},
                {"titan", Titan}},
};

class CampaignElithen2_10 final : public FactionCampaign {
 public:
  CampaignElithen2_10() : FactionCampaign(kRow) {
    // The template's handlers are not virtual, so the mission defines its own under the same
    // names, and each calls the base version itself.
    define(handler::onDeployStart, &CampaignElithen2_10::onDeployStart);
    define(handler::onLevelStart, &CampaignElithen2_10::onLevelStart);
    define("SetAI1", &CampaignElithen2_10::SetAI1);
    define("trap_onTriggerEnter", &CampaignElithen2_10::trap_onTriggerEnter);
  }

 private:
  void onDeployStart() {
    FactionCampaign::onDeployStart();
    // The row lists no traps, so this one is armed by hand, after the base has spawned "friendly".
    SetTriggerCallbacks("trap", &CampaignElithen2_10::trap_onTriggerEnter);
  }
  void onLevelStart() {
    FactionCampaign::onLevelStart();  // the clock
    SetAI1();
  }
  void SetAI1() {
    // Only units standing at this moment are changed; a "friendly" unit spawned later would deal
    // damage.
    for (UnitHandle u : GetUnits("friendly", "*", 2)) DisableAttackDamage(u);
  }

  void trap_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    // Disarming makes the release happen once, however many player units follow.
    DisableTrigger("trap");
    idioms::releaseSide(*this, "friendly", 2, 0, false);
  }
};

}  // namespace

std::vector<LevelEntry> campaignElithen2_10Levels() {
  return {missionLevel<CampaignElithen2_10>("campaign_elithen2_10", kRow)};
}

}  // namespace bs::levels
