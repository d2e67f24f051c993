// Fireball pick-ups two at a time: a pair at deploy and two more pairs 10 s apart after Fight; the
// spell movie after the first and the third pick-up collected. The enemy holds its ground throughout.
#include "TroopFormationConfig/single_player/single_player.hpp"

namespace bs::levels::single_player {
namespace {

class SP_2A final : public Level {
 public:
  SP_2A() {
    define(handler::onDeployStart, &SP_2A::onDeployStart);
    define(handler::onLevelStart, &SP_2A::onLevelStart);
    define(handler::onCameraAnimationFinish, &SP_2A::onCameraAnimationFinish);
    define(handler::onUnitDestroyed, &SP_2A::onUnitDestroyed);
    define(handler::onSpellCollected, &SP_2A::onSpellCollected);
    define("SetAI", &SP_2A::SetAI);
    define("onSpoilSpawned", &SP_2A::onSpoilSpawned);
    define("playhandswipe", &SP_2A::playhandswipe);
  }

 private:
  void onDeployStart() {
    dropCounter = 1;
    ShowGuideArrowForNextSpellDrop("place1");
    dropPair();
  }
  // The pairs in turn: the deploy pair, then two timed pairs.
  void dropPair() {
    static constexpr const char* kPairs[3][2] = {
        {"place1", "place3"}, {"place4", "place2"}, {"place5", "place6"}};
    for (const char* place : kPairs[drop]) DropSpell("Fireball", 5, place);
    drop = (drop + 1) % 3;
  }
  void onCameraAnimationFinish(std::string camera) {
    if (camera == "CAMERA_INTRO*")
      ShowDialogDismiss(kGuardPortrait, "TXT_SP2A_1B");
    else if (camera == "BATTLE_START")
      ShowDialog(kGuardPortrait, "TXT_SP2A_2");
  }
  void onLevelStart() {
    SetBattleTimeoutTime(120, 0);
    SetAI();
    AddTimer(10, &SP_2A::onSpoilSpawned);
  }
  void SetAI() {
    for (UnitHandle u : GetUnits("*", "*", 1)) {
      SetUnitStandGuard(u, true);
      print("STAND GROUND:", u);
    }
  }
  void onSpoilSpawned() {
    ++dropCounter;
    if (drop != 0) dropPair();
    if (dropCounter <= 2) AddTimer(10, &SP_2A::onSpoilSpawned);
  }
  void onSpellCollected() {
    if (playAnim == 0 || playAnim == 2) AddTimer(2, &SP_2A::playhandswipe);
    ++playAnim;
  }
  void playhandswipe() { PlayTutorialMovie("Media/UI/Tutorial_SpellCommands.swf"); }
  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender() || playonce != 0) return;
    ShowDialog(kGuardPortrait, "TXT_SP2A_3");
    playonce = 1;
    SpawnUnits("skeletons");
  }

  int drop = 0, dropCounter = 0, playAnim = 0, playonce = 0;
};

}  // namespace

std::vector<LevelEntry> sp2ALevels() { return {level<SP_2A>("SP_2A")}; }

}  // namespace bs::levels::single_player
