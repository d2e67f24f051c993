// The order lesson of the first tutorial battles, as a class other levels derive from.
//
// During the deploy phase, after the intro camera, a tap movie marks one of the player's units; the
// player must select one of his units and give it any order, and only then does the Fight button
// unlock. A restarted battle skips the lesson. The state is carried by `inDeploy`, `orderGiven`,
// `waitingForOrder` and `shouldPlayTapUnitMovie`; once `orderGiven` is true no step acts again.
//
// `SecureYourCity` is the lesson whole, its lines and numbers in an `OrderLessonRow` (the defaults are
// SecureYourCity's own). `TapEnemyLesson` is the form that marks a titan or an archer and then an enemy
// instead of showing the order movie. Every handler and step is virtual or protected, so a level that
// runs the lesson with a different deploy, intro, order step or battle overrides only those.
#pragma once

#include <cstddef>
#include <string>

#include "TroopFormationConfig/shared/talking_heads.hpp"
#include "scripting/level.hpp"

namespace bs::levels::tutorials {

inline constexpr const char* kTapMovie = "Media/UI/Tutorial_UnitCommands.swf";
inline constexpr const char* kOrderMovie = "Media/UI/Tutorial_UnitCommands02.swf";

struct OrderLessonRow {
  Say restartLine = plain(kGuardPortrait, "TXT_SP1A_BATTLE_RESTARTED");
  Say selectLine = dismiss(kGuardPortrait, "TXT_SP1A_SELECT_UNIT");  // at the end of the intro camera
  std::size_t tapMovieUnit = 3;  // which unit of the player's "Militia" list carries the tap movie
  bool placesCamera = true;      // the panning camera at the intro's end, at level start, at "BATTLE_START"
  Say orderLine = dismiss(kGuardPortrait, "TXT_SP1A_GIVE_ORDER");     // once a unit is selected
  Say confirmLine = plain(kGuardPortrait, "TXT_SP1A_GIVE_ORDER_OK");  // 1 s after the order
  double battleClock = 120;  // SetBattleTimeoutTime at level start; 0: no clock
};

class SecureYourCity : public Level {
 public:
  explicit SecureYourCity(OrderLessonRow row = {});

 protected:
  // ---- handlers ----
  virtual void onDeployStart();
  virtual void onCameraAnimationFinish(const std::string& cameraName);
  virtual void onUnitSelected(UnitHandle unit);
  virtual void onUnitOrderGiven(UnitHandle unit, const std::string& orderType);
  virtual void onLevelStart();
  virtual void onUnitDestroyed(UnitHandle unit);
  virtual void onTalkingHeadFinish(const std::string& text);

  // ---- steps ----
  // Multiple selection and Stand guard off, `inDeploy` true, Auto orders off, no necromancer.
  void lockLessonHud();
  // On a restart: the restart line, and the lesson is marked done. Otherwise selection and Fight lock.
  void restartOrLockSelection();
  // The tap movie on the row's unit of the player's "Militia" list, once; none if the list is short.
  void playTapUnitMovie();
  // What follows the order (the confirmation line and the Fight unlock, 1 s later).
  virtual void afterOrder();
  void placeCamera() { SetPanningCamera(12.4, -106.5, 41.6, -0.41, -0.27); }
  void removeText() { HideDialog(); }

  OrderLessonRow row_;
  bool orderGiven = false;
  bool waitingForOrder = false;
  bool shouldPlayTapUnitMovie = true;
  bool inDeploy = false;  // no value until onDeployStart, which reads the same as false
};

// The lesson's other form: after the intro line the tap movie marks the first player unit of a
// unit-type pattern, a selection brings the tap-enemy step (a line and a tap movie on an enemy) instead
// of the order movie, and the order frames the camera, shows the fight line and unlocks Fight.
struct TapEnemyForm {
  Say introLine = inPosition(kGuardPortrait, "TXT_FTUE_STORY_INFO1");
  const char* tapUnitType = "RagnarHero*";
  Say tapEnemyLine = inPosition(kKobar, "TXT_INTRO_TEXT_3");
  Say fightLine = inPosition(kGuardPortrait, "TXT_FTUE_CAMPAIGN_FIGHT").hiddenAfter(5);
};

// SecureTheCityNew's lines and numbers (the tap-enemy form keeps its restart line and camera).
OrderLessonRow secureTheCityNewRow();

class TapEnemyLesson : public SecureYourCity {
 public:
  TapEnemyLesson(TapEnemyForm form, OrderLessonRow row);

 protected:
  void onCameraAnimationFinish(const std::string& cameraName) override;
  void onUnitSelected(UnitHandle unit) override;
  void afterOrder() override;

  // Schedules the tap movie 1 s after the intro line (`selectTitan` here).
  virtual void scheduleTapUnit();
  void selectTitan() { tapFirstOfType(); }
  void tapFirstOfType();
  void tapEnemy();
  void frameCam() { FrameCamera("cam"); }

  TapEnemyForm form_;
};

}  // namespace bs::levels::tutorials
