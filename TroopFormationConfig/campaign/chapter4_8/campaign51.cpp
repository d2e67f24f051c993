// campaign51: fireballs rain on the whole field from the start of the deploy phase and hurt both
// armies; one trap brings the main force and a titan; the battle is lost 360 s after it starts.
#include "TroopFormationConfig/campaign/chapter4_8/one_offs.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels::ch48 {

namespace {

// Keeps a self-renewing fireball rain going beside an ordinary trap battle. onDeployStart spawns
// the first group, starts the rain and arms the trap, while onLevelStart starts the losing clock,
// so time spent deploying does not count against the 360 s. The spell level passes from
// createStartingTroops to raininghell through SpellLevel, which ties the order of those two calls.
constexpr idioms::SpellRain kFireballRain = {
    .spell = "Fireball", .prefix = "strikes", .locators = 7, .side = 3, .longestDelay = 8};

class Campaign51 final : public OneOffBattle {
 public:
  Campaign51() {
    define(handler::QueueAssets, &Campaign51::QueueAssets);
    define(handler::onDeployStart, &Campaign51::onDeployStart);
    define(handler::createStartingTroops, &Campaign51::createStartingTroops);
    define(handler::onLevelStart, &Campaign51::onLevelStart);
  }

 private:
  void QueueAssets() {
    QueueVFX("ElderStone_EnergyProp");
    QueueVFX("ElderStone_EnergyPropStones");
  }

  void onDeployStart() {
    createStartingTroops(false);
    // Must follow createStartingTroops, which raises SpellLevel from 0 to 5; called earlier, the
    // first strike would be cast at level 0.
    raininghell();
    SetTriggerCallbacks("trigger1", &Campaign51::trigger1_onTriggerEnter);
    PlayVFX("ElderStone_EnergyProp", "shape1");
    for (int k = 2; k <= 8; ++k) PlayVFX("ElderStone_EnergyPropStones", "shape" + std::to_string(k));
  }

  void createStartingTroops(bool forPlinthInspector) {
    SpellLevel = 5;
    SpawnUnits("start", Army);
    if (!forPlinthInspector) return;
    SpawnUnits("spawn2", Army);
    SpawnUnits("spawn1", Army1);
    SpawnUnits("titan", Titan);
  }

  // Hands itself over as the callback for the next strike, so one call is enough; a second call
  // would start a second rain alongside the first.
  void raininghell() { idioms::rainOnce(*this, kFireballRain, SpellLevel, &Campaign51::raininghell); }

  void onLevelStart() {
    AddTimer(360, Lose);
    PlayVFX("ElderStone_EnergyProp", "shape1");
    AddTimer(30, &Campaign51::stopfx);
  }

  void stopfx() { StopVFX("ElderStone_EnergyProp"); }

  void trigger1_onTriggerEnter(UnitHandle unit) {
    // The three groups below repeat the preview's list in createStartingTroops, so keep the two in
    // step.
    if (!idioms::firstAttackerIn(*this, "trigger1", unit)) return;
    SpawnUnits("spawn2", Army);
    SpawnUnits("spawn1", Army1);
    SpawnUnits("titan", Titan);
  }

  int Army = 15;
  int Army1 = 15;
  int Titan = 22;
  int SpellLevel = 0;
};

}  // namespace

std::vector<LevelEntry> campaign51Levels() { return {level<Campaign51>("campaign51")}; }

}  // namespace bs::levels::ch48
