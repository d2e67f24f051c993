// The mission chain: short missions that open a battle the same way. The HUD is locked at deploy,
// the intro camera's end starts the opening line or lines, and only the close of a named line unlocks
// the Fight button; auto orders and multiple selection stay locked for the whole battle. The fights
// against one group and the wave missions each build on that opening.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "TroopFormationConfig/single_player/single_player.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels::single_player {

using idioms::Hud;

struct Opening {
  const char* portrait = kGuardPortrait;
  std::vector<const char*> lines;  // shown in turn; the last is the unlock key
  const char* position = "TOP_LEFT";
  bool dismiss = false;  // lines the player dismisses rather than ones that close by themselves
};

class ChainMission : public Level {
 protected:
  explicit ChainMission(Opening opening) : opening_(std::move(opening)) {
    define(handler::onDeployStart, &ChainMission::onDeployStart);
    define(handler::onLevelStart, &ChainMission::onLevelStart);
    define(handler::onCameraAnimationFinish, &ChainMission::onCameraAnimationFinish);
    define(handler::onTalkingHeadFinish, &ChainMission::onTalkingHeadFinish);
  }
  virtual void onDeployStart() = 0;
  virtual void onLevelStart() = 0;
  virtual void lineClosed(const std::string& /*text*/) {}
  void lock(std::initializer_list<Hud> buttons) { idioms::setHud(*this, buttons, false); }

 private:
  void onCameraAnimationFinish(std::string camera) {
    if (camera != "CAMERA_INTRO*") return;
    for (const char* line : opening_.lines) {
      if (opening_.dismiss)
        ShowDialogDismissInPosition(opening_.portrait, line, opening_.position);
      else
        ShowDialogInPosition(opening_.portrait, line, opening_.position);
    }
  }
  void onTalkingHeadFinish(std::string text) {
    if (text == opening_.lines.back()) SetFightButtonEnabled(true);
    lineClosed(text);
  }

  const Opening opening_;
};

}  // namespace bs::levels::single_player
