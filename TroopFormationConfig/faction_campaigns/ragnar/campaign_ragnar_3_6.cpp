// Nine Fireballs open the battle; the ragnar relief comes at the 20th kill; auto orders stay off when
// Fight opens, 5.2 s into deploy.
#include "TroopFormationConfig/faction_campaigns/faction_campaign.hpp"

namespace bs::levels {
namespace {
using enum LevelGlobal;
using idioms::Hud;

// Relief and victory hang on the same count: kill 20 sets off the warning at five points for four
// groups, and kill 27, seven later, makes the battle winnable. The charge is timed instead, 7 s
// after level start, whatever the count. The preview lists "start3" to "start6", which come later,
// and leaves out the four starting groups.
const FactionCampaignLevel kRow = {
    .army = 15,
    .army1 = 15,
    .spellLevel = 11,
    .starting = {{"start", Army1}, {"start1", Army}, {"start2", Army}, {"hero", Army}},
    .thresholds = {{20, warned({"rag1", "rag2", "rag3", "rag4", "rag5"},
                               {spawnGroup("start6"), spawnGroup("start3"), spawnGroup("start4"),
                                spawnGroup("start5")},
                               "spawnragnar")},
                   {27, {winnable()}}},
    .deploy = {Deploy::Suspend, Deploy::StartingTroops},  // then the story's timer and the HUD lock
    .levelStart = {cast("Fireball", 10,
                        {"fireball1", "fireball2", "fireball3", "fireball4", "fireball5", "fireball6",
                         "fireball7", "fireball8", "fireball9"},
                        0),
                   later(7, "enemycharge", {order("start1", "charge"), order("start2", "charge1")})},
    .hudLock = {Hud::MultipleSelection, Hud::StandGuard, Hud::AutoOrders, Hud::Fight},
    .preview = {{"start3", Army}, {"start4", Army}, {"start5", Army}, {"start6", Army}},
};

class CampaignRagnar3_6 final : public FactionCampaign {
 public:
  // No level-start handler is defined in this class, so the Fireballs and the charge in the row's
  // levelStart are left to the base.
  CampaignRagnar3_6() : FactionCampaign(kRow) {
    define(handler::onDeployStart, &CampaignRagnar3_6::onDeployStart);
    define("story", &CampaignRagnar3_6::story);
    define("startgame", &CampaignRagnar3_6::startgame);
  }

 private:
  void onDeployStart() {
    FactionCampaign::onDeployStart();
    AddTimer(0.2, &CampaignRagnar3_6::story);
    idioms::setHud(*this, kRow.hudLock, false);
  }
  void story() { AddTimer(5, &CampaignRagnar3_6::startgame); }
  // The list is written out because hudLock also holds AutoOrders, which must not come back here.
  // A control added to hudLock stays locked unless it is added to this list too.
  void startgame() { idioms::setHud(*this, {Hud::MultipleSelection, Hud::StandGuard, Hud::Fight}, true); }
};

}  // namespace

std::vector<LevelEntry> campaignRagnar3_6Levels() {
  return {missionLevel<CampaignRagnar3_6>("campaign_ragnar_3_6", kRow)};
}

}  // namespace bs::levels
