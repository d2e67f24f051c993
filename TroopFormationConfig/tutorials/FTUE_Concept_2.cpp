// A concept battle for a first battle: a walk into a forest where a patrol springs out, victory
// allowed at the second kill.
#include "TroopFormationConfig/kinds.hpp"
#include "TroopFormationConfig/tutorials/concept_battle.hpp"
#include "TroopFormationConfig/tutorials/registry.hpp"

namespace bs::levels::tutorials {

namespace {

class FTUE_Concept_2 final : public ConceptBattle {
 public:
  FTUE_Concept_2()
      : ConceptBattle("Advance your troops into the forest.\nBeware, enemy patrols are in this area.", 2) {
    define(handler::onDefenderDestroyed, &FTUE_Concept_2::onDefenderDestroyed);
  }

 private:
  void afterOpening() override {
    SetTriggerCallbacks("Trigger1", &FTUE_Concept_2::Trigger1_onTriggerEnter);
    SetTriggerCallbacks("AttackArea", &FTUE_Concept_2::AttackArea_onTriggerEnter);
    ForceGiveMoveOrder("Trigger1");
  }

  // Any unit of any side springs the patrol.
  void Trigger1_onTriggerEnter(UnitHandle) {
    line("Watch for the patrol");
    SpawnUnits("skeleton1");
    SpawnUnits("skeleton2");
    DisableTrigger("Trigger1");
  }

  void AttackArea_onTriggerEnter(UnitHandle unit) {
    if (!unit.defender()) return;
    DisableTrigger("AttackArea");
    line("Ambush them!");
  }

  void onDefenderDestroyed() {}
};

}  // namespace

std::vector<LevelEntry> ftueConcept2Levels() { return {level<FTUE_Concept_2>("FTUE_Concept_2")}; }

}  // namespace bs::levels::tutorials
