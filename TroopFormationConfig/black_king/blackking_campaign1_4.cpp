// "trigger1" releases three arrivals over 26 seconds, the titan last and warned.
#include "TroopFormationConfig/black_king/black_king.hpp"
#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels::black_king {
namespace {

using enum LevelGlobal;

// One attacker entering "trigger1" starts the chain: "spawn1" at once, "spawn2" after 12.5 s, the
// titan's warning at 25 s and the titan itself at 26 s. The later steps run on timers alone,
// whatever has been killed meanwhile.
class Campaign1_4 final : public BlackKingBattle {
 public:
  explicit Campaign1_4(BlackKingLevel row) : BlackKingBattle(std::move(row)) {
    define(handler::onLevelStart, &Campaign1_4::onLevelStart);
    define("trigger1_onTriggerEnter", &Campaign1_4::trigger1_onTriggerEnter);
    define("Spawn2", &Campaign1_4::Spawn2);
    define("SpawnTitan", &Campaign1_4::SpawnTitan);
    define("TitanSpawn", &Campaign1_4::TitanSpawn);
  }

 private:
  // Not virtual in the base, so the define in the constructor is what puts this in the base
  // handler's place.
  void onLevelStart() {
    SetWinnable(true);
    SetTriggerCallbacks("trigger1", &Campaign1_4::trigger1_onTriggerEnter, nil);
  }
  void trigger1_onTriggerEnter(UnitHandle unit) {
    // A unit that is not an attacker returns before DisableTrigger, so the area stays armed.
    if (!unit.attacker()) return;
    guard("TXT_CAMPAIGN_BLACKKING_WEST");
    spawn({"spawn1", Army2});
    AddTimer(12.5, &Campaign1_4::Spawn2);
    AddTimer(25.0, &Campaign1_4::SpawnTitan);
    // Without this, further attackers entering would start more sets of timers.
    DisableTrigger("trigger1");
  }
  void Spawn2() { spawn({"spawn2", Army2}); }
  void SpawnTitan() {
    PlayVFX(kWarningEffect, "fx1");
    AddTimer(1.0, &Campaign1_4::TitanSpawn);
  }
  void TitanSpawn() {
    guard("TXT_CAMPAIGN_BLACKKING_SOUTH");
    spawn({"titan", Army2});
  }
};

}  // namespace

std::vector<LevelEntry> blackking_campaign1_4Levels() {
  return {
      level<Campaign1_4>("blackking_campaign1_4", chapter1({.start = kTwoStarts,
                                                            .preview = {{"titan"}, {"spawn1"}, {"spawn2"}},
                                                            .queued = {kWarningEffect}}))};
}

}  // namespace bs::levels::black_king
