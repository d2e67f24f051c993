// Two timed enemy waves of four groups each, drawn from a shuffled bag of eight, so each group comes
// exactly once; the first wave comes early when the player kills five enemies before it.
#include "TroopFormationConfig/single_player/single_player.hpp"

namespace bs::levels::single_player {
namespace {

class Reinforcements final : public Level {
 public:
  Reinforcements() {
    define(handler::onDeployStart, &Reinforcements::onDeployStart);
    define(handler::onLevelStart, &Reinforcements::onLevelStart);
    define(handler::onCameraAnimationFinish, &Reinforcements::onCameraAnimationFinish);
    define(handler::onUnitDestroyed, &Reinforcements::onUnitDestroyed);
    define("MoarTroops", &Reinforcements::MoarTroops);
  }

 private:
  void onDeployStart() {
    CreateRandomisedListOfThings("rand1", "rand2", "rand3", "rand4", "rand5", "rand6", "rand7", "rand8");
  }
  void onCameraAnimationFinish(std::string camera) {
    if (camera == "CAMERA_INTRO*") ShowMessageBox("TXT_WINDINGROAD2_1", "TXT_REINFORCEMENTS_1");
  }
  void onLevelStart() { AddTimer(45.0, &Reinforcements::MoarTroops); }
  void MoarTroops() {
    if (++SendEmIn > 2) return;
    ShowDialog("talkingheads/full/rediruzu", "TXT_REINFORCEMENTS_2");
    for (int i = 0; i < 4; ++i) RespawnUnits(GetRandomisedRandomThing().asText());
    AddTimer(35.0, &Reinforcements::MoarTroops);
  }
  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    if (++destroyed == 5 && SendEmIn == 0) {
      CancelTimer(&Reinforcements::MoarTroops);
      MoarTroops();
    }
  }

  int SendEmIn = 0, destroyed = 0;
};

}  // namespace

std::vector<LevelEntry> reinforcementsLevels() { return {level<Reinforcements>("Reinforcements")}; }

}  // namespace bs::levels::single_player
