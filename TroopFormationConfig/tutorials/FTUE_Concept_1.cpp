// A concept battle for a first battle: a second group at the third kill, victory allowed at the sixth.
#include "TroopFormationConfig/kinds.hpp"
#include "TroopFormationConfig/tutorials/concept_battle.hpp"
#include "TroopFormationConfig/tutorials/registry.hpp"

namespace bs::levels::tutorials {

namespace {

class FTUE_Concept_1 final : public ConceptBattle {
 public:
  FTUE_Concept_1() : ConceptBattle("Direct your troops to attack the Tainted Skeletons.", 6) {}

 private:
  void onKill() override {
    if (destroyed != 3) return;
    SpawnUnits("skeleton1");
    SpawnUnits("skeleton2");
    SpawnUnits("skeleton3");
    line("Look out!\nMore Skeletons are approaching from the North!");
  }
};

}  // namespace

std::vector<LevelEntry> ftueConcept1Levels() { return {level<FTUE_Concept_1>("FTUE_Concept_1")}; }

}  // namespace bs::levels::tutorials
