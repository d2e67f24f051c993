// The zone-majority poll of the zone-denial levels: every 3 s the defenders and the attackers inside
// the zone are counted; more defenders set the verdict, more attackers clear it, a tie keeps it.
// A poll that leaves the verdict set loses the battle 3 s later, and nothing cancels that.
#pragma once

#include "TroopFormationConfig/campaign/chapter9_11/common.hpp"

namespace bs::levels::ch911 {

class ZoneMajority : public Level {
 protected:
  explicit ZoneMajority(const char* zone) : zone_(zone) {
    define("triggercheck", &ZoneMajority::triggercheck);
    define("Success", &ZoneMajority::Success);
    define("EndMission", &ZoneMajority::EndMission);
  }

  void triggercheck() {
    const int defenders = CountDefendersInTrigger(zone_);
    const int attackers = CountAttackersInTrigger(zone_);
    if (defenders > attackers)
      capture = true;
    else if (defenders < attackers)
      capture = false;
    Success();
  }

  void Success() {
    AddTimer(3, &ZoneMajority::triggercheck);
    if (!capture) return;
    whenHeld();
    AddTimer(3, &ZoneMajority::EndMission);
  }

  void EndMission() { Lose(); }

  // What the level shows at a poll that finds the zone held by the enemy, before its defeat is set.
  virtual void whenHeld() {}

  bool capture = false;

 private:
  const char* zone_;
};

}  // namespace bs::levels::ch911
