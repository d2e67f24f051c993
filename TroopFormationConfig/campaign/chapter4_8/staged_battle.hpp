// The staged battle: side 2 (the player's future allies) and side 3 (their attackers) already fight
// when the battle begins, harmless and unharmed, until the member's story condition switches side 2 to
// the player and side 3 to the enemy. Around the switch runs the usual kill counter.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "TroopFormationConfig/campaign/chapter4_8/common.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels::ch48 {

// One staged pair: the spawn-id patterns of its side-2 and side-3 parties.
struct StagedParties {
  std::string side2 = "*";
  std::string side3 = "*";
};

class StagedBattle : public Level {
 protected:
  explicit StagedBattle(std::vector<StagedParties> parties = {{}}) : parties_(std::move(parties)) {}

  // Staging, on the units recreated at Fight: each party's units deal no damage and take none. The
  // parties are asked for afresh at every step, so only units standing now are touched.
  void SetAI1();
  void SetAI2();
  // Side 2 of `p` to the player, then side 3 to the enemy, each unit dealing and taking damage again;
  // `logEach` prints every unit before it changes side.
  void switchParties(const StagedParties& p, bool logEach = false);
  void endgame();

  const std::vector<StagedParties> parties_;
  int destroyed = 0;

 private:
  void stage(const std::string& pattern, int side);
  void release(const std::string& pattern, int from, int to, bool logEach);
};

// The members switched by the first attacker that reaches "NEW_SHAPE" (live from deploy).
class NewShapeStagedBattle : public StagedBattle {
 protected:
  explicit NewShapeStagedBattle(StagedParties parties) : StagedBattle({std::move(parties)}) {
    define("onTriggerEnter_trigger_NEW_SHAPE", &NewShapeStagedBattle::onTriggerEnter_trigger_NEW_SHAPE);
  }
  void armNewShape() {
    SetTriggerCallbacks("NEW_SHAPE", &NewShapeStagedBattle::onTriggerEnter_trigger_NEW_SHAPE, nil);
  }
  virtual void onTriggerEnter_trigger_NEW_SHAPE(UnitHandle unit) {
    if (!idioms::firstAttackerIn(*this, "NEW_SHAPE", unit)) return;
    switchParties(parties_[0]);
  }
};

}  // namespace bs::levels::ch48
