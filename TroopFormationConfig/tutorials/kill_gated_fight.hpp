// The kill-gated fight that follows a lesson in the SP_mission8ALT lesson battles: groups brought by
// enemy deaths, the titan's framed arrival, and the win at a last count.
#pragma once

#include <utility>
#include <vector>

#include "TroopFormationConfig/shared/secure_your_city.hpp"

namespace bs::levels::tutorials {

// The fight's kill counts: groups arriving half a second after a count, the titan's arrival, the win.
struct KillGatedFightRow {
  std::vector<std::pair<int, const char*>> waves = {};
  int titanAt = 0;
  int winAt = 0;
};

// The fight both levels share, on top of whatever the level's base runs during deploy.
template <class Base>
class KillGatedFight : public Base {
 protected:
  using Base::AddTimer;
  using Base::define;
  using Base::EnableCameraControl;
  using Base::FrameCamera;
  using Base::HideDialog;
  using Base::PlayVFX;
  using Base::QueueVFX;
  using Base::ReturnCamera;
  using Base::SetPanningCamera;
  using Base::SetStandGuardButtonEnabled;
  using Base::SetVictoryBarEnabled;
  using Base::SetWinnable;
  using Base::ShowDialogInPosition;
  using Base::SpawnUnits;
  using Base::Win;

 public:
  template <class... A>
  explicit KillGatedFight(KillGatedFightRow fight, A&&... baseArgs)
      : Base(std::forward<A>(baseArgs)...), fight_(std::move(fight)) {
    define(handler::QueueAssets, &KillGatedFight::QueueAssets);
    define(handler::onUnitDestroyed, &KillGatedFight::onUnitDestroyed);
    define(handler::createStartingTroops, &KillGatedFight::createStartingTroops);
  }

 protected:
  void QueueAssets() { QueueVFX(idioms::kWarningEffect); }

  // What both levels do first when the battle begins.
  void openFight() {
    SetVictoryBarEnabled(false);
    SetPanningCamera(18.5, -115.7, 49.8, 0.0, -0.46);
    SetStandGuardButtonEnabled(false);
  }

  // Defenders only; each count acts once. Deaths close no movie.
  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    ++destroyed;
    for (const auto& [count, group] : fight_.waves)
      if (destroyed == count) AddTimer(0.5, SpawnUnits, group);
    if (destroyed == fight_.titanAt) titanArrival();
    if (destroyed == fight_.winAt) {
      // Whatever enemies remain.
      say(*this, inPosition(kTewin, "TXT_FTUE2_BATTLE_4D", "BOTTOM_RIGHT"));
      SetWinnable(true);
      Win();
    }
  }

  void titanArrival() {
    PlayVFX(idioms::kWarningEffect, "pos3");
    AddTimer(1, SpawnUnits, "titan");
    AddTimer(0.1, &KillGatedFight::framecamera);
    sayLater(*this, 1, inPosition(kTewin, "TXT_FTUE2_BATTLE_4B", "BOTTOM_RIGHT"));
    AddTimer(6, HideDialog);
    AddTimer(6.2, &KillGatedFight::Text);
  }

  void framecamera() {
    FrameCamera("pos1");
    EnableCameraControl(true);
    AddTimer(4, ReturnCamera);
  }

  void Text() { say(*this, inPosition(kKnight, "TXT_FTUE2_BATTLE_4C", "BOTTOM_RIGHT").hiddenAfter(6)); }

  void removeText() { HideDialog(); }

  // The later groups, for the plinth inspector; the battle brings them by kills.
  void createStartingTroops(bool forPlinthInspector) {
    if (!forPlinthInspector) return;
    SpawnUnits("titan");
    SpawnUnits("spawn");
    SpawnUnits("spawn1");
  }

  KillGatedFightRow fight_;
  int destroyed = 0;
};

}  // namespace bs::levels::tutorials
