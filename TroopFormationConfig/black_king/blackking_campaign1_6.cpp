// The enemy camp and its titan parked until the player's army reaches "front" or "flank".
#include "TroopFormationConfig/black_king/black_king.hpp"
#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels::black_king {
namespace {

using enum LevelGlobal;

// The start groups stand guard without gaining awareness, and AI spells are off, until an attacker
// enters either area. Both ways lead to release, which wakes the camp 2 s later and the titan 7 s
// later; the flank adds a spoken line.
class Campaign1_6 final : public BlackKingBattle {
 public:
  explicit Campaign1_6(BlackKingLevel row) : BlackKingBattle(std::move(row)) {
    define(handler::onCameraAnimationFinish, &Campaign1_6::onCameraAnimationFinish);
    define(handler::onLevelStart, &Campaign1_6::onLevelStart);
    define("front_onTriggerEnter", &Campaign1_6::front_onTriggerEnter);
    define("flank_onTriggerEnter", &Campaign1_6::flank_onTriggerEnter);
    define("Standstilltitan", &Campaign1_6::Standstilltitan);
    define("awarenesscamp", &Campaign1_6::awarenesscamp);
    define("awarenesstitan", &Campaign1_6::awarenesstitan);
  }

 private:
  void onCameraAnimationFinish(std::string cameraName) {
    // An exact comparison: the asterisk is a character of the name here, not a wildcard.
    if (cameraName == "CAMERA_INTRO*") guard("TXT_EVENT_BLACKKING1_6_1");
  }
  void onLevelStart() {
    SetTriggerCallbacks("front", &Campaign1_6::front_onTriggerEnter, nil);
    SetTriggerCallbacks("flank", &Campaign1_6::flank_onTriggerEnter, nil);
    AddTimer(0, &Campaign1_6::Standstilltitan);
    DisableAiSpells();
  }
  // Stand guard is set per unit but awareness per group, so the group call repeats with the same
  // value for each living unit and is not made at all for a group with none left.
  void park(const char* group, bool parked) {
    for (UnitHandle u : living(group)) {
      SetUnitStandGuard(u, parked);
      SetCanGrowAwareness(group, !parked);
    }
  }
  void Standstilltitan() {
    for (const char* g : {"titan", "start", "start1"}) park(g, true);
  }
  void release() {
    // Both areas go off together; otherwise an attacker reaching the second one would run the
    // release and its timers again.
    DisableTrigger("front");
    DisableTrigger("flank");
    EnableAiSpells();
    AddTimer(2.0, &Campaign1_6::awarenesscamp);
    AddTimer(7.0, &Campaign1_6::awarenesstitan);
  }
  void front_onTriggerEnter(UnitHandle unit) {
    if (unit.attacker()) release();
  }
  void flank_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    guard("TXT_EVENT_BLACKKING1_6_2");
    release();
  }
  void awarenesscamp() {
    park("start", false);
    park("start1", false);
  }
  void awarenesstitan() { park("titan", false); }
};

}  // namespace

std::vector<LevelEntry> blackking_campaign1_6Levels() {
  const BlackKingLevel row = chapter1({.start = {{"start", Army1}, {"start1"}, {"titan"}},
                                       .deployAgain = {{"titan"}, {"start", Army1}, {"start1"}}});
  return {level<Campaign1_6>("blackking_campaign1_6", row)};
}

}  // namespace bs::levels::black_king
