// The taunting leader: every loss of a player unit brings a boast of the enemy leader, each of three
// once per shuffled cycle. His death has no rule of its own.
#include "TroopFormationConfig/single_player/single_player.hpp"

namespace bs::levels::single_player {
namespace {

constexpr const char* kRagnar = "Portraits/Ragnar_Large";

class SP_1D final : public Level {
 public:
  SP_1D() {
    CreateRandomisedListOfThings("I will crush your pitiful army!", "Your feeble force will be destroyed!",
                                 "Is that all you have? Pathetic!");
    define(handler::onDeployStart, &SP_1D::onDeployStart);
    define(handler::onLevelStart, &SP_1D::onLevelStart);
    define(handler::onCameraAnimationFinish, &SP_1D::onCameraAnimationFinish);
    define(handler::onUnitDestroyed, &SP_1D::onUnitDestroyed);
  }

 private:
  void onDeployStart() {
    ShowDialog(kGuardPortrait,
               "The undead are led by a lone Ragnar. Kill him and his army will be defeated!\n\nBeware, his "
               "attacks are powerful.");
  }
  void onLevelStart() { SetBattleTimeoutTime(150, 0); }
  void onCameraAnimationFinish(std::string camera) {
    if (camera == "BATTLE_START") ShowDialog(kRagnar, "None can stand against me! Your army will fall!");
  }
  void onUnitDestroyed(UnitHandle unit) {
    if (unit.attacker()) ShowDialog(kRagnar, GetRandomisedRandomThing().asText());
  }
};

}  // namespace

std::vector<LevelEntry> sp1DLevels() { return {level<SP_1D>("SP_1D")}; }

}  // namespace bs::levels::single_player
