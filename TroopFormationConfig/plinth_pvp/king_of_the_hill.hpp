// The zone modes around "Capture1": a poll every 3 s until an attacker stands in the zone, a wave 10 s
// after each failed poll, and a 60 s hold under a 64 s clock with "spawn2" streaming in, won 3 s after
// the hold. In the mode's first form the hold starts at the capture; in the second at Fight.
#pragma once

#include "scripting/level.hpp"

namespace bs::levels {

struct ZoneMode {
  bool holdFromFight = false;  // the hold, clock and stream start at Fight, whatever the zone
  Value spawn1Level{};         // no value: the default level
  Value spawn2Level{};
};

class KingOfTheHill final : public Level {
 public:
  explicit KingOfTheHill(const ZoneMode& mode);

 private:
  void onDeployStart();
  void createStartingTroops(Value forPlinthInspector);
  void onLevelStart();
  void onAttackerDestroyed();
  void triggercheck();
  void Success();
  void Capture1_onTriggerLeave(UnitHandle unit);
  void enemywave();
  void wincondition();
  void Spawnloop();
  void Victory();
  void timeoutWin();
  void removeText();

  void startHold();

  const ZoneMode mode_;
  bool AttackersZone1 = false;
  bool Captured1 = false;
};

}  // namespace bs::levels
