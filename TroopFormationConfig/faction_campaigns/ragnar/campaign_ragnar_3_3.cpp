// The enemy titan marked for assassination and held at "move3"; "Leader" arrives during deploy, the
// heroes 2 s after the sixth kill and their defenders 2 s after them.
#include "TroopFormationConfig/faction_campaigns/faction_campaign.hpp"

namespace bs::levels {
namespace {
using enum LevelGlobal;
using idioms::Hud;

// The tenth kill does not make the battle winnable by itself; it starts a 6 s timer that does.
// Since hudLock is read both to lock and to unlock, a control added to it is given back as well.
const FactionCampaignLevel kRow = {
    .army = 15,
    .army1 = 15,
    .titan = 22,
    .spellLevel = 11,
    .starting = {{"start", Army}, {"titan", Titan}},
    .thresholds = {{10, {later(6, "finish", {winnable()})}}},
    .traps = {{.area = "trap", .steps = {spawnGroup("start1")}, .atLevelStart = true}},
    .deploy = kSuspendFirstDeploy,  // then the titan marked, the HUD lock and the story's timer
    .hudLock = {Hud::MultipleSelection, Hud::StandGuard, Hud::AutoOrders, Hud::Fight},
    .preview = {{"start", Army}, {"start1", Army}, {"start2", Army}, {"titan", Titan}},
};

class CampaignRagnar3_3 final : public FactionCampaign {
 public:
  CampaignRagnar3_3() : FactionCampaign(kRow) {
    define(handler::onDeployStart, &CampaignRagnar3_3::onDeployStart);
    define(handler::onLevelStart, &CampaignRagnar3_3::onLevelStart);
    define("hero", &CampaignRagnar3_3::hero);
    define("defend", &CampaignRagnar3_3::defend);
    define("story", &CampaignRagnar3_3::story);
    define("startgame", &CampaignRagnar3_3::startgame);
    define("Standstill", &CampaignRagnar3_3::Standstill);
  }

 private:
  void onDeployStart() {
    // The base runs first because the titan is one of the row's starting groups, and the loop
    // below can only mark units that already stand.
    FactionCampaign::onDeployStart();
    for (UnitHandle u : GetUnits("*", "titan", 1)) {
      IntroCamFrameUnit(u);
      AddAssassinationTarget(u);
    }
    idioms::setHud(*this, kRow.hudLock, false);
    AddTimer(0.5, &CampaignRagnar3_3::story);
  }
  void onLevelStart() {
    FactionCampaign::onLevelStart();  // the trap
    SetBattleTimeoutTime(240, 0);
    SetVictoryBarType("ASSASSINATION");
    for (UnitHandle u : GetUnits("*", "titan*", 1)) AddAssassinationTarget(u);
  }
  void story() {
    SpawnUnits("Leader", Value());
    // Counted from deploy, "Leader" is asked for at 0.5 s and startgame runs at 0.5 + 3.8 = 4.3 s,
    // so a change to either delay also changes how long the HUD stays locked.
    AddTimer(3.8, &CampaignRagnar3_3::startgame);
  }
  void startgame() {
    idioms::setHud(*this, kRow.hudLock, true);
    GiveNamedUnitMoveOrder("titan", "move3");
    // Guard and frozen awareness are set in the same call as the move order, not on arrival at
    // "move3".
    Standstill();
  }
  void Standstill() {
    for (UnitHandle u : GetUnits("*", "titan", 1)) SetUnitStandGuard(u, true);
    SetCanGrowAwareness("titan", false);
  }

  void onKill(UnitHandle) override {
    // With the sixth kill at t, "start2" comes at t + 4 s. The row's trap brings "start1" by area
    // instead, whatever the count.
    if (destroyed == 6) AddTimer(2, &CampaignRagnar3_3::hero);
  }
  void hero() {
    SpawnUnits("hero1", Army);
    SpawnUnits("hero2", Army);
    AddTimer(2, &CampaignRagnar3_3::defend);
  }
  void defend() { SpawnUnits("start2", Army); }
};

}  // namespace

std::vector<LevelEntry> campaignRagnar3_3Levels() {
  return {missionLevel<CampaignRagnar3_3>("campaign_ragnar_3_3", kRow)};
}

}  // namespace bs::levels
