// One talking-head line as the tutorial levels and the order lesson state it: which of the host's
// dialogue calls shows it, with its portrait, text and corner, and whether a timer hides it again. Levels
// that differ only in how they say their lines keep the lines as data and show them through `say` and
// `sayLater`.
#pragma once

#include "scripting/idioms.hpp"
#include "scripting/level.hpp"

namespace bs::levels::tutorials {

struct Say {
  enum Form { Plain, Dismiss, InPosition, EternalInPosition };
  Form form = InPosition;
  const char* portrait = "";
  const char* key = "";
  const char* position = "BOTTOM_LEFT";
  double hideAfter = 0;  // a HideDialog timer this many seconds after the line shows; 0: none

  constexpr Say hiddenAfter(double seconds) const {
    Say s = *this;
    s.hideAfter = seconds;
    return s;
  }
};

// ShowDialog: the host's default place, closes by itself.
constexpr Say plain(const char* portrait, const char* key) { return {Say::Plain, portrait, key, ""}; }
// ShowDialogDismiss: stays until the player dismisses it.
constexpr Say dismiss(const char* portrait, const char* key) { return {Say::Dismiss, portrait, key, ""}; }
// ShowDialogInPosition: a corner of the screen, closes by itself.
constexpr Say inPosition(const char* portrait, const char* key, const char* position = "BOTTOM_LEFT") {
  return {Say::InPosition, portrait, key, position};
}
constexpr Say eternalInPosition(const char* portrait, const char* key, const char* position = "BOTTOM_LEFT") {
  return {Say::EternalInPosition, portrait, key, position};
}

using idioms::kGuardPortrait;
inline constexpr const char* kKobar = "talkingheads/full/Kobar";
inline constexpr const char* kSoldier = "talkingheads/full/soldier";
inline constexpr const char* kTewin = "talkingheads/full/Tewin";
inline constexpr const char* kKnight = "talkingheads/full/knight";
inline constexpr const char* kFallenKing = "talkingheads/full/fallenking";

// Shows the line now (and arms its hide timer).
inline void say(Level& level, const Say& s) {
  switch (s.form) {
    case Say::Plain:
      level.ShowDialog(s.portrait, s.key);
      break;
    case Say::Dismiss:
      level.ShowDialogDismiss(s.portrait, s.key);
      break;
    case Say::InPosition:
      level.ShowDialogInPosition(s.portrait, s.key, s.position);
      break;
    case Say::EternalInPosition:
      level.ShowDialogEternalInPosition(s.portrait, s.key, s.position);
      break;
  }
  if (s.hideAfter > 0) level.AddTimer(s.hideAfter, level.HideDialog);
}

// Shows the line by a timer that calls the dialogue operation itself (a 0 s delay: at the next timer
// call); its hide timer counts from the moment the line shows.
inline void sayLater(Level& level, double delay, const Say& s) {
  switch (s.form) {
    case Say::Plain:
      level.AddTimer(delay, level.ShowDialog, s.portrait, s.key);
      break;
    case Say::Dismiss:
      level.AddTimer(delay, level.ShowDialogDismiss, s.portrait, s.key);
      break;
    case Say::InPosition:
      level.AddTimer(delay, level.ShowDialogInPosition, s.portrait, s.key, s.position);
      break;
    case Say::EternalInPosition:
      level.AddTimer(delay, level.ShowDialogEternalInPosition, s.portrait, s.key, s.position);
      break;
  }
  if (s.hideAfter > 0) level.AddTimer(delay + s.hideAfter, level.HideDialog);
}

}  // namespace bs::levels::tutorials
