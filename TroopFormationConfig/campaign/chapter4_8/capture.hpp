// The capture template: a zone marked by a target circle, polled every 3 s from Fight for attackers
// and defenders inside; each member decides by its rule whether the zone is taken and reacts in its
// own way (a counter-attack, a win at once or 3 s later, a 60 s hold). The survive variant marks the
// zone but never polls it.
#pragma once

#include <string>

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

}  // namespace bs::levels::ch48
