// The wave-bar defences of region 3d: two guard lines under a locked HUD, then waves at kill
// thresholds with allied volleys, every kill moving a "WAVES" bar by the level's own table, and the
// host's victory restored a few seconds after the closing line. The shape is one class; each
// defence's waves are its own, in the file of its level.
#pragma once

#include <utility>
#include <vector>

#include "TroopFormationConfig/campaign/chapter2_battle.hpp"

namespace bs::levels::ch3 {

using campaign::alliedVolley;
using campaign::Hud;

inline const std::vector<Hud> kHud = {Hud::MultipleSelection, Hud::StandGuard, Hud::AutoOrders, Hud::Fight};

struct WaveBarRow {
  const char* firstLine;
  const char* secondLine;
  double startgameAfter;  // from the second line
  const char* levelStartLine;
  std::vector<double> fills;  // by kill count, from the first kill
  const char* closingLine;
  double winnerAfter;
};

class WaveBarDefence : public Level {
 public:
  explicit WaveBarDefence(WaveBarRow row) : row_(std::move(row)) {
    define(handler::onDeployStart, &WaveBarDefence::onDeployStart);
    define(handler::onLevelStart, &WaveBarDefence::onLevelStart);
    define(handler::onUnitDestroyed, &WaveBarDefence::onUnitDestroyed);
    define(handler::createStartingTroops, &WaveBarDefence::createStartingTroops);
  }

 protected:
  void onDeployStart() {
    campaign::heldBackOpening(*this, &WaveBarDefence::createStartingTroops, &WaveBarDefence::story, kHud);
  }
  virtual void createStartingTroops(bool) = 0;
  void story() {
    ShowDialogEternal(idioms::kGuardPortrait, row_.firstLine);
    AddTimer(4, &WaveBarDefence::secondaryText);
  }
  void secondaryText() {
    HideDialog();
    ShowDialogEternal(idioms::kGuardPortrait, row_.secondLine);
    AddTimer(row_.startgameAfter, &WaveBarDefence::startgame);
    AddTimer(4, &WaveBarDefence::removeText);
  }
  void startgame() {
    HideDialog();
    campaign::setHud(*this, kHud, true);
    SetVictoryBarFill(0);
  }
  void removeText() { HideDialog(); }
  void SetupVictoryBar() {
    SetVictoryBarType("WAVES");
    for (double m : {0.25, 0.5, 0.75, 1.0}) AddVictoryBarMarker(m);
  }
  void onLevelStart() {
    SetupVictoryBar();
    firstWave();
    ShowDialog(idioms::kGuardPortrait, row_.levelStartLine);
    AddTimer(4, &WaveBarDefence::removeText);
  }
  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    ++destroyed;
    if (destroyed <= static_cast<int>(row_.fills.size())) SetVictoryBarFill(row_.fills[destroyed - 1]);
    onKill(destroyed);
    if (destroyed == static_cast<int>(row_.fills.size())) {
      ShowDialogEternal(idioms::kGuardPortrait, row_.closingLine);
      AddTimer(row_.winnerAfter, &WaveBarDefence::winner);
    }
  }
  virtual void winner() { SetWinnable(true); }
  void line(const char* key) {
    ShowDialog(idioms::kGuardPortrait, key);
    AddTimer(4, &WaveBarDefence::removeText);
  }
  virtual void firstWave() = 0;
  virtual void onKill(int) = 0;

  const WaveBarRow row_;
  int destroyed = 0;
};

}  // namespace bs::levels::ch3
