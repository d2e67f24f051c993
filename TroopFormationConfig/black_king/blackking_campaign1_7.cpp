// Three trap ambushes, each once, without warning.
#include "TroopFormationConfig/black_king/black_king.hpp"
#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels::black_king {
namespace {

using enum LevelGlobal;

// Each area is tied to one group and switches off itself alone, so the three ambushes can come in
// any order or not at all.
class Campaign1_7 final : public BlackKingBattle {
 public:
  explicit Campaign1_7(BlackKingLevel row) : BlackKingBattle(std::move(row)) {
    define(handler::onLevelStart, &Campaign1_7::onLevelStart);
    define("trap_onTriggerEnter", &Campaign1_7::trap_onTriggerEnter);
    define("trap1_onTriggerEnter", &Campaign1_7::trap1_onTriggerEnter);
    define("trap2_onTriggerEnter", &Campaign1_7::trap2_onTriggerEnter);
  }

 private:
  void onLevelStart() {
    SetTriggerCallbacks("trap", &Campaign1_7::trap_onTriggerEnter, nil);
    SetTriggerCallbacks("trap1", &Campaign1_7::trap1_onTriggerEnter, nil);
    SetTriggerCallbacks("trap2", &Campaign1_7::trap2_onTriggerEnter, nil);
    // This handler stands in for the base's, so it withholds the victory itself; the inherited
    // kill gate gives it back at the row's 9th enemy death.
    SetWinnable(false);
  }
  void ambush(UnitHandle unit, const char* area, const char* group) {
    // A unit that is not an attacker leaves the trap armed.
    if (!unit.attacker()) return;
    // At castle level 12 the chapter 1 table gives Army 11, so the group comes at Army1 = 10; at
    // level 10 or below it comes at 8.
    spawn({group, Army1});
    DisableTrigger(area);
  }
  void trap_onTriggerEnter(UnitHandle unit) { ambush(unit, "trap", "spawn"); }
  void trap1_onTriggerEnter(UnitHandle unit) { ambush(unit, "trap1", "spawn1"); }
  void trap2_onTriggerEnter(UnitHandle unit) { ambush(unit, "trap2", "spawn2"); }
};

}  // namespace

std::vector<LevelEntry> blackking_campaign1_7Levels() {
  const BlackKingLevel row = chapter1({.start = {{"start", Army1}, {"titan"}},
                                       .preview = {{"spawn", Army1}, {"spawn1", Army1}, {"spawn2", Army1}},
                                       .atFight = AtFight::Suspend,
                                       .winnableAt = 9});
  return {level<Campaign1_7>("blackking_campaign1_7", row)};
}

}  // namespace bs::levels::black_king
