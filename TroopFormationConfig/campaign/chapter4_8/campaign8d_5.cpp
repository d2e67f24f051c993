// campaign8d_5: two wizards each rain lightning on the player until a unit of their group dies; the
// leader comes when both are dead. Each rain is its own step, so one wizard's death stops only its own.
#include "TroopFormationConfig/campaign/chapter4_8/one_offs.hpp"

namespace bs::levels::ch48 {

namespace {

// Two lightning rains start from deploy timers and run side by side, each through its own method.
// A death in a wizard's group cancels that wizard's rain and raises a shared count, which picks
// the next line and finally brings "Leader". The two settings differ only in their locator prefix,
// so each rain strikes its own set of places.
constexpr idioms::SpellRain kFireSide = {
    .spell = "Lightning", .prefix = "strikes", .locators = 3, .side = 1, .longestDelay = 4};
constexpr idioms::SpellRain kLightSide = {
    .spell = "Lightning", .prefix = "ice", .locators = 3, .side = 1, .longestDelay = 4};

class Campaign8d_5 final : public OneOffBattle {
 public:
  Campaign8d_5() {
    define(handler::QueueAssets, &Campaign8d_5::QueueAssets);
    define(handler::onDeployStart, &Campaign8d_5::onDeployStart);
    define(handler::createStartingTroops, &Campaign8d_5::createStartingTroops);
    define(handler::onLevelStart, &Campaign8d_5::onLevelStart);
    define(handler::onUnitDestroyed, &Campaign8d_5::onUnitDestroyed);
  }

 private:
  void QueueAssets() {
    QueueVFX(idioms::kWarningEffect);
    QueueVFX("ElderStone_EnergyPropStones");
  }

  void onDeployStart() {
    SpawnUnits("firewizard", Army);
    SpawnUnits("lightwizard", Army);
    SpawnUnits("start", Army);
    PlayVFX("ElderStone_EnergyPropStones", "vfx1");
    PlayVFX("ElderStone_EnergyPropStones", "vfx2");
    // The rains are started here and not in onLevelStart, so they begin 1 s after deploy starts,
    // whether or not the battle has.
    AddTimer(1, &Campaign8d_5::fireside);
    AddTimer(1, &Campaign8d_5::lightside);
    line("TXT_CAMPAIGN8D_5_1");
  }

  void createStartingTroops(bool forPlinthInspector) {
    if (!forPlinthInspector) return;
    SpawnUnits("lightwizard", Army);
    SpawnUnits("firewizard", Army);
    // "Leader" is shown at once in a preview; in battle it waits for the second counted death.
    SpawnUnits("Leader", Titan);
    SpawnUnits("start", Army);
  }

  void onLevelStart() { line("TXT_CAMPAIGN8D_5_2"); }

  // Each method hands itself to rainOnce as the step to run next. CancelTimer is given the same
  // method pointer, so the two must stay in step, and one shared method could not be cancelled for
  // one wizard alone.
  void fireside() { idioms::rainOnce(*this, kFireSide, SpellLevel, &Campaign8d_5::fireside); }
  void lightside() { idioms::rainOnce(*this, kLightSide, SpellLevel, &Campaign8d_5::lightside); }

  void onUnitDestroyed(UnitHandle unit) {
    // Deaths are told apart by spawn group and not by side, so "start" and "Leader" units fall
    // through to the return.
    const std::string group = unit.spawnId();
    if (group == "firewizard") {
      ++wizardsdead;
      CancelTimer(&Campaign8d_5::fireside);
    } else if (group == "lightwizard") {
      ++wizardsdead;
      CancelTimer(&Campaign8d_5::lightside);
    } else {
      // Leaving here matters: the checks below test the current count, so any other death while it
      // stands at 1 would repeat the line, and at 2 would request "Leader" again.
      return;
    }
    if (wizardsdead == 1) line("TXT_CAMPAIGN8D_5_3");
    if (wizardsdead == 2) {
      PlayVFX(idioms::kWarningEffect, "newshape");
      SpawnUnits("Leader", Titan);
      line("TXT_CAMPAIGN8D_5_4");
    }
  }

  int Army = 19;
  int Titan = 30;
  int SpellLevel = 5;
  int wizardsdead = 0;
};

}  // namespace

std::vector<LevelEntry> campaign8d_5Levels() { return {level<Campaign8d_5>("campaign8d_5")}; }

}  // namespace bs::levels::ch48
