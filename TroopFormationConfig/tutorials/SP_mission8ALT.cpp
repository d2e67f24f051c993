// The two lesson battles with a kill-gated fight after the lesson. SP_mission8ALT_b teaches multiple
// selection through the host's own lesson, then brings "spawn" and "spawn1" at the second and third
// enemy deaths, the titan at the fourth and victory at the fifth. SP_mission8ALT_c runs the tap-enemy
// order lesson on an archer, then brings the titan at the second death and victory at the third.
#include <utility>
#include <vector>

#include "TroopFormationConfig/kinds.hpp"
#include "TroopFormationConfig/tutorials/registry.hpp"
#include "TroopFormationConfig/tutorials/secure_your_city.hpp"

namespace bs::levels::tutorials {

namespace {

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
    define("QueueAssets", &KillGatedFight::QueueAssets);
    define("onUnitDestroyed", &KillGatedFight::onUnitDestroyed);
    define("createStartingTroops", &KillGatedFight::createStartingTroops);
  }

 protected:
  void QueueAssets() { QueueVFX("PA_SpawnReinforcement"); }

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
    PlayVFX("PA_SpawnReinforcement", "pos3");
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

// A level base with nothing of its own, for the fight without a lesson.
class PlainLevel : public Level {};

class SP_mission8ALT_b final : public KillGatedFight<PlainLevel> {
 public:
  SP_mission8ALT_b() : KillGatedFight({.waves = {{2, "spawn"}, {3, "spawn1"}}, .titanAt = 4, .winAt = 5}) {
    define("onDeployStart", &SP_mission8ALT_b::onDeployStart);
    define("onCameraAnimationFinish", &SP_mission8ALT_b::onCameraAnimationFinish);
    define("onLevelStart", &SP_mission8ALT_b::onLevelStart);
    define("onTalkingHeadFinish", &SP_mission8ALT_b::onTalkingHeadFinish);
  }

 private:
  void onDeployStart() {
    createStartingTroops(false);
    SetWinnable(false);
    SetMultipleUnitSelectionButtonEnabled(true);
    SetAutoOrdersButtonEnabled(false);
    SetFightButtonEnabled(false);
    SetStandGuardButtonEnabled(false);
  }

  // The host's multiple-selection lesson runs by itself; Fight unlocks by clock whatever the player does.
  void onCameraAnimationFinish(const std::string& cameraName) {
    if (cameraName != "CAMERA_INTRO*") return;
    say(*this, inPosition(kGuard, "TXT_FTUE_CAMPAIGN_SELECT_ALL", "BOTTOM_RIGHT"));
    TriggerLesson("MULTISELECT_START_CONFIRM");
    AddTimer(6, &SP_mission8ALT_b::showFightButton);
    AddTimer(7, &SP_mission8ALT_b::removeText);
  }

  void showFightButton() { SetFightButtonEnabled(true); }

  void onLevelStart() {
    openFight();
    say(*this, inPosition(kKobar, "TXT_FTUE2_BATTLE_4A"));
    AddTimer(4, &SP_mission8ALT_b::removeText);
  }

  // Shown only after Fight was pressed.
  void onTalkingHeadFinish(const std::string& text) {
    if (text == "TXT_FTUE2_BATTLE_4A") SetFightButtonEnabled(true);
  }
};

class SP_mission8ALT_c final : public KillGatedFight<TapEnemyLesson> {
 public:
  SP_mission8ALT_c()
      : KillGatedFight({.titanAt = 2, .winAt = 3},
                       TapEnemyForm{.introLine = inPosition(kGuard, "TXT_SP2A_BATTLE_NEW"),
                                    .tapUnitType = "Archer*",
                                    .tapEnemyLine = inPosition(kGuard, "TXT_INTRO_TEXT_3")},
                       secureTheCityNewRow()) {
    // The lesson's flags start with no value here, which reads as false; the tap movie of the
    // "Militia" list is never asked for.
    shouldPlayTapUnitMovie = false;
  }

 private:
  // No battlefield animation and no SetWinnable at deploy.
  void onDeployStart() override {
    lockLessonHud();
    SpawnUnits("MilitiaCentre");
    restartOrLockSelection();
  }

  void scheduleTapUnit() override { AddTimer(1, &SP_mission8ALT_c::selectArcher); }
  void selectArcher() { tapFirstOfType(); }

  // The tutorial movie stays, selection and `inDeploy` are left as they are.
  void onLevelStart() override {
    openFight();
    SetWinnable(false);
  }

  void onTalkingHeadFinish(const std::string&) override {}
};

}  // namespace

std::vector<LevelEntry> killGatedLessonLevels() {
  return {
      kindLevel<SP_mission8ALT_b>("SP_mission8ALT_b", "tutorials"),
      kindLevel<SP_mission8ALT_c>("SP_mission8ALT_c", "tutorials"),
  };
}

}  // namespace bs::levels::tutorials
