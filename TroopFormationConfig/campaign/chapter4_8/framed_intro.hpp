// The framed intro of a few chapter 4 levels: the Auto orders, Fight and Multiple selection buttons
// locked at deploy; 0.1 s after the intro camera the view framed at "camera" with one line and the
// camera control taken; the view handed back 5 s later and the buttons unlocked 6 s after the framing,
// or, where the level has a second intro line, that line then and the buttons 6 s after it.
#pragma once

#include <string>

#include "TroopFormationConfig/campaign/chapter4_8/common.hpp"

namespace bs::levels::ch48 {

class FramedIntroLevel : public Level {
 protected:
  explicit FramedIntroLevel(std::string line, std::string secondLine = {});

  void lockHud();
  void onCameraAnimationFinish(std::string cameraName);
  void framecamera();
  // What a level shows with the framing, between the framing and its line.
  virtual void framed() {}
  void intro();
  void buttonunlock();

 private:
  const std::string line_, secondLine_;
};

}  // namespace bs::levels::ch48
