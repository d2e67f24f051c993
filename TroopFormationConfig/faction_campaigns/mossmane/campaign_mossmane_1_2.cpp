// The first player unit in "ambush_spawn" calls down three lightning strikes, 3 s apart.
#include "TroopFormationConfig/faction_campaigns/faction_campaign.hpp"

namespace bs::levels {
namespace {
using enum LevelGlobal;

// Pairs a table of mission data with a scripted ambush in one area. The base class takes its setup
// from the row, and the same row goes into the level entry at the bottom. Deploy hooks up the
// area, and from the first attacker on each strike schedules the next, so the casts fall at 0, 3
// and 6 s after entry.
const FactionCampaignLevel kRow = {
    .army = 8,
    .army1 = 8,
    .army2 = 8,
    .spellLevel = 7,
    .starting = {{"start", Army}},
    .deploy = kHostRuleDeploy,  // then the ambush area
};

class CampaignMossmane1_2 final : public FactionCampaign {
 public:
  CampaignMossmane1_2() : FactionCampaign(kRow) {
    define(handler::onDeployStart, &CampaignMossmane1_2::onDeployStart);
    define("onTriggerEnter_ambush_spawn", &CampaignMossmane1_2::onTriggerEnter_ambush_spawn);
    define("lightningattack1", &CampaignMossmane1_2::lightningattack1);
    define("lightingattack2", &CampaignMossmane1_2::lightingattack2);
    define("lightingattack3", &CampaignMossmane1_2::lightingattack3);
  }

 private:
  void onDeployStart() {
    // This method hides the base's one of the same name, so the base's deploy work has to be
    // called explicitly.
    FactionCampaign::onDeployStart();
    SetTriggerCallbacks("ambush_spawn", &CampaignMossmane1_2::onTriggerEnter_ambush_spawn);
  }

  void onTriggerEnter_ambush_spawn(UnitHandle unit) {
    if (!unit.attacker()) return;
    // Disarmed before the first cast, so later entries cannot start a second chain.
    DisableTrigger("ambush_spawn");
    lightningattack1();
  }
  void lightningattack1() {
    CastSpell("Lightning", 7, "lightning1", 1);
    AddTimer(3.0, &CampaignMossmane1_2::lightingattack2);
  }
  void lightingattack2() {
    CastSpell("Lightning", 7, "lightning2", 1);
    AddTimer(3.0, &CampaignMossmane1_2::lightingattack3);
  }
  void lightingattack3() { CastSpell("Lightning", 7, "lightning3", 1); }
};

}  // namespace

std::vector<LevelEntry> campaignMossmane1_2Levels() {
  return {missionLevel<CampaignMossmane1_2>("campaign_mossmane_1_2", kRow)};
}

}  // namespace bs::levels
