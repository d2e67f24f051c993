/*
 * Each poll samples the zone, re-arms itself and only then reacts, so a whenTaken that calls
 * cancelPolls also cancels the timer just set.
 */
#include "TroopFormationConfig/campaign/chapter4_8/capture.hpp"

namespace bs::levels::ch48 {

void CapturePoll::triggercheck() {
  DefendersZone1 = CountDefendersInTrigger(zone_) > 0;
  AttackersZone1 = CountAttackersInTrigger(zone_) > 0;
  Success();
}

void CapturePoll::Success() {
  AddTimer(3.0, &CapturePoll::triggercheck);
  Captured1 = AttackersZone1 && !(needsNoDefender_ && DefendersZone1);
  if (Captured1)
    whenTaken();
  else
    whenNotTaken();
}

}  // namespace bs::levels::ch48
