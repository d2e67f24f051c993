// The mossmane chapter-1 finale: two portal-stone zones to take under a lightning storm that strikes
// both sides. Every attacker entry into an armed zone starts a poll of its own that scores a point
// each second an attacker is inside; five points take the zone. Zone 1 is armed 15 s after each
// attacker entry into "timerA" (for the whole battle), zone 2 by "unblock". Both taken: winnable.
#include <string>

#include "TroopFormationConfig/kinds.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels {
namespace {

// Two zone captures run side by side on timers, and the battle becomes winnable once both have
// finished. Deploy places the troops, starts a lightning loop that reschedules itself, and hooks
// up the areas that later arm the zones. From there each zone follows the same path: an entry
// schedules a check, the check samples the zone and scores, and the score either waits for the
// next check or marks the zone as taken. The two capture flags tie it together, since they stop
// the polls, end the storm and decide the win.
constexpr const char* kStone = "ElderStone_EnergyPropStones";

class CampaignMossmane1_10 final : public Level {
 public:
  // Methods handed to timers and triggers below are also registered here by name.
  // spawnStartingGroups is left out because it is reached only through createStartingTroops.
  CampaignMossmane1_10() {
    define(handler::QueueAssets, &CampaignMossmane1_10::QueueAssets);
    define(handler::onDeployStart, &CampaignMossmane1_10::onDeployStart);
    define(handler::onLevelStart, &CampaignMossmane1_10::onLevelStart);
    define(handler::createStartingTroops, &CampaignMossmane1_10::createStartingTroops);
    define("stoptalking1", &CampaignMossmane1_10::stoptalking1);
    define("capture_1_on", &CampaignMossmane1_10::capture_1_on);
    define("lightningshield", &CampaignMossmane1_10::lightningshield);
    define("standground", &CampaignMossmane1_10::standground);
    define("timerA_onTriggerEnter", &CampaignMossmane1_10::timerA_onTriggerEnter);
    define("trigger1", &CampaignMossmane1_10::trigger1);
    define("unblock_onTriggerEnter", &CampaignMossmane1_10::unblock_onTriggerEnter);
    define("unblock2_onTriggerEnter", &CampaignMossmane1_10::unblock2_onTriggerEnter);
    define("capturezone_1_onTriggerEnter", &CampaignMossmane1_10::capturezone_1_onTriggerEnter);
    define("capturezone_2_onTriggerEnter", &CampaignMossmane1_10::capturezone_2_onTriggerEnter);
    define("triggercheck1", &CampaignMossmane1_10::triggercheck1);
    define("triggercheck2", &CampaignMossmane1_10::triggercheck2);
    define("success1", &CampaignMossmane1_10::success1);
    define("success2", &CampaignMossmane1_10::success2);
    define("capturezone_1_complete", &CampaignMossmane1_10::capturezone_1_complete);
    define("capturezone_2_complete", &CampaignMossmane1_10::capturezone_2_complete);
    define("zone1_captured", &CampaignMossmane1_10::zone1_captured);
    define("zone2_captured", &CampaignMossmane1_10::zone2_captured);
    define("stoptalking2", &CampaignMossmane1_10::stoptalking2);
    define("stoptalking3", &CampaignMossmane1_10::stoptalking3);
    define("WinGame", &CampaignMossmane1_10::WinGame);
  }

 private:
  void QueueAssets() { QueueVFX(kStone); }

  // The capture zones get no callback here, so walking into one does nothing until trigger1 or the
  // "unblock" area hooks it up.
  void onDeployStart() {
    ShowDialog(idioms::kGuardPortrait, "TXT_CAMP_MOSS_1_10_INTRO");
    AddTimer(5, &CampaignMossmane1_10::stoptalking1);
    // Holds the win back from the start; WinGame is the one place in this class that lifts it.
    SetWinnable(false);
    SetTriggerCallbacks("unblock", &CampaignMossmane1_10::unblock_onTriggerEnter);
    SetTriggerCallbacks("unblock2", &CampaignMossmane1_10::unblock2_onTriggerEnter);
    SetTriggerCallbacks("timerA", &CampaignMossmane1_10::timerA_onTriggerEnter);
    capture_1_on();
    lightningshield();
    createStartingTroops(false);
  }

