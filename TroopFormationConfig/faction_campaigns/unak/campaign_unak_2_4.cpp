// campaign_unak_2_4: a fireball storm. From the deploy phase to the battle's end a Fireball falls every
// 1 to 5 s on one of six places, cast by the side that hurts both armies; the host's own rule wins the
// battle once no defender is left.
#include "TroopFormationConfig/kinds.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels {
namespace {

constexpr idioms::SpellRain kStorm = {
    .spell = "Fireball", .prefix = "storm", .locators = 6, .longestDelay = 5};

class CampaignUnak2_4 final : public Level {
 public:
  CampaignUnak2_4() {
    define(handler::onDeployStart, &CampaignUnak2_4::onDeployStart);
    define(handler::createStartingTroops, &CampaignUnak2_4::createStartingTroops);
    define("raininghell", &CampaignUnak2_4::raininghell);
  }

 private:
  void onDeployStart() {
    createStartingTroops(false);
    raininghell();
  }

  void createStartingTroops(Value) { SpawnUnits("start", Army); }

  void raininghell() { idioms::rainOnce(*this, kStorm, SpellLevel, &CampaignUnak2_4::raininghell); }

  int Army = 6;
  int SpellLevel = 9;
};

}  // namespace

std::vector<LevelEntry> campaignUnak2_4Levels() { return {level<CampaignUnak2_4>("campaign_unak_2_4")}; }

}  // namespace bs::levels
