// The two concept battles for a first battle: kill the skeletons until the host may call the victory.
// FTUE_Concept_1 brings a second group at the third kill and allows victory at the sixth;
// FTUE_Concept_2 walks into a forest where a patrol springs out, and allows victory at the second.
#include "TroopFormationConfig/kinds.hpp"
#include "TroopFormationConfig/tutorials/registry.hpp"

namespace bs::levels::tutorials {

namespace {

constexpr const char* kHeroPortrait = "Portraits/PaladdinHero";

// The shape both share: victory suspended at deploy, an opening line, and the host's victory rule
// restored at a kill count.
class ConceptBattle : public Level {
 protected:
  ConceptBattle(const char* openingLine, int winnableAt)
      : openingLine_(openingLine), winnableAt_(winnableAt) {
    define("onDeployStart", &ConceptBattle::onDeployStart);
    define("onLevelStart", &ConceptBattle::onLevelStart);
    define("onUnitDestroyed", &ConceptBattle::onUnitDestroyed);
  }

  virtual void afterOpening() {}
  virtual void onKill() {}
  void line(const char* text) { ShowDialog(kHeroPortrait, text); }

  int destroyed = 0;

 private:
  void onDeployStart() { SetWinnable(false); }

  void onLevelStart() {
    SetCinematicTimeout(-1);
    line(openingLine_);
    afterOpening();
  }

  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    ++destroyed;
    onKill();
    if (destroyed == winnableAt_) SetWinnable(true);
  }

  const char* openingLine_;
  int winnableAt_;
};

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

class FTUE_Concept_2 final : public ConceptBattle {
 public:
  FTUE_Concept_2()
      : ConceptBattle("Advance your troops into the forest.\nBeware, enemy patrols are in this area.", 2) {
    define("onDefenderDestroyed", &FTUE_Concept_2::onDefenderDestroyed);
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

std::vector<LevelEntry> conceptBattleLevels() {
  return {
      kindLevel<FTUE_Concept_1>("FTUE_Concept_1", "tutorials"),
      kindLevel<FTUE_Concept_2>("FTUE_Concept_2", "tutorials"),
  };
}

}  // namespace bs::levels::tutorials