  void onLevelStart() {
    SetVictoryBarEnabled(false);
    // Runs after deploy has spawned the groups, because standground acts on units that already
    // exist.
    standground();
    DisableAiSpells();
  }

  // A false argument spawns the five groups once; a true one runs the helper twice, giving ten
  // SpawnUnits calls.
  void createStartingTroops(Value forPlinthInspector) {
    spawnStartingGroups();
    if (forPlinthInspector.truthy()) spawnStartingGroups();  // nothing new: the preview is these alone
  }
  void spawnStartingGroups() {
    SpawnUnits("start", Army);
    SpawnUnits("start1", Army);
    SpawnUnits("start2", Army);
    SpawnUnits("start3", Army2);
    SpawnUnits("titan", Titan);
  }

  void stoptalking1() { HideDialog(); }
  void capture_1_on() { AddTargetCircle("capturezone_1"); }

  // Strikes both sides until both zones are taken: the place is drawn before the delay.
  void lightningshield() {
    // Returning before AddTimer is what ends the loop; with one zone taken the storm goes on.
    if (capture_one && capture_two) return;
    CastSpell("Lightning", 25, "storm" + std::to_string(random(1, 3)), 3);
    // The gap counts from this cast, not from its impact, so a gap of 1 s lets the next cast begin
    // while this one is still in its 3 s delay.
    AddTimer(random(1, 5), &CampaignMossmane1_10::lightningshield);
  }

  void standground() {
    // Covers the side-1 units present at this moment. The "unblock" areas later release "start2",
    // "start3" and "titan"; nothing in this class releases "start" or "start1".
    for (UnitHandle u : GetUnits("*", "*", 1)) SetUnitStandGuard(u, true);
  }

  void timerA_onTriggerEnter(UnitHandle unit) {
    if (unit.attacker()) AddTimer(15, &CampaignMossmane1_10::trigger1);
  }
  // May run again after zone 1 is taken, because each entry into "timerA" has its own timer. The
  // capture_one test in the zone's callback then keeps new polls from starting.
  void trigger1() {
    SetTriggerCallbacks("capturezone_1", &CampaignMossmane1_10::capturezone_1_onTriggerEnter);
  }

  void unblock_onTriggerEnter(UnitHandle unit) {
    // Returning before DisableTrigger leaves the area armed for the first attacker when another
    // unit walks in earlier.
    if (!unit.attacker()) return;
    for (UnitHandle u : GetUnits("start2", "*", 1)) SetUnitStandGuard(u, false);
    DisableTrigger("unblock");
    // Does not look at capture_one, so zone 2 can be opened, and taken, before zone 1.
    SetTriggerCallbacks("capturezone_2", &CampaignMossmane1_10::capturezone_2_onTriggerEnter);
  }
  void unblock2_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    for (UnitHandle u : GetUnits("start3", "*", 1)) SetUnitStandGuard(u, false);
    for (UnitHandle u : GetUnits("titan", "*", 1)) SetUnitStandGuard(u, false);
    DisableTrigger("unblock2");
  }

  // Each entry starts a poll of its own, so k polls running score k points in a second.
  void capturezone_1_onTriggerEnter(UnitHandle unit) {
    // The first check comes 1 s after entry. One entry at 0 s with the zone held scores at 1, 2,
    // 3, 4 and 5 s; a second entry at 0.5 s adds 1.5, 2.5 and so on, and the fifth point falls at
    // 3 s.
    if (unit.attacker() && !capture_one) AddTimer(1.0, &CampaignMossmane1_10::triggercheck1);
  }
  void capturezone_2_onTriggerEnter(UnitHandle unit) {
    if (unit.attacker() && !capture_two) AddTimer(1.0, &CampaignMossmane1_10::triggercheck2);
  }

