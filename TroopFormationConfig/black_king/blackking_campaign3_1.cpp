// Hunt of a retreating hero: at Fight the hero's group "titan" retreats to "retreat" and holds there,
// marked as the assassination target; "trap" opens two portals that bring a group every 36 s, left
// and right in turn; "trap1" brings one more group. The hero's death wins the battle 6 s later.
#include "TroopFormationConfig/black_king/black_king.hpp"

namespace bs::levels::black_king {
namespace {

// Works directly on Level, so it keeps its own tiers and handlers. createStartingTroops fills t_
// at deploy, and the later spawns read it. From Fight on the default victory is off: the battle is
// won through onUnitDestroyed, which sees a death in group "titan" and lets winner call Win. The
// reinforcements run beside this as a loop of timers, started by "trap".
class Campaign3_1 final : public Level {
 public:
  Campaign3_1() {
    define(handler::QueueAssets, &Campaign3_1::QueueAssets);
    define(handler::onDeployStart, &Campaign3_1::onDeployStart);
    define(handler::onLevelStart, &Campaign3_1::onLevelStart);
    define(handler::onUnitDestroyed, &Campaign3_1::onUnitDestroyed);
    define(handler::createStartingTroops, &Campaign3_1::createStartingTroops);
    define("Standstill", &Campaign3_1::Standstill);
    define("trap_onTriggerEnter", &Campaign3_1::trap_onTriggerEnter);
    define("portalleft", &Campaign3_1::portalleft);
    define("enterleft", &Campaign3_1::enterleft);
    define("portalright", &Campaign3_1::portalright);
    define("enterright", &Campaign3_1::enterright);
    define("trap1_onTriggerEnter", &Campaign3_1::trap1_onTriggerEnter);
    define("Standstill2", &Campaign3_1::Standstill2);
    define("awarenesson", &Campaign3_1::awarenesson);
    define("winner", &Campaign3_1::winner);
  }

 private:
  void QueueAssets() {
    QueueVFX(kWarningEffect);
    QueueVFX(kGlow);
  }
  void onDeployStart() {
    // Comes first: the loop below can mark only units that exist, and the trigger handlers need
    // the tiers set here.
    createStartingTroops(false);
    for (UnitHandle u : GetUnits("*", "UnakHeroVerD*", 1)) {
      IntroCamFrameUnit(u);
      AddAssassinationTarget(u);
    }
    SetTriggerCallbacks("trap", &Campaign3_1::trap_onTriggerEnter, nil);
    SetTriggerCallbacks("trap1", &Campaign3_1::trap1_onTriggerEnter, nil);
    ShowDialog(kGuardPortrait, "TXT_BLACKKING_CAMPAIGN3_1_1");
  }
  void onLevelStart() {
    SetWinnable(false);
    SetVictoryBarType("ASSASSINATION");
    for (UnitHandle u : GetUnits("*", "UnakHeroVerD*", 1)) AddAssassinationTarget(u);
    GiveNamedUnitMoveOrder("titan", "retreat");
    Standstill();
    ShowDialog(kGuardPortrait, "The coward retreats, chase after him!");
  }
  void Standstill() {
    for (UnitHandle u : GetUnits("*", "titan", 1)) SetUnitStandGuard(u, true);
    SetCanGrowAwareness("titan", false);
  }
  void trap_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    // The first group arrives 31 s after the trap: 30 s here and 1 s of warning. The loop then
    // brings the right group at 67 s and the left again at 103 s, so each side comes every 72 s.
    AddTimer(30, &Campaign3_1::portalleft);
    // A second entry would start a second loop beside the first.
    DisableTrigger("trap");
  }
  void portalleft() {
    PlayVFX(kGlow, "glowleft");
    PlayVFX(kWarningEffect, "enterleft");
    AddTimer(1, &Campaign3_1::enterleft);
  }
  void enterleft() {
    // RespawnUnits, because the same group must come again on each round.
    RespawnUnits("spawn1", t_.Army2);
    StopVFX(kGlow, "glowleft");
    AddTimer(35, &Campaign3_1::portalright);
    ShowDialog(kSoldier, "Fallen Legion reinforcements are coming through the left portal.");
  }
  void portalright() {
    PlayVFX(kGlow, "glowright");
    PlayVFX(kWarningEffect, "enterright");
    AddTimer(1, &Campaign3_1::enterright);
  }
  void enterright() {
    RespawnUnits("spawn2", t_.Army2);
    StopVFX(kGlow, "glowright");
    AddTimer(35, &Campaign3_1::portalleft);
    ShowDialog(kSoldier, "Fallen Legion reinforcements are coming through the right portal.");
  }
  void trap1_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    RespawnUnits("spawn", t_.Army3);
    Standstill2();
    DisableTrigger("trap1");
  }
  void Standstill2() {
    // Awareness is switched off again and comes back after 5 s; awarenesson restores awareness
    // alone and does not touch stand guard.
    Standstill();
    AddTimer(5, &Campaign3_1::awarenesson);
  }
  void awarenesson() { SetCanGrowAwareness("titan", true); }
  void onUnitDestroyed(UnitHandle unit) {
    // Tested by side and spawn group, so an enemy death outside "titan" changes nothing.
    if (!unit.defender() || unit.spawnId() != "titan") return;
    ShowDialog(kGuardPortrait, "TXT_BLACKKING_CAMPAIGN3_1_2");
    AddTimer(6, &Campaign3_1::winner);
  }
  void winner() { Win(); }
  void createStartingTroops(Value forPlinthInspector) {
    Rank = GetPlayerCastleLevel();
    // Castle level 9 plays as 12: Army1 11, Army2 10, Army3 9. At level 15 they are 14, 13 and 12.
    t_ = castleTiers(Rank, {.floor = 12});
    SpawnUnits("start", t_.Army1);
    SpawnUnits("start1", t_.Army1);
    SpawnUnits("titan", t_.Army2);
    if (!forPlinthInspector.truthy()) return;
    SpawnUnits("spawn", t_.Army3);
    RespawnUnits("spawn1", t_.Army2);
    RespawnUnits("spawn2", t_.Army2);
  }

  double Rank = 0;
  Tiers t_;
};

}  // namespace

std::vector<LevelEntry> blackking_campaign3_1Levels() {
  return {level<Campaign3_1>("blackking_campaign3_1")};
}

}  // namespace bs::levels::black_king
