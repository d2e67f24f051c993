// A small scouting tutorial run by the level's own engine callbacks: it replaces the runtime's
// Tul_MessageBoxFinished and Tul_OnTriggerEnter for the whole battle (the runtime's leave callback
// still counts leaves, so an area's count may go below zero). Spell pick-ups, the record of cast
// spells, guide arrows, spoils on selected units and a win rule of its own.
#include "TroopFormationConfig/prototypes/example_and_test_levels.hpp"

namespace bs::levels::prototypes {
namespace {

class TZH_NewScriptStuff_eg final : public Level {
 public:
  TZH_NewScriptStuff_eg() {
    define(handler::onLevelStart, &TZH_NewScriptStuff_eg::onLevelStart);
    define(handler::onUnitSelected, &TZH_NewScriptStuff_eg::onUnitSelected);
    define(handler::onUnitDeselected, &TZH_NewScriptStuff_eg::onUnitDeselected);
    define(handler::onSpellCollected, &TZH_NewScriptStuff_eg::onSpellCollected);
    define(handler::onSpellCast, &TZH_NewScriptStuff_eg::onSpellCast);
    define(handler::onUnitDestroyed, &TZH_NewScriptStuff_eg::onUnitDestroyed);
    define(handler::Tul_MessageBoxFinished, &TZH_NewScriptStuff_eg::Tul_MessageBoxFinished);
    define(handler::Tul_OnTriggerEnter, &TZH_NewScriptStuff_eg::Tul_OnTriggerEnter);
  }

 private:
  void onLevelStart() {
    ShowMessageBox("Tutorial",
                   "Lead this small force along the flank and find out what the enemy is up to.\n\n"
                   "Scouts report nothing stirring out there.\n\n"
                   "It is quiet. Almost too quiet...");
    SetMinimalUI();
    SetWinnable(false);
    SetCinematicTimeout(-1);
    SetBattleTimeoutTime(777);
    SetCamera(0, 0, -99, 30, 50);
    ShowGuideArrowForTrigger("Trigger1");
  }

  // Any box closing in phase 0 starts the scouting; the arguments are not read.
  void Tul_MessageBoxFinished() {
    if (phase != 0) return;
    phase = 1;
    onUnitDeselected();
  }

  void onUnitDeselected() { ForceSelectAlly(GetUnits("*", "*", 0).first()); }

  void onUnitSelected(UnitHandle unit) {
    if (phase == 1)
      ForceGiveMoveOrder("Trigger1");
    else
      ForceGiveAttack();
    if (GetUIGuideArrowVisible("BtnMultiselect"))
      HideUIGuideArrow("BtnMultiselect");
    else
      ShowUIGuideArrow("BtnMultiselect");
    SetVictoryBarEnabled(enableVBar);
    enableVBar = !enableVBar;
    DropSpoilOnUnit(unit);
  }

  // Any unit of any side entering any area; the arguments are not read.
  void Tul_OnTriggerEnter() {
    if (phase != 1) return;
    DropSpell("Fireball", 25, "SPAWN1");
    DropSpell("RaiseDead", 25, "SPAWN3");
    SetTroopAndSpellSelectorEnabled(true);
    AddTimer(0.0, SetTutorial, "Enemy forces have appeared on the flank!", "this popup at 0 second");
    AddTimer(4.0, SetTutorial, "Drag from a unit to the enemy to attack them.", "this popup at 3 second");
    SpawnUnits("KillSingle");
    phase = 2;
  }

  void onSpellCollected(std::string spellName, double level) {
    if (spellName == "Fireball" && level == 25) fodderSpawned = true;
    if (GetSpellCast("RaiseDead", 25)) {
      ShowGuideArrowForNextSpellDrop();
      DropSpell("RaiseDead", 25, "SPAWN3");
    }
  }

  void onSpellCast(std::string spellName, double level) {
    if (spellName == "Fireball" && level == 25)
      for (UnitHandle unit : GetUnits("LevelTest")) KillUnit(unit);
    if (spellName == "RaiseDead") SetMultipleUnitSelectionButtonEnabled(true);
    winTest();
  }

  // Once the Fireball pick-up has been collected and the fodder is gone, every death shows the
  // captions again; the group itself comes only the first time.
  void onUnitDestroyed(UnitHandle) {
    ++numDestroyed;
    const UnitList fodder = GetUnits("LevelTest");
    const bool fodderAlive = !fodder.empty() && fodder.at(fodder.size() - 1).alive();
    if (fodderSpawned && !fodderAlive) {
      AddTimer(0.0, SetTutorial, "More units approach from the flank!", "this popup at 0 second");
      AddTimer(4.0, SetTutorial, "Command your troops to attack them!", "this popup at 3 second");
      SpawnUnits("KillMultiple");
    }
    winTest();
  }

  void winTest() {
    if (numDestroyed == 4 && GetSpellCast("RaiseDead", 25) && GetSpellCast("Fireball", 25)) Win();
  }

  int phase = 0;
  bool fodderSpawned = false;
  int numDestroyed = 0;
  bool enableVBar = false;
};

}  // namespace

std::vector<LevelEntry> TZH_NewScriptStuff_egLevels() {
  return {level<TZH_NewScriptStuff_eg>("TZH_NewScriptStuff_eg")};
}

}  // namespace bs::levels::prototypes
