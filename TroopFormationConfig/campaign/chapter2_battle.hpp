// The shape every chapter 2 core battle shares: a short level table, the HUD locked in the deploy
// phase, an intro of lines chained by their ends that unlocks Fight, a 150-second battle clock, a
// kill counter that drives the story, a defeat after a number of the player's own losses, and the
// battle made winnable a few seconds after its closing line. A battle derives and fills the hooks.
#pragma once

#include <string>
#include <vector>

#include "TroopFormationConfig/campaign/idioms.hpp"

namespace bs::campaign {

inline constexpr const char* kKobar = "talkingheads/full/Kobar";

struct Chapter2Row {
  std::vector<const char*> startGroups;
  std::vector<const char*> previewGroups;  // what the plinth inspector's call spawns, waves included
  std::vector<Hud> lock = {Hud::AutoOrders, Hud::Fight, Hud::MultipleSelection};
  const char* titanSpot = nullptr;  // none: the player's titan is left where he deploys it
  bool parkTitan = false;           // the titan moves to the allied side 3, out of the player's hands
  int lossAt = 0;                   // own losses that lose the battle; 0: the host's rule only
  bool queueReinforcement = false;
};

class Chapter2Battle : public Level {
 public:
  explicit Chapter2Battle(Chapter2Row row) : skeleton_(std::move(row)) {
    if (skeleton_.queueReinforcement) define(handler::QueueAssets, &Chapter2Battle::QueueAssets);
    define(handler::onDeployStart, &Chapter2Battle::onDeployStart);
    define(handler::onCameraAnimationFinish, &Chapter2Battle::onCameraAnimationFinish);
    define(handler::onTalkingHeadFinish, &Chapter2Battle::onTalkingHeadFinish);
    define(handler::onLevelStart, &Chapter2Battle::onLevelStart);
    define(handler::onUnitDestroyed, &Chapter2Battle::onUnitDestroyed);
    define(handler::createStartingTroops, &Chapter2Battle::createStartingTroops);
  }

 protected:
  void QueueAssets() { QueueVFX("PA_SpawnReinforcement"); }

  void onDeployStart() {
    createStartingTroops(false);
    SetWinnable(false);
    setHud(*this, skeleton_.lock, false);
    for (const char* g : skeleton_.startGroups) SpawnUnits(g, Army);
    afterStartingGroups();
    SetAlliedPlayers(3, 0);
    if (!skeleton_.titanSpot) return;
    for (UnitHandle u : GetUnits("*", "*", 0)) {
      if (!u.isTitan()) continue;
      TeleportUnit(u, skeleton_.titanSpot);
      if (skeleton_.parkTitan) SwitchSide(u, 3);
    }
  }

  // The level table: enemy level 1 at castle level 1 or below and 4 or above; 2 and 3 keep 0.
  void createStartingTroops(bool forPlinthInspector) {
    Rank = GetPlayerCastleLevel();
    if (Rank <= 1 || Rank >= 4) Army = 1;
    if (forPlinthInspector)
      for (const char* g : skeleton_.previewGroups) SpawnUnits(g, Army);
  }

  void onCameraAnimationFinish(std::string name) {
    if (name == "CAMERA_INTRO*") introCameraEnded();
  }

  virtual void onTalkingHeadFinish(std::string) {}

  virtual void onLevelStart() { skeletonBattleStart(); }
  void skeletonBattleStart() {
    SetBattleTimeoutTime(150, 0);
    SetMultipleUnitSelectionButtonEnabled(false);
    SetVictoryBarEnabled(false);
  }

  void onUnitDestroyed(UnitHandle unit) {
    if (unit.defender()) {
      ++destroyed;
      onKill(destroyed);
    } else if (unit.attacker()) {
      ++dead;
      if (dead == skeleton_.lossAt) Lose();
    }
  }

  virtual void afterStartingGroups() {}
  virtual void introCameraEnded() {}
  virtual void onKill(int) {}

  void win() {
    HideDialog();
    SetWinnable(true);
  }

  // Holds a side-1 group where the map placed it, with its awareness off.
  void standstill(const char* group) {
    for (UnitHandle u : GetUnits("*", group, 1)) SetUnitStandGuard(u, true);
    SetCanGrowAwareness(group, false);
  }

  const Chapter2Row skeleton_;
  int Army = 0;
  double Rank = 0;
  int destroyed = 0;
  int dead = 0;
};

}  // namespace bs::campaign
