// Region 3e's gates: allied volleys blast the gates open at kill counts, a portal wave waits behind
// each gate area, and after the eleventh kill a last stand in a marked circle makes the battle
// winnable five seconds after the player's first unit reaches it.
#include "TroopFormationConfig/campaign/chapter2_battle.hpp"
#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels::ch3 {
namespace {

using campaign::Hud;

const std::vector<Hud> kHud = {Hud::MultipleSelection, Hud::StandGuard, Hud::AutoOrders, Hud::Fight};
// One entry for each of the first eleven kills, read at destroyed - 1. The fourth kill therefore
// sets the bar to 0.2, the ninth to 0.7 and the eleventh to 1.
const double kFills[] = {0.05, 0.1, 0.15, 0.2, 0.3, 0.35, 0.4, 0.45, 0.7, 0.8, 1};

// Two kinds of event drive the level. Kills counted in onUnitDestroyed move the bar, launch
// volleys and place circles, while areas entered by the player's units bring in the waves. The two
// meet at the eleventh kill, which arms the last area, and from there only
// circletrap_onTriggerEnter leads on to winner.
class Campaign3e_4 final : public Level {
 public:
  Campaign3e_4() {
    define(handler::QueueAssets, &Campaign3e_4::QueueAssets);
    define(handler::onDeployStart, &Campaign3e_4::onDeployStart);
    define(handler::onLevelStart, &Campaign3e_4::onLevelStart);
    define(handler::onUnitDestroyed, &Campaign3e_4::onUnitDestroyed);
    define(handler::createStartingTroops, &Campaign3e_4::createStartingTroops);
    define("firetrap_onTriggerEnter", &Campaign3e_4::firetrap_onTriggerEnter);
    define("firetrap1_onTriggerEnter", &Campaign3e_4::firetrap1_onTriggerEnter);
    define("firetrap2_onTriggerEnter", &Campaign3e_4::firetrap2_onTriggerEnter);
    define("firetrap3_onTriggerEnter", &Campaign3e_4::firetrap3_onTriggerEnter);
    define("trap_onTriggerEnter", &Campaign3e_4::trap_onTriggerEnter);
    define("fire_onTriggerEnter", &Campaign3e_4::fire_onTriggerEnter);
    define("gate_onTriggerEnter", &Campaign3e_4::gate_onTriggerEnter);
    define("circletrap_onTriggerEnter", &Campaign3e_4::circletrap_onTriggerEnter);
  }

 private:
  void QueueAssets() {
    QueueVFX("PA_SpawnReinforcement");
    QueueVFX("ElderStone_EnergyPropStones");
  }
  void onDeployStart() {
    campaign::heldBackOpening(*this, &Campaign3e_4::createStartingTroops, &Campaign3e_4::story, kHud);
  }
  // "start" is spawned before the preview check, so it appears with the flag false too. The three
  // portal groups and the ambush are spawned here for the preview only; in battle their areas
  // bring them in.
  void createStartingTroops(bool forPlinthInspector) {
    SpawnUnits("start", Army2);
    if (!forPlinthInspector) return;
    SpawnUnits("start", Army2);
    for (const char* g : {"start1", "start2", "start3"}) SpawnUnits(g, Army);
    SpawnUnits("startambush", Army1);
  }
  // The line stays for seven seconds, and startgame then hides it, unlocks the HUD and sets the
  // bar to zero. Those three steps wait on this one timer.
  void story() {
    ShowDialogEternal(idioms::kGuardPortrait, "TXT_MISSION3C_4_1");
    AddTimer(7, &Campaign3e_4::startgame);
  }
  void startgame() {
    HideDialog();
    campaign::setHud(*this, kHud, true);
    SetVictoryBarFill(0);
  }
  // Areas get their callbacks here and not at deployment. "circletrap" is left out on purpose of
  // order: it is registered at the eleventh kill, so a unit that crosses it earlier starts no
  // countdown.
  void onLevelStart() {
    SetTriggerCallbacks("firetrap", &Campaign3e_4::firetrap_onTriggerEnter, nil);
    SetTriggerCallbacks("firetrap1", &Campaign3e_4::firetrap1_onTriggerEnter, nil);
    SetTriggerCallbacks("firetrap2", &Campaign3e_4::firetrap2_onTriggerEnter, nil);
    SetTriggerCallbacks("firetrap3", &Campaign3e_4::firetrap3_onTriggerEnter, nil);
    SetTriggerCallbacks("trap", &Campaign3e_4::trap_onTriggerEnter, nil);
    SetTriggerCallbacks("fire", &Campaign3e_4::fire_onTriggerEnter, nil);
    // Named for a callback the level never defines: the area keeps none.
    SetTriggerCallbacks("fire1", nil, nil);
    SetTriggerCallbacks("gate", &Campaign3e_4::gate_onTriggerEnter, nil);
  }

