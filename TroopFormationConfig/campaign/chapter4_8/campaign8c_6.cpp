// campaign8c_6: the region finale. The field stays empty until the player enters the marked area;
// three waves follow on a WAVES victory bar, then a barrage of 13 fireballs and a Terror spell, and
// only after them does the battle become winnable.
#include <cstddef>

#include "TroopFormationConfig/campaign/chapter4_8/one_offs.hpp"

namespace bs::levels::ch48 {

namespace {

// The gaps before fireballs 2 to 13; the first falls 8 s after the barrage begins.
constexpr double kBarrageGaps[] = {1, 0.8, 0.6, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5};
// Must stay one more than the number of entries in kBarrageGaps. With 12 gaps, fireball 12 reads
// the last one at index 11, and fireball 13 reads none.
constexpr int kFireballs = 13;

// Control passes along one chain: the area's trigger starts the first wave, kills bring the next
// two, and the 10th kill starts the timed steps from barrage to winnable. Each step arms the next,
// so breaking one link leaves the battle unwinnable.
class Campaign8c_6 final : public OneOffBattle {
 public:
  Campaign8c_6() {
    define(handler::QueueAssets, &Campaign8c_6::QueueAssets);
    define(handler::onDeployStart, &Campaign8c_6::onDeployStart);
    define(handler::createStartingTroops, &Campaign8c_6::createStartingTroops);
    define(handler::onLevelStart, &Campaign8c_6::onLevelStart);
    define(handler::onUnitDestroyed, &Campaign8c_6::onUnitDestroyed);
  }

 private:
  void QueueAssets() { QueueVFX(idioms::kWarningEffect); }

  void onDeployStart() {
    SetWinnable(false);
    AddTargetCircle("capture");
  }

  void createStartingTroops(bool forPlinthInspector) {
    if (!forPlinthInspector) return;
    SpawnUnits("start", Army1);
    SpawnUnits("start1", Army1);
    SpawnUnits("startTitan", Titan);
  }

  void onLevelStart() {
    SetTriggerCallbacks("capture", &Campaign8c_6::capture_onTriggerEnter);
    SetVictoryBarEnabled(false);
    SetVictoryBarFill(0);
  }

  void capture_onTriggerEnter(UnitHandle unit) {
    // Only an attacker goes on to disable the trigger, so the wave timer is started once and other
    // units leave the area armed.
    if (!unit.attacker()) return;
    AddTimer(6, &Campaign8c_6::startWave1);
    DisableTrigger("capture");
  }

  void startWave1() {
    idioms::warn(*this, {"teleLeft1", "teleLeft2", "teleRight1", "teleRight2"});
    AddTimer(1, &Campaign8c_6::spawnWave1);
  }

  void spawnWave1() {
    SpawnUnits("start", Army1);
    // The bar was turned off at the battle start and appears only with the first wave. Its markers
    // match the fills set at kills 4, 9 and 10.
    SetVictoryBarEnabled(true);
    SetVictoryBarType("WAVES");
    AddVictoryBarMarker(0.3);
    AddVictoryBarMarker(0.6);
    AddVictoryBarMarker(1.0);
  }

  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    ++destroyed;
    // The count runs on across the waves, so the thresholds are totals: 4 kills, then 5 more, then
    // 1 more.
    if (destroyed == 4) {
      SetVictoryBarFill(0.3);
      idioms::reinforce(*this, {"teleLeft", "teleLeft1", "teleRight", "teleRight2", "tele"}, "start1", Army1);
    }
    if (destroyed == 9) {
      SetVictoryBarFill(0.6);
      idioms::reinforce(*this, {"teleTitan"}, "startTitan", Titan);
    }
    if (destroyed == 10) {
      SetVictoryBarFill(1);
      AddTimer(1, &Campaign8c_6::barrage);
    }
  }

  // From the 10th kill to a winnable battle takes 22.9 s: 1 s to get here, 8 s to the first
  // fireball, 6.9 s of gaps, 1 s to Terror and 6 s after it.
  void barrage() { AddTimer(8, &Campaign8c_6::fireball, 1); }

  void fireball(int n) {
    CastSpell("Fireball", 5, "fireball" + std::to_string(n), 1);
    if (n < kFireballs)
      AddTimer(kBarrageGaps[static_cast<std::size_t>(n - 1)], &Campaign8c_6::fireball, n + 1);
    else
      AddTimer(1, &Campaign8c_6::terror);
  }

  void terror() {
    CastSpell("Terror", 5, "spirit", 0);
    AddTimer(6, &Campaign8c_6::winnable);
  }

  void winnable() { SetWinnable(true); }

  int Army1 = 20;
  int Titan = 30;
  int destroyed = 0;
};

}  // namespace

std::vector<LevelEntry> campaign8c_6Levels() { return {level<Campaign8c_6>("campaign8c_6")}; }

}  // namespace bs::levels::ch48
