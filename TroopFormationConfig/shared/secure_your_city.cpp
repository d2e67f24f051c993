// The order lesson: SecureYourCity told whole, the lines and numbers of SecureTheCityNew, and the
// tap-enemy form the later lessons build on.
#include "TroopFormationConfig/shared/secure_your_city.hpp"

namespace bs::levels::tutorials {

// ---- SecureYourCity ------------------------------------------------------------------------------

SecureYourCity::SecureYourCity(OrderLessonRow row) : row_(row) {
  define(handler::onDeployStart, &SecureYourCity::onDeployStart);
  define(handler::onCameraAnimationFinish, &SecureYourCity::onCameraAnimationFinish);
  define(handler::onUnitSelected, &SecureYourCity::onUnitSelected);
  define(handler::onUnitOrderGiven, &SecureYourCity::onUnitOrderGiven);
  define(handler::onLevelStart, &SecureYourCity::onLevelStart);
  define(handler::onUnitDestroyed, &SecureYourCity::onUnitDestroyed);
  define(handler::onTalkingHeadFinish, &SecureYourCity::onTalkingHeadFinish);
}

void SecureYourCity::onDeployStart() {
  PlayBattlefieldAnimation("ELDERSTONE2");
  lockLessonHud();
  restartOrLockSelection();
}

void SecureYourCity::lockLessonHud() {
  SetMultipleUnitSelectionButtonEnabled(false);
  SetStandGuardButtonEnabled(false);
  inDeploy = true;
  SetAutoOrdersButtonEnabled(false);
  DisableNecromancer(true);
}

void SecureYourCity::restartOrLockSelection() {
  if (HasBattleBeenRestarted()) {
    // Selection and Fight stay free; the lesson will not run.
    say(*this, row_.restartLine);
    orderGiven = true;
    shouldPlayTapUnitMovie = false;
  } else {
    // Nothing may be selected before the first line.
    EnableSelectionChange(false);
    SetFightButtonEnabled(false);
  }
}

void SecureYourCity::onCameraAnimationFinish(const std::string& cameraName) {
  if (cameraName == "CAMERA_INTRO*") {
    if (orderGiven) return;
    say(*this, row_.selectLine);
    EnableSelectionChange(true);
    playTapUnitMovie();
    if (row_.placesCamera) AddTimer(0, SetPanningCamera, 12.4, -106.5, 41.6, -0.41, -0.27);
  } else if (cameraName == "BATTLE_START") {
    if (row_.placesCamera) placeCamera();
  }
}

void SecureYourCity::playTapUnitMovie() {
  if (!shouldPlayTapUnitMovie) return;
  const UnitHandle marked = GetUnits("*", "Militia", 0).at(row_.tapMovieUnit - 1);
  if (marked) PlayTutorialMovieOnUnit(kTapMovie, marked);
  shouldPlayTapUnitMovie = false;
}

void SecureYourCity::onUnitSelected(UnitHandle unit) {
  // An enemy, or any unit once the lesson is done, changes nothing.
  if (!inDeploy || !unit.attacker() || orderGiven) return;
  shouldPlayTapUnitMovie = false;
  CloseTutorialMovie();
  HideDialog();
  say(*this, row_.orderLine);
  AddTimer(0.1, PlayTutorialMovieOnUnit, kOrderMovie, unit);
  // The player keeps this unit selected until the order.
  EnableSelectionChange(false);
  waitingForOrder = true;
}

// Any order type counts.
void SecureYourCity::onUnitOrderGiven(UnitHandle, const std::string&) {
  if (!inDeploy || !waitingForOrder) return;
  waitingForOrder = false;
  orderGiven = true;
  CloseTutorialMovie();
  EnableSelectionChange(true);
  afterOrder();
}

void SecureYourCity::afterOrder() {
  AddTimer(1, HideDialog);
  sayLater(*this, 1, row_.confirmLine);
  AddTimer(1, SetFightButtonEnabled, true);
}

void SecureYourCity::onLevelStart() {
  SetMultipleUnitSelectionButtonEnabled(false);
  SetStandGuardButtonEnabled(false);
  inDeploy = false;
  EnableSelectionChange(true);
  if (row_.battleClock > 0) SetBattleTimeoutTime(row_.battleClock, 0);
  HideDialog();
  if (row_.placesCamera) placeCamera();
  CloseTutorialMovie();
}

void SecureYourCity::onUnitDestroyed(UnitHandle) { CloseTutorialMovie(); }

void SecureYourCity::onTalkingHeadFinish(const std::string& text) {
  print("onTalkingHeadFinish: '" + text + "'");
}

OrderLessonRow secureTheCityNewRow() {
  return {
      .restartLine = inPosition(kGuardPortrait, "TXT_SP1A_BATTLE_RESTARTED"),
      .selectLine = inPosition(kGuardPortrait, "TXT_FTUE2_BATTLE_1A").hiddenAfter(5),
      .tapMovieUnit = 2,
      .placesCamera = false,
      .orderLine = inPosition(kGuardPortrait, "TXT_FTUE2_BATTLE_1B").hiddenAfter(5),
      .confirmLine = inPosition(kGuardPortrait, "TXT_FTUE2_BATTLE_1C"),
  };
}

// ---- the tap-enemy form ----------------------------------------------------------------------------

TapEnemyLesson::TapEnemyLesson(TapEnemyForm form, OrderLessonRow row) : SecureYourCity(row), form_(form) {}

void TapEnemyLesson::onCameraAnimationFinish(const std::string& cameraName) {
  if (cameraName != "CAMERA_INTRO*" || orderGiven) return;
  say(*this, form_.introLine);
  EnableSelectionChange(true);
  scheduleTapUnit();
}

void TapEnemyLesson::scheduleTapUnit() { AddTimer(1, &TapEnemyLesson::selectTitan); }

void TapEnemyLesson::tapFirstOfType() {
  const UnitHandle marked = GetUnits("*", form_.tapUnitType, 0).first();
  if (marked) PlayTutorialMovieOnUnit(kTapMovie, marked);
}

// Any player unit completes the step, not only the marked one. Fight stays locked until the order, so
// this falls in the deploy phase without a test of `inDeploy`.
void TapEnemyLesson::onUnitSelected(UnitHandle unit) {
  if (!unit.attacker() || orderGiven) return;
  shouldPlayTapUnitMovie = false;
  CloseTutorialMovie();
  EnableSelectionChange(false);
  waitingForOrder = true;
  AddTimer(0.5, &TapEnemyLesson::tapEnemy);
}

void TapEnemyLesson::tapEnemy() {
  say(*this, form_.tapEnemyLine);
  const UnitHandle enemy = GetUnits("MilitiaCentre", "*", 1).first();
  if (enemy) PlayTutorialMovieOnUnit(kTapMovie, enemy);
}

void TapEnemyLesson::afterOrder() {
  AddTimer(1, &TapEnemyLesson::frameCam);  // the level never returns the camera
  sayLater(*this, 1, form_.fightLine);
  AddTimer(1, SetFightButtonEnabled, true);
}

}  // namespace bs::levels::tutorials