  // ---- the gate areas, each for its first attacker ----
  void firetrap_onTriggerEnter(UnitHandle unit) {
    // This area brings no wave; the first attacker simply switches it off.
    if (unit.attacker()) DisableTrigger("firetrap");
  }
  // Shared by the three portal areas. The warning comes one second before the group, and the area
  // is disabled in the same call, so a second unit walking in cannot spawn the wave again.
  // Clearing circles removes every marker on the field, not just the one for this gate. Callers
  // must check for an attacker first, as nothing here does.
  void portalWave(const char* area, std::initializer_list<const char*> entries, const char* key,
                  const char* group) {
    idioms::warn(*this, entries);
    ShowDialog(idioms::kGuardPortrait, key);
    AddTimer(1, SpawnUnits, group, Army);
    DisableTrigger(area);
    ClearTargetCircles();
  }
  void firetrap1_onTriggerEnter(UnitHandle unit) {
    if (unit.attacker()) portalWave("firetrap1", {"entry", "entry2"}, "TXT_CAMPAIGN10C_6_2", "start1");
  }
  void firetrap2_onTriggerEnter(UnitHandle unit) {
    if (unit.attacker())
      portalWave("firetrap2", {"entry4", "entry5", "entry6"}, "TXT_CAMPAIGN10C_6_3", "start2");
  }
  void firetrap3_onTriggerEnter(UnitHandle unit) {
    if (unit.attacker()) portalWave("firetrap3", {"entry9"}, "TXT_CAMPAIGN10C_6_4", "start3");
  }
  // Unlike the portal waves, the ambush appears at once, with no warning or dialog, and at Army1
  // instead of Army.
  void trap_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    SpawnUnits("startambush", Army1);
    DisableTrigger("trap");
  }
  void fire_onTriggerEnter(UnitHandle unit) {
    if (unit.attacker()) DisableTrigger("fire");
  }
  // Registered like the others but does nothing on entry, and its area stays enabled.
  void gate_onTriggerEnter(UnitHandle) {}

  // ---- kills: the bar, the volleys that open the gates, the last stand ----
  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    ++destroyed;
    // The table has eleven entries, so this check keeps a twelfth kill from reading past its end.
    // The bar then stays at the 1 set by the eleventh.
    if (destroyed <= 11) SetVictoryBarFill(kFills[destroyed - 1]);
    // The pattern for a gate is volley, explosion at 2 seconds, then an arrowed circle at 5, so
    // the marker appears only after the blast.
    if (destroyed == 4) {
      campaign::alliedVolley(*this, {"fireball1", "fireball2", "fireball3"});
      AddTimer(2, &Campaign3e_4::explosion, "explosion1");
      AddTimer(5, AddTargetCircleWithArrow, "circle1");
    }
    // Same pattern with a slight offset: the volley falls at 0.1 seconds, the explosion at 2, and
    // the circle, timed from fireballwave2, at 5.1. The explosion's point is "explosion4" although
    // the circle is "circle2"; the numbers are place names, not an order.
    if (destroyed == 6) {
      AddTimer(0.1, &Campaign3e_4::fireballwave2);
      AddTimer(2, &Campaign3e_4::explosion, "explosion4");
    }
    if (destroyed == 9) {
      campaign::alliedVolley(*this, {"fireball7", "fireball8", "fireball9"});
      AddTimer(2, &Campaign3e_4::explosion, "explosion3");
      AddTimer(5, AddTargetCircleWithArrow, "circle3");
    }
    // Arms the last stand. The area is "circletrap", whereas the visible marker sits at
    // "circlearea", so both places have to be moved together in the map.
    if (destroyed == 11) {
      ShowDialog(idioms::kGuardPortrait, "TXT_CAMPAIGN10C_6_5");
      SetTriggerCallbacks("circletrap", &Campaign3e_4::circletrap_onTriggerEnter, nil);
      AddTargetCircle("circlearea");
    }
  }
  void fireballwave2() {
    campaign::alliedVolley(*this, {"fireball4", "fireball5", "fireball6"});
    AddTimer(5, AddTargetCircleWithArrow, "circle2");
  }
  // The place comes in as an argument so that one method can serve all three gates from a timer.
  void explosion(std::string at) { CastSpell("Fireball", 5, at, 0); }
  // The first attacker starts a five-second countdown, and disabling the area keeps later units
  // from starting more. Nothing checks that the unit stays inside or survives.
  void circletrap_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    AddTimer(5, &Campaign3e_4::winner);
    PlayVFX("ElderStone_EnergyPropStones", "glow");
    DisableTrigger("circletrap");
  }
  void winner() { SetWinnable(true); }

  // Army is the level of the three portal waves, Army1 of the ambush and Army2 of the "start"
  // group.
  int Army = 4, Army1 = 3, Army2 = 3;
  int destroyed = 0;
};

}  // namespace

std::vector<LevelEntry> campaign3e_4Levels() { return {level<Campaign3e_4>("campaign3e_4")}; }

}  // namespace bs::levels::ch3
