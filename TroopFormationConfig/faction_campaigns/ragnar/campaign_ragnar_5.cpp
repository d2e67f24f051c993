// Two zones to visit: the battle becomes winnable once both have been, checked every second from
// Fight. The areas answer a unit of any side; the first entry into either area of a zone closes the
// whole zone, and the second zone brings the skeletons.
#include "TroopFormationConfig/faction_campaigns/faction_campaign.hpp"

namespace bs::levels {
namespace {
using enum LevelGlobal;

const FactionCampaignLevel kRow = {
    .army = 12,
    .army1 = 12,
    .army2 = 12,
    .army3 = 12,
    .spellLevel = 0,
    .starting = {{"start", Army}},
    .deploy = kHostRuleDeploy,  // suspended at Fight until both zones are visited
    .preview = {{"skel1", Army1}},
};

class CampaignRagnar5 final : public FactionCampaign {
 public:
  CampaignRagnar5() : FactionCampaign(kRow) {
    define(handler::onLevelStart, &CampaignRagnar5::onLevelStart);
    define("message1_onTriggerEnter", &CampaignRagnar5::message1_onTriggerEnter);
    define("message2_onTriggerEnter", &CampaignRagnar5::message2_onTriggerEnter);
    define("message3_onTriggerEnter", &CampaignRagnar5::message3_onTriggerEnter);
    define("message4_onTriggerEnter", &CampaignRagnar5::message4_onTriggerEnter);
    define("circlecheck", &CampaignRagnar5::circlecheck);
    define("victorycheck", &CampaignRagnar5::victorycheck);
    define("victory", &CampaignRagnar5::victory);
  }

 private:
  void onLevelStart() {
    SetTriggerCallbacks("message1", &CampaignRagnar5::message1_onTriggerEnter);
    SetTriggerCallbacks("message2", &CampaignRagnar5::message2_onTriggerEnter);
    SetTriggerCallbacks("message3", &CampaignRagnar5::message3_onTriggerEnter);
    SetTriggerCallbacks("message4", &CampaignRagnar5::message4_onTriggerEnter);
    SetWinnable(false);
    SetVictoryBarEnabled(false);
    victorycheck();
  }

  void visitZone1() {
    DisableTrigger("message1");
    DisableTrigger("message2");
    zone1 = true;
  }
  void visitZone2() {
    DisableTrigger("message3");
    DisableTrigger("message4");
    zone2 = true;
    SpawnUnits("skel1", Army1);
  }
  void message1_onTriggerEnter(UnitHandle) {
    visitZone1();
    circlecheck();
  }
  void message2_onTriggerEnter(UnitHandle) { visitZone1(); }
  void message3_onTriggerEnter(UnitHandle) {
    visitZone2();
    circlecheck();
  }
  void message4_onTriggerEnter(UnitHandle) { visitZone2(); }

  // Points the player at the zone still to be visited.
  void circlecheck() {
    if (zone2 && !zone1)
      AddTargetCircle("circleleft");
    else if (zone1 && !zone2)
      AddTargetCircle("circleright");
  }

  void victorycheck() {
    if (zone1 && zone2)
      victory();
    else
      AddTimer(1, &CampaignRagnar5::victorycheck);
  }
  void victory() { SetWinnable(true); }

  bool zone1 = false;
  bool zone2 = false;
};

}  // namespace

std::vector<LevelEntry> campaignRagnar5Levels() {
  return {missionLevel<CampaignRagnar5>("campaign_ragnar_5", kRow)};
}

}  // namespace bs::levels
