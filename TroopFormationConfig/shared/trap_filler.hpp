// The trap-filler template: a short battle without dialogue in which a few enemy groups stand from the
// deploy phase, elder-stone props glow, and a one-shot trap area brings one more group when the
// player's first unit walks in. The host's own rules end the battle. A member is a row stating what
// differs from the first member's values (the defaults below); a member that also counts kills or
// reacts to its traps derives and overrides the hooks.
#pragma once

#include <optional>
#include <vector>

#include "scripting/idioms.hpp"
#include "scripting/level.hpp"

namespace bs::campaign {

struct TrapFillerTrap {
  const char* area = "trap";
  const char* callback = "trap_onTriggerEnter";
  idioms::Spawn spawn = {"start2", idioms::LevelGlobal::Army2};
};

struct PropEffect {
  const char* effect;
  std::vector<const char*> locators;
};

struct PanningCamera {
  double focusX, focusY, zoom, heading, pitch;
};

struct TrapFillerRow {
  idioms::LevelGlobals<double> levels = {};
  // Queued by QueueAssets; with none the level defines no QueueAssets.
  std::vector<const char*> queued = {"ElderStone_EnergyProp"};
  std::vector<PropEffect> effects = {{"ElderStone_EnergyProp", {"stone", "stone1", "stone2"}}};
  bool effectsBeforeGroups = false;
  // Spawned by onDeployStart itself before it calls createStartingTroops (so not previewed).
  std::vector<idioms::Spawn> direct = {};
  // Without createStartingTroops the level spawns nothing and previews nothing.
  bool definesCreateStartingTroops = true;
  std::vector<idioms::Spawn> starting = {{"start", idioms::LevelGlobal::Army},
                                         {"start1", idioms::LevelGlobal::Army1}};
  // What createStartingTroops adds under its flag: the starting groups again, then the later ones.
  std::vector<idioms::Spawn> flagged = {{"start", idioms::LevelGlobal::Army},
                                        {"start1", idioms::LevelGlobal::Army1},
                                        {"start2", idioms::LevelGlobal::Army2}};
  std::vector<TrapFillerTrap> traps = {TrapFillerTrap{}};
  std::optional<PanningCamera> panningCamera = PanningCamera{105.8, -146.7, 42.3, -0.78, -0.75};
};

class TrapFiller : public Level {
 public:
  explicit TrapFiller(TrapFillerRow row) : row_(std::move(row)) {
    if (!row_.queued.empty()) define(handler::QueueAssets, &TrapFiller::QueueAssets);
    define(handler::onDeployStart, &TrapFiller::onDeployStart);
    if (row_.definesCreateStartingTroops)
      define(handler::createStartingTroops, &TrapFiller::createStartingTroops);
    for (std::size_t i = 0; i < row_.traps.size(); ++i) {
      trapFns_.emplace_back([this, i](UnitHandle unit) { trapEntered(i, unit); }, row_.traps[i].callback);
      define(row_.traps[i].callback, trapFns_.back());
    }
  }

 protected:
  void QueueAssets() {
    for (const char* fx : row_.queued) QueueVFX(fx);
  }

  void onDeployStart() {
    if (row_.effectsBeforeGroups) lightStones();
    idioms::spawnAll(*this, row_.levels, row_.direct);
    if (row_.definesCreateStartingTroops) createStartingTroops(false);
    // The leave callbacks are named by the scripts but never defined, so none is stored.
    for (std::size_t i = 0; i < row_.traps.size(); ++i)
      SetTriggerCallbacks(row_.traps[i].area, trapFns_[i], nil);
    if (!row_.effectsBeforeGroups) lightStones();
    if (const auto& c = row_.panningCamera)
      SetPanningCamera(c->focusX, c->focusY, c->zoom, c->heading, c->pitch);
  }

  void createStartingTroops(bool forPlinthInspector) {
    idioms::spawnAll(*this, row_.levels, row_.starting);
    if (forPlinthInspector) idioms::spawnAll(*this, row_.levels, row_.flagged);
  }

  // The one-shot trap: the first attacker brings the group; any other side leaves the trap armed.
  void trapEntered(std::size_t index, UnitHandle unit) {
    if (!unit.attacker()) return;
    const TrapFillerTrap& trap = row_.traps[index];
    SpawnUnits(trap.spawn.group, row_.levels.of(trap.spawn.tier));
    DisableTrigger(trap.area);
    trapFired(index);
  }
  virtual void trapFired(std::size_t) {}

  void lightStones() {
    for (const PropEffect& e : row_.effects)
      for (const char* at : e.locators) PlayVFX(e.effect, at);
  }

  const TrapFillerRow row_;
  std::vector<Function> trapFns_;
};

}  // namespace bs::campaign
