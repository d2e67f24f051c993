// The trial frame of the titan arena trials: the host's victory held back for the whole battle, Fight
// and multiple selection locked until `enableControls`, the exact intro camera locking the camera and
// selection, a 300 s defeat clock from the battle's start, and a kill counter whose target wins
// (with WAVES bar fill steps where the level has markers). A level adds its steps around the frame's.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "TroopFormationConfig/shared/table_refs.hpp"
#include "TroopFormationConfig/skirmish/skirmish.hpp"
#include "TroopFormationConfig/skirmish/titan_trial.hpp"

namespace bs::levels::skirmish {

// The loss area: a defender standing alone in "lossArea" at a recount `delay` seconds after a check
// loses the battle; two or more are counted again; attackers inside end a check where `attackersBlock`.
struct LossCheck {
  double delay = 3;
  bool attackersBlock = false;
};

struct TrialShape {
  double unlock = 4;                // seconds from the start of deploy to enableControls
  int killTarget = 0;               // the kill count that wins
  std::vector<int> fillSteps = {};  // kill counts k that fill the WAVES bar to k / killTarget
  std::optional<LossCheck> loss = std::nullopt;
  bool unlockAutoOrders = false;  // enableControls also enables the auto-orders button, last
};

// Refuses (TableError) a level `name` with a fill step no count of enemy deaths reaches: an entry of
// `fillSteps` below 1, so that fill would never come. (`killTarget`, the count that wins, is left to
// the level.)
inline void checkTrialShape(std::string_view name, const TrialShape& shape) {
  for (std::size_t k = 0; k < shape.fillSteps.size(); ++k)
    checkReleaseCount(name, "fillSteps", k, shape.fillSteps[k]);
}

// The registration of a trial `L` whose constructor hands `shape` to the frame: the registration checks
// that shape, so a fill step that comes at no death is refused when the registry is built.
template <class L>
LevelEntry trialLevel(LevelName name, const TrialShape& shape) {
  checkTrialShape(name.name, shape);
  return level<L>(std::move(name));
}

class TrialFrame : public Level {
 public:
  explicit TrialFrame(TrialShape shape) : shape_(std::move(shape)) {
    define(handler::QueueAssets, &TrialFrame::QueueAssets);
    define(handler::onCameraAnimationFinish, &TrialFrame::onCameraAnimationFinish);
    define(handler::onDeployStart, &TrialFrame::onDeployStart);
    define(handler::onLevelStart, &TrialFrame::onLevelStart);
    define(handler::onUnitDestroyed, &TrialFrame::onUnitDestroyed);
    define(handler::createStartingTroops, &TrialFrame::createStartingTroops);
    define("enableControls", &TrialFrame::enableControls);
    if (shape_.loss) {
      define("triggercheck", &TrialFrame::triggercheck);
      define("triggercheck2", &TrialFrame::triggercheck2);
    }
  }

 protected:
  // The level's steps before and after the frame's own at deploy, its battle steps (before the
  // clock), the releases of its kill steps, and its preview (a true flag) of the whole force.
  virtual void beforeFrame() {}
  virtual void deploySteps() {}
  virtual void battleSteps() {}
  virtual void afterClock() {}
  virtual void onKill(int /*destroyed*/) {}
  virtual void preview(bool /*forPlinthInspector*/) {}

  // The WAVES bar with the level's markers, in rising order, the last at 1.0.
  void wavesBar() {
    SetVictoryBarType("WAVES");
    for (int k : shape_.fillSteps) AddVictoryBarMarker(static_cast<double>(k) / shape_.killTarget);
    AddVictoryBarMarker(1.0);
  }
  void line(const char* key) { ShowDialogInPosition(kGuardPortrait, key, "BOTTOM_LEFT"); }

  void triggercheck() {
    const double defenders = CountDefendersInTrigger("lossArea");
    if (shape_.loss->attackersBlock && CountAttackersInTrigger("lossArea") > 0) return;
    if (defenders >= 1) AddTimer(shape_.loss->delay, &TrialFrame::triggercheck2);
  }
  void triggercheck2() {
    const double defenders = CountDefendersInTrigger("lossArea");
    if (defenders == 1) {
      line("TXT_BLACKKING_CAMPAIGN3_3_LOSE");
      Lose();
    } else if (defenders >= 2) {
      triggercheck();
    }
  }

  int destroyed = 0;

 private:
  void QueueAssets() { QueueVFX(idioms::kWarningEffect); }
  void onDeployStart() {
    beforeFrame();
    holdVictory(*this);
    SetFightButtonEnabled(false);
    SetMultipleUnitSelectionButtonEnabled(false);
    AddTimer(shape_.unlock, &TrialFrame::enableControls);
    deploySteps();
  }
  void onCameraAnimationFinish(std::string cameraName) {
    if (cameraName != "CAMERA_INTRO") return;
    EnableCameraControl(false);
    EnableSelectionChange(false);
    SetFightButtonEnabled(false);
  }
  void enableControls() {
    SetFightButtonEnabled(true);
    SetMultipleUnitSelectionButtonEnabled(true);
    EnableCameraControl(true);
    EnableSelectionChange(true);
    if (shape_.unlockAutoOrders) SetAutoOrdersButtonEnabled(true);
  }
  void onLevelStart() {
    battleSteps();
    idioms::losingClock(*this, kTrialSeconds);
    afterClock();
  }
  void onUnitDestroyed(UnitHandle unit) {
    if (!countEnemyDeath(unit, destroyed)) return;
    for (int k : shape_.fillSteps)
      if (destroyed == k) SetVictoryBarFill(static_cast<double>(k) / shape_.killTarget);
    onKill(destroyed);
    if (destroyed != shape_.killTarget) return;
    if (!shape_.fillSteps.empty()) SetVictoryBarFill(1.0);
    Win();
  }
  void createStartingTroops(bool forPlinthInspector) { preview(forPlinthInspector); }

  TrialShape shape_;
};

}  // namespace bs::levels::skirmish
