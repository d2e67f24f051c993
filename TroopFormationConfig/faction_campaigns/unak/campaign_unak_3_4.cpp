// campaign_unak_3_4: freeing captives. Two groups of captives stand on side 2; the first player unit in
// "freeslaves1" or "freeslaves2" frees the matching group under two Fireballs. Freeing the second group
// makes the battle winnable, whichever was freed first; "ambushspawn" brings its group once.
#include "TroopFormationConfig/kinds.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels {
namespace {

class CampaignUnak3_4 final : public Level {
 public:
  CampaignUnak3_4() {
    define(handler::onDeployStart, &CampaignUnak3_4::onDeployStart);
    define(handler::createStartingTroops, &CampaignUnak3_4::createStartingTroops);
    define("freeslaves1_onTriggerEnter", &CampaignUnak3_4::freeslaves1_onTriggerEnter);
    define("freeslaves2_onTriggerEnter", &CampaignUnak3_4::freeslaves2_onTriggerEnter);
    define("fireball1", &CampaignUnak3_4::fireball1);
    define("fireball2", &CampaignUnak3_4::fireball2);
    define("ambushspawn_onTriggerEnter", &CampaignUnak3_4::ambushspawn_onTriggerEnter);
  }

 private:
  void onDeployStart() {
    ShowDialog(idioms::kGuardPortrait, "TXT_CAMP_UNAK3_4_INTRO");
    SetTriggerCallbacks("freeslaves1", &CampaignUnak3_4::freeslaves1_onTriggerEnter);
    SetTriggerCallbacks("freeslaves2", &CampaignUnak3_4::freeslaves2_onTriggerEnter);
    SetTriggerCallbacks("ambushspawn", &CampaignUnak3_4::ambushspawn_onTriggerEnter);
    AddTargetCircle("capture1");
    SetWinnable(false);
    createStartingTroops(false);
  }

  void createStartingTroops(Value forPlinthInspector) {
    SpawnUnits("start", Army);
    SpawnUnits("unak1", Army);
    SpawnUnits("ragnarslave1", Army);
    SpawnUnits("unak2", Army);
    SpawnUnits("ragnarslave2", Army);
    if (forPlinthInspector.truthy()) SpawnUnits("ambush1", Army);
  }

  void release(const char* group) {
    for (UnitHandle u : GetUnits(group, "*", 2)) {
      SwitchSide(u, 0);
      EnableAttackDamage(u);
    }
  }

  void freeslaves1_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    fireball1();
    release("ragnarslave1");
    ShowDialog("talkingheads/full/Kobar", "TXT_CAMP_UNAK3_4_FREE1");
    DisableTrigger("freeslaves1");
    ClearTargetCircles();
    AddTargetCircle("capture2");
  }

  void freeslaves2_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    fireball2();
    release("ragnarslave2");
    DisableTrigger("freeslaves2");
    ClearTargetCircles();
    SetWinnable(true);
  }

  // The last argument is a fraction here, where other levels pass the casting side; the host reads it.
  void fireball1() {
    CastSpell("Fireball", 1, "fb1_1", 0.1);
    CastSpell("Fireball", 1, "fb1_2", 0.25);
  }
  void fireball2() {
    CastSpell("Fireball", 1, "fb2_1", 0.1);
    CastSpell("Fireball", 1, "fb2_2", 0.25);
  }

  // Never disarmed: the group comes once because a group is spawned once, at the host's own level.
  void ambushspawn_onTriggerEnter(UnitHandle unit) {
    if (unit.attacker()) SpawnUnits("ambush1");
  }

  int Army = 6;
  [[maybe_unused]] int Army1 = 6;
  [[maybe_unused]] int SpellLevel = 11;
};

}  // namespace

std::vector<LevelEntry> campaignUnak3_4Levels() { return {level<CampaignUnak3_4>("campaign_unak_3_4")}; }

}  // namespace bs::levels