  void triggercheck1() {
    // Ends this poll, since the timer for the next check is added further on in success1.
    if (capture_one) return;
    // Sampled afresh at each check: three attackers inside score the same single point as one, and
    // it need not be the unit that started the poll.
    AttackersZone1 = CountAttackersInTrigger("capturezone_1") > 0;
    success1();
  }
  void triggercheck2() {
    if (capture_two) return;
    AttackersZone2 = CountAttackersInTrigger("capturezone_2") > 0;
    success2();
  }

  void success1() {
    // An empty zone keeps its points. After three points and a retreat, two more are enough.
    if (AttackersZone1) ++capture_1_count;
    // Added before the completion test, so one check is still pending when the fifth point falls;
    // triggercheck1 drops it on seeing capture_one.
    AddTimer(1.0, &CampaignMossmane1_10::triggercheck1);
    capturezone_1_complete();
  }
  void success2() {
    if (AttackersZone2) ++capture_2_count;
    AddTimer(1.0, &CampaignMossmane1_10::triggercheck2);
    capturezone_2_complete();
  }

  void capturezone_1_complete() {
    if (capture_1_count < 5) return;
    DisableTrigger("capturezone_1");
    // Must be set before WinGame, which reads it; it also keeps later checks from reaching this
    // method and announcing the capture twice.
    capture_one = true;
    zone1_captured();
    WinGame();
  }
  void capturezone_2_complete() {
    if (capture_2_count < 5) return;
    // Same order as for zone 1, except that the trigger is disabled inside zone2_captured.
    capture_two = true;
    zone2_captured();
    WinGame();
  }

  void zone1_captured() {
    PlayVFX(kStone, "fx_1");
    ShowDialog(idioms::kGuardPortrait, "TXT_CAMP_MOSS_1_10_CAPTURE1");
    ClearTargetCircles();
    AddTimer(5, &CampaignMossmane1_10::stoptalking2);
  }
  void zone2_captured() {
    PlayVFX(kStone, "fx_4");
    ShowDialog(idioms::kGuardPortrait, "TXT_CAMP_MOSS_1_10_CAPTURE2");
    AddTimer(5, &CampaignMossmane1_10::stoptalking3);
    ClearTargetCircles();
    DisableTrigger("capturezone_2");
    // Undoes the DisableAiSpells of onLevelStart as soon as zone 2 falls, whether or not zone 1
    // has been taken.
    EnableAiSpells();
  }
  void stoptalking2() {
    // The marker for zone 2 waits for this moment, 5 s after zone 1's circle was cleared.
    HideDialog();
    AddTargetCircle("capturezone_2");
  }
  void stoptalking3() { HideDialog(); }

  void WinGame() {
    // Called after either capture, so the order does not matter: the first call changes nothing
    // and the second opens the win.
    if (capture_one && capture_two) SetWinnable(true);
  }

  Value Army = 9;
  Value Titan = 14;
  Value Army2;  // never set: "start3" reaches the host at level -1
  [[maybe_unused]] Value SpellLevel = 7;
  [[maybe_unused]] int Rank = 0;
  bool capture_one = false;
  bool capture_two = false;
  // Points, not seconds: all polls of a zone add to the same counter.
  int capture_1_count = 0;
  int capture_2_count = 0;
  bool AttackersZone1 = false;
  bool AttackersZone2 = false;
};

}  // namespace

std::vector<LevelEntry> campaignMossmane1_10Levels() {
  // Uses plain level without a data row, because the class derives straight from Level.
  return {level<CampaignMossmane1_10>("campaign_mossmane_1_10")};
}

}  // namespace bs::levels
