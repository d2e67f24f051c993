// Fight opens 0.4 s after the intro; the camera control is never given back.
#include "TroopFormationConfig/faction_campaigns/faction_campaign.hpp"

namespace bs::levels {
namespace {
using enum LevelGlobal;
using idioms::Hud;

// Runs a short timer chain from the end of the intro to the opening of Fight. The camera handler
// waits 0.1 s for framecamera, which takes camera control away and waits 0.3 s more for
// buttonunlock. That last step switches on the controls listed in the row's hudLock, so the row
// and the class share one list.
const FactionCampaignLevel kRow = {
    .army = 11,
    .army1 = 11,
    .army2 = 11,
    .army3 = 11,
    .spellLevel = 0,
    .starting = {{"start", Army}, {"ragnar", Army3}},
    .thresholds = {{5, {winnable()}}},
    .deploy = kSuspendFirstDeploy,
    .deploySteps = {hud(false)},
    .hudLock = {Hud::AutoOrders, Hud::Fight, Hud::MultipleSelection},
};

class CampaignRagnar1 final : public FactionCampaign {
 public:
  CampaignRagnar1() : FactionCampaign(kRow) {
    define(handler::onCameraAnimationFinish, &CampaignRagnar1::onCameraAnimationFinish);
    define("framecamera", &CampaignRagnar1::framecamera);
    define("buttonunlock", &CampaignRagnar1::buttonunlock);
  }

 private:
  void onCameraAnimationFinish(std::string cameraName) {
    // This is plain string equality, so the asterisk must be in the reported name itself; it
    // matches nothing else.
    if (cameraName == "CAMERA_INTRO*") AddTimer(0.1, &CampaignRagnar1::framecamera);
  }
  void framecamera() {
    EnableCameraControl(false);
    AddTimer(0.3, &CampaignRagnar1::buttonunlock);
  }
  void buttonunlock() { idioms::setHud(*this, kRow.hudLock, true); }
};

}  // namespace

std::vector<LevelEntry> campaignRagnar1Levels() {
  return {missionLevel<CampaignRagnar1>("campaign_ragnar_1", kRow)};
}

}  // namespace bs::levels
