// A portal that the first player unit in "trap" opens, its titan three seconds later behind the
// warning; the bar is filled without markers.
#include "TroopFormationConfig/faction_campaigns/faction_campaign.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels {
namespace {
using enum LevelGlobal;
using idioms::Hud;

// The same name queues, plays and stops the effect, so all three uses have to change together.
constexpr const char* kGlow = "ElderStone_EnergyPropStones";

// Suspend comes first in this deploy order, and Traps is left out because the class arms its own.
// With introStep at 0 the template defines no startgame, so the deploy step supplies that
// function: hud(false) locks the four hudLock buttons and hud(true) frees them 4.5 s later.
const FactionCampaignLevel kRow = {
    .army = 12,
    .army1 = 12,
    .titan = 22,
    .spellLevel = 11,
    .starting = {{"start", Army}, {"friendly", Army1}},
    .thresholds = {{3, {fill(0.5), spawnGroup("start2")}},
                   {5, {fill(0.8)}},
                   {8, {endingAfter(6), stop(kGlow, {"portal"}), fill(1)}}},
    .deploy = {Deploy::Suspend, Deploy::StartingTroops, Deploy::Steps},  // then the trap
    .deploySteps = {hud(false), later(4.5, "startgame", {hud(true)})},
    .levelStart = {fill(0)},
    .hudLock = {Hud::MultipleSelection, Hud::StandGuard, Hud::AutoOrders, Hud::Fight},
    .preview = {{"start1", Army}, {"start2", Army}, {"titan", Titan}},
    .effects = {idioms::kWarningEffect, kGlow},
};

class CampaignElithen3_6 final : public FactionCampaign {
 public:
  CampaignElithen3_6() : FactionCampaign(kRow) {
    define(handler::onDeployStart, &CampaignElithen3_6::onDeployStart);
    define("trap_onTriggerEnter", &CampaignElithen3_6::trap_onTriggerEnter);
    define("incoming", &CampaignElithen3_6::incoming);
    define("titan", &CampaignElithen3_6::titan);
  }

 private:
  void onDeployStart() {
    FactionCampaign::onDeployStart();
    SetTriggerCallbacks("trap", &CampaignElithen3_6::trap_onTriggerEnter);
  }

  // Starts a chain of two timers: the glow at 0 s, the warning at 2 s, the titan and "start1" at 3
  // s. The trigger is disabled in the same call, so a second player unit can't start another
  // chain.
  void trap_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    PlayVFX(kGlow, "portal");
    AddTimer(2, &CampaignElithen3_6::incoming);
    DisableTrigger("trap");
  }
  void incoming() {
    PlayVFX(idioms::kWarningEffect, "titan");
    AddTimer(1, &CampaignElithen3_6::titan);
  }
  // Both groups arrive together, the titan at level 22 and "start1" at level 12.
  void titan() {
    SpawnUnits("titan", Titan);
    SpawnUnits("start1", Army);
  }
};

}  // namespace

std::vector<LevelEntry> campaignElithen3_6Levels() {
  return {missionLevel<CampaignElithen3_6>("campaign_elithen_3_6", kRow)};
}

}  // namespace bs::levels
