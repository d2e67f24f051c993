// The kill-gated fight that follows a lesson in the SP_mission8ALT lesson battles: groups brought by
// enemy deaths, the titan's framed arrival, and the win at a last count.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "TroopFormationConfig/kinds.hpp"
#include "TroopFormationConfig/shared/secure_your_city.hpp"
#include "TroopFormationConfig/shared/table_refs.hpp"

namespace bs::levels::tutorials {

// A group arriving half a second after the `kills`-th enemy death.
struct FightWave {
  int kills = 0;
  const char* group = nullptr;
};

// The fight's kill counts: groups arriving half a second after a count, the titan's arrival, the win.
struct KillGatedFightRow {
  std::vector<FightWave> waves = {};
  int titanAt = 0;
  int winAt = 0;
};

// Refuses (TableError) a level `name` whose fight has a count no count of enemy deaths reaches: a
// wave's `kills` or `titanAt` below 1, so that group or the titan (whom the preview shows all the same)
// would never come. (`winAt` is the count that wins, and is left to the level.)
inline void checkKillGatedFightRow(std::string_view name, const KillGatedFightRow& row) {
  checkReleaseCounts(name, "waves", row.waves, "kills", &FightWave::kills);
  checkReleaseCount(name, "titanAt", row.titanAt);
}

// The registration of a level `L` whose constructor hands `row` to the fight: the registration checks
// that row, so a count that releases nothing is refused when the registry is built.
template <class L>
LevelEntry killGatedFightLevel(LevelName name, const KillGatedFightRow& row) {
  checkKillGatedFightRow(name.name, row);
  return level<L>(std::move(name));
}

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
    for (const FightWave& w : fight_.waves)
      if (destroyed == w.kills) AddTimer(0.5, SpawnUnits, w.group);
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
