/*
 * Runs the intro as a chain of timers in which each step arms the next, the second line being an
 * optional link before the unlock. The chain never calls lockHud.
 */
#include "TroopFormationConfig/campaign/chapter4_8/framed_intro.hpp"

namespace bs::levels::ch48 {

FramedIntroLevel::FramedIntroLevel(std::string line, std::string secondLine)
    : line_(std::move(line)), secondLine_(std::move(secondLine)) {
  define(handler::onCameraAnimationFinish, &FramedIntroLevel::onCameraAnimationFinish);
}

void FramedIntroLevel::lockHud() { setIntroHud(*this, false); }

void FramedIntroLevel::onCameraAnimationFinish(std::string cameraName) {
  if (cameraName == "CAMERA_INTRO*") AddTimer(0.1, &FramedIntroLevel::framecamera);
}

void FramedIntroLevel::framecamera() {
  FrameCamera("camera");
  framed();
  ShowDialog(idioms::kGuardPortrait, line_);
  EnableCameraControl(false);
  AddTimer(5, ReturnCamera);
  // With a second line the buttons unlock 6 + 6 = 12 s after the framing, otherwise at 6 s, one
  // second after ReturnCamera.
  if (secondLine_.empty())
    AddTimer(6, &FramedIntroLevel::buttonunlock);
  else
    AddTimer(6, &FramedIntroLevel::intro);
}

void FramedIntroLevel::intro() {
  ShowDialog(idioms::kGuardPortrait, secondLine_);
  AddTimer(6, &FramedIntroLevel::buttonunlock);
}

void FramedIntroLevel::buttonunlock() { setIntroHud(*this, true); }

}  // namespace bs::levels::ch48
