// The alarm runner: a defender in "alarm" calls the first group, then one in "alarm1" the second,
// which also makes the battle winnable. Killing the runner raises the alarms it has not raised yet
// at once; the player's third loss brings the second group without a warning.
#include "TroopFormationConfig/faction_campaigns/faction_campaign.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels {
namespace {
using enum LevelGlobal;

const FactionCampaignLevel kRow = {
    .army = 14,
    .spellLevel = 9,
    .starting = {{"start", Army}, {"startAlert", Army}},
    .traps = {{.area = "trap", .steps = {order("startAlert", "alert")}, .atLevelStart = true}},
    .deploy = kSuspendFirstDeploy,
    .preview = {{"start", Army}, {"start1", Army}, {"start2", Army}, {"startAlert", Army}},
    .effects = {idioms::kWarningEffect},
};

class CampaignRagnar2_7 final : public FactionCampaign {
 public:
  CampaignRagnar2_7() : FactionCampaign(kRow) {
    define(handler::onLevelStart, &CampaignRagnar2_7::onLevelStart);
    define(handler::onUnitDestroyed, &CampaignRagnar2_7::onUnitDestroyed);
    define("alarm_onTriggerEnter", &CampaignRagnar2_7::alarm_onTriggerEnter);
    define("alarm1_onTriggerEnter", &CampaignRagnar2_7::alarm1_onTriggerEnter);
    define("spawn", &CampaignRagnar2_7::spawn);
    define("spawnunit", &CampaignRagnar2_7::spawnunit);
    define("spawn1", &CampaignRagnar2_7::spawn1);
    define("spawnunit1", &CampaignRagnar2_7::spawnunit1);
  }

 private:
  void onLevelStart() {
    FactionCampaign::onLevelStart();  // "trap"
    SetTriggerCallbacks("alarm", &CampaignRagnar2_7::alarm_onTriggerEnter);
    SetTriggerCallbacks("alarm1", &CampaignRagnar2_7::alarm1_onTriggerEnter);
  }

  void spawn() {
    PlayVFX(idioms::kWarningEffect, "spawn");
    AddTimer(1, &CampaignRagnar2_7::spawnunit);
  }
  void spawnunit() {
    SpawnUnits("start2", Army);
    GiveNamedUnitMoveOrder("startAlert", "alert1");
  }
  void spawn1() {
    PlayVFX(idioms::kWarningEffect, "spawn1");
    AddTimer(1, &CampaignRagnar2_7::spawnunit1);
  }
  void spawnunit1() {
    SpawnUnits("start1", Army);
    GiveNamedUnitMoveOrder("startAlert", "charge");
    SetWinnable(true);
  }

  // Any defender raises an alarm, not only the runner, each at its own stage.
  void alarm_onTriggerEnter(UnitHandle unit) {
    if (!unit.defender() || triggered != 0) return;
    spawn();
    DisableTrigger("alarm");
    triggered = 1;
  }
  void alarm1_onTriggerEnter(UnitHandle unit) {
    if (!unit.defender() || triggered != 1) return;
    spawn1();
    DisableTrigger("alarm1");
    triggered = 2;
  }

  void onUnitDestroyed(UnitHandle unit) {
    if (unit.attacker()) {
      ++destroyed;  // here the player's losses
      if (destroyed == 3) {
        DisableTrigger("alarm");
        DisableTrigger("trap");
        spawnunit1();
      }
    }
    if (unit.spawnId() == "startAlert" && triggered < 2) {
      DisableTrigger("alarm");
      DisableTrigger("alarm1");
      DisableTrigger("trap");
      if (triggered == 0) spawn();
      spawn1();
      triggered = 2;
    }
  }

  int triggered = 0;  // the alarm stage: 0 none raised, 1 the first, 2 both
};

}  // namespace

std::vector<LevelEntry> campaignRagnar2_7Levels() {
  return {missionLevel<CampaignRagnar2_7>("campaign_ragnar_2_7", kRow)};
}

}  // namespace bs::levels
