// Two portal waves behind the glow at "p" and "p1", from the second kill: each wave's warning and glow,
// its group a second later as the glow goes out, the second wave 5 s after the first. Fight locked for
// 4.5 s; enemy spells off.
#include "TroopFormationConfig/faction_campaigns/faction_campaign.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels {
namespace {
using enum LevelGlobal;
using idioms::Hud;

constexpr const char* kGlow = "ElderStone_EnergyPropStones";

const FactionCampaignLevel kRow = {
    .army = 14,
    .titan = 18,
    .spellLevel = 0,
    .starting = {{"start", Army}, {"titan", Titan}},
    .thresholds = {{8, {winnable()}}},
    .deploy = kSuspendFirstDeploy,
    .deploySteps = {hud(false), later(4.5, "startgame", {hud(true)})},
    .levelStart = {noAiSpells()},
    .hudLock = {Hud::MultipleSelection, Hud::StandGuard, Hud::AutoOrders, Hud::Fight},
    .preview = {{"start1", Army}, {"start2", Army}},
    .effects = {idioms::kWarningEffect, kGlow},
};

class CampaignRagnar2_6 final : public FactionCampaign {
 public:
  CampaignRagnar2_6() : FactionCampaign(kRow) {
    define("wavespawn", &CampaignRagnar2_6::wavespawn);
    define("wave1", &CampaignRagnar2_6::wave1);
    define("wavespawn1", &CampaignRagnar2_6::wavespawn1);
  }

 private:
  void onKill(UnitHandle) override {
    if (destroyed != 2) return;
    warn();
    AddTimer(1, &CampaignRagnar2_6::wavespawn);
    glow();
  }
  void wavespawn() {
    SpawnUnits("start1", Army);
    AddTimer(5, &CampaignRagnar2_6::wave1);
    glowOff();
  }
  void wave1() {
    warn();
    glow();
    AddTimer(1, &CampaignRagnar2_6::wavespawn1);
  }
  void wavespawn1() {
    SpawnUnits("start2", Army);
    glowOff();
  }

  void warn() {
    PlayVFX(idioms::kWarningEffect, "portal");
    PlayVFX(idioms::kWarningEffect, "portal1");
  }
  void glow() {
    PlayVFX(kGlow, "p");
    PlayVFX(kGlow, "p1");
  }
  void glowOff() {
    StopVFX(kGlow, "p");
    StopVFX(kGlow, "p1");
  }
};

}  // namespace

std::vector<LevelEntry> campaignRagnar2_6Levels() {
  return {missionLevel<CampaignRagnar2_6>("campaign_ragnar_2_6", kRow)};
}

}  // namespace bs::levels
