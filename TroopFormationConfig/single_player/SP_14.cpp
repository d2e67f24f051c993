// The taunting hero: from the battle's opening camera on, the enemy hero speaks a line drawn from a
// shuffled bag every 20 s until he dies. His death ends the taunts, not the battle.
#include "TroopFormationConfig/single_player/single_player.hpp"

namespace bs::levels::single_player {
namespace {

constexpr const char* kRediruzu = "talkingheads/full/rediruzu";

class SP_14 final : public Level {
 public:
  SP_14() {
    // One taunt stands twice in the bag, so it comes twice in every cycle of five.
    CreateRandomisedListOfThings("TXT_SP14_5", "TXT_SP14_6", "TXT_SP14_7", "TXT_SP14_7",
                                 "Even death cannot hold me!");
    define(handler::onDeployStart, &SP_14::onDeployStart);
    define(handler::onCameraAnimationFinish, &SP_14::onCameraAnimationFinish);
    define(handler::onUnitDestroyed, &SP_14::onUnitDestroyed);
    define("chatLoop", &SP_14::chatLoop);
  }

 private:
  void onDeployStart() {
    ShowDialogDismiss(kGuardPortrait, "TXT_SP14_1");
    ShowDialog(kRediruzu, "TXT_SP14_2");
  }
  void onCameraAnimationFinish(std::string camera) {
    if (camera != "BATTLE_START") return;
    ShowDialogDismiss(kGuardPortrait, "TXT_SP14_3");
    taunt();
    AddTimer(20.0, &SP_14::chatLoop);
  }
  void taunt() { ShowDialog(kRediruzu, GetRandomisedRandomThing().asText()); }
  void chatLoop() {
    if (!rediruzuAlive) return;
    taunt();
    AddTimer(20.0, &SP_14::chatLoop);
  }
  void onUnitDestroyed(UnitHandle unit) {
    if (unit.id().find("AIHERO") == std::string::npos) return;
    rediruzuAlive = false;
    ShowDialog(kRediruzu, "TXT_SP14_4");
  }

  bool rediruzuAlive = true;
};

}  // namespace

std::vector<LevelEntry> sp14Levels() { return {level<SP_14>("SP_14")}; }

}  // namespace bs::levels::single_player
