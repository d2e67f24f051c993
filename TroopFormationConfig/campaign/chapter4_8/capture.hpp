// The capture template: a zone marked by a target circle, polled every 3 s from Fight for attackers
// and defenders inside; each member decides by its rule whether the zone is taken and reacts in its
// own way (a counter-attack, a win at once or 3 s later, a 60 s hold). The survive variant marks the
// zone but never polls it.
#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "TroopFormationConfig/campaign/chapter4_8/common.hpp"

namespace bs::levels::ch48 {

// The capture-zone poll that every polling member shares.
class CapturePoll : public Level {
 protected:
  // `needsNoDefender`: taken only with at least one attacker and no defender inside (else any
  // attacker inside takes it).
  CapturePoll(std::string zone, bool needsNoDefender)
      : zone_(std::move(zone)), needsNoDefender_(needsNoDefender) {}

  // One poll: what stands in the zone now, then Success.
  void triggercheck();
  // Re-arms the poll, then judges the zone and reacts.
  void Success();
  virtual void whenTaken() = 0;
  virtual void whenNotTaken() {}
  void cancelPolls() { CancelTimer(&CapturePoll::triggercheck); }

  bool AttackersZone1 = false;
  bool DefendersZone1 = true;
  bool Captured1 = false;  // the last poll found the zone taken

 private:
  const std::string zone_;
  const bool needsNoDefender_;
};

// A one-shot trap of the capture members: the first attacker in the area brings its groups.
struct CaptureTrap {
  const char* area;
  std::vector<GroupSpawn> groups;
};

// Won with the zone held by attackers alone: at once (campaign6g_3) or 3 s after the first such poll
// (campaign7a_4); both arm their traps at Fight and poll to the end of the battle.
class CaptureAndWin : public CapturePoll {
 protected:
  CaptureAndWin(std::string zone, std::vector<CaptureTrap> traps)
      : CapturePoll(zone, true), zone_(std::move(zone)), traps_(std::move(traps)) {
    define(handler::onDeployStart, &CaptureAndWin::onDeployStart);
    define(handler::createStartingTroops, &CaptureAndWin::createStartingTroops);
    define(handler::onLevelStart, &CaptureAndWin::onLevelStart);
    for (const CaptureTrap& trap : traps_) {
      Function fn([this, &trap](UnitHandle unit) { trapEntered(trap, unit); },
                  names_.emplace_back(std::string(trap.area) + "_onTriggerEnter").c_str());
      define(fn.name(), fn);
      callbacks_.push_back(fn);
    }
  }
  virtual void onDeployStart() = 0;
  virtual void createStartingTroops(Value forPlinthInspector) = 0;
  void onLevelStart() {
    for (std::size_t i = 0; i < traps_.size(); ++i) SetTriggerCallbacks(traps_[i].area, callbacks_[i], nil);
    SetTriggerCallbacks(zone_, nil, nil);
    triggercheck();
    idioms::losingClock(*this, 360);
  }
  virtual Value trapLevel() const = 0;

 private:
  void trapEntered(const CaptureTrap& trap, UnitHandle unit) {
    if (!unit.attacker()) return;
    for (const GroupSpawn& s : trap.groups) request(*this, s, {.Army = trapLevel()});
    DisableTrigger(trap.area);
  }

  const std::string zone_;
  const std::vector<CaptureTrap> traps_;
  std::deque<std::string> names_;
  std::vector<Function> callbacks_;
};

}  // namespace bs::levels::ch48
